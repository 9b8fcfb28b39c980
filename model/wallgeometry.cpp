/*
 * Computes a wall's layout in plain functions that keep no state. The wall record is checked
 * first, then its screens are built row by row with grid rectangles and output channels. Seams are
 * numbered with the column joints before the row joints, and the blending step relies on that
 * order to find each overlap. Blending rewrites only the fusion rectangles, so the wall size,
 * taken from the grid rectangles, does not shrink with the overlaps.
 */
#include "model/wallgeometry.h"
#include "model/logcategory.h"

#include <QtDebug>

#include <climits>
#include <cmath>

namespace WallGeometry {

QList<FusionInfo> seams(int columns, int rows)
{
    QList<FusionInfo> list;
    const int n = columns + rows - 2;
    // A 3 x 2 wall gets seams 1 and 2 between its columns and seam 3 between its rows. A negative
    // n skips the loop.
    const int count = n == 0 ? 1 : n;
    for (int s = 1; s <= count && s <= kMaxScreens; ++s) {
        FusionInfo seam;
        seam.fusionParamA = 0;
        seam.seamNo = s;
        seam.widthProportion = 1;
        seam.fusionWidth = 0.0;
        seam.fusionParamB = 0;
        seam.fusionParamC = 0;
        list.append(seam);
    }
    return list;
}

int subMode(int windowsPerScreen, int boardGeneration, int q)
{
    switch (windowsPerScreen) {
    case 4:
        return 15;
    case 2:
        if (boardGeneration == 2)
            return q % 2 == 0 ? 8 : 2;
        return q % 2 == 0 ? 12 : 3;
    case 1: {
        static const int bits[4] = {8, 4, 2, 1};
        // In C++ the remainder of a negative q is negative; adding 4 keeps the index inside the
        // table, so q = -1 picks the fourth bit.
        const int r = q % 4;
        return bits[r < 0 ? r + 4 : r];
    }
    case 3:
        return 8 | 4 | 2;
    default:
        return 0;
    }
}

bool canLayOut(const WallInfo &wall, const char *where)
{
    // The first failing test gives the reason. The screen count is compared in 64 bits, so huge
    // values cannot overflow; once it passes, screens() can multiply in int and divide by the
    // windows per screen.
    const char *reason = nullptr;
    if (wall.columns < 1 || wall.rows < 1)
        reason = "no columns or rows";
    else if (qint64(wall.columns) * wall.rows > kMaxScreens)
        reason = "too many screens";
    else if (wall.windowsPerScreen < 1 || wall.windowsPerScreen > 4)
        reason = "windows per screen outside 1 .. 4";
    else if (wall.startChannel < 1)
        reason = "start channel below 1";
    if (!reason)
        return true;
    qCWarning(lcModel).noquote() << LOG_WHERE(where) << "wall" << wall.workIndex << "not laid out:" << reason
                         << "columns" << wall.columns << "rows" << wall.rows << "windows per screen"
                         << wall.windowsPerScreen << "start channel" << wall.startChannel;
    return false;
}

QList<ScreenInfo> screens(const WallInfo &wall, int resolutionCode)
{
    QList<ScreenInfo> list;
    if (!canLayOut(wall, "WallGeometry::screens"))
        return list;

    const int w = wall.windowsPerScreen;
    const int slotsPerCard = 4 / w; // 4, 2, 1 or 1
    // ch is the number of channels already given out, q the running screen number. With 2 windows
    // and start channel 5 they begin at 4 and 2: the first screen gets channels 5 and 6 on card 1,
    // the second 7 and 8.
    int ch = wall.startChannel - 1;
    int q = (wall.startChannel - 1) / w;
    const int count = wall.columns * wall.rows;
    for (int k = 0; k < count; ++k) {
        ScreenInfo s;
        // Taken before the loop below advances ch, since the local numbers are counted from this
        // card's first channel.
        s.cardIndex = ch / 4;
        s.machineId = 1;
        s.windowsPerScreen = w;
        s.resolutionIndex = wall.resolutionIndex;
        s.resolutionCode = resolutionCode;
        s.outputWidth = wall.outputWidth;
        s.outputHeight = wall.outputHeight;
        s.subMode = subMode(w, wall.boardGeneration, q);

        const QRect cell((k % wall.columns) * wall.outputWidth, (k / wall.columns) * wall.outputHeight,
                         wall.outputWidth, wall.outputHeight);
        s.gridRect = cell;
        s.fusionRect = cell;

        for (ScreenChannel &pair : s.channels)
            pair = ScreenChannel{};
        // First slot of this screen on its card: with 2 windows, even q starts at slot 0 and odd q
        // at slot 2. The slots it does not fill keep the default pair.
        const int j0 = w * (q % slotsPerCard);
        for (int j = j0; j < j0 + w && j < ScreenInfo::kChannels; ++j) {
            ++ch;
            s.channels[j].local = ch - 4 * s.cardIndex;
            s.channels[j].global = ch;
        }

        s.screenParamA = 0;
        s.screenParamB = 0;
        s.screenParamC = 0;
        s.screenParamD = 5;
        for (int &v : s.colorValues)
            v = 50;
        s.screenEnabled = true;
        s.screenParamE = 1;
        for (ScreenLine &l : s.lines)
            l = ScreenLine{0, 10, 1920, 4, 1, 7, false};
        for (ScreenChar &c : s.chars)
            c = ScreenChar{10, 10, 368, 68, 10, 10, false};

        list.append(s);
        ++q;
    }
    return list;
}

void fusionRects(QList<ScreenInfo> &screens, const QList<FusionInfo> &seams, int columns,
                 int wallWidth, int wallHeight)
{
    if (columns < 1 || screens.isEmpty())
        return;
    auto seamWidth = [&seams](int index) {
        return index >= 0 && index < seams.size() ? seams.at(index).fusionWidth : 0.0;
    };

    // Positions build on the screen to the left in the top row and on the one above, so the list
    // must be row by row and unscaled until this pass ends. QRect's right() is left + width - 1,
    // hence the + 1: with 1920 wide screens and a seam of 100, the second starts at 1919 - 100 + 1
    // = 1820.
    for (int k = 0; k < screens.size(); ++k) {
        const int c = k % columns;
        const int r = k / columns;
        ScreenInfo &s = screens[k];
        int left = 0;
        if (c > 0)
            left = int(std::trunc(screens.at(c - 1).fusionRect.right() - seamWidth(c - 1) + 1));
        int top = 0;
        if (r > 0)
            top = int(std::trunc(screens.at(k - columns).fusionRect.bottom()
                                 - seamWidth(columns + r - 2) + 1));
        s.fusionRect.setCoords(left, top, left + s.outputWidth - 1, top + s.outputHeight - 1);
    }

    int minLeft = 0, minTop = 0, maxRight = 0, maxBottom = 0;
    for (const ScreenInfo &s : screens) {
        minLeft = qMin(minLeft, s.fusionRect.left());
        minTop = qMin(minTop, s.fusionRect.top());
        maxRight = qMax(maxRight, s.fusionRect.right());
        maxBottom = qMax(maxBottom, s.fusionRect.bottom());
    }
    // Both spans are at least 1: the minimums start at 0 and the maximums at 0.
    const qint64 spanW = qint64(maxRight) - minLeft + 1;
    // Multiplying in 64 bits before dividing avoids overflow and early rounding. In that example
    // the span is 3740; scaled to 3840, the second screen runs from 1868 to 3838.
    const qint64 spanH = qint64(maxBottom) - minTop + 1;

    for (ScreenInfo &s : screens) {
        const QRect r = s.fusionRect;
        s.fusionRect.setCoords(int(r.left() * qint64(wallWidth) / spanW),
                               int(r.top() * qint64(wallHeight) / spanH),
                               int(r.right() * qint64(wallWidth) / spanW),
                               int(r.bottom() * qint64(wallHeight) / spanH));
    }
}

bool wallSize(const QList<ScreenInfo> &screens, int *width, int *height)
{
    if (screens.isEmpty())
        return false;
    // The minimums start at INT_MAX so that the first screen sets them; the empty list is turned
    // away above because nothing would replace that value. Two 1920 x 1080 cells side by side give
    // 3840 x 1080.
    int minLeft = INT_MAX, minTop = INT_MAX, maxRight = 0, maxBottom = 0;
    for (const ScreenInfo &s : screens) {
        minLeft = qMin(minLeft, s.gridRect.left());
        minTop = qMin(minTop, s.gridRect.top());
        maxRight = qMax(maxRight, s.gridRect.right());
        maxBottom = qMax(maxBottom, s.gridRect.bottom());
    }
    *width = maxRight - minLeft + 1;
    *height = maxBottom - minTop + 1;
    return true;
}

} // namespace WallGeometry
