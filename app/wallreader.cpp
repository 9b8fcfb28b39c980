#include "app/wallreader.h"

#include "app/answerwatch.h"
#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "link/replykeys.h"
#include "model/globals.h"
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
        end(" finist error");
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
    emit whole(leftOutText(wall, facts.leftOut(heldWindows, scenesNow)));
}

void WallReader::fail(const char *why)
{
    // The wall the read was for: the one it named, or before its first answer the one shown.
    const int wall = facts.wall() >= 0 ? facts.wall() : canvas.wallShown();
    const MissingNames missing = missingNames();
    end(why);
    // Read again once the processor answers again and its answers have paused.
    course.failed();
    // A read that failed on the processor's silence: the status bar and the refusals say so from
    // the box on, until it answers again.
    LinkReach::noteSilence();
    // Answers lost on the way are told as lost: the processor answered what went after them.
    QString text = tr("Sync Data Failed!!!");
    if (missing.lost.isEmpty() || !missing.unanswered.isEmpty())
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
