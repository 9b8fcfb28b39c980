#pragma once

#include "link/commandlayer.h"
#include "model/programroot.h"

#include <QDir>
#include <QString>

// Writes the link settings file of the current program folder so that the window built next
// talks to a fake processor on 127.0.0.1 at udpPort (and, when given, on the serial line
// serialPort), as a person sets them in the link settings before connecting.
inline bool writeLinkSettings(quint16 udpPort, const QString &serialPort = QString())
{
    QDir().mkpath(ProgramRoot::filePath(QStringLiteral("AppInfo")));
    Commandlayer::setCommandLayerInit();
    NetworkInfo net;
    net.ip = QStringLiteral("127.0.0.1");
    net.port = udpPort;
    Commandlayer::sendNetworkInfo(net);
    if (!serialPort.isEmpty()) {
        SerialInfo serial;
        serial.portName = serialPort;
        Commandlayer::sendSerialInfo(serial);
    }
    return Commandlayer::saveCommandInfo();
}
