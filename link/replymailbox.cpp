#include "link/replymailbox.h"

#include "link/logcategory.h"
#include "link/replytext.h"

#include <QtDebug>

#include <chrono>
#include <iterator>

namespace {

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

ReplyMailbox::ReplyMailbox(qint64 maxBytes, Clock clock)
    : m_maxBytes(maxBytes > 0 ? maxBytes : 1), m_clock(clock ? std::move(clock) : Clock(steadyMs))
{
}

qint64 ReplyMailbox::cost(const QString &key, const QString &text)
{
    return qint64(key.size() + text.size()) * qint64(sizeof(QChar)) + kEntryBytes;
}

bool ReplyMailbox::post(const QString &text)
{
    // What the reply restates and means is worked out before the lock: the consumer never waits
    // on it.
    ReplyText::Standing s = ReplyText::standing(text);
    const qint64 bytes = cost(s.key, text);
    std::lock_guard<std::mutex> guard(m_lock);
    const qint64 now = m_clock();
    if (m_gapMs > 0) {
        if (m_lastPostAt >= 0 && now - m_lastPostAt >= m_gapMs)
            ++m_gaps;
        m_lastPostAt = now;
    }
    m_newestPostAt = now;
    auto old = s.key.isEmpty() ? m_byKey.end() : m_byKey.find(s.key);
    // Where the older copy must stay, both are handed out.
    if (old != m_byKey.end() && mustStay(*old.value()))
        old = m_byKey.end();
    const qint64 freed = old != m_byKey.end() ? cost(old.value()->key, old.value()->text) : 0;
    if (m_bytes - freed + bytes > m_maxBytes && m_count > 0) {
        ++m_losses.dropped;
        return false;
    }
    ++m_posts;
    if (old != m_byKey.end()) {
        // Nothing after the older copy reads it: the newer one takes its own place, at the back.
        const Place older = old.value();
        forget(older);
        m_entries.erase(older);
        m_bytes -= freed;
        --m_count;
        ++m_losses.replaced;
    }
    m_entries.push_back(Entry{std::move(s.key), text, m_posts, now, s.roles, s.window});
    const Place placed = std::prev(m_entries.end());
    if (!placed->key.isEmpty())
        m_byKey.insert(placed->key, placed);
    if (placed->window >= 0 && !placed->key.isEmpty())
        m_byWindow.insert(placed->window, placed);
    m_bytes += bytes;
    ++m_count;
    for (unsigned bit = 0; bit < std::size(m_lastOfRole); ++bit) {
        if (s.roles & (1u << bit))
            m_lastOfRole[bit] = m_posts;
    }
    // A window this reply reads as the replies before left it keeps its waiting report.
    for (const int window : qAsConst(s.names)) {
        const auto report = m_byWindow.constFind(window);
        if (report != m_byWindow.constEnd())
            report.value()->named = true;
    }
    if (m_wakePending)
        return false;
    m_wakePending = true;
    m_quiet = m_emptiedAt < 0 ? kNeverEmptied : qMax<qint64>(0, now - m_emptiedAt);
    return true;
}

void ReplyMailbox::forget(Place entry)
{
    // An older copy kept before a newer one leaves the newer one's place alone.
    if (!entry->key.isEmpty()) {
        const auto it = m_byKey.find(entry->key);
        if (it != m_byKey.end() && it.value() == entry)
            m_byKey.erase(it);
    }
    if (entry->window >= 0) {
        const auto it = m_byWindow.find(entry->window);
        if (it != m_byWindow.end() && it.value() == entry)
            m_byWindow.erase(it);
    }
}

void ReplyMailbox::watchGaps(qint64 ms)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_gapMs = qMax<qint64>(0, ms);
    m_lastPostAt = -1;
    m_gaps = 0;
}

quint64 ReplyMailbox::gaps() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_gaps;
}

qint64 ReplyMailbox::sinceLastPost() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_newestPostAt < 0 ? -1 : qMax<qint64>(0, m_clock() - m_newestPostAt);
}

qint64 ReplyMailbox::quietBefore() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_wakePending ? m_quiet : -1;
}

bool ReplyMailbox::mustStay(const Entry &older) const
{
    using namespace ReplyText;
    const auto since = [&](unsigned roles) {
        for (unsigned bit = 0; bit < std::size(m_lastOfRole); ++bit) {
            if ((roles & (1u << bit)) && m_lastOfRole[bit] > older.posted)
                return true;
        }
        return false;
    };
    // The older copy is the newest of its key: a later post of a role is another reply.
    const unsigned r = older.roles;
    return older.named || ((r & (ChoosesWall | FramesWall)) && since(FiledUnderWall))
        || ((r & FiledUnderWall) && since(ChoosesWall)) || ((r & ReadsFrame) && since(FramesWall))
        || ((r & StacksWindow) && since(FindsWindow)) || ((r & ListsScene) && since(ListsScene));
}

bool ReplyMailbox::take(QString &text, bool *more)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_entries.empty()) {
        if (more)
            *more = false;
        emptied();
        return false;
    }
    Entry &front = m_entries.front();
    forget(m_entries.begin());
    m_bytes -= cost(front.key, front.text);
    --m_count;
    text = std::move(front.text);
    m_entries.pop_front();
    if (more)
        *more = !m_entries.empty();
    // The consumer may be held up by what it does with the last one (a nested loop): the next
    // post wakes it again.
    if (m_entries.empty())
        emptied();
    return true;
}

void ReplyMailbox::emptied()
{
    // Taking from a box found empty again does not move the time it emptied.
    if (m_wakePending || m_emptiedAt < 0)
        m_emptiedAt = m_clock();
    m_wakePending = false;
    if (m_losses.replaced == m_logged.replaced && m_losses.dropped == m_logged.dropped)
        return;
    qCWarning(lcLink).noquote() << LOG_WHERE("ReplyMailbox::take") << "replies waiting for the window:"
                                << m_losses.dropped - m_logged.dropped << "dropped (box full),"
                                << m_losses.replaced - m_logged.replaced << "replaced by newer ones";
    m_logged = m_losses;
}

int ReplyMailbox::waiting() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_count;
}

qint64 ReplyMailbox::oldestWaited() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_entries.empty() ? -1 : qMax<qint64>(0, m_clock() - m_entries.front().at);
}

qint64 ReplyMailbox::waitingBytes() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bytes;
}

ReplyMailbox::Losses ReplyMailbox::losses() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_losses;
}
