#include "config/input/cfgconfigedid.h"

CFGconfigEDID::CFGconfigEDID(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CFGconfigEDID"));
}

void CFGconfigEDID::setInputInfoInit(int inputIndex)
{
    input = inputIndex;
}
