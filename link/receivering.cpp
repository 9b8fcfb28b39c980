/*
 * Moves bytes from writers to one reader through a power-of-two buffer, masking ever-growing
 * positions into indexes. append publishes m_write only after copying, and release advances m_tail
 * to give room back. Runs that do not fit leave gap positions, kept under the writer lock until
 * takeGaps hands them to the reader.
 */
#include "link/receivering.h"
#include "link/logcategory.h"

#include <QtDebug>

#include <cstring>

namespace {

int powerOfTwoAtLeast(int size)
{
    int n = 64;
    // A size of 100 gives 128; the cap at 1 << 30 keeps the shift from overflowing int.
    while (n < size && n < (1 << 30))
        n <<= 1;
    return n;
}

} // namespace

ReceiveRing::ReceiveRing(int size)
    : m_size(powerOfTwoAtLeast(size)), m_mask(quint64(m_size) - 1), m_bytes(new char[size_t(m_size)]())
{
}

int ReceiveRing::unread() const
{
    return int(m_write.load(std::memory_order_acquire) - m_tail.load(std::memory_order_seq_cst));
}

bool ReceiveRing::append(const char *data, int count)
{
    if (!data || count <= 0)
        return true;
    QMutexLocker guard(&m_writerLock);
    const Position write = m_write.load(std::memory_order_relaxed);
    const int used = int(write - m_tail.load(std::memory_order_acquire));
    if (count > capacity() - used) {
        // Consecutive drops share one gap, because the write position has not moved between them.
        if (m_gaps.isEmpty() || m_gaps.last() != write)
            m_gaps.append(write);
        m_droppedRuns.fetch_add(1, std::memory_order_relaxed);
        quint64 unwritten = 0;
        if (m_fullLog.note(&unwritten))
            qCWarning(lcLink) << LOG_WHERE("ReceiveRing::append") << "receive ring full:" << count
                              << "bytes dropped," << used << "unread;" << unwritten
                              << "more runs dropped since the last such line";
        m_droppedBytes += count;
        m_hasGaps.store(true, std::memory_order_release);
        return false;
    }
    const int index = int(write & m_mask);
    // With size 64 and index 60, a run of 10 puts 4 bytes at the end and 6 at the start.
    const int first = qMin(count, m_size - index);
    std::memcpy(m_bytes.get() + index, data, size_t(first));
    if (count > first)
        std::memcpy(m_bytes.get(), data + first, size_t(count - first));
    m_write.store(write + Position(count), std::memory_order_release);
    return true;
}

QVector<ReceiveRing::Position> ReceiveRing::takeGaps(Position limit, int *droppedBytes)
{
    if (droppedBytes)
        *droppedBytes = 0;
    if (!m_hasGaps.load(std::memory_order_acquire))
        return {};
    QMutexLocker guard(&m_writerLock);
    int n = 0;
    while (n < m_gaps.size() && m_gaps.at(n) <= limit)
        ++n;
    const QVector<Position> taken = m_gaps.mid(0, n);
    m_gaps.remove(0, n);
    if (m_gaps.isEmpty()) {
        // Lost bytes are summed over all gaps, so the total is handed out only once no gap
        // remains.
        if (droppedBytes)
            *droppedBytes = m_droppedBytes;
        m_droppedBytes = 0;
    }
    m_hasGaps.store(!m_gaps.isEmpty(), std::memory_order_release);
    return taken;
}
