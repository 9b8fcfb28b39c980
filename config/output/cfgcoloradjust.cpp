#include "config/output/cfgcoloradjust.h"

#include "model/globals.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

CFGColorAdjust::CFGColorAdjust(QWidget *parent)
    : QDialog(parent), m_screens(new QComboBox(this))
{
    setObjectName(QStringLiteral("CFGColorAdjust"));
    m_screens->setObjectName(QStringLiteral("cmbScreen"));
    auto *btnExit = new QPushButton(tr("Exit"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_screens);
    layout->addWidget(btnExit);
    connect(btnExit, &QPushButton::clicked, this, &QDialog::accept);
}

void CFGColorAdjust::setScreenWallInit(int wallIndex)
{
    m_wall = wallIndex;
    m_screens->clear();
    const QList<ScreenInfo> screens = Globals::getWallInfo(wallIndex).screenList;
    for (int i = 0; i < screens.size(); ++i) {
        if (screens.at(i).screenEnabled)
            m_screens->addItem(tr("Screen") + QString::number(i + 1));
    }
}

CFGColorAdjust_Seq::CFGColorAdjust_Seq(QWidget *parent)
    : CFGColorAdjust(parent)
{
    setObjectName(QStringLiteral("CFGColorAdjust_Seq"));
}
