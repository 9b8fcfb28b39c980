#include "app/wallreader.h"

#include "app/answerwatch.h"
#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "link/replykeys.h"
#include "link/replytext.h"
#include "model/globals.h"
#include "model/statefiles.h"
#include "model/wallnames.h"

#include "widgets/logcategory.h"

#include <QMetaObject>
#include <QtDebug>

QString WallReader::wallName(int wall)
{
    return wall >= 0 && wall < Globals::workinfo.size() ? WallNames::shown(Globals::getWallInfo(wall).name, wall)
                                                        : tr("wall %1").arg(wall + 1);
}

namespace {

// An answer of a wall's read, as the operator knows it: `query` the query's fields
// ("webget,KEY,machine,wall,input"), or for a part of the layout's answer the items missing.
QString answerName(const ReplyKeys::Key *row, const QStringList &query, bool fence, int wall, const QList<int> &items)
{
    QStringList numbers;
    for (const int item : items)
        numbers << QString::number(item + 1);
    const QString each = numbers.join(QStringLiteral(", "));
    switch (row ? row->missing : ReplyKeys::Missing::AsQueried) {
    case ReplyKeys::Missing::WallCountMissing:
        return WallReader::tr("the number of walls");
    case ReplyKeys::Missing::InputCountMissing:
        return fence ? WallReader::tr("the end of the read of %1").arg(WallReader::wallName(wall))
                     : WallReader::tr("the input count of %1").arg(WallReader::wallName(wall));
    case ReplyKeys::Missing::InputMissing:
        return WallReader::tr("input %1 of %2").arg(query.value(4).toInt() + 1).arg(WallReader::wallName(wall));
    case ReplyKeys::Missing::LayoutMissing:
        return WallReader::tr("the layout of %1").arg(WallReader::wallName(wall));
    case ReplyKeys::Missing::ScreensMissing:
        return WallReader::tr("screens %1 of %2").arg(each, WallReader::wallName(wall));
    case ReplyKeys::Missing::CbdAreasMissing:
        return WallReader::tr("CBD areas %1 of %2").arg(each, WallReader::wallName(wall));
    case ReplyKeys::Missing::PictureMissing:
        return WallReader::tr("the background picture of %1").arg(WallReader::wallName(wall));
    case ReplyKeys::Missing::BannerMissing:
        return WallReader::tr("the banner of %1").arg(WallReader::wallName(wall));
    case ReplyKeys::Missing::ScreenControlMissing:
        return WallReader::tr("the display units' control reported with %1").arg(WallReader::wallName(wall));
    case ReplyKeys::Missing::OutputTimingMissing:
        return WallReader::tr("the custom output timing reported with %1").arg(WallReader::wallName(wall));
    case ReplyKeys::Missing::PreviewBoardsMissing:
        return WallReader::tr("preview boards %1 reported with %2").arg(each, WallReader::wallName(wall));
    case ReplyKeys::Missing::AsQueried:
        break;
    }
    if (query.isEmpty())
        return QLatin1String(row ? row->key : "");
    return QLatin1Char('<') + query.join(QLatin1Char(',')) + QLatin1Char('>');
}

} // namespace

WallReader::WallReader(const Timings &timings, QObject *parent) : QObject(parent), timings(timings)
{
    connect(&tickTimer, &QTimer::timeout, this, &WallReader::tick);
    connect(&delayTimer, &QTimer::timeout, this, &WallReader::releaseDelay);
    retryTimer.setSingleShot(true);
    connect(&retryTimer, &QTimer::timeout, this, [this] {
        course.quietCame();
        emit owedDue();
    });
}

void WallReader::start()
{
    facts.start();
    refresh.cancel();
    refresh.clearQueue();
    refreshScenes.clear();
    retryTimer.stop();
    course.started();
    delayTimer.stop();
    tickTimer.start(timings.syncTickMs);
    emit started();
}

void WallReader::tick()
{
    emit progress();
    const ReadSync::Tick t = course.tick(!facts.awaitsFence() && !facts.answersPending());
    if (t.lastQueries) {
        sendLastQueries();
        return;
    }
    if (t.askAgain) {
        askAgainOrFail(t.askAgain);
        return;
    }
    if (!t.send.isEmpty()) {
        facts.noteAsked(t.send);
        // The sync is the link's own: it goes on while an unanswered query shows as silence.
        Commandlayer::sendLinkQuery(LinkSync(), t.send);
        qCDebug(lcApp) << "Appproject::timer_queryDevInfo" << " finist ing";
    }
    if (t.armDelayMs >= 0)
        delayTimer.start(t.armDelayMs * timings.itemDelayPercent / 100);
    if (t.delayReleased)
        delayTimer.stop();
    if (t.endInError)
        cut(" finist error");
}

void WallReader::releaseDelay()
{
    course.delayReleased();
    delayTimer.stop();
}

void WallReader::stop(const char *why)
{
    facts.abandon(why);
    tickTimer.stop();
    course.stopped();
}

void WallReader::cut(const char *line)
{
    // Its answers still on the way go to no wall, as a dropped read's.
    facts.drop(line);
    end(line);
}

void WallReader::end(const char *line)
{
    stop(line);
    emit ended(line);
}

void WallReader::drop(const char *why)
{
    if (!course.isRunning())
        return;
    // The read that follows is started by whoever dropped this one; a link check waiting for
    // its answer still waits, and the wait box stands until that read ends. The answers the
    // read dropped still owes go to no wall.
    facts.drop(why);
    stop(why);
}

void WallReader::askAgainOrFail(const char *why)
{
    // As a parameter list is read whole: each answer still missing is asked for once more, and
    // the read fails only when the processor stays silent after that, naming what did not come.
    const QStringList again = facts.askAgain();
    if (again.isEmpty()) {
        fail(why);
        return;
    }
    qCWarning(lcApp) << LOG_WHERE("WallReader::askAgainOrFail") << "no answer came, asked again:" << again;
    for (const QString &query : again)
        Commandlayer::sendLinkQuery(LinkSync(), query);
    course.askedAgain();
}

WallReader::MissingNames WallReader::missingNames() const
{
    MissingNames names;
    for (const WallRead::Missing &m : facts.missing()) {
        // "<webget,KEY,machine,wall,input>"
        const QStringList f = m.query.mid(1, m.query.size() - 2).split(QLatin1Char(','));
        const QString name = answerName(ReplyKeys::find(f.value(1)), f, m.fence, f.value(3).toInt(), {});
        (m.lost ? names.lost : names.unanswered) << name;
    }
    // The layout's answer came: what of its rest did not was lost on the way.
    for (const WallRead::MissingPart &part : facts.missingParts())
        names.lost << answerName(part.row, {}, false, facts.wall(), part.items);
    return names;
}

QString WallReader::leftOutText(int wall, const WallRead::LeftOut &left)
{
    if (left.isEmpty())
        return QString();
    QStringList names;
    for (const int id : left.windows)
        names << tr("window %1").arg(id);
    for (const ModeInfo &scene : left.scenes)
        names << tr("scene %1 \"%2\"").arg(scene.number).arg(scene.name);
    return tr("The processor did not list these of %1, also when asked again, so they were taken off: %2.")
        .arg(WallReader::wallName(wall), names.join(QStringLiteral("; ")));
}

void WallReader::checkWhole()
{
    if (!course.isRunning() || !facts.awaitsFence() || facts.answersPending())
        return;
    const int wall = facts.wall();
    // What one read left out is asked for again before anything goes for it: screens of the
    // layout, and a window or scene the client holds that the lists did not name. A window
    // opened since the lists were asked is the canvas's own; one shown then is the processor's
    // to list, whatever the operator did to it since.
    QList<int> heldWindows;
    for (const int id : canvas.windowsOn(wall)) {
        if (id > 0 && (facts.heldWhenAsked().contains(id) || Globals::windowStamp(wall, id) <= facts.listMark()))
            heldWindows << id;
    }
    const QList<ModeInfo> scenesNow = canvas.scenesOf(wall);
    QStringList again;
    if (!facts.missingParts().isEmpty() && facts.askLayoutAgain())
        again << Commandlayer::querySplitInfo(kMachine, wall).command;
    if (facts.listsLack(heldWindows, scenesNow) && facts.askListsAgain()) {
        again << Commandlayer::querySplitModeInfo(kMachine, wall).command
              << Commandlayer::querySplitWinInfo(kMachine, wall).command;
    }
    if (!again.isEmpty()) {
        qCWarning(lcApp) << LOG_WHERE("WallReader::checkWhole") << "the read of wall" << wall
                         << "left things out, asked again:" << again << "windows held" << heldWindows
                         << "scenes held" << scenesNow.size();
        for (const QString &query : qAsConst(again)) {
            facts.noteAsked(query);
            Commandlayer::sendLinkQuery(LinkSync(), query);
        }
        const QString fence = Commandlayer::querySplitMatrixInfo(kMachine, wall).command;
        facts.awaitFenceAgain(fence);
        Commandlayer::sendLinkQuery(LinkSync(), fence);
        course.askedAgain();
        return;
    }
    if (!facts.missingParts().isEmpty()) {
        // Lost, also when asked again: the same account as any answer missing, and asked again
        // at the link check's pace until the processor answers.
        fail("the layout's answer is not whole: the wall's read is not whole");
        return;
    }
    // Left out by the lists asked again too: they go with the read, and the operator is told.
    const QString left = leftOutText(wall, facts.leftOut(heldWindows, scenesNow));
    if (commit() && !left.isEmpty())
        emit leftOut(left);
}

bool WallReader::commit()
{
    const int wall = facts.wall();
    // A read during which replies were lost on the way in is not taken: the operator was told
    // of the loss, and the wall is read again.
    if (store.takeRepliesLost && store.takeRepliesLost()) {
        qCWarning(lcApp) << LOG_WHERE("WallReader::commit") << "replies were lost during the read of wall" << wall
                         << ": not taken, read again";
        end("replies lost: the read is not taken");
        // Read again once; a processor whose answers keep going missing is not read in a loop.
        const bool again = course.rereadAfterLoss();
        // The processor has just answered: the next read starts once it is quiet.
        if (again)
            owedAfterQuiet();
        emit notTakenForLoss(again);
        return false;
    }
    course.taken();
    // The wall read is no longer the one shown (the page changed meanwhile): nothing of it is
    // taken, the wall keeps its last whole picture, and the wall shown is read when a read follows.
    if (wall < 0 || canvas.wallShown() != wall) {
        qCWarning(lcApp) << LOG_WHERE("WallReader::commit") << "wall" << wall << "no longer shown: its read is not taken";
        end("the wall read is no longer shown");
        return false;
    }
    const QList<WallRead::Frame> frames = facts.gathered();
    const QList<ModeInfo> asked = facts.scenesWhenAsked();
    const QList<ModeInfo> reportedScenes = facts.reportedScenes();
    Taken read;
    read.wall = wall;
    read.reportedWindows = facts.reportedWindows();
    read.listedWindows = facts.keptWindows();
    read.readStates = facts.windowStates();
    read.windowMarks = facts.windowMarks();
    read.listMark = facts.listMark();
    read.heldWhenAsked = facts.heldWhenAsked();
    read.anyFrames = !frames.isEmpty();
    facts.close();
    emit aboutToWrite(read);
    {
        const WallRead::WriteGuard guard;
        // The store as the writes during the read left it: a field the store changed after the
        // last frame that writes it came is that write's again after the frames (model/globals.h,
        // "The order of writes").
        const QList<WallInfo> wallsBefore = Globals::workinfo;
        const QList<WallInputInfo> inputsBefore = Globals::wallInputList;
        const QHash<quint64, quint64> stampsBefore = Globals::factStamps();
        const int wallCountBefore = Globals::spliceNumber;
        QHash<quint64, quint64> lastFrameOf;
        for (const WallRead::Frame &f : frames) {
            course.setFrameAnswers(f.answersSync);
            Globals::listWrittenFacts();
            store.apply(wall, f);
            for (const quint64 fact : Globals::takeWrittenFacts())
                lastFrameOf.insert(fact, f.mark);
            course.setFrameAnswers(false);
        }
        // A new wall count started the walls again: nothing of the old ones goes back.
        QSet<quint64> newer;
        for (auto it = lastFrameOf.constBegin(); it != lastFrameOf.constEnd(); ++it) {
            if (stampsBefore.value(it.key()) > it.value())
                newer.insert(it.key());
        }
        if (!newer.isEmpty() && Globals::spliceNumber == wallCountBefore) {
            Globals::restoreFacts(newer, wallsBefore, inputsBefore);
            read.restored = true;
        }
        // The wall's scenes as the processor lists them, each keeping what the client holds of
        // it; what the operator did to a scene since the list was asked stands.
        if (wall >= 0 && wall < int(StateFiles::kMaxWalls))
            store.mergeScenes(wall, asked, reportedScenes);
        if (wall >= 0 && wall < Globals::spliceNumber)
            Globals::setWallRead(wall, true);
    }
    emit written(read);
    end(" finist ok");
    return true;
}

void WallReader::fail(const char *why)
{
    // The wall the read was for: the one it named, or before its first answer the one shown.
    const int wall = facts.wall() >= 0 ? facts.wall() : canvas.wallShown();
    const MissingNames missing = missingNames();
    cut(why);
    // Read again once the processor answers again and its answers have paused.
    course.failed();
    // Answers lost on the way are told as lost: the processor answered what went after them.
    const bool silent = missing.lost.isEmpty() || !missing.unanswered.isEmpty();
    // A read that failed on the processor's silence: the status bar and the refusals say so from
    // the box on, until it answers again. One that lost answers of a processor answering gives
    // them up: the bar stays as the processor's answers make it.
    if (silent) {
        LinkReach::noteSilence();
    } else {
        LinkReach::noteAnswersLost();
        // Owed again: the wall count, which an answering processor always answers, starts it
        // once the answers pause, as after a silence.
        Commandlayer::sendLinkQuery(LinkSync(), Commandlayer::querySplitCount(kMachine).command);
    }
    QString text = tr("Sync Data Failed!!!");
    if (silent)
        text += QLatin1Char('\n') + tr("The processor did not answer: %1 could not be read.").arg(WallReader::wallName(wall));
    else
        text += QLatin1Char('\n')
                + tr("%1 could not be read: the processor answered the read, but answers of it were lost on the way.")
                      .arg(WallReader::wallName(wall));
    if (!missing.lost.isEmpty())
        text += QLatin1Char('\n')
                + tr("Lost on the way, also when asked again: %1.").arg(missing.lost.join(QStringLiteral("; ")));
    if (!missing.unanswered.isEmpty())
        text += QLatin1Char('\n')
                + tr("Not answered, also when asked again: %1.").arg(missing.unanswered.join(QStringLiteral("; ")));
    emit failed(text);
}

void WallReader::owedAfterQuiet()
{
    course.owedAfterQuiet();
    noteProcessorFrame(QString());
}

void WallReader::noteProcessorFrame(const QString &key)
{
    const ReplyKeys::Key *row = key.isEmpty() ? nullptr : ReplyKeys::find(key);
    // The processor's own reports (its temperature, the link) do not show that it is answering
    // the read: only a frame a read may be waiting for ends the silence. Between reads, the
    // answer to a link check shows it answering again, as it does to the silence watch.
    const bool readAnswer = !row || row->read != ReplyKeys::ReadPart::Live
                            || (!course.isRunning() && AnswerWatch::isAnswer(key));
    const ReadSync::Resume resume = course.processorFrame(readAnswer);
    if (resume == ReadSync::Resume::Nothing)
        return;
    if (resume == ReadSync::Resume::Soon) {
        // Started once this reply and those queued with it are handled.
        QMetaObject::invokeMethod(this, &WallReader::owedDue, Qt::QueuedConnection);
        return;
    }
    if (resume == ReadSync::Resume::QuietAgain || !retryTimer.isActive())
        retryTimer.start(ReadSync::kRetryQuietTicks * timings.syncTickMs);
}

void WallReader::askWindows(int wall)
{
    Commandlayer::sendLinkQuery(LinkSync(), Commandlayer::querySplitWinInfo(kMachine, wall).command);
}

void WallReader::sendLastQueries()
{
    // The scenes and windows of the wall read, each list answered frame by frame with no end
    // and an empty one not at all; then a query the processor always answers, after them.
    const int wall = facts.wall() >= 0 ? facts.wall() : canvas.wallShown();
    Commandlayer::sendLinkQuery(LinkSync(), Commandlayer::querySplitModeInfo(kMachine, wall).command);
    askWindows(wall);
    const QString fence = Commandlayer::querySplitMatrixInfo(kMachine, wall).command;
    facts.awaitFence(wall, fence, canvas.scenesOf(wall));
    const QList<int> shown = canvas.windowsOn(wall);
    facts.noteWindowsWhenAsked(QSet<int>(shown.begin(), shown.end()));
    Commandlayer::sendLinkQuery(LinkSync(), fence);
    course.lastQueriesSent();
}

void WallReader::checkRefreshStalled()
{
    if (!refresh.isOpen())
        return;
    const qint64 left = timings.noAnswerMs - refresh.openFor();
    if (left > 0) {
        QTimer::singleShot(int(left), this, &WallReader::checkRefreshStalled);
        return;
    }
    // Its answers stopped coming: it ends, taking nothing off, the operator is told, and the press
    // that waits starts.
    const int wall = refresh.wall();
    qCWarning(lcApp) << LOG_WHERE("WallReader::checkRefreshStalled") << "the refresh of wall" << wall
                     << "was not answered whole: nothing of it taken off";
    const QString text = (refresh.kind() == ListRefresh::Kind::Windows
                              ? tr("The processor did not answer: the window list of %1 could not be refreshed. "
                                   "Nothing was taken off it.")
                              : tr("The processor did not answer: the scene list of %1 could not be refreshed. "
                                   "Nothing was taken off it."))
                             .arg(WallReader::wallName(wall));
    refresh.cancel();
    refreshScenes.clear();
    emit refreshGivenUp(text);
}

WallReader::Routed WallReader::takeFrame(const ReplyKeys::Key &row, const QString &key, const QStringList &fields,
                                        quint64 queriesSent)
{
    Routed t;
    if (facts.isFenceCopy(key, fields, queriesSent)) {
        qCDebug(lcApp) << LOG_WHERE("WallReader::takeFrame") << "a copy of the read's last answer: dropped";
        t.route = Route::Drop;
        return t;
    }
    // What a read dropped for another wall asked for comes still, before the answers to what
    // was asked after: it is no live report of any wall.
    if (facts.droppedReadsOwn(row, key, fields)) {
        qCDebug(lcApp) << LOG_WHERE("WallReader::takeFrame") << key << "answers a read dropped: dropped";
        // The processor answers in order: the running read's answers come behind these, and
        // its silence counts from the last of them.
        if (course.isRunning())
            course.answerHeard();
        t.route = Route::Drop;
        return t;
    }
    if (!course.isRunning() && refresh.takeFence(key, fields)) {
        t.route = Route::RefreshFence;
        return t;
    }
    // A running sync takes each answer to its queries once (the handlers drop the rest); the
    // fence is the answer to its own query, counted with the others.
    t.answer = course.isRunning() ? facts.take(key, fields) : WallRead::Answer::None;
    if (t.answer != WallRead::Answer::None)
        facts.forgetDropped();
    frameMark = facts.markFrame(t.answer, row.read == ReplyKeys::ReadPart::Gathered);
    // Only what the read asked for ends its silence.
    if (course.isRunning() && facts.heard(t.answer, row, fields))
        course.answerHeard();
    if (t.answer == WallRead::Answer::Fence) {
        facts.keepFenceAnswer(key, fields, queriesSent);
        checkWhole();
        t.route = Route::ReadFence;
        return t;
    }
    if (facts.awaitsFence() && row.read == ReplyKeys::ReadPart::Listed)
        t.route = Route::Listed;
    return t;
}

bool WallReader::beforeHandler(const ReplyKeys::Key &row, const QString &key, const QStringList &fields,
                               WallRead::Answer answer, bool *keep)
{
    course.setFrameAnswers(answer == WallRead::Answer::Query);
    // Before the processor said which wall is read, a fact that names no wall is the wall left's
    // (a read dropped for another wall answers still): the read brings the wall whole. The fact
    // that chooses the wall is the one that says it.
    if (facts.isOpen() && facts.wall() < 0 && row.read == ReplyKeys::ReadPart::Gathered
        && !(row.roles & ReplyText::ChoosesWall) && ReplyKeys::namedWall(key, fields) < 0) {
        qCDebug(lcApp) << LOG_WHERE("WallReader::beforeHandler") << key
                       << "before the read's wall is known: left to the read";
        course.setFrameAnswers(false);
        return false;
    }
    // A fact of the wall read waits for the read's end; a reply of another wall, or one no read
    // gathers, goes into the store at once.
    *keep = facts.isOpen() && row.read == ReplyKeys::ReadPart::Gathered && !namesAnotherWall(key, fields);
    return true;
}

WallRead::Frame WallReader::frameOf(const QString &key, const QStringList &fields) const
{
    WallRead::Frame frame;
    frame.key = key;
    frame.fields = fields;
    frame.answersSync = course.frameAnswers();
    frame.mark = frameMark;
    return frame;
}

void WallReader::afterHandler(const ReplyKeys::Key &row, const QString &key, const QStringList &fields,
                              WallRead::Answer answer)
{
    // Applied now for whoever asked it, and again, after the read's facts that came before it,
    // when the read is written (a new wall count rebuilds what it filled).
    if (facts.isOpen() && row.read == ReplyKeys::ReadPart::LiveAndAfterRead)
        facts.gather(frameOf(key, fields));
    course.setFrameAnswers(false);
    // An answer that came after the fence (out of order) may be the last the read waited for.
    if (answer == WallRead::Answer::Query)
        checkWhole();
}

bool WallReader::namesAnotherWall(const QString &key, const QStringList &fields) const
{
    const int wall = ReplyKeys::namedWall(key, fields);
    const int read = facts.wall() >= 0 ? facts.wall() : canvas.wallShown();
    return wall >= 0 && wall != read;
}
