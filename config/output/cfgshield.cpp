#include "config/output/cfgshield.h"

#include "model/globals.h"

#include <QFormLayout>
#include <QSpinBox>

CFGShield::CFGShield(QWidget *parent)
    : QDialog(parent), m_hWidth(new QSpinBox(this)), m_vWidth(new QSpinBox(this))
{
    setObjectName(QStringLiteral("CFGShield"));
    m_hWidth->setObjectName(QStringLiteral("spinHWidth"));
    m_vWidth->setObjectName(QStringLiteral("spinVWidth"));
    for (QSpinBox *box : {m_hWidth, m_vWidth}) {
        box->setRange(0, 9999);
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &CFGShield::store);
    }
    auto *form = new QFormLayout(this);
    form->addRow(tr("Horizontal"), m_hWidth);
    form->addRow(tr("Vertical"), m_vWidth);
}

void CFGShield::setScreenWall(int wallIndex)
{
    m_wall = wallIndex;
    const WallInfo wall = Globals::getWallInfo(wallIndex);
    m_filling = true;
    m_hWidth->setValue(wall.shieldHWidth);
    m_vWidth->setValue(wall.shieldVWidth);
    m_filling = false;
}

void CFGShield::store()
{
    if (m_filling || m_wall < 0)
        return;
    WallInfo wall = Globals::getWallInfo(m_wall);
    wall.shieldHWidth = m_hWidth->value();
    wall.shieldVWidth = m_vWidth->value();
    Globals::setWallInfo(wall, m_wall);
}
