#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

// The tiling of an IP-stream window by its split model, in window pixels: 0 single, 1 two side
// by side, 2 two stacked, 3/4/5 square grids of 2, 3 and 4. Cells are numbered row by row; cell
// sizes are integer divisions of the window's size. Pure; the window draws and hit-tests with it.
namespace CarveGrid {

// Columns and rows of a split model; 0 for a model that has no tiling.
int columns(int mode);
int rows(int mode);
int cellCount(int mode);

// The dashed lines of the grid picture: x of each vertical and y of each horizontal line.
struct Lines
{
    QList<int> xs;
    QList<int> ys;
};
Lines lines(const QSize &size, int mode);

// Baseline start of the label of `cell`. Every label is placed with the width `sampleWidth` of one
// fixed sample text and the font height `fontHeight`, not with its own width.
QPoint labelPosition(const QSize &size, int mode, int cell, int sampleWidth, int fontHeight);

// Baseline start of the input's name over the grid.
QPoint captionPosition(const QSize &size, int sampleWidth);

// The cell whose bands hold `point` strictly inside, or -1 (on a grid line, on the window's
// edge, outside the window, or a model without cells to choose from, 0 included).
int cellUnderPress(const QSize &size, const QPoint &point, int mode);

} // namespace CarveGrid
