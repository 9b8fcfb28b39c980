#include "matrix/monitormodel.h"

#include "link/commandlayer.h"
#include "model/globals.h"

MonitorModel::MonitorModel(QWidget *parent)
    : ExternScenePage(QStringLiteral("AppInfo/AppMonitorMode.mode"), Globals::spliceNumber, parent)
{
}

void MonitorModel::setMonitorModelInit()
{
}

void MonitorModel::saveMonitorMode(int number, const QString &name)
{
    if (scenes.hasModeNumber(number))
        return;
    scenes.addMode(number, name, Globals::monitorList, this);
    Commandlayer::sendSaveMode(Globals::spliceNumber + 1, number, name);
}

void MonitorModel::loadMonitorMode(int number)
{
    Commandlayer::sendLoadMode(Globals::spliceNumber + 1, number);
}
