#pragma once

#include "model/screeninfo.h"
#include "model/wallinfo.h"

#include <QList>

// Pure layout functions behind the store's geometry operations: the seams of a wall, its
// screens with their output-channel numbering, the blended rectangles and the wall's size.
// A screen k of a C-column wall sits in column k mod C and row k / C.
namespace WallGeometry {

// Limit of screens per wall; larger grids come only from damaged files or replies.
constexpr int kMaxScreens = 4096;

// Seams 1 .. columns + rows - 2 (one seam for a 1 x 1 wall, none when the sum is negative).
QList<FusionInfo> seams(int columns, int rows);

// The sub-outputs a screen uses, for running output counter q. Combinations outside the
// documented table get the bits of the slots the screen fills (8 the first ... 1 the fourth).
int subMode(int windowsPerScreen, int boardGeneration, int q);

// Whether the wall's grid and numbering can be laid out: at least one column and row, at most
// kMaxScreens screens, 1 to 4 windows per screen and a start channel from 1. Logs the reason
// under `where` when not.
bool canLayOut(const WallInfo &wall, const char *where);

// The wall's screens (empty when canLayOut refuses). `resolutionCode` is the code of the
// wall's resolution preset.
QList<ScreenInfo> screens(const WallInfo &wall, int resolutionCode);

// Recomputes every screen's fusionRect from the seams, scaled to wallWidth x wallHeight.
// A seam missing from `seams` counts as width 0.
void fusionRects(QList<ScreenInfo> &screens, const QList<FusionInfo> &seams, int columns,
                 int wallWidth, int wallHeight);

// Bounding size of the screens' gridRects; false (nothing set) without screens.
bool wallSize(const QList<ScreenInfo> &screens, int *width, int *height);

} // namespace WallGeometry
