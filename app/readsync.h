#pragma once

#include "link/querysuitablecmd.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// The data sync's course: the queries still to go and when the next one goes, how long the
// processor may stay silent, and when a read that failed or was not taken is owed again. Each
// event is a method named for it; what the sync asks of the main window comes back from it (a
// query to send, a timer to arm, the read to end). The main window sends, runs the timers and
// shows the wait box; one read's facts are WallRead's.
class ReadSync
{
public:
    // Where the queue stands between ticks.
    enum class State
    {
        Idle,    // nothing to pace: a tick of a running sync ends it (the processor has no walls)
        Asking,  // the head of the queue goes at the next tick once it is ready
        Waiting, // a query went, or the head waits out its delay: the answer moves it on
    };
    // What a reply handler saw that moves the sync.
    enum class Event
    {
        None,
        Answered, // an answer the sync waits for: the next query may go
        NoWalls,  // the processor has no walls: the sync ends at the next tick
    };

    // Ticks the processor may send nothing the read waits for before it is asked again or the
    // read fails (5 s at 50 ms).
    static constexpr int kSilenceTicks = 100;
    // Ticks of quiet after a failed read's last late answer before the owed read starts.
    static constexpr int kRetryQuietTicks = 20;
    // Ticks after which a delayed query goes even though its delay timer has not fired.
    static constexpr int kDelayReleaseTicks = 70;
    // Stands for the wall query while the split count is awaited; the "matrix" answer removes it.
    static QString placeholder();

    // A sync starts: the split count first, then the placeholder. What was owed is settled.
    void started();
    // The sync stopped (ended, failed, dropped or taken): nothing more goes.
    void stopped();
    bool isRunning() const { return running; }
    State state() const { return step; }

    // What a tick asks for, in the order of the fields.
    struct Tick
    {
        bool lastQueries = false;           // every answer came: the lists and the fence go
        const char *askAgain = nullptr;     // silent too long: ask again what is missing, or fail
        QString send;                       // the head of the queue goes
        int armDelayMs = -1;                // >= 0: the next head's own delay starts (ms, unscaled)
        bool delayReleased = false;         // the delay ran too long: its timer stops
        bool endInError = false;            // nothing to pace: the sync ends
    };
    // One tick of the sync's clock; none while it does not run. `listsDue`: every answer the read asked for came and its
    // lists have not gone yet.
    Tick tick(bool listsDue);
    // The head's delay ran out (its timer, or kDelayReleaseTicks): it goes at the next tick.
    void delayReleased();
    // What a reply handler saw. The state follows it also between syncs; a start sets it anew.
    void saw(Event event);
    // The lists and the fence went, or what was missing was asked again: the wait starts anew.
    void lastQueriesSent();
    void askedAgain();

    // The queue. The wall's queries go in front of the placeholder; a wall's input queries go in
    // front, from the last input down, and the placeholder at the end is removed. Queries asked
    // for while no sync runs are not kept: they would pile up unsent, a wall's inputs at every
    // "matrix".
    const QList<QuerySuitableCmd> &queue() const { return queued; }
    void queueWallQueries(int wall);
    void queueInputQueries(int wall, int count);
    void clearQueue() { queued.clear(); }
    int waitTicks() const { return waited; }
    bool delayArmed() const { return armed; }

    // Whether the frame being handled answers a query of the running read.
    void setFrameAnswers(bool answers) { answering = answers; }
    bool frameAnswers() const { return answering; }

    // The read failed: it is owed once the processor answers a query again and its answers have
    // paused, so that the late answers of this read are not taken for the next one's.
    void failed();
    // The read was not taken (replies lost): owed once the processor's answers pause.
    void owedAfterQuiet();
    // The operator gave the link up, or no link is left to read over.
    void dropOwed() { owed = false; }
    bool isOwed() const { return owed; }
    bool waitsForQuiet() const { return retryQuiet; }
    bool waitsForAnswer() const { return retryNeedsAnswer; }
    // Whether a read owed may start now.
    bool owedDue() const { return owed && !running; }

    // A frame the running read asked for came: its silence ends. Nothing else ends it.
    void answerHeard() { silentTicks = 0; }

    // What a frame of the processor asks of the owed read's start.
    enum class Resume
    {
        Nothing,
        Soon,         // start it once the frames in hand are handled
        QuietAgain,   // (re)start the quiet
        QuietIfIdle,  // start the quiet unless it runs
    };
    // Any frame of the processor; `readAnswer`: one a read may wait for (not one of its own
    // reports).
    Resume processorFrame(bool readAnswer);
    // The quiet after a failed read came.
    void quietCame() { retryQuiet = false; }

    // A read not taken for replies lost: true the first time in a row (it is read again once).
    bool rereadAfterLoss() { return lossRereads++ == 0; }
    // A read was taken whole.
    void taken()
    {
        lossRereads = 0;
        failuresInARow = 0;
    }
    // Ticks of quiet before a failed read is owed again: kRetryQuietTicks after the first failure,
    // twice as many after each further one in a row, up to kRetryQuietTicks << kMaxRetryDoublings
    // (a part that never comes is not asked for in a loop).
    static constexpr int kMaxRetryDoublings = 5;
    int retryQuietTicks() const
    {
        return kRetryQuietTicks << qBound(0, failuresInARow - 1, kMaxRetryDoublings);
    }

private:
    QList<QuerySuitableCmd> queued;
    State step = State::Idle;
    int waited = 0;
    int silentTicks = 0;
    bool armed = false;
    bool running = false;
    bool answering = false;
    bool owed = false;
    bool retryQuiet = false;
    bool retryNeedsAnswer = false;
    int lossRereads = 0;
    int failuresInARow = 0;
};
