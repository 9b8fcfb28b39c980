/*
 * Reports the mouse entering the tab widget as the setMouseState signal.
 */
#include "app/common/tabwidget.h"

TabWidget::TabWidget(QWidget *parent)
    : QTabWidget(parent)
{
}

void TabWidget::enterEvent(QEvent *)
{
    emit setMouseState();
}
