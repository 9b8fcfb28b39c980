#pragma once

#include <QBuffer>
#include <QDataStream>
#include <QRect>
#include <QtEndian>

#include <type_traits>

#include "model/chunkedfile.h"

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

// Fills fields from bytes in memory, in the layout BlockWriter writes, and moves past them.
// The caller has checked that size<F...>() bytes are there.
class BlockDecoder : public BlockLayout
{
public:
    using BlockLayout::BlockLayout;

    template<typename... F>
    void decode(const char *bytes, F &...fields)
    {
        m_at = bytes;
        (get(fields), ...);
    }

private:
    void get(qint32 &v)
    {
        v = m_big ? qFromBigEndian<qint32>(m_at) : qFromLittleEndian<qint32>(m_at);
        m_at += 4;
    }
    qint32 get16()
    {
        const qint16 v = m_big ? qFromBigEndian<qint16>(m_at) : qFromLittleEndian<qint16>(m_at);
        m_at += 2;
        return v;
    }
    void get(bool &b) { b = *m_at++ != 0; }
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

    const char *m_at = nullptr;
};

class BlockReader : public BlockDecoder
{
public:
    explicit BlockReader(QDataStream &s) : BlockDecoder(s), m_stream(s) {}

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
        decode(m_bytes, fields...);
    }

private:
    QDataStream &m_stream;
    char m_bytes[kMaxBlockBytes];
};

// Decodes one record from memory into r: the bytes at `at`, which the caller has checked
// hold blockSize(layout, r, fields) of them.
template<typename Record, typename Fields>
void decodeBlock(BlockDecoder &decoder, const char *at, Record &r, Fields fields)
{
    auto visit = [&decoder, at](auto &...f) { decoder.decode(at, f...); };
    fields(r, visit);
}

// Bytes of a record's block in the layout's stream.
template<typename Record, typename Fields>
int blockSize(const BlockLayout &layout, Record &r, Fields fields)
{
    int n = 0;
    auto visit = [&layout, &n](auto &...f) { n = layout.size<decltype(f)...>(); };
    fields(r, visit);
    return n;
}

// The unread bytes of a stream that reads from memory (a QBuffer) or from a file through a
// ChunkedFile (as every state file is read), so that many records can be decoded in place
// instead of one device read each. Not valid for other devices or during a stream transaction:
// the caller reads through the stream then.
class StreamBytes
{
public:
    explicit StreamBytes(QDataStream &s)
    {
        QIODevice *device = s.device();
        if (!device || !device->isReadable() || device->isTransactionStarted() || s.status() != QDataStream::Ok)
            return;
        m_chunked = dynamic_cast<ChunkedFile *>(device);
        if (m_chunked)
            return;
        m_buffer = qobject_cast<QBuffer *>(device);
        if (m_buffer && (m_buffer->pos() < 0 || m_buffer->pos() > m_buffer->data().size()))
            m_buffer = nullptr;
    }

    bool isValid() const { return m_buffer || m_chunked; }
    // Unread bytes.
    qint64 left() const
    {
        return m_chunked ? m_chunked->left() : m_buffer->data().size() - m_buffer->pos();
    }
    // The next n unread bytes, contiguous until the next view; null when fewer are left.
    const char *view(qint64 n)
    {
        if (m_chunked)
            return m_chunked->view(n);
        return n <= left() ? m_buffer->data().constData() + m_buffer->pos() : nullptr;
    }
    // Moves the stream past n unread bytes (at most those viewed).
    void skip(qint64 n)
    {
        if (m_chunked)
            m_chunked->skip(n);
        else
            m_buffer->seek(m_buffer->pos() + n);
    }

private:
    QBuffer *m_buffer = nullptr;
    ChunkedFile *m_chunked = nullptr;
};

// Reads n 32-bit integers as `s >> out[i]` would, in one read of the stream's device.
inline void readInt32s(QDataStream &s, qint32 *out, int n)
{
    const int bytes = n * 4;
    if (s.readRawData(reinterpret_cast<char *>(out), bytes) != bytes) {
        s.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    const bool big = s.byteOrder() == QDataStream::BigEndian;
    for (int i = 0; i < n; ++i)
        out[i] = big ? qFromBigEndian(out[i]) : qFromLittleEndian(out[i]);
}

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
