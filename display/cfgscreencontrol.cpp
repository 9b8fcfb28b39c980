#include "display/cfgscreencontrol.h"

CFGScreenControl::CFGScreenControl(QWidget *parent)
    : QDialog(parent)
{
}
