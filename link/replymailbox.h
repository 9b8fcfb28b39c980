#pragma once

#include "link/replytext.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <mutex>

// The replies waiting for the GUI thread, bounded by the memory they take; what replaces a waiting
// reply and what is refused: link/REPLYPATH.md. The producer is told when the consumer has to be
// woken: once, until the consumer found the box empty. A consumer that stops before it emptied
// the box wakes itself again.
class ReplyMailbox
{
public:
    // Bytes the waiting replies may take at once (their text, key and bookkeeping).
    static constexpr qint64 kMaxBytes = qint64(16) << 20;
    // Bookkeeping counted for each waiting reply beside its text.
    static constexpr qint64 kEntryBytes = 96;

    // A monotonic clock in milliseconds.
    using Clock = std::function<qint64()>;

    explicit ReplyMailbox(qint64 maxBytes = kMaxBytes, Clock clock = {});
    ReplyMailbox(const ReplyMailbox &) = delete;
    ReplyMailbox &operator=(const ReplyMailbox &) = delete;

    // Puts a reply in the box. True when the consumer must be woken for it.
    bool post(const QString &text);

    // Takes the oldest reply; false when the box is empty. `more` tells whether others wait
    // behind it. Once it is empty the next post wakes again, and one log line counts the losses
    // since the last such line.
    bool take(QString &text, bool *more = nullptr);

    // How long the box stood empty before the first of the replies waiting now came: -1 while
    // none came since it last emptied, kNeverEmptied when it never emptied before them. The
    // replies' own pace, whenever the consumer gets to them.
    static constexpr qint64 kNeverEmptied = std::numeric_limits<qint64>::max();
    qint64 quietBefore() const;

    // Counts the posts that came at least `ms` after the post before them: where the replies
    // themselves paused on their way here, whichever thread held them up. Off (0) by default.
    void watchGaps(qint64 ms);
    quint64 gaps() const;
    // How long ago the last reply came (kept, or refused by the full box), in milliseconds; -1
    // before the first. The replies' own pace, whenever the consumer looks.
    qint64 sinceLastPost() const;

    int waiting() const;
    // How long the oldest waiting reply has waited, in milliseconds; -1 when none waits.
    qint64 oldestWaited() const;
    qint64 waitingBytes() const;

    // Replies lost so far: replaced by a newer one, or refused by a full box.
    struct Losses
    {
        quint64 replaced = 0;
        quint64 dropped = 0;
    };
    Losses losses() const;

    // What a waiting reply is counted as.
    static qint64 cost(const QString &key, const QString &text);

private:
    void emptied(); // under the lock
    struct Entry
    {
        QString key; // empty: never replaced
        QString text;
        quint64 posted = 0; // when it came, counted in posts
        qint64 at = 0;      // when it came, on the clock
        unsigned roles = 0; // ReplyText::OrderRole
        int window = -1;    // a window report: its window
        bool named = false; // a window report that a later reply named
    };
    using Place = std::list<Entry>::iterator;
    // Whether the waiting `older` copy must stay: a reply that came after it depends on it, or
    // changed what it is filed under.
    bool mustStay(const Entry &older) const; // under the lock
    void forget(Place entry);                // under the lock: out of the indexes
    const qint64 m_maxBytes;
    mutable std::mutex m_lock;
    std::list<Entry> m_entries;
    // The newest waiting reply of each key, and the newest waiting report of each window.
    QHash<QString, Place> m_byKey;
    QHash<int, Place> m_byWindow;
    qint64 m_bytes = 0;
    int m_count = 0;
    bool m_wakePending = false;
    const Clock m_clock;
    qint64 m_emptiedAt = -1; // -1: never emptied
    qint64 m_quiet = kNeverEmptied;
    quint64 m_posts = 0;
    qint64 m_gapMs = 0;
    qint64 m_lastPostAt = -1; // for the gaps, while watched
    qint64 m_newestPostAt = -1;
    quint64 m_gaps = 0;
    // The last post of each ReplyText::OrderRole, by its bit.
    quint64 m_lastOfRole[ReplyText::kOrderRoleCount] = {};
    Losses m_losses;
    Losses m_logged; // what the last log line counted
};
