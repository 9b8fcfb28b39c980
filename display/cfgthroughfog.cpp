#include "display/cfgthroughfog.h"

CFGThroughFog::CFGThroughFog(QWidget *parent)
    : QDialog(parent)
{
}
