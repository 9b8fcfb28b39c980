#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// Watches whether the processor answers while a link is up: when queries that went out stay
// unanswered for a while, it reports silence, and it reports the end of the silence at the next
// answer. Idle links (nothing asked) are never silent.
class AnswerWatch : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultSilenceMs = 4000;

    // `queriesSent` counts the queries sent so far (the link's counter by default).
    explicit AnswerWatch(QObject *parent = nullptr, std::function<quint64()> queriesSent = {});

    void setSilenceMs(int ms);
    int silenceMs() const { return m_silenceMs; }

    // Watching runs while a link is up; stopping clears the silence without a report.
    void start();
    void stop();
    bool isWatching() const { return m_tick.isActive(); }

    // Anything the processor sent counts as an answer to every query so far.
    void noteAnswer();

    bool isSilent() const { return m_silent; }

signals:
    void silenceChanged(bool silent);

private:
    void check();

    std::function<quint64()> m_queriesSent;
    int m_silenceMs = kDefaultSilenceMs;
    QTimer m_tick;
    quint64 m_answered = 0;
    QElapsedTimer m_waiting; // since the first unanswered query was seen
    bool m_silent = false;
};
