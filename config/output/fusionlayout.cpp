/*
 * Computes the geometry of a blended wall of overlapping outputs and turns it into a view drawing,
 * a list of device commands, wall settings or a stored file. A description is checked by
 * invalidReason first; outputRects then places the outputs, layers splits the picture into
 * sources, and layerCells intersects the two. uploadCommands runs that whole chain, while picture
 * and the pick functions need only the rectangles. Lists per output share the index of
 * outputIndex, row after row. No state is kept between calls.
 */
#include "config/output/fusionlayout.h"

#include "model/constants.h"
#include "model/programroot.h"

#include <QDataStream>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Set by both write and read, so the stream does not depend on the default version of the Qt
// library in use.
constexpr int kLayoutStreamVersion = 15;
// Capture rectangles are given as shares of a 1920 x 1080 source.
constexpr float kSourceWidth = 1920.0f;
constexpr float kSourceHeight = 1080.0f;

bool inRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

// Clears the lowest bit: 1405 becomes 1404 and 1404 stays.
int evenDown(int v)
{
    return v - (v & 1);
}

// One direction of a cell: where the layer span [pos, pos + size) starts and how much of it
// lies on the output span [lo, hi] (inclusive) of output number k of `out` pixels.
// False when the layer misses the output.
bool cellSpan(float lo, float hi, float pos, float size, int k, int out, float *target, float *source,
              float *length)
{
    // Targets are counted as if the outputs lay side by side without overlap, so output k starts
    // at k * out. Example with out 1920, a layer from 0 of size 2624 and output 1 spanning 1664 to
    // 3583: target 1920, source 1664, length 2624 - 1664 = 960.
    const float origin = float(k) * float(out);
    const bool startsInside = lo <= pos && pos < hi;
    if (startsInside) {
        *target = origin + (pos - lo);
        *source = 0;
    } else if (pos < lo && lo < pos + size) {
        *target = origin;
        *source = lo - pos;
    } else {
        return false;
    }
    const float end = pos + size;
    // Only a layer that starts inside can still fail here, when its size is zero or negative; the
    // other branch has already tested its end against lo.
    if (end <= lo)
        return false;
    // The layer's end is exclusive and hi is inclusive, so a layer that ends exactly with the
    // output (end = hi + 1) also comes here and fills the rest of the output. A layer starting at
    // 2624 on the output 1664 to 3583 has target 2880 and gets 1920 - 960 = 960.
    if (end > hi)
        *length = float(out) - (*target - origin);
    else if (startsInside)
        *length = size;
    else
        *length = end - lo;
    return true;
}

} // namespace

// Bands are compared through band(), which reads 0 past a list's end, so {256, 256} equals {256,
// 256, 0}. Comparing the vectors directly would report a change after mere padding.
bool FusionSpliceInfo::operator==(const FusionSpliceInfo &o) const
{
    for (int k = 0; k < std::max({bandWidths.size(), o.bandWidths.size(), bandHeights.size(),
                                  o.bandHeights.size()});
         ++k) {
        if (FusionLayout::band(bandWidths, k) != FusionLayout::band(o.bandWidths, k)
            || FusionLayout::band(bandHeights, k) != FusionLayout::band(o.bandHeights, k))
            return false;
    }
    return resoIndex == o.resoIndex && outWidth == o.outWidth && outHeight == o.outHeight
        && totalBandWidth == o.totalBandWidth && totalBandHeight == o.totalBandHeight
        && fusionCountH == o.fusionCountH && fusionCountV == o.fusionCountV
        && startChannel == o.startChannel && fusionMode == o.fusionMode && reserved == o.reserved;
}

namespace FusionLayout {

const QStringList &resolutionNames()
{
    return Constants::resolutionNameList();
}

// "1280*720@60" splits into 1280, 720 and 60; the rate is ignored. Both sizes must lie in 1 to
// kMaxOutputSize, and the two results are written only on success.
bool parseResolution(const QString &name, int *width, int *height)
{
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[*@]")));
    if (parts.size() < 2)
        return false;
    bool okW = false;
    bool okH = false;
    const int w = parts.at(0).trimmed().toInt(&okW);
    const int h = parts.at(1).trimmed().toInt(&okH);
    if (!okW || !okH || !inRange(w, 1, kMaxOutputSize) || !inRange(h, 1, kMaxOutputSize))
        return false;
    *width = w;
    *height = h;
    return true;
}

// The lists get their full length first, then setBands fills one entry per column and row. That is
// one more than there are seams: three column entries of 256 are set, but only two count, so the
// total is 512. With one row the height total is 0.
FusionSpliceInfo defaults()
{
    FusionSpliceInfo info;
    info.bandWidths = QVector<int>(kBands, 0);
    info.bandHeights = QVector<int>(kBands, 0);
    setBands(info.bandWidths, info.fusionCountH, kDefBandWidth);
    setBands(info.bandHeights, info.fusionCountV, kDefBandHeight);
    recomputeTotals(info);
    return info;
}

int band(const QVector<int> &bands, int k)
{
    return k >= 0 && k < bands.size() ? bands.at(k) : 0;
}

// Never shrinks the list, and entries from count on keep their values.
void setBands(QVector<int> &bands, int count, int value)
{
    if (count <= 0)
        return;
    if (bands.size() < count)
        bands.resize(count);
    std::fill(bands.begin(), bands.begin() + count, value);
}

// n outputs have n - 1 seams: three columns add entries 0 and 1, and a count of 1 or less gives 0.
// The 64-bit sum cannot wrap on large band values.
qint64 bandSum(const QVector<int> &bands, int count)
{
    qint64 sum = 0;
    for (int k = 0; k < count - 1; ++k)
        sum += band(bands, k);
    return sum;
}

// Must be called again after a change to the counts or bands, because the stored totals do not
// follow by themselves. The clamp keeps an extreme sum from wrapping when it is narrowed to int.
void recomputeTotals(FusionSpliceInfo &info)
{
    info.totalBandWidth = int(std::clamp<qint64>(bandSum(info.bandWidths, info.fusionCountH), INT_MIN, INT_MAX));
    info.totalBandHeight = int(std::clamp<qint64>(bandSum(info.bandHeights, info.fusionCountV), INT_MIN, INT_MAX));
}

// Sums the bands itself and does not read totalBandWidth, so the result is right even when the
// stored totals are stale. The defaults give 3 * 1920 - 512 = 5248.
qint64 totalWidth(const FusionSpliceInfo &info)
{
    return qint64(info.fusionCountH) * info.outWidth - bandSum(info.bandWidths, info.fusionCountH);
}

qint64 totalHeight(const FusionSpliceInfo &info)
{
    return qint64(info.fusionCountV) * info.outHeight - bandSum(info.bandHeights, info.fusionCountV);
}

// Returns the first problem found, and the order matters: the counts are tested before anything
// loops over them. An accepted description also guarantees that resoIndex is a valid position in
// resolutionNames, which the file reader relies on.
QString invalidReason(const FusionSpliceInfo &info)
{
    if (!inRange(info.fusionCountH, 1, kMaxCount) || !inRange(info.fusionCountV, 1, kMaxCount))
        return QStringLiteral("%1 x %2 outputs, 1 to %3 allowed")
            .arg(info.fusionCountH)
            .arg(info.fusionCountV)
            .arg(kMaxCount);
    if (!inRange(info.fusionMode, FusionSpliceInfo::Single, FusionSpliceInfo::PassiveStereo))
        return QStringLiteral("mode %1").arg(info.fusionMode);
    if (!inRange(info.resoIndex, 0, resolutionNames().size() - 1))
        return QStringLiteral("resolution %1").arg(info.resoIndex);
    if (!inRange(info.outWidth, 1, kMaxOutputSize) || !inRange(info.outHeight, 1, kMaxOutputSize))
        return QStringLiteral("output size %1 x %2").arg(info.outWidth).arg(info.outHeight);
    if (!inRange(info.startChannel, 1, kMaxStartChannel))
        return QStringLiteral("start channel %1").arg(info.startChannel);
    // Checks the entries beyond the last seam too, since write stores all of them whether they are
    // in use or not.
    for (int k = 0; k < kMaxCount; ++k) {
        if (!inRange(band(info.bandWidths, k), 0, kMaxBand) || !inRange(band(info.bandHeights, k), 0, kMaxBand))
            return QStringLiteral("band %1 is %2 x %3")
                .arg(k)
                .arg(band(info.bandWidths, k))
                .arg(band(info.bandHeights, k));
    }
    // A band as wide as an output would stack two outputs: their captures turn inside out.
    for (int k = 0; k < info.fusionCountH - 1; ++k) {
        if (band(info.bandWidths, k) >= info.outWidth)
            return QStringLiteral("column band %1 of %2 on outputs %3 wide")
                .arg(k).arg(band(info.bandWidths, k)).arg(info.outWidth);
    }
    for (int k = 0; k < info.fusionCountV - 1; ++k) {
        if (band(info.bandHeights, k) >= info.outHeight)
            return QStringLiteral("row band %1 of %2 on outputs %3 high")
                .arg(k).arg(band(info.bandHeights, k)).arg(info.outHeight);
    }
    if (totalWidth(info) <= 0 || totalHeight(info) <= 0)
        return QStringLiteral("picture of %1 x %2").arg(totalWidth(info)).arg(totalHeight(info));
    return QString();
}

// Each rectangle starts inside its left and upper neighbour by the width of the band. The defaults
// give columns 0 to 1919, 1664 to 3583 and 3328 to 5247, so the last right edge is totalWidth - 1.
QVector<OutputRect> outputRects(const FusionSpliceInfo &info)
{
    const int cols = info.fusionCountH;
    const int rows = info.fusionCountV;
    if (cols < 1 || rows < 1)
        return {};
    QVector<OutputRect> rects(cols * rows);
    // Neighbours are read from the list being filled, so the left and the upper output must come
    // before the current one; this loop order ensures it.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            OutputRect &o = rects[outputIndex(info, c, r)];
            o.left = c == 0 ? 0 : rects.at(outputIndex(info, c - 1, r)).right - band(info.bandWidths, c - 1) + 1;
            o.right = o.left + info.outWidth - 1;
            o.top = r == 0 ? 0 : rects.at(outputIndex(info, c, r - 1)).bottom - band(info.bandHeights, r - 1) + 1;
            o.bottom = o.top + info.outHeight - 1;
        }
    }
    return rects;
}

int scaled(qint64 pos, qint64 total, int view)
{
    if (total <= 0)
        return 0;
    // The product is formed in 64 bits and the division truncates. In a view of 656 pixels for a
    // total of 5248, position 1664 maps to 208 and 1919 to 239.
    return int(qint64(view) * pos / total);
}

int pickColumnBand(const FusionSpliceInfo &info, const QVector<OutputRect> &rects, int x, int viewWidth)
{
    const qint64 total = totalWidth(info);
    // A band reaches from the next column's left edge to this column's right edge, taken from the
    // first row, where the list index equals the column. With the defaults in a view 656 wide, x
    // from 208 to 239 picks band 0. If scaled bands touch, the lower index wins.
    for (int c = 0; c < info.fusionCountH - 1 && c + 1 < rects.size(); ++c) {
        if (scaled(rects.at(c + 1).left, total, viewWidth) <= x && x <= scaled(rects.at(c).right, total, viewWidth))
            return c;
    }
    return -1;
}

int pickRowBand(const FusionSpliceInfo &info, const QVector<OutputRect> &rects, int y, int viewHeight)
{
    const qint64 total = totalHeight(info);
    // Same test as for columns, but on the outputs of column 0, whose indices are fusionCountH
    // apart.
    for (int r = 0; r < info.fusionCountV - 1; ++r) {
        const int below = outputIndex(info, 0, r + 1);
        const int above = outputIndex(info, 0, r);
        if (below >= rects.size())
            break;
        if (scaled(rects.at(below).top, total, viewHeight) <= y && y <= scaled(rects.at(above).bottom, total, viewHeight))
            return r;
    }
    return -1;
}

// Builds only the shapes; draw paints them. A band selection of -1, or one without a seam behind
// it, adds no outline.
Picture picture(const FusionSpliceInfo &info, const QVector<OutputRect> &rects, int W, int H, int selBandH,
                int selBandV)
{
    Picture p;
    const QColor green(0, 255, 0, 32);
    const QColor blue(0, 0, 255, 32);
    switch (info.fusionMode) {
    case FusionSpliceInfo::Single:
    case FusionSpliceInfo::PassiveStereo:
        p.layers.append({QRect(4, 4, W - 8, H - 8), green});
        break;
    case FusionSpliceInfo::Horizontal:
        p.layers.append({QRect(2, 2, W / 2 - 4, H - 8), green});
        p.layers.append({QRect(W / 2 + 2, 4, W / 2 - 4, H - 8), blue});
        break;
    case FusionSpliceInfo::Vertical:
        p.layers.append({QRect(2, 2, W - 4, H / 2 - 2), green});
        p.layers.append({QRect(2, H / 2 + 4, W - 4, H / 2 - 2), blue});
        break;
    default:
        break;
    }
    p.frame = QRect(0, 1, W - 2, H - 2);
    // The loops below index rects by the grid counts, so a list made for another grid ends here
    // with just the backgrounds and the frame.
    if (rects.size() != info.fusionCountH * info.fusionCountV || rects.isEmpty())
        return p;

    const qint64 tw = totalWidth(info);
    const qint64 th = totalHeight(info);
    const auto sx = [&](int x) { return scaled(x, tw, W); };
    const auto sy = [&](int y) { return scaled(y, th, H); };
    // One output per row is enough because all columns share the same top and bottom. Edges that
    // fall on the view's border are left out, as the frame is drawn there.
    for (int r = 0; r < info.fusionCountV; ++r) {
        const OutputRect &o = rects.at(outputIndex(info, 0, r));
        if (sy(o.top) > 0)
            p.edges.append(QLine(0, sy(o.top), W - 1, sy(o.top)));
        if (sy(o.bottom) < H - 1)
            p.edges.append(QLine(0, sy(o.bottom), W - 1, sy(o.bottom)));
    }
    for (int c = 0; c < info.fusionCountH; ++c) {
        const OutputRect &o = rects.at(c);
        if (sx(o.left) > 0)
            p.edges.append(QLine(sx(o.left), 0, sx(o.left), H - 1));
        if (sx(o.right) < W - 1)
            p.edges.append(QLine(sx(o.right), 0, sx(o.right), H - 1));
    }
    // The outline sits one pixel outside the band: for a band scaled to 208 to 239 the vertical
    // lines are at 207 and 240.
    if (selBandH >= 0 && selBandH + 1 < info.fusionCountH) {
        const int xa = sx(rects.at(selBandH + 1).left) - 1;
        const int xb = sx(rects.at(selBandH).right) + 1;
        p.selected << QLine(xa, 3, xb, 3) << QLine(xa, H - 2, xb, H - 2) << QLine(xa, 3, xa, H - 4)
                   << QLine(xb, 3, xb, H - 4);
    }
    if (selBandV >= 0 && selBandV + 1 < info.fusionCountV) {
        const int ya = sy(rects.at(outputIndex(info, 0, selBandV + 1)).top) - 1;
        const int yb = sy(rects.at(outputIndex(info, 0, selBandV)).bottom) + 1;
        p.selected << QLine(2, ya, 2, yb) << QLine(W - 4, ya, W - 4, yb) << QLine(2, ya, W - 4, ya)
                   << QLine(2, yb, W - 4, yb);
    }
    return p;
}

// Later shapes cover earlier ones: backgrounds, output edges, selected bands, then the frame. The
// brush is switched off so that drawRect outlines the frame and does not fill over the rest.
void draw(QPainter &painter, const Picture &p)
{
    painter.setPen(Qt::NoPen);
    for (const Picture::Fill &f : p.layers)
        painter.fillRect(f.rect, f.color);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(125, 0, 0), 2, Qt::SolidLine));
    painter.drawLines(p.edges);
    painter.setPen(QPen(QColor(255, 0, 255), 2, Qt::SolidLine));
    painter.drawLines(p.selected);
    painter.setPen(QPen(QColor(125, 125, 125), 2, Qt::SolidLine));
    painter.drawRect(p.frame);
}

// Splits the picture into two halves for the horizontal and vertical modes; halving is in whole
// pixels, so an odd total leaves its last pixel to no layer. In the other modes one layer covers
// everything and the second has flag 0, which makes layerCells skip it. Within the limits of
// invalidReason a total is at most 20 * 8192 = 163840, which a float holds exactly.
std::array<Layer, 2> layers(const FusionSpliceInfo &info)
{
    const qint64 W = totalWidth(info);
    const qint64 H = totalHeight(info);
    const float fw = float(W);
    const float fh = float(H);
    switch (info.fusionMode) {
    case FusionSpliceInfo::Horizontal:
        return {Layer{0, 0, float(W / 2), fh, 2}, Layer{float(W / 2), 0, float(W / 2), fh, 1}};
    case FusionSpliceInfo::Vertical:
        return {Layer{0, 0, fw, float(H / 2), 2}, Layer{0, float(H / 2), fw, float(H / 2), 1}};
    default:
        return {Layer{0, 0, fw, fh, 2}, Layer{0, 0, fw, fh, 0}};
    }
}

QVector<std::array<LayerCell, 2>> layerCells(const FusionSpliceInfo &info, const QVector<OutputRect> &rects,
                                             const std::array<Layer, 2> &layerPair)
{
    QVector<std::array<LayerCell, 2>> cells(rects.size());
    // The result still has one entry per rectangle, but all cells keep their defaults and are not
    // valid.
    if (rects.size() != info.fusionCountH * info.fusionCountV)
        return cells;
    for (int L = 0; L < 2; ++L) {
        const Layer &layer = layerPair[L];
        if (layer.flag == 0)
            continue;
        for (int c = 0; c < info.fusionCountH; ++c) {
            for (int r = 0; r < info.fusionCountV; ++r) {
                const int i = outputIndex(info, c, r);
                const OutputRect &o = rects.at(i);
                LayerCell cell;
                const bool across = cellSpan(float(o.left), float(o.right), layer.x, layer.w, c, info.outWidth,
                                             &cell.tx, &cell.sx, &cell.tw);
                const bool down = across
                    && cellSpan(float(o.top), float(o.bottom), layer.y, layer.h, r, info.outHeight, &cell.ty,
                                &cell.sy, &cell.th);
                // cellSpan may have filled the column part before the row part missed, so the
                // target is cleared; a width of 0 then makes valid() false. The source values may
                // be left over and mean nothing in such a cell.
                if (!down) {
                    cell.tx = cell.ty = cell.tw = cell.th = 0;
                } else {
                    // Source and target have the same size: layers are cut to the outputs, never
                    // scaled, in picture pixels. Scaling to the capture source happens in
                    // captureArgs.
                    cell.sw = cell.tw;
                    cell.sh = cell.th;
                    if (cell.tx >= 0 && cell.ty >= 0 && cell.tw >= 0 && cell.th >= 0)
                        cell.flag = layer.flag;
                }
                cells[i][L] = cell;
            }
        }
    }
    return cells;
}

namespace {

// The outputs in sending order with their channels: column by column, or row by row.
struct Visit
{
    // Position in the rectangle and cell lists, which stay row after row whichever sending order
    // is chosen.
    int index;
    int c;
    int r;
    int channel;
};

// The order decides the channel numbers too. For 2 x 2 outputs from channel 1, column 1 of row 0
// gets channel 3 column by column, but channel 2 row by row.
QVector<Visit> visits(const FusionSpliceInfo &info, bool rowByRow)
{
    QVector<Visit> order;
    const int H = info.fusionCountH;
    const int V = info.fusionCountV;
    order.reserve(H * V);
    if (rowByRow) {
        for (int r = 0; r < V; ++r)
            for (int c = 0; c < H; ++c)
                order.append({outputIndex(info, c, r), c, r, info.startChannel + r * H + c});
    } else {
        for (int c = 0; c < H; ++c)
            for (int r = 0; r < V; ++r)
                order.append({outputIndex(info, c, r), c, r, info.startChannel + c * V + r});
    }
    return order;
}

// Converts a cell's source part to left, top, right, bottom in the capture source. Adding 1 before
// evenDown moves odd positions up and keeps even ones: 5 becomes 6, 4 stays 4. Left and top end up
// even, right and bottom odd. For a layer 2624 wide, the part from 0 to 1920 gives left 0 and
// right 1405 -> 1404 - 1 = 1403; a part that reaches the layer's end gives 1919.
QVector<int> captureArgs(const LayerCell &cell, const Layer &layer)
{
    if (layer.w <= 0 || layer.h <= 0)
        return {};
    const int a = int(cell.sx * kSourceWidth / layer.w + 1.0f);
    const int b = int((cell.sx + cell.sw) * kSourceWidth / layer.w + 1.0f);
    const int c = int(cell.sy * kSourceHeight / layer.h + 1.0f);
    const int d = int((cell.sy + cell.sh) * kSourceHeight / layer.h + 1.0f);
    return {evenDown(a), evenDown(c), evenDown(b) - 1, evenDown(d) - 1};
}

} // namespace

// Sends all captures, then all windows, overlays and resolutions. The defaults have two valid
// cells per layer and so give 4 captures, 4 windows, 3 overlays and 3 resolutions, 14 commands in
// all.
QVector<SeqCommand> uploadCommands(const FusionSpliceInfo &info)
{
    QVector<SeqCommand> out;
    if (!invalidReason(info).isEmpty())
        return out;
    const QVector<OutputRect> rects = outputRects(info);
    const std::array<Layer, 2> pair = layers(info);
    const QVector<std::array<LayerCell, 2>> cells = layerCells(info, rects, pair);
    const bool vertical = info.fusionMode == FusionSpliceInfo::Vertical;
    const bool twice = info.fusionMode == FusionSpliceInfo::PassiveStereo;
    // The second copy of each command goes to the channel fusionCountH further on.
    const auto send = [&](SeqCommand::Kind kind, QVector<int> args, int channel) {
        // The channel is the last number of every command. With three columns in one row from
        // channel 1, passive stereo sends to 1, 2, 3 and repeats each command for 4, 5, 6.
        out.append({kind, args + QVector<int>{channel}});
        if (twice)
            out.append({kind, args + QVector<int>{channel + info.fusionCountH}});
    };

    // Captures and windows of mode 2 number the outputs row by row.
    const QVector<Visit> layerOrder = visits(info, vertical);
    // Every valid cell, the first layer's (flag 1) before the second's (flag 0).
    const auto eachCell = [&](const auto &visit) {
        for (int L = 0; L < 2; ++L) {
            const int first = L == 0 ? 1 : 0;
            for (const Visit &v : layerOrder) {
                // valid() also rejects cells no more than one pixel wide or high, so a sliver at a
                // layer's edge gets neither capture nor window.
                const LayerCell &cell = cells.at(v.index)[L];
                if (cell.valid())
                    visit(L, first, v, cell);
            }
        }
    };
    // For output 0 of the defaults this sends 1, 0, 0, 1403, 1079 and channel 1.
    eachCell([&](int L, int first, const Visit &v, const LayerCell &cell) {
        const QVector<int> rect = captureArgs(cell, pair[L]);
        if (!rect.isEmpty())
            send(SeqCommand::Capture, QVector<int>{first} + rect, v.channel);
    });
    eachCell([&](int, int first, const Visit &v, const LayerCell &cell) {
        // Subtracting the output's origin turns the stacked target into coordinates of that output
        // alone: target 2880 on column 1 becomes 960, and a width of 960 ends at 1919.
        const int x = int(cell.tx - float(v.c) * float(info.outWidth));
        const int y = int(cell.ty - float(v.r) * float(info.outHeight));
        send(SeqCommand::Window, {first, x, y, x + int(cell.tw) - 1, y + int(cell.th) - 1}, v.channel);
    });
    // The overlays of mode 2 follow its captures and windows, so that one output's commands
    // carry one channel.
    for (const Visit &v : layerOrder) {
        // The second layer's flag goes first, and outputs without a valid cell get a command too.
        // The defaults send 0, 2 to the first output, 1, 2 to the middle one and 1, 0 to the last.
        const std::array<LayerCell, 2> &pairCells = cells.at(v.index);
        send(SeqCommand::Overlay, {pairCells[1].flag, pairCells[0].flag}, v.channel);
    }
    // Column by column in every mode. This is harmless for mode 2, whose captures count row by
    // row: both orders cover the same channels, and each channel gets the same resolution.
    for (const Visit &v : visits(info, false))
        send(SeqCommand::Resolution, {info.resoIndex}, v.channel);
    return out;
}

int nearestPreset(const QList<PanelInfo> &presets, qint64 w, qint64 h)
{
    int best = -1;
    qint64 bestDistance = 0;
    for (int i = 0; i < presets.size(); ++i) {
        const qint64 dx = presets.at(i).hActive - w;
        const qint64 dy = presets.at(i).vActive - h;
        const qint64 d = dx * dx + dy * dy;
        // The strict comparison keeps the earlier preset on a tie; best < 0 accepts the first
        // entry whatever its distance.
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

bool alteredWall(WallInfo &wall, const FusionSpliceInfo &info, bool banner, bool backPicture,
                 const QList<PanelInfo> &presets)
{
    if (!invalidReason(info).isEmpty())
        return false;
    int columns = 1;
    int rows = 1;
    // Horizontal puts the layers in two columns; vertical and passive stereo both use two rows, so
    // passive stereo also halves the height below.
    if (info.fusionMode == FusionSpliceInfo::Horizontal)
        columns = 2;
    else if (info.fusionMode != FusionSpliceInfo::Single)
        rows = 2;
    qint64 w = totalWidth(info) / columns;
    qint64 h = totalHeight(info) / rows;
    // Rounds the layer's size down to a multiple of 4 before the presets are compared: 1366
    // becomes 1364.
    w -= w % 4;
    h -= h % 4;
    const int preset = nearestPreset(presets, w, h);
    if (preset < 0)
        return false;

    // From here on the wall is changed. Every check that can fail has to stay above this line, or
    // a refused call would leave the wall half altered.
    wall.winList.clear();
    wall.columns = columns;
    wall.rows = rows;
    wall.startChannel = 1;
    wall.autoCalculate = true;
    wall.windowsPerScreen = 4;
    wall.backpicMode = backPicture ? 3 : 0;
    wall.boardGeneration = 1;
    wall.autoSaveMode = false;
    wall.osdMode = banner ? 1 : 0;
    // The wall's resolution index is a position in the preset list.
    wall.resolutionIndex = preset;
    wall.outputWidth = presets.at(preset).hActive;
    wall.outputHeight = presets.at(preset).vActive;
    return true;
}

} // namespace FusionLayout

namespace FusionSpliceFile {

QString path()
{
    return ProgramRoot::filePath(QStringLiteral("AppInfo/FusionSplice.data"));
}

// Ten integers and two lists of a count and 20 entries make 40 + 2 * 84 = 208 bytes. Reading
// through band() pads a shorter list with 0 and cuts a longer one, so the size never varies.
void write(QDataStream &s, const FusionSpliceInfo &i)
{
    s.setVersion(kLayoutStreamVersion);
    s << qint32(i.resoIndex) << qint32(i.outWidth) << qint32(i.outHeight) << qint32(i.totalBandWidth)
      << qint32(i.totalBandHeight) << qint32(i.fusionCountH) << qint32(i.fusionCountV) << qint32(i.startChannel)
      << qint32(i.fusionMode) << qint32(i.reserved);
    for (const QVector<int> *list : {&i.bandWidths, &i.bandHeights}) {
        s << quint32(FusionLayout::kBands);
        for (int k = 0; k < FusionLayout::kBands; ++k)
            s << qint32(FusionLayout::band(*list, k));
    }
}

void read(QDataStream &s, FusionSpliceInfo &i, QString *why)
{
    s.setVersion(kLayoutStreamVersion);
    qint32 v[10] = {};
    for (qint32 &x : v)
        s >> x;
    // Values are collected in a local copy, and the caller's description is replaced only at the
    // very end. After a failure it is unchanged, and the stream's status tells the caller.
    FusionSpliceInfo in;
    in.resoIndex = v[0];
    in.outWidth = v[1];
    in.outHeight = v[2];
    in.totalBandWidth = v[3];
    in.totalBandHeight = v[4];
    in.fusionCountH = v[5];
    in.fusionCountV = v[6];
    in.startChannel = v[7];
    in.fusionMode = v[8];
    in.reserved = v[9];
    for (QVector<int> *list : {&in.bandWidths, &in.bandHeights}) {
        quint32 n = 0;
        s >> n;
        // Counted before anything is reserved: the program writes exactly 20.
        if (s.status() != QDataStream::Ok)
            return;
        if (n != quint32(FusionLayout::kBands)) {
            if (why)
                *why = QStringLiteral("band list of %1 entries").arg(n);
            s.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        list->resize(FusionLayout::kBands);
        // The status is not tested per entry; a stream that ends early is caught by the check
        // after both lists. In that case `why` stays untouched, since only bad contents are given
        // a reason.
        for (int k = 0; k < FusionLayout::kBands; ++k) {
            qint32 b = 0;
            s >> b;
            (*list)[k] = b;
        }
    }
    if (s.status() != QDataStream::Ok)
        return;
    // Every field is checked (counts first) before anything is computed from it; then what the
    // dialog could not have written: an output size other than its resolution's.
    QString reason = FusionLayout::invalidReason(in);
    // The name lookup runs only when invalidReason found nothing, because that is what makes
    // resoIndex a valid position for at().
    int width = 0;
    int height = 0;
    if (reason.isEmpty()
        && (!FusionLayout::parseResolution(FusionLayout::resolutionNames().at(in.resoIndex), &width, &height)
            || width != in.outWidth || height != in.outHeight))
        reason = QStringLiteral("output size %1 x %2 is not that of resolution %3")
                     .arg(in.outWidth).arg(in.outHeight).arg(in.resoIndex);
    if (!reason.isEmpty()) {
        if (why)
            *why = reason;
        s.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    // The stored totals are not trusted: they are what the bands sum to.
    FusionLayout::recomputeTotals(in);
    i = in;
}

} // namespace FusionSpliceFile
