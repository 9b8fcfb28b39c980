#pragma once

#include "widgets/mouselocation.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// The arithmetic of an output group's frame where it differs from a window's: the frame's
// widget is the rectangle it stands for (a window's is one pixel larger), a drag keeps it one
// pixel inside the drawn wall, its minimum size is exact, and a dragged group's corner snaps to
// the screen and half-screen lines. Pure functions.
namespace GroupFrameGeometry {

constexpr int kCornerDistance = 24; // wall pixels

// Top-left corner for a frame of `frameSize` dragged to `topLeft`: not left of or above `area`,
// and with its right and bottom edges at least one pixel inside it.
QPoint clampMove(const QPoint &topLeft, const QSize &frameSize, const QRect &area);

// The frame geometry `r` with the edges of `zone` moved to p and cut back to `area`; a frame
// narrower or lower than a window's minimum (40 x 30) becomes exactly that, keeping its right
// (bottom) edge when it was resized from the left (top) and its left (top) edge otherwise.
QRect resizeRect(const QRect &r, const QPoint &p, MouseLocationStyle zone, const QRect &area);

// `r` (wall pixels) with its corner snapped to the nearest screen or half-screen line of a wall
// of columns x rows screens of `screen` size, when closer than `distance`. Each comparison uses
// the corner as it came in; a later line replaces an earlier one. The size stays.
QRect snapCorner(const QRect &r, int columns, int rows, const QSize &screen,
                 int distance = kCornerDistance);

} // namespace GroupFrameGeometry
