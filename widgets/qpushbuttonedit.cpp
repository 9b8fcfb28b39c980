/*
 * Keeps a flag that a right double click sets and that stays set until setExpandEditState(false)
 * clears it.
 */
#include "widgets/qpushbuttonedit.h"

#include <QMouseEvent>

QPushButtonEdit::QPushButtonEdit(QWidget *parent)
    : QPushButton(parent)
{
}

bool QPushButtonEdit::curExpandEditState()
{
    return expandEdit;
}

void QPushButtonEdit::setExpandEditState(bool on)
{
    expandEdit = on;
}

void QPushButtonEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        expandEdit = true;
}
