// The one pass after the login that fits the tool area to the logged-in user's rights.
#include "app/appproject.h"

#include "model/globals.h"

#include "widgets/logcategory.h"
#include "ui_appproject.h"

#include <QtDebug>

// Runs once, before the window is first shown; a change of users or rights shows at the next
// start. The work state's own pass then re-decides the wall-dependent buttons.
void Appproject::setAppVisible()
{
    qCDebug(lcApp) << "Appproject::setAppVisible" << "userIndex" << Globals::userIndex;
    // The references sw and m point into this local copy, so it must stay in scope as long as they
    // are used.
    const Permission u = Globals::getUserInfo(Globals::userIndex);
    const SoftwarePermission &sw = u.software;
    const MachinePermission &m = u.machine;

    // This goes by the account's exact name, not by a right: the same rights under another name
    // keep both pages.
    if (u.userName == QLatin1String("user")) {
        // "Tools", then "Settings": removing the later page first keeps the index of the other.
        ui->tabWidget->removeTab(2);
        ui->tabWidget->removeTab(0);
    }

    // Hidden whatever the user's rights are; nothing further down in this pass shows them again.
    const QList<QWidget *> neverOffered = {ui->btnModifyMode, ui->btnOpenWinModel, ui->btnLoadMode,
                                           ui->btnModeShortcuts, ui->MonitorControlStrip};
    for (QWidget *w : neverOffered)
        w->hide();

    ui->btnEDID->hide();
    // Without the full function the wall buttons' group goes too, and no right below brings it
    // back.
    if (!Globals::appFullFunction) {
        ui->btnCBDConfig->hide();
        ui->groupBoxScreenWall->hide();
    }

    // From here each button follows its own right. An explicit hide made before the window is
    // first shown lasts: showing the window does not bring the widget back.
    ui->btnFunction->setVisible(sw.SoftFunction);
    ui->btnFileImport->setVisible(sw.FileImport);
    ui->btnExportFile->setVisible(sw.FileExport);
    ui->btnAbout->setVisible(sw.About);
    ui->groupBoxAbout->setVisible(sw.About);
    ui->btnSpliceConfig->setVisible(m.SpliceConfig);
    ui->btnCFGInput->setVisible(m.ChannelConfig);
    // Hidden in either case; the CBDConfig right is only logged.
    ui->btnCBDConfig->setVisible(false);
    ui->btnBackPicture->setVisible(m.BackgroundConfig);
    ui->btnBannerConfig->setVisible(m.OSDConfig);
    ui->btnColorAdjust->setVisible(m.AdjustColor);
    ui->btnColorAdjust_2->setVisible(m.AdjustColor_2);
    ui->btnLEDSyncLock->setVisible(m.LedSyncLock);
    ui->btnShield->setVisible(m.Shield);
    ui->btnFusion->setVisible(m.SettingFusion);
    ui->btnFusion_RH->setVisible(m.SettingBandRH4);
    ui->btnReturnBoardInfo->setVisible(m.ReturnBoardInfo);
    ui->btnCreateMode->setVisible(m.CreateMode);
    ui->btnModePolling->setVisible(m.CycleMode);
    ui->btnSpliceSetting->setVisible(m.SpliceCtrl);
    ui->btnCusResolution->setVisible(m.AddResolution);
    ui->cmbResolution->setVisible(m.Resolution);
    // One of the two rights is enough for the group: with AddResolution alone it is shown while
    // cmbResolution stays hidden.
    ui->groupBoxResolution->setVisible(m.Resolution || m.AddResolution);

    // A group box takes its children with it when hidden, so it may go only when none of these
    // rights is held.
    ui->groupBoxConfig->setVisible(sw.SoftFunction || m.SpliceConfig || m.ChannelConfig || m.LedSyncLock
                                   || m.SettingFusion);
    qCDebug(lcApp) << "Appproject::setAppVisible" << "user.software.SoftFunction" << sw.SoftFunction
             << "user.machine.SpliceConfig" << m.SpliceConfig << "user.machine.ChannelConfig"
             << m.ChannelConfig << "user.machine.LedSyncLock" << m.LedSyncLock
             << "user.machine.SettingFusion" << m.SettingFusion << "user.machine.SettingBandRH4"
             << m.SettingBandRH4 << "user.machine.CBDConfig" << m.CBDConfig;

    // The background and banner rights count only while the wall has that mode on. A user with
    // BackgroundConfig as the only right gets the group at backpicMode 1 but not at 0, whereas
    // AdjustColor alone is enough on any wall.
    const WallInfo wall = Globals::getWallInfo(workState);
    ui->groupBoxNormalTool->setVisible((m.BackgroundConfig && wall.backpicMode != 0)
                                       || (m.OSDConfig && wall.osdMode != 0) || m.AdjustColor
                                       || m.AdjustColor_2 || m.Shield || m.ReturnBoardInfo
                                       || m.SpliceCtrl);
    qCDebug(lcApp) << "Appproject::setAppVisible" << "user.machine.BackgroundConfig" << m.BackgroundConfig
             << "user.machine.OSDConfig" << m.OSDConfig << "user.machine.AdjustColor" << m.AdjustColor
             << "user.machine.AdjustColor_2" << m.AdjustColor_2 << "user.machine.Shield" << m.Shield
             << "user.machine.ReturnBoardInfo" << m.ReturnBoardInfo << "user.machine.SpliceCtrl"
             << m.SpliceCtrl;

    ui->groupBoxConfigFile->setVisible(sw.FileExport || sw.FileImport);

    // These three start hidden for every user, whatever the rights above allowed.
    ui->groupBoxScreenControl->hide();
    ui->btnSpliceOpen->hide();
    ui->btnSpliceClose->hide();
    // Raising changes only the stacking order, putting the two buttons above their siblings; it
    // does not show a hidden one.
    ui->btnLarge->raise();
    ui->btnSmall->raise();
    // The close halves of the toggle pairs start hidden; their partners' clicks show them.
    const QList<QWidget *> hiddenAtStart = {
        ui->btnShowMonitSpace, ui->btnExFullScreen, ui->btnFullScreen,  ui->pbtnUpdateWallInfo,
        ui->pbtnUpdateCh,      ui->pbtnUpdateModel, ui->pbtnUpdateWin,  ui->btnAllWinUnlock,
        ui->btnBackpicClose,   ui->btnOsdClose,     ui->btnEcho,        ui->btnMaximize,
    };
    // Runs after the rights have been applied, so a button added to this list starts hidden even
    // if its right was granted above.
    for (QWidget *w : hiddenAtStart)
        w->hide();
}
