/*
 * Gives WorkWinFrame a null second argument and sets the object name.
 */
#include "wall/workwinstyle.h"

WorkWinStyle::WorkWinStyle(QWidget *parent)
    : WorkWinFrame(parent, nullptr)
{
    setObjectName(QStringLiteral("WorkWinStyle"));
}
