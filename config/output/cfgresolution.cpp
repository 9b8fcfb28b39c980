#include "config/output/cfgresolution.h"

CFGResolution::CFGResolution(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CFGResolution"));
}
