#include "link/replymailbox.h"

#include "link/logcategory.h"
#include "link/replytext.h"

#include <QtDebug>

ReplyMailbox::ReplyMailbox(int maxWaiting) : m_max(maxWaiting > 0 ? maxWaiting : 1) {}

bool ReplyMailbox::post(const QString &text)
{
    // The key is worked out before the lock: the consumer never waits on it.
    QString key = ReplyText::staleKey(text);
    std::lock_guard<std::mutex> guard(m_lock);
    const auto old = m_byKey.find(key);
    if (old != m_byKey.end()) {
        m_entries.erase(old.value());
        m_byKey.erase(old);
        ++m_losses.replaced;
    } else if (int(m_entries.size()) >= m_max) {
        ++m_losses.dropped;
        return false;
    }
    m_entries.push_back(Entry{key, text});
    m_byKey.insert(key, std::prev(m_entries.end()));
    if (m_wakePending)
        return false;
    m_wakePending = true;
    return true;
}

bool ReplyMailbox::take(QString &text)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_entries.empty()) {
        emptied();
        return false;
    }
    Entry &front = m_entries.front();
    m_byKey.remove(front.key);
    text = std::move(front.text);
    m_entries.pop_front();
    // The consumer may be held up by what it does with this one (a modal loop): the next post
    // wakes it again.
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
    return int(m_entries.size());
}

ReplyMailbox::Losses ReplyMailbox::losses() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_losses;
}
