#include "app/appproject.h"

#include "app/outputresolution.h"
#include "app/windowchrome.h"
#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "link/linkreach.h"
#include "link/linkstate.h"
#include "model/globals.h"
#include "model/rights.h"
#include "model/wallnames.h"
#include "wall/workarea.h"
#include "widgets/refusal.h"
#include "widgets/rightsgate.h"

#include "widgets/logcategory.h"
#include "ui_appproject.h"

#include <QScrollBar>
#include <QTreeWidget>
#include <QtDebug>

// Whole-wall window operations, the display models, zoom and the output resolution.

void Appproject::clearSceneFlag()
{
    // The wall no longer shows a recalled scene as it was; the canvas, which writes the mark back
    // with its windows, says so too.
    if (workArea && workArea->getWallInfo().workIndex == workState)
        workArea->setRecalledSceneShown(false);
    WallInfo wall = Globals::getWallInfo(workState);
    wall.wallFlagC = false;
    Globals::setWallInfo(wall, workState);
}

void Appproject::on_btnNewWindow_clicked()
{
    if (!RightsGate::allowWall(workState, &WallPermission::NewWin)
        || !processorActionAllowed("Appproject::on_btnNewWindow_clicked")
        || !workArea->allowsProcessorAction())
        return;
    clearSceneFlag();
    workArea->setMy_SplitWinPar();
}

void Appproject::on_btnRefresh_clicked()
{
    if (!RightsGate::allowWall(workState, &WallPermission::ClearWin))
        return;
    // With the chosen link down the reset would be dropped: the canvas keeps what the
    // processor shows.
    if (!processorActionAllowed("Appproject::on_btnRefresh_clicked")
        || !workArea->allowsProcessorAction())
        return;
    clearSceneFlag();
    workArea->setCleanAllWin(true);
}

void Appproject::on_btnAllWinLock_clicked()
{
    if (!RightsGate::allowWall(workState, &WallPermission::NewWin))
        return;
    workArea->setAllWinLock();
    ui->btnAllWinLock->hide();
    ui->btnAllWinUnlock->show();
    ui->btnAllWinUnlock->setChecked(true);
}

void Appproject::on_btnAllWinUnlock_clicked()
{
    if (!RightsGate::allowWall(workState, &WallPermission::NewWin))
        return;
    workArea->setAllWinUnlock();
    ui->btnAllWinUnlock->hide();
    ui->btnAllWinLock->show();
}

void Appproject::on_btnStraightModel_clicked()
{
    // The click toggled the button: toggled back, both show the model as it was until the change
    // is made, also while a refusal is told.
    ui->btnStraightModel->toggle();
    if (!RightsGate::allowWall(workState, &WallPermission::NewWin))
        return;
    if (!processorActionAllowed("Appproject::on_btnStraightModel_clicked")
        || !workArea->allowsProcessorAction())
        return;
    clearSceneFlag();
    // The reset and the relaid windows only rebuild the canvas; the windows reach the processor
    // through setStraightModelWin once sending is back on.
    sendEnabled = false;
    ui->btnOpenWinModel->setChecked(false);
    ui->btnStraightModel->setChecked(true);
    workArea->setCleanAllWin(true);
    workArea->setMy_ScreenWinPar();
    workArea->setAllWinLock();
    sendEnabled = true;
    workArea->setStraightModelWin();
}

void Appproject::on_btnOpenWinModel_clicked()
{
    // The click toggled the button: toggled back, both show the model as it was until the change
    // is made, also while a refusal is told.
    ui->btnOpenWinModel->toggle();
    if (!processorActionAllowed("Appproject::on_btnOpenWinModel_clicked")
        || !workArea->allowsProcessorAction())
        return;
    ui->btnOpenWinModel->setChecked(true);
    ui->btnStraightModel->setChecked(false);
    workArea->setAllWinUnlock();
    workArea->loadMode(0);
}

void Appproject::on_btnLarge_clicked()
{
    const QRect g = workArea->geometry();
    zoomWorkArea(QRect(g.x() - 100, g.y() - 100, g.width() + 200, g.height() + 200));
}

void Appproject::on_btnSmall_clicked()
{
    const QRect g = workArea->geometry();
    zoomWorkArea(QRect(g.x() + 100, g.y() + 100, g.width() - 200, g.height() - 200));
}

void Appproject::zoomWorkArea(const QRect &geometry)
{
    qCDebug(lcApp) << LOG_WHERE("Appproject::zoomWorkArea") << "width" << geometry.width() << "height" << geometry.height();
    workArea->setGeometry(geometry);
    const QRect now = workArea->geometry();
    setWorkAreaScroll(now.x(), now.y(), now.width(), now.height());
    // A scroll bar shown for the first time makes the work space lay out its widgets again,
    // which would put the canvas back at its unzoomed place.
    workArea->setGeometry(now);
}

void Appproject::setWorkAreaScroll(int x, int y, int width, int height)
{
    if (!Globals::appFullFunction)
        return;
    const QRect view = ui->workSpace->geometry();
    const struct
    {
        QScrollBar *bar;
        int viewStart, viewLength, start, length;
    } axes[] = {
        {ui->horizontalScrollBar, view.x(), view.width(), x, width},
        {ui->verticalScrollBar, view.y(), view.height(), y, height},
    };
    for (const auto &a : axes) {
        if (a.length > a.viewLength) {
            a.bar->setValue(WindowChrome::scrollValue(a.viewStart, a.viewLength, a.start, a.length));
            a.bar->show();
            a.bar->raise();
            ui->btnLarge->raise();
            ui->btnSmall->raise();
        } else {
            a.bar->setValue(0);
            a.bar->hide();
        }
    }
}

// The scroll bars only show where the canvas lies.
void Appproject::on_horizontalScrollBar_valueChanged(int) {}
void Appproject::on_verticalScrollBar_valueChanged(int) {}

// The canvas asks for a window; it shows the input current in the input-source tree, or the
// canvas' default input when none is current.
void Appproject::slot_defaultChIndex(QRect param, bool click)
{
    if (!workArea)
        return;
    const QTreeWidgetItem *item = ui->SpliceInput->currentItem();
    const int channel = item ? item->text(1).toInt() : -1;
    const int second = item ? item->text(2).toInt() : -1;
    workArea->setMy_ChWinPar(channel, second, param, click);
}

void Appproject::slot_setCleanAllWin()
{
    // Emptied for the windows the processor reports next; none come while the link is down.
    if (!LinkReach::linkDown())
        workArea->setCleanAllWin(false);
}

void Appproject::setResolutionInit()
{
    QStringList names;
    for (int i = 0; i < Globals::getPixelInfoCount(); ++i)
        names.append(Globals::getPixelInfo(i).name);
    ui->cmbResolution->clear();
    ui->cmbResolution->addItems(names);
    showStoredResolution();
}

void Appproject::showStoredResolution()
{
    // Off the splice walls (the monitor and matrix pages) the box keeps what it shows.
    if (workState < 0 || workState >= Globals::workinfo.size())
        return;
    const int row = Globals::getWallInfo(workState).resolutionIndex;
    // A row the list does not hold shows none rather than another row.
    ui->cmbResolution->setCurrentIndex(row < ui->cmbResolution->count() ? row : -1);
}

void Appproject::on_cmbResolution_activated(int)
{
    WallInfo wall = Globals::getWallInfo(workState);
    if (!RightsGate::allow(&MachinePermission::Resolution)) {
        showStoredResolution();
        return;
    }
    // Stored, sent and drawn together: while the link is down, or the processor stands on
    // another wall, none of it.
    if (!processorActionAllowed("Appproject::on_cmbResolution_activated")
        || !WallDoor::admitsShown(workState, "Appproject::on_cmbResolution_activated")) {
        showStoredResolution();
        return;
    }
    const int index = ui->cmbResolution->currentIndex();
    const QString name = ui->cmbResolution->currentText();
    QSize size;
    // Nothing half-done reaches the processor.
    if (index < 0 || !OutputResolution::parseSize(name, &size)) {
        showStoredResolution();
        Refusal::tell("Appproject::on_cmbResolution_activated",
                      tr("The resolution \"%1\" names no size: nothing was sent.").arg(name));
        return;
    }
    if (!OutputResolution::apply(wall, index, Globals::getPixelIndex(index), size)) {
        showStoredResolution();
        Refusal::tell("Appproject::on_cmbResolution_activated",
                      tr("The resolution %1 cannot be laid out on %2: it has screens but no columns to lay "
                         "them out in. Nothing was sent.")
                          .arg(name, WallNames::shown(wall.name, workState)));
        return;
    }
    Globals::setWallInfo(wall, workState);
    const WallDoor::Shown made(workState);
    Commandlayer::sendScreenInfo(workState);
    Commandlayer::sendScreenProperty(workState);
    Commandlayer::sendOutputResolution(workState);
    Commandlayer::sendResolutionProperty(index);
    Globals::setWallSize(workState);

    workArea->setWallInfoInit(Globals::getWallInfo(workState));
    workArea->setCleanAllWin(true);
    emit WorkAreaSizeInit();
}
