#pragma once

#include "app/readsync.h"
#include "app/wallread.h"
#include "model/modeinfo.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// The read of a wall as one object: its course (ReadSync), its facts (WallRead), the refresh
// buttons' lists (ListRefresh), its clocks, asking again, failing, and telling when it is whole.
// It sends its queries over the link and writes nothing of the window: what the window shows
// (the wait box, the failure box, the canvas at the read's end) follows its signals, and what
// only the window knows of the canvas it asks through `canvas`.
class WallReader : public QObject
{
    Q_OBJECT
public:
    // Pacing of the link check and of the data sync. Tests shorten them; the counts of the sync
    // (100 ticks without an answer fail it, 70 release a delayed query) stay as they are.
    struct Timings
    {
        int connCheckMs = 1000;      // the link check after a connect button
        int syncTickMs = 50;         // one step of the data sync
        int itemDelayPercent = 100;  // share of each query's own delay that is waited
        int noAnswerMs = 4000;       // queries unanswered this long: the processor is silent
    };

    // What the window knows of the canvas. Each may be called while a read runs.
    struct Canvas
    {
        // The wall shown (the work state).
        std::function<int()> wallShown;
        // The windows the canvas shows of `wall`, in its order; none when it shows another wall.
        std::function<QList<int>(int wall)> windowsOn;
        // The scene list of `wall` as the client holds it.
        std::function<QList<ModeInfo>(int wall)> scenesOf;
    };

    explicit WallReader(const Timings &timings, QObject *parent = nullptr);

    Canvas canvas;

    // The read's parts; the dispatcher and the window's handlers consult them as frames come.
    ReadSync course;
    WallRead facts;
    ListRefresh refresh;
    // The scene list's refresh: the wall's scenes at the press, and those its lists reported (a
    // number once, as last reported), merged at its end as a read's are.
    QList<ModeInfo> refreshScenesAtPress;
    QList<ModeInfo> refreshScenes;
    // The write count the frame in hand stands at (WallRead::markFrame).
    quint64 frameMark = 0;

    // The sync's clock, the head query's delay, and the quiet an owed read waits for.
    QTimer tickTimer;
    QTimer delayTimer;
    QTimer retryTimer;

    bool isRunning() const { return course.isRunning(); }

    // A read starts: another wall's read still open is cut short (the store keeps what it had),
    // a refresh of a list is the read's to bring.
    void start();
    // One tick of the sync's clock.
    void tick();
    // The head query's delay ran out.
    void releaseDelay();
    // The sync's state back to none, its read dropped.
    void stop(const char *why);
    // The sync ends (`ended` tells the window).
    void end(const char *line);
    // The running read is dropped (another wall is current): the store keeps what it had; the
    // answers it still owes go to no wall.
    void drop(const char *why);
    // The read fails on the processor's silence; `failed` carries what to tell the operator.
    void fail(const char *why);
    // Silence: each answer still missing is asked for again once, else the read fails.
    void askAgainOrFail(const char *why);
    // Every answer asked for came: what one read left out is asked again, else `whole` tells the
    // window to take it.
    void checkWhole();
    // The last queries: the scenes and windows of the wall read, then the fence that tells the
    // read is whole (WallRead).
    void sendLastQueries();
    // The windows of `wall` asked of the processor, as at the end of a sync.
    static void askWindows(int wall);

    // Every frame from the processor: the sync's silence and the owed sync's start follow it.
    void noteProcessorFrame(const QString &key);
    // A read is owed: it starts once the processor's answers have paused
    // (ReadSync::kRetryQuietTicks).
    void owedAfterQuiet();

    // While a refresh button's press waits: the refresh running ends when its answers stopped
    // coming for the processor's silence (Timings::noAnswerMs), taking nothing off, told.
    void checkRefreshStalled();

    // What the running read did not get, named for the operator: the answers lost on the way (the
    // processor answered what went after them) and those it left unanswered.
    struct MissingNames
    {
        QStringList lost;
        QStringList unanswered;
    };
    MissingNames missingNames() const;
    // A wall as the operator knows it: its name, or its number when it has no record.
    static QString wallName(int wall);
    // The box's text for what a read's lists left out twice; empty when nothing.
    static QString leftOutText(int wall, const WallRead::LeftOut &left);

signals:
    // A read started: its wait box shows.
    void started();
    // The read moved on: the wait box says how far.
    void progress();
    // The sync ended, for `line` (logged).
    void ended(const char *line);
    // The read failed; `text` tells the operator why.
    void failed(const QString &text);
    // Every answer came: the window takes the read; `leftOut` tells what the lists left out twice.
    void whole(const QString &leftOut);
    // A read owed may start now.
    void owedDue();
    // A refresh was given up for the processor's silence; `text` tells the operator.
    void refreshGivenUp(const QString &text);

private:
    // The processor's machine number in every query.
    static constexpr int kMachine = 1;
    const Timings &timings;
};
