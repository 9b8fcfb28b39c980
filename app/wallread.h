#pragma once

#include "link/replykeys.h"
#include "link/replyrecords.h"
#include "model/modeinfo.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// One read of a wall by the data sync (link/REPLYPATH.md, "A wall's read").
//
// The read gathers the processor's facts, never a copy of the store: the frames of the keys a
// read gathers (ReplyKeys::ReadPart::Gathered) are kept as they came, and the scenes and windows
// of the wall as reported. While it runs the store is not written for it. At its end the window
// hands each gathered frame, in the processor's order, to its usual handler against the store as
// it stands then; a field the store changed after the last frame that writes it came keeps the
// store's value (Globals' order of writes), so the store ends as if each frame had been written
// when it came. No handler runs a nested event loop while that is written (`WriteGuard` counts
// any).
class WallRead
{
public:
    // A gathered frame, with the store's write count it stands at (markFrame): a field the store
    // changed after that stands over what the frame says of it.
    struct Frame
    {
        QString key;
        QStringList fields;
        bool answersSync = false;
        quint64 mark = 0;
    };

    // A sync starts: nothing gathered. A read still open is dropped.
    void start();
    // Failed, timed out, cut short: nothing of it reaches the store.
    void abandon(const char *why);
    // Dropped for another wall (the processor made it current, the operator pressed it, a new
    // wall count): nothing of it reaches the store, and what it asked and was not answered yet
    // is still owed, in the processor's order, before the answers to anything asked after.
    // Those answers are known as its own (droppedReadsOwn) and go to no wall.
    void drop(const char *why);
    // Every frame of the processor, before anything else sees it: true when it is an answer a
    // dropped read asked for (the answer to one of its queries, the rest of such an answer that
    // goes on: the layout's screens, picture, banner and control, or one of its lists before
    // the answer to its fence). It is then dropped: it is no live report of any wall.
    bool droppedReadsOwn(const ReplyKeys::Key &row, const QString &key, const QStringList &fields);
    // A query asked after the drop was answered: what the dropped reads still owed was lost.
    void forgetDropped();
    bool owesDropped() const { return !late.isEmpty() || lateRest || lateLists; }
    bool isOpen() const { return open; }
    void close();

    // What the processor said the read is about: its wall count and current wall.
    void setDevice(int wallCount, int wall);
    int wallCount() const { return walls; }
    int wall() const { return readWall; }

    // Kept as it came; a screen of the wall's report is counted (below).
    void gather(Frame frame);
    const QList<Frame> &gathered() const { return frames; }

    // What the read asked that the processor answers in every case (the wall count, a wall's
    // totals, inputs and layout, the fence), and what came of it: the read is whole when each
    // was answered. Other queries (the lists) are not counted.
    void noteAsked(const QString &query);
    enum class Answer { None, Query, Fence };
    // The frame answers a query the read still waits for, which is then taken: the first one
    // asked of its kind, wall and input still unanswered. A copy of an answer taken, or a frame
    // no query of the read asked for, answers none.
    Answer take(const QString &key, const QStringList &fields);
    // The write count a frame of the read stands at, for each frame as it comes (`answer` what
    // take() said of it, `gathered` a fact the read gathers). The processor takes the commands
    // in the order they were sent, so an answer is its state when it took the query: it stands
    // at the count when its query was first sent, and so do the facts that come right after the
    // layout's answer, no frame of another kind between (the rest of that answer: the screens,
    // picture, banner and control). Any other frame is the processor's own report: when it came.
    quint64 markFrame(Answer answer, bool gathered);
    // Whether the frame is one the open read asked for (after take() and markFrame()): an answer
    // to its query, the rest of such an answer, an item of its lists once they were asked (the
    // first report of that item since: a list names each item once, and a further report of it
    // is the processor's own). Only these end the read's silence; the processor's other reports
    // do not keep a stalled read alive.
    bool heard(Answer answer, const ReplyKeys::Key &row, const QStringList &fields);
    int askedCount() const { return int(queries.size()); }
    int answeredCount() const { return int(queries.size()) - pending; }
    bool answersPending() const { return pending > 0; }
    // A query still unanswered; `fence` for the fence. `lost`: the processor answered a query the
    // read sent after it, so its answer was lost on the way rather than left unanswered.
    struct Missing
    {
        QString query;
        bool fence = false;
        bool lost = false;
    };
    QList<Missing> missing() const;
    // The unanswered queries not asked again yet, counted as asked again; empty when each of
    // them was asked twice. An answer to either ask answers the query.
    QStringList askAgain();

    // The rest of the layout's answer the read did not get, a key at a time (ReplyKeys::ScreenPart:
    // the screens, CBD areas and preview boards by number, 0 for a report that comes once). Each
    // row of link/replykeys.def that is a part of that answer is owed once the layout's answer
    // came, as the processor sends that rest after every layout answer, also when all of it was
    // lost; a preview board once the processor reported it after a layout's answer on this link.
    // Such a part is lost, not unanswered: the answer it belongs to came.
    struct MissingPart
    {
        const ReplyKeys::Key *row = nullptr;
        QList<int> items;
    };
    QList<MissingPart> missingParts() const;
    // True the first time: the layout is asked again for them.
    bool askLayoutAgain() { return !std::exchange(layoutAskedAgain, true); }
    // The link was given up or chosen anew: which preview boards the processor has is learnt
    // again.
    void forgetBoardsReported() { boardsReported.clear(); }

    // The last queries went: the scenes and windows of `wall`, then `fenceQuery`. `scenesAsked`
    // is the wall's scene list as the store held it then: a scene the operator saves, renames or
    // deletes after it stands over the list reported.
    void awaitFence(int wall, const QString &fenceQuery, const QList<ModeInfo> &scenesAsked);
    bool awaitsFence() const { return open && listsAsked; }
    // Whether the lists must be asked again before anything goes: after the first lists, a
    // window or scene (by number) the client holds of the wall that they leave out; after lists
    // asked again, one the lists before them named that they leave out.
    // `scenesNow` is the wall's scene list as the store holds it: a scene number the operator
    // saved, renamed or deleted since the scene list was asked is the operator's, not left out by
    // the processor.
    bool listsLack(const QList<int> &heldWindows, const QList<ModeInfo> &scenesNow) const;
    // The windows and scenes of those the client holds or a list named that the read does not
    // keep; each scene under the name a list gave it, else the one the store holds.
    struct LeftOut
    {
        QList<int> windows;
        QList<ModeInfo> scenes;
        bool isEmpty() const { return windows.isEmpty() && scenes.isEmpty(); }
    };
    LeftOut leftOut(const QList<int> &heldWindows, const QList<ModeInfo> &scenesNow) const;
    // True while the lists may be asked again (twice at most). The lists asked again are the
    // processor's newer account: the read keeps the windows and scenes the last two lists name;
    // one the last leaves out goes only when the one before left it out too or did not name it.
    bool askListsAgain();
    // Another fence went, after what was asked again: the read ends at its answer.
    void awaitFenceAgain(const QString &fenceQuery);

    // The fence's answer again (a repeated datagram) while no query went since the one it
    // answered: it is dropped, as the sync drops the copies of its answers.
    void keepFenceAnswer(const QString &key, const QStringList &fields, quint64 queriesSent);
    bool isFenceCopy(const QString &key, const QStringList &fields, quint64 queriesSent);

    void addScene(int number, const QString &name);
    // A window's first report since the lists were asked stands at the count when they were
    // first asked (listMark); a further report of the same window is the processor's own, when
    // it came.
    void addWindow(const Reply::WinData &win);
    quint64 listMark() const { return listsMark; }
    // The windows the canvas showed when the lists were first asked: one of them the lists leave
    // out was closed by the processor, whatever the operator did to it since; one opened since is
    // the operator's own.
    void noteWindowsWhenAsked(const QSet<int> &ids) { windowsWhenAsked = ids; }
    const QSet<int> &heldWhenAsked() const { return windowsWhenAsked; }
    // The count each window of reportedWindows() stands at.
    const QList<quint64> &windowMarks() const { return windowMarkList; }
    // The last state ("winstate") of each window while the read is open, for the windows the
    // canvas does not show yet; its stamp is the store's (Globals::windowStateStamp).
    void noteWindowState(int window, bool active) { states.insert(window, active); }
    const QHash<int, bool> &windowStates() const { return states; }
    // The scenes the read keeps (keptScenes), each as last reported.
    QList<ModeInfo> reportedScenes() const;
    // In the order they came; a window reported again (the lists asked again) is applied again,
    // so its newer report stands. Only those of keptWindows() go onto the canvas.
    const QList<Reply::WinData> &reportedWindows() const { return windows; }
    QSet<int> keptWindows() const { return windowIds + windowIdsBefore; }
    QSet<int> keptScenes() const { return sceneNumbers + sceneNumbersBefore; }
    const QList<ModeInfo> &scenesWhenAsked() const { return asked; }

    // A scene as the processor reports it (number and name), with what the client keeps of the
    // same scene: its decoders by number, its windows and picture while the name is the same.
    static ModeInfo takeOver(const ModeInfo &reported, const ModeInfo *kept);
    static bool sameScene(const ModeInfo &a, const ModeInfo &b);

    // Counts the event loops entered while it lives (none may run while a read is written).
    class WriteGuard
    {
    public:
        WriteGuard();
        ~WriteGuard();
        WriteGuard(const WriteGuard &) = delete;
        WriteGuard &operator=(const WriteGuard &) = delete;
        // Loops entered during any write since the program started.
        static int nestedLoops();
    };

private:
    void clearListed();

    struct Query
    {
        QString text;
        QString answer; // SyncAnswers::ofQuery
        bool fence = false;
        bool askedAgain = false;
        bool answered = false;
        quint64 mark = 0; // Globals::writeMark() when first sent
    };
    bool open = false;
    int walls = -1;
    int readWall = -1;
    QList<Frame> frames;
    QList<Query> queries;
    // The queries still unanswered by their answer's identity, oldest first.
    QHash<QString, QList<int>> waiting;
    int pending = 0;
    bool listsAsked = false;
    int listsAskedAgain = 0;
    // The list items (key and naming fields) reported since the lists were last asked.
    QSet<QString> itemsThisAsk;
    // The layout's answer: what it owes and what came of it.
    int screensOwed = 0;
    int areasOwed = 0;
    QHash<const ReplyKeys::Key *, QSet<int>> partsCame;
    bool layoutCame = false;
    bool layoutAskedAgain = false;
    // The preview boards (by position) the processor reported after a layout's answer, of the wall
    // count they were of. Kept across reads: the same walls keep their boards.
    QSet<int> boardsReported;
    int boardsReportedWalls = -1;
    QStringList fenceAnswer;
    quint64 fenceQueries = 0;
    QList<ModeInfo> asked;
    QList<ModeInfo> scenes;
    QList<Reply::WinData> windows;
    QHash<int, bool> states;
    // What the current lists and those before them named, and everything any list named.
    QSet<int> windowIds;
    QSet<int> windowIdsBefore;
    QSet<int> windowIdsEver;
    QSet<int> sceneNumbers;
    QSet<int> sceneNumbersBefore;
    QSet<int> sceneNumbersEver;
    quint64 listsMark = 0;
    QSet<int> windowsWhenAsked;
    QList<quint64> windowMarkList;
    // The windows reported since the lists were last asked.
    QSet<int> windowsThisAsk;
    quint64 answerMark = 0;
    bool inAnswer = false;
    bool answerGoesOn = false;
    // The last answer taken goes on, and no other answer came since (the processor's own
    // reports may come between).
    bool restOwed = false;

    // What reads dropped still owe: their unanswered queries' answers (SyncAnswers::ofQuery),
    // oldest first, the fence's among them; the rest of an answer of theirs that goes on; their
    // lists, until the fence's answer. Kept across start() and close().
    QStringList late;
    QSet<int> lateWalls;
    bool lateRest = false;
    bool lateLists = false;
};

// The operator's refresh of a list of the wall shown (its windows or its scenes), kept to a read's
// list rule: an item goes only when two lists leave it out. A list is answered an item at a time
// with no end, and not at all when empty, so the read's fence query follows it (the processor
// answers it after the list). At the fence an item the client held at the press that the list
// left out is asked for once more; it goes when that list leaves it out too. An item the operator
// wrote since the press is not judged. One refresh runs at a time, since both lists end at the
// same fence: a press while one runs waits for its end (`queue`).
class ListRefresh
{
public:
    enum class Kind { Windows, Scenes };
    // The list of `kind` and the fence were asked of `wall`, which held `held` then;
    // `changedSincePress` says whether the operator wrote an item since.
    void start(Kind kind, int wall, const QSet<int> &held, const QString &fenceQuery,
               std::function<bool(int)> changedSincePress);
    void cancel() { open = false; }
    bool isOpen() const { return open; }
    bool isOpen(Kind of, int ofWall) const { return open && refreshKind == of && refreshWall == ofWall; }
    Kind kind() const { return refreshKind; }
    int wall() const { return refreshWall; }
    // An item of `of`'s list came of `ofWall` (counted while a refresh of them is open).
    void noteItem(Kind of, int ofWall, int id);
    // The frame is the answer to the refresh's fence (taken once).
    bool takeFence(const QString &key, const QStringList &fields);
    // At the fence: true when the list is to be asked once more (with the fence); otherwise the
    // refresh ends and `gone` holds the items both lists left out.
    bool askAgain(QSet<int> *gone);
    // The refresh open was asked for this long (ms).
    qint64 openFor() const { return since.isValid() ? since.elapsed() : 0; }

    // A press of `kind` while a refresh runs: it starts when that one ends (once a kind).
    void queue(Kind of);
    // The press that waited longest, taken; none when none waits.
    std::optional<Kind> takeQueued();
    void clearQueue() { queued.clear(); }

private:
    bool open = false;
    Kind refreshKind = Kind::Windows;
    int refreshWall = -1;
    QString fenceAnswer; // SyncAnswers::ofQuery
    QSet<int> heldAtStart;
    QSet<int> named;
    QSet<int> namedBefore;
    int lists = 0;
    std::function<bool(int)> changed;
    QElapsedTimer since;
    QList<Kind> queued;
};

// The windows, picture and decoders of the scenes a read did not list, under their wall, number
// and name: they come back when a later read lists the scene again, and go when another scene
// takes the number or the operator deletes it.
class SetAsideScenes
{
public:
    // Returns the picture of what was kept of the same wall and number before, when it differs
    // (empty otherwise): nothing names it any more.
    QString keep(int wall, const ModeInfo &scene);
    // The scene kept of `wall` and `number` under `name`, taken out; nothing when none is.
    std::optional<ModeInfo> takeBack(int wall, int number, const QString &name);
    // Forgets what is kept of `wall` and `number`; returns its picture (empty when none).
    QString forget(int wall, int number);
    bool holds(int wall, int number) const { return kept.contains(qMakePair(wall, number)); }
    QStringList pictures() const;
    void clear();

    // Kept between runs in "AppInfo/AppScenesAside.mode", in the scene file's form (a list of
    // scenes a wall). A file that cannot be read leaves nothing kept (the file itself is kept
    // aside by the reader).
    static QString filePath();
    void load();
    // Written when something changed since it was last read or written.
    void saveIfChanged();

private:
    QHash<QPair<int, int>, ModeInfo> kept;
    bool changed = false;
};

namespace SceneMerge {

// Whether the operator saved, renamed or deleted the scene of `number` since the list was asked
// (`asked` against `current`).
bool changedSinceAsked(const QList<ModeInfo> &asked, const QList<ModeInfo> &current, int number);

// The wall's scene list after a read: `reported` in its order, each taking over from the
// current scene of its number (or from the one set aside under its name); a number the operator
// changed since the list was asked (`asked` against `current`) keeps the operator's scene, or
// its absence; a current scene the read did not list is set aside. Pictures no scene holds any
// more are added to `dropped`.
QList<ModeInfo> merge(int wall, const QList<ModeInfo> &asked, const QList<ModeInfo> &current,
                      const QList<ModeInfo> &reported, SetAsideScenes &aside, QStringList *dropped);

// A scene the processor reports outside a read, taken into `modes`, the scene list of `wall`: it
// keeps what the client holds of the same scene (the current one of its number, or the one set
// aside under its name); the pictures of what it replaces are added to `dropped`.
void takeReported(int wall, QList<ModeInfo> &modes, const ModeInfo &reported, SetAsideScenes &aside,
                  QStringList *dropped);

// Removes the picture files of `paths` that no scene of `lists` nor `kept` still names, nor any
// stored scene of the scene files (ScenePictures::removeUnnamed: the files are saved first).
void removePictures(const QStringList &paths, const QList<QList<ModeInfo>> &lists, const QStringList &kept);

} // namespace SceneMerge
