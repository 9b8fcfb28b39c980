// The display units' power from the main window: the whole-wall "Open" and "Shutdown"
// sequences, the per-screen dialog and the protocol file written at start-up.
#include "app/appproject.h"

#include "app/dialogrunner.h"
#include "display/cfgscreencontrol.h"
#include "display/screenpower.h"
#include "link/walldoor.h"
#include "model/globals.h"
#include "model/rights.h"
#include "widgets/rightsgate.h"
#include "widgets/yzk_msgbox.h"

#include <QMessageBox>
#include <QtDebug>

namespace {

// Switching the display units is part of their control, the right of the settings dialog.
bool allowScreenControl()
{
    return RightsGate::allow(Rights::Requirement(&MachinePermission::SpliceCtrl));
}

// The splice wall whose display units a press switches: the wall shown, or on the monitor and
// matrix pages the wall the processor stands on.
int screenWall(int workState)
{
    return workState >= 0 && workState < Globals::spliceNumber ? workState : WallDoor::processorWall();
}

} // namespace

void Appproject::createScreenCtrlFile()
{
    const ScreenCtrlFile::CreateResult r = Globals::createScreenCtrlInfoFile();
    if (r.state != ScreenCtrlFile::CreateResult::Replaced)
        return;
    auto *box = new YZK_MsgBox;
    box->setMsgBoxInfo(tr("Tips"),
                       tr("The display-unit protocol file could not be read. It was kept as %1 and a new "
                          "file with the factory protocols took its place.")
                           .arg(r.keptPath),
                       QMessageBox::Yes, QMessageBox::Yes);
    box->exec();
    delete box;
}

// Commands that do not take this computer's port go through the processor, which must be linked
// and stand on the wall they were given for.
bool Appproject::screenPowerReachable(const ScreenCtrlInfo &info, int wall, const char *where)
{
    return ScreenPower::usesLocalPort(info) || (processorActionAllowed(where) && WallDoor::admits(wall, where));
}

void Appproject::on_btnSpliceOpen_clicked()
{
    const ScreenCtrlInfo info = Globals::getScreenCtrlInfo(workState);
    if (!allowScreenControl() || !screenPowerReachable(info, screenWall(workState), "Appproject::on_btnSpliceOpen_clicked"))
        return;
    screenPower->startWall(info, true, screenWall(workState));
}

void Appproject::on_btnSpliceClose_clicked()
{
    const ScreenCtrlInfo info = Globals::getScreenCtrlInfo(workState);
    if (!allowScreenControl() || !screenPowerReachable(info, screenWall(workState), "Appproject::on_btnSpliceClose_clicked"))
        return;
    screenPower->startWall(info, false, screenWall(workState));
}

void Appproject::on_btnScnOpenClose_clicked()
{
    if (!allowScreenControl())
        return;
    // The dialog switches the screens of the wall it was opened for, whichever wall is current
    // when it acts.
    screenPower->setInfo(Globals::getScreenCtrlInfo(workState), screenWall(workState));
    auto *dialog = new CFGScreenControl;
    // One button, one answer: the link and the wall are asked once for all the ticked screens.
    dialog->setActionGate([this] {
        return screenPowerReachable(screenPower->info(), screenPower->wall(), "Appproject::on_btnScnOpenClose_clicked");
    });
    connect(dialog, &CFGScreenControl::sendScreenOCCmd, this, &Appproject::sendSingleScnCmd);
    connect(dialog, &CFGScreenControl::sendScreenOCExpandCmd, this, &Appproject::sendSingleScnExpandCmd);
    runLaunchedDialog(dialog, launcherRun);
}

void Appproject::sendIntervalTimer() { screenPower->sendIntervalTimer(); }
void Appproject::checkSerialState() { screenPower->checkSerialState(); }
void Appproject::sendSingleScnCmd(int screen, bool on)
{
    if (screenPowerReachable(screenPower->info(), screenPower->wall(), "Appproject::sendSingleScnCmd"))
        screenPower->sendSingleScnCmd(screen, on);
}

void Appproject::sendSingleScnExpandCmd(int screen, int spare)
{
    if (screenPowerReachable(screenPower->info(), screenPower->wall(), "Appproject::sendSingleScnExpandCmd"))
        screenPower->sendSingleScnExpandCmd(screen, spare);
}
void Appproject::setScreenControlCMD(QString command) { screenPower->setScreenControlCMD(command); }
void Appproject::setScreenSerialInit() { screenPower->setScreenSerialInit(); }
