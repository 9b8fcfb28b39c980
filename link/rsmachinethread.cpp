#include "link/rsmachinethread.h"

#include "link/commandlayer.h"
#include "link/linkframing.h"
#include "link/queuebytes.h"
#include "link/serialline.h"
#include "model/globals.h"
#include "link/logcategory.h"

#include <QNetworkDatagram>
#include <QSerialPort>
#include <QUdpSocket>
#include <QtDebug>

#include <memory>

RsMachineThread::RsMachineThread(QObject *parent)
    : QThread(parent)
{
    qCDebug(lcLink) << "new thread: " << QThread::currentThreadId();
}

RsMachineThread::~RsMachineThread()
{
    stopThread();
    wait();
}

void RsMachineThread::stopThread()
{
    stopFlag = true;
}

void RsMachineThread::Initialise()
{
    linkState = LinkDisconnected;
    networkInfo = NetworkInfo();
    serialInfo = SerialInfo();
    makeSocket(defaultBindAddress());
    // The socket goes with its thread, before the thread's event dispatcher does.
    connect(QThread::currentThread(), &QThread::finished, this, [this] {
        delete udpSocket;
        udpSocket = nullptr;
    }, Qt::DirectConnection);
    qCDebug(lcLink) << "move thread: " << QThread::currentThreadId();
    if (!isRunning())
        start(QThread::InheritPriority);
}

void RsMachineThread::makeSocket(const QHostAddress &address)
{
    delete udpSocket;
    bindAddress = address;
    udpSocket = new QUdpSocket(this);
    // Exclusive: two clients sharing the port would split the processor's replies.
    if (!udpSocket->bind(address, m_localPort, QAbstractSocket::DontShareAddress))
        qCWarning(lcLink) << "RsMachineThread::makeSocket ->" << "bind" << address << m_localPort
                   << "failed:" << udpSocket->errorString();
    connect(udpSocket, &QUdpSocket::readyRead, this, &RsMachineThread::recvMsg);
}

bool RsMachineThread::ensureBound()
{
    if (udpSocket && udpSocket->state() == QAbstractSocket::BoundState)
        return true;
    makeSocket(bindAddress);
    return udpSocket->state() == QAbstractSocket::BoundState;
}

void RsMachineThread::slotSendNetCard(QString netCardAddr)
{
    qCDebug(lcLink) << "bind:" << netCardAddr;
    makeSocket(QHostAddress(netCardAddr));
}

QHostAddress RsMachineThread::defaultBindAddress()
{
    const QString card = Globals::getNetCard();
    return card.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(card);
}

void RsMachineThread::slotReUDPSocket()
{
    qCDebug(lcLink) << "re...udpsocket";
    makeSocket(defaultBindAddress());
}

void RsMachineThread::slotSetLinkState()
{
}

void RsMachineThread::slotSendToMachine(char *, int)
{
}

void RsMachineThread::sendDatagram(const QByteArray &datagram, const QString &host, quint16 port)
{
    if (!udpSocket)
        return;
    udpSocket->writeDatagram(datagram, QHostAddress(host), port);
    udpSocket->flush();
}

void RsMachineThread::recvMsg()
{
    if (!udpSocket)
        return;
    // Each datagram on its own: a later datagram's header never reaches the ring as data.
    while (udpSocket->hasPendingDatagrams()) {
        const QNetworkDatagram d = udpSocket->receiveDatagram();
        if (linkState != LinkNetwork)
            continue;
        const QByteArray data = d.data();
        // A local copy: the loop thread owns the member copy of the settings.
        const NetworkInfo net = Commandlayer::getNetworkInfo();
        if (!LinkFraming::acceptReply(data, d.senderAddress(), net.ip))
            continue;
        const int header = LinkFraming::kHeaderBytes;
        slotUdpRecvHexData(data, header, data.size() - header);
    }
}

void RsMachineThread::slotUdpRecvHexData(QByteArray data, int offset, int count)
{
    if (offset < 0 || count <= 0 || offset > data.size() || count > data.size() - offset)
        return;
    ring.append(data.constData() + offset, count);
}

void RsMachineThread::slotUartRecvHexData(QByteArray data, int count)
{
    ring.append(data.constData(), qBound(0, count, data.size()));
}

void RsMachineThread::run()
{
    // Made here so that it belongs to this thread; it is polled, never waited on.
    std::unique_ptr<QSerialPort> serialPort(new QSerialPort);
    int countdown = 0;
    QByteArray message; // the outgoing message in progress
    int chunkIndex = 0;
    int chunkCount = 0;
    ReplyFrames frames;

    while (!stopFlag) {
        QThread::msleep(1);

        frames.texts.clear();
        frames.acks.clear();
        splitter.parse(frames);
        for (const QByteArray &text : qAsConst(frames.texts))
            pushReplyQueue(text);
        for (const QByteArray &ack : qAsConst(frames.acks))
            emit sigFlashPacketReturn(ack);

        if (linkState == LinkSerialPort && serialPort->isOpen()) {
            if (serialPort->waitForReadyRead(0)) {
                const QByteArray bytes = serialPort->readAll();
                if (!bytes.isEmpty())
                    slotUartRecvHexData(bytes, bytes.size());
            }
            // No event loop runs here: what the line did not take at once goes on later passes.
            if (serialPort->bytesToWrite() > 0)
                serialPort->flush();
        }

        if (countdown > 0) {
            --countdown;
            continue;
        }

        QByteArray control;
        if (popControlQueue(control) > 0) {
            const int zero = control.indexOf('\0');
            if (zero >= 0)
                control.truncate(zero);
            if (control.contains("sysstate")) {
                linkState = Commandlayer::getLinkState();
                serialInfo = Commandlayer::getSerialInfo();
                networkInfo = Commandlayer::getNetworkInfo();
                switch (linkState) {
                case LinkDisconnected:
                    qCDebug(lcLink) << "RsMachine-----------------1";
                    if (serialPort->isOpen())
                        serialPort->close();
                    break;
                case LinkNetwork:
                    qCDebug(lcLink) << "RsMachine-----------------2";
                    if (serialPort->isOpen())
                        serialPort->close();
                    countdown = kSwitchPasses;
                    pushOutgoingQueue(control);
                    break;
                case LinkSerialPort:
                    qCDebug(lcLink) << "RsMachine-----------------3";
                    SerialLine::open(*serialPort, serialInfo.portName, serialInfo.baudRate);
                    countdown = kSwitchPasses;
                    pushOutgoingQueue(control);
                    break;
                default:
                    break;
                }
                continue;
            }
        }

        if (message.isEmpty()) {
            popOutgoingQueue(message);
            chunkIndex = 0;
            chunkCount = LinkFraming::datagramCount(message.size());
        }
        if (message.isEmpty())
            continue;

        switch (linkState) {
        case LinkNetwork: {
            const QByteArray d = LinkFraming::datagram(message, chunkIndex, networkInfo.ip);
            const QString host = networkInfo.ip;
            const quint16 port = quint16(networkInfo.port);
            QMetaObject::invokeMethod(this, [this, d, host, port] { sendDatagram(d, host, port); },
                                      Qt::QueuedConnection);
            if (message.size() < LinkFraming::kBulkThreshold) {
                qCDebug(lcLink) << "RsMachineThread: " << "udpsocket...1";
                if (networkInfo.interval > 0)
                    countdown = networkInfo.interval;
                message.clear();
            } else if (++chunkIndex >= chunkCount) {
                message.clear();
            }
            break;
        }
        case LinkSerialPort:
            if (serialPort->isOpen()) {
                serialPort->write(message);
                serialPort->flush();
                if (serialInfo.interval > 0)
                    countdown = serialInfo.interval;
            }
            message.clear();
            break;
        default:
            message.clear();
            break;
        }
    }
    stopFlag = true;
}
