#include "config/input/channeltable.h"

#include "model/globals.h"

#include <QTableWidget>

namespace {

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

} // namespace

namespace ChannelTable {

QStringList headers()
{
    return {"Index",     "Name",       "Channel",     "BoardID",     "MachineID", "Type",
            "Source",    "State",      "winSize",     "conSize",     "inputPixel", "outputPixel",
            "inputVfreq;", "outputVfreq", "Contrast", "offset",      "Gain",      "Overlay"};
}

void fill(QTableWidget *table, const QList<InputInfo> &inputs)
{
    const QStringList names = headers();
    table->clear();
    table->setColumnCount(names.size());
    table->setHorizontalHeaderLabels(names);
    table->setRowCount(inputs.size());
    for (int row = 0; row < inputs.size(); ++row) {
        const InputInfo &in = inputs.at(row);
        const QStringList cells{QString::number(in.index),
                                in.name,
                                QString::number(in.channel),
                                QString::number(in.boardID),
                                QString::number(in.machineID),
                                Globals::getInputTypeName(in.type + 1),
                                Globals::getSourceTypeName(in.source),
                                in.state ? QStringLiteral("1") : QStringLiteral("0"),
                                rectText(in.winSize),
                                rectText(in.conSize)};
        for (int col = 0; col < cells.size(); ++col) {
            auto *item = new QTableWidgetItem(cells.at(col));
            if (col != 1)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            table->setItem(row, col, item);
        }
    }
}

} // namespace ChannelTable
