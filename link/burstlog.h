#pragma once

#include <QElapsedTimer>

// When an event that may come in floods is worth a log line: its first one after a quiet second
// opens a burst and is written, with the events that went unwritten since the last line. Not
// thread-safe: its owner serialises the calls.
class BurstLog
{
public:
    static constexpr int kQuietMs = 1000;

    // Notes one event. True when a line is due; skipped gets the events noted since the last line
    // and not written.
    bool note(quint64 *skipped = nullptr)
    {
        ++m_total;
        const bool due = !m_last.isValid() || m_last.elapsed() >= kQuietMs;
        m_last.restart();
        if (!due)
            return false;
        if (skipped)
            *skipped = m_total - 1 - m_written;
        m_written = m_total;
        return true;
    }
    quint64 total() const { return m_total; }

private:
    QElapsedTimer m_last;
    quint64 m_total = 0;
    quint64 m_written = 0;
};
