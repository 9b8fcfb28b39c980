#pragma once

#include "widgets/uistyles.h"

#include <QCursor>

// The resize cursor of a zone of a resizable frame; the arrow inside and for any value outside
// the nine zones. One body for every resizable frame of the program.
QCursor GetCursorByMouseLocationStyle(MouseLocationStyle style);
