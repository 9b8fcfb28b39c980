#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSerialPort;

// Sends text commands to equipment on a local serial port that is not the processor (the
// external matrix switcher, the display units). Line settings are fixed at 8N1, no flow control,
// DTR off; only the port name and the baud rate vary. GUI thread only.
class SerialPort : public QObject
{
    Q_OBJECT
public:
    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    // Opens (or reopens) the port; "COM1" stands for the first serial device. Failures are
    // logged only: isOpen() tells.
    void open(const QString &portName, int baudRate);
    void close();
    bool isOpen() const;
    void setHexMode(bool hex);
    // Sends the text as hex pairs (hex mode) or as Latin-1; nothing when the port is closed.
    void send(const QString &text);

public slots:
    void RecvSerial();

signals:
    void UART_RecvHexCmd(QByteArray bytes, int count);
    void UART_RecvMessage(QString text);

private:
    QSerialPort *m_port = nullptr;
    bool m_hexMode = false;
};
