#include "overlay/cfgcbdconfig.h"

CFGcbdConfig::CFGcbdConfig(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CFGcbdConfig"));
}
