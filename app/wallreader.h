#pragma once

#include "app/readsync.h"
#include "app/wallread.h"
#include "link/replykeys.h"
#include "link/replyrecords.h"
#include "model/modeinfo.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace Replies {
struct Effects;
}

// The read of a wall as one object: its course (ReadSync), its facts (WallRead), the refresh
// buttons' lists (ListRefresh), its clocks, asking again, failing and telling when it is whole.
// The dispatcher hands it every frame (handFrame): it routes each, runs its own steps on the
// frames of a read and takes the lists of a read and of a refresh; the rest goes to the frame's
// handler through `canvas`. It sends its queries over the link and writes nothing of the window:
// what the window shows (the wait box, the failure box, the canvas at the read's end) follows
// its signals, and what only the window knows or does of the canvas it asks through `canvas`.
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

    // What the window knows and does of the canvas. Each may be called while a read runs.
    struct Canvas
    {
        // The wall shown (the work state).
        std::function<int()> wallShown;
        // The wall the canvas lays out.
        std::function<int()> canvasWall;
        // The windows the canvas shows of `wall`, in its order; none when it shows another wall.
        std::function<QList<int>(int wall)> windowsOn;
        // The scene list of `wall` as the client holds it.
        std::function<QList<ModeInfo>(int wall)> scenesOf;
        // A frame goes on to its handler or to a read's step: the canvas takes first what the
        // replies before it left of it.
        std::function<void(const ReplyKeys::Key &row)> settle;
        // The frame's handler, for what is not the read's own.
        std::function<void(const ReplyKeys::Key &row, const QStringList &fields)> handle;
        // The processor named `wall` for the read: what the canvas holds of its scenes that no
        // reply brings is kept for it.
        std::function<void(int wall)> wallNamed;
        // The processor has another wall current than the one read or shown (as a
        // "webcurrensplit" naming it).
        std::function<void(int wall)> otherWallCurrent;
        // The processor stands on a wall past those the store holds: its wall count is taken now.
        std::function<void(const Reply::WebSplitNum &count)> takeWallCount;
        // The canvas shows `wall`, as the processor named it.
        std::function<void(int wall)> showWall;
        // The scene replies waiting are written now.
        std::function<void()> flushScenes;
        // A refresh of `wall`'s scene list ended: `reported` after `asked` (as the read's are).
        std::function<void(int wall, const QList<ModeInfo> &asked, const QList<ModeInfo> &reported)> takeSceneList;
        // The canvas closes the windows `gone` of the wall it shows, two window lists having left
        // them out.
        std::function<void(const QSet<int> &gone)> closeWindows;
    };

    // What the read writes through when it is taken: the store's handlers and the scene lists,
    // as the window holds them. The read writes nothing else.
    struct Store
    {
        // Whether replies were lost on the way in since the read started; a loss seen is counted
        // once.
        std::function<bool()> takeRepliesLost;
        // The frame's handler run against the store as it stands, for the wall read (the effects
        // it asks of the views held for after the read).
        std::function<void(int wall, const WallRead::Frame &)> apply;
        // The wall's scenes as the processor listed them (asked when the wall held `asked`).
        std::function<void(int wall, const QList<ModeInfo> &asked, const QList<ModeInfo> &reported)> mergeScenes;
    };

    // A read taken, as the canvas takes it: the windows reported, in the processor's order, with
    // the counts they stand at.
    struct Taken
    {
        int wall = -1;
        QList<Reply::WinData> reportedWindows;
        QSet<int> listedWindows;
        QHash<int, bool> readStates;
        QList<quint64> windowMarks;
        quint64 listMark = 0;
        QSet<int> heldWhenAsked;
        // A field the store changed after the frame that writes it came was written back.
        bool restored = false;
        bool anyFrames = false;
    };

    explicit WallReader(const Timings &timings, QObject *parent = nullptr);

    Canvas canvas;
    Store store;

    // Each frame of the processor, as the dispatcher hands it (`queriesSent` counts the queries
    // sent so far): a copy of the read's answer or one a dropped read asked for is dropped, the
    // fences of the read and of a refresh end their lists, the lists of a read go into it, a fact
    // of the wall read waits for the read's end (after the read's own step), and the rest goes
    // to its handler.
    void handFrame(const ReplyKeys::Key &row, const QString &key, const QStringList &fields, quint64 queriesSent);
    // Every frame from the processor: the sync's silence and the owed sync's start follow it.
    void noteProcessorFrame(const QString &key);

    bool isRunning() const { return course.isRunning(); }
    // A read is owed (it failed, or was not taken) and may start now.
    bool owedNow() const { return course.owedDue(); }
    // The operator gave the link up, or no link is left to read over.
    void dropOwed() { course.dropOwed(); }
    // A link check sent into a silence already told: its read is owed as a read that failed on
    // the silence is.
    void oweAfterSilence() { course.failed(); }
    // Whether the frame being handled answers a query of the running read.
    bool frameAnswers() const { return course.frameAnswers(); }
    // The wall read: the one the processor named, or before it did, the wall shown.
    int wallOfRead() const { return facts.wall() >= 0 ? facts.wall() : canvas.wallShown(); }
    // Whether a read of `wall` is open (its facts still gathered).
    bool readsWall(int wall) const { return facts.isOpen() && facts.wall() == wall; }
    // A new link: the preview boards the processor reported are forgotten.
    void forgetBoardsReported() { facts.forgetBoardsReported(); }
    // What a store handler asks of the sync's queue and course (Replies::Effects).
    void follow(const Replies::Effects &e);

    // How far the read is, for its wait box.
    struct Progress
    {
        bool running = false;
        int wall = -1;    // the wall the processor named; -1 before it did
        int answered = 0; // answers come
        int total = 0;    // answers known so far; the last step (lists and fence) counts as one
    };
    Progress howFar() const;

    // A window report names no wall: whether it is left to a read (the read's lists are awaited,
    // a read of another wall runs, or a read or the link check that starts one is owed).
    bool leavesWindowReport() const;
    // A window report of `active` for window `id` came: the read keeps the last of each.
    void noteWindowState(int id, bool active);
    // A window of the wall shown the processor reported: a refresh of the window list counts it.
    void noteListedWindow(int wall, int id);
    // A scene the processor listed (a "webmode" reply): true when a refresh of the wall's scene
    // list takes it.
    bool takeRefreshScene(const Reply::WebMode &r);

    // A refresh button pressed: its refresh starts, or waits for the one running to end. A read
    // under way brings the lists whole: the list is only asked then.
    void pressRefresh(ListRefresh::Kind kind);

    // A read starts: another wall's read still open is cut short (the store keeps what it had),
    // a refresh of a list is the read's to bring.
    void start();
    // One tick of the sync's clock.
    void tick();
    // The head query's delay ran out.
    void releaseDelay();
    // The sync ends cut short (the link given up or down, a failure, an import): the answers it
    // still owes go to no wall.
    void cut(const char *line);
    // The running read is dropped (another wall is current): the store keeps what it had; the
    // answers it still owes go to no wall.
    void drop(const char *why);
    // The read fails on the processor's silence; `failed` carries what to tell the operator.
    void fail(const char *why);
    // The windows of `wall` asked of the processor, as at the end of a sync.
    static void askWindows(int wall);
    // A read is owed: it starts once the processor's answers have paused
    // (ReadSync::kRetryQuietTicks).
    void owedAfterQuiet();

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
    // The lists left out twice what `text` names: taken off with the read.
    void leftOut(const QString &text);
    // Replies were lost during the read: it is not taken (read again once when `again`).
    void notTakenForLoss(bool again);
    // The read is about to be written: the canvas notes what the operator wrote since.
    void aboutToWrite(const WallReader::Taken &read);
    // The read was written into the store: the views and the canvas follow it.
    void written(const WallReader::Taken &read);
    // A read owed may start now.
    void owedDue();
    // A refresh was given up for the processor's silence; `text` tells the operator.
    void refreshGivenUp(const QString &text);

private:
    friend class tst_AppprojectInputs;
    friend class tst_Dispatch;
    friend class tst_LinkSync;
    friend class tst_ReplyDispatch;
    friend class tst_SyncEndToEnd;
    friend class tst_WallRead;

    // The processor's machine number in every query.
    static constexpr int kMachine = 1;
    const Timings &timings;

    // The read's parts.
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

    // The sync's state back to none, its read dropped.
    void stop(const char *why);
    // The sync ends (`ended` tells the window).
    void end(const char *line);
    // Silence: each answer still missing is asked for again once, else the read fails.
    void askAgainOrFail(const char *why);
    // Every answer asked for came: what one read left out is asked again, else it is taken.
    void checkWhole();
    // The read is whole: the store takes its facts at once, in the order they came, each by its
    // usual handler; a field the store changed after the last frame that writes it came keeps
    // the store's value (Globals' order of writes). Not taken when replies were lost during it
    // or its wall is no longer shown. False when not taken. The sync ends either way.
    bool commit();
    // The last queries: the scenes and windows of the wall read, then the fence that tells the
    // read is whole (WallRead).
    void sendLastQueries();

    // What handFrame does with a frame, as the read says before any handler sees it.
    enum class Route
    {
        Drop,         // a copy of the read's last answer, or an answer a dropped read asked for
        RefreshFence, // the fence of a list's refresh: the list before it is over
        ReadFence,    // the read's own fence, taken (the read was checked whole)
        Listed,       // one of the read's lists: it goes into the read
        Apply,        // on to the handlers (gathered or applied)
    };
    struct Routed
    {
        Route route = Route::Apply;
        WallRead::Answer answer = WallRead::Answer::None;
    };
    // Each frame, first: the answer it is to the read, what it stands at (frameMark), and whether
    // it ends the read's silence.
    Routed takeFrame(const ReplyKeys::Key &row, const QString &key, const QStringList &fields, quint64 queriesSent);
    // A frame routed on (Route::Apply), before its handler: false when it waits for the read as
    // it came (a fact that names no wall before the read knows its wall); `keep` says whether
    // the read gathers it (a fact of the wall read), after the read's own step.
    bool beforeHandler(const ReplyKeys::Key &row, const QString &key, const QStringList &fields,
                       WallRead::Answer answer, bool *keep);
    // The frame in hand as the read keeps it (WallRead::gather).
    WallRead::Frame frameOf(const QString &key, const QStringList &fields) const;
    // After its handler: a frame applied now and again when the read is written is kept, and an
    // answer that came after the fence may have been the last the read waited for.
    void afterHandler(const ReplyKeys::Key &row, const QString &key, const QStringList &fields,
                      WallRead::Answer answer);
    // A reply that names a wall other than the one read (the one shown before the read knows).
    bool namesAnotherWall(const QString &key, const QStringList &fields) const;
    // A list of the read (a scene or a window of its wall) goes into it; false when the frame is
    // not the read's (its handler takes it).
    bool takeListed(const QString &key, const QStringList &fields);

    // A frame of the wall read waits in the read; what the sync needs to go on is taken from the
    // frame by its row's read step (link/replykeys.def). False when the frame is not the read's
    // to keep.
    bool gather(const ReplyKeys::Key &row, const QString &key, const QStringList &fields);
    // What a read does with a frame of its own before keeping it.
    enum class Take {
        Now,  // not the read's: its handler applies it at once
        Drop, // neither kept nor applied
        Keep, // kept for the read's end
    };
    // Each step says in `step` what the sync goes on with when the frame is kept (follow).
    using ReadStep = Take (WallReader::*)(const QStringList &fields, Replies::Effects &step);
    // The read steps of link/replykeys.def: the wall count and current wall ("websplitnum"), a
    // wall's input count ("matrix"), an input's answer ("webinputmain").
    Take readWallCount(const QStringList &fields, Replies::Effects &step);
    Take readInputTotals(const QStringList &fields, Replies::Effects &step);
    Take readInputAnswer(const QStringList &fields, Replies::Effects &step);
    static const ReadStep readSteps[];

    // A window report names no wall: whether it is left to a read (a read of another wall runs,
    // or a read or the link check that starts one is owed).
    bool windowReportsLeftToRead() const;

    // The refresh of a list: started, its fence come (the list asked again, or what both lists
    // left out goes), ended (the press that waited starts).
    void startRefresh(ListRefresh::Kind kind);
    void refreshFenceCame();
    void endRefresh();
    // While a refresh button's press waits: the refresh running ends when its answers stopped
    // coming for the processor's silence (Timings::noAnswerMs), taking nothing off, told.
    void checkRefreshStalled();
};
