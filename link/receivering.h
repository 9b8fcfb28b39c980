#pragma once

#include <QMutex>
#include <QVector>

#include <array>
#include <atomic>

// The link's receive ring: 8192 bytes.
//
// Bytes come in from the socket thread (network link) or the loop thread (serial link) and are
// read by the loop thread's frame splitters. A writer stores its bytes before it publishes the new
// write position, and the reader publishes how far it has read, so the reader never waits.
// Positions count every byte ever stored; the ring index is the position modulo 8192.
//
// Unread bytes are never overwritten: a run that does not fit is dropped whole and the place
// where it would have gone is kept as a gap, at which the reader drops the frame it was gathering
// and waits for the next one. Runs that fit later are stored as usual.
class ReceiveRing
{
public:
    using Position = quint64;
    static constexpr int kSize = 8192;
    static constexpr int kMask = kSize - 1;
    // One slot stays free, as in the classic ring.
    static constexpr int kCapacity = kSize - 1;

    ReceiveRing();
    ReceiveRing(const ReceiveRing &) = delete;
    ReceiveRing &operator=(const ReceiveRing &) = delete;

    // Writer side (any thread; writers are serialised among themselves).
    // Appends count bytes, or none: false when they were dropped.
    bool append(const char *data, int count);

    // Reader side (one thread).
    Position writePosition() const { return m_write.load(std::memory_order_acquire); }
    unsigned char at(Position p) const { return static_cast<unsigned char>(m_bytes[p & kMask]); }
    // Bytes before tail are read and their room may be reused.
    void release(Position tail) { m_tail.store(tail, std::memory_order_release); }
    // Removes and returns the gaps at or before limit, oldest first; droppedBytes gets the bytes
    // lost in them.
    QVector<Position> takeGaps(Position limit, int *droppedBytes = nullptr);

    // Stored bytes not yet released by the reader.
    int unread() const;

private:
    std::array<char, kSize> m_bytes{};
    std::atomic<Position> m_write{0};
    std::atomic<Position> m_tail{0};
    std::atomic<bool> m_hasGaps{false};
    QMutex m_writerLock; // writers, and the gap list they share with the reader
    QVector<Position> m_gaps;
    int m_droppedBytes = 0;
};
