#include "video/cfgonvifconfig.h"

CFGOnvifConfig::CFGOnvifConfig(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CFGOnvifConfig"));
}

void CFGOnvifConfig::setIPStreamInputChs(const QList<InputInfo> &list)
{
    inputs = list;
}
