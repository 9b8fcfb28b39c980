// The display units' power from the main window: the whole-wall "Open" and "Shutdown"
// sequences, the per-screen dialog and the protocol file written at start-up.
#include "app/appproject.h"

#include "app/dialogrunner.h"
#include "display/cfgscreencontrol.h"
#include "display/screenpower.h"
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

// Commands that do not take this computer's port go through the processor, which must be linked.
bool Appproject::screenPowerReachable(const ScreenCtrlInfo &info, const char *where)
{
    return ScreenPower::usesLocalPort(info) || processorActionAllowed(where);
}

void Appproject::on_btnSpliceOpen_clicked()
{
    const ScreenCtrlInfo info = Globals::getScreenCtrlInfo(workState);
    if (!allowScreenControl() || !screenPowerReachable(info, "Appproject::on_btnSpliceOpen_clicked"))
        return;
    screenPower->startWall(info, true);
}

void Appproject::on_btnSpliceClose_clicked()
{
    const ScreenCtrlInfo info = Globals::getScreenCtrlInfo(workState);
    if (!allowScreenControl() || !screenPowerReachable(info, "Appproject::on_btnSpliceClose_clicked"))
        return;
    screenPower->startWall(info, false);
}

void Appproject::on_btnScnOpenClose_clicked()
{
    if (!allowScreenControl())
        return;
    screenPower->setInfo(Globals::getScreenCtrlInfo(workState));
    auto *dialog = new CFGScreenControl;
    // One button, one answer: the link is asked once for all the ticked screens.
    dialog->setActionGate(
        [this] { return screenPowerReachable(screenPower->info(), "Appproject::on_btnScnOpenClose_clicked"); });
    connect(dialog, &CFGScreenControl::sendScreenOCCmd, this, &Appproject::sendSingleScnCmd);
    connect(dialog, &CFGScreenControl::sendScreenOCExpandCmd, this, &Appproject::sendSingleScnExpandCmd);
    runLaunchedDialog(dialog, launcherRun);
}

void Appproject::sendIntervalTimer() { screenPower->sendIntervalTimer(); }
void Appproject::checkSerialState() { screenPower->checkSerialState(); }
void Appproject::sendSingleScnCmd(int screen, bool on)
{
    if (screenPowerReachable(screenPower->info(), "Appproject::sendSingleScnCmd"))
        screenPower->sendSingleScnCmd(screen, on);
}

void Appproject::sendSingleScnExpandCmd(int screen, int spare)
{
    if (screenPowerReachable(screenPower->info(), "Appproject::sendSingleScnExpandCmd"))
        screenPower->sendSingleScnExpandCmd(screen, spare);
}
void Appproject::setScreenControlCMD(QString command) { screenPower->setScreenControlCMD(command); }
void Appproject::setScreenSerialInit() { screenPower->setScreenSerialInit(); }
