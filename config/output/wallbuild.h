#pragma once

#include "model/wallinfo.h"

#include <QString>

// The rules of Create in the wall configuration: what the form's choices must satisfy and how
// they become the wall's record. Pure functions; the caller reads the chassis channels and the
// resolution preset from the store.
namespace WallBuild {

constexpr int kMaxScreens = 144;    // screens of one wall
constexpr int kMaxBoard = 143;      // output boards are numbered 0 .. 143

// The form's choices.
struct Choices
{
    int spliceType = 0;         // 0 splice, 1 fusion, 2 LED
    int chassis = 0;            // chassis index
    int resolutionRow = -1;     // row of the resolution list, -1 none chosen
    int generation = 2;         // 1 R58x, 2 FPGA
    int columns = 1;
    int rows = 1;
    int startChannel = 1;
    int windowsPerScreen = 2;   // 2 or 4
    int backpicMode = 0;        // 0 none, 1 two pictures, 3 one picture
    bool banner = false;
    bool preview = false;
    bool autoSave = false;
};

enum class Problem {
    None,
    StartChannel,   // start channel - 1 is not a multiple of the windows per screen
    NoResolution,   // no resolution chosen, or its name gives no size
    TooManyScreens, // more than kMaxScreens screens
    BoardRange,     // the last screen would sit on a board above kMaxBoard
    NoChassisSlot,  // a picture or banner is asked for but the chassis has no channel for it
};

// The checks of Create in the order they are made. resolutionName is the chosen preset's name
// ("1920x1080 60.00Hz"); hasPictureSlot and hasBannerSlot say whether the new chassis has the
// background-picture and banner channels of this wall.
Problem check(const Choices &c, const QString &resolutionName, bool hasPictureSlot,
              bool hasBannerSlot);

// Output width and height from a preset name: the part before the first blank, split at "x".
// false when it does not give two positive numbers.
bool parseResolutionName(const QString &name, int *width, int *height);

// Banner mode of a wall with the banner on: 1 on generation 1; on generation 2, 0, 5 or 1 for
// 1, 2 or 4 windows per screen.
int bannerMode(int generation, int windowsPerScreen);

// The largest count of rows (or columns) that keeps a wall within kMaxScreens screens when the
// other direction has `other` screens: 144 / other, rounded up. 144 for other below 1.
int otherDirectionMaximum(int other);

// The record Create stores: `stored` with the form's choices, the wall's stored windows dropped.
// pictureChannel and bannerChannel are the new chassis's channels for this wall.
WallInfo build(const WallInfo &stored, const Choices &c, int outputWidth, int outputHeight,
               int pictureChannel, int bannerChannel);

} // namespace WallBuild
