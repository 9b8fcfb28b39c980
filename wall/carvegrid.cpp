/*
 * Splits a window into equal cells and answers where lines and labels go and which cell a press
 * hits. The answers build on columns() and rows(), whose 0 for an unknown model has to be caught
 * before it is used as a divisor. Drawing and hit-testing agree because both cut the window with
 * the same integer division.
 */
#include "wall/carvegrid.h"

namespace CarveGrid {

int columns(int mode)
{
    switch (mode) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    default: return 0;
    }
}

int rows(int mode)
{
    switch (mode) {
    case 0: return 1;
    case 1: return 1;
    case 2: return 2;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    default: return 0;
    }
}

int cellCount(int mode)
{
    return columns(mode) * rows(mode);
}

Lines lines(const QSize &size, int mode)
{
    Lines out;
    const int across = columns(mode);
    const int down = rows(mode);
    // With a count of 0 or 1 the body does not run, so nothing is divided by 0. A width of 100 in
    // three columns gives lines at 33 and 66.
    for (int i = 1; i < across; ++i)
        out.xs << i * (size.width() / across);
    for (int i = 1; i < down; ++i)
        out.ys << i * (size.height() / down);
    return out;
}

QPoint labelPosition(const QSize &size, int mode, int cell, int sampleWidth, int fontHeight)
{
    const int w = size.width();
    const int h = size.height();
    // Answered before the cell is checked; cell and font height play no part here.
    if (mode == 0)
        return QPoint(w / 2 - sampleWidth / 2, h / 2 - 20);
    const int across = columns(mode);
    const int down = rows(mode);
    if (across == 0 || cell < 0 || cell >= across * down)
        return QPoint();
    const int c = cell % across;
    const int r = cell / across;
    // A centre lies an odd number of half cells in: cell 5 of the 3 x 3 grid on 300 x 300 has c =
    // 2 and r = 1, so its centre is (250, 150).
    const int centreX = (2 * c + 1) * (w / across) / 2;
    const int centreY = (2 * r + 1) * (h / down) / 2;
    if (mode == 1) // the two labels start at the centres, unshifted
        return QPoint(centreX, h / 2 + fontHeight / 2);
    if (mode == 2)
        return QPoint(w / 2 - sampleWidth / 2, centreY + fontHeight / 2);
    return QPoint(centreX - sampleWidth / 2, centreY + fontHeight / 2);
}

QPoint captionPosition(const QSize &size, int sampleWidth)
{
    return QPoint(size.width() / 2 - sampleWidth / 2, size.height() / 2);
}

namespace {

// The band of `count` equal bands over `extent` that holds `pos` strictly inside, or -1.
int bandOf(int pos, int extent, int count)
{
    // An extent of 100 in three bands gives bands of 33; positions 0, 33, 66 and 99 belong to
    // none.
    const int band = extent / count;
    for (int i = 0; i < count; ++i)
        if (i * band < pos && pos < (i + 1) * band)
            return i;
    return -1;
}

} // namespace

int cellUnderPress(const QSize &size, const QPoint &point, int mode)
{
    // Without this test an unknown model would skip both band tests below and report cell 0.
    if (mode < 1 || mode > 5)
        return -1;
    const int across = columns(mode);
    const int down = rows(mode);
    // Two side by side tests only x, two stacked only y.
    const int c = across > 1 ? bandOf(point.x(), size.width(), across) : 0;
    const int r = down > 1 ? bandOf(point.y(), size.height(), down) : 0;
    if (c < 0 || r < 0)
        return -1;
    // In the 2 x 2 grid on 200 x 100, a press at (150, 70) has c = 1 and r = 1 and gives cell 3.
    return r * across + c;
}

} // namespace CarveGrid
