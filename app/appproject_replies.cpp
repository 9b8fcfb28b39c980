#include "app/appproject.h"

#include "app/common/yzk_msgbox.h"
#include "app/replies.h"
#include "model/globals.h"
#include "wall/workarea.h"

#include "ui_appproject.h"

#include <QMessageBox>
#include <QSerialPortInfo>
#include <QtDebug>

// The configuration and board replies. The handlers of app/replies*.cpp check the frame and
// write the store; what they ask of the window is done here, in one place.

namespace {

// Port names the machine lists, by name and by path, so either form from the device matches.
QStringList listedSerialPorts()
{
    QStringList ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ports << info.portName() << info.systemLocation();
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

void Appproject::replyWebSplitNum(const QStringList &fields)
{
    applyReplyEffects(Replies::webSplitNum(fields, replyContext()), fields);
}

void Appproject::replyMatrix(const QStringList &fields)
{
    applyReplyEffects(Replies::matrix(fields, replyContext()), fields);
}

void Appproject::replyWebInputMain(const QStringList &fields)
{
    applyReplyEffects(Replies::webInputMain(fields, replyContext()), fields);
}

void Appproject::replyWebScreenNum(const QStringList &fields)
{
    applyReplyEffects(Replies::webScreenNum(fields, replyContext()), fields);
}

void Appproject::replyWebScrProperty(const QStringList &fields)
{
    applyReplyEffects(Replies::webScrProperty(fields, replyContext()), fields);
}

void Appproject::replyWebUserPanel(const QStringList &fields)
{
    applyReplyEffects(Replies::webUserPanel(fields, replyContext()), fields);
    // The device's configuration is complete: readers follow boards it changed.
    followPreviewBoards();
}

void Appproject::replyWebPicCfg(const QStringList &fields)
{
    applyReplyEffects(Replies::webPicCfg(fields, replyContext()), fields);
}

void Appproject::replyWebBannerCfg(const QStringList &fields)
{
    applyReplyEffects(Replies::webBannerCfg(fields, replyContext()), fields);
}

void Appproject::replyWebScreenCtrl(const QStringList &fields)
{
    Replies::Context ctx = replyContext();
    ctx.serialPorts = listedSerialPorts();
    applyReplyEffects(Replies::webScreenCtrl(fields, ctx), fields);
}

void Appproject::replyWebPreviewCfg(const QStringList &fields)
{
    applyReplyEffects(Replies::webPreviewCfg(fields, replyContext()), fields);
}

void Appproject::replyWebCbdProperty(const QStringList &fields)
{
    applyReplyEffects(Replies::webCbdProperty(fields, replyContext()), fields);
}

void Appproject::setReturnBoardAnalysis(QStringList list)
{
    applyReplyEffects(Replies::board(list, replyContext()), list);
}

void Appproject::setInputInfo(int inCh, int sub, QString hexName, bool state, int type, int source)
{
    applyReplyEffects(Replies::inputInfo(inCh, sub, hexName, state, type, source, replyContext()),
                      QStringList());
}

void Appproject::applyReplyEffects(const Replies::Effects &e, const QStringList &fields)
{
    if (!e.applied)
        return;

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

    if (e.rebuildWallButtons) {
        qDeleteAll(ui->widgetScreenWall->findChildren<QWidget *>(QString(),
                                                                  Qt::FindDirectChildrenOnly));
    }
    if (e.rebuildWallButtons || e.refreshWallButtons)
        setGroupBoxScreenWallInit();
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
        emit setTotalChannels(fields);
        break;
    case Replies::BoardSignal::ReturnInfo:
        emit updataReturnInfo(fields);
        break;
    case Replies::BoardSignal::OutputDDC:
        emit updataOutputDDC(fields);
        break;
    case Replies::BoardSignal::None:
        break;
    }

    // Last: the notice runs a modal loop in which later replies are handled.
    if (e.notifyNeedConfig) {
        auto *box = new YZK_MsgBox;
        box->setMsgBoxInfo(tr("Primit"), tr("Need to config first!!!"), QMessageBox::Yes,
                           QMessageBox::Yes);
        box->exec();
        delete box;
    }
}
