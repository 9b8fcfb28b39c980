#include "app/appproject.h"

#include "app/replies.h"
#include "widgets/noticeboard.h"
#include "link/serialportlist.h"
#include "model/globals.h"
#include "wall/workarea.h"
#include "widgets/logcategory.h"
#include "widgets/yzk_msgbox.h"

#include "ui_appproject.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QtDebug>

#include <utility>

// The configuration and board replies. The handlers of app/replies*.cpp check a parsed record
// against the store and write it; what they ask of the window is done here, in one place.

QStringList Appproject::serialPortsKnowing(const QString &port)
{
    // Listing walks the system's devices: done once, and again for a name the list lacks once
    // the list may have changed: a device node came or went, or the lister was replaced.
    constexpr int kRelistMs = 1000;
    if (!deviceWatch) {
        deviceWatch = new QFileSystemWatcher(this);
        deviceWatch->addPath(QStringLiteral("/dev"));
        connect(deviceWatch, &QFileSystemWatcher::directoryChanged, this, [this] { devicesChanged = true; });
    }
    const bool watched = !deviceWatch->directories().isEmpty();
    const bool unknown = !port.isEmpty() && !knownSerialPorts.contains(port);
    const bool stale = devicesChanged || serialListerSeen != SerialPortList::listerGeneration()
        || (!watched && serialPortsAge.elapsed() >= kRelistMs);
    if (!serialPortsAge.isValid() || (unknown && stale)) {
        knownSerialPorts = SerialPortList::namesAndPaths();
        serialPortsAge.start();
        devicesChanged = false;
        serialListerSeen = SerialPortList::listerGeneration();
    }
    return knownSerialPorts;
}

QString Appproject::screenPortNotice() const
{
    QString text = tr("The processor sends the display-unit commands to serial port %1 of this computer, "
                      "which it cannot open. The port %2 is kept; choose the port in \"Screen Setting\".")
                       .arg(screenPortsInNotice.value(0), Globals::getScreenCtrlInfo(0).COM);
    const QStringList more = screenPortsInNotice.mid(1);
    if (more.isEmpty())
        return text;
    // A processor may name any number: the first few are named, all are counted.
    constexpr int kNamed = 6;
    QString names = QStringList(more.mid(0, kNamed)).join(QStringLiteral(", "));
    if (more.size() > kNamed)
        names += QStringLiteral(", ...");
    return text + QLatin1Char('\n')
        + tr("%1 more ports it named cannot be opened on this computer either: %2.").arg(more.size()).arg(names);
}

Replies::Context Appproject::replyContext() const
{
    Replies::Context ctx;
    // A read's frames are the wall read's, whatever page is shown when they are written.
    ctx.workState = replyWall();
    ctx.syncRunning = readSync.isRunning();
    ctx.syncAnswer = readSync.frameAnswers();
    ctx.previewFlagChanged = previewFlagChanged;
    ctx.savedInputList = savedInputList;
    ctx.savedInputWall = savedInputWall;
    return ctx;
}

void Appproject::replyWebSplitNum(const Reply::WebSplitNum &r)
{
    // A new wall count keeps every wall as the store holds it (one past the count aside): the
    // wall shown first takes the windows the canvas shows of it. A read's own frame finds them
    // there already.
    const int shown = workArea->getWallInfo().workIndex;
    if (replayWall < 0 && !readSync.isRunning() && !r.needsConfig() && r.count != Globals::spliceNumber
        && shown >= 0 && shown < Globals::spliceNumber)
        workArea->saveWorkWinInfo();
    applyReplyEffects(Replies::webSplitNum(r, replyContext()));
}

void Appproject::replyWebUserPanel(const Reply::WebUserPanel &r)
{
    applyReplyEffects(Replies::webUserPanel(r, replyContext()));
    // The device's configuration is complete: readers follow boards it changed.
    followPreviewBoards();
}

void Appproject::replyWebScreenCtrl(const Reply::WebScreenCtrl &r)
{
    Replies::Context ctx = replyContext();
    ctx.serialPorts = serialPortsKnowing(r.port);
    // A port no list names (a pseudo-terminal) is this computer's when it opens.
    if (!ctx.serialPorts.contains(r.port) && SerialPortList::opensAsTerminal(r.port))
        ctx.serialPorts << r.port;
    applyReplyEffects(Replies::webScreenCtrl(r, ctx));
}

void Appproject::replyMatrix(const QStringList &fields)
{
    if (const std::optional<Reply::MatrixTotals> r = Reply::matrix(fields)) {
        applyReplyEffects(Replies::matrix(*r, replyContext()));
        return;
    }
    // Whoever waits for the totals (the board information dialog) hears why they did not come.
    emit refusedTotalChannels(fields);
}

void Appproject::setReturnBoardAnalysis(QStringList list)
{
    if (const std::optional<Reply::BoardAnswer> r = Reply::board(list))
        applyReplyEffects(Replies::board(*r, replyContext()));
}

void Appproject::setInputInfo(int inCh, int sub, QString hexName, bool state, int type, int source)
{
    // An input that names no wall is the wall shown's.
    Reply::WebInputMain r;
    r.wall = workState;
    r.channel = inCh;
    r.sub = sub;
    r.hexName = hexName;
    r.state = state;
    r.type = type;
    r.source = source;
    applyReplyEffects(Replies::inputInfo(r, replyContext()));
}

void Appproject::refreshLater()
{
    if (viewRefreshPosted)
        return;
    viewRefreshPosted = true;
    QMetaObject::invokeMethod(this, &Appproject::finishReplySlice, Qt::QueuedConnection);
}

void Appproject::flushCanvasRefresh()
{
    const int wall = std::exchange(viewRefresh.canvasWall, -1);
    if (wall < 0 || !workArea || wall >= Globals::workinfo.size())
        return;
    WallInfo record = Globals::getWallInfo(wall);
    // The switches follow the record the canvas is redrawn from: a new wall count rebuilds it,
    // and a read need not report the picture or banner again. Their reports show the switches
    // at once (Effects::overlaySwitches): a live one redraws no canvas.
    if (wall == workState)
        showOverlaySwitches(record);
    // A new layout of the wall shown keeps the windows the processor reported, whenever they
    // came; only a new picture of the device (the wall count) starts from the store's list.
    // A report that changes nothing the canvas lays out rebuilds nothing.
    if (!std::exchange(canvasFromStore, false) && workArea->getWallInfo().workIndex == wall) {
        workArea->refreshWallInfo(record);
        return;
    }
    workArea->setWallInfoInit(record);
}

void Appproject::finishReplySlice()
{
    viewRefreshPosted = false;
    const ViewRefresh r = std::exchange(viewRefresh, ViewRefresh{});
    if (r.wallButtons)
        setGroupBoxScreenWallInit();
    viewRefresh.canvasWall = r.canvasWall;
    flushCanvasRefresh();
    if (r.inputTree)
        refreshSpliceInput();
    if (r.previewPool)
        followPreviewFlag();
}

void Appproject::applyReplyEffects(const Replies::Effects &e)
{
    if (!e.applied)
        return;
    // Asked while the store holds a read's picture: applied once the store's is back.
    if (heldEffects) {
        heldEffects->append(e);
        return;
    }
    // What changes the wall or the page shown first takes what the earlier replies left.
    if (e.workState >= 0 || e.rebuildWallButtons || e.resetLeftWidget || e.canvasWinUpdate
        || e.recreatePreview || e.syncComplete)
        flushCanvasRefresh();

    // The page shown follows the work state: a sync that moves it off the monitor or matrix
    // page shows the splice wall it chose.
    const bool leavesPage = e.workState >= 0 && ui->SpliceSpace->isHidden();
    if (e.workState >= 0)
        workState = e.workState;
    if (e.setSavedInputs) {
        savedInputList = e.savedInputs;
        savedInputWall = e.savedInputsWall;
    }
    if (e.previewFlagChanged)
        previewFlagChanged = true;

    // The sync keeps what it is asked only while it runs.
    if (e.wallQueries >= 0)
        readSync.queueWallQueries(e.wallQueries);
    if (e.inputQueryWall >= 0)
        readSync.queueInputQueries(e.inputQueryWall, e.inputQueryCount);
    if (e.clearSyncQueue)
        readSync.clearQueue();
    readSync.saw(e.syncEvent);

    if (e.resetLeftWidget)
        setLeftWidgetState(leftWidgetState, false);
    if (e.rebuildWallButtons) {
        if (!e.keepCanvasWindows)
            canvasFromStore = true;
        qDeleteAll(ui->widgetScreenWall->findChildren<QWidget *>(QString(),
                                                                  Qt::FindDirectChildrenOnly));
    }
    if (e.rebuildWallButtons) {
        viewRefresh.wallButtons = false;
        setGroupBoxScreenWallInit();
    } else if (e.refreshWallButtons) {
        viewRefresh.wallButtons = true;
        refreshLater();
    }
    if (e.namedWall >= 0) {
        showWallNamedByProcessor(e.namedWall);
    } else if (e.wallsChanged) {
        // A new wall count: the canvas and the Source tree show the wall the processor stands on
        // at once, as the store holds it, while it is read.
        switchWorkState(workState, WallSwitch::Named);
        syncProcessorChange();
    } else if (leavesPage) {
        setCurWorkState(workState, false);
    }
    if (e.refillResolutions)
        setResolutionInit();
    // Whatever wall the reply was of, and whatever it said: the box shows the current wall's row.
    showStoredResolution();
    // The banner and picture of the wall shown reach the canvas at once: nothing it lays out
    // changed. Another wall's take the whole record's way.
    int canvasWall = e.canvasWall;
    if (e.canvasOverlays >= 0 && workArea) {
        if (workArea->getWallInfo().workIndex == e.canvasOverlays) {
            workArea->setOverlays(Globals::getWallInfo(e.canvasOverlays));
        } else
            canvasWall = e.canvasOverlays;
    }
    if (canvasWall >= 0 && workArea) {
        if (viewRefresh.canvasWall >= 0 && viewRefresh.canvasWall != canvasWall)
            flushCanvasRefresh();
        viewRefresh.canvasWall = canvasWall;
        refreshLater();
    }
    if (e.rebuildInputTree) {
        viewRefresh.inputTree = true;
        refreshLater();
    }
    if (e.renamedInput >= 0 && workArea)
        workArea->showInputName(workState, e.renamedInput);
    if (e.canvasWinUpdate && workArea)
        workArea->setWorkAreaWinUpdate();
    if (e.overlaySwitches)
        showOverlaySwitches(Globals::getWallInfo(workState));
    if (e.checkOsdClose)
        ui->btnOsdClose->setChecked(true);
    if (e.reloadScreenCtrlFile)
        Globals::loadScreenCtrlInfoFile();
    if (e.updateIPCameraPage)
        placeCameraTree();
    if (e.recreatePreview) {
        previewFlagChanged = false;
        viewRefresh.previewPool = true;
        refreshLater();
    }
    if (e.syncComplete)
        emit sgn_scnSyncComplete();

    switch (e.boardSignal) {
    case Replies::BoardSignal::TotalChannels:
        emit setTotalChannels(e.boardFields);
        break;
    case Replies::BoardSignal::ReturnInfo:
        emit updataReturnInfo(e.boardFields);
        break;
    case Replies::BoardSignal::OutputDDC:
        emit updataOutputDDC(e.boardIndex, e.boardFields);
        break;
    case Replies::BoardSignal::None:
        break;
    }

    // Last. A port is told once, however often the processor repeats it.
    const QString screenPortKind = QStringLiteral("screenPort");
    if (!e.missingScreenPort.isEmpty() && !toldScreenPorts.contains(e.missingScreenPort)) {
        toldScreenPorts << e.missingScreenPort;
        if (!notices->holds(screenPortKind))
            screenPortsInNotice.clear();
        screenPortsInNotice << e.missingScreenPort;
        notices->post(screenPortKind, tr("Tips"), screenPortNotice());
    }
    if (e.notifyNeedConfig)
        notices->post(QStringLiteral("needConfig"), tr("Primit"), tr("Need to config first!!!"));
}
