#include "config/input/cfgsouresize.h"

CFGSoureSize::CFGSoureSize(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CFGSoureSize"));
}

void CFGSoureSize::setWinSize(const QRect &rect)
{
    win = rect;
}

void CFGSoureSize::setConSize(const QRect &rect)
{
    con = rect;
}
