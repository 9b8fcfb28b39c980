#include "matrix/monitormodel.h"

MonitorModel::MonitorModel(QWidget *parent)
    : QWidget(parent)
{
}

void MonitorModel::setMonitorModelInit()
{
}
