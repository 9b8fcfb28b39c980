#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QStringList>
#include <QObject>
#include <QUdpSocket>

// A stand-in for the video-wall processor on loopback. It listens on a free UDP port, checks the
// 8-byte link header of every datagram (type 00 04 or 00 08, then its own IPv4 address), records
// what arrives and answers the way the processor does: header 00 04 00 00 plus its own address,
// then the payload.
class FakeProcessor : public QObject
{
    Q_OBJECT
public:
    struct Datagram
    {
        QByteArray raw;         // the whole datagram as it arrived
        quint16 type = 0;       // bytes 0-1
        quint16 offset = 0;     // bytes 2-3
        bool headerOk = false;  // type known and bytes 4-7 name this processor
        QByteArray payload;     // bytes 8 and on
        QHostAddress sender;
        quint16 senderPort = 0;
        qint64 arrivedNs = 0;   // on the helper's monotonic clock
    };

    explicit FakeProcessor(QObject *parent = nullptr);

    // Binds to address (127.0.0.1 unless told otherwise) on port, 0 choosing a free one.
    bool start(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost), quint16 port = 0);
    void stop();

    QHostAddress address() const { return m_address; }
    quint16 port() const;

    const QList<Datagram> &datagrams() const { return m_datagrams; }
    QList<QByteArray> payloads() const;        // payloads of the datagrams with a good header
    // The payloads of the commands (type 00 04) with a good header, as texts without the link's
    // zero padding.
    QStringList commandTexts() const;
    // The payloads of every datagram with a good header, bulk chunks too (a text of 254 bytes
    // or more arrives as one), as texts without the zero padding.
    QStringList payloadTexts() const;
    int badHeaderCount() const;
    void clear();

    // Waits (processing events) until at least count datagrams have arrived in total.
    bool waitForDatagrams(int count, int timeoutMs = 5000);

    // Monotonic clock shared with arrivedNs, for latency measurements.
    static qint64 nowNs();

    // Sends bytes to the client: to the last sender, or to host:port when given.
    bool reply(const QByteArray &payload);
    bool replyRaw(const QByteArray &datagram);
    bool replyRawTo(const QByteArray &datagram, const QHostAddress &host, quint16 port);
    QHostAddress clientAddress() const { return m_lastSender; }
    quint16 clientPort() const { return m_lastSenderPort; }

    // n bytes of a repeating pattern, for checking that payloads arrive whole and in order.
    static QByteArray pattern(int n);

    // Frame builders, byte for byte as the processor makes them.
    static QByteArray header(quint16 type, quint16 offset, const QHostAddress &address);
    // 17 bytes: FA AF, then the 15-byte board frame 0F machine board group device command data[8]
    // checksum; breakSum spoils the checksum.
    static QByteArray ackFrame(quint8 command, const QByteArray &data8, bool breakSum = false,
                               quint8 machine = 0xFF, quint8 board = 0x04, quint8 group = 0x00,
                               quint8 device = 0xFF);

signals:
    void datagramArrived(const FakeProcessor::Datagram &datagram);

private:
    void readPending();

    QUdpSocket *m_socket = nullptr;
    QHostAddress m_address;
    QList<Datagram> m_datagrams;
    QHostAddress m_lastSender;
    quint16 m_lastSenderPort = 0;
};
