#pragma once

#include "widgets/uistyles.h"

#include <QPoint>
#include <QSize>

// The geometry rules of the main window's own frame, kept apart from the window so that they
// can be checked without one.
namespace WindowChrome {

// A press this far below the window's top, or less, may drag it: the title bar and the tab row.
constexpr int kDragBand = 60;
// A double click this far below the top, or less, toggles maximise: the title bar alone.
constexpr int kTitleBand = 35;
constexpr int kLogoHeight = 80;

// The zone of a point given in window coordinates, for a window of the given size whose resize
// edges are `border` pixels wide. A point that no zone takes, possible only in a window narrower
// or lower than two borders, counts as inside.
MouseLocationStyle edgeZone(const QPoint &point, const QSize &size, int border);

// Width of the page logos for a primary screen `screenWidth` pixels wide.
int logoWidth(int screenWidth);

// The value of a scroll bar that shows where a canvas larger than its view lies, along one axis:
// -50 with the canvas's start at the view's start, 50 with its end at the view's end. Only for
// canvasLength > viewLength.
int scrollValue(int viewStart, int viewLength, int canvasStart, int canvasLength);

} // namespace WindowChrome
