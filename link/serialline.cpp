/*
 * Turns a configured port name into a device path and brings a serial port up with the link's
 * fixed line settings. open() resolves the name through deviceName(), and the caller keeps
 * ownership of the port.
 */
#include "link/serialline.h"
#include "link/logcategory.h"

#include <QRegularExpression>
#include <QSerialPort>
#include <QtDebug>

namespace SerialLine {

QString deviceName(const QString &portName)
{
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]{0,2})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(portName);
    // "COM3" becomes /dev/ttyS2. "COM0" does not match the pattern and ends as /dev/COM0.
    if (m.hasMatch())
        return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    if (portName.startsWith(QLatin1Char('/')))
        return portName;
    return QStringLiteral("/dev/") + portName;
}

bool open(QSerialPort &port, const QString &portName, int baudRate)
{
    // QSerialPort refuses to open twice, so a port in use is closed before it takes the new name.
    if (port.isOpen())
        port.close();
    port.setPortName(deviceName(portName));
    if (!port.open(QIODevice::ReadWrite)) {
        qCWarning(lcLink) << LOG_WHERE("SerialLine::open") << "cannot open" << port.portName()
                   << port.errorString();
        return false;
    }
    port.setBaudRate(baudRate, QSerialPort::AllDirections);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    // A pseudo-terminal has no modem lines; the port works without them.
    port.setDataTerminalReady(false);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    // Drops an error left by the settings above, such as DTR on a pseudo-terminal, so it is not
    // taken for a later failure.
    port.clearError();
    return true;
}

} // namespace SerialLine
