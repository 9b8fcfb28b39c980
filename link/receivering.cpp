#include "link/receivering.h"

#include <QtDebug>

#include <cstring>

ReceiveRing::ReceiveRing() = default;

int ReceiveRing::unread() const
{
    return (m_write.load(std::memory_order_acquire) - m_tail.load(std::memory_order_acquire)) & kMask;
}

bool ReceiveRing::append(const char *data, int count)
{
    if (!data || count <= 0)
        return true;
    QMutexLocker guard(&m_writerLock);
    const int write = m_write.load(std::memory_order_relaxed);
    const int tail = m_tail.load(std::memory_order_acquire);
    const int free = kCapacity - ((write - tail) & kMask);
    if (m_overflow.load(std::memory_order_acquire) || count > free) {
        // Nothing is written past the gap until the reader has seen it, so the gap always sits
        // at the write index and the reader finds it there.
        if (!m_overflow.exchange(true, std::memory_order_acq_rel))
            qWarning() << "ReceiveRing::append ->" << "receive ring full:" << count << "bytes dropped,"
                       << (kCapacity - free) << "unread";
        m_dropped.fetch_add(count, std::memory_order_relaxed);
        return false;
    }
    const int first = qMin(count, kSize - write);
    std::memcpy(m_bytes.data() + write, data, size_t(first));
    if (count > first)
        std::memcpy(m_bytes.data(), data + first, size_t(count - first));
    m_write.store((write + count) & kMask, std::memory_order_release);
    return true;
}

int ReceiveRing::resynced()
{
    // Taken under the writer lock so that no run is counted after the reader decided to go on.
    QMutexLocker guard(&m_writerLock);
    const int dropped = m_dropped.exchange(0, std::memory_order_relaxed);
    m_overflow.store(false, std::memory_order_release);
    return dropped;
}
