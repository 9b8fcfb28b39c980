#include "config/input/cfgoutputchannel.h"

#include "config/input/channeltable.h"
#include "model/globals.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

CFGOutputChannel::CFGOutputChannel(QWidget *parent)
    : QDialog(parent)
    , m_table(new QTableWidget(this))
    , m_count(new QSpinBox(this))
{
    setObjectName(QStringLiteral("CFGOutputChannel"));
    m_table->setObjectName(QStringLiteral("tableOutput"));
    m_count->setObjectName(QStringLiteral("spinCount"));
    m_count->setRange(0, 4096);
    auto *create = new QPushButton(tr("Create"), this);
    create->setObjectName(QStringLiteral("btnCreate"));
    auto *row = new QHBoxLayout;
    row->addWidget(m_count);
    row->addWidget(create);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(row);
    connect(create, &QPushButton::clicked, this, &CFGOutputChannel::on_btnCreate_clicked);
    reload();
}

void CFGOutputChannel::on_btnCreate_clicked()
{
    Globals::setInputInfoInit(m_count->value());
    reload();
}

void CFGOutputChannel::reload()
{
    const int wall = Globals::currSWallIndex;
    const QList<InputInfo> inputs = (wall >= 0 && wall < Globals::wallInputList.size())
        ? Globals::wallInputList.at(wall).inputs : QList<InputInfo>();
    m_count->setValue(inputs.size());
    ChannelTable::fill(m_table, inputs);
}
