#pragma once

#include "model/boardinfo.h"
#include "model/inputinfo.h"

#include <QList>
#include <QStringList>

class QTableWidget;
class QTableWidgetItem;

// The 18-column channel table shared by the input channel table, the output channel list and
// the chassis diagram: its header, its look and the texts of its cells. The cell builders are
// pure functions.
namespace ChannelTable {

constexpr int kColumnCount = 18;
// Columns whose texts the dialogs read back or write.
enum Column {
    ColIndex = 0,
    ColName = 1,
    ColChannel = 2,
    ColBoardID = 3,
    ColMachineID = 4,
    ColType = 5,
    ColSource = 6,
    ColState = 7,
    ColFirstBoard = 8 // columns 8 to 17 come from the board's two blocks
};

// The output board records the processor may report, and so the most rows a list shows.
constexpr int kMaxChannels = BoardInfo::OutputBoardCount;

// The header texts, translated.
QStringList headers();

// Clears the table and gives it `rows` rows, the header, the column widths and the table
// settings. `fixedWidths`: the widths of columns 7 to 17 are 80 as well (the channel lists);
// otherwise they keep Qt's default (the chassis diagram's one-row table).
void setUp(QTableWidget *table, int rows, bool fixedWidths);

// Columns 8 to 17: window and content rectangles, input and output pixels and rates, contrast,
// offset, gain and overlay, from the two blocks a board reported.
QStringList boardCells(const BoardBasicInfo &b, const BoardWindowInfo &w);

// A row of the input channel table: the record's numbers and names, its open state as
// "True"/"False" (translated) and its board blocks. A class outside 1..7 reads as "MIN".
QStringList inputRow(const InputInfo &in);

// The one row of the chassis diagram for an input channel and for an output.
QStringList diagramInputRow(const InputInfo &in);
QStringList diagramOutputRow(const BoardBasicInfo &b, const BoardWindowInfo &w);

// The source names a board class offers (combo index 0..6 for classes 1..7); none for others.
QStringList sourcesOfClass(int classIndex);
// The eleven source names in combo order.
QStringList allSourceNames();
// The seven input board class names.
QStringList inputClassNames();

// Widens every column but the stretching last one to its widest text or cell widget (never
// narrower than it is), now and again whenever the table is shown or its font or style changes.
void fitColumnsToTexts(QTableWidget *table);

// Puts one new item per text into `row`, replacing what was there.
void setRow(QTableWidget *table, int row, const QStringList &cells);

// The rows of the selected cells, top to bottom, each once.
QList<int> rowsOf(const QList<QTableWidgetItem *> &items);

// Selects exactly row `row`; a row outside the table selects nothing.
void selectOnlyRow(QTableWidget *table, int row);
// A press leaves exactly the pressed row selected; dragging with the button held adds rows.
void selectPressedRow(QTableWidget *table, QTableWidgetItem *item);

// A reported channel total as a list may use: 0 to kMaxChannels; other values give 0 (logged).
int boundedTotal(int total, const char *what);

} // namespace ChannelTable
