#include "wall/groupframegeometry.h"

#include "wall/windowgeometry.h"

#include <QtGlobal>

namespace GroupFrameGeometry {

namespace {

// A group frame has the minimum size of a window.
using WindowGeometry::kMinHeight;
using WindowGeometry::kMinWidth;

// The line of `lines` lines `step` apart (and their midpoints) that `value` lies within
// `distance` of; `value` itself when none.
int snapToLines(int value, int lines, int step, int distance)
{
    int out = value;
    for (int i = 0; i < lines; ++i) {
        if (qAbs(value - i * step) < distance)
            out = i * step;
        if (qAbs(value - (i * step + step / 2)) < distance)
            out = i * step + step / 2;
    }
    return out;
}

} // namespace

QPoint clampMove(const QPoint &topLeft, const QSize &frameSize, const QRect &area)
{
    // A window's widget overhangs its rectangle by one pixel and may reach one pixel past the
    // area; the frame stops one pixel short of the area's last one: two pixels further in.
    return WindowGeometry::clampMove(topLeft, frameSize + QSize(2, 2), area);
}

QRect resizeRect(const QRect &r, const QPoint &p, MouseLocationStyle zone, const QRect &area)
{
    QRect out = WindowGeometry::moveEdges(r, p, zone, area);
    if (out.width() < kMinWidth) {
        if (WindowGeometry::movesLeftEdge(zone))
            out.setLeft(out.right() - kMinWidth + 1);
        else
            out.setWidth(kMinWidth);
    }
    if (out.height() < kMinHeight) {
        if (WindowGeometry::movesTopEdge(zone))
            out.setTop(out.bottom() - kMinHeight + 1);
        else
            out.setHeight(kMinHeight);
    }
    return out;
}

QRect snapCorner(const QRect &r, int columns, int rows, const QSize &screen, int distance)
{
    QRect out = r;
    out.moveTo(snapToLines(r.x(), columns, screen.width(), distance),
               snapToLines(r.y(), rows, screen.height(), distance));
    return out;
}

} // namespace GroupFrameGeometry
