#include "widgets/button.h"

BUTTON::BUTTON(QWidget *parent)
    : QPushButton(parent)
{
    // Forms and the skin size it; until then it is a 12-pixel square.
    setMinimumSize(12, 12);
    setMaximumSize(12, 12);
}

void BUTTON::enterEvent(QEvent *)
{
    emit setMouseState();
}

void BUTTON::showEvent(QShowEvent *)
{
}
