#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <list>
#include <mutex>

// The replies waiting for the GUI thread, bounded. A reply that a newer one makes stale (same
// ReplyText::staleKey) leaves the box when the newer one arrives, which takes the end of the
// line; a reply that finds the box full is dropped. The producer is told when the consumer
// has to be woken: once, until the consumer emptied the box.
class ReplyMailbox
{
public:
    // Replies that may wait at once.
    static constexpr int kMaxWaiting = 256;

    explicit ReplyMailbox(int maxWaiting = kMaxWaiting);
    ReplyMailbox(const ReplyMailbox &) = delete;
    ReplyMailbox &operator=(const ReplyMailbox &) = delete;

    // Puts a reply in the box. True when the consumer must be woken for it.
    bool post(const QString &text);

    // Takes the oldest reply; false when the box is empty. Once it is empty the next post wakes
    // again, and one log line counts the losses since the last such line.
    bool take(QString &text);

    int waiting() const;

    // Replies lost so far: replaced by a newer one, or refused by a full box.
    struct Losses
    {
        quint64 replaced = 0;
        quint64 dropped = 0;
    };
    Losses losses() const;

private:
    void emptied(); // under the lock
    struct Entry
    {
        QString key;
        QString text;
    };
    const int m_max;
    mutable std::mutex m_lock;
    std::list<Entry> m_entries;
    QHash<QString, std::list<Entry>::iterator> m_byKey;
    bool m_wakePending = false;
    Losses m_losses;
    Losses m_logged; // what the last log line counted
};
