#include "app/appproject.h"

#include "app/answerwatch.h"
#include "widgets/noticeboard.h"

#include "link/commandlayer.h"
#include "link/replykeys.h"
#include "link/linkreach.h"
#include "link/netsegment.h"
#include "link/rsmachinethread.h"
#include "model/globals.h"
#include "model/statefiles.h"
#include "model/wallnames.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"
#include "widgets/linkrefusal.h"
#include "widgets/yzk_msgbox.h"
#include "widgets/yzkwaiting.h"

#include "widgets/logcategory.h"
#include "ui_appproject.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <utility>

// Connecting, the processor's link confirmation and the initial data sync.

Appproject::LinkTimings Appproject::linkTimings;
quint16 Appproject::linkLocalPort = RsMachineThread::kLocalPort;

namespace {

// The processor's machine number in every query.
constexpr int kMachine = 1;

// A wall as the operator knows it: its name, or its number when it has no record.
QString wallNameOf(int wall)
{
    return wall >= 0 && wall < Globals::workinfo.size()
               ? WallNames::shown(Globals::getWallInfo(wall).name, wall)
               : Appproject::tr("wall %1").arg(wall + 1);
}

} // namespace

bool Appproject::processorActionAllowed(const char *where)
{
    return LinkRefusal::allows(where);
}

void Appproject::showNotice(const QString &title, const QString &text)
{
    auto *box = new YZK_MsgBox;
    box->setMsgBoxInfo(title, text, QMessageBox::Yes, QMessageBox::Yes);
    box->exec();
    delete box;
}

void Appproject::showLinkIndicators(LinkState kind)
{
    LinkReach::setConfirmed(kind);
    showLinkCondition();
    // A link the processor confirms disproves the notice that it failed.
    if (kind != LinkDisconnected && notices)
        notices->withdraw(QStringLiteral("link"));
    // A link that is up is watched for answers; a link that is down has nothing to watch.
    if (answerWatch) {
        if (kind == LinkDisconnected) {
            if (answerWatch->isWatching())
                answersOwedAtDrop = answerWatch->owesAnswers() || readSync.isRunning();
            answerWatch->stop();
        }
        else if (!answerWatch->isWatching()) {
            answerWatch->setSilenceMs(linkTimings.noAnswerMs);
            answerWatch->start();
        }
    }
}

void Appproject::showLinkCondition()
{
    struct Look
    {
        const char *mod;
        const char *state2;
        const char *text;
        const char *textStyle;
    };
    static const Look disconnected = {"QLabel{image: url(:/image/image/Link.png)}",
                                      "QLabel{image: url(:/image/image/Disconnect.png)}",
                                      QT_TR_NOOP("Communication disconnection"), "QLabel{color: #B20000;}"};
    static const Look network = {"QLabel{image: url(:/image/image/network.png)}",
                                 "QLabel{image: url(:/image/image/Connection.png)}",
                                 QT_TR_NOOP("Network has been connected"), "QLabel{color: #197C00;}"};
    static const Look serial = {"QLabel{image: url(:/image/image/Port.png)}",
                                "QLabel{image: url(:/image/image/Connection.png)}",
                                QT_TR_NOOP("Serial port connection"), "QLabel{color: #197C00;}"};
    const LinkReach::Shown shown = LinkReach::shown();
    const LinkState kind = LinkReach::confirmed();
    const Look &look = kind == LinkNetwork ? network : kind == LinkSerialPort ? serial : disconnected;
    ui->labelmod->setStyleSheet(QLatin1String(look.mod));
    if (shown == LinkReach::Shown::Silent) {
        ui->labelstate2->setStyleSheet(QLatin1String(disconnected.state2));
        ui->labelstate->setText(tr("The processor does not answer"));
        ui->labelstate->setStyleSheet(QLatin1String(disconnected.textStyle));
        return;
    }
    ui->labelstate2->setStyleSheet(QLatin1String(look.state2));
    ui->labelstate->setText(tr(look.text));
    ui->labelstate->setStyleSheet(QLatin1String(look.textStyle));
    if (replyLossShown && shown != LinkReach::Shown::Down)
        showReplyLossState();
}

void Appproject::setLinkAwaiting(bool awaiting)
{
    // A check of the confirmed link is judged by the silence watch; sent into a silence already
    // told (a dialog closing), nothing would judge it again. Its read is owed, as a read that
    // failed on the silence is, and starts once the processor answers again.
    if (awaiting && LinkReach::silent() && !connStateTimer->isActive() && !readSync.isRunning()) {
        readSync.failed();
        awaiting = false;
    }
    LinkReach::setAwaiting(awaiting);
    showLinkCondition();
}

void Appproject::sendLinkCheck(LinkState kind, LinkCheck how)
{
    // What the processor still owes comes ahead of the check's answer: a timed check is given
    // the watch's time then, not the connect button's.
    const bool owedAhead = answerWatch && answerWatch->isWatching()
                               ? answerWatch->owesAnswers() || readSync.isRunning()
                               : answersOwedAtDrop;
    const bool asks = kind == LinkNetwork || kind == LinkSerialPort;
    if (asks)
        Commandlayer::setLinkState(kind);
    emit sigMainSetLinkState();
    linkCheckOwed = asks;
    if (how == LinkCheck::Timed)
        connStateTimer->start(owedAhead ? qMax(linkTimings.connCheckMs, linkTimings.noAnswerMs)
                                        : linkTimings.connCheckMs);
    setLinkAwaiting(true);
}

void Appproject::noteLinkAnswer(const QString &key)
{
    // The processor's own reports prove nothing; its word on the link is replyLinkState's.
    if (!linkCheckOwed || key == QLatin1String("linkstate") || key == QLatin1String("temperature")
        || !AnswerWatch::isAnswer(key))
        return;
    const LinkState running = Commandlayer::getLinkState();
    if (running != LinkNetwork && running != LinkSerialPort)
        return;
    // The processor answers on the link the check went on: the link is up, and the read starts
    // now. The check's own answer, queued behind this one, then changes nothing; lost on the way,
    // it holds nothing back.
    answersOwedAtDrop = false;
    connStateTimer->stop();
    if (LinkReach::confirmed() != running) {
        (running == LinkNetwork ? ui->btnNetwork : ui->btnSerialport)->setChecked(true);
        showLinkIndicators(running);
        linkCheckOwed = false;
        if (LinkReach::awaiting())
            setLinkAwaiting(false);
        if (!readSync.isRunning())
            startDataSync();
    }
}

void Appproject::showProcessorSilence(bool silent)
{
    if (silent)
        qCWarning(lcApp) << LOG_WHERE("Appproject::showProcessorSilence") << "queries unanswered for"
                         << linkTimings.noAnswerMs << "ms";
    LinkReach::setSilent(silent);
    showLinkCondition();
    // The check a wall press or a dialog sent on the confirmed link went unanswered: the read it
    // was to start fails on the silence as a read under way does, and is owed once the processor
    // answers again. A connect button's check tells its own failure.
    if (silent && LinkReach::awaiting() && !readSync.isRunning() && !connStateTimer->isActive())
        failDataSync("the link check went unanswered");
    // Nothing else may ask a silent processor anything (the gate holds the operator's texts, a
    // failed read waits for an answer): it is asked at the link check's pace until it answers.
    if (!silent) {
        if (silentLinkTimer)
            silentLinkTimer->stop();
        return;
    }
    if (!silentLinkTimer) {
        silentLinkTimer = new QTimer(this);
        connect(silentLinkTimer, &QTimer::timeout, this, &Appproject::checkSilentLink);
    }
    silentLinkTimer->start(linkTimings.connCheckMs);
}

void Appproject::checkSilentLink()
{
    const LinkState confirmed = LinkReach::confirmed();
    if (!LinkReach::silent() || (confirmed != LinkNetwork && confirmed != LinkSerialPort)
        || Commandlayer::getLinkState() != confirmed) {
        silentLinkTimer->stop();
        return;
    }
    // A read under way asks on its own.
    if (readSync.isRunning())
        return;
    qCInfo(lcApp) << LOG_WHERE("Appproject::checkSilentLink") << "the processor is silent: asked again";
    // The wall count, which the processor always answers and a read waits for: its answer ends
    // the silence and starts a read owed once the answers pause, as any answer does; the
    // processor's own reports do neither.
    Commandlayer::sendLinkQuery(LinkSync(), Commandlayer::querySplitCount(kMachine).command);
}

bool Appproject::linkSocketReady()
{
    bool bound = false;
    QMetaObject::invokeMethod(linkLoop, &RsMachineThread::ensureBound, Qt::BlockingQueuedConnection, &bound);
    if (bound)
        return true;
    ui->btnDisconnect->setChecked(true);
    showLinkIndicators(LinkDisconnected);
    showNotice(tr("Primit"), tr("The local port %1 is in use by another program: the network link cannot be opened.")
                                 .arg(linkLoop->localPort()));
    return false;
}

void Appproject::on_btnNetwork_clicked()
{
    syncWaitBoxDismissed = false;
    // Chosen, whether or not it comes up.
    LinkReach::setChosen(true);
    const QString card = Globals::getNetCard();
    if (!card.isEmpty()) {
        const QString device = Commandlayer::getNetworkInfo().ip;
        switch (NetSegment::compare(device, card)) {
        case NetSegment::Different:
            showNotice(tr("Warning"), tr("The control device and the splicer are not in the same LAN segment!!!"));
            ui->btnDisconnect->setChecked(true);
            return;
        case NetSegment::Unknown:
            // Nothing to compare; the link check reports a device that cannot be reached.
            qCDebug(lcApp) << LOG_WHERE("Appproject::on_btnNetwork_clicked") << "segment not compared, device" << device
                     << "card" << card;
            break;
        case NetSegment::Same:
            break;
        }
    }
    if (!linkSocketReady())
        return;
    sendLinkCheck(LinkNetwork, LinkCheck::Timed);
}

void Appproject::on_btnSerialport_clicked()
{
    syncWaitBoxDismissed = false;
    LinkReach::setChosen(true);
    sendLinkCheck(LinkSerialPort, LinkCheck::Timed);
}

void Appproject::on_btnDisconnect_clicked()
{
    Commandlayer::setLinkState(LinkDisconnected);
    emit sigMainSetLinkState();
    ui->btnDisconnect->setChecked(true);
    showLinkIndicators(LinkDisconnected);
    // The user has given up on the link: neither the check nor a running sync may report a
    // failure for it afterwards.
    connStateTimer->stop();
    linkCheckOwed = false;
    setLinkAwaiting(false);
    readSync.dropOwed();
    if (readSync.isRunning())
        endDataSync(" finist error");
    else if (syncWaitBox)
        syncWaitBox->close();
}

void Appproject::followLinkState()
{
    if (Commandlayer::getLinkState() == LinkReach::confirmed())
        return;
    // Until the processor confirms a link again, the window shows none.
    ui->btnDisconnect->setChecked(true);
    showLinkIndicators(LinkDisconnected);
}

void Appproject::slot_setScnWallSync()
{
    sendLinkCheck(LinkReach::confirmed(), LinkCheck::Untimed);
}

void Appproject::setConnState()
{
    // One-shot. Settled before any notice: the notice's own event loop must not see the check
    // still pending and report twice.
    connStateTimer->stop();
    if (LinkReach::awaiting()) {
        setLinkAwaiting(false);
        // No read follows: the box a dropped read left goes.
        if (!readSync.isRunning() && syncWaitBox)
            syncWaitBox->close();
        ui->btnDisconnect->setChecked(true);
        showLinkIndicators(LinkDisconnected);
        // Withdrawn when a late answer confirms the link after all.
        notices->post(QStringLiteral("link"), tr("Primit"), tr("Connection Failed!!!"));
    } else {
        showNotice(tr("Primit"), tr("Connect Successfully!!!"));
    }
}

void Appproject::replyLinkState(const Reply::LinkStateRecord &r)
{
    LinkState confirmed;
    switch (r.kind) {
    case Reply::LinkKind::SerialPort:
        qCDebug(lcApp) << "................serial port;";
        ui->btnSerialport->setChecked(true);
        confirmed = LinkSerialPort;
        break;
    case Reply::LinkKind::Network:
        qCDebug(lcApp) << "................net work;";
        ui->btnNetwork->setChecked(true);
        confirmed = LinkNetwork;
        break;
    case Reply::LinkKind::Disconnected:
    default:
        qCDebug(lcApp) << "................disconnect;";
        ui->btnDisconnect->setChecked(true);
        confirmed = LinkDisconnected;
        break;
    }
    const LinkState before = LinkReach::confirmed();
    // The processor has said what the link is: the check is answered.
    linkCheckOwed = false;
    const int wall = wallRead.wall() >= 0 ? wallRead.wall() : workState;
    showLinkIndicators(confirmed);
    // The processor says the link is down: a read it was answering ends now, told in the past
    // (the box stands while the link comes back and the next read runs); its next answer that
    // the link is up reads it again.
    if (confirmed == LinkDisconnected && readSync.isRunning()) {
        endDataSync("the processor reports the link down");
        notices->post(QStringLiteral("syncFailed"), tr("Primit"),
                      tr("Sync Data Failed!!!") + QLatin1Char('\n')
                          + tr("The processor reported the link down: %1 was not read.").arg(wallNameOf(wall)));
    }

    if (!LinkReach::awaiting()) {
        // A late answer to a check that had failed: the link chosen is up after all, and the
        // processor is read as after a check it answered in time.
        if (before == LinkDisconnected && confirmed != LinkDisconnected
            && Commandlayer::getLinkState() != LinkDisconnected && !readSync.isRunning())
            startDataSync();
        return;
    }
    connStateTimer->stop();
    setLinkAwaiting(false);
    if (confirmed == LinkDisconnected)
        notices->post(QStringLiteral("link"), tr("Primit"), tr("Connection Failed!!!"));
    else
        startDataSync();
}

void Appproject::resumeOwedSync()
{
    // A link check waiting for its answer starts the read when answered: the processor answers
    // it behind what it still owes, so one press reads once.
    if (!readSync.owedDue() || LinkReach::awaiting())
        return;
    const LinkState confirmed = LinkReach::confirmed();
    if (confirmed != LinkNetwork && confirmed != LinkSerialPort) {
        readSync.dropOwed();
        return;
    }
    qCInfo(lcApp) << LOG_WHERE("Appproject::resumeOwedSync") << "the processor answers again: sync restarted";
    startDataSync();
}

void Appproject::startDataSync()
{
    // Centralised control: the gate forwards none of the read's queries, so nothing could answer
    // them; the walls stay as the store holds them.
    if (!Globals::appCtrlType) {
        readSync.dropOwed();
        return;
    }
    // Kept once the processor names the wall read.
    savedSceneStreams.clear();
    savedSceneStreamsWall = -1;
    // Scenes are cleared at the end, for the wall the sync read: the wall shown now may not be it.
    replyLossesAtSync = replyLossTotal();
    // Another wall's read still open is cut short: the store keeps what it had. A refresh of the
    // window list is the read's to bring.
    wallRead.start();
    listRefresh.cancel();
    listRefresh.clearQueue();
    refreshScenes.clear();
    if (syncRetryTimer)
        syncRetryTimer->stop();
    readSync.started();
    syncDelayTimer->stop();
    syncTimer->start(linkTimings.syncTickMs);
    openSyncWaitBox();
}

bool Appproject::syncProcessorChange()
{
    // A link check waiting for its answer starts the read when answered.
    if (readSync.isRunning() || LinkReach::linkDown() || LinkReach::awaiting())
        return false;
    const LinkState confirmed = LinkReach::confirmed();
    if (confirmed != LinkNetwork && confirmed != LinkSerialPort)
        return false;
    qCInfo(lcApp) << LOG_WHERE("Appproject::syncProcessorChange") << "the processor changed its walls: sync started";
    startDataSync();
    return true;
}

void Appproject::openSyncWaitBox()
{
    // A read dropped for another wall leaves its box up for the next.
    if (syncWaitBox && syncWaitBox->isVisible()) {
        showReadProgress();
        return;
    }
    // Closed by the operator for this read: it does not come back.
    if (syncWaitBoxDismissed)
        return;
    // Modal to the main window, without a loop of its own: the sync goes on in the replies
    // behind the one that started it. A dialog open over the main window stays usable: its
    // presses act (or say why they cannot), never meet a box that swallows them unseen.
    auto *waiting = new YZKWaiting(this);
    // The frameless form leaves it no window kind: a window of its own, not a child drawn inside.
    waiting->setWindowFlags(waiting->windowFlags() | Qt::Dialog);
    syncWaitBox = waiting;
    waiting->setAttribute(Qt::WA_DeleteOnClose);
    waiting->setWindowModality(Qt::WindowModal);
    connect(this, &Appproject::sgn_finishSyncDevInfo, waiting, &QWidget::close);
    connect(this, &QObject::destroyed, waiting, &QWidget::close);
    if (auto *exit = waiting->findChild<QAbstractButton *>(QStringLiteral("btnExit")))
        connect(exit, &QAbstractButton::clicked, this, [this] { syncWaitBoxDismissed = true; });
    showReadProgress();
    waiting->show();
}

void Appproject::showReadProgress()
{
    auto *box = qobject_cast<YZKWaiting *>(syncWaitBox.data());
    if (!box)
        return;
    // Until the processor names the wall it reads, the splice wall shown last.
    const int wall = wallRead.wall() >= 0 && readSync.isRunning() ? wallRead.wall() : Globals::currSWallIndex;
    if (!readSync.isRunning()) {
        // A read dropped for another wall leaves the box to the next, which starts once the
        // processor has answered what it still owes.
        box->setWaitDetail(tr("Reading %1 from the processor: the read starts once the processor has given "
                              "the answers it still owes. You may close this box and go on working; the read "
                              "goes on.")
                               .arg(WallNames::shown(Globals::getWallInfo(wall).name, wall)));
        return;
    }
    // The last step (the wall's scenes, windows and the read's end) counts as one answer.
    const int total = wallRead.askedCount() + readSync.queue().size() + 1;
    box->setWaitDetail(tr("Reading %1 from the processor: %2 of %3 answers so far. You may close this box and "
                          "go on working; the read goes on.")
                           .arg(WallNames::shown(Globals::getWallInfo(wall).name, wall))
                           .arg(wallRead.answeredCount())
                           .arg(total));
}

void Appproject::showWaitingDialog(QString text)
{
    auto *waiting = new YZKWaiting;
    waiting->setModal(true);
    if (!text.isEmpty())
        waiting->setWaitText(text);
    connect(this, &Appproject::sgn_finishSyncDevInfo, waiting, &QWidget::close);
    waiting->exec();
    waiting->deleteLater();
}

void Appproject::timer_queryDevInfo()
{
    showReadProgress();
    const ReadSync::Tick t = readSync.tick(!wallRead.awaitsFence() && !wallRead.answersPending());
    if (t.lastQueries) {
        sendLastReadQueries();
        return;
    }
    if (t.askAgain) {
        askAgainOrFail(t.askAgain);
        return;
    }
    if (!t.send.isEmpty()) {
        wallRead.noteAsked(t.send);
        // The sync is the link's own: it goes on while an unanswered query shows as silence.
        Commandlayer::sendLinkQuery(LinkSync(), t.send);
        qCDebug(lcApp) << "Appproject::timer_queryDevInfo" << " finist ing";
    }
    if (t.armDelayMs >= 0)
        syncDelayTimer->start(t.armDelayMs * linkTimings.itemDelayPercent / 100);
    if (t.delayReleased)
        syncDelayTimer->stop();
    if (t.endInError)
        endDataSync(" finist error");
}

void Appproject::askAgainOrFail(const char *why)
{
    // As a parameter list is read whole: each answer still missing is asked for once more, and
    // the read fails only when the processor stays silent after that, naming what did not come.
    const QStringList again = wallRead.askAgain();
    if (again.isEmpty()) {
        failDataSync(why);
        return;
    }
    qCWarning(lcApp) << LOG_WHERE("Appproject::askAgainOrFail") << "no answer came, asked again:" << again;
    for (const QString &query : again)
        Commandlayer::sendLinkQuery(LinkSync(), query);
    readSync.askedAgain();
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
        return Appproject::tr("the number of walls");
    case ReplyKeys::Missing::InputCountMissing:
        return fence ? Appproject::tr("the end of the read of %1").arg(wallNameOf(wall))
                     : Appproject::tr("the input count of %1").arg(wallNameOf(wall));
    case ReplyKeys::Missing::InputMissing:
        return Appproject::tr("input %1 of %2").arg(query.value(4).toInt() + 1).arg(wallNameOf(wall));
    case ReplyKeys::Missing::LayoutMissing:
        return Appproject::tr("the layout of %1").arg(wallNameOf(wall));
    case ReplyKeys::Missing::ScreensMissing:
        return Appproject::tr("screens %1 of %2").arg(each, wallNameOf(wall));
    case ReplyKeys::Missing::CbdAreasMissing:
        return Appproject::tr("CBD areas %1 of %2").arg(each, wallNameOf(wall));
    case ReplyKeys::Missing::PictureMissing:
        return Appproject::tr("the background picture of %1").arg(wallNameOf(wall));
    case ReplyKeys::Missing::BannerMissing:
        return Appproject::tr("the banner of %1").arg(wallNameOf(wall));
    case ReplyKeys::Missing::ScreenControlMissing:
        return Appproject::tr("the display units' control reported with %1").arg(wallNameOf(wall));
    case ReplyKeys::Missing::OutputTimingMissing:
        return Appproject::tr("the custom output timing reported with %1").arg(wallNameOf(wall));
    case ReplyKeys::Missing::AsQueried:
        break;
    }
    if (query.isEmpty())
        return QLatin1String(row ? row->key : "");
    return QLatin1Char('<') + query.join(QLatin1Char(',')) + QLatin1Char('>');
}

} // namespace

Appproject::MissingNames Appproject::readMissingNames() const
{
    MissingNames names;
    for (const WallRead::Missing &m : wallRead.missing()) {
        // "<webget,KEY,machine,wall,input>"
        const QStringList f = m.query.mid(1, m.query.size() - 2).split(QLatin1Char(','));
        const QString name = answerName(ReplyKeys::find(f.value(1)), f, m.fence, f.value(3).toInt(), {});
        (m.lost ? names.lost : names.unanswered) << name;
    }
    // The layout's answer came: what of its rest did not was lost on the way.
    for (const WallRead::MissingPart &part : wallRead.missingParts())
        names.lost << answerName(part.row, {}, false, wallRead.wall(), part.items);
    return names;
}

QString Appproject::leftOutText(int wall, const WallRead::LeftOut &left) const
{
    if (left.isEmpty())
        return QString();
    QStringList names;
    for (const int id : left.windows)
        names << tr("window %1").arg(id);
    for (const ModeInfo &scene : left.scenes)
        names << tr("scene %1 \"%2\"").arg(scene.number).arg(scene.name);
    return tr("The processor did not list these of %1, also when asked again, so they were taken off: %2.")
        .arg(wallNameOf(wall), names.join(QStringLiteral("; ")));
}

void Appproject::checkReadWhole()
{
    if (!readSync.isRunning() || !wallRead.awaitsFence() || wallRead.answersPending())
        return;
    const int wall = wallRead.wall();
    // What one read left out is asked for again before anything goes for it: screens of the
    // layout, and a window or scene the client holds that the lists did not name.
    QList<int> heldWindows;
    if (workArea->getWallInfo().workIndex == wall) {
        // A window opened since the lists were asked is the canvas's own (commitWallRead); one
        // shown then is the processor's to list, whatever the operator did to it since.
        for (WorkWinFrame *win : workArea->windowList(true)) {
            const int id = win->getWindowInfo().winId;
            if (id > 0 && (wallRead.heldWhenAsked().contains(id) || Globals::windowStamp(wall, id) <= wallRead.listMark()))
                heldWindows << id;
        }
    }
    const QList<ModeInfo> scenesNow = workArea->getWallModeList().value(wall);
    QStringList again;
    if (!wallRead.missingParts().isEmpty() && wallRead.askLayoutAgain())
        again << Commandlayer::querySplitInfo(kMachine, wall).command;
    if (wallRead.listsLack(heldWindows, scenesNow) && wallRead.askListsAgain()) {
        again << Commandlayer::querySplitModeInfo(kMachine, wall).command
              << Commandlayer::querySplitWinInfo(kMachine, wall).command;
    }
    if (!again.isEmpty()) {
        qCWarning(lcApp) << LOG_WHERE("Appproject::checkReadWhole") << "the read of wall" << wall
                         << "left things out, asked again:" << again << "windows held" << heldWindows
                         << "scenes held" << scenesNow.size();
        for (const QString &query : qAsConst(again)) {
            wallRead.noteAsked(query);
            Commandlayer::sendLinkQuery(LinkSync(), query);
        }
        const QString fence = Commandlayer::querySplitMatrixInfo(kMachine, wall).command;
        wallRead.awaitFenceAgain(fence);
        Commandlayer::sendLinkQuery(LinkSync(), fence);
        readSync.askedAgain();
        return;
    }
    if (!wallRead.missingParts().isEmpty()) {
        // Lost, also when asked again: the same account as any answer missing, and asked again
        // at the link check's pace until the processor answers.
        failDataSync("the layout's answer is not whole: the wall's read is not whole");
        return;
    }
    // Left out by the lists asked again too: they go with the read, and the operator is told.
    const QString leftOut = leftOutText(wall, wallRead.leftOut(heldWindows, scenesNow));
    if (commitWallRead() && !leftOut.isEmpty())
        notices->post(QStringLiteral("readLeftOut"), tr("Primit"), leftOut);
}

void Appproject::failDataSync(const char *why)
{
    // The wall the read was for: the one it named, or before its first answer the one shown.
    const int wall = wallRead.wall() >= 0 ? wallRead.wall() : workState;
    const MissingNames missing = readMissingNames();
    endDataSync(why);
    // Read again once the processor answers again and its answers have paused.
    readSync.failed();
    // A read that failed on the processor's silence: the status bar and the refusals say so from
    // the box on, until it answers again.
    LinkReach::noteSilence();
    // Answers lost on the way are told as lost: the processor answered what went after them.
    QString text = tr("Sync Data Failed!!!");
    if (missing.lost.isEmpty() || !missing.unanswered.isEmpty())
        text += QLatin1Char('\n') + tr("The processor did not answer: %1 could not be read.").arg(wallNameOf(wall));
    else
        text += QLatin1Char('\n')
                + tr("%1 could not be read: the processor answered the read, but answers of it were lost on the way.")
                      .arg(wallNameOf(wall));
    if (!missing.lost.isEmpty())
        text += QLatin1Char('\n')
                + tr("Lost on the way, also when asked again: %1.").arg(missing.lost.join(QStringLiteral("; ")));
    if (!missing.unanswered.isEmpty())
        text += QLatin1Char('\n')
                + tr("Not answered, also when asked again: %1.").arg(missing.unanswered.join(QStringLiteral("; ")));
    notices->post(QStringLiteral("syncFailed"), tr("Primit"), text);
}

void Appproject::owedSyncAfterQuiet()
{
    readSync.owedAfterQuiet();
    noteProcessorFrame(QString());
}

void Appproject::noteProcessorFrame(const QString &key)
{
    const ReplyKeys::Key *row = key.isEmpty() ? nullptr : ReplyKeys::find(key);
    // The processor's own reports (its temperature, the link) do not show that it is answering
    // the read: only a frame a read may be waiting for ends the silence. Between reads, the
    // answer to a link check shows it answering again, as it does to the silence watch.
    const bool readAnswer = !row || row->read != ReplyKeys::ReadPart::Live
                            || (!readSync.isRunning() && AnswerWatch::isAnswer(key));
    const ReadSync::Resume resume = readSync.processorFrame(readAnswer);
    if (resume == ReadSync::Resume::Nothing)
        return;
    if (resume == ReadSync::Resume::Soon) {
        // Started once this reply and those queued with it are handled.
        QMetaObject::invokeMethod(this, &Appproject::resumeOwedSync, Qt::QueuedConnection);
        return;
    }
    if (!syncRetryTimer) {
        syncRetryTimer = new QTimer(this);
        syncRetryTimer->setSingleShot(true);
        connect(syncRetryTimer, &QTimer::timeout, this, [this] {
            readSync.quietCame();
            resumeOwedSync();
        });
    }
    if (resume == ReadSync::Resume::QuietAgain || !syncRetryTimer->isActive())
        syncRetryTimer->start(ReadSync::kRetryQuietTicks * linkTimings.syncTickMs);
}

void Appproject::readWallWindowsAgain(int wall)
{
    Commandlayer::sendLinkQuery(LinkSync(), Commandlayer::querySplitWinInfo(kMachine, wall).command);
}

void Appproject::sendLastReadQueries()
{
    // The scenes and windows of the wall read, each list answered frame by frame with no end
    // and an empty one not at all; then a query the processor always answers, after them.
    const int wall = wallRead.wall() >= 0 ? wallRead.wall() : workState;
    Commandlayer::sendLinkQuery(LinkSync(), Commandlayer::querySplitModeInfo(kMachine, wall).command);
    readWallWindowsAgain(wall);
    const QString fence = Commandlayer::querySplitMatrixInfo(kMachine, wall).command;
    wallRead.awaitFence(wall, fence, workArea->getWallModeList().value(wall));
    QSet<int> shown;
    if (workArea->getWallInfo().workIndex == wall) {
        for (WorkWinFrame *win : workArea->windowList(true))
            shown.insert(win->getWindowInfo().winId);
    }
    wallRead.noteWindowsWhenAsked(shown);
    Commandlayer::sendLinkQuery(LinkSync(), fence);
    readSync.lastQueriesSent();
}

bool Appproject::commitWallRead()
{
    const int wall = wallRead.wall();
    // A read during which replies were lost on the way in is not taken: the operator was told
    // of the loss, and the wall is read again.
    checkReplyLosses();
    if (replyLossTotal() != replyLossesAtSync) {
        qCWarning(lcApp) << LOG_WHERE("Appproject::commitWallRead") << "replies were lost during the read of wall"
                         << wall << ": not taken, read again";
        endDataSync("replies lost: the read is not taken");
        replyLossesAtSync = replyLossTotal();
        // Read again once; a processor whose answers keep going missing is not read in a loop.
        const bool again = readSync.rereadAfterLoss();
        // The processor has just answered: the next read starts once it is quiet.
        if (again)
            owedSyncAfterQuiet();
        notices->post(QStringLiteral("syncLost"), tr("Primit"),
                      again ? tr("Replies of the processor went missing while the wall was read, so the read "
                                 "is not taken. The wall is read again.")
                            : tr("Replies of the processor went missing while the wall was read, so the read "
                                 "is not taken. Read the wall again with LAN or its wall button."));
        return false;
    }
    readSync.taken();
    // The wall read is no longer the one shown (the page changed meanwhile): nothing of it is
    // taken, the wall keeps its last whole picture, and the wall shown is read when a read follows.
    if (wall < 0 || workState != wall) {
        qCWarning(lcApp) << LOG_WHERE("Appproject::commitWallRead") << "wall" << wall
                         << "no longer shown: its read is not taken";
        endDataSync("the wall read is no longer shown");
        return false;
    }
    const QList<WallRead::Frame> frames = wallRead.gathered();
    const QList<ModeInfo> asked = wallRead.scenesWhenAsked();
    const QList<ModeInfo> reportedScenes = wallRead.reportedScenes();
    const QList<Reply::WinData> reportedWindows = wallRead.reportedWindows();
    const QSet<int> listedWindows = wallRead.keptWindows();
    const QHash<int, bool> readStates = wallRead.windowStates();
    const QList<quint64> windowMarks = wallRead.windowMarks();
    const quint64 listMark = wallRead.listMark();
    const QSet<int> heldWhenAsked = wallRead.heldWhenAsked();
    wallRead.close();
    // A window written after the read's last report of it came (after the lists were asked, when
    // none reported it) stays as the canvas holds it now, open or closed, whatever the views the
    // facts redo draw (model/globals.h, "The order of writes").
    QSet<int> newerWindows;
    StoreWinList keptWindows;
    // The states the canvas holds before the facts redo its views.
    QHash<int, bool> heldStates;
    if (workArea->getWallInfo().workIndex == wall && workState == wall) {
        heldStates = workArea->windowStates();
        QHash<int, quint64> reportedAt;
        for (int i = 0; i < reportedWindows.size(); ++i)
            reportedAt.insert(reportedWindows.at(i).winIndex, windowMarks.value(i, listMark));
        const StoreWinList held = workArea->storedWindows();
        QSet<int> ids;
        for (const StoreWinInfo &win : held)
            ids.insert(win.winInfo.winId);
        for (auto it = reportedAt.constBegin(); it != reportedAt.constEnd(); ++it)
            ids.insert(it.key());
        for (const int id : qAsConst(ids)) {
            // One the lists left out that was shown when they were asked is gone at the processor
            // (an edit does not bring it back); one opened since stays.
            if (!reportedAt.contains(id) && heldWhenAsked.contains(id))
                continue;
            if (id > 0 && Globals::windowStamp(wall, id) > reportedAt.value(id, listMark))
                newerWindows.insert(id);
        }
        for (const StoreWinInfo &win : held) {
            if (newerWindows.contains(win.winInfo.winId))
                keptWindows.append(win);
        }
        if (!newerWindows.isEmpty())
            qCDebug(lcApp) << LOG_WHERE("Appproject::commitWallRead") << "windows written since the read's report:"
                           << newerWindows;
    }

    // The processor's facts go into the store as it stands now, in the order they came, each by
    // its usual handler; the views follow once, after all of it.
    Replies::Effects views;
    QStringList screenPorts;
    bool needConfig = false;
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
        replayWall = wall;
        for (const WallRead::Frame &f : frames) {
            const ReplyEntry *entry = replyEntry(f.key);
            if (!entry)
                continue;
            QList<Replies::Effects> held;
            heldEffects = &held;
            readSync.setFrameAnswers(f.answersSync);
            Globals::listWrittenFacts();
            (this->*(entry->run))(f.fields);
            // What the frame's effects write is the frame's too.
            for (const Replies::Effects &e : qAsConst(held)) {
                if (e.applied && e.reloadScreenCtrlFile)
                    Globals::loadScreenCtrlInfoFile();
            }
            for (const quint64 fact : Globals::takeWrittenFacts())
                lastFrameOf.insert(fact, f.mark);
            readSync.setFrameAnswers(false);
            heldEffects = nullptr;
            for (const Replies::Effects &e : qAsConst(held)) {
                if (!e.applied)
                    continue;
                // What the handlers after it read of the window.
                if (e.setSavedInputs) {
                    savedInputList = e.savedInputs;
                    savedInputWall = e.savedInputsWall;
                }
                if (e.previewFlagChanged)
                    previewFlagChanged = true;
                if (!e.missingScreenPort.isEmpty())
                    screenPorts.append(e.missingScreenPort);
                needConfig = needConfig || e.notifyNeedConfig;
                mergeViews(views, e);
            }
        }
        replayWall = -1;
        // A new wall count started the walls again: nothing of the old ones goes back.
        QSet<quint64> newer;
        for (auto it = lastFrameOf.constBegin(); it != lastFrameOf.constEnd(); ++it) {
            if (stampsBefore.value(it.key()) > it.value())
                newer.insert(it.key());
        }
        if (!newer.isEmpty() && Globals::spliceNumber == wallCountBefore) {
            Globals::restoreFacts(newer, wallsBefore, inputsBefore);
            views.canvasWall = wall;
            views.canvasOverlays = wall;
            views.rebuildInputTree = true;
            views.applied = true;
        }

        // The wall's scenes as the processor lists them, each keeping what the client holds of
        // it; what the operator did to a scene since the list was asked stands.
        if (wall >= 0 && wall < int(StateFiles::kMaxWalls)) {
            pendingScenes.erase(std::remove_if(pendingScenes.begin(), pendingScenes.end(),
                                               [wall](const QPair<int, ModeInfo> &p) { return p.first == wall; }),
                                pendingScenes.end());
            mergeReportedScenes(wall, asked, reportedScenes);
        }
        if (wall >= 0 && wall < Globals::spliceNumber)
            Globals::setWallRead(wall, true);
    }

    // The views follow the store, then the canvas takes the windows reported.
    views.syncComplete = views.syncComplete || !frames.isEmpty();
    for (const QString &port : qAsConst(screenPorts)) {
        Replies::Effects told;
        told.applied = true;
        told.missingScreenPort = port;
        applyReplyEffects(told);
    }
    if (needConfig) {
        Replies::Effects told;
        told.applied = true;
        told.notifyNeedConfig = true;
        applyReplyEffects(told);
    }
    applyReplyEffects(views);
    if (views.syncComplete)
        followPreviewBoards();
    flushCanvasRefresh();
    if (workArea->getWallInfo().workIndex == wall && workState == wall) {
        workArea->closeWindowsExcept(newerWindows);
        canvasFromStore = false;
        // A window the lists asked again left out after the lists before named it is closed;
        // one written since its report stays as the canvas holds it.
        QSet<int> placed;
        for (const Reply::WinData &win : reportedWindows) {
            if (listedWindows.contains(win.winIndex) && !newerWindows.contains(win.winIndex)) {
                workArea->setSplitWinInfo(win);
                placed.insert(win.winIndex);
            }
        }
        // A window report carries no state: each window placed takes the state last written to
        // its number (model/globals.h, "The order of writes"). The canvas took each state as it
        // came; the read holds those of windows it did not show, unless the wall was reset or
        // the window opened since.
        for (const int id : qAsConst(placed)) {
            if (heldStates.contains(id))
                workArea->setWindowActive(id, heldStates.value(id));
            else if (readStates.contains(id) && Globals::windowStateStamp(wall, id) > Globals::windowStamp(wall, id))
                workArea->setWindowActive(id, readStates.value(id));
        }
        // In the processor's order; the windows written since, as they were, above those.
        workArea->stackInListOrder(reportedWindows);
        workArea->putBackWindows(keptWindows, newerWindows);
        workArea->saveWorkWinInfo();
    } else {
        qCWarning(lcApp) << LOG_WHERE("Appproject::commitWallRead") << "wall" << wall
                         << "no longer shown: its stored windows kept";
    }
    setSpliceModeInit();

    syncTimer->stop();
    qCDebug(lcApp) << "Appproject::timer_queryDevInfo" << " finist ok";
    if (replyLossShown) {
        replyLossShown = false;
        showLinkCondition();
    }
    // The notices of failed reads and of replies lost no longer hold: the wall was read whole.
    for (const char *kind : {"syncFailed", "syncLost", "replyLoss"})
        notices->withdraw(QLatin1String(kind));
    endDataSync(" finist ok");
    return true;
}

void Appproject::dropWallRead(const char *why)
{
    if (!readSync.isRunning())
        return;
    // The read that follows is started by whoever dropped this one; a link check waiting for
    // its answer still waits, and the wait box stands until that read ends. The answers the
    // read dropped still owes go to no wall.
    wallRead.drop(why);
    stopSync(why);
}

void Appproject::stopSync(const char *why)
{
    wallRead.abandon(why);
    syncTimer->stop();
    readSync.stopped();
}

void Appproject::endDataSync(const char *line)
{
    stopSync(line);
    setLinkAwaiting(false);
    syncWaitBoxDismissed = false;
    qCDebug(lcApp) << "Appproject::timer_queryDevInfo" << line;
    emit sgn_finishSyncDevInfo();
}

void Appproject::timer_queryInputMainInfo()
{
    readSync.delayReleased();
    syncDelayTimer->stop();
}

// The refresh buttons ask the processor again: the operator's queries, refused while the link
// is down before anything is cleared.
void Appproject::on_pbtnUpdateWallInfo_clicked()
{
    if (!processorActionAllowed("Appproject::on_pbtnUpdateWallInfo_clicked"))
        return;
    Commandlayer::getSplitsCntInfo(kMachine);
}

void Appproject::on_pbtnUpdateCh_clicked()
{
    if (!processorActionAllowed("Appproject::on_pbtnUpdateCh_clicked"))
        return;
    Commandlayer::getMatrixInfo(kMachine, workState);
}

void Appproject::on_pbtnUpdateModel_clicked()
{
    if (!processorActionAllowed("Appproject::on_pbtnUpdateModel_clicked"))
        return;
    pressListRefresh(ListRefresh::Kind::Scenes);
}

void Appproject::on_pbtnUpdateWin_clicked()
{
    if (!processorActionAllowed("Appproject::on_pbtnUpdateWin_clicked"))
        return;
    pressListRefresh(ListRefresh::Kind::Windows);
}

namespace {

void askList(ListRefresh::Kind kind, int wall)
{
    if (kind == ListRefresh::Kind::Windows)
        Commandlayer::getSplitWinInfo(kMachine, wall);
    else
        Commandlayer::getModelInfo(kMachine, wall);
}

} // namespace

void Appproject::pressListRefresh(ListRefresh::Kind kind)
{
    // A read under way brings the lists whole; the list asked now is left to it.
    if (windowReportsLeftToRead() || workArea->getWallInfo().workIndex != workState || workState < 0
        || workState >= Globals::spliceNumber) {
        askList(kind, workState);
        return;
    }
    if (listRefresh.isOpen()) {
        // Both lists end at the same fence: the press waits for the refresh running.
        qCInfo(lcApp) << LOG_WHERE("Appproject::pressListRefresh") << "waits for the refresh running";
        listRefresh.queue(kind);
        checkListRefreshStalled();
        return;
    }
    startListRefresh(kind);
}

void Appproject::checkListRefreshStalled()
{
    if (!listRefresh.isOpen())
        return;
    const qint64 left = linkTimings.noAnswerMs - listRefresh.openFor();
    if (left > 0) {
        QTimer::singleShot(int(left), this, &Appproject::checkListRefreshStalled);
        return;
    }
    // Its answers stopped coming: it ends, taking nothing off, and the press that waits starts.
    qCWarning(lcApp) << LOG_WHERE("Appproject::checkListRefreshStalled") << "the refresh of wall"
                     << listRefresh.wall() << "was not answered whole: nothing of it taken off";
    listRefresh.cancel();
    refreshScenes.clear();
    endListRefresh();
}

void Appproject::startListRefresh(ListRefresh::Kind kind)
{
    // What the wall holds stays until two lists leave it out: the list, then the read's fence,
    // which the processor answers after it.
    const int wall = workState;
    QSet<int> held;
    std::function<bool(int)> changedSincePress;
    if (kind == ListRefresh::Kind::Windows) {
        for (WorkWinFrame *win : workArea->windowList(true))
            held.insert(win->getWindowInfo().winId);
        changedSincePress = [wall, mark = Globals::writeMark()](int id) { return Globals::windowStamp(wall, id) > mark; };
    } else {
        if (sceneRepliesPending())
            flushSceneReplies();
        refreshScenesAtPress = workArea->getWallModeList().value(wall);
        refreshScenes.clear();
        for (const ModeInfo &scene : qAsConst(refreshScenesAtPress))
            held.insert(scene.number);
        changedSincePress = [this, wall](int number) {
            return SceneMerge::changedSinceAsked(refreshScenesAtPress, workArea->getWallModeList().value(wall), number);
        };
    }
    const QString fence = Commandlayer::querySplitMatrixInfo(kMachine, wall).command;
    listRefresh.start(kind, wall, held, fence, std::move(changedSincePress));
    askList(kind, wall);
    Commandlayer::UI_SendCmdToService(fence);
}

void Appproject::listRefreshFenceCame()
{
    const int wall = listRefresh.wall();
    const ListRefresh::Kind kind = listRefresh.kind();
    // The wall left, or a read took the lists over: the read brings them whole.
    if (wall != workState || workArea->getWallInfo().workIndex != wall || windowReportsLeftToRead()) {
        listRefresh.cancel();
        refreshScenes.clear();
        endListRefresh();
        return;
    }
    QSet<int> gone;
    if (listRefresh.askAgain(&gone)) {
        qCInfo(lcApp) << LOG_WHERE("Appproject::listRefreshFenceCame") << "the list of wall" << wall
                      << "left items out: asked again" << gone;
        askList(kind, wall);
        Commandlayer::UI_SendCmdToService(Commandlayer::querySplitMatrixInfo(kMachine, wall).command);
        return;
    }
    if (!gone.isEmpty())
        qCInfo(lcApp) << LOG_WHERE("Appproject::listRefreshFenceCame") << "left out of wall" << wall
                      << "by two lists:" << gone;
    if (kind == ListRefresh::Kind::Scenes) {
        // The lists named the scenes reported; one both left out is set aside with what the
        // client holds of it, and a scene the operator changed since the press stays his.
        mergeReportedScenes(wall, refreshScenesAtPress, std::exchange(refreshScenes, QList<ModeInfo>()));
        setSpliceModeInit();
    } else if (!gone.isEmpty()) {
        QSet<int> kept;
        for (WorkWinFrame *win : workArea->windowList(true)) {
            if (!gone.contains(win->getWindowInfo().winId))
                kept.insert(win->getWindowInfo().winId);
        }
        StoreWinList stored;
        for (const StoreWinInfo &win : Globals::getWallInfo(wall).winList) {
            if (!gone.contains(win.winInfo.winId))
                stored.append(win);
        }
        for (const int id : qAsConst(gone))
            Globals::stampWindow(wall, id);
        workArea->closeWindowsExcept(kept);
        Globals::setWallWindows(wall, stored);
    }
    endListRefresh();
}

void Appproject::endListRefresh()
{
    if (const std::optional<ListRefresh::Kind> next = listRefresh.takeQueued())
        pressListRefresh(*next);
}

void Appproject::mergeReportedScenes(int wall, const QList<ModeInfo> &asked, const QList<ModeInfo> &reported)
{
    QList<QList<ModeInfo>> lists = workArea->getWallModeList();
    while (lists.size() <= wall)
        lists.append(QList<ModeInfo>());
    QStringList dropped;
    lists[wall] = SceneMerge::merge(wall, asked, lists.at(wall), reported, setAsideScenes, &dropped);
    workArea->setImportWallModeList(lists);
    setAsideScenes.saveIfChanged();
    SceneMerge::removePictures(dropped, workArea->getWallModeList(), setAsideScenes.pictures());
}
