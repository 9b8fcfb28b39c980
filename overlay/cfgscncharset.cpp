#include "overlay/cfgscncharset.h"

CFGScnCharSet::CFGScnCharSet(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CFGScnCharSet"));
}
