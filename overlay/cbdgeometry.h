#pragma once

#include "widgets/uistyles.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

// The geometry of a CBD area and its sub-windows. The card's output is 1920 x 1080 card pixels
// whatever the size of the area on the canvas. Pure functions.
namespace CbdGeometry {

constexpr int kCardWidth = 1920;
constexpr int kCardHeight = 1080;
constexpr int kMinWidth = 40;    // smallest sub-window, in area pixels
constexpr int kMinHeight = 30;
constexpr int kBorder = 6;       // resize zone along each edge of a sub-window

inline QRect cardRect() { return QRect(0, 0, kCardWidth, kCardHeight); }

// Area pixels to card pixels and back, each value on its own, rounded half away from zero.
// An empty area gives a null rectangle.
QRect areaToCard(const QRect &rect, const QSize &area);
QRect cardToArea(const QRect &rect, const QSize &area);

// The rectangle a rubber band spans from its press point to its current corner; one drawn up
// or to the left has a width or height below 1.
QRect bandRect(const QPoint &start, const QPoint &end);
// Whether a band is large enough to become a sub-window.
bool isSubWindowSize(const QRect &rect);

// The zone of a point of a sub-window of `size`, with resize zones `border` wide.
MouseLocationStyle zoneAt(const QPoint &point, const QSize &size, int border = kBorder);

// The geometry after dragging zone `zone` of `geometry` to `point` (area pixels), kept inside
// `area` and at least kMinWidth x kMinHeight.
QRect resized(const QRect &geometry, const QPoint &point, MouseLocationStyle zone, const QRect &area);

// Where a sub-window of `size` dragged to `wanted` lands, kept inside `area`.
QPoint draggedTo(const QPoint &wanted, const QSize &size, const QRect &area);

// The quarter of the card that sub-window `childId` (1 to 4) snaps to; null for other numbers.
QRect quadrant(int childId);

// A card rectangle limited to the card surface.
QRect clampedToCard(const QRect &rect);

} // namespace CbdGeometry

// The output ports of a CBD area as its four-bit mask: 8 is port 1, 4 port 2, 2 port 3, 1 port 4.
namespace CbdPorts {

constexpr int kPorts = 4;
constexpr int kPortBits[kPorts] = {8, 4, 2, 1};

// The ports (1 to 4) a mask names, in port order.
QList<int> outputsOf(int mask);
// Mask and count of the checked ports (port 1 first).
int maskOf(const std::array<bool, kPorts> &checked);
int countOf(const std::array<bool, kPorts> &checked);
// The four input ports of card `cardId`: 4 x ID + 1 to 4 x ID + 4.
std::array<int, kPorts> inputPortsOf(int cardId);

} // namespace CbdPorts
