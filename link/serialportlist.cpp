#include "link/serialportlist.h"

#include <QSerialPortInfo>

namespace {
std::function<QStringList()> portLister;
}

namespace SerialPortList {

QStringList names()
{
    if (portLister)
        return portLister();
    QStringList list;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        list << info.portName();
    return list;
}

QStringList namesAndPaths()
{
    if (portLister)
        return portLister();
    QStringList list;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        list << info.portName() << info.systemLocation();
    return list;
}

void setLister(std::function<QStringList()> lister)
{
    portLister = std::move(lister);
}

} // namespace SerialPortList
