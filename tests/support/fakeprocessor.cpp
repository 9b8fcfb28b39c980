/*
 * Binds a UDP socket, checks and records the datagrams that reach it, and sends frames back to
 * whoever wrote last. Each arrival goes through readPending(), which parses the link header,
 * stores the result in m_datagrams and emits datagramArrived; the text, payload and count queries
 * read that list. A reply needs a started socket and at least one earlier arrival, since the
 * destination is learned from the incoming datagrams. The address given to start() serves both to
 * judge incoming headers and to build outgoing ones.
 */
#include "tests/support/fakeprocessor.h"

#include "model/logwhere.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTest>

FakeProcessor::FakeProcessor(QObject *parent)
    : QObject(parent)
{
}

bool FakeProcessor::start(const QHostAddress &address, quint16 port)
{
    // A restart drops the earlier socket but keeps the recorded datagrams and the last sender;
    // clear() empties the record.
    stop();
    m_socket = new QUdpSocket(this);
    if (!m_socket->bind(address, port)) {
        qWarning() << LOG_WHERE("FakeProcessor::start") << "cannot bind" << address << port
                   << m_socket->errorString();
        delete m_socket;
        m_socket = nullptr;
        return false;
    }
    m_address = address;
    connect(m_socket, &QUdpSocket::readyRead, this, &FakeProcessor::readPending);
    return true;
}

void FakeProcessor::stop()
{
    delete m_socket;
    m_socket = nullptr;
}

quint16 FakeProcessor::port() const
{
    return m_socket ? m_socket->localPort() : 0;
}

qint64 FakeProcessor::nowNs()
{
    // The clock starts at the first call, so only differences between readings mean anything.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.nsecsElapsed();
}

namespace {

QStringList textsOf(const QList<FakeProcessor::Datagram> &datagrams, bool commandsOnly)
{
    QStringList out;
    for (const FakeProcessor::Datagram &d : datagrams) {
        if (!d.headerOk || (commandsOnly && d.type != 0x0004))
            continue;
        int end = d.payload.size();
        // Zeros are stripped from the end only: "<a>" followed by two zero bytes gives "<a>",
        // while a zero inside the text stays.
        while (end > 0 && d.payload.at(end - 1) == '\0')
            --end;
        out << QString::fromUtf8(d.payload.left(end));
    }
    return out;
}

} // namespace

QStringList FakeProcessor::commandTexts() const
{
    return textsOf(m_datagrams, true);
}

QStringList FakeProcessor::payloadTexts() const
{
    return textsOf(m_datagrams, false);
}

QList<QByteArray> FakeProcessor::payloads() const
{
    QList<QByteArray> out;
    for (const Datagram &d : m_datagrams) {
        if (d.headerOk)
            out.append(d.payload);
    }
    return out;
}

int FakeProcessor::badHeaderCount() const
{
    int n = 0;
    for (const Datagram &d : m_datagrams)
        n += d.headerOk ? 0 : 1;
    return n;
}

void FakeProcessor::clear()
{
    m_datagrams.clear();
}

bool FakeProcessor::waitForDatagrams(int count, int timeoutMs)
{
    // Counts everything recorded since the last clear(), bad headers included, so datagrams that
    // came before the call count too.
    return QTest::qWaitFor([&] { return m_datagrams.size() >= count; }, timeoutMs);
}

void FakeProcessor::readPending()
{
    // One readyRead may stand for several queued datagrams, so the queue is drained here.
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram nd = m_socket->receiveDatagram();
        Datagram d;
        d.arrivedNs = nowNs();
        d.raw = nd.data();
        d.sender = nd.senderAddress();
        d.senderPort = quint16(nd.senderPort());
        if (d.raw.size() >= 8) {
            const auto *b = reinterpret_cast<const uchar *>(d.raw.constData());
            d.type = quint16(b[0] << 8 | b[1]);
            d.offset = quint16(b[2] << 8 | b[3]);
            const QByteArray ownAddress = header(0, 0, m_address).mid(4, 4);
            // A command (0x0004) must have offset 0; a 0x0008 datagram may have any. One shorter
            // than 8 bytes stays bad, with an empty payload.
            d.headerOk = (d.type == 0x0004 || d.type == 0x0008) && d.raw.mid(4, 4) == ownAddress
                         && (d.type == 0x0008 || d.offset == 0);
            d.payload = d.raw.mid(8);
        }
        if (!d.headerOk)
            qWarning() << LOG_WHERE("FakeProcessor::readPending") << "bad header" << d.raw.left(8).toHex(' ');
        // Set before the signal, so that a connected slot can already reply() to this sender. A
        // bad header updates it as well.
        m_lastSender = d.sender;
        m_lastSenderPort = d.senderPort;
        m_datagrams.append(d);
        emit datagramArrived(d);
    }
}

bool FakeProcessor::reply(const QByteArray &payload)
{
    return replyRaw(header(0x0004, 0, m_address) + payload);
}

bool FakeProcessor::replyRaw(const QByteArray &datagram)
{
    return replyRawTo(datagram, m_lastSender, m_lastSenderPort);
}

bool FakeProcessor::replyRawTo(const QByteArray &datagram, const QHostAddress &host, quint16 port)
{
    if (!m_socket || host.isNull() || port == 0)
        return false;
    return m_socket->writeDatagram(datagram, host, port) == datagram.size();
}

QByteArray FakeProcessor::pattern(int n)
{
    QByteArray b(qMax(0, n), Qt::Uninitialized);
    // The letters run A to W. As 23 shares no factor with power-of-two chunk sizes, neighbouring
    // chunks differ: byte 256 is 'D', not 'A'.
    for (int i = 0; i < b.size(); ++i)
        b[i] = char('A' + i % 23);
    return b;
}

QByteArray FakeProcessor::header(quint16 type, quint16 offset, const QHostAddress &address)
{
    const quint32 v4 = address.toIPv4Address();
    QByteArray h(8, '\0');
    h[0] = char(type >> 8);
    h[1] = char(type & 0xFF);
    h[2] = char(offset >> 8);
    h[3] = char(offset & 0xFF);
    h[4] = char(v4 >> 24);
    h[5] = char((v4 >> 16) & 0xFF);
    h[6] = char((v4 >> 8) & 0xFF);
    h[7] = char(v4 & 0xFF);
    return h;
}

QByteArray FakeProcessor::ackFrame(quint8 command, const QByteArray &data8, bool breakSum,
                                   quint8 machine, quint8 board, quint8 group, quint8 device)
{
    QByteArray f;
    f.append(char(0xFA));
    f.append(char(0xAF));
    f.append(char(0x0F));
    f.append(char(machine));
    f.append(char(board));
    f.append(char(group));
    f.append(char(device));
    f.append(char(command));
    f.append(data8.left(8).leftJustified(8, '\0', true));
    quint8 sum = 0;
    // The sum skips FA AF, and the check byte brings the rest to 0 modulo 256. With the default
    // fields, command 0x01 and zero data, the sum is 0x12 and the check 0xEE, or 0xEF when
    // spoiled.
    for (int i = 2; i < f.size(); ++i)
        sum = quint8(sum + quint8(f[i]));
    quint8 check = quint8(-sum);
    if (breakSum)
        check = quint8(check + 1);
    f.append(char(check));
    return f;
}
