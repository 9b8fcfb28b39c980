#include "widgets/framelessdrag.h"

void FramelessDrag::press(QWidget *window, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    windowPos = window->pos();
    pressPoint = event->globalPos();
    grabOffset = pressPoint - windowPos;
    dragging = true;
}

void FramelessDrag::move(QWidget *window, QMouseEvent *event)
{
    // A press lower in the window also sets the flag; only the title band moves the window.
    if (dragging && pressPoint.y() - windowPos.y() < titleBand)
        window->move(event->globalPos() - grabOffset);
}

void FramelessDrag::release()
{
    dragging = false;
}
