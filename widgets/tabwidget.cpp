/*
 * Turns each mouse entry into the tab widget into a signal.
 */
#include "widgets/tabwidget.h"

TabWidget::TabWidget(QWidget *parent)
    : QTabWidget(parent)
{
}

void TabWidget::enterEvent(QEvent *)
{
    emit setMouseState();
}
