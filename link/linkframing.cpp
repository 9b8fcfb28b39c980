#include "link/linkframing.h"

#include <QStringList>

namespace LinkFraming {

QByteArray addressBytes(const QString &deviceIp)
{
    const QStringList parts = deviceIp.split(QLatin1Char('.'));
    QByteArray out(4, '\0');
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        out[i] = char(parts.at(i).toInt() & 0xFF);
    return out;
}

QByteArray header(quint16 type, quint16 offset, const QString &deviceIp)
{
    QByteArray h;
    h.reserve(kHeaderBytes);
    h.append(char(type >> 8));
    h.append(char(type & 0xFF));
    h.append(char(offset >> 8));
    h.append(char(offset & 0xFF));
    h.append(addressBytes(deviceIp));
    return h;
}

int datagramCount(int messageBytes)
{
    if (messageBytes <= 0)
        return 0;
    if (messageBytes < kBulkThreshold)
        return 1;
    return (messageBytes + kChunkBytes - 1) / kChunkBytes;
}

QByteArray datagram(const QByteArray &message, int index, const QString &deviceIp)
{
    const int n = message.size();
    if (index < 0 || index >= datagramCount(n))
        return QByteArray();
    if (n < kBulkThreshold) {
        QByteArray d = header(kTypeCommand, 0, deviceIp);
        d.append(message);
        if (n < kMinPayload)
            d.append(QByteArray(kMinPayload - n, '\0'));
        return d;
    }
    const int offset = index * kChunkBytes;
    // Offsets are 16 bits on the wire; bulk messages stay far below that (queue limit).
    QByteArray d = header(kTypeChunk, quint16(offset), deviceIp);
    d.append(message.constData() + offset, qMin(kChunkBytes, n - offset));
    return d;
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
    return named == deviceIp;
}

} // namespace LinkFraming
