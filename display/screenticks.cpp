/*
 * Lays a list of screens out two to a row and finds a screen's tick cell again. fill() and tick()
 * use the same index arithmetic, which indexAt() reverses, so the three must change together.
 */
#include "display/screenticks.h"

#include <QHeaderView>
#include <QTableWidget>

namespace ScreenTicks {

void fill(QTableWidget *table, const QStringList &names, const std::array<int, 4> &widths)
{
    const int n = names.size();
    table->setColumnCount(4);
    // Rounded up: five names give three rows, and the right half of the last row gets no items.
    table->setRowCount((n + 1) / 2);
    for (int c = 0; c < 4; ++c)
        table->setColumnWidth(c, widths[size_t(c)]);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setDragEnabled(false);
    table->setFocusPolicy(Qt::NoFocus);
    table->setContentsMargins(1, 1, 1, 1);
    for (int i = 0; i < n; ++i) {
        auto *tickCell = new QTableWidgetItem;
        tickCell->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        tickCell->setCheckState(Qt::Unchecked);
        table->setItem(i / 2, (i % 2) * 2, tickCell);
        auto *name = new QTableWidgetItem(names.at(i));
        name->setFlags(Qt::ItemIsEnabled);
        table->setItem(i / 2, (i % 2) * 2 + 1, name);
    }
}

QTableWidgetItem *tick(const QTableWidget *table, int index, int count)
{
    // Bounds the index by the count; index 3 of 5 is row 1, column 2.
    if (index < 0 || index >= count)
        return nullptr;
    return table->item(index / 2, (index % 2) * 2);
}

} // namespace ScreenTicks
