#include "config/input/cfginputchannel.h"

#include "config/input/channeltable.h"
#include "link/commandlayer.h"
#include "model/globals.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

CFGInputChannel::CFGInputChannel(QWidget *parent)
    : QDialog(parent)
    , m_table(new QTableWidget(this))
    , m_count(new QSpinBox(this))
    , m_switch(new QCheckBox(tr("Switch"), this))
    , m_switchChannel(new QSpinBox(this))
{
    setObjectName(QStringLiteral("CFGInputChannel"));
    m_table->setObjectName(QStringLiteral("tableInput"));
    m_count->setObjectName(QStringLiteral("spinCount"));
    m_switch->setObjectName(QStringLiteral("chkSwitch"));
    m_switchChannel->setObjectName(QStringLiteral("spinSwitchChannel"));
    m_count->setRange(0, 4096);
    m_switchChannel->setRange(0, 4096);
    auto *create = new QPushButton(tr("Create"), this);
    auto *confirm = new QPushButton(tr("Confirm"), this);
    auto *exit = new QPushButton(tr("Exit"), this);
    create->setObjectName(QStringLiteral("btnCreate"));
    confirm->setObjectName(QStringLiteral("btnConfirm"));
    exit->setObjectName(QStringLiteral("btnExit"));

    auto *row = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(m_count), static_cast<QWidget *>(create),
                       static_cast<QWidget *>(m_switch), static_cast<QWidget *>(m_switchChannel),
                       static_cast<QWidget *>(confirm), static_cast<QWidget *>(exit)})
        row->addWidget(w);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(row);

    connect(create, &QPushButton::clicked, this, &CFGInputChannel::on_btnCreate_clicked);
    connect(confirm, &QPushButton::clicked, this, &CFGInputChannel::on_btnConfirm_clicked);
    connect(exit, &QPushButton::clicked, this, &CFGInputChannel::on_btnExit_clicked);
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int r) { showRow(r); });
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_filling && item->column() == 1 && item->row() < m_inputs.size())
            m_inputs[item->row()].name = item->text();
    });
    connect(m_switch, &QCheckBox::toggled, this, [this](bool on) {
        const int r = m_table->currentRow();
        if (!m_filling && r >= 0 && r < m_inputs.size())
            m_inputs[r].switchState = on;
    });
    connect(m_switchChannel, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int ch) {
        const int r = m_table->currentRow();
        if (!m_filling && r >= 0 && r < m_inputs.size())
            m_inputs[r].switchChannel = ch;
    });
    reload();
}

void CFGInputChannel::on_btnCreate_clicked()
{
    const int count = m_count->value();
    Globals::setInputInfoInit(count);
    Globals::setWallInputInit(m_wall, count);
    reload();
}

void CFGInputChannel::on_btnConfirm_clicked()
{
    for (int i = 0; i < m_inputs.size(); ++i)
        Globals::setInputInfoItem(m_wall, i, m_inputs.at(i));
    Commandlayer::sendInputProperty(m_wall);
    Globals::initStreamDecInfo(Globals::getInputInfoLenght(m_wall));
}

void CFGInputChannel::on_btnExit_clicked()
{
    accept();
}

void CFGInputChannel::reload()
{
    m_wall = Globals::currSWallIndex;
    m_inputs.clear();
    if (m_wall >= 0 && m_wall < Globals::wallInputList.size())
        m_inputs = Globals::wallInputList.at(m_wall).inputs;
    m_filling = true;
    m_count->setValue(m_inputs.size());
    ChannelTable::fill(m_table, m_inputs);
    m_filling = false;
    showRow(m_table->currentRow());
}

void CFGInputChannel::showRow(int row)
{
    if (row < 0 || row >= m_inputs.size())
        return;
    m_filling = true;
    m_switch->setChecked(m_inputs.at(row).switchState);
    m_switchChannel->setValue(m_inputs.at(row).switchChannel);
    m_filling = false;
}
