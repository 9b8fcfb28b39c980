#include "config/input/cfgdevicemap.h"

#include "model/globals.h"

#include <QListWidget>
#include <QVBoxLayout>

CFGDeviceMap::CFGDeviceMap(QWidget *parent)
    : QDialog(parent)
    , m_boards(new QListWidget(this))
{
    setObjectName(QStringLiteral("CFGDeviceMap"));
    m_boards->setObjectName(QStringLiteral("listBoards"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_boards);

    const int wall = Globals::currSWallIndex;
    if (wall < 0 || wall >= Globals::wallInputList.size())
        return;
    for (const InputInfo &in : Globals::wallInputList.at(wall).inputs) {
        m_boards->addItem(QStringLiteral("%1  %2  %3")
                              .arg(in.channel)
                              .arg(Globals::getInputTypeName(in.type + 1),
                                   Globals::getSourceTypeName(in.source)));
    }
}
