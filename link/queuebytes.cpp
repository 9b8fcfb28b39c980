#include "link/queuebytes_p.h"
#include "link/logcategory.h"

#include "link/wakeevent.h"

#include <QtDebug>

#include <atomic>

QueueBytes *controlQueue = nullptr;
QueueBytes *replyQueue = nullptr;
QueueBytes *outgoingQueue = nullptr;
QueueBytes *spareQueue = nullptr;

namespace {

// Whether a message may enter a queue at all: not empty, not over the limit (logged).
bool acceptable(const char *bytes, int length, const char *where)
{
    if (length <= 0 || !bytes)
        return false;
    if (length > QueueBytes::kMaxMessageBytes) {
        qCWarning(lcLink) << LOG_WHERE(where) << "message of" << length << "bytes refused, limit"
                          << QueueBytes::kMaxMessageBytes;
        return false;
    }
    return true;
}

} // namespace

bool QueueBytes::push(const char *bytes, int length)
{
    if (!acceptable(bytes, length, "QueueBytes::push"))
        return false;
    {
        // A taker busy with another producer's message declines this one: it is queued behind.
        std::unique_lock<std::mutex> guard(m_takerLock, std::try_to_lock);
        if (guard.owns_lock() && m_taker && m_taker->takeNow(bytes, length))
            return true;
    }
    return queue(bytes, length);
}

bool QueueBytes::pushToQueue(const QByteArray &bytes)
{
    if (!acceptable(bytes.constData(), bytes.size(), "QueueBytes::pushToQueue"))
        return false;
    return queue(bytes.constData(), bytes.size());
}

bool QueueBytes::queue(const char *bytes, int length)
{
    // A deep copy made outside the lock: the queued bytes share nothing with the producer.
    QByteArray copy(bytes, length);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_items.push_back(std::move(copy));
        ++m_counts.queued;
    }
    // Raised after the queue is unlocked: the woken consumer goes straight on to pop instead of
    // sleeping again on the lock this thread still holds. The event has a lock of its own,
    // which the consumer never takes, so detaching still waits for a raise in progress.
    std::lock_guard<std::mutex> guard(m_wakeLock);
    if (m_wake)
        m_wake->raise();
    return true;
}

bool QueueBytes::push(const QByteArray &bytes)
{
    return push(bytes.constData(), bytes.size());
}

bool QueueBytes::pop(QByteArray &out)
{
    QByteArray item;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_items.empty())
            return false;
        item = std::move(m_items.front());
        m_items.pop_front();
        ++m_counts.taken;
    }
    out = std::move(item);
    return true;
}

bool QueueBytes::isEmpty() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_items.empty();
}

int QueueBytes::count() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return int(m_items.size());
}

QueueBytes::Counts QueueBytes::counts() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_counts;
}

void QueueBytes::attachWakeEvent(WakeEvent *event)
{
    std::lock_guard<std::mutex> guard(m_wakeLock);
    m_wake = event;
}

void QueueBytes::detachWakeEvent(WakeEvent *event)
{
    std::lock_guard<std::mutex> guard(m_wakeLock);
    if (m_wake == event)
        m_wake = nullptr;
}

void QueueBytes::attachTaker(Taker *taker)
{
    std::lock_guard<std::mutex> guard(m_takerLock);
    m_taker = taker;
}

void QueueBytes::detachTaker(Taker *taker)
{
    std::lock_guard<std::mutex> guard(m_takerLock);
    if (m_taker == taker)
        m_taker = nullptr;
}

void setQueueBytesInit()
{
    // Creation order is the queues' documented order; none is ever deleted.
    if (!controlQueue)
        controlQueue = new QueueBytes;
    if (!replyQueue)
        replyQueue = new QueueBytes;
    if (!outgoingQueue)
        outgoingQueue = new QueueBytes;
    if (!spareQueue)
        spareQueue = new QueueBytes;
}

namespace {

bool pushTo(QueueBytes *queue, const char *name, const char *bytes, int length)
{
    if (!queue) {
        qCWarning(lcLink) << LOG_WHERE(name) << "queues not created, message dropped";
        return false;
    }
    return queue->push(bytes, length);
}

int popFrom(QueueBytes *queue, QByteArray &destination)
{
    if (!queue)
        return 0;
    QByteArray item;
    if (!queue->pop(item))
        return 0;
    destination = std::move(item);
    return destination.size();
}

} // namespace

namespace {
std::atomic<OutgoingWatch> outgoingWatch{nullptr};
} // namespace

void setOutgoingWatch(OutgoingWatch watch)
{
    outgoingWatch = watch;
}

bool pushOutgoingQueue(const char *bytes, int length, Outgoing from)
{
    if (const OutgoingWatch watch = outgoingWatch.load(); watch && bytes && length > 0)
        watch(QByteArray::fromRawData(bytes, length), from);
    return pushTo(outgoingQueue, "pushOutgoingQueue", bytes, length);
}

bool pushOutgoingQueue(const QByteArray &bytes, Outgoing from)
{
    return pushOutgoingQueue(bytes.constData(), bytes.size(), from);
}

bool pushReplyQueue(const char *bytes, int length)
{
    return pushTo(replyQueue, "pushReplyQueue", bytes, length);
}

bool pushReplyQueue(const QByteArray &bytes)
{
    return pushReplyQueue(bytes.constData(), bytes.size());
}

bool pushControlQueue(QByteArray text)
{
    if (text.isEmpty())
        return false;
    return pushTo(controlQueue, "pushControlQueue", text.constData(), text.size());
}

int popOutgoingQueue(QByteArray &destination)
{
    return popFrom(outgoingQueue, destination);
}

int popReplyQueue(QByteArray &destination)
{
    return popFrom(replyQueue, destination);
}

int popControlQueue(QByteArray &destination)
{
    return popFrom(controlQueue, destination);
}

bool outgoingQueueIsEmpty()
{
    return !outgoingQueue || outgoingQueue->isEmpty();
}
