#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <initializer_list>

// Builds expected stream bytes by hand (big-endian, the encodings of QDataStream version 15),
// so golden tests do not derive their expectations from the code under test.
class ByteBuilder
{
public:
    ByteBuilder &i32(qint32 v)
    {
        const quint32 be = qToBigEndian(quint32(v));
        m_bytes.append(reinterpret_cast<const char *>(&be), 4);
        return *this;
    }
    ByteBuilder &u32(quint32 v) { return i32(qint32(v)); }
    ByteBuilder &ints(std::initializer_list<qint32> vs)
    {
        for (qint32 v : vs)
            i32(v);
        return *this;
    }
    ByteBuilder &boolean(bool v)
    {
        m_bytes.append(char(v ? 1 : 0));
        return *this;
    }
    ByteBuilder &f64(double v)
    {
        quint64 raw = 0;
        std::memcpy(&raw, &v, sizeof raw);
        raw = qToBigEndian(raw);
        m_bytes.append(reinterpret_cast<const char *>(&raw), 8);
        return *this;
    }
    // QRect as left, top, right, bottom; a null QRect is 0, 0, -1, -1.
    ByteBuilder &rect(qint32 left, qint32 top, qint32 width, qint32 height)
    {
        return ints({left, top, left + width - 1, top + height - 1});
    }
    ByteBuilder &nullRect() { return ints({0, 0, -1, -1}); }
    ByteBuilder &point(qint32 x, qint32 y) { return ints({x, y}); }
    // QString: 32-bit byte length (0xFFFFFFFF for a null string), then UTF-16BE units.
    ByteBuilder &str(const QString &v)
    {
        if (v.isNull())
            return u32(0xFFFFFFFFu);
        u32(quint32(v.size() * 2));
        for (QChar c : v) {
            m_bytes.append(char(c.unicode() >> 8));
            m_bytes.append(char(c.unicode() & 0xFF));
        }
        return *this;
    }
    ByteBuilder &raw(const QByteArray &b)
    {
        m_bytes.append(b);
        return *this;
    }

    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Writes one value with a version-15 big-endian stream.
template<typename T>
QByteArray streamBytes(const T &value)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_5_2);
    s.setByteOrder(QDataStream::BigEndian);
    s << value;
    return out;
}

// Reads one value from the bytes into target; returns the stream status afterwards.
template<typename T>
QDataStream::Status streamRead(const QByteArray &bytes, T &target)
{
    QDataStream s(bytes);
    s.setVersion(QDataStream::Qt_5_2);
    s.setByteOrder(QDataStream::BigEndian);
    s >> target;
    return s.status();
}
