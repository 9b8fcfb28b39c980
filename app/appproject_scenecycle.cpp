// The launchers of the scene cycle and of scene management, and the cycle's recall.
#include "app/appproject.h"

#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "link/walldoor.h"
#include "matrix/matrixmodel.h"
#include "matrix/monitormodel.h"
#include "model/globals.h"
#include "model/rights.h"
#include "wall/cfgcirculatingmodel.h"
#include "wall/cfgmodifymode.h"
#include "wall/wallrights.h"
#include "wall/workarea.h"
#include "widgets/logcategory.h"

#include <QMessageBox>
#include <QPointer>
#include <QtDebug>

namespace {

// A monitor or matrix page's scenes as the cycle lists them (those with stored outputs, as the
// scene table shows them).
QList<ModeInfo> pageScenes(const ExternScenePage *page)
{
    QList<ModeInfo> list;
    for (int p = 0; page && p < page->getModeListCount(); ++p) {
        const ExternModeInfo m = page->getModeList(p);
        if (m.outputs.isEmpty())
            continue;
        ModeInfo row;
        row.name = m.name;
        row.number = m.number;
        list.append(row);
    }
    return list;
}

} // namespace

void Appproject::on_btnModePolling_clicked()
{
    qCDebug(lcApp) << "on btn model polling clicked....1";
    if (!Rights::has(Globals::getCurrentUser(), &MachinePermission::CycleMode)) {
        QMessageBox::information(this, tr("Primit"),
                                 tr("I'm sorry you do not have the function of operating authority!"),
                                 QMessageBox::Ok);
        return;
    }
    auto *dialog = new CFGCirculatingModel;
    // The cycle recalls the scenes of the wall it was started on, there or nowhere: refused, it
    // stops.
    const int cycleWall = workState;
    // The lists are this computer's file; a wall's cycle recalls its scenes on the processor,
    // which must stand on that wall when the cycle starts.
    if (workState < Globals::spliceNumber) {
        dialog->startGate = [this, cycleWall] {
            const char *where = "CFGCirculatingModel::on_btnStartCycle_clicked";
            return processorActionAllowed(where) && WallDoor::admits(cycleWall, where);
        };
    }
    const QPointer<CFGCirculatingModel> cycling(dialog);
    connect(dialog, &CFGCirculatingModel::sigCirculatingMode, this, [this, cycleWall, cycling](int number) {
        if (!recallCycledScene(cycleWall, number) && cycling)
            cycling->on_btnStopCycle_clicked();
    });
    dialog->setStyleSheet(Globals::getStyleSheet());
    QList<QList<ModeInfo>> lists = workArea->getWallModeList();
    const int n = Globals::spliceNumber;
    while (lists.size() < n + 2)
        lists.append(QList<ModeInfo>());
    if (workState == n)
        lists[n] = pageScenes(monitorModel);
    else if (workState == n + 1)
        lists[n + 1] = pageScenes(matrixModel);
    dialog->setAllModeList(lists);
    dialog->setWallScenesUnknown(workArea->sceneListsUnknown());
    dialog->setCurrentWall(workState);
    dialog->setModal(true);
    dialog->exec();
    dialog->deleteLater();
}

void Appproject::slotCirculatingMode(int number)
{
    recallCycledScene(workState, number);
}

bool Appproject::recallCycledScene(int wall, int number)
{
    const int n = Globals::spliceNumber;
    if (wall == n) {
        if (monitorModel)
            monitorModel->loadMonitorMode(number);
    } else if (wall == n + 1) {
        if (matrixModel)
            matrixModel->loadMatrixMode(number);
    } else if (LinkReach::linkDown()) {
        // Refused when the cycle started; a link lost since only pauses it.
        qCWarning(lcApp) << LOG_WHERE("Appproject::slotCirculatingMode") << "no link, scene" << number << "not recalled";
    } else if (!WallDoor::admits(wall, "Appproject::slotCirculatingMode")) {
        return false;
    } else if (workArea->getWallInfo().workIndex != wall) {
        // The processor is on the wall, the canvas not yet (a read under way): this one is skipped.
        qCWarning(lcApp) << LOG_WHERE("Appproject::slotCirculatingMode") << "wall" << wall
                         << "not shown, scene" << number << "not recalled";
    } else {
        workArea->loadMode(number);
        recallBoundMatrixScene(number);
    }
    return true;
}

void Appproject::on_btnModifyMode_clicked()
{
    if (!WallRights::has(workState, &WallPermission::DelMode)) {
        WallRights::showRefusal("Appproject");
        return;
    }
    auto *dialog = new CFGModifyMode;
    dialog->processorGate = [this] { return processorActionAllowed("CFGModifyMode::on_btnClear_clicked"); };
    dialog->setStyleSheet(Globals::getStyleSheet());
    dialog->setModal(true);
    dialog->wallIndex = workState;
    if (dialog->exec() == QDialog::Accepted) {
        // The dialog rewrote the scene file; the canvas's lists follow it.
        workArea->loadModeFile();
        setSpliceModeInit();
    }
    dialog->deleteLater();
}
