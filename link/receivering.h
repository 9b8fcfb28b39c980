#pragma once

#include <QMutex>

#include <array>
#include <atomic>

// The link's receive ring: 8192 bytes, every index taken modulo 8192.
//
// Bytes come in from the socket thread (network link) or the loop thread (serial link) and are
// read by the loop thread's frame splitters. A writer stores its bytes before it publishes the new
// write index, and the reader publishes how far it has read, so neither side locks the other.
//
// Unread bytes are never overwritten: a run that does not fit is dropped whole, and so is every
// later run until the reader has caught up and left any frame it was gathering; the stream then
// picks up again at the next frame start.
class ReceiveRing
{
public:
    static constexpr int kSize = 8192;
    static constexpr int kMask = kSize - 1;
    // One slot stays free so that a full ring and an empty one differ.
    static constexpr int kCapacity = kSize - 1;

    ReceiveRing();
    ReceiveRing(const ReceiveRing &) = delete;
    ReceiveRing &operator=(const ReceiveRing &) = delete;

    // Writer side (any thread; writers are serialised among themselves).
    // Appends count bytes, or none: false when they were dropped.
    bool append(const char *data, int count);

    // Reader side (one thread).
    int writeIndex() const { return m_write.load(std::memory_order_acquire); }
    unsigned char at(int index) const { return static_cast<unsigned char>(m_bytes[index & kMask]); }
    // Bytes before tail are read and may be reused.
    void release(int tail) { m_tail.store(tail & kMask, std::memory_order_release); }
    // True once after a run was dropped; the reader is then expected to drop whatever frame it was
    // gathering and call resynced() once it has read up to writeIndex().
    bool overflowPending() const { return m_overflow.load(std::memory_order_acquire); }
    // Ends an overflow; returns how many bytes were dropped during it.
    int resynced();

    // Unread bytes seen from the writer's side.
    int unread() const;

private:
    std::array<char, kSize> m_bytes{};
    std::atomic<int> m_write{0};
    std::atomic<int> m_tail{0};
    std::atomic<bool> m_overflow{false};
    std::atomic<int> m_dropped{0};
    QMutex m_writerLock;
};
