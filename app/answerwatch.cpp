#include "app/answerwatch.h"

#include "link/sendchecks.h"

#include <QtGlobal>

AnswerWatch::AnswerWatch(QObject *parent, std::function<quint64()> queriesSent)
    : QObject(parent)
    , m_queriesSent(queriesSent ? std::move(queriesSent) : [] { return SendChecks::queriesSent(); })
{
    connect(&m_tick, &QTimer::timeout, this, &AnswerWatch::check);
    setSilenceMs(kDefaultSilenceMs);
}

void AnswerWatch::setSilenceMs(int ms)
{
    m_silenceMs = qMax(1, ms);
    // Four looks per period: the silence shows at most a quarter late.
    m_tick.setInterval(qMax(1, m_silenceMs / 4));
}

void AnswerWatch::start()
{
    // Queries sent before the link was up are owed nothing.
    m_answered = m_queriesSent();
    m_waiting.invalidate();
    if (!m_tick.isActive())
        m_tick.start();
}

void AnswerWatch::stop()
{
    m_tick.stop();
    m_waiting.invalidate();
    m_silent = false;
}

void AnswerWatch::noteAnswer()
{
    m_answered = m_queriesSent();
    m_waiting.invalidate();
    if (m_silent) {
        m_silent = false;
        emit silenceChanged(false);
    }
}

void AnswerWatch::check()
{
    if (m_queriesSent() == m_answered) {
        m_waiting.invalidate();
        return;
    }
    if (!m_waiting.isValid()) {
        m_waiting.start();
        return;
    }
    if (!m_silent && m_waiting.elapsed() >= m_silenceMs) {
        m_silent = true;
        emit silenceChanged(true);
    }
}
