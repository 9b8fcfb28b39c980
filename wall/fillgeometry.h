#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Rectangles the canvas asks windows for when it fills the wall, and the IP-stream cell under a
// point. Pure functions of canvas pixels.
namespace FillGeometry {

// Windows of one screen by its split mode: 0 whole, 1 left and right, 2 top and bottom,
// 3 four quarters; any other mode gives none. Halves are integer divisions.
QList<QRect> screenCells(const QRect &screen, int mode);

// A custom grid of rows x columns over `canvas`, row by row; none for a grid without rows or
// columns.
QList<QRect> gridCells(const QRect &canvas, int rows, int columns);

// The sub-channel cell of an IP-stream window of `size` under `point` (window coordinates) for
// split model `mode` (1 two across, 2 two down, 3/4/5 grids of 2/3/4): CarveGrid's cell, with
// 0 on a grid line or outside every cell.
int ipStreamCellAt(const QSize &size, const QPoint &point, int mode);

} // namespace FillGeometry
