#include "link/replymailbox.h"

#include "link/logcategory.h"
#include "link/replytext.h"

#include <QtDebug>

ReplyMailbox::ReplyMailbox(qint64 maxBytes) : m_maxBytes(maxBytes > 0 ? maxBytes : 1) {}

qint64 ReplyMailbox::cost(const QString &key, const QString &text)
{
    return qint64(key.size() + text.size()) * qint64(sizeof(QChar)) + kEntryBytes;
}

bool ReplyMailbox::post(const QString &text)
{
    // The key is worked out before the lock: the consumer never waits on it.
    QString key = ReplyText::staleKey(text);
    const qint64 bytes = cost(key, text);
    std::lock_guard<std::mutex> guard(m_lock);
    const auto old = key.isEmpty() ? m_byKey.end() : m_byKey.find(key);
    const qint64 freed = old != m_byKey.end() ? cost(old.value()->key, old.value()->text) : 0;
    if (m_bytes - freed + bytes > m_maxBytes && m_count > 0) {
        ++m_losses.dropped;
        return false;
    }
    if (old != m_byKey.end()) {
        // The newer copy takes the older one's place in the line.
        old.value()->text = text;
        m_bytes += bytes - freed;
        ++m_losses.replaced;
    } else {
        m_entries.push_back(Entry{key, text});
        if (!key.isEmpty())
            m_byKey.insert(key, std::prev(m_entries.end()));
        m_bytes += bytes;
        ++m_count;
    }
    if (m_wakePending)
        return false;
    m_wakePending = true;
    return true;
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
    if (!front.key.isEmpty())
        m_byKey.remove(front.key);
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
