#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Watches whether the processor answers while a link is up: when queries that went out stay
// unanswered for a while, it reports silence, and it reports the end of the silence at the next
// answer. The processor's own reports (its temperature, window states) answer nothing: a
// processor that reports but leaves queries unanswered is silent, as a read judges it. Only
// queries the processor answers in every case are counted (SendChecks): a query whose answer may
// be nothing never makes the link look silent. An answer known to take long (an upload's erase
// and packets, LongAnswer) is judged by what awaits it: while one is owed the watch times
// nothing, and when its own time runs out the watch reports silence at once. While nothing is
// owed the watch sets no timer: it looks whether anything is owed at each turn of the thread's
// event loop.
class AnswerWatch : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultSilenceMs = 4000;

    // `queriesSent` counts what was sent so far that the processor owes an answer (the link's
    // queries by default).
    explicit AnswerWatch(QObject *parent = nullptr, std::function<quint64()> queriesSent = {});

    void setSilenceMs(int ms);
    int silenceMs() const { return m_silenceMs; }

    // Watching runs while a link is up; stopping clears the silence without a report.
    void start();
    void stop();
    bool isWatching() const { return m_watching; }
    // A query is owed and its time is running.
    bool isTiming() const { return m_due.isActive(); }

    // An answer (a reply to a query, an acknowledgement) counts for every query so far.
    void noteAnswer();
    // A frame of `key` from the processor: an answer unless it is one of its own reports.
    void noteFrame(const QString &key);
    static bool isAnswer(const QString &key);
    // A wait for the processor's answers (a read, an upload's long answer) ended on its silence:
    // silent until it answers.
    void noteSilence();
    // Answers owed so far were lost on the way while the processor answered others: given up,
    // so that they never count as its silence. A silence already shown stays until an answer.
    void giveUpOwed();

    bool isSilent() const { return m_silent; }
    // Queries went since the last answer: their answers are still owed.
    bool owesAnswers() const { return m_queriesSent() != m_answered; }
    // Answers heard since the watch was made, watching or not.
    quint64 answersHeard() const { return m_heard; }

signals:
    void silenceChanged(bool silent);

private:
    void look();
    void timeUp();

    std::function<quint64()> m_queriesSent;
    int m_silenceMs = kDefaultSilenceMs;
    bool m_watching = false;
    QTimer m_due; // single shot, from the first unanswered query seen
    quint64 m_answered = 0;
    quint64 m_heard = 0;
    bool m_silent = false;
};
