#include "app/appproject.h"

#include "app/common/yzk_msgbox.h"
#include "app/outputresolution.h"
#include "app/windowchrome.h"
#include "link/commandlayer.h"
#include "link/linkstate.h"
#include "model/globals.h"
#include "model/rights.h"
#include "wall/workarea.h"

#include "ui_appproject.h"

#include <QMessageBox>
#include <QScrollBar>
#include <QtDebug>

// Whole-wall window operations, the display models, zoom and the output resolution, with the
// rights refusal the main window shows.

bool Appproject::hasWallRight(int wall, bool WallPermission::*right) const
{
    return Rights::hasWall(Globals::getCurrentUser(), wall, right);
}

bool Appproject::hasMachineRight(bool MachinePermission::*right) const
{
    return Rights::has(Globals::getCurrentUser(), right);
}

void Appproject::showRightsRefusal()
{
    YZK_MsgBox::ask(tr("Primit"), tr("I'm sorry you do not have the function of operating authority!"),
                    QMessageBox::Yes, QMessageBox::Yes);
}

void Appproject::clearSceneFlag()
{
    // The wall no longer shows a recalled scene as it was.
    WallInfo wall = Globals::getWallInfo(workState);
    wall.wallFlagC = false;
    Globals::setWallInfo(wall, workState);
}

void Appproject::on_btnNewWindow_clicked()
{
    if (!hasWallRight(workState, &WallPermission::NewWin)) {
        showRightsRefusal();
        return;
    }
    clearSceneFlag();
    // Filling the split grid is the canvas's placement, which it does not offer yet.
    qWarning() << "Appproject::on_btnNewWindow_clicked" << "->" << "the canvas cannot fill the split grid yet";
}

void Appproject::on_btnRefresh_clicked()
{
    if (!hasWallRight(workState, &WallPermission::ClearWin)) {
        showRightsRefusal();
        return;
    }
    clearSceneFlag();
    workArea->setCleanAllWin(true);
}

void Appproject::on_btnAllWinLock_clicked()
{
    if (!hasWallRight(workState, &WallPermission::NewWin)) {
        showRightsRefusal();
        return;
    }
    workArea->setAllWinLock();
    ui->btnAllWinLock->hide();
    ui->btnAllWinUnlock->show();
    ui->btnAllWinUnlock->setChecked(true);
}

void Appproject::on_btnAllWinUnlock_clicked()
{
    if (!hasWallRight(workState, &WallPermission::NewWin)) {
        showRightsRefusal();
        return;
    }
    workArea->setAllWinUnlock();
    ui->btnAllWinUnlock->hide();
    ui->btnAllWinLock->show();
}

void Appproject::on_btnStraightModel_clicked()
{
    if (!hasWallRight(workState, &WallPermission::NewWin)) {
        showRightsRefusal();
        return;
    }
    clearSceneFlag();
    // The reset and the relaid windows only rebuild the canvas; the windows reach the processor
    // through setStraightModelWin once sending is back on. One window per screen waits for the
    // canvas's placement, which it does not offer yet.
    sendEnabled = false;
    ui->btnOpenWinModel->setChecked(false);
    ui->btnStraightModel->setChecked(true);
    workArea->setCleanAllWin(true);
    workArea->setAllWinLock();
    sendEnabled = true;
    workArea->setStraightModelWin();
}

void Appproject::on_btnOpenWinModel_clicked()
{
    ui->btnOpenWinModel->setChecked(true);
    ui->btnStraightModel->setChecked(false);
    workArea->setAllWinUnlock();
    // Recalling the wall's first scene is the canvas's scene recall, which it does not offer yet.
    qWarning() << "Appproject::on_btnOpenWinModel_clicked" << "->" << "the canvas cannot recall scene 0 yet";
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
    qDebug() << "Appproject::zoomWorkArea" << "->" << "width" << geometry.width() << "height" << geometry.height();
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

void Appproject::slot_defaultChIndex(QRect, bool)
{
    // Opening a window for the current input is the canvas's placement, which it does not offer yet.
    qWarning() << "Appproject::slot_defaultChIndex" << "->" << "the canvas cannot open a window for an input yet";
}

void Appproject::slot_setCleanAllWin()
{
    workArea->setCleanAllWin(false);
}

void Appproject::setResolutionInit()
{
    QStringList names;
    for (int i = 0; i < Globals::getPixelInfoCount(); ++i)
        names.append(Globals::getPixelInfo(i).name);
    ui->cmbResolution->clear();
    ui->cmbResolution->addItems(names);
    const int index = Globals::getWallInfo(workState).resolutionIndex;
    qDebug() << "Appproject::setResolutionInit" << "->" << "resolution index" << index;
    ui->cmbResolution->setCurrentIndex(index);
}

void Appproject::on_cmbResolution_activated(int)
{
    WallInfo wall = Globals::getWallInfo(workState);
    if (!hasMachineRight(&MachinePermission::Resolution)) {
        showRightsRefusal();
        ui->cmbResolution->setCurrentIndex(wall.resolutionIndex);
        return;
    }
    const int index = ui->cmbResolution->currentIndex();
    const QString name = ui->cmbResolution->currentText();
    QSize size;
    if (index < 0 || !OutputResolution::parseSize(name, &size)
        || !OutputResolution::apply(wall, index, Globals::getPixelIndex(index), size)) {
        // Nothing half-done reaches the processor.
        qWarning() << "Appproject::on_cmbResolution_activated" << "->" << "resolution" << index << name
                   << "cannot be laid out on wall" << workState << "with" << wall.columns << "columns";
        ui->cmbResolution->setCurrentIndex(wall.resolutionIndex);
        return;
    }
    Globals::setWallInfo(wall, workState);
    Commandlayer::sendScreenInfo(workState);
    Commandlayer::sendScreenProperty(workState);
    Commandlayer::sendOutputResolution(workState);
    Commandlayer::sendResolutionProperty(index);
    Globals::setWallSize(workState);

    workArea->setWallInfoInit(Globals::getWallInfo(workState));
    workArea->setCleanAllWin(true);
    emit WorkAreaSizeInit();
}
