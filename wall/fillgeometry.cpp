/*
 * Cuts screens and canvases into equal cells by integer division, and asks CarveGrid for the cell
 * under a point. No function keeps state.
 */
#include "wall/fillgeometry.h"

#include "wall/carvegrid.h"

#include <QtGlobal>

namespace FillGeometry {

QList<QRect> screenCells(const QRect &s, int mode)
{
    const int l = s.left();
    const int t = s.top();
    const int w = s.width();
    const int h = s.height();
    switch (mode) {
    case 0:
        return {QRect(l, t, w, h)};
    case 1:
        // Both halves have the rounded-down width: a screen 1921 wide gives two of 960, and its
        // last pixel column belongs to neither.
        return {QRect(l, t, w / 2, h), QRect(l + w / 2, t, w / 2, h)};
    case 2:
        return {QRect(l, t, w, h / 2), QRect(l, t + h / 2, w, h / 2)};
    case 3:
        return {QRect(l, t, w / 2, h / 2), QRect(l + w / 2, t, w / 2, h / 2), QRect(l, t + h / 2, w / 2, h / 2),
                QRect(l + w / 2, t + h / 2, w / 2, h / 2)};
    default:
        return {};
    }
}

QList<QRect> gridCells(const QRect &canvas, int rows, int columns)
{
    QList<QRect> cells;
    // Also keeps the divisions below from dividing by zero.
    if (rows <= 0 || columns <= 0)
        return cells;
    // The remainder is dropped: 1000 pixels in 3 columns give cells of 333 at 0, 333 and 666.
    const int cw = canvas.width() / columns;
    const int ch = canvas.height() / rows;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            cells << QRect(canvas.x() + j * cw, canvas.y() + i * ch, cw, ch);
    return cells;
}

int ipStreamCellAt(const QSize &size, const QPoint &p, int mode)
{
    // A point on a grid line or outside every cell counts as the first cell here.
    return qMax(0, CarveGrid::cellUnderPress(size, p, mode));
}

} // namespace FillGeometry
