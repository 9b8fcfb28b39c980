#pragma once

#include "model/inputinfo.h"

#include <QList>
#include <QStringList>

class QTableWidget;

// The channel table shared by the input and output channel dialogs.
namespace ChannelTable {

QStringList headers();
// One row per record; the board class is shown as stored + 1, by name.
void fill(QTableWidget *table, const QList<InputInfo> &inputs);

} // namespace ChannelTable
