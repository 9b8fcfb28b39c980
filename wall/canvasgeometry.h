#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QVector>

// Where a wall is drawn on the canvas and how wall pixels (the coordinates of every window
// command) map to canvas pixels. Pure functions; the canvas and its windows call them.
//
// The mappings take integer products, divide in double precision and round each edge to the
// nearest integer with halves upward, so a round trip may differ from its start by a pixel.
namespace CanvasGeometry {

// Margin kept free around the wall inside the widget.
constexpr int kMargin = 5;

// The rectangle inside a widget of `widget` size in which a wall of columns x rows screens is
// drawn. With the full function the screens keep the height-to-width `ratio`, the picture is
// centred and cut down so that every screen and half screen is a whole number of pixels;
// without it the wall fills the widget less the margins. A wall without a whole grid (a zero
// or negative column or row count) returns `current` unchanged.
QRect fitWallRect(const QSize &widget, int columns, int rows, float ratio, bool fullFunction,
                  const QRect &current);

// A wall-pixel rectangle on the canvas; `area` is the canvas rectangle of the whole wall and
// `wallSize` the wall's size in pixels. A wall without size gives a null rectangle.
QRect wallToCanvas(const QRect &wall, const QRect &area, const QSize &wallSize);

// The inverse: a canvas rectangle in wall pixels. An area without size gives a null rectangle.
QRect canvasToWall(const QRect &canvas, const QRect &area, const QSize &wallSize);

// The inverse edge by edge: each edge of `canvas` mapped as a position (the right and bottom
// edges as x + width and y + height), so an edge lands where the canvas draws it whatever the
// rectangle's size.
QRect canvasEdgesToWall(const QRect &canvas, const QRect &area, const QSize &wallSize);

// The canvas rectangles of the screens, given in wall pixels, in the same order.
QVector<QRect> screenRects(const QList<QRect> &wallScreens, const QRect &area, const QSize &wallSize);

// The smallest rectangle holding every rectangle of the list; `fallback` for an empty list.
QRect boundingRect(const QVector<QRect> &rects, const QRect &fallback);

} // namespace CanvasGeometry
