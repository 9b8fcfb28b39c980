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
#include "widgets/standingbox.h"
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
        reader.fail("the link check went unanswered");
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
    wallRead.forgetBoardsReported();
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
    wallRead.forgetBoardsReported();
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
    wallRead.forgetBoardsReported();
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
                          + tr("The processor reported the link down: %1 was not read.").arg(WallReader::wallName(wall)));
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
    reader.start();
}

void Appproject::connectReader()
{
    reader.canvas.wallShown = [this] { return workState; };
    reader.canvas.windowsOn = [this](int wall) {
        QList<int> ids;
        if (workArea->getWallInfo().workIndex == wall) {
            for (WorkWinFrame *win : workArea->windowList(true))
                ids << win->getWindowInfo().winId;
        }
        return ids;
    };
    reader.canvas.scenesOf = [this](int wall) { return workArea->getWallModeList().value(wall); };
    connect(&reader, &WallReader::started, this, &Appproject::openSyncWaitBox);
    connect(&reader, &WallReader::progress, this, &Appproject::showReadProgress);
    connect(&reader, &WallReader::ended, this, &Appproject::syncEnded);
    connect(&reader, &WallReader::failed, this,
            [this](const QString &text) { notices->post(QStringLiteral("syncFailed"), tr("Primit"), text); });
    reader.store.takeRepliesLost = [this] {
        checkReplyLosses();
        if (replyLossTotal() == replyLossesAtSync)
            return false;
        replyLossesAtSync = replyLossTotal();
        return true;
    };
    reader.store.apply = [this](int wall, const WallRead::Frame &frame) { applyReadFrame(wall, frame); };
    reader.store.mergeScenes = [this](int wall, const QList<ModeInfo> &asked, const QList<ModeInfo> &reported) {
        pendingScenes.erase(std::remove_if(pendingScenes.begin(), pendingScenes.end(),
                                           [wall](const QPair<int, ModeInfo> &p) { return p.first == wall; }),
                            pendingScenes.end());
        mergeReportedScenes(wall, asked, reported);
    };
    connect(&reader, &WallReader::aboutToWrite, this, &Appproject::noteCanvasBeforeWrite);
    connect(&reader, &WallReader::written, this, &Appproject::showWrittenRead);
    connect(&reader, &WallReader::leftOut, this,
            [this](const QString &text) { notices->post(QStringLiteral("readLeftOut"), tr("Primit"), text); });
    connect(&reader, &WallReader::notTakenForLoss, this, [this](bool again) {
        notices->post(QStringLiteral("syncLost"), tr("Primit"),
                      again ? tr("Replies of the processor went missing while the wall was read, so the read "
                                 "is not taken. The wall is read again.")
                            : tr("Replies of the processor went missing while the wall was read, so the read "
                                 "is not taken. Read the wall again with LAN or its wall button."));
    });
    connect(&reader, &WallReader::owedDue, this, &Appproject::resumeOwedSync);
    connect(&reader, &WallReader::refreshGivenUp, this, [this](const QString &text) {
        notices->post(QStringLiteral("refreshFailed"), tr("Primit"), text);
        endListRefresh();
    });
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
    // Over the main window, without a loop of its own: the sync goes on in the replies behind
    // the one that started it. It blocks nothing, as its words promise: the main window's presses
    // and a dialog's act (or say why they cannot), never meet a box that swallows them unseen.
    // It stands as a box all the same: notices wait for it, and a drag it comes up during ends.
    auto *waiting = new YZKWaiting(this);
    // The frameless form leaves it no window kind: a window of its own, not a child drawn inside.
    waiting->setWindowFlags(waiting->windowFlags() | Qt::Dialog);
    syncWaitBox = waiting;
    waiting->setAttribute(Qt::WA_DeleteOnClose);
    waiting->setWindowModality(Qt::NonModal);
    StandingBox::mark(waiting);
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
    reader.tick();
}

void Appproject::noteCanvasBeforeWrite(const WallReader::Taken &read)
{
    readWriting = ReadWriting();
    const int wall = read.wall;
    const QList<Reply::WinData> &reportedWindows = read.reportedWindows;
    const QList<quint64> &windowMarks = read.windowMarks;
    const quint64 listMark = read.listMark;
    const QSet<int> &heldWhenAsked = read.heldWhenAsked;
    QSet<int> &newerWindows = readWriting.newerWindows;
    StoreWinList &keptWindows = readWriting.keptWindows;
    QHash<int, bool> &heldStates = readWriting.heldStates;
    // A window written after the read's last report of it came (after the lists were asked, when
    // none reported it) stays as the canvas holds it now, open or closed, whatever the views the
    // facts redo draw (model/globals.h, "The order of writes").
    // The states the canvas holds before the facts redo its views.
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
            qCDebug(lcApp) << LOG_WHERE("Appproject::noteCanvasBeforeWrite") << "windows written since the read's report:"
                           << newerWindows;
    }
}

void Appproject::applyReadFrame(int wall, const WallRead::Frame &f)
{
    const ReplyEntry *entry = replyEntry(f.key);
    if (!entry)
        return;
    QList<Replies::Effects> held;
    heldEffects = &held;
    // The handlers' wall shown is the wall read.
    replayWall = wall;
    (this->*(entry->run))(f.fields);
    replayWall = -1;
    heldEffects = nullptr;
    // What the frame's effects write is the frame's too.
    for (const Replies::Effects &e : qAsConst(held)) {
        if (e.applied && e.reloadScreenCtrlFile)
            Globals::loadScreenCtrlInfoFile();
    }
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
            readWriting.screenPorts.append(e.missingScreenPort);
        readWriting.needConfig = readWriting.needConfig || e.notifyNeedConfig;
        mergeViews(readWriting.views, e);
    }
}

void Appproject::showWrittenRead(const WallReader::Taken &read)
{
    const int wall = read.wall;
    Replies::Effects views = std::exchange(readWriting.views, Replies::Effects());
    if (read.restored) {
        views.canvasWall = wall;
        views.canvasOverlays = wall;
        views.rebuildInputTree = true;
        views.applied = true;
    }
    const QStringList screenPorts = readWriting.screenPorts;
    const bool needConfig = readWriting.needConfig;
    const QSet<int> newerWindows = readWriting.newerWindows;
    const StoreWinList keptWindows = readWriting.keptWindows;
    const QHash<int, bool> heldStates = readWriting.heldStates;
    readWriting = ReadWriting();
    const QList<Reply::WinData> &reportedWindows = read.reportedWindows;
    const QSet<int> &listedWindows = read.listedWindows;
    const QHash<int, bool> &readStates = read.readStates;
    // The views follow the store, then the canvas takes the windows reported.
    views.syncComplete = views.syncComplete || read.anyFrames;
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
        qCWarning(lcApp) << LOG_WHERE("Appproject::showWrittenRead") << "wall" << wall
                         << "no longer shown: its stored windows kept";
    }
    setSpliceModeInit();

    if (replyLossShown) {
        replyLossShown = false;
        showLinkCondition();
    }
    // The notices of failed reads and of replies lost no longer hold: the wall was read whole.
    for (const char *kind : {"syncFailed", "syncLost", "replyLoss"})
        notices->withdraw(QLatin1String(kind));
}

void Appproject::endDataSync(const char *line)
{
    reader.cut(line);
}

void Appproject::syncEnded(const char *line)
{
    setLinkAwaiting(false);
    syncWaitBoxDismissed = false;
    qCDebug(lcApp) << "Appproject::timer_queryDevInfo" << line;
    emit sgn_finishSyncDevInfo();
}

void Appproject::timer_queryInputMainInfo()
{
    reader.releaseDelay();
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
        reader.checkRefreshStalled();
        return;
    }
    startListRefresh(kind);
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
        reader.refreshScenesAtPress = workArea->getWallModeList().value(wall);
        reader.refreshScenes.clear();
        for (const ModeInfo &scene : qAsConst(reader.refreshScenesAtPress))
            held.insert(scene.number);
        changedSincePress = [this, wall](int number) {
            return SceneMerge::changedSinceAsked(reader.refreshScenesAtPress, workArea->getWallModeList().value(wall), number);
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
        reader.refreshScenes.clear();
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
        mergeReportedScenes(wall, reader.refreshScenesAtPress, std::exchange(reader.refreshScenes, QList<ModeInfo>()));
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
