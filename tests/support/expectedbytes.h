#pragma once

#include <QByteArray>
#include <QString>
#include <cstring>

// Builds the bytes a record must stream to, written out by hand (big-endian, as the state
// files hold them) so that tests do not compare the stream code with itself.
class ExpectedBytes
{
public:
    ExpectedBytes &u32(quint32 v)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            m_bytes.append(char((v >> shift) & 0xFF));
        return *this;
    }
    ExpectedBytes &i32(qint32 v) { return u32(quint32(v)); }
    ExpectedBytes &ints(std::initializer_list<qint32> vs)
    {
        for (qint32 v : vs)
            i32(v);
        return *this;
    }
    ExpectedBytes &flag(bool v)
    {
        m_bytes.append(char(v ? 1 : 0));
        return *this;
    }
    ExpectedBytes &dbl(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        u32(quint32(bits >> 32));
        return u32(quint32(bits & 0xFFFFFFFFu));
    }
    // QRect as left, top, right, bottom.
    ExpectedBytes &rect(qint32 left, qint32 top, qint32 width, qint32 height)
    {
        return ints({left, top, left + width - 1, top + height - 1});
    }
    ExpectedBytes &nullRect() { return ints({0, 0, -1, -1}); }
    ExpectedBytes &point(qint32 x, qint32 y) { return ints({x, y}); }
    // 32-bit byte length (0xFFFFFFFF for a null string), then UTF-16 big-endian units.
    ExpectedBytes &str(const QString &v)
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
    ExpectedBytes &raw(const QByteArray &b)
    {
        m_bytes.append(b);
        return *this;
    }

    QByteArray bytes() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
