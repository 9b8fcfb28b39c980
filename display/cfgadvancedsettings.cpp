#include "display/cfgadvancedsettings.h"

CFGAdvancedSettings::CFGAdvancedSettings(QWidget *parent)
    : QDialog(parent)
{
}
