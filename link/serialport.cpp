/*
 * Wraps one QSerialPort: text sent goes out as Latin-1 or as bytes decoded from hex, and whatever
 * arrives is passed on by signal in the pieces the port delivers, with no framing. Opening and
 * line settings are left to SerialLine.
 */
#include "link/serialport.h"

#include "link/serialline.h"
#include "model/globals.h"
#include "link/logcategory.h"

#include <QSerialPort>
#include <QtDebug>

SerialPort::SerialPort(QObject *parent)
    : QObject(parent), m_port(new QSerialPort)
{
    connect(m_port, &QSerialPort::readyRead, this, &SerialPort::RecvSerial);
}

SerialPort::~SerialPort()
{
    if (m_port) {
        if (m_port->isOpen())
            m_port->close();
        // The port has no parent, so it is deleted here, after the disconnect so that no readyRead
        // reaches a half-destroyed object.
        disconnect(m_port, &QSerialPort::readyRead, this, &SerialPort::RecvSerial);
        delete m_port;
        m_port = nullptr;
    }
}

void SerialPort::open(const QString &portName, int baudRate)
{
    qCDebug(lcLink) << "Port Name:" << portName << " BaudRate:" << baudRate;
    if (m_port)
        SerialLine::open(*m_port, portName, baudRate);
}

void SerialPort::close()
{
    if (m_port && m_port->isOpen())
        m_port->close();
}

bool SerialPort::isOpen() const
{
    return m_port && m_port->isOpen();
}

void SerialPort::setHexMode(bool hex)
{
    m_hexMode = hex;
}

void SerialPort::send(const QString &text)
{
    qCDebug(lcLink) << "[SerialPort send]" << text;
    if (!isOpen())
        return;
    const QByteArray bytes = m_hexMode ? Globals::hexTextToBytes(text) : text.toLatin1();
    m_port->write(bytes);
    // Hands the bytes to the driver now, as far as it takes them, instead of waiting for the event
    // loop.
    m_port->flush();
}

void SerialPort::RecvSerial()
{
    if (!m_port)
        return;
    const QByteArray bytes = m_port->readAll();
    if (!bytes.isEmpty())
        emit UART_RecvHexCmd(bytes, bytes.size());
}
