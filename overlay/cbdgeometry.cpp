/*
 * Converts rectangles between a display area's pixels and card coordinates, works out the geometry
 * of sub-windows being drawn, resized or dragged with the mouse, and translates between port
 * numbers, check marks and bit masks. For a resize, zoneAt names the part of the window under the
 * pointer and resized moves the edges belonging to that zone. The functions keep no state, so
 * results depend on the arguments and the constants alone.
 */
#include "overlay/cbdgeometry.h"

#include <QtGlobal>

#include <cmath>

namespace CbdGeometry {

namespace {

int scaled(int value, double numerator, double denominator)
{
    // The product is formed in double, so it cannot overflow an int; halves round away from zero,
    // 2.5 to 3 and -2.5 to -3.
    return int(std::lround(value * numerator / denominator));
}

QRect scaledRect(const QRect &r, double xNum, double xDen, double yNum, double yDen)
{
    // Position and size are rounded separately, so equal widths stay equal wherever the rectangles
    // lie, though a right edge may land a pixel off.
    return QRect(scaled(r.x(), xNum, xDen), scaled(r.y(), yNum, yDen), scaled(r.width(), xNum, xDen),
                 scaled(r.height(), yNum, yDen));
}

} // namespace

QRect areaToCard(const QRect &rect, const QSize &area)
{
    // Guards the division below; an area without size gives an empty rectangle.
    if (area.width() <= 0 || area.height() <= 0)
        return QRect();
    return scaledRect(rect, kCardWidth, area.width(), kCardHeight, area.height());
}

QRect cardToArea(const QRect &rect, const QSize &area)
{
    if (area.width() <= 0 || area.height() <= 0)
        return QRect();
    return scaledRect(rect, area.width(), kCardWidth, area.height(), kCardHeight);
}

QRect bandRect(const QPoint &start, const QPoint &end)
{
    // Both points belong to the band: x from 10 to 19 is 10 wide. The points are not swapped, so
    // an end well left of the start gives a negative width.
    return QRect(start.x(), start.y(), end.x() - start.x() + 1, end.y() - start.y() + 1);
}

bool isSubWindowSize(const QRect &rect)
{
    return rect.width() >= kMinWidth && rect.height() >= kMinHeight;
}

MouseLocationStyle zoneAt(const QPoint &point, const QSize &size, int border)
{
    const int x = point.x();
    const int y = point.y();
    const int m = border;
    const int w = size.width();
    const int h = size.height();
    const int column = x <= m ? 0 : (x <= w - m ? 1 : 2);
    const int row = y <= m ? 0 : (y <= h - m ? 1 : 2);
    // The cast needs the enum to number the zones row by row from 0 at the top left. With size 100
    // x 100 and border 5, point (50, 3) is column 1, row 0, so value 1.
    return MouseLocationStyle(row * 3 + column);
}

QRect resized(const QRect &geometry, const QPoint &p, MouseLocationStyle zone, const QRect &area)
{
    QRect g = geometry;
    switch (zone) {
    case LocationTopLeft:
        g.setLeft(p.x());
        g.setTop(p.y());
        break;
    case LocationTop:
        g.setTop(p.y());
        break;
    case LocationTopRight:
        // QRect's right and bottom are the last pixels inside, so the pointer's pixel is the first
        // one outside.
        g.setRight(p.x() - 1);
        g.setTop(p.y());
        break;
    case LocationLeft:
        g.setLeft(p.x());
        break;
    case LocationRight:
        g.setRight(p.x() - 1);
        break;
    case LocationBottomLeft:
        g.setLeft(p.x());
        g.setBottom(p.y() - 1);
        break;
    case LocationBottom:
        g.setBottom(p.y() - 1);
        break;
    case LocationBottomRight:
        g.setRight(p.x() - 1);
        g.setBottom(p.y() - 1);
        break;
    case LocationInside:
        break;
    }

    if (g.right() > area.right())
        g.setRight(area.right());
    if (g.bottom() > area.bottom())
        g.setBottom(area.bottom());
    if (g.left() < area.left())
        g.setLeft(area.left());
    if (g.top() < area.top())
        g.setTop(area.top());

    // The minimum comes after the area limits and so outranks them. A dragged left or top edge is
    // pushed back while the opposite edge stays: right 299 and a minimum of 100 give left 200.
    // This also catches an edge dragged past its opposite.
    const bool movesLeft = zone == LocationTopLeft || zone == LocationLeft || zone == LocationBottomLeft;
    const bool movesTop = zone == LocationTopLeft || zone == LocationTop || zone == LocationTopRight;
    if (g.width() < kMinWidth && movesLeft)
        g.setLeft(g.right() - kMinWidth + 1);
    if (g.height() < kMinHeight && movesTop)
        g.setTop(g.bottom() - kMinHeight + 1);
    if (g.width() < kMinWidth)
        g.setWidth(kMinWidth);
    if (g.height() < kMinHeight)
        g.setHeight(kMinHeight);
    return g;
}

QPoint draggedTo(const QPoint &wanted, const QSize &size, const QRect &area)
{
    // The far limit first: a sub-window wider than the area keeps its left edge on the area's.
    const int x = qMax(area.x(), qMin(wanted.x(), area.x() + area.width() - size.width()));
    // In an area from 0 with height 1080, a window 300 high wanted at 900 stops at 780.
    const int y = qMax(area.y(), qMin(wanted.y(), area.y() + area.height() - size.height()));
    return QPoint(x, y);
}

QRect quadrant(int childId)
{
    const int w = kCardWidth / 2;
    const int h = kCardHeight / 2;
    switch (childId) {
    case 1:
        return QRect(0, 0, w, h);
    case 2:
        return QRect(w, 0, w, h);
    case 3:
        return QRect(0, h, w, h);
    case 4:
        return QRect(w, h, w, h);
    default:
        return QRect();
    }
}

QRect clampedToCard(const QRect &rect)
{
    // Cuts off what lies outside instead of moving the rectangle as draggedTo does; one wholly
    // outside comes back empty.
    return rect.intersected(cardRect());
}

} // namespace CbdGeometry

namespace CbdPorts {

QList<int> outputsOf(int mask)
{
    QList<int> ports;
    for (int i = 0; i < kPorts; ++i)
        if (mask & kPortBits[i])
            ports << i + 1;
    return ports;
}

int maskOf(const std::array<bool, kPorts> &checked)
{
    int mask = 0;
    // Adding equals setting bits only while the entries of kPortBits are distinct single bits;
    // outputsOf reads the mask back.
    for (int i = 0; i < kPorts; ++i)
        if (checked[i])
            mask += kPortBits[i];
    return mask;
}

int countOf(const std::array<bool, kPorts> &checked)
{
    int n = 0;
    for (bool c : checked)
        n += c ? 1 : 0;
    return n;
}

std::array<int, kPorts> inputPortsOf(int cardId)
{
    // Cards count from 0 and ports from 1: card 2 has ports 9 to 12.
    return {4 * cardId + 1, 4 * cardId + 2, 4 * cardId + 3, 4 * cardId + 4};
}

} // namespace CbdPorts
