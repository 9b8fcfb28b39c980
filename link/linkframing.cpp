/*
 * Cuts messages for the processor into framed UDP datagrams and checks the frames that come back.
 * datagramCount fixes how many a message takes, and Framer::datagram builds the one asked for,
 * going through writeCommand below the bulk threshold and cutting a chunk at or above it. A Framer
 * holds just the four address bytes, so the same arguments give the same bytes.
 */
#include "link/linkframing.h"

#include <QStringList>

#include <cstring>

namespace LinkFraming {

QByteArray addressBytes(const QString &deviceIp)
{
    const QStringList parts = deviceIp.split(QLatin1Char('.'));
    QByteArray out(4, '\0');
    // Text that is no number gives 0, and a number above 255 keeps its low byte: 300 becomes 44.
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        out[i] = char(parts.at(i).toInt() & 0xFF);
    return out;
}

int datagramCount(int messageBytes)
{
    if (messageBytes <= 0)
        return 0;
    if (messageBytes < kBulkThreshold)
        return 1;
    // Rounds up: 1300 bytes take one chunk, 1301 take two.
    return (messageBytes + kChunkBytes - 1) / kChunkBytes;
}

Framer::Framer(const QString &deviceIp)
{
    const QByteArray bytes = addressBytes(deviceIp);
    std::memcpy(m_address, bytes.constData(), sizeof m_address);
}

void Framer::writeHeader(quint16 type, quint16 offset, char *out) const
{
    out[0] = char(type >> 8);
    out[1] = char(type & 0xFF);
    out[2] = char(offset >> 8);
    out[3] = char(offset & 0xFF);
    std::memcpy(out + 4, m_address, sizeof m_address);
}

int Framer::writeCommand(const char *message, int length, char *out) const
{
    if (length <= 0 || length >= kBulkThreshold)
        return 0;
    writeHeader(kTypeCommand, 0, out);
    std::memcpy(out + kHeaderBytes, message, size_t(length));
    if (length >= kMinPayload)
        return kHeaderBytes + length;
    // A 5-byte command gets 10 zero bytes and returns 23.
    std::memset(out + kHeaderBytes + length, 0, size_t(kMinPayload - length));
    return kHeaderBytes + kMinPayload;
}

QByteArray Framer::datagram(const char *message, int length, int index) const
{
    if (index < 0 || index >= datagramCount(length))
        return QByteArray();
    if (length < kBulkThreshold) {
        // The buffer starts uninitialized; writeCommand fills it to the last byte, padding
        // included.
        QByteArray d(kHeaderBytes + qMax(length, kMinPayload), Qt::Uninitialized);
        writeCommand(message, length, d.data());
        return d;
    }
    const int offset = index * kChunkBytes;
    // For 3000 bytes, index 2 starts at 2600 and carries the last 400.
    const int carried = qMin(kChunkBytes, length - offset);
    QByteArray d(kHeaderBytes + carried, Qt::Uninitialized);
    // Offsets are 16 bits on the wire; bulk messages stay far below that (queue limit).
    writeHeader(kTypeChunk, quint16(offset), d.data());
    std::memcpy(d.data() + kHeaderBytes, message + offset, size_t(carried));
    return d;
}

QByteArray datagram(const QByteArray &message, int index, const QString &deviceIp)
{
    return Framer(deviceIp).datagram(message, index);
}

bool acceptReply(const QByteArray &datagram, const QHostAddress &sender, const QString &deviceIp)
{
    if (datagram.size() <= kHeaderBytes)
        return false;
    const QHostAddress device(deviceIp);
    if (device.isNull() || !device.isEqual(sender, QHostAddress::ConvertV4MappedToIPv4))
        return false;
    const auto *b = reinterpret_cast<const uchar *>(datagram.constData());
    if (b[0] != 0x00 || b[1] != 0x04)
        return false;
    const QString named = QStringLiteral("%1.%2.%3.%4").arg(b[4]).arg(b[5]).arg(b[6]).arg(b[7]);
    // Compared as text, so a deviceIp written with leading zeros does not match.
    return named == deviceIp;
}

} // namespace LinkFraming
