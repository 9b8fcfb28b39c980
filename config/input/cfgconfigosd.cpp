#include "config/input/cfgconfigosd.h"

CFGConfigOSD::CFGConfigOSD(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CFGConfigOSD"));
}

void CFGConfigOSD::setInputOsdInit(const InputInfo &info)
{
    input = info;
}
