#include "app/appproject.h"

#include "link/commandlayer.h"
#include "matrix/matrixmodel.h"
#include "matrix/monitormodel.h"
#include "model/globals.h"
#include "wall/workarea.h"

#include "ui_appproject.h"

#include <QGridLayout>
#include <QTreeWidget>
#include <QtDebug>

namespace {

QGridLayout *gridOf(QWidget *w)
{
    auto *grid = qobject_cast<QGridLayout *>(w->layout());
    if (!grid)
        grid = new QGridLayout(w);
    return grid;
}

} // namespace

void Appproject::setWorkSpaceInit()
{
    workArea = new WorkArea(this);
    workArea->setObjectName(QStringLiteral("workArea"));
    QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    workArea->setSizePolicy(policy);
    gridOf(ui->workSpace)->addWidget(workArea, 0, 0, 5, 3);
    connect(workArea, &WorkArea::setMouseState, this, &Appproject::setMouseCursor);
    connect(workArea, &WorkArea::sgn_WinPar, this, &Appproject::slot_defaultChIndex);
    connect(this, &Appproject::WorkAreaSizeInit, workArea, &WorkArea::setWorkAreaSizeInit);
}

void Appproject::setMonitorSpaceInit()
{
    monitorModel = new MonitorModel;
    monitorModel->setObjectName(tr("monitor"));
    gridOf(ui->monitorSpace)->addWidget(monitorModel, 0, 0, 1, 1);
}

void Appproject::setMatrixSpaceInit()
{
    matrixModel = new MatrixModel(ui->matrixSpace);
    matrixModel->setObjectName(tr("matrix"));
    gridOf(ui->matrixSpace)->addWidget(matrixModel, 0, 0, 1, 1);
}

// The wall the canvas shows and the wall saved on the processor when the user leaves one. The
// pages, buttons and panels that follow the work state come with the wall selection.
void Appproject::setCurWorkState(int state, bool click)
{
    qDebug() << "set work state..........................................";
    if (state < 0 || state > Globals::spliceNumber + 1 || !workArea)
        return;
    if (state < Globals::spliceNumber)
        Globals::currSWallIndex = state;
    if (click) {
        workArea->saveWorkWinInfo();
        Commandlayer::sendSaveCurrent(workState);
    }
    workArea->setWallInfoInit(Globals::getWallInfo(state));
    workArea->setCleanAllWin(false);
    Commandlayer::sendLoadCurrent(state);
    workState = state;
}

void Appproject::setGroupBoxScreenWallInit() {}
void Appproject::setResolutionInit() {}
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

// A dialog rebuilt the wall's screens: the old windows and scenes no longer fit it.
void Appproject::setNewWorkSpace(int)
{
    workArea->setWallInfoInit(Globals::getWallInfo(workState));
    workArea->setCleanAllWin(true);
    workArea->saveWorkWinInfo();
    workArea->setModelListClear();
}

void Appproject::setLeftWidgetState(LeftWidgetStyle style, bool)
{
    leftWidgetState = style;
}

void Appproject::slot_setCleanAllWin() {}
