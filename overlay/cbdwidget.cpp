#include "overlay/cbdwidget.h"

#include "link/commandlayer.h"

cbdWidget::cbdWidget(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("border:1px solid #222;"));
}

void cbdWidget::setSubWindowInfo(const SubWindowInfo &info)
{
    show();
    setGeometry(info.requestRect);
    subWindowInfo = info;
    Commandlayer::sendOpenChildWindow(subWindowInfo);
}
