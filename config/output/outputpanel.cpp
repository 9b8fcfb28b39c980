/*
 * Computes tile geometry and edits screen records handed in by the caller; nothing here keeps
 * state between calls or reads the store. portLevels turns a record into port and level flags, and
 * applyCard writes such flags back together with the rest of the card. autoConfigure fills the
 * channel slots in the layout that panelOrder later reads to tell the two halves of a board apart,
 * so the two must change together. The functions that take references work in place, and a caller
 * working on copies has to store them afterwards.
 */
#include "config/output/outputpanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace OutputPanel {

Grid grid(int width, int height, int columns, int rows, double ratio)
{
    Grid g;
    // The tests keep the divisions below away from zero, and an area under 3 pixels has nothing
    // left inside its 1 pixel border. The grid returned here still has valid = false.
    if (columns < 1 || rows < 1 || width < 3 || height < 3 || ratio <= 0.0)
        return g;
    // f is the cell height if the columns fill the width, gh the cell height if the rows fill the
    // height; the smaller one fits both ways. For 802 x 202 pixels, 2 x 2 cells and ratio 0.5, f
    // is 200 and gh is 100, so the height decides: w becomes 400 and x 200.
    const double f = double(width - 2) / columns * ratio;
    const double gh = double(height - 2) / rows;
    int w;
    int h;
    int x;
    int y;
    if (f > gh) {
        // Limited by the height.
        w = int(gh / ratio * columns);
        x = (width - w - 2) / 2;
        h = height - 2;
        y = 0;
    } else {
        x = 0;
        h = int(rows * f);
        w = width - 2;
        y = (height - h - 2) / 2;
    }
    // Whole cells only; the remainder is shared out on both sides.
    const int wr = w % columns;
    const int hr = h % rows;
    // With w = 403 and four columns, wr is 3: the cells become 100 wide and the origin moves right
    // by 1, plus 1 for the border.
    w -= wr;
    h -= hr;
    g.x = x + wr / 2 + 1;
    g.y = y + hr / 2 + 1;
    g.cellWidth = w / columns;
    g.cellHeight = h / rows;
    // More columns than usable pixels round the cell width down to 0, so a grid can pass the first
    // test and still be invalid.
    g.valid = g.cellWidth > 0 && g.cellHeight > 0;
    return g;
}

int panelOrder(const ScreenInfo &screen, int windowsPerScreen)
{
    if (windowsPerScreen == 4)
        return screen.cardIndex + 1;
    // Slots 0 and 1 belong to the first output of a board, so one non-zero channel there is
    // enough. Board 3 gives 7 for the first pair and 8 otherwise, which includes a record whose
    // channels are all 0.
    const bool firstPair = screen.channels[0].global != 0 || screen.channels[1].global != 0;
    return 2 * screen.cardIndex + (firstPair ? 1 : 2);
}

void swapOutputs(ScreenInfo &a, ScreenInfo &b)
{
    std::swap(a.cardIndex, b.cardIndex);
    std::swap(a.machineId, b.machineId);
    std::swap(a.subMode, b.subMode);
    // Whole slots are exchanged, which keeps each level entry beside the channel number stored in
    // the same slot.
    for (int k = 0; k < ScreenInfo::kChannels; ++k)
        std::swap(a.channels[k], b.channels[k]);
}

PortLevels portLevels(const ScreenInfo &screen)
{
    PortLevels p;
    for (int k = 0; k < 4; ++k)
        p.output[k] = (screen.subMode & (1 << k)) != 0;
    // The store's own builder keeps each level entry in the slot of its channel, the editor packs
    // them from the first slot: every slot is read, unused ones hold 0.
    for (int k = 0; k < ScreenInfo::kChannels; ++k) {
        // Values outside 1 to 4 are skipped and a repeated level just sets its flag again. The
        // slots {3, 4, 0, 0} and {0, 0, 3, 4} therefore give the same result.
        const int v = screen.channels[k].local;
        if (v >= 1 && v <= 4)
            p.level[v - 1] = true;
    }
    return p;
}

void applyCard(ScreenInfo &screen, const CardValues &card)
{
    screen.cardIndex = card.board;
    screen.machineId = card.machine;
    screen.gridRect = card.rect;
    screen.outputWidth = card.rect.width();
    screen.outputHeight = card.rect.height();
    int mask = 0;
    for (int k = 0; k < 4; ++k)
        mask |= card.ports.output[k] ? (1 << k) : 0;
    screen.subMode = mask;
    int packed = 0;
    // All levels are cleared before the packed ones are written, or entries of an earlier, longer
    // list would survive behind them. The loop relies on kChannels matching the four inputs of the
    // card.
    for (int k = 0; k < ScreenInfo::kChannels; ++k) {
        screen.channels[k].global = card.inputs[k];
        screen.channels[k].local = 0;
    }
    // Only the levels are packed; the channel numbers stay in the slots given by the card. With
    // levels 2 and 4 checked, the level slots become {2, 4, 0, 0} and the window count 2.
    for (int k = 0; k < 4; ++k) {
        if (card.ports.level[k])
            screen.channels[packed++].local = k + 1;
    }
    screen.windowsPerScreen = packed;
}

namespace {

// Both lists are written from slot 0 and slots beyond the end of a list keep their old value, so
// callers pass a full set of four, zeros included.
void setSlots(ScreenInfo &s, std::initializer_list<int> levels, std::initializer_list<int> channels)
{
    int k = 0;
    for (int v : levels)
        s.channels[k++].local = v;
    k = 0;
    for (int c : channels)
        s.channels[k++].global = c;
}

} // namespace

void autoConfigure(QList<ScreenInfo> &screens, int from, int windowsPerScreen, int board,
                   int machine, int input1)
{
    if (from < 0)
        return;
    for (int i = from; i < screens.size(); ++i) {
        // d counts from the starting screen and drives boards and channels, while i, the position
        // in the wall, picks the port group for one or two windows.
        const int d = i - from;
        ScreenInfo &s = screens[i];
        s.machineId = machine;
        // With a window count other than 1, 2 or 4, the machine and this zero mask are all that is
        // written.
        s.subMode = 0;
        switch (windowsPerScreen) {
        case 4: {
            const int c = input1 + 4 * d;
            s.cardIndex = board + d;
            setSlots(s, {1, 2, 3, 4}, {c, c + 1, c + 2, c + 3});
            s.windowsPerScreen = 4;
            s.subMode = 15;
            break;
        }
        case 2: {
            // From screen 0 with board 0 and input 1, screen 3 gets c = 7 and board 1, with
            // channels 7 and 8 in the last two slots. panelOrder then gives it number 4.
            const int c = input1 + 2 * d;
            s.cardIndex = board + d / 2;
            // The parity of the screen itself picks the pair of ports.
            if (i % 2 == 0) {
                setSlots(s, {1, 2, 0, 0}, {c, c + 1, 0, 0});
                s.subMode = 12;
            } else {
                setSlots(s, {3, 4, 0, 0}, {0, 0, c, c + 1});
                s.subMode = 3;
            }
            s.windowsPerScreen = 2;
            break;
        }
        case 1: {
            const int m = i % 4;
            s.cardIndex = board + d / 4;
            // The level always goes into slot 0, the channel into slot m. Starting at screen 0
            // with input 1, screen 6 has m = 2: level 3 in slot 0, channel 7 in slot 2, mask 2 and
            // the board after the first.
            for (int k = 0; k < 4; ++k) {
                s.channels[k].local = k == 0 ? m + 1 : 0;
                s.channels[k].global = k == m ? input1 + d : 0;
            }
            static const int masks[4] = {8, 4, 2, 1};
            s.subMode = masks[m];
            s.windowsPerScreen = 1;
            break;
        }
        default:
            break;
        }
    }
}

bool alignScreens(QList<ScreenInfo> &screens, int columns, int rows)
{
    const int c = columns;
    const int r = rows;
    // The product is taken in 64 bits so that large counts cannot overflow. Screens beyond columns
    // x rows are left alone.
    if (c < 1 || r < 1 || screens.size() < qint64(c) * r)
        return false;
    // Each row takes the height and top of its first screen.
    for (int i = 0; i < r; ++i) {
        const QRect first = screens.at(i * c).gridRect;
        for (int j = 0; j < c; ++j) {
            ScreenInfo &s = screens[i * c + j];
            s.gridRect.setHeight(first.height());
            s.gridRect.setTop(first.top());
            s.outputHeight = first.height();
        }
    }
    // Each column takes the width and left of its top screen.
    for (int j = 0; j < c; ++j) {
        const QRect top = screens.at(j).gridRect;
        for (int i = 0; i < r; ++i) {
            ScreenInfo &s = screens[j + c * i];
            s.gridRect.setWidth(top.width());
            s.gridRect.setLeft(top.left());
            s.outputWidth = top.width();
        }
    }
    // Runs left to right because each screen is placed against its already moved neighbour. Widths
    // of 1920, 1280 and 1920 starting at x = 0 put the screens at 0, 1920 and 3200. x + width is
    // used since QRect::right() is one pixel less.
    for (int i = 0; i < r; ++i) {
        for (int k = 1; k < c; ++k) {
            const QRect &prev = screens.at(i * c + k - 1).gridRect;
            screens[i * c + k].gridRect.moveLeft(prev.x() + prev.width());
        }
    }
    for (int j = 0; j < c; ++j) {
        for (int k = 1; k < r; ++k) {
            const QRect &prev = screens.at(j + c * (k - 1)).gridRect;
            screens[j + c * k].gridRect.moveTop(prev.y() + prev.height());
        }
    }
    return true;
}

CoordinateFields coordinateFields(int screen, int columns, bool autoCalculate)
{
    CoordinateFields f;
    // Without a usable position or without auto calculate, the defaults stand and all four fields
    // can be edited.
    if (!autoCalculate || columns < 1 || screen < 0)
        return f;
    // With three columns, screen 2 offers only its width, screen 3 only its height, and screen 4
    // nothing.
    const int row = screen / columns;
    const int column = screen % columns;
    const bool topLeft = row == 0 && column == 0;
    f.left = topLeft;
    f.top = topLeft;
    f.width = row == 0;
    f.height = column == 0;
    return f;
}

} // namespace OutputPanel
