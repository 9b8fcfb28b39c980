#include "app/appproject.h"

#include "app/answerwatch.h"
#include "app/benchhooks.h"
#include "app/replies.h"
#include "app/threadcpu.h"

#include "link/commandlayer.h"
#include "link/rscreatethread.h"
#include "link/linkreach.h"
#include "link/replykeys.h"
#include "link/replytext.h"
#include "link/sendchecks.h"
#include "model/globals.h"
#include "model/statefiles.h"
#include "users/qlogin.h"
#include "wall/workarea.h"

#include "widgets/logcategory.h"
#include "widgets/namefontfit.h"
#include "ui_appproject.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <iterator>
#include <utility>

template <auto Parse, auto Apply>
void Appproject::parseThenApply(const QStringList &fields)
{
    if (const auto record = Parse(fields))
        (this->*Apply)(*record);
}

template <auto Parse, auto Handle>
void Appproject::parseThenHandle(const QStringList &fields)
{
    if (const auto record = Parse(fields))
        applyReplyEffects(Handle(*record, replyContext()));
}

// Every key the processor answers with, its parser in link/ and what applies the record it
// reads: a handler of the window or one of app/replies*.cpp, and what a wall's read does with its
// own answer. The rows are link/replykeys.def, the same rows as ReplyKeys's table, here with the
// handler columns the link cannot see: a key cannot have a link row without a handler, nor the
// other way round. Keys compare exactly; a key not listed is dropped. What a read does with its
// own answer is the reader's (WallReader::readSteps).
#define REPLY_RUN_Apply(parser, handler) &Appproject::parseThenApply<&Reply::parser, &Appproject::handler>
#define REPLY_RUN_Handle(parser, handler) &Appproject::parseThenHandle<&Reply::parser, &Replies::handler>
#define REPLY_RUN_Fields(parser, handler) &Appproject::handler
const Appproject::ReplyEntry Appproject::replyTable[] = {
#define REPLY_KEY(key, parser, run, handler, ...) {#key, REPLY_RUN_##run(parser, handler)},
#include "link/replykeys.def"
#undef REPLY_KEY
};
#undef REPLY_RUN_Fields
#undef REPLY_RUN_Handle
#undef REPLY_RUN_Apply

QStringList Appproject::replyKeys()
{
    QStringList keys;
    for (const ReplyEntry &e : replyTable)
        keys.append(QLatin1String(e.key));
    return keys;
}

quint64 Appproject::replyGaps() const
{
    return replyPump ? replyPump->mailbox().gaps() : 0;
}

void Appproject::drainReplies()
{
    // Slices, their beat and the drain kept queued between them: link/REPLYPATH.md.
    drainQueued = false;
    if (!replyPump)
        return;
    // While the processor keeps reporting on its own, a slice starts at most once a beat: what
    // comes meanwhile waits in the mailbox, where a newer copy of a thing replaces the older,
    // and the views are redone once for all of it. The beat stretches while what the thread did
    // since the last slice cost more than its share. A sync's answers, and replies after a quiet
    // beat, are applied as they come. The beat was quiet when the last slice emptied the box and
    // the replies then paused a beat before these came, not when this thread came late to them.
    const bool onBeat = std::exchange(drainOnBeat, false);
    const bool quietBeat = sliceEmptiedBox && replyPump->mailbox().quietBefore() >= kSliceBeatMs;
    const bool soon = sliceBeat.isValid() && !quietBeat;
    if (sliceBeat.isValid() && quietBeat && !reader.isRunning())
        ++quietBeats;
    if (reader.isRunning() || !soon)
        quickSlices = 0;
    // Replies that stopped coming are the last of them: taken now, a beat's slice at a time,
    // without waiting for the beat.
    const bool steady = soon && quickSlices >= kSteadySlices;
    const bool stopped = steady && !onBeat && repliesStoppedNow();
    if (steady && !onBeat && !stopped) {
        if (!drainBeat) {
            drainBeat = new QTimer(this);
            drainBeat->setSingleShot(true);
            drainBeat->setTimerType(Qt::PreciseTimer);
            connect(drainBeat, &QTimer::timeout, this, [this] {
                // The views the last slice asked for are painted by now: what they cost counts.
                // Looked at again at least once a beat, for replies that stopped coming meanwhile.
                const qint64 due = beatNow();
                const bool stoppedNow = repliesStoppedNow();
                if (sliceBeat.elapsed() < due && !stoppedNow) {
                    drainBeat->start(int(qMin(due - sliceBeat.elapsed(), kSliceBeatMs)));
                    return;
                }
                drainOnBeat = !stoppedNow;
                drainReplies();
            });
        }
        if (!drainBeat->isActive())
            drainBeat->start(int(qMax<qint64>(0, kSliceBeatMs - sliceBeat.elapsed())));
        return;
    }
    if (drainBeat)
        drainBeat->stop();
    if (soon && !reader.isRunning())
        ++quickSlices;
    // What the slices so far still owe, less the time since the last began: a pause pays it, a
    // slice that starts at once after a short gap (the sender held up on a busy machine) does
    // not. A sync's answers are taken as they come and owe nothing.
    const qint64 cpuNow = threadCpuNs();
    beatCarryMs = !reader.isRunning() && sliceCpuNs >= 0 && cpuNow >= 0
        ? carryAfter(cpuNow - sliceCpuNs, beatCarryMs, sliceBeat.elapsed())
        : 0;
    sliceBeat.start();
    sliceCpuNs = cpuNow;
    const auto queueDrain = [this] {
        if (drainQueued)
            return;
        drainQueued = true;
        QMetaObject::invokeMethod(this, &Appproject::drainReplies, Qt::QueuedConnection);
    };
    const bool beatSlice = onBeat || stopped;
    // The benchmarks' known delay of every reply the beat takes (app/benchhooks.h).
    const qint64 holdMs = beatSlice ? BenchHooks::holdDrawMs() : 0;
    // Names the slice's replies bring are measured together as it ends, before anything is painted.
    NameFontFit::Batch names;
    // On the beat: what waited when the slice began, not what comes meanwhile.
    const int due = beatSlice ? replyPump->mailbox().waiting() : 0;
    int taken = 0;
    QElapsedTimer slice;
    slice.start();
    // The thread's CPU time since the slice began (the clock's where the platform tells none).
    const auto cpuUsed = [&] { return sliceCpuNs < 0 ? slice.elapsed() : (threadCpuNs() - sliceCpuNs) / 1000000; };
    QString text;
    bool more = false;
    while (holdMs <= 0 || replyPump->mailbox().oldestWaited() >= holdMs) {
        if (!replyPump->mailbox().take(text, &more))
            break;
        ++taken;
        if (more)
            queueDrain();
        if (loginDialog)
            loginDialog->slotsRecvFromAppServiceData(text);
        else
            slotsRecvFromAppServiceData(text);
        if (more && sliceEnds(beatSlice, taken, due, beatSlice ? cpuUsed() : 0, slice.elapsed()))
            break;
    }
    if (holdMs > 0 && replyPump->mailbox().waiting() > 0) {
        more = true;
        queueDrain();
    }
    slicesApplied += taken > 0 ? 1 : 0;
    sliceEmptiedBox = !more;
    finishReplySlice();
    // The last of them taken: a preview swap they held is made now, painted with them.
    if (stopped && !more && previewSwapHold && previewSwapHold->isActive())
        followPreviewFlag();
    checkReplyLosses();
}

bool Appproject::repliesStoppedNow() const
{
    const ReplyMailbox &box = replyPump->mailbox();
    return repliesStopped(box.sinceLastPost(), box.oldestWaited(), BenchHooks::holdDrawMs());
}

bool Appproject::repliesGoOn() const
{
    if (!repliesOnBeat() || !replyPump)
        return false;
    const ReplyMailbox &box = replyPump->mailbox();
    return box.waiting() > 0 || box.sinceLastPost() < kSliceBeatMs;
}

qint64 Appproject::beatNow() const
{
    const qint64 now = sliceCpuNs < 0 ? -1 : threadCpuNs();
    return now < 0 ? kSliceBeatMs : beatAfter(now - sliceCpuNs, beatCarryMs);
}

void Appproject::slotsRecvFromAppServiceData(QString info)
{
    if (!info.contains(QLatin1String("temperature")))
        qCDebug(lcApp) << "Appproject::slotsRecvFromAppServiceData" << info;
    slotsCcsmRecvStrMsg(info);
}

void Appproject::slotsCcsmRecvStrMsg(QString strHex)
{
    const QString key = strHex.section(QLatin1Char(','), 0, 0).remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    // An answer shows the processor answers; its own reports do not (a text that mentions the
    // temperature is one).
    const QString heard = ReplyText::mentionsTemperature(strHex) ? QStringLiteral("temperature") : key;
    if (answerWatch)
        answerWatch->noteFrame(heard);
    noteLinkAnswer(heard);
    reader.noteProcessorFrame(key);
    // A text that mentions the temperature anywhere is read as a temperature reply and nothing
    // else, even when its first field turns out to be another key.
    if (ReplyText::mentionsTemperature(strHex)) {
        QStringList fields;
        if (ReplyText::temperatureFields(strHex, fields))
            dispatchFrame(QStringLiteral("temperature"), fields);
        return;
    }
    qCDebug(lcApp) << "1-[Recv]" << strHex;
    const QList<ReplyText::Frame> frames = ReplyText::splitFrames(strHex);
    for (const ReplyText::Frame &frame : frames) {
        qCDebug(lcApp) << LOG_WHERE("Appproject::slotsCcsmRecvStrMsg")
                 << QString(QStringLiteral("<<<<<<<strEnd>>>>>>>") + frame.text);
        dispatchFrame(frame.key, frame.fields);
    }
}

const Appproject::ReplyEntry *Appproject::replyEntry(const QString &key)
{
    const ReplyKeys::Key *row = ReplyKeys::find(key);
    return row ? &replyEntry(*row) : nullptr;
}

const Appproject::ReplyEntry &Appproject::replyEntry(const ReplyKeys::Key &row)
{
    static_assert(int(std::size(replyTable)) == ReplyKeys::kCount);
    return replyTable[&row - ReplyKeys::begin()];
}

void Appproject::dispatchFrame(const QString &key, const QStringList &fields)
{
    const ReplyKeys::Key *row = ReplyKeys::find(key);
    if (!row)
        return;
    const BenchHooks::SlowApply slowed;
    reader.handFrame(*row, key, fields, SendChecks::queriesSent());
}

void Appproject::keepSceneStreams(int wall)
{
    savedSceneStreams.clear();
    savedSceneStreamsWall = wall;
    for (const ModeInfo &mode : workArea->getWallModeList().value(wall))
        savedSceneStreams.append(SceneStreams{mode.number, mode.decList});
}

void Appproject::mergeViews(Replies::Effects &v, const Replies::Effects &e)
{
    v.applied = true;
    v.resetLeftWidget |= e.resetLeftWidget;
    v.rebuildWallButtons |= e.rebuildWallButtons;
    v.refreshWallButtons |= e.refreshWallButtons;
    v.refillResolutions |= e.refillResolutions;
    if (e.canvasWall >= 0)
        v.canvasWall = e.canvasWall;
    if (e.canvasOverlays >= 0)
        v.canvasOverlays = e.canvasOverlays;
    v.canvasWinUpdate |= e.canvasWinUpdate;
    v.rebuildInputTree |= e.rebuildInputTree || e.renamedInput >= 0;
    v.checkOsdClose |= e.checkOsdClose;
    v.overlaySwitches |= e.overlaySwitches;
    v.updateIPCameraPage |= e.updateIPCameraPage;
    v.recreatePreview |= e.recreatePreview;
    v.syncComplete |= e.syncComplete;
}

void Appproject::replyTemperature(const Reply::Temperature &r)
{
    // A new sheet restyles the label, even the same one: set once.
    const QString sheet = QStringLiteral("color:#000;font-size:15px;");
    if (ui->labDevTemp->styleSheet() != sheet)
        ui->labDevTemp->setStyleSheet(sheet);
    ui->labDevTemp->setText(tr("Temp: ") + QString::number(double(r.celsius), 'f', 2) + QChar(0x00B0)
                            + QLatin1Char('C'));
}

void Appproject::replyWinState(const Reply::WinState &r)
{
    for (const Reply::WinStateEntry &win : r.windows)
        qCDebug(lcApp) << "----" << win.id << win.state;
    // Each window named is written now; the read keeps the last state of each for a window the
    // canvas does not show yet.
    for (const Reply::WinStateEntry &win : r.windows) {
        if (win.id < 1)
            continue;
        Globals::stampWindowState(workState, win.id);
        reader.noteWindowState(win.id, win.state > 0);
    }
    workArea->setWinStateInfo(r);
    if (reader.leavesWindowReport())
        return;
    // The processor's own report: the store's windows follow at once.
    QSet<int> named;
    for (const Reply::WinStateEntry &win : r.windows) {
        if (win.id >= 1) {
            named.insert(win.id);
            Globals::stampWindow(workState, win.id);
        }
    }
    workArea->storeWindowsNamed(named);
}

void Appproject::replyWinId(const Reply::WinId &)
{
    qCDebug(lcApp) << "GetTZ4mWinID:" << "winid";
}

void Appproject::replyWinInfo(const Reply::WinInfo &)
{
    qCDebug(lcApp) << "GetTZ4mWinInfo:" << "wininfo";
}

void Appproject::replyInputState(const Reply::InputState &r)
{
    const int channel = r.channel;
    const int wall = replyWall();
    if (wall < 0 || wall >= Globals::spliceNumber || channel >= Globals::getInputInfoLenght(wall)) {
        qCWarning(lcApp) << LOG_WHERE("Appproject::slotsCcsmRecvStrMsg") << "inputstate for channel" << channel
                   << "of wall" << wall << "is out of range - dropped";
        return;
    }
    Globals::setInputBoardState(r.state, wall, channel);
    viewRefresh.inputTree = true;
    refreshLater();
}

void Appproject::replyWebCurrenSplit(const Reply::WebCurrenSplit &r)
{
    qCDebug(lcApp) << "web cur split..................|" << r.wall;
    // The processor has the wall already: nothing is sent back, which could undo a later switch.
    if (r.wall == workState)
        return;
    // Past the splice walls: the monitor or the matrix page.
    if (r.wall >= Globals::spliceNumber) {
        switchWorkState(r.wall, WallSwitch::Named);
        return;
    }
    // The wall read follows the wall current: the running read is dropped, and the named wall is
    // shown and read whole.
    if (reader.isRunning())
        reader.drop("the processor made another wall current");
    showWallNamedByProcessor(r.wall);
}

void Appproject::replyWebMode(const Reply::WebMode &r)
{
    // A scene of the read's own list goes into the read (WallReader::handFrame); the scene
    // list's refresh merges its lists at its end.
    if (reader.takeRefreshScene(r))
        return;
    if (r.present) {
        // Counted from 0: the wall's scenes 1 to kMaxScenes. Filed under the splice wall the
        // reply names.
        if (r.scene >= WorkArea::kMaxScenes || r.wall >= Globals::spliceNumber) {
            qCWarning(lcApp) << LOG_WHERE("Appproject::slotsCcsmRecvStrMsg") << "webmode scene" << r.scene
                       << "of wall" << r.wall << "is out of range - dropped";
            return;
        }
        const int wall = r.wall;
        ModeInfo mode;
        mode.name = Commandlayer::unicodeToString(r.hexName);
        mode.number = r.scene + 1;
        // The streams kept when the read's wall was named are that wall's, for its read only.
        if (reader.readsWall(wall) && wall == savedSceneStreamsWall) {
            for (const SceneStreams &saved : qAsConst(savedSceneStreams)) {
                if (saved.number == mode.number)
                    mode.decList = saved.decList;
            }
        }
        // A newer reply of the number wins.
        const auto same = std::find_if(pendingScenes.begin(), pendingScenes.end(), [&](const auto &p) {
            return p.first == wall && p.second.number == mode.number;
        });
        if (same != pendingScenes.end())
            same->second = mode;
        else
            pendingScenes.append(qMakePair(wall, mode));
    }
    sceneTablePending = true;
    if (!sceneReplyBurst.isValid())
        sceneReplyBurst.start();
    // Quiet for a moment, or a long flood: the scenes, the file and the table once.
    if (sceneReplyBurst.elapsed() < kSceneBurstMaxMs)
        sceneReplyTimer->start(kSceneBurstQuietMs);
    else if (!sceneReplyTimer->isActive())
        sceneReplyTimer->start(0);
}

bool Appproject::sceneRepliesPending() const
{
    return sceneReplyTimer && sceneReplyTimer->isActive();
}

void Appproject::flushSceneReplies()
{
    sceneReplyTimer->stop();
    sceneReplyBurst.invalidate();
    if (!pendingScenes.isEmpty()) {
        // Every wall's scene list, each scene number once, written in one go; a scene set aside
        // comes back with what the client held of it.
        QList<QList<ModeInfo>> lists = workArea->getWallModeList();
        QStringList dropped;
        for (const QPair<int, ModeInfo> &p : qAsConst(pendingScenes)) {
            const int wall = p.first;
            if (wall < 0 || wall >= int(StateFiles::kMaxWalls))
                continue;
            while (lists.size() <= wall)
                lists.append(QList<ModeInfo>());
            SceneMerge::takeReported(wall, lists[wall], p.second, setAsideScenes, &dropped);
        }
        pendingScenes.clear();
        workArea->setImportWallModeList(lists);
        setAsideScenes.saveIfChanged();
        SceneMerge::removePictures(dropped, workArea->getWallModeList(), setAsideScenes.pictures());
    }
    // The table lists the splice wall shown; the monitor and matrix pages keep their own rows.
    const bool table = sceneTablePending;
    sceneTablePending = false;
    if (table && workState >= 0 && workState < Globals::spliceNumber)
        setSpliceModeInit();
}

void Appproject::clearCanvasScenes()
{
    const int wall = workArea->getWallInfo().workIndex;
    pendingScenes.erase(std::remove_if(pendingScenes.begin(), pendingScenes.end(),
                                       [wall](const QPair<int, ModeInfo> &p) { return p.first == wall; }),
                        pendingScenes.end());
    QStringList pictures;
    for (const ModeInfo &m : workArea->getWallModeList().value(wall))
        pictures.append(m.picPath);
    workArea->setModelListClear();
    // The scenes go with their pictures.
    SceneMerge::removePictures(pictures, workArea->getWallModeList(), setAsideScenes.pictures());
}

void Appproject::replyWinData(const Reply::WinData &r)
{
    qCDebug(lcApp) << "Split win Info.......|" << r.winIndex << r.input << r.rect << r.group;
    // The read's own list goes into the read (WallReader::handFrame); it brings the windows whole.
    if (reader.leavesWindowReport()) {
        qCDebug(lcApp) << LOG_WHERE("Appproject::replyWinData") << "window" << r.winIndex
                       << "reported before the read's window list: left to the read";
        return;
    }
    // The canvas's windows are the new picture's from here.
    canvasFromStore = false;
    Globals::stampWindow(workState, r.winIndex);
    workArea->setSplitWinInfo(r);
    workArea->storeWindowsNamed({r.winIndex});
    reader.noteListedWindow(workState, r.winIndex);
}
