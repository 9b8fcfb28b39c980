#pragma once

#include "link/receivering.h"
#include "link/replysplitter.h"
#include "model/boardinfo.h"

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QThread>

#include <atomic>

class QUdpSocket;

// The link loop: the only code that talks to the processor.
//
// Two threads serve it. The object lives in a socket thread (an event-loop thread of its owner)
// where Initialise() runs, the UDP socket is made, read, written and replaced; its own thread,
// run(), takes bytes off the outgoing queue, paces them, drives the serial port and cuts the
// receive ring into replies. Datagrams are handed from run() to the socket thread by queued
// calls, so the socket is only ever touched by the thread it belongs to.
class RsMachineThread : public QThread
{
    Q_OBJECT
public:
    static constexpr quint16 kLocalPort = 5001;
    // Passes without sending after a link switch.
    static constexpr int kSwitchPasses = 10;

    explicit RsMachineThread(QObject *parent = nullptr);
    // Stops and joins the loop thread if it still runs.
    ~RsMachineThread() override;

    void stopThread();
    // Local UDP port of the link socket, 5001 unless changed before Initialise (0: a free port).
    void setLocalPort(quint16 port) { m_localPort = port; }
    quint16 localPort() const { return m_localPort; }

public slots:
    void Initialise();
    void recvMsg();
    void slotUdpRecvHexData(QByteArray data, int offset, int count);
    void slotUartRecvHexData(QByteArray data, int count);
    void slotSendNetCard(QString netCardAddr);
    void slotReUDPSocket();
    void slotSetLinkState();
    void slotSendToMachine(char *data, int length);
    // Socket thread: binds the link socket again when it is not bound; whether it is bound.
    // The port is never shared, so no other program can take the processor's replies.
    bool ensureBound();

signals:
    // One upload acknowledgement: a copy of the 15 board-frame bytes (length byte first).
    void sigFlashPacketReturn(QByteArray frame);
    void sigRecvStrMsg(QString text);

protected:
    void run() override;

private:
    // The network card chosen in the settings, or every IPv4 interface.
    static QHostAddress defaultBindAddress();
    void makeSocket(const QHostAddress &address);
    void sendDatagram(const QByteArray &datagram, const QString &host, quint16 port);

    std::atomic<bool> stopFlag{false};
    // The loop's own copy of the link state; recvMsg reads it from the socket thread.
    std::atomic<int> linkState{0};
    QUdpSocket *udpSocket = nullptr; // socket thread only
    QHostAddress bindAddress;        // socket thread only: the address last asked for
    quint16 m_localPort = kLocalPort;

    ReceiveRing ring;
    ReplySplitter splitter{ring};

    // Loop-thread copies of the link settings, refreshed at each link switch.
    NetworkInfo networkInfo;
    SerialInfo serialInfo;
};
