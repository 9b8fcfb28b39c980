#pragma once

#include <QStringList>

#include <array>

class QTableWidget;
class QTableWidgetItem;

// The screen lists of the display dialogs: two screens a row, each a tick cell followed by its
// name cell, screen 0 on the left of row 0. Headers are left to the dialog.
namespace ScreenTicks {

// Fills `table` with one tick (unticked) and one name cell per name; `widths` are the four
// column widths.
void fill(QTableWidget *table, const QStringList &names, const std::array<int, 4> &widths);
// The tick cell of screen `index` (0-based) of a list of `count` screens; null outside it.
QTableWidgetItem *tick(const QTableWidget *table, int index, int count);
// The screen whose tick or name cell this is.
inline int indexAt(int row, int column) { return row * 2 + column / 2; }

} // namespace ScreenTicks
