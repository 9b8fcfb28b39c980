/*
 * Does the geometry and pixel copying that turn one decoded picture into the cells of a grid. A
 * mode gives a Grid, and cellRect places each cell in it. Pixels reach cutCell either straight
 * from the frame's planes, when framePlanes accepts it, or through a buffer packed by packMosaic.
 * Both paths meet in Planes, so a single cutting routine serves them. No state is kept here; the
 * caller holds the scaler context between calls.
 */
#include "video/mosaicsplit.h"

#include <cstring>

extern "C" {
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace MosaicSplit {

bool gridForMode(int mode, Grid *grid)
{
    int rows = 0;
    int cells = 0;
    switch (mode) {
    case 0:
        rows = 2;
        cells = 4;
        break;
    case 1:
        rows = 3;
        cells = 9;
        break;
    case 2:
        rows = 4;
        cells = 16;
        break;
    case 3:
        rows = 2;
        cells = 2;
        break;
    default:
        return false;
    }
    // The column count equals the row count in every mode. Mode 3 therefore keeps the 480 x 270
    // cells of mode 0 and only limits the cell count to the top row.
    grid->rows = rows;
    grid->columns = rows;
    grid->cells = cells;
    // Both divisions are exact for 2, 3 and 4 rows. Four rows give 240 x 135, an odd height that
    // matters for chroma in cutCell.
    grid->cellWidth = kMosaicWidth / rows;
    grid->cellHeight = kMosaicHeight / rows;
    return true;
}

// In the 3 x 3 grid, cell 5 is column 2, row 1, so it starts at (640, 180). The index is not
// checked against grid.cells.
QRect cellRect(const Grid &grid, int cell)
{
    if (grid.columns <= 0 || cell < 0)
        return {};
    return QRect((cell % grid.columns) * grid.cellWidth, (cell / grid.columns) * grid.cellHeight,
                 grid.cellWidth, grid.cellHeight);
}

// For 960 x 540 this is 518400 luma bytes plus twice 480 x 270, 777600 in all.
int packedSize(int width, int height)
{
    const int cw = (width + 1) / 2;
    const int ch = (height + 1) / 2;
    return width * height + 2 * cw * ch;
}

static bool isPlanar420(int format)
{
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

// The mosaic keeps the values the decoder gave: JPEG's full-range formats are read as their
// plain twins, so libswscale changes layout and size but not the range.
static AVPixelFormat plainTwin(int format)
{
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P:
        return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P:
        return AV_PIX_FMT_YUV411P;
    default:
        return AVPixelFormat(format);
    }
}

// Only the picture bytes of each row are copied; the strides step over padding, which may differ
// between source and target.
static void copyRows(uint8_t *dst, int dstStride, const uint8_t *src, int srcStride, int bytes, int rows)
{
    for (int r = 0; r < rows; ++r)
        std::memcpy(dst + r * dstStride, src + r * srcStride, size_t(bytes));
}

Planes packedPlanes(const uint8_t *mosaic, int width, int height)
{
    const int cw = (width + 1) / 2;
    const int ch = (height + 1) / 2;
    Planes p;
    p.data[0] = mosaic;
    p.data[1] = mosaic + width * height;
    p.data[2] = mosaic + width * height + cw * ch;
    p.linesize[0] = width;
    p.linesize[1] = cw;
    p.linesize[2] = cw;
    return p;
}

bool framePlanes(const AVFrame *frame, int width, int height, Planes *planes)
{
    if (!frame || !frame->data[0] || !frame->data[1] || !frame->data[2] || width <= 0 || height <= 0
        || !isPlanar420(frame->format) || frame->width != width || frame->height < height)
        return false;
    for (int i = 0; i < 3; ++i) {
        planes->data[i] = frame->data[i];
        planes->linesize[i] = frame->linesize[i];
    }
    return true;
}

bool packMosaic(const AVFrame *frame, uint8_t *dst, int width, int height, SwsContext **sws)
{
    if (!frame || !dst || !frame->data[0] || frame->width <= 0 || frame->height <= 0 || width <= 0
        || height <= 0)
        return false;
    const int cw = (width + 1) / 2;
    const int ch = (height + 1) / 2;
    uint8_t *planes[4] = {dst, dst + width * height, dst + width * height + cw * ch, nullptr};
    int strides[4] = {width, cw, cw, 0};

    Planes direct;
    // The direct path needs no scaler, so *sws stays as it was.
    if (framePlanes(frame, width, height, &direct)) {
        copyRows(planes[0], strides[0], direct.data[0], direct.linesize[0], width, height);
        copyRows(planes[1], strides[1], direct.data[1], direct.linesize[1], cw, ch);
        copyRows(planes[2], strides[2], direct.data[2], direct.linesize[2], cw, ch);
        return true;
    }
    if (!av_pix_fmt_desc_get(AVPixelFormat(frame->format)))
        return false;
    *sws = sws_getCachedContext(*sws, frame->width, frame->height, plainTwin(frame->format), width, height,
                                AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // sws_getCachedContext keeps the context while sizes and formats match and otherwise frees and
    // replaces it, so its result must be stored even when null.
    if (!*sws)
        return false;
    sws_scale(*sws, frame->data, frame->linesize, 0, frame->height, planes, strides);
    return true;
}

void cutCell(const Planes &mosaic, int width, int height, const Grid &grid, int cell, AVFrame *out)
{
    // Clipping to the picture keeps the reads inside the planes; a cell wholly outside leaves out
    // untouched.
    const QRect r = cellRect(grid, cell) & QRect(0, 0, width, height);
    if (r.isEmpty() || !out || !out->data[0] || !mosaic.data[0])
        return;
    const int w = qMin(r.width(), out->width);
    const int h = qMin(r.height(), out->height);
    const int *ls = mosaic.linesize;
    copyRows(out->data[0], out->linesize[0], mosaic.data[0] + r.y() * ls[0] + r.x(), ls[0], w, h);

    const int cw = (width + 1) / 2;
    const int ch = (height + 1) / 2;
    const int cx = r.x() / 2;
    const int cy = r.y() / 2;
    // In the 4 x 4 grid, cell 4 starts at luma row 135, so its chroma starts at row 67 and takes
    // 68 rows. Cell 0 ends with that same row 67: neighbours share it. The minimum stops the
    // rounding up from reading past the plane.
    const int cellCw = qMin((w + 1) / 2, cw - cx);
    const int cellCh = qMin((h + 1) / 2, ch - cy);
    copyRows(out->data[1], out->linesize[1], mosaic.data[1] + cy * ls[1] + cx, ls[1], cellCw, cellCh);
    copyRows(out->data[2], out->linesize[2], mosaic.data[2] + cy * ls[2] + cx, ls[2], cellCw, cellCh);
}

void cutCell(const uint8_t *mosaic, int width, int height, const Grid &grid, int cell, AVFrame *out)
{
    cutCell(packedPlanes(mosaic, width, height), width, height, grid, cell, out);
}

} // namespace MosaicSplit
