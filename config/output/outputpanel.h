#pragma once

#include "model/screeninfo.h"

#include <QList>
#include <QRect>

// Pure rules of the output panel editor: where the screen tiles go, what number a tile shows,
// and how the editor's bulk edits rewrite a wall's screen records. A screen k of a C-column
// wall sits in row k / C and column k mod C.
namespace OutputPanel {

// The tile grid inside an area of width x height pixels: the origin of the first tile and the
// size of one cell. Cells keep the aspect `ratio` (cell height = ratio x cell width).
struct Grid
{
    int x = 0;
    int y = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    bool valid = false; // false for a grid without rows or columns or a degenerate area
};
Grid grid(int width, int height, int columns, int rows, double ratio);

// The output number a tile shows: the output board number with four windows per screen, else
// the output (two per board) that feeds the screen.
int panelOrder(const ScreenInfo &screen, int windowsPerScreen);

// A tile dropped on another: the two screens change board, machine, output ports and level
// slots; level count, rectangles and all other fields stay with each screen.
void swapOutputs(ScreenInfo &a, ScreenInfo &b);

// The card page's ports and levels. mask bit 0 is output port 1 ... bit 3 port 4.
struct PortLevels
{
    bool output[4] = {false, false, false, false}; // Output1 .. Output4
    bool level[4] = {false, false, false, false};  // Level1 .. Level4
};
PortLevels portLevels(const ScreenInfo &screen);

// Writes the card page's values into one screen: board, machine, rectangle (its width and
// height also into the screen's size), mask, the channel of each level and the packed list of
// checked levels.
struct CardValues
{
    int board = 0;
    int machine = 0;
    QRect rect;
    PortLevels ports;
    int inputs[4] = {0, 0, 0, 0};
};
void applyCard(ScreenInfo &screen, const CardValues &card);

// Auto configuration: the screens from `from` to the end get consecutive boards and channels
// from the selected screen's board and first channel, by the wall's windows per screen.
// Rectangles are not touched.
void autoConfigure(QList<ScreenInfo> &screens, int from, int windowsPerScreen, int board,
                   int machine, int input1);

// Auto calculate: each row takes the height and top of its first screen, each column the width
// and left of its top screen, and the screens are packed edge to edge. false (nothing changed)
// when the grid is empty or the list is shorter than columns x rows.
bool alignScreens(QList<ScreenInfo> &screens, int columns, int rows);

// Which coordinate fields of the selected screen may be edited: left, top, width, height.
// With auto calculate only the top-left screen offers all four, the rest of the first row its
// width and the rest of the first column its height.
struct CoordinateFields
{
    bool left = true;
    bool top = true;
    bool width = true;
    bool height = true;
};
CoordinateFields coordinateFields(int screen, int columns, bool autoCalculate);

} // namespace OutputPanel
