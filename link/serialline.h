#pragma once

#include <QString>

class QSerialPort;

// Serial line set-up shared by the processor link and the serial port wrapper.
namespace SerialLine {

// The device a configured port name stands for: "COM<n>" is the n-th serial device of this
// system (/dev/ttyS<n-1>), a path is used as it is, any other name is taken under /dev.
QString deviceName(const QString &portName);

// (Re)opens port read-write, then sets the baud rate both ways, 8 data bits, no parity, DTR off,
// one stop bit and no flow control. False (with a log line) when it cannot be opened.
bool open(QSerialPort &port, const QString &portName, int baudRate);

} // namespace SerialLine
