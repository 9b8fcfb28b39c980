/*
 * Does the pixel arithmetic for dragging, resizing and snapping windows. locationStyle() turns a
 * point into a zone, and the zone tells moveEdges(), resizeRect(), snapEdges() and takeEdges()
 * which edges may change. snapMove() shifts a window as a whole, while snapToScreens() and
 * snapEdges() move single edges and so change its size. Results depend on the arguments alone.
 * Keep in mind that QRect's right() is x + width - 1.
 */
#include "wall/windowgeometry.h"

#include <QPair>
#include <QtGlobal>

namespace WindowGeometry {

MouseLocationStyle locationStyle(const QPoint &p, const QSize &size, int border)
{
    const int right = size.width() - 1 - border;
    const int bottom = size.height() - 1 - border;
    const int column = p.x() <= border ? 0 : (p.x() <= right ? 1 : 2);
    const int row = p.y() <= border ? 0 : (p.y() <= bottom ? 1 : 2);
    // Relies on MouseLocationStyle numbering the zones row by row from the top left. With size 100
    // x 50 and border 4, the point (96, 20) is column 2, row 1, value 5.
    return MouseLocationStyle(3 * row + column);
}

QPoint clampMove(const QPoint &topLeft, const QSize &widgetSize, const QRect &area)
{
    // The widget is one pixel larger than the rectangle it stands for.
    const int maxX = area.x() + area.width() - widgetSize.width() + 1;
    const int maxY = area.y() + area.height() - widgetSize.height() + 1;
    QPoint p = topLeft;
    // The far limit is applied first, so a widget larger than the area ends at its left edge.
    // Example: area 1920 wide from 0, widget 481, furthest x 1440.
    if (p.x() > maxX)
        p.setX(maxX);
    if (p.x() < area.left())
        p.setX(area.left());
    if (p.y() > maxY)
        p.setY(maxY);
    if (p.y() < area.top())
        p.setY(area.top());
    return p;
}

QRect moveEdges(QRect r, const QPoint &p, MouseLocationStyle zone, const QRect &area)
{
    switch (zone) {
    case LocationTopLeft:
        r.setLeft(p.x());
        r.setTop(p.y());
        break;
    case LocationTop:
        r.setTop(p.y());
        break;
    case LocationTopRight:
        // setWidth() keeps the left edge and setLeft() the right one. With x 100 and p at 300 the
        // width is 200, so the last pixel is 299.
        r.setWidth(p.x() - r.x());
        r.setTop(p.y());
        break;
    case LocationLeft:
        r.setLeft(p.x());
        break;
    case LocationRight:
        r.setWidth(p.x() - r.x());
        break;
    case LocationBottomLeft:
        r.setLeft(p.x());
        r.setHeight(p.y() - r.y());
        break;
    case LocationBottom:
        r.setHeight(p.y() - r.y());
        break;
    case LocationBottomRight:
        r.setWidth(p.x() - r.x());
        r.setHeight(p.y() - r.y());
        break;
    default:
        break;
    }

    // Also true for a rectangle ending exactly on the area's last pixel; setRight() then changes
    // nothing.
    if (r.x() + r.width() > area.right())
        r.setRight(area.right());
    if (r.y() + r.height() > area.bottom())
        r.setBottom(area.bottom());
    if (r.x() < area.x())
        r.setLeft(area.x());
    if (r.y() < area.y())
        r.setTop(area.y());
    return r;
}

QRect resizeRect(QRect r, const QPoint &p, MouseLocationStyle zone, const QRect &area)
{
    r = moveEdges(r, p, zone, area);
    // Grows to the left so that the right edge stays put. QRect counts both end pixels, so the
    // width becomes kMinWidth + 1.
    if (r.width() < kMinWidth && movesLeftEdge(zone))
        r.setLeft(r.right() - kMinWidth);
    if (r.height() < kMinHeight && movesTopEdge(zone))
        r.setTop(r.bottom() - kMinHeight);
    // Catches the zones that do not move the left edge. The minimum is applied after the cut to
    // the area, so it wins over it.
    if (r.width() < kMinWidth)
        r.setWidth(kMinWidth);
    if (r.height() < kMinHeight)
        r.setHeight(kMinHeight);
    return r;
}

QRect snapToScreens(QRect r, const QList<QRect> &screens, int distance, const QSize &wall)
{
    for (const QRect &s : screens) {
        // setLeft() keeps the right edge, so snapping resizes: x 953, width 500 and a screen at
        // 960 give width 493 for a distance of 10. Later screens compare the already changed
        // rectangle.
        if (qAbs(r.x() - s.left()) <= distance)
            r.setLeft(s.left());
        if (qAbs(r.x() + r.width() - (s.left() + s.width())) <= distance)
            r.setWidth(s.left() + s.width() - r.x());
        if (qAbs(r.y() - s.top()) <= distance)
            r.setTop(s.top());
        if (qAbs(r.y() + r.height() - (s.top() + s.height())) <= distance)
            r.setHeight(s.top() + s.height() - r.y());
        if (r.y() + r.height() > wall.height())
            r.setHeight(wall.height() - r.y());
        if (r.x() + r.width() > wall.width())
            r.setWidth(wall.width() - r.x());
    }
    return r;
}

// A window wider than the wall also gets x 0, because qMax() is applied last.
QRect moveKeepingSize(const QRect &pressed, const QPoint &topLeft, const QSize &wall)
{
    // Past the far edge first: a window as large as the wall stands at 0.
    const int x = qMax(0, qMin(topLeft.x(), wall.width() - pressed.width()));
    const int y = qMax(0, qMin(topLeft.y(), wall.height() - pressed.height()));
    return QRect(QPoint(x, y), pressed.size());
}

QRect takeEdges(const QRect &pressed, const QRect &dragged, MouseLocationStyle zone)
{
    // Edges outside the zone stay exactly as pressed, whatever `dragged` holds for them.
    QRect r = pressed;
    if (movesLeftEdge(zone))
        r.setLeft(dragged.left());
    if (movesRightEdge(zone))
        r.setRight(dragged.right());
    if (movesTopEdge(zone))
        r.setTop(dragged.top());
    if (movesBottomEdge(zone))
        r.setBottom(dragged.bottom());
    return r;
}

namespace {

// The shift that puts the near edge [start, start + length) on a screen's edge within
// `distance`, else the far one; 0 when neither is near one.
int snapShift(int start, int length, const QList<QPair<int, int>> &spans, int distance)
{
    // The first screen in range wins, not the nearest, and near edges of all screens are tried
    // before any far edge.
    for (const auto &span : spans) {
        if (qAbs(start - span.first) <= distance)
            return span.first - start;
    }
    for (const auto &span : spans) {
        // Start 1445 and length 480 end at 1925; a screen ending at 1920 gives a shift of -5.
        if (qAbs(start + length - (span.first + span.second)) <= distance)
            return span.first + span.second - (start + length);
    }
    return 0;
}

} // namespace

QRect snapMove(QRect r, const QList<QRect> &screens, int distance, const QSize &wall)
{
    QList<QPair<int, int>> columns;
    QList<QPair<int, int>> rows;
    for (const QRect &s : screens) {
        columns.append({s.left(), s.width()});
        rows.append({s.top(), s.height()});
    }
    // The axes are independent: x may snap to one screen and y to another.
    r.translate(snapShift(r.x(), r.width(), columns, distance), snapShift(r.y(), r.height(), rows, distance));
    return moveKeepingSize(r, r.topLeft(), wall);
}

QRect snapEdges(QRect r, const QList<QRect> &screens, int distance, const QSize &wall, MouseLocationStyle zone)
{
    for (const QRect &s : screens) {
        if (movesLeftEdge(zone) && qAbs(r.x() - s.left()) <= distance)
            r.setLeft(s.left());
        if (movesRightEdge(zone) && qAbs(r.x() + r.width() - (s.left() + s.width())) <= distance)
            r.setWidth(s.left() + s.width() - r.x());
        if (movesTopEdge(zone) && qAbs(r.y() - s.top()) <= distance)
            r.setTop(s.top());
        if (movesBottomEdge(zone) && qAbs(r.y() + r.height() - (s.top() + s.height())) <= distance)
            r.setHeight(s.top() + s.height() - r.y());
    }
    // The wall limits apply only to edges the zone moves, and after all snapping, so a snapped
    // edge is cut back as well.
    if (movesLeftEdge(zone) && r.x() < 0)
        r.setLeft(0);
    if (movesTopEdge(zone) && r.y() < 0)
        r.setTop(0);
    if (movesRightEdge(zone) && r.x() + r.width() > wall.width())
        r.setWidth(wall.width() - r.x());
    if (movesBottomEdge(zone) && r.y() + r.height() > wall.height())
        r.setHeight(wall.height() - r.y());
    return r;
}

QRect halfScreenRect(const QRect &r, const QList<QRect> &screens, int endTolerance)
{
    // Widths are computed from n.x(), and setLeft() alters the width, so the first loop must
    // settle the corner over all screens before the second sets the size.
    QRect n;
    for (const QRect &s : screens) {
        const int hw = s.width() / 2;
        const int hh = s.height() / 2;
        if (s.left() <= r.x() && r.x() < s.left() + hw)
            n.setLeft(s.left());
        else if (s.left() + hw <= r.x() && r.x() < s.left() + s.width())
            n.setLeft(s.left() + hw);
        if (s.top() <= r.y() && r.y() < s.top() + hh)
            n.setTop(s.top());
        else if (s.top() + hh <= r.y() && r.y() < s.top() + s.height())
            n.setTop(s.top() + hh);
    }
    // An exclusive end, hence the comparisons open on the left and closed on the right: on a
    // screen 1920 wide from 0, an end at 960 stays in the left half. With tolerance 20, so does
    // one at 970.
    const int right = r.x() + r.width() - endTolerance;
    const int bottom = r.y() + r.height() - endTolerance;
    for (const QRect &s : screens) {
        const int hw = s.width() / 2;
        const int hh = s.height() / 2;
        if (s.left() < right && right <= s.left() + hw)
            n.setWidth(s.left() + hw - n.x());
        else if (s.left() + hw < right && right <= s.left() + s.width())
            n.setWidth(s.left() + s.width() - n.x());
        if (s.top() < bottom && bottom <= s.top() + hh)
            n.setHeight(s.top() + hh - n.y());
        else if (s.top() + hh < bottom && bottom <= s.top() + s.height())
            n.setHeight(s.top() + s.height() - n.y());
    }
    return n;
}

QRect groupCell(const QRect &r, int k, int m)
{
    // k counts cells row by row, and m = 0 means a single row, where only k 0 and 1 have any
    // height. Right and lower cells take the odd pixel: width 101 splits into 50 and 51.
    const int hw = r.width() / 2;
    const int hh = m != 0 ? r.height() / 2 : r.height();
    const bool right = k % 2 != 0;
    const bool lower = k / 2 != 0;
    return QRect(right ? r.x() + hw : r.x(), lower ? r.y() + hh : r.y(), right ? r.width() - hw : hw,
                 lower ? r.height() - hh : hh);
}

} // namespace WindowGeometry
