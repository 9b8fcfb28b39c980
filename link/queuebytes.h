#pragma once

#include <QByteArray>

#include <deque>
#include <mutex>

class WakeEvent;

// A first-in-first-out queue of whole byte messages between threads. Producers push from any
// thread; one consumer pops, and sleeps on its wake event, which every push raises. Each message
// is an opaque run of bytes; the queue neither parses nor frames it.
//
// The consumer may also attach a taker: a push first offers its message to it, on the
// producer's thread, and queues it only when the taker declines. A taker takes a message only
// when that keeps the order: nothing queued or in progress before it.
class QueueBytes
{
public:
    class Taker
    {
    public:
        // Producer's thread, no queue lock held: true when the message is dealt with and must
        // not be queued. Never called on two threads at once.
        virtual bool takeNow(const char *bytes, int length) = 0;

    protected:
        ~Taker() = default;
    };

    // Largest message a queue carries; the consumers' buffers are sized by it.
    static constexpr int kMaxMessageBytes = 4100;

    QueueBytes() = default;
    virtual ~QueueBytes() = default;
    QueueBytes(const QueueBytes &) = delete;
    QueueBytes &operator=(const QueueBytes &) = delete;

    // Queues a copy of the message. An empty message is not queued; one above
    // kMaxMessageBytes is refused with a log line. Returns whether it was queued.
    bool push(const QByteArray &bytes);
    bool push(const char *bytes, int length);
    // As push, but always queued: never offered to the taker.
    bool pushToQueue(const QByteArray &bytes);

    // Takes the oldest message into `out`; on an empty queue returns false and leaves `out` as is.
    bool pop(QByteArray &out);

    bool isEmpty() const;
    int count() const;
    // Messages queued and taken since the queue was made, read together. A message's number is
    // the count of messages queued once it was (from 1); they are taken in that order.
    struct Counts
    {
        quint64 queued = 0;
        quint64 taken = 0;
    };
    Counts counts() const;

    // The consumer's wake event, raised by every push. After detachWakeEvent returns, no push
    // touches that event any more; detaching an event that is not attached changes nothing.
    void attachWakeEvent(WakeEvent *event);
    void detachWakeEvent(WakeEvent *event);
    // The consumer's taker. After detachTaker returns, no push calls it any more; detaching a
    // taker that is not attached changes nothing.
    void attachTaker(Taker *taker);
    void detachTaker(Taker *taker);

private:
    bool queue(const char *bytes, int length);

    mutable std::mutex m_lock;
    std::deque<QByteArray> m_items;
    Counts m_counts;
    std::mutex m_wakeLock; // guards m_wake
    WakeEvent *m_wake = nullptr;
    std::mutex m_takerLock; // guards m_taker, held while it takes a message
    Taker *m_taker = nullptr;
};

// Creates the link's four process-wide queues once (link/queuebytes_p.h); later calls keep the
// existing ones. They are kept until the process ends.
void setQueueBytesInit();

// Who hands a message to the processor: an operator's text or raw frame, or the link's own
// query (the sync that reads the processor's picture back).
enum class Outgoing { Operator, LinkQuery };

// Called on the pushing thread with every message handed to the outgoing queue, before it is
// queued. None by default; the tests set one (their tripwire).
using OutgoingWatch = void (*)(const QByteArray &bytes, Outgoing from);
void setOutgoingWatch(OutgoingWatch watch);

// Outside link/ the queues are only emptied: bytes reach the processor through the gate alone
// (Commandlayer), and the pushes are the link's own (link/queuebytes_p.h). A pop returns the
// delivered length, or 0 when nothing was there (the destination is then left untouched).
int popOutgoingQueue(QByteArray &destination);
int popReplyQueue(QByteArray &destination);
int popControlQueue(QByteArray &destination);
// Whether nothing waits for the link loop on the outgoing queue.
bool outgoingQueueIsEmpty();
