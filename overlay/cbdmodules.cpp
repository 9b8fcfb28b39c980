#include "overlay/cbdmodules.h"

#include "model/globals.h"
#include "overlay/cbdwidget.h"

#include <QtDebug>

CBDModules::CBDModules(QWidget *parent)
    : QWidget(parent)
{
}

void CBDModules::setCBDWindowInit(int window, int area, int wall)
{
    const int count = qBound(0, Globals::getCBDInfo(wall, area).levelCount, int(CBDInfo::kPorts));
    for (int i = 0; i < count; ++i) {
        auto *sub = new cbdWidget(this);
        sub->setObjectName(QString::number(i));
        sub->hide();
    }
    parentWindowId = window;
    qDebug() << "CBDModules::setCBDWindowInit" << __LINE__ << "->" << "window" << window << "area"
             << area << "sub-windows" << count;
}

void CBDModules::enterEvent(QEvent *)
{
    emit setMouseState();
}
