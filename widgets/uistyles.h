#pragma once

// Where the mouse is on a resizable frame, from top-left to bottom-right; 4 is inside.
enum MouseLocationStyle {
    LocationTopLeft = 0,
    LocationTop = 1,
    LocationTopRight = 2,
    LocationLeft = 3,
    LocationInside = 4,
    LocationRight = 5,
    LocationBottomLeft = 6,
    LocationBottom = 7,
    LocationBottomRight = 8,
};

// The page of the main window's left dock.
enum LeftWidgetStyle {
    SystemChannel = 0,
    SystemMode = 1,
    SignalPreview = 2,
    MatrixChannel = 3,
};
