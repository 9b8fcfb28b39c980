#include "overlay/cfgbannerconfig.h"

#include "model/globals.h"

#include <QtDebug>

CFGBannerConfig::CFGBannerConfig(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CFGBannerConfig"));
}

void CFGBannerConfig::setScreenWall(int wallIndex)
{
    m_wall = wallIndex;
    qDebug() << "widthssss:" << Globals::getWallInfo(wallIndex).bannerInfo.showSize.width();
}

void CFGBannerConfig::slotBannerPacketReturn(QByteArray frame)
{
    qDebug() << "CFGBannerConfig::slotBannerPacketReturn ->" << frame.toHex(' ');
}
