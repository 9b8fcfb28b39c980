// The seam schematic of the blend-zone dialog: band extents, hit tests and the picture.
#include "config/output/cfgfusionconfig.h"

#include "model/logwhere.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QtDebug>

#include <cmath>

namespace {

const QColor kPenColour(125, 0, 0);
const QColor kHighlightColour(254, 67, 101);
// Every band reaches this far beyond its half width on each side.
constexpr int kBandMargin = 9;

QPen normalPen()
{
    return QPen(QBrush(kPenColour), 2, Qt::SolidLine);
}

QPen highlightPen()
{
    return QPen(QBrush(kHighlightColour), 3, Qt::SolidLine);
}

} // namespace

// Seam records come in one list, column seams first and row seams after them. With 4 columns, 3
// rows and 5 records, entries 0 to 2 become the H seams and entries 3 and 4 the V seams. A grid
// without cells returns the untouched default view, which also keeps the divisions below away from
// zero.
FusionZoneView FusionZoneView::make(int columns, int rows, const QList<FusionInfo> &seams)
{
    FusionZoneView v;
    if (columns < 1 || rows < 1) {
        qWarning() << LOG_WHERE("FusionZoneView::make") << "wall of" << columns << "x" << rows
                   << "has no cells, no seams shown";
        return v;
    }
    const int n = seams.size();
    v.columns = columns;
    v.hFusionCount = qMin(columns - 1, n);
    v.vFusionCount = qMin(rows - 1, n - v.hFusionCount);
    // Integer division drops the remainder pixels. Both cell sizes and the resized band arrays
    // must be in place before setBand() runs, as it reads the one and writes the other.
    v.fuseWinWidth = viewWidth / columns;
    v.fuseWinHeight = viewHeight / rows;
    v.hBandLeft.resize(v.hFusionCount);
    v.hBandRight.resize(v.hFusionCount);
    // A one-screen wall's single record is a V seam too, though no line is drawn for it.
    v.vBandTop.resize(n - v.hFusionCount);
    v.vBandBottom.resize(n - v.hFusionCount);
    for (int i = 0; i < n; ++i)
        v.setBand(i, seams.at(i).fusionWidth);
    return v;
}

// Turns an entry index into a label counted from 1 for each direction. With 4 columns, entry 2
// gives H3 and entry 3 gives 3 - 4 + 2 = 1, so V1.
QString FusionZoneView::seamLabel(int entry, int columns, int proportion)
{
    const bool h = entry < columns - 1;
    return QStringLiteral("%1%2->%3")
        .arg(h ? QLatin1Char('H') : QLatin1Char('V'))
        .arg(h ? entry + 1 : entry - columns + 2)
        .arg(proportion);
}

// Truncates twice, first the quotient and then its half: a width of 170 gives 5, then 2. NaN and
// infinity give 0.
int FusionZoneView::halfBand(double width)
{
    // Widths come from stored files too: keep the integer conversion defined.
    const double t = std::trunc(width / 30.0);
    if (!std::isfinite(t))
        return 0;
    return int(qBound(-1.0e6, t, 1.0e6)) / 2;
}

void FusionZoneView::setBand(int entry, double width)
{
    if (entry < 0 || entry >= entryCount())
        return;
    const int half = halfBand(width);
    if (isHEntry(entry)) {
        // A seam lies at the far edge of its cell, hence the + 1. With cells 200 wide, entry 0 and
        // a half width of 2, the band runs from 189 to 211.
        const double x = double(fuseWinWidth) * (entry + 1);
        hBandLeft[entry] = x - half - kBandMargin;
        hBandRight[entry] = x + half + kBandMargin;
    } else {
        const int k = entry - hFusionCount;
        const double y = double(fuseWinHeight) * (k + 1);
        vBandTop[k] = y - half - kBandMargin;
        vBandBottom[k] = y + half + kBandMargin;
    }
}

// Returns the touched entries in ascending order, so an H seam precedes a V seam where two bands
// cross. All comparisons are strict: a point exactly on a band's edge misses it.
QVector<int> FusionZoneView::hits(QPoint p) const
{
    QVector<int> out;
    const double x = p.x();
    const double y = p.y();
    for (int i = 0; i < entryCount(); ++i) {
        if (isHEntry(i)) {
            // The first test stops a wide band from reaching back beyond the start of its own
            // cell.
            if (x > double(fuseWinWidth) * i && hBandLeft.at(i) < x && x < hBandRight.at(i))
                out << i;
        } else {
            const int k = i - hFusionCount;
            if (y > double(fuseWinHeight) * k && vBandTop.at(k) < y && y < vBandBottom.at(k))
                out << i;
        }
    }
    return out;
}

QImage FusionZoneView::draw(int highlight, int hitCount, int crossHSeam) const
{
    // A new QImage holds undefined pixels, so it is cleared before anything is painted.
    QImage image(viewWidth, viewHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(normalPen());
    p.drawLine(0, 0, 0, viewHeight);
    p.drawLine(viewWidth, 0, viewWidth, viewHeight);
    p.drawLine(0, 0, viewWidth, 0);
    p.drawLine(0, viewHeight, viewWidth, viewHeight);

    const int half = viewWidth / 2;
    p.fillRect(0, 0, half - 4, viewHeight, QColor(0, 0, 255, 32));
    p.fillRect(half - 4, 0, 8, viewHeight, QColor(255, 255, 255, 32));
    p.fillRect(half + 4, 0, half - 4, viewHeight, QColor(180, 162, 25, 32));

    // Draws with whatever pen is current, so callers set the pen first.
    auto hLines = [&](int k) {
        p.drawLine(int(hBandLeft.at(k)), 1, int(hBandLeft.at(k)), viewHeight - 1);
        p.drawLine(int(hBandRight.at(k)), 1, int(hBandRight.at(k)), viewHeight - 1);
    };
    for (int k = 0; k < hFusionCount; ++k) {
        p.setPen(highlight < hFusionCount && k == highlight ? highlightPen() : normalPen());
        hLines(k);
    }
    for (int k = 0; k < vFusionCount; ++k) {
        if (highlight >= hFusionCount && highlight == hFusionCount + k) {
            p.setPen(highlightPen());
            // At a crossing the H seam is drawn a second time, over its normal lines, so that both
            // seams show highlighted.
            if (hitCount == 2 && crossHSeam >= 0 && crossHSeam < hFusionCount)
                hLines(crossHSeam);
        } else {
            p.setPen(normalPen());
        }
        p.drawLine(1, int(vBandTop.at(k)), viewWidth - 1, int(vBandTop.at(k)));
        p.drawLine(1, int(vBandBottom.at(k)), viewWidth - 1, int(vBandBottom.at(k)));
    }
    return image;
}
