#pragma once

#include <QRect>

extern "C" {
#include <libavutil/frame.h>
}

struct SwsContext;

// The mosaic of a preview board and its cells: pure functions shared by the render thread and
// its tests. A mosaic is held packed as planar 4:2:0, Y then U then V, without padding.
namespace MosaicSplit {

constexpr int kMosaicWidth = 960;
constexpr int kMosaicHeight = 540;

// Cell layout of a board's split mode: 0 2 x 2, 1 3 x 3, 2 4 x 4, 3 the top row of 2 x 2.
struct Grid
{
    int rows = 2;
    int columns = 2;
    int cells = 4;
    int cellWidth = 480;
    int cellHeight = 270;

    bool operator==(const Grid &o) const
    {
        return rows == o.rows && columns == o.columns && cells == o.cells && cellWidth == o.cellWidth
               && cellHeight == o.cellHeight;
    }
};

// False for a mode outside 0-3 (the caller keeps its grid).
bool gridForMode(int mode, Grid *grid);

// Cell i in mosaic pixels, row-major.
QRect cellRect(const Grid &grid, int cell);

// Bytes of a packed 4:2:0 picture of width x height (chroma rounded up).
int packedSize(int width, int height);

// Copies a decoded frame into the packed mosaic dst of width x height. A planar 8-bit 4:2:0
// frame as wide as the mosaic and at least as high is copied row by row by its line sizes (the
// rows past height, such as RTP/JPEG's rounding of 540 to 544, are left out); any other size or
// format is converted with libswscale through *sws (created or reused here, freed by the
// caller with sws_freeContext). False, with nothing written, for a frame it cannot take.
bool packMosaic(const AVFrame *frame, uint8_t *dst, int width, int height, SwsContext **sws);

// The three planes of a 4:2:0 mosaic of width x height, each with its line size: a decoded
// frame's own planes or those of a packed mosaic.
struct Planes
{
    const uint8_t *data[3] = {nullptr, nullptr, nullptr};
    int linesize[3] = {0, 0, 0};
};

// The planes of a packed mosaic of width x height.
Planes packedPlanes(const uint8_t *mosaic, int width, int height);

// Whether cells can be cut straight from the decoded frame: planar 8-bit 4:2:0 as wide as the
// mosaic and at least as high (the rows past height are left out). Fills *planes then. Other
// frames are packed first (packMosaic).
bool framePlanes(const AVFrame *frame, int width, int height, Planes *planes);

// Cuts cell `cell` of the mosaic (width x height) into `out`, an allocated planar 4:2:0 frame of
// the cell's size; rows are copied by the line sizes of both. The odd last chroma row of a cell
// whose height is odd is taken from the mosaic too.
void cutCell(const Planes &mosaic, int width, int height, const Grid &grid, int cell, AVFrame *out);
// The same from a packed mosaic.
void cutCell(const uint8_t *mosaic, int width, int height, const Grid &grid, int cell, AVFrame *out);

} // namespace MosaicSplit
