#include "link/receivering.h"
#include "link/logcategory.h"

#include <QtDebug>

#include <cstring>

ReceiveRing::ReceiveRing() = default;

int ReceiveRing::unread() const
{
    return int(m_write.load(std::memory_order_acquire) - m_tail.load(std::memory_order_acquire));
}

bool ReceiveRing::append(const char *data, int count)
{
    if (!data || count <= 0)
        return true;
    QMutexLocker guard(&m_writerLock);
    const Position write = m_write.load(std::memory_order_relaxed);
    const int used = int(write - m_tail.load(std::memory_order_acquire));
    if (count > kCapacity - used) {
        if (m_gaps.isEmpty() || m_gaps.last() != write) {
            m_gaps.append(write);
            qCWarning(lcLink) << LOG_WHERE("ReceiveRing::append") << "receive ring full:" << count
                       << "bytes dropped," << used << "unread";
        }
        m_droppedBytes += count;
        m_hasGaps.store(true, std::memory_order_release);
        return false;
    }
    const int index = int(write & kMask);
    const int first = qMin(count, kSize - index);
    std::memcpy(m_bytes.data() + index, data, size_t(first));
    if (count > first)
        std::memcpy(m_bytes.data(), data + first, size_t(count - first));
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
    if (droppedBytes && m_gaps.isEmpty()) {
        *droppedBytes = m_droppedBytes;
        m_droppedBytes = 0;
    }
    m_hasGaps.store(!m_gaps.isEmpty(), std::memory_order_release);
    return taken;
}
