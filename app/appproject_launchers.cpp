// The toolbar's dialog launchers and the background-picture and banner switches. Every launcher
// is one row of a table: its button, the right it asks, its dialog and the steps around the run.
#include "app/appproject.h"

#include "app/cfgsoftabout.h"
#include "app/cfgsoftfunction.h"
#include "app/dialogrunner.h"
#include "config/input/boardinfodialog.h"
#include "config/input/cfgconfigedid.h"
#include "config/input/cfginputchannel.h"
#include "config/output/backcolorrgb.h"
#include "config/output/cfgcoloradjust.h"
#include "config/output/cfgfusionconfig.h"
#include "config/output/cfgfusionseq.h"
#include "config/output/cfgledsynclock.h"
#include "config/output/cfgoutputconfig.h"
#include "config/output/cfgresolution.h"
#include "config/output/cfgshield.h"
#include "display/cfgadvancedsettings.h"
#include "display/cfgthroughfog.h"
#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "link/walldoor.h"
#include "link/rsmachinethread.h"
#include "matrix/cfgmatrixconfig.h"
#include "matrix/matrixmodel.h"
#include "matrix/monitormodel.h"
#include "model/globals.h"
#include "model/rights.h"
#include "overlay/cfgbackpicture.h"
#include "overlay/cfgbannerconfig.h"
#include "overlay/cfgcbdconfig.h"
#include "overlay/cfgscncharset.h"
#include "overlay/cfgswitchstation.h"
#include "users/cfgconnection.h"
#include "users/cfgusermanagement.h"
#include "wall/cfgcreationmode.h"
#include "wall/cyclemode.h"
#include "wall/workarea.h"
#include "widgets/rightsgate.h"

#include "widgets/logcategory.h"
#include "ui_appproject.h"

#include <QDialog>
#include <QtDebug>

struct Appproject::Launcher
{
    enum After { Always, WhenAccepted };

    const char *button;
    Rights::Requirement right;
    // The canvas's windows go into the wall record before the dialog is made, so the dialog
    // reads the wall as it is shown.
    bool storeWindows;
    // Null: the button only checks the right.
    QDialog *(*create)();
    void (*before)(Appproject &w, QDialog *dialog);
    // A dialog that stores each change when it is made is followed however it ends: the canvas
    // keeps a copy of the wall record and writes it back whole when it next stores its windows.
    After when;
    void (*after)(Appproject &w, QDialog *dialog);
};

namespace {

template <typename T>
QDialog *make()
{
    return new T;
}

} // namespace

// The picture and banner uploads (their acknowledgements reach the upload under way through
// the window's one connection); afterwards the canvas and the switches follow what it stored.
template <typename Dialog>
Appproject::Launcher Appproject::uploadLauncher(const char *button, const Rights::Requirement &right)
{
    return {button, right, false, make<Dialog>,
            [](Appproject &w, QDialog *d) { static_cast<Dialog *>(d)->setScreenWall(w.workState); },
            Launcher::Always, [](Appproject &w, QDialog *) { w.refreshAfterOverlayDialog(); }};
}

const QList<Appproject::Launcher> &Appproject::launcherTable()
{
    using R = Rights::Requirement;
    using M = MachinePermission;
    using S = SoftwarePermission;
    // Dialogs that send to the processor without a right of their own ask for the right of the
    // same operation elsewhere, or for the administrator level.
    static const QList<Launcher> table = {
        uploadLauncher<CFGBackPicture>("btnBackPicture", R(&M::BackgroundConfig)),
        uploadLauncher<CFGBannerConfig>("btnBannerConfig", R(&M::OSDConfig)),
        {"btnCBDConfig", R(&M::CBDConfig), true, make<CFGcbdConfig>,
         [](Appproject &w, QDialog *d) { static_cast<CFGcbdConfig *>(d)->setScreenWall(w.workState); },
         Launcher::Always,
         [](Appproject &w, QDialog *) { w.workArea->setWallInfoInit(Globals::getWallInfo(w.workState)); }},
        {"btnCFGInput", R(&M::ChannelConfig), false, make<CFGInputChannel>, nullptr,
         Launcher::Always, [](Appproject &w, QDialog *) { w.setSpliceInputInit(); }},
        {"btnColorAdjust", R(&M::AdjustColor), true, make<CFGColorAdjust>,
         [](Appproject &w, QDialog *d) {
             static_cast<CFGColorAdjust *>(d)->setScreenWallInit(w.workState);
         },
         // Cancelled, nothing is reloaded: the canvas takes the stored record and keeps its
         // windows (the processor's output groups among them).
         Launcher::Always,
         [](Appproject &w, QDialog *d) {
             if (d->result() == QDialog::Accepted)
                 w.reloadWallAfterDialog();
             else
                 w.workArea->refreshWallInfo(Globals::getWallInfo(w.workState));
         }},
        // Its button is shown by this right.
        {"btnColorAdjust_2", R(&M::AdjustColor_2), true, make<CFGColorAdjust_Seq>,
         [](Appproject &w, QDialog *d) {
             static_cast<CFGColorAdjust_Seq *>(d)->setScreenWallInit(w.workState);
         },
         Launcher::Always,
         [](Appproject &w, QDialog *) { w.workArea->setWallInfoInit(Globals::getWallInfo(w.workState)); }},
        {"btnCreateMode", R(&M::CreateMode), true, make<CFGCreationMode>,
         [](Appproject &w, QDialog *d) { static_cast<CFGCreationMode *>(d)->setScreenWall(w.workState); },
         Launcher::Always,
         [](Appproject &w, QDialog *) { w.workArea->setWallInfoInit(Globals::getWallInfo(w.workState)); }},
        {"btnCusResolution", R(&M::AddResolution), false, make<CFGResolution>, nullptr,
         Launcher::Always, [](Appproject &w, QDialog *) { w.setResolutionInit(); }},
        // Uploads EDID to the input boards; no right covers it.
        {"btnEDID", R::administrator(), false, make<CFGconfigEDID>, nullptr, Launcher::Always,
         nullptr},
        {"btnFusion_RH", R(&M::SettingBandRH4), true, make<CFGFusionSeq>,
         [](Appproject &w, QDialog *d) {
             auto *dialog = static_cast<CFGFusionSeq *>(d);
             connect(dialog, &CFGFusionSeq::setModelListInit, &w, &Appproject::setNewWorkSpace);
             dialog->setScreenWall(w.workState);
         },
         Launcher::WhenAccepted, [](Appproject &w, QDialog *) { w.reloadWallAfterDialog(); }},
        {"btnFusion", R(&M::SettingFusion), true, make<CFGFusionConfig>,
         [](Appproject &w, QDialog *d) {
             auto *dialog = static_cast<CFGFusionConfig *>(d);
             connect(dialog, &CFGFusionConfig::setModelListInit, &w, &Appproject::setNewWorkSpace);
         },
         Launcher::Always,
         [](Appproject &w, QDialog *) { w.workArea->setWallInfoInit(Globals::getWallInfo(w.workState)); }},
        // The dialog reads its own state file: a damaged one is told before the dialog shows.
        {"btnLEDSyncLock", R(&M::LedSyncLock), false, make<CFGLEDSyncLock>,
         [](Appproject &w, QDialog *) { w.tellDamagedFiles(); }, Launcher::Always, nullptr},
        {"btnReturnBoardInfo", R(&M::ReturnBoardInfo), false, make<BoardInfoDialog>,
         [](Appproject &w, QDialog *d) {
             auto *dialog = static_cast<BoardInfoDialog *>(d);
             connect(&w, &Appproject::setTotalChannels, dialog, &BoardInfoDialog::setTotalChannels);
             connect(&w, &Appproject::refusedTotalChannels, dialog, &BoardInfoDialog::refuseTotalChannels);
             connect(&w, &Appproject::updataReturnInfo, dialog, &BoardInfoDialog::updataReturnInfo);
             connect(&w, &Appproject::updataOutputDDC, dialog, &BoardInfoDialog::updataOutputDDC);
         },
         Launcher::Always, nullptr},
        // Sends screen markers to the boards; no right covers it.
        {"btnScreenTagging", R::administrator(), false, make<CFGScnCharSet>, nullptr,
         Launcher::Always, nullptr},
        {"btnShield", R(&M::Shield), true, make<CFGShield>,
         [](Appproject &w, QDialog *d) { static_cast<CFGShield *>(d)->setScreenWall(w.workState); },
         Launcher::Always,
         [](Appproject &w, QDialog *) { w.workArea->setWallInfoInit(Globals::getWallInfo(w.workState)); }},
        {"btnSpliceConfig", R(&M::SpliceConfig), true, make<CFGOutputConfig>,
         [](Appproject &w, QDialog *d) {
             auto *dialog = static_cast<CFGOutputConfig *>(d);
             connect(dialog, &CFGOutputConfig::setModelListInit, &w, &Appproject::setNewWorkSpace);
             connect(dialog, &CFGOutputConfig::setCleanAllWin, &w, &Appproject::slot_setCleanAllWin);
             connect(dialog, &CFGOutputConfig::setScnWallSync, &w, &Appproject::slot_setScnWallSync);
             connect(&w, &Appproject::sgn_scnSyncComplete, dialog, &CFGOutputConfig::slot_scnSyncComplete);
             connect(&w, &Appproject::processorNamedWall, dialog, &CFGOutputConfig::followProcessorWall);
             connect(dialog, &CFGOutputConfig::sgn_setOpenGLOrCLose, &w,
                     &Appproject::slot_setOpenGLOrCLose);
             connect(dialog, &CFGOutputConfig::sgn_openMatrixConfig, dialog, &CFGMatrixConfig::run);
             w.wallsBeforeDialog = Globals::spliceNumber;
             // Kept on the processor only while it stands on that wall (or the page shown); the
             // dialog's own commands are held to its wall.
             const bool page = w.workState >= Globals::spliceNumber;
             if (!LinkReach::linkDown() && (page || WallDoor::whyNot(w.workState).isEmpty())) {
                 const WallDoor::Shown shown(w.workState);
                 Commandlayer::sendSaveCurrent(w.workState);
             }
         },
         Launcher::Always, [](Appproject &w, QDialog *) { w.restoreAfterOutputConfig(); }},
        {"btnSpliceSetting", R(&M::SpliceCtrl), false, make<CFGAdvancedSettings>,
         [](Appproject &w, QDialog *d) {
             // The background fill asks for the right of the screen colour.
             connect(static_cast<CFGAdvancedSettings *>(d), &CFGAdvancedSettings::backColorRequested, d, [&w] {
                 if (RightsGate::allow(R(&M::AdjustColor)))
                     runLaunchedDialog(new BackColorRGB, w.launcherRun);
             });
         },
         Launcher::Always,
         [](Appproject &w, QDialog *) {
             w.workArea->setScreenCtrlInfo(Globals::getScreenCtrlInfo(w.workState));
         }},
        {"btnStreamPreview", R(&M::SignalPreview), false, nullptr, nullptr, Launcher::Always,
         nullptr},
        // Sends the switchers and saves the wall on the processor; no right covers it.
        {"btnSwitchStation", R::administrator(), true, make<CFGSwitchStation>,
         [](Appproject &w, QDialog *d) { static_cast<CFGSwitchStation *>(d)->setScreenWall(w.workState); },
         Launcher::Always,
         [](Appproject &w, QDialog *) {
             w.workArea->setWallInfoInit(Globals::getWallInfo(w.workState));
             if (!LinkReach::linkDown())
                 Commandlayer::sendLoadCurrent(w.workState);
         }},
        // Drives the display units over this computer's own serial port, not the processor.
        {"btnThroughFog", R(), false, make<CFGThroughFog>, nullptr, Launcher::Always, nullptr},
        {"btnAbout", R(&S::About), false, make<CFGSoftAbout>, nullptr, Launcher::Always, nullptr},
        // The dialog works on wall 0: the current wall's windows are stored and it is left first.
        {"btnFunction", R(&S::SoftFunction), true, make<CFGSoftFunction>,
         [](Appproject &w, QDialog *d) {
             auto *dialog = static_cast<CFGSoftFunction *>(d);
             connect(dialog, &CFGSoftFunction::setModelListInit, &w, &Appproject::setNewWorkSpace);
             // While the link is down the processor reports no wall: the canvas keeps the one
             // it shows (the dialog's new wall count waits for a link too).
             if (!LinkReach::linkDown()) {
                 currSWallIndex = 0;
                 w.setCurWorkState(0, true);
                 // Setting the work state empties the canvas; wall 0 keeps its windows on the
                 // processor, and the canvas shows them again from its record (which the
                 // dialog's end stores back).
                 w.workArea->setWallInfoInit(Globals::getWallInfo(0));
             }
             dialog->setSoftTitle(Globals::appTitle);
             w.wallsBeforeDialog = Globals::spliceNumber;
         },
         Launcher::Always,
         [](Appproject &w, QDialog *d) {
             w.followWallCount();
             w.followSoftFunction();
             if (static_cast<CFGSoftFunction *>(d)->restartRequested)
                 w.restartProgram();
         }},
        // The dialog bounds every change by the logged-in user's own rights.
        {"btnUserManagement", R(), false, make<CFGUserManagement>, nullptr, Launcher::Always,
         nullptr},
        // Also sets the processor's own address and its controller's baud rate; no right
        // covers them.
        {"btnCommunication", R::administrator(), false, make<CFGConnection>,
         [](Appproject &w, QDialog *d) {
             connect(static_cast<CFGConnection *>(d), &CFGConnection::sigSendNetCard, w.linkLoop,
                     &RsMachineThread::slotSendNetCard);
         },
         Launcher::Always,
         [](Appproject &w, QDialog *d) {
             disconnect(static_cast<CFGConnection *>(d), &CFGConnection::sigSendNetCard, w.linkLoop,
                        &RsMachineThread::slotSendNetCard);
             // "Set up" may have taken the link down or changed it unconfirmed.
             w.followLinkState();
         }},
    };
    return table;
}

QStringList Appproject::launcherButtons()
{
    QStringList buttons;
    for (const Launcher &l : launcherTable())
        buttons << QLatin1String(l.button);
    return buttons;
}

void Appproject::runLauncher(const char *button)
{
    const auto &table = launcherTable();
    const auto row = std::find_if(table.begin(), table.end(), [button](const Launcher &l) {
        return qstrcmp(l.button, button) == 0;
    });
    if (row == table.end()) {
        qCWarning(lcApp) << LOG_WHERE("Appproject::runLauncher") << "no launcher for" << button;
        return;
    }
    if (!RightsGate::allow(row->right) || !row->create)
        return;

    if (row->storeWindows)
        workArea->saveWorkWinInfo();
    QDialog *dialog = row->create();
    if (row->before)
        row->before(*this, dialog);
    // Released later: the steps after the run still read the dialog.
    const int result = runLaunchedDialog(dialog, launcherRun);
    // The steps after the run read how it ended from the dialog.
    dialog->setResult(result);
    qCDebug(lcApp) << LOG_WHERE("Appproject::runLauncher") << button << "result" << result;
    if (row->after && (row->when == Launcher::Always || result == QDialog::Accepted)) {
        qCDebug(lcApp) << LOG_WHERE("Appproject::runLauncher") << button << "after";
        row->after(*this, dialog);
    }
    // A dialog may have changed the wall's resolution.
    showStoredResolution();
}

// Background picture and banner: the canvas and the switches follow the stored wall.
void Appproject::refreshAfterOverlayDialog()
{
    const WallInfo wall = Globals::getWallInfo(workState);
    workArea->setBackpicInfo(wall.backpicInfo);
    workArea->setBannerInfo(wall.bannerInfo);
    showOverlaySwitches(wall);
}

void Appproject::showOverlaySwitches(const WallInfo &wall)
{
    ui->btnOsdOpen->setChecked(wall.osdFlag);
    ui->btnOsdClose->setChecked(!wall.osdFlag);
    ui->btnBackpicOpen->setChecked(wall.backpicFlag);
    ui->btnBackpicClose->setChecked(!wall.backpicFlag);
    showOverlayTools(wall);
}

void Appproject::showOverlayTools(const WallInfo &wall)
{
    ui->groupBoxBacpkicControl->setVisible(wall.backpicMode != 0);
    ui->btnBackPicture->setVisible(wall.backpicMode != 0);
    ui->groupBoxOsdSwitcher->setVisible(wall.osdMode != 0);
    ui->btnBannerConfig->setVisible(wall.osdMode != 0);
    const MachinePermission rights = Globals::getUserInfo(Globals::userIndex).machine;
    ui->groupBoxNormalTool->setVisible((rights.BackgroundConfig && wall.backpicMode != 0)
                                       || (rights.OSDConfig && wall.osdMode != 0) || rights.AdjustColor
                                       || rights.AdjustColor_2 || rights.Shield || rights.ReturnBoardInfo
                                       || rights.SpliceCtrl);
}

// Colour and blending change the wall's screens: everything drawn from the wall is rebuilt.
// The windows stored before the dialog stay: the processor keeps them, so the canvas shows them
// again from the wall record once the work state is set (which empties the canvas).
void Appproject::reloadWallAfterDialog()
{
    workArea->setWallInfoInit(Globals::getWallInfo(workState));
    if (!LinkReach::linkDown())
        Commandlayer::sendLoadCurrent(workState);
    setGroupBoxScreenWallInit();
    setSpliceModeInit();
    setCurWorkState(workState, true);
    workArea->setWallInfoInit(Globals::getWallInfo(workState));
    matrixModel->setMatrixModelInit();
    monitorModel->setMonitorModelInit();
    setMatrixInputInit();
    setResolutionInit();
    emit WorkAreaSizeInit();
}

// The wall configuration may have changed the walls on the processor: the link is asserted
// again, and its confirmation reads everything back.
void Appproject::followWallCount()
{
    // The monitor's and the matrix's scene cycles sit after the splice walls' and move with them.
    if (Globals::spliceNumber != wallsBeforeDialog && !CycleLists::followWallCount(wallsBeforeDialog, Globals::spliceNumber))
        qCWarning(lcApp) << LOG_WHERE("Appproject::followWallCount") << "scene cycles not moved to the new wall count";
}

void Appproject::restoreAfterOutputConfig()
{
    followWallCount();
    if (Globals::spliceNumber != wallsBeforeDialog) {
        // The walls were rebuilt for a new count: the wall buttons follow, and the work state
        // is the splice wall the dialog left current.
        const QObjectList buttons = ui->widgetScreenWall->children();
        qDeleteAll(buttons);
        workState = Globals::currSWallIndex;
        setGroupBoxScreenWallInit();
        setSpliceInputInit();
    }
    // Card types, grids and matrix settings made in the dialog apply at once.
    matrixModel->setMatrixModelInit();
    monitorModel->setMonitorModelInit();
    setCurWorkState(workState, false);
    setLeftWidgetState(leftWidgetState, false);
    slot_setScnWallSync();
}

void Appproject::on_btnBackPicture_clicked() { runLauncher("btnBackPicture"); }
void Appproject::on_btnBannerConfig_clicked() { runLauncher("btnBannerConfig"); }
void Appproject::on_btnCBDConfig_clicked() { runLauncher("btnCBDConfig"); }
void Appproject::on_btnCFGInput_clicked() { runLauncher("btnCFGInput"); }
void Appproject::on_btnColorAdjust_clicked() { runLauncher("btnColorAdjust"); }
void Appproject::on_btnColorAdjust_2_clicked() { runLauncher("btnColorAdjust_2"); }
void Appproject::on_btnCreateMode_clicked() { runLauncher("btnCreateMode"); }
void Appproject::on_btnCusResolution_clicked() { runLauncher("btnCusResolution"); }
void Appproject::on_btnEDID_clicked() { runLauncher("btnEDID"); }
void Appproject::on_btnFusion_RH_clicked() { runLauncher("btnFusion_RH"); }
void Appproject::on_btnFusion_clicked() { runLauncher("btnFusion"); }
void Appproject::on_btnLEDSyncLock_clicked() { runLauncher("btnLEDSyncLock"); }
void Appproject::on_btnReturnBoardInfo_clicked() { runLauncher("btnReturnBoardInfo"); }
void Appproject::on_btnScreenTagging_clicked() { runLauncher("btnScreenTagging"); }
void Appproject::on_btnShield_clicked() { runLauncher("btnShield"); }
void Appproject::on_btnSpliceConfig_clicked() { runLauncher("btnSpliceConfig"); }
void Appproject::on_btnSpliceSetting_clicked() { runLauncher("btnSpliceSetting"); }
void Appproject::on_btnStreamPreview_clicked() { runLauncher("btnStreamPreview"); }
void Appproject::on_btnSwitchStation_clicked() { runLauncher("btnSwitchStation"); }
void Appproject::on_btnThroughFog_clicked() { runLauncher("btnThroughFog"); }
void Appproject::on_btnUserManagement_clicked() { runLauncher("btnUserManagement"); }
void Appproject::on_btnAbout_clicked() { runLauncher("btnAbout"); }
void Appproject::on_btnFunction_clicked() { runLauncher("btnFunction"); }
void Appproject::on_btnCommunication_clicked() { runLauncher("btnCommunication"); }

namespace {

// The picture and banner switches send what their dialogs send, so they ask the same rights,
// and the processor must be reachable. The pair shows its marks as the press found them until
// the click is allowed, also while a refusal is told; an allowed click's marks are put back.
bool switchAllowed(const Rights::Requirement &right, const std::function<bool()> &processorAllowed,
                   QAbstractButton *open, QAbstractButton *close, const QPair<bool, bool> &pressed)
{
    const bool openClicked = open->isChecked();
    const bool closeClicked = close->isChecked();
    open->setChecked(pressed.first);
    close->setChecked(pressed.second);
    if (!RightsGate::allow(right) || !processorAllowed())
        return false;
    open->setChecked(openClicked);
    close->setChecked(closeClicked);
    return true;
}

} // namespace

void Appproject::setPictureShown(bool shown)
{
    workArea->setBackpicState(shown);
    Globals::setWallPictureShown(workState, shown);
}

void Appproject::setBannerShown(bool shown)
{
    workArea->setBannerState(shown);
    Globals::setWallBannerShown(workState, shown);
}

void Appproject::on_btnBackpicOpen_clicked()
{
    const WallInfo info = Globals::getWallInfo(workState);
    const auto linked = [this] {
        return processorActionAllowed("Appproject::on_btnBackpicOpen_clicked")
            && WallDoor::admitsShown(workState, "Appproject::on_btnBackpicOpen_clicked");
    };
    if (!switchAllowed(&MachinePermission::BackgroundConfig, linked, ui->btnBackpicOpen, ui->btnBackpicClose,
                       switchMarksAtPress))
        return;
    setPictureShown(ui->btnBackpicOpen->isChecked());
    const WallDoor::Shown made(workState);
    Commandlayer::sendBackPicOpen(workState, info.backpicInfo.matrixCh,
                                  info.backpicInfo.backpicSize.width(),
                                  info.backpicInfo.backpicSize.height());
    qCDebug(lcApp) << "backpic test:::::" << "workstate:" << workState
             << "info.backpicInfo.matrixCh:" << info.backpicInfo.matrixCh
             << "info.backpicInfo.backpicSize.width()" << info.backpicInfo.backpicSize.width()
             << "info.backpicInfo.backpicSize.height()" << info.backpicInfo.backpicSize.height();
    ui->btnBackpicClose->setChecked(true);
    ui->btnBackpicClose->show();
    ui->btnBackpicOpen->hide();
}

void Appproject::on_btnBackpicClose_clicked()
{
    const auto linked = [this] {
        return processorActionAllowed("Appproject::on_btnBackpicClose_clicked")
            && WallDoor::admitsShown(workState, "Appproject::on_btnBackpicClose_clicked");
    };
    if (!switchAllowed(&MachinePermission::BackgroundConfig, linked, ui->btnBackpicOpen, ui->btnBackpicClose,
                       switchMarksAtPress))
        return;
    setPictureShown(ui->btnBackpicOpen->isChecked());
    const WallDoor::Shown made(workState);
    Commandlayer::sendBackPicClose(workState, 0);
    ui->btnBackpicClose->hide();
    ui->btnBackpicOpen->show();
}

void Appproject::on_btnOsdOpen_clicked()
{
    const WallInfo info = Globals::getWallInfo(workState);
    const auto linked = [this] {
        return processorActionAllowed("Appproject::on_btnOsdOpen_clicked")
            && WallDoor::admitsShown(workState, "Appproject::on_btnOsdOpen_clicked");
    };
    if (!switchAllowed(&MachinePermission::OSDConfig, linked, ui->btnOsdOpen, ui->btnOsdClose,
                       switchMarksAtPress))
        return;
    setBannerShown(ui->btnOsdOpen->isChecked());
    const QRect &area = info.bannerInfo.showSize;
    const WallDoor::Shown made(workState);
    Commandlayer::sendBannerOpen(workState, info.bannerInfo.matrixCh, info.bannerInfo.rollEnable ? 1 : 0,
                                 info.bannerInfo.rollSpeed, area.x(), area.y(), area.width(), area.height());
    ui->btnOsdOpen->hide();
    ui->btnOsdClose->show();
    ui->btnOsdClose->setChecked(true);
}

void Appproject::on_btnOsdClose_clicked()
{
    const WallInfo info = Globals::getWallInfo(workState);
    const auto linked = [this] {
        return processorActionAllowed("Appproject::on_btnOsdClose_clicked")
            && WallDoor::admitsShown(workState, "Appproject::on_btnOsdClose_clicked");
    };
    if (!switchAllowed(&MachinePermission::OSDConfig, linked, ui->btnOsdOpen, ui->btnOsdClose,
                       switchMarksAtPress))
        return;
    setBannerShown(ui->btnOsdOpen->isChecked());
    const QRect &area = info.bannerInfo.showSize;
    const WallDoor::Shown made(workState);
    Commandlayer::sendBannerClose(workState, info.bannerInfo.matrixCh, area.x(), area.y(), area.width(),
                                  area.height());
    ui->btnOsdClose->hide();
    ui->btnOsdOpen->show();
}

void Appproject::followSoftFunction()
{
    if (!Globals::appTitle.isEmpty())
        ui->TitleName->setText(Globals::appTitle);
    // The wall buttons are built anew, with the names and enabled flags just stored.
    qDeleteAll(ui->widgetScreenWall->children());
    setGroupBoxScreenWallInit();
    setSpliceInputInit();
    workArea->setWallName(Globals::getWallInfo(workState).name);
    workArea->saveWorkWinInfo();
}
