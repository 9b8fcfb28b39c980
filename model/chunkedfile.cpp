#include "model/chunkedfile.h"

#include <cstring>

ChunkedFile::ChunkedFile(QFile &file) : m_file(file)
{
    m_fileLeft = qMax<qint64>(0, file.size() - file.pos());
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

// Keeps the unread bytes, moved to the front, and reads on until at least `atLeast` of them are
// there (or the file ends), in reads of at least one chunk.
bool ChunkedFile::fill(qint64 atLeast)
{
    const qint64 unread = m_end - m_at;
    const qint64 wanted = qMin(qMax(atLeast, kChunk), unread + m_fileLeft);
    if (m_buffer.size() < wanted)
        m_buffer.resize(int(wanted));
    if (m_at > 0 && unread > 0)
        std::memmove(m_buffer.data(), m_buffer.constData() + m_at, size_t(unread));
    m_at = 0;
    m_end = unread;
    while (m_end < wanted) {
        const qint64 got = m_file.read(m_buffer.data() + m_end, wanted - m_end);
        if (got <= 0) {
            m_fileLeft = 0; // the file shrank or failed: what was read is all there is
            break;
        }
        m_end += got;
        m_fileLeft -= got;
    }
    return m_end >= atLeast;
}

const char *ChunkedFile::view(qint64 n)
{
    if (n > left())
        return nullptr;
    if (m_end - m_at < n && !fill(n))
        return nullptr;
    return m_buffer.constData() + m_at;
}

qint64 ChunkedFile::readData(char *data, qint64 maxSize)
{
    qint64 done = 0;
    while (done < maxSize) {
        if (m_at == m_end && (m_fileLeft == 0 || !fill(1)))
            break;
        const qint64 n = qMin(maxSize - done, m_end - m_at);
        std::memcpy(data + done, m_buffer.constData() + m_at, size_t(n));
        m_at += n;
        done += n;
    }
    return done;
}
