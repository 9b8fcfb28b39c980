#include "config/output/cfgledsynclock.h"

CFGLEDSyncLock::CFGLEDSyncLock(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CFGLEDSyncLock"));
}
