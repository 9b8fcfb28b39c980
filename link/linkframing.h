#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

// The UDP framing between the client and the processor. Every datagram starts with 8 bytes:
// type (0x0004 command or reply, 0x0008 chunk of a bulk message), the chunk's byte offset (0 for
// type 0x0004) and the processor's IPv4 address, all big-endian. Pure functions.
namespace LinkFraming {

constexpr int kHeaderBytes = 8;
constexpr quint16 kTypeCommand = 0x0004;
constexpr quint16 kTypeChunk = 0x0008;
// Messages shorter than this go in one datagram; longer ones are cut into chunks.
constexpr int kBulkThreshold = 254;
constexpr int kChunkBytes = 1300;
// Short commands are padded with zero bytes to this payload size.
constexpr int kMinPayload = 15;
// The largest datagram of a command.
constexpr int kMaxCommandDatagram = kHeaderBytes + kBulkThreshold - 1;

// The four octets of a dotted address text, one byte each; missing parts are 0.
QByteArray addressBytes(const QString &deviceIp);

// Number of datagrams the message takes: 1 for a command, else one per 1300-byte chunk.
int datagramCount(int messageBytes);

// The datagrams for one processor address. The address text is read once, when the link
// setting is taken, not for every datagram.
class Framer
{
public:
    Framer() = default; // address 0.0.0.0
    explicit Framer(const QString &deviceIp);

    // Datagram `index` of the message (always 0 for a command); empty past the last.
    QByteArray datagram(const char *message, int length, int index) const;
    QByteArray datagram(const QByteArray &message, int index) const
    {
        return datagram(message.constData(), message.size(), index);
    }
    // A command's datagram written into `out` (kMaxCommandDatagram bytes of room): its size, or
    // 0 when the message is empty or too long for a command.
    int writeCommand(const char *message, int length, char *out) const;

private:
    void writeHeader(quint16 type, quint16 offset, char *out) const;

    char m_address[4] = {};
};

// Datagram `index` of the message (always 0 for a command).
QByteArray datagram(const QByteArray &message, int index, const QString &deviceIp);

// A reply is taken only from the configured processor: the sender's address is deviceIp, the
// header is 00 04 and bytes 4-7, written as dotted decimal, are deviceIp exactly. A datagram of
// 8 bytes or fewer carries nothing and is refused too.
bool acceptReply(const QByteArray &datagram, const QHostAddress &sender, const QString &deviceIp);

} // namespace LinkFraming
