#pragma once

// Test peers of the LAN searches. Header-only: the tests that include it link the link library.

#include "link/searchendpoints.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QNetworkDatagram>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QUdpSocket>

// While it lives, every search send and join outside 127.0.0.0/8 (or ::1) fails the running
// test and is blocked, so nothing leaves the machine. Sends to the ports named in failPorts are
// blocked too, without failing: the search sees a failed send.
class LoopbackSearchGuard
{
public:
    LoopbackSearchGuard()
    {
        SearchEndpoints::setGuard([this](const QHostAddress &destination, quint16 port) {
            attempts << QStringLiteral("%1:%2").arg(destination.toString()).arg(port);
            if (!isLoopback(destination)) {
                violations << attempts.last();
                QTest::qFail(qPrintable(QStringLiteral("search traffic to %1").arg(attempts.last())),
                             __FILE__, __LINE__);
                return false;
            }
            return !failPorts.contains(port);
        });
    }
    ~LoopbackSearchGuard() { SearchEndpoints::setGuard({}); }
    LoopbackSearchGuard(const LoopbackSearchGuard &) = delete;
    LoopbackSearchGuard &operator=(const LoopbackSearchGuard &) = delete;

    static bool isLoopback(const QHostAddress &address)
    {
        bool isV4 = false;
        const quint32 v4 = address.toIPv4Address(&isV4);
        if (isV4)
            return (v4 >> 24) == 127;
        return address == QHostAddress(QHostAddress::LocalHostIPv6);
    }

    QStringList attempts;   // "address:port" of every send and join asked for (joins with port 0)
    QStringList violations; // those outside the loopback range
    QSet<quint16> failPorts;
};

// A device on a loopback address that records the requests it receives and answers, when told,
// the sender of the last one.
class SearchResponder
{
public:
    explicit SearchResponder(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost))
    {
        QVERIFY(socket.bind(address, 0));
        QObject::connect(&socket, &QUdpSocket::readyRead, [this] {
            while (socket.hasPendingDatagrams()) {
                const QNetworkDatagram d = socket.receiveDatagram();
                received << d.data();
                lastSender = d.senderAddress();
                lastPort = quint16(d.senderPort());
            }
        });
    }

    quint16 port() const { return socket.localPort(); }
    QHostAddress address() const { return socket.localAddress(); }

    // Answers the last request's sender; false when no request has come yet.
    bool answer(const QByteArray &reply)
    {
        if (lastPort == 0 || !LoopbackSearchGuard::isLoopback(lastSender))
            return false;
        return socket.writeDatagram(reply, lastSender, lastPort) == reply.size();
    }

    QList<QByteArray> received;
    QHostAddress lastSender;
    quint16 lastPort = 0;

private:
    QUdpSocket socket;
};

// Aims the searches at the two responders, listens on a port the system chooses and joins
// nothing.
inline void aimSearchesAt(const SearchResponder &broadcast, const SearchResponder &multicast)
{
    SearchEndpoints e;
    e.broadcastAddress = broadcast.address();
    e.broadcastPort = broadcast.port();
    e.multicastGroup = multicast.address();
    e.multicastPort = multicast.port();
    e.listenPort = 0;
    e.joinGroup = false;
    SearchEndpoints::setCurrent(e);
}

// A guard and two loopback responders with the searches aimed at them; the built-in endpoints
// come back when it ends.
struct LoopbackSearchRig
{
    LoopbackSearchGuard guard;
    SearchResponder broadcast;
    SearchResponder multicast;

    LoopbackSearchRig() { aimSearchesAt(broadcast, multicast); }
    ~LoopbackSearchRig() { SearchEndpoints::setCurrent(SearchEndpoints()); }

    QString broadcastEndpoint() const { return QStringLiteral("127.0.0.1:%1").arg(broadcast.port()); }
    QString multicastEndpoint() const { return QStringLiteral("127.0.0.1:%1").arg(multicast.port()); }
};
