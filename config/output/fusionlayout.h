#pragma once

#include "model/boardinfo.h"
#include "model/wallinfo.h"

#include <QColor>
#include <QLine>
#include <QList>
#include <QRect>
#include <QString>
#include <QVector>

#include <array>

class QDataStream;
class QPainter;

// A blended output layout: a grid of outputs of one resolution, the overlap (band) between
// adjacent columns and rows, the first output channel and how the picture is made of one or two
// source layers.
struct FusionSpliceInfo
{
    enum Mode { Single = 0, Horizontal = 1, Vertical = 2, PassiveStereo = 3 };

    int resoIndex = 0;       // entry of the dialog's resolution list
    int outWidth = 1920;     // pixels of one output
    int outHeight = 1080;
    int totalBandWidth = 0;  // sum of the column bands in use
    int totalBandHeight = 0; // sum of the row bands in use
    int fusionCountH = 3;    // columns
    int fusionCountV = 1;    // rows
    int startChannel = 1;
    int fusionMode = Horizontal;
    int reserved = 0;
    // Entry k: overlap between column (row) k and k + 1. At least kBands entries, more when a
    // layout has more seams; entries past a list's end count as 0.
    QVector<int> bandWidths;
    QVector<int> bandHeights;

    bool operator==(const FusionSpliceInfo &o) const;
    bool operator!=(const FusionSpliceInfo &o) const { return !(*this == o); }
};

namespace FusionLayout {

constexpr int kMaxCount = 20;     // columns and rows the dialog offers
constexpr int kBands = 20;        // entries of each band list in the file
constexpr int kMaxBand = 512;     // largest band the dialog sets
constexpr int kDefBandWidth = 256;
constexpr int kDefBandHeight = 128;
constexpr int kMaxOutputSize = 8192;
constexpr int kMaxStartChannel = 99;

// The resolutions offered ("1920*1080@60", ...); the position is resoIndex.
const QStringList &resolutionNames();
// Width and height of a name such as "1280*720@60"; false when it has no such numbers.
bool parseResolution(const QString &name, int *width, int *height);

// The first opening's layout: three 1920 x 1080 columns with bands of 256, horizontal
// synthesis, totals summed from the bands.
FusionSpliceInfo defaults();

// Band k of a list, 0 past its end or for a negative k.
int band(const QVector<int> &bands, int k);
// Sets entries 0 .. count - 1 to value, growing the list when needed.
void setBands(QVector<int> &bands, int count, int value);
// Sum of the bands between `count` columns (rows): entries 0 .. count - 2.
qint64 bandSum(const QVector<int> &bands, int count);
void recomputeTotals(FusionSpliceInfo &info);

// Size of the blended picture: count x output size - bands.
qint64 totalWidth(const FusionSpliceInfo &info);
qint64 totalHeight(const FusionSpliceInfo &info);

// Why a description cannot be drawn, sent or stored; empty when it can.
QString invalidReason(const FusionSpliceInfo &info);

// One output's rectangle in blended-picture pixels, edges inclusive.
struct OutputRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const OutputRect &o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// Index of column c, row r in the lists below.
inline int outputIndex(const FusionSpliceInfo &info, int c, int r)
{
    return c + info.fusionCountH * r;
}

// Every output of the grid; empty for counts below 1.
QVector<OutputRect> outputRects(const FusionSpliceInfo &info);

// A picture position in a view of `view` pixels: view x pos / total, 0 for an empty total.
int scaled(qint64 pos, qint64 total, int view);

// The band under view position x (y) of a view W (H) pixels wide (high), or -1.
int pickColumnBand(const FusionSpliceInfo &info, const QVector<OutputRect> &rects, int x, int viewWidth);
int pickRowBand(const FusionSpliceInfo &info, const QVector<OutputRect> &rects, int y, int viewHeight);

// What the layout view draws, in view pixels.
struct Picture
{
    struct Fill
    {
        QRect rect;
        QColor color;
    };
    QList<Fill> layers;      // the layer backgrounds
    QVector<QLine> edges;    // output edges
    QVector<QLine> selected; // outlines of the selected bands
    QRect frame;
};
Picture picture(const FusionSpliceInfo &info, const QVector<OutputRect> &rects, int viewWidth,
                int viewHeight, int selBandH, int selBandV);
void draw(QPainter &painter, const Picture &picture);

// A source layer in blended-picture pixels; flag 2 the first layer, 1 the second, 0 none.
struct Layer
{
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    int flag = 0;
};
std::array<Layer, 2> layers(const FusionSpliceInfo &info);

// The part of one layer that one output shows: where in the stacked outputs (target) and
// where in the layer (source).
struct LayerCell
{
    float tx = 0, ty = 0, tw = 0, th = 0;
    float sx = 0, sy = 0, sw = 0, sh = 0;
    int flag = 0;
    bool valid() const { return tx >= 0 && ty >= 0 && tw > 1 && th > 1; }
};
// Per output (same index as outputRects), the cells of layer 0 and layer 1.
QVector<std::array<LayerCell, 2>> layerCells(const FusionSpliceInfo &info, const QVector<OutputRect> &rects,
                                             const std::array<Layer, 2> &layerPair);

// One pass-through command of the upload, with its numbers in sending order.
struct SeqCommand
{
    enum Kind { Capture, Window, Overlay, Resolution };
    Kind kind;
    QVector<int> args;
    bool operator==(const SeqCommand &o) const { return kind == o.kind && args == o.args; }
};
// The upload's commands in the order they are sent; empty for a description that cannot be
// sent (logged by the caller through invalidReason).
QVector<SeqCommand> uploadCommands(const FusionSpliceInfo &info);

// Position of the preset nearest to w x h (squared distance of the active sizes, 64-bit), the
// first on a tie; -1 only for an empty list.
int nearestPreset(const QList<PanelInfo> &presets, qint64 w, qint64 h);

// The wall that Alter Output makes of `wall`: its windows gone, one layer per screen, the
// preset nearest to a layer's size. False (wall unchanged) without presets or for a
// description that cannot be sent.
bool alteredWall(WallInfo &wall, const FusionSpliceInfo &info, bool banner, bool backPicture,
                 const QList<PanelInfo> &presets);
// Two layers are shown as a stereo pair.
inline bool stereo(const FusionSpliceInfo &info)
{
    return info.fusionMode != FusionSpliceInfo::Single;
}

} // namespace FusionLayout

// "AppInfo/FusionSplice.data": a data stream of version 15, 208 bytes: the ten integers of the
// description in declaration order, then each band list with its count (20).
namespace FusionSpliceFile {

constexpr int kSize = 208;

QString path();
void write(QDataStream &s, const FusionSpliceInfo &info);
// Reads into `info` with totals summed from the bands; marks the stream corrupt for a foreign
// file (list counts other than 20, values the dialog cannot show, an empty picture).
void read(QDataStream &s, FusionSpliceInfo &info, QString *why = nullptr);

} // namespace FusionSpliceFile
