#pragma once

#include <QDataStream>
#include <QRect>
#include <QtEndian>

#include <type_traits>

// Fixed-size records written and read as one block of bytes: a record of thirty fields costs
// one call on the stream's device instead of thirty. The bytes are exactly those that
// QDataStream writes field by field: a qint32 in the stream's byte order, a bool as one byte
// (read back as "not zero"), a QRect as its left, top, right and bottom (16-bit in streams of
// version 1).
//
// A record lists its fields in stored order once, as a function that hands them all to a
// visitor: `fields(record, visit)` calls `visit(a, b, c, ...)`. The same list serves both ways.
namespace StreamUtil {

class BlockLayout
{
public:
    explicit BlockLayout(const QDataStream &s)
        : m_big(s.byteOrder() == QDataStream::BigEndian)
        , m_shortRects(s.version() == QDataStream::Qt_1_0)
    {
    }

    // Bytes of the fields in streams of version 2 and later (the most they take).
    template<typename... F>
    static constexpr int maxSize()
    {
        return (0 + ... + (std::is_same<std::decay_t<F>, QRect>::value ? 16 : std::is_same<std::decay_t<F>, bool>::value ? 1 : 4));
    }

    template<typename... F>
    constexpr int size() const
    {
        return (0 + ... + sizeOf(static_cast<const std::decay_t<F> *>(nullptr)));
    }

protected:
    constexpr int sizeOf(const qint32 *) const { return 4; }
    constexpr int sizeOf(const bool *) const { return 1; }
    constexpr int sizeOf(const QRect *) const { return m_shortRects ? 8 : 16; }

    bool m_big;
    bool m_shortRects;
};

// Largest record block; a record that needs more does not compile.
constexpr int kMaxBlockBytes = 256;

class BlockWriter : public BlockLayout
{
public:
    using BlockLayout::BlockLayout;

    template<typename... F>
    void operator()(const F &...fields)
    {
        static_assert(maxSize<F...>() <= kMaxBlockBytes, "record block too large");
        (put(fields), ...);
    }
    const char *data() const { return m_bytes; }
    int size() const { return m_size; }

private:
    template <typename I>
    void putInteger(I v)
    {
        if (m_big)
            qToBigEndian(v, m_bytes + m_size);
        else
            qToLittleEndian(v, m_bytes + m_size);
        m_size += int(sizeof(I));
    }
    void put(qint32 v) { putInteger(v); }
    void put16(qint16 v) { putInteger(v); }
    void put(bool b) { m_bytes[m_size++] = b ? 1 : 0; }
    void put(const QRect &r)
    {
        if (m_shortRects) {
            put16(qint16(r.left()));
            put16(qint16(r.top()));
            put16(qint16(r.right()));
            put16(qint16(r.bottom()));
            return;
        }
        put(qint32(r.left()));
        put(qint32(r.top()));
        put(qint32(r.right()));
        put(qint32(r.bottom()));
    }
    template<typename T>
    void put(const T &) = delete; // only the field kinds above

    char m_bytes[kMaxBlockBytes];
    int m_size = 0;
};

class BlockReader : public BlockLayout
{
public:
    explicit BlockReader(QDataStream &s) : BlockLayout(s), m_stream(s) {}

    // Reads the block and fills the fields; on a short stream the fields are left as they
    // were and the stream status says ReadPastEnd (the caller keeps nothing of the record).
    template<typename... F>
    void operator()(F &...fields)
    {
        static_assert(maxSize<F...>() <= kMaxBlockBytes, "record block too large");
        const int n = size<F...>();
        if (m_stream.readRawData(m_bytes, n) != n) {
            m_stream.setStatus(QDataStream::ReadPastEnd);
            return;
        }
        (get(fields), ...);
    }

private:
    void get(qint32 &v)
    {
        v = m_big ? qFromBigEndian<qint32>(m_bytes + m_at) : qFromLittleEndian<qint32>(m_bytes + m_at);
        m_at += 4;
    }
    qint32 get16()
    {
        const qint16 v = m_big ? qFromBigEndian<qint16>(m_bytes + m_at) : qFromLittleEndian<qint16>(m_bytes + m_at);
        m_at += 2;
        return v;
    }
    void get(bool &b) { b = m_bytes[m_at++] != 0; }
    void get(QRect &r)
    {
        qint32 x1, y1, x2, y2;
        if (m_shortRects) {
            x1 = get16();
            y1 = get16();
            x2 = get16();
            y2 = get16();
        } else {
            get(x1);
            get(y1);
            get(x2);
            get(y2);
        }
        r.setCoords(x1, y1, x2, y2);
    }
    template<typename T>
    void get(T &) = delete;

    QDataStream &m_stream;
    char m_bytes[kMaxBlockBytes];
    int m_at = 0;
};

// Writes a record's fields as one block.
template<typename Record, typename Fields>
QDataStream &writeBlock(QDataStream &s, const Record &r, Fields fields)
{
    BlockWriter w(s);
    fields(r, w);
    s.writeRawData(w.data(), w.size());
    return s;
}

// Reads a record's fields from one block into r.
template<typename Record, typename Fields>
void readBlock(QDataStream &s, Record &r, Fields fields)
{
    BlockReader b(s);
    fields(r, b);
}

} // namespace StreamUtil
