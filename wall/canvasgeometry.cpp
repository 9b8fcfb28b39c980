/*
 * Fits a wall into the widget and converts rectangles between wall and canvas pixels. The fitted
 * rectangle serves as the area of the conversions: wallToCanvas scales into it, the two inverse
 * functions scale back out. They share one rounding helper, and a wall or area without size is
 * turned away before it can become a divisor. Nothing is kept between calls, so both directions
 * need the same area and wall size to match.
 */
#include "wall/canvasgeometry.h"
#include "wall/logcategory.h"

#include <QtDebug>

namespace CanvasGeometry {

namespace {

// offset + numerator / divisor, rounded halves upward; the product is formed in integers.
int scaled(int offset, qint64 product, int divisor)
{
    return qRound(offset + double(product) / divisor);
}

} // namespace

QRect fitWallRect(const QSize &widget, int columns, int rows, float ratio, bool fullFunction,
                  const QRect &current)
{
    if (columns < 1 || rows < 1) {
        // The picture is divided by both counts below.
        qCWarning(lcWall) << LOG_WHERE("CanvasGeometry::fitWallRect") << "no screen grid:" << columns << "x"
                   << rows << ", canvas rectangle kept";
        return current;
    }
    const int w = widget.width();
    const int h = widget.height();
    if (!fullFunction)
        return QRect(kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin);

    // Screen heights that the width and the height allow, in single precision.
    const float a = float(w - 2 * kMargin) / float(columns) * ratio;
    const float b = float(h - 2 * kMargin) / float(rows);
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // The smaller screen height wins, so the picture fits both ways. For 4 x 2 screens at ratio
    // 0.5625 in a 1010 x 610 widget, a is 140.625 and b is 300: the width stays 1000 and the
    // height becomes int(281.25) = 281.
    if (a > b) {
        width = int(float(columns) * (b / ratio));
        x = (w - width) / 2;
        height = h - 2 * kMargin;
    } else {
        height = int(float(rows) * a);
        y = (h - height) / 2;
        width = w - 2 * kMargin;
    }
    // Whole pixels for every half screen.
    const int dx = width % (2 * columns);
    // A height of 281 with two rows loses 281 % 4 = 1 and becomes 280, which is 70 for each half
    // screen.
    const int dy = height % (2 * rows);
    return QRect(x + dx / 2 + kMargin, y + dy / 2 + kMargin, width - dx, height - dy);
}

QRect wallToCanvas(const QRect &wall, const QRect &area, const QSize &wallSize)
{
    const int ww = wallSize.width();
    const int wh = wallSize.height();
    if (ww <= 0 || wh <= 0)
        return QRect();
    // Position and size are rounded separately, so neighbours may not touch: on an area 100 wide
    // starting at 0, three screens of 100 wall pixels start at 0, 33 and 67 but are each 33 wide.
    return QRect(scaled(area.x(), qint64(area.width()) * wall.x(), ww),
                 scaled(area.y(), qint64(area.height()) * wall.y(), wh),
                 scaled(0, qint64(area.width()) * wall.width(), ww),
                 scaled(0, qint64(area.height()) * wall.height(), wh));
}

QRect canvasToWall(const QRect &canvas, const QRect &area, const QSize &wallSize)
{
    const int aw = area.width();
    const int ah = area.height();
    if (aw <= 0 || ah <= 0)
        return QRect();
    return QRect(scaled(0, qint64(canvas.x() - area.x()) * wallSize.width(), aw),
                 scaled(0, qint64(canvas.y() - area.y()) * wallSize.height(), ah),
                 scaled(0, qint64(canvas.width()) * wallSize.width(), aw),
                 scaled(0, qint64(canvas.height()) * wallSize.height(), ah));
}

QRect canvasEdgesToWall(const QRect &canvas, const QRect &area, const QSize &wallSize)
{
    const int aw = area.width();
    const int ah = area.height();
    if (aw <= 0 || ah <= 0)
        return QRect();
    // The size comes from the rounded edges. With an area 100 wide at 0 and a wall 250 wide,
    // canvas x 1 and width 1 give edges 3 and 5, so width 2; canvasToWall would round 2.5 to width
    // 3.
    const int left = scaled(0, qint64(canvas.x() - area.x()) * wallSize.width(), aw);
    const int top = scaled(0, qint64(canvas.y() - area.y()) * wallSize.height(), ah);
    const int right = scaled(0, qint64(canvas.x() + canvas.width() - area.x()) * wallSize.width(), aw);
    const int bottom = scaled(0, qint64(canvas.y() + canvas.height() - area.y()) * wallSize.height(), ah);
    return QRect(left, top, right - left, bottom - top);
}

QVector<QRect> screenRects(const QList<QRect> &wallScreens, const QRect &area, const QSize &wallSize)
{
    QVector<QRect> out;
    out.reserve(wallScreens.size());
    for (const QRect &s : wallScreens)
        out.append(wallToCanvas(s, area, wallSize));
    return out;
}

QRect boundingRect(const QVector<QRect> &rects, const QRect &fallback)
{
    if (rects.isEmpty())
        return fallback;
    QRect r = rects.first();
    for (const QRect &s : rects)
        r = r.united(s);
    return r;
}

} // namespace CanvasGeometry
