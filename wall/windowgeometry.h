#pragma once

#include "widgets/mouselocation.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// The arithmetic of handling a window on the canvas with the mouse: zones of its frame, the
// limits of a drag, resizing, snapping to screen edges and the half-screen enlargement.
// Pure functions shared by the canvas windows and the group frames.
//
// Canvas rectangles here are the rectangles a window stands for (its widget is one pixel wider
// and taller); right and bottom are Qt's (x + width - 1, y + height - 1).
namespace WindowGeometry {

constexpr int kMinWidth = 40;  // canvas pixels
constexpr int kMinHeight = 30;

// Zone of point p (widget coordinates) on a widget of `size` with a border of `border` pixels.
MouseLocationStyle locationStyle(const QPoint &p, const QSize &size, int border);

// Top-left corner for a widget of `widgetSize` dragged to `topLeft`, kept on the wall's canvas
// rectangle `area`.
QPoint clampMove(const QPoint &topLeft, const QSize &widgetSize, const QRect &area);

// Whether dragging the zone moves the left (top) edge, the opposite edge staying put.
inline bool movesLeftEdge(MouseLocationStyle zone)
{
    return zone == LocationTopLeft || zone == LocationLeft || zone == LocationBottomLeft;
}
inline bool movesTopEdge(MouseLocationStyle zone)
{
    return zone == LocationTopLeft || zone == LocationTop || zone == LocationTopRight;
}
// Whether dragging the zone moves the right (bottom) edge.
inline bool movesRightEdge(MouseLocationStyle zone)
{
    return zone == LocationTopRight || zone == LocationRight || zone == LocationBottomRight;
}
inline bool movesBottomEdge(MouseLocationStyle zone)
{
    return zone == LocationBottomLeft || zone == LocationBottom || zone == LocationBottomRight;
}

// `r` with the edges of `zone` moved to p (a moved right or bottom edge ends one pixel before
// it), then cut back to `area` (right, bottom, left, top), without any minimum size.
QRect moveEdges(QRect r, const QPoint &p, MouseLocationStyle zone, const QRect &area);

// `r` with the edges of `zone` moved to p, kept inside `area` and at least 40 x 30: a window
// resized from the left or top keeps its right or bottom edge, one resized from the right or
// bottom keeps its left or top edge.
QRect resizeRect(QRect r, const QPoint &p, MouseLocationStyle zone, const QRect &area);

// Snaps `r` (wall pixels) to the edges of the screens within `distance`, screen by screen in
// list order, then cuts it back to the wall's size.
QRect snapToScreens(QRect r, const QList<QRect> &screens, int distance, const QSize &wall);

// A window's wall rectangle during and after the operator's own drag (wall pixels). The canvas
// draws a wall at a scale that rounds every edge, so its rectangles are read back edge by edge
// and only for what the operator moved: a move never changes the size, a resize moves only the
// edges of its zone.

// `pressed` placed with its top-left at `topLeft`, whole on a wall of `wall`: the same size.
QRect moveKeepingSize(const QRect &pressed, const QPoint &topLeft, const QSize &wall);

// `pressed` with the edges that `zone` moves taken from `dragged`; the other edges stay as
// they were to the pixel. Inside (a move) gives `pressed`.
QRect takeEdges(const QRect &pressed, const QRect &dragged, MouseLocationStyle zone);

// A moved window snapped as a whole: shifted so that its left (else right) edge lies on a screen
// edge within `distance`, and its top (else bottom) edge likewise, the first screen in list order
// that matches; then kept whole on the wall. The size stays.
QRect snapMove(QRect r, const QList<QRect> &screens, int distance, const QSize &wall);

// A resized window snapped by the edges `zone` moves only: each to a screen edge within
// `distance` (screen by screen in list order, the opposite edge staying), then cut back to the
// wall. The edges the zone does not move stay.
QRect snapEdges(QRect r, const QList<QRect> &screens, int distance, const QSize &wall, MouseLocationStyle zone);

// `r` (wall pixels) with its left and top edges moved out to the half-screen line at or before
// them and its right and bottom edges out to the line at or after them. An edge that lies in no
// screen stays as in a null rectangle. The right and bottom edges are taken `endTolerance`
// pixels further in, so an edge just past a line does not reach into the next half.
QRect halfScreenRect(const QRect &r, const QList<QRect> &screens, int endTolerance = 0);

// Cell k of an output group of mode m over `r` (wall pixels): mode 0 two cells side by side,
// mode 1 four cells in two rows. The right column and the bottom row take the odd pixel.
QRect groupCell(const QRect &r, int k, int m);

} // namespace WindowGeometry
