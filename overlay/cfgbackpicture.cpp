#include "overlay/cfgbackpicture.h"

#include <QtDebug>

CFGBackPicture::CFGBackPicture(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CFGBackPicture"));
}

void CFGBackPicture::setScreenWall(int wallIndex)
{
    m_wall = wallIndex;
}

void CFGBackPicture::slotBackPicPacketReturn(QByteArray frame)
{
    qDebug() << "CFGBackPicture::slotBackPicPacketReturn ->" << frame.toHex(' ');
}
