#include "wall/fillgeometry.h"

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
    if (rows <= 0 || columns <= 0)
        return cells;
    const int cw = canvas.width() / columns;
    const int ch = canvas.height() / rows;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            cells << QRect(canvas.x() + j * cw, canvas.y() + i * ch, cw, ch);
    return cells;
}

int ipStreamCellAt(const QSize &size, const QPoint &p, int mode)
{
    const int w = size.width();
    const int h = size.height();
    if (mode == 1)
        return w / 2 < p.x() && p.x() < 2 * (w / 2) ? 1 : 0;
    if (mode == 2)
        return h / 2 < p.y() && p.y() < 2 * (h / 2) ? 1 : 0;
    if (mode < 3 || mode > 5)
        return 0;
    const int n = mode - 1; // 2, 3 or 4 cells a side
    const int cw = w / n;
    const int ch = h / n;
    int result = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (r * ch < p.y() && p.y() < (r + 1) * ch && c * cw < p.x() && p.x() < (c + 1) * cw)
                result = r * n + c;
    return result;
}

} // namespace FillGeometry
