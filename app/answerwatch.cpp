#include "app/answerwatch.h"

#include "link/longanswer.h"
#include "link/replykeys.h"
#include "link/sendchecks.h"

#include <QAbstractEventDispatcher>
#include <QtGlobal>

AnswerWatch::AnswerWatch(QObject *parent, std::function<quint64()> queriesSent)
    : QObject(parent)
    , m_queriesSent(queriesSent ? std::move(queriesSent)
                                : [] { return SendChecks::queriesSent(); })
{
    m_due.setSingleShot(true);
    connect(&m_due, &QTimer::timeout, this, &AnswerWatch::timeUp);
    // While a long answer is owed the processor may be busy with it: its time is what awaits it,
    // and the queries' time runs again once it is no longer owed.
    connect(LongAnswer::notice(), &LongAnswer::Notice::owedChanged, this, [this](bool owed) {
        if (owed)
            m_due.stop();
        else if (m_watching)
            look();
    });
    connect(LongAnswer::notice(), &LongAnswer::Notice::overdue, this, &AnswerWatch::noteSilence);
    setSilenceMs(kDefaultSilenceMs);
}

void AnswerWatch::setSilenceMs(int ms)
{
    m_silenceMs = qMax(1, ms);
    m_due.setInterval(m_silenceMs);
}

void AnswerWatch::start()
{
    // Queries sent before the link was up are owed nothing.
    m_answered = m_queriesSent();
    if (m_watching)
        return;
    m_watching = true;
    // Queries go out from this thread: at each turn of its event loop (before it sleeps, or
    // when a loop that does not sleep goes round), whatever it sent is counted.
    if (QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance(thread())) {
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, &AnswerWatch::look);
        connect(loop, &QAbstractEventDispatcher::awake, this, &AnswerWatch::look);
    }
}

void AnswerWatch::stop()
{
    if (QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance(thread()))
        disconnect(loop, nullptr, this, nullptr);
    m_watching = false;
    m_due.stop();
    m_silent = false;
}

void AnswerWatch::noteAnswer()
{
    ++m_heard;
    m_answered = m_queriesSent();
    m_due.stop();
    if (m_silent) {
        m_silent = false;
        emit silenceChanged(false);
    }
}

bool AnswerWatch::isAnswer(const QString &key)
{
    // What a read waits for, and the link's answer to its check.
    const ReplyKeys::Key *row = ReplyKeys::find(key);
    return !row || row->read != ReplyKeys::ReadPart::Live || *row->query != '\0';
}

void AnswerWatch::noteFrame(const QString &key)
{
    if (isAnswer(key))
        noteAnswer();
}

void AnswerWatch::noteSilence()
{
    if (!m_watching || m_silent)
        return;
    m_due.stop();
    m_silent = true;
    emit silenceChanged(true);
}

void AnswerWatch::giveUpOwed()
{
    m_answered = m_queriesSent();
    if (!m_silent)
        m_due.stop();
}

void AnswerWatch::look()
{
    // Owed and not yet timed: the time runs from now. Silent already: nothing to time.
    if (!m_silent && !m_due.isActive() && !LongAnswer::owed() && m_queriesSent() != m_answered)
        m_due.start();
}

void AnswerWatch::timeUp()
{
    if (m_silent || LongAnswer::owed() || m_queriesSent() == m_answered)
        return;
    m_silent = true;
    emit silenceChanged(true);
}
