#pragma once

#include "link/burstlog.h"

#include <QMutex>
#include <QVector>

#include <atomic>
#include <memory>

// The link's receive ring: 1 MiB unless told otherwise (its place on the reply path:
// link/REPLYPATH.md).
//
// Bytes come in from the socket thread (network link) or the loop thread (serial link) and are
// read by the loop thread's frame splitters. A writer stores its bytes before it publishes the new
// write position, and the reader publishes how far it has read, so the reader never waits.
// Positions count every byte ever stored; the ring index is the position modulo the size.
//
// Unread bytes are never overwritten: a run that does not fit is dropped whole and the place
// where it would have gone is kept as a gap, at which the reader drops the frame it was gathering
// and waits for the next one. Runs that fit later are stored as usual.
class ReceiveRing
{
public:
    using Position = quint64;
    static constexpr int kDefaultSize = 1 << 20;

    // size: a power of two of at least 64 bytes (anything else is rounded up to one).
    explicit ReceiveRing(int size = kDefaultSize);
    ReceiveRing(const ReceiveRing &) = delete;
    ReceiveRing &operator=(const ReceiveRing &) = delete;

    int size() const { return m_size; }
    // One slot stays free, as in the classic ring.
    int capacity() const { return m_size - 1; }

    // Writer side (any thread; writers are serialised among themselves).
    // Appends count bytes, or none: false when they were dropped.
    bool append(const char *data, int count);
    // Bytes a writer may append now; only grows while no writer runs.
    int room() const { return capacity() - unread(); }

    // Reader side (one thread).
    Position writePosition() const { return m_write.load(std::memory_order_acquire); }
    unsigned char at(Position p) const { return static_cast<unsigned char>(m_bytes[p & m_mask]); }
    // Bytes before tail are read and their room may be reused.
    void release(Position tail) { m_tail.store(tail, std::memory_order_seq_cst); }
    // Removes and returns the gaps at or before limit, oldest first; droppedBytes gets the bytes
    // lost in them.
    QVector<Position> takeGaps(Position limit, int *droppedBytes = nullptr);

    // Stored bytes not yet released by the reader.
    int unread() const;

    // Runs dropped for want of room since the ring was made.
    quint64 droppedRuns() const { return m_droppedRuns.load(std::memory_order_relaxed); }

private:
    const int m_size;
    const quint64 m_mask;
    std::unique_ptr<char[]> m_bytes;
    std::atomic<Position> m_write{0};
    std::atomic<Position> m_tail{0};
    std::atomic<bool> m_hasGaps{false};
    std::atomic<quint64> m_droppedRuns{0};
    QMutex m_writerLock; // writers, and the gap list they share with the reader
    QVector<Position> m_gaps;
    int m_droppedBytes = 0;
    BurstLog m_fullLog;
};
