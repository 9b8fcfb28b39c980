/*
 * Builds a bare dialog that carries only an object name.
 */
#include "config/output/cfgfusion.h"

CFGFusionConfig::CFGFusionConfig(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CFGFusionConfig"));
}
