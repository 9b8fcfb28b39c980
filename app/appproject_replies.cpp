#include "app/appproject.h"

#include "app/replies.h"
#include "model/globals.h"
#include "wall/workarea.h"
#include "widgets/logcategory.h"
#include "widgets/yzk_msgbox.h"

#include "ui_appproject.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QSerialPortInfo>
#include <QtDebug>

// The configuration and board replies. The handlers of app/replies*.cpp check a parsed record
// against the store and write it; what they ask of the window is done here, in one place.

namespace {

// Port names the machine lists, by name and by path, so either form from the device matches.
// Listing walks the system's devices: a list younger than two seconds is used again.
QStringList listedSerialPorts()
{
    static QStringList ports;
    static QElapsedTimer age;
    if (age.isValid() && age.elapsed() < 2000)
        return ports;
    ports.clear();
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ports << info.portName() << info.systemLocation();
    age.start();
    return ports;
}

} // namespace

Replies::Context Appproject::replyContext() const
{
    Replies::Context ctx;
    ctx.workState = workState;
    ctx.syncRunning = syncRunning;
    ctx.previewFlagChanged = previewFlagChanged;
    ctx.savedInputList = savedInputList;
    return ctx;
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
    ctx.serialPorts = listedSerialPorts();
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
    Reply::WebInputMain r;
    r.channel = inCh;
    r.sub = sub;
    r.hexName = hexName;
    r.state = state;
    r.type = type;
    r.source = source;
    applyReplyEffects(Replies::inputInfo(r, replyContext()));
}

void Appproject::applyReplyEffects(const Replies::Effects &e)
{
    if (!e.applied)
        return;

    // The page shown follows the work state: a sync that moves it off the monitor or matrix
    // page shows the splice wall it chose.
    const bool leavesPage = e.workState >= 0 && ui->SpliceSpace->isHidden();
    if (e.workState >= 0)
        workState = e.workState;
    if (e.setSavedInputs)
        savedInputList = e.savedInputs;
    if (e.previewFlagChanged)
        previewFlagChanged = true;

    if (e.wallQueries >= 0)
        syncQueueWallQueries(e.wallQueries);
    if (e.inputQueryWall >= 0)
        syncQueueInputQueries(e.inputQueryWall, e.inputQueryCount);
    if (e.clearSyncQueue)
        syncQueue.clear();
    if (e.syncState >= 0)
        syncState = e.syncState;

    if (e.resetLeftWidget)
        setLeftWidgetState(leftWidgetState, false);
    if (e.rebuildWallButtons) {
        qDeleteAll(ui->widgetScreenWall->findChildren<QWidget *>(QString(),
                                                                  Qt::FindDirectChildrenOnly));
    }
    if (e.rebuildWallButtons || e.refreshWallButtons)
        setGroupBoxScreenWallInit();
    if (leavesPage)
        setCurWorkState(workState, false);
    if (e.refillResolutions)
        setResolutionInit();
    if (e.selectResolution >= 0 && e.selectResolution < ui->cmbResolution->count())
        ui->cmbResolution->setCurrentIndex(e.selectResolution);
    if (e.selectLastResolution)
        ui->cmbResolution->setCurrentIndex(ui->cmbResolution->count() - 1);
    if (e.canvasWall >= 0 && workArea)
        workArea->setWallInfoInit(Globals::getWallInfo(e.canvasWall));
    if (e.rebuildInputTree)
        setSpliceInputInit();
    if (e.canvasWinUpdate && workArea)
        workArea->setWorkAreaWinUpdate();
    if (e.checkOsdClose)
        ui->btnOsdClose->setChecked(true);
    if (e.reloadScreenCtrlFile)
        Globals::loadScreenCtrlInfoFile();
    if (e.updateIPCameraPage)
        placeCameraTree();
    if (e.recreatePreview) {
        previewFlagChanged = false;
        slot_setOpenGLOrCLose();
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

    // Last: the notices run a modal loop in which later replies are handled. A port is told
    // once, however often the processor repeats it.
    const char *told = "toldScreenPort";
    if (!e.missingScreenPort.isEmpty() && e.missingScreenPort != property(told).toString()) {
        setProperty(told, e.missingScreenPort);
        YZK_MsgBox::ask(tr("Tips"),
                        tr("The processor sends the display-unit commands to serial port %1 of this computer, "
                           "which it does not have. The port %2 is kept; choose the port in \"Screen Setting\".")
                            .arg(e.missingScreenPort, Globals::getScreenCtrlInfo(0).COM),
                        QMessageBox::Yes, QMessageBox::Yes);
    }
    // The no-walls notice: one is open at a time; what repeats it meanwhile is counted.
    if (e.notifyNeedConfig) {
        if (needConfigOpen) {
            ++needConfigRepeats;
            return;
        }
        needConfigOpen = true;
        needConfigRepeats = 0;
        auto *box = new YZK_MsgBox;
        box->setMsgBoxInfo(tr("Primit"), tr("Need to config first!!!"), QMessageBox::Yes,
                           QMessageBox::Yes);
        box->exec();
        delete box;
        needConfigOpen = false;
        if (needConfigRepeats > 0)
            qCWarning(lcApp).noquote() << LOG_WHERE("Appproject::applyReplyEffects") << "the device reported no walls"
                                       << needConfigRepeats << "more times while the notice was open";
    }
}
