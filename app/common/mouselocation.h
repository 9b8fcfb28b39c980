#pragma once

#include <QCursor>

// The zone of a resizable frame under the mouse: the eight edge zones and the inside, counted
// row by row from the top-left corner.
enum MouseLocationStyle {
    MouseTopLeft = 0,
    MouseTop = 1,
    MouseTopRight = 2,
    MouseLeft = 3,
    MouseInside = 4,
    MouseRight = 5,
    MouseBottomLeft = 6,
    MouseBottom = 7,
    MouseBottomRight = 8,
};

// The resize cursor of a zone; the arrow inside and for any value outside the nine zones.
// One body for every resizable frame of the program.
QCursor GetCursorByMouseLocationStyle(MouseLocationStyle style);
