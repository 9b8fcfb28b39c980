// The launchers of the scene cycle and of scene management, and the cycle's recall.
#include "app/appproject.h"

#include "link/commandlayer.h"
#include "model/globals.h"
#include "model/rights.h"
#include "wall/cfgcirculatingmodel.h"
#include "wall/cfgmodifymode.h"
#include "wall/wallrights.h"
#include "wall/workarea.h"
#include "widgets/logcategory.h"

#include <QMessageBox>
#include <QtDebug>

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
    connect(dialog, &CFGCirculatingModel::sigCirculatingMode, this, &Appproject::slotCirculatingMode);
    dialog->setStyleSheet(Globals::getStyleSheet());
    dialog->setAllModeList(workArea->getWallModeList());
    dialog->setCurrentWall(workState);
    dialog->setModal(true);
    dialog->exec();
    dialog->deleteLater();
}

void Appproject::slotCirculatingMode(int number)
{
    // The canvas recalls the scene on the wall it shows (the cycle runs the current wall only).
    workArea->loadMode(number);
    recallBoundMatrixScene(number);
}

void Appproject::on_btnModifyMode_clicked()
{
    if (!WallRights::has(workState, &WallPermission::DelMode)) {
        WallRights::showRefusal("Appproject");
        return;
    }
    auto *dialog = new CFGModifyMode;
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
