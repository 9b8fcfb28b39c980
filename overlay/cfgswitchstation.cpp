#include "overlay/cfgswitchstation.h"

CFGSwitchStation::CFGSwitchStation(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CFGSwitchStation"));
}
