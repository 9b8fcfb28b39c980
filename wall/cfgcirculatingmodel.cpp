/*
 * Edits the scene cycle lists of the walls and plays one of them. Showing the dialog loads the
 * lists from the file, prunes them and fills the wall selector; choosing a wall sets wallIndex,
 * which the edit, start and tick handlers all work on. While a cycle runs, each timer tick asks
 * the runner for a scene number and passes it on as a signal. Closing writes the lists back, while
 * reject() leaves the file alone.
 */
#include "wall/cfgcirculatingmodel.h"

#include "model/globals.h"
#include "model/wallnames.h"
#include "ui_cfgcirculatingmodel.h"
#include "wall/logcategory.h"

#include <QCloseEvent>
#include <QFile>
#include <QHeaderView>
#include <QListView>
#include <QTableWidget>
#include <QTimer>
#include <QtDebug>

#include <algorithm>

CFGCirculatingModel::CFGCirculatingModel(QWidget *parent)
    : FramelessDraggable<QDialog>(parent), ui(new Ui::CFGCirculatingModel), cycleTimer(new QTimer(this))
{
    // setupUi also connects the on_<widget>_<signal> slots by name, so renaming a widget or such a
    // slot on one side only breaks the connection.
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->cmbScreenWall->setView(new QListView(ui->cmbScreenWall));
    if (Globals::getDPIScaleSize(1) == 0)
        setWindowState(windowState() | Qt::WindowMaximized);
    // Nothing is selected yet; the selection handlers enable Add and Delete.
    ui->btnAddItem->setEnabled(false);
    ui->btnDeleteItem->setEnabled(false);
    ui->btnStopCycle->setEnabled(false);
    cycleTimer->setInterval(1000);
    connect(cycleTimer, &QTimer::timeout, this, &CFGCirculatingModel::handleSingleClick);
}

CFGCirculatingModel::~CFGCirculatingModel()
{
    delete ui;
}

bool CFGCirculatingModel::isCycling() const
{
    return cycleTimer->isActive();
}

void CFGCirculatingModel::loadCycleListFile()
{
    QList<CycleWallInfo> lists;
    // Both flags describe one opening of the dialog, so every load resets them.
    edited = false;
    fileRefused = false;
    if (CycleLists::load(lists)) {
        cycleWallList = lists;
    } else {
        cycleWallList.clear();
        // A missing file is no refusal: the lists start empty and may be saved. Only a file that
        // exists but did not load is protected.
        fileRefused = QFile::exists(CycleLists::filePath());
    }
    // A file from before walls were added holds fewer records: the new walls start empty.
    CycleLists::pad(cycleWallList, Globals::spliceNumber + 2);
}

void CFGCirculatingModel::saveCycleListFile()
{
    // After an edit the operator's lists replace even a file that could not be read.
    if (fileRefused && !edited) {
        qCWarning(lcWall) << LOG_WHERE("CFGCirculatingModel::saveCycleListFile") << "keeping the unreadable file"
                   << CycleLists::filePath();
        return;
    }
    CycleLists::save(cycleWallList);
}

void CFGCirculatingModel::prepareTable(QTableWidget *table, int rows)
{
    table->clear();
    table->setColumnCount(2);
    table->setRowCount(rows);
    table->setColumnWidth(0, 100);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setFocusPolicy(Qt::NoFocus);
    table->setDragEnabled(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void CFGCirculatingModel::setCycleModeListInit(int wall)
{
    // An index without a list leaves the table as it is.
    if (wall < 0 || wall >= cycleWallList.size())
        return;
    const QList<CycleModeInfo> &list = cycleWallList.at(wall).cycleList;
    prepareTable(ui->CycleList, list.size());
    for (int r = 0; r < list.size(); ++r) {
        ui->CycleList->setItem(r, 0, new QTableWidgetItem(list.at(r).name));
        ui->CycleList->setItem(r, 1, new QTableWidgetItem(QString::number(list.at(r).seconds)));
    }
}

void CFGCirculatingModel::showEvent(QShowEvent *event)
{
    // The order matters: the lists must be loaded and padded before they are pruned, and pruned
    // before the table shows them.
    loadCycleListFile();
    const int n = Globals::spliceNumber;
    // The two indices after the splice walls are the extra pages: with 4 walls, 4 and 5.
    const bool onPage = currentWall >= n && currentWall < n + 2;
    CycleLists::prune(cycleWallList, allModeList, n, onPage ? currentWall : -1, !wallScenesUnknown);
    setCycleModeListInit(wallIndex);

    // Each item carries its wall, so a name holding "-" still selects its own wall.
    const QSignalBlocker blocker(ui->cmbScreenWall);
    ui->cmbScreenWall->clear();
    // Stays 0 when the current wall is inactive and so not listed; the first listed entry is then
    // chosen, and Start stays disabled because that is not the current wall.
    int current = 0;
    for (int i = 0; i < n; ++i) {
        const WallInfo wall = Globals::getWallInfo(i);
        if (!wall.active)
            continue;
        if (i == currentWall)
            current = ui->cmbScreenWall->count();
        ui->cmbScreenWall->addItem(WallNames::shown(wall.name, i) + QLatin1Char('-') + QString::number(i + 1), i);
    }
    // On the monitor or matrix page that page's own scenes can cycle too.
    if (onPage) {
        current = ui->cmbScreenWall->count();
        ui->cmbScreenWall->addItem(WallNames::shown(Globals::getWallInfo(currentWall).name, currentWall), currentWall);
    }
    if (ui->cmbScreenWall->count() > 0) {
        ui->cmbScreenWall->setCurrentIndex(current);
        // Signals are blocked here so that filling the box does not run this slot for half-built
        // contents; it therefore has to be called by hand once.
        on_cmbScreenWall_currentIndexChanged(current);
    } else {
        ui->btnStartCycle->setEnabled(mayStart());
    }
    QDialog::showEvent(event);
}

void CFGCirculatingModel::on_cmbScreenWall_currentIndexChanged(int index)
{
    // The box reports -1 when it has no current item.
    if (index < 0)
        return;
    wallIndex = ui->cmbScreenWall->itemData(index).toInt();
    // There may be fewer scene lists than walls; a wall beyond them shows an empty scene table.
    const QList<ModeInfo> scenes =
        wallIndex < allModeList.size() ? allModeList.at(wallIndex) : QList<ModeInfo>();
    prepareTable(ui->ModeList, scenes.size());
    for (int r = 0; r < scenes.size(); ++r) {
        ui->ModeList->setItem(r, 0, new QTableWidgetItem(scenes.at(r).name));
        ui->ModeList->setItem(r, 1, new QTableWidgetItem(QString::number(scenes.at(r).number)));
    }
    setCycleModeListInit(wallIndex);
    ui->btnStartCycle->setEnabled(mayStart());
}

bool CFGCirculatingModel::mayStart() const
{
    return !isCycling() && wallIndex == currentWall;
}

void CFGCirculatingModel::on_ModeList_itemSelectionChanged()
{
    ui->btnAddItem->setEnabled(ui->ModeList->selectionModel()->hasSelection());
}

void CFGCirculatingModel::on_CycleList_itemSelectionChanged()
{
    const bool selected = ui->CycleList->selectionModel()->hasSelection();
    // An enabled Stop button marks a running cycle, during which selecting an entry must not
    // enable Delete.
    ui->btnDeleteItem->setEnabled(selected && !ui->btnStopCycle->isEnabled());
}

void CFGCirculatingModel::on_btnAddItem_clicked()
{
    if (wallIndex < 0 || wallIndex >= cycleWallList.size())
        return;
    const int seconds = ui->spSeconds->value();
    const QModelIndexList rows = ui->ModeList->selectionModel()->selectedRows();
    // Every selected scene gets the same duration. Each entry is appended to the list and to the
    // table together, so a table row stays the index of its list entry; deleting relies on that.
    for (const QModelIndex &row : rows) {
        const QTableWidgetItem *nameItem = ui->ModeList->item(row.row(), 0);
        const QTableWidgetItem *numberItem = ui->ModeList->item(row.row(), 1);
        if (!nameItem || !numberItem)
            continue;
        CycleModeInfo entry;
        entry.name = nameItem->text();
        entry.seconds = seconds;
        entry.number = numberItem->text().toInt();
        cycleWallList[wallIndex].cycleList.append(entry);
        edited = true;
        const int r = ui->CycleList->rowCount();
        ui->CycleList->insertRow(r);
        ui->CycleList->setItem(r, 0, new QTableWidgetItem(entry.name));
        ui->CycleList->setItem(r, 1, new QTableWidgetItem(QString::number(seconds)));
    }
}

void CFGCirculatingModel::on_btnDeleteItem_clicked()
{
    if (wallIndex < 0 || wallIndex >= cycleWallList.size())
        return;
    QList<int> rows;
    for (const QModelIndex &row : ui->CycleList->selectionModel()->selectedRows())
        rows.append(row.row());
    // From the bottom up, so the rows still to remove keep their numbers.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    QList<CycleModeInfo> &list = cycleWallList[wallIndex].cycleList;
    // Rows 1 and 3 go as 3, then 1; the other way round, entry 3 would already have moved to 2.
    for (int r : rows) {
        ui->CycleList->removeRow(r);
        if (r < list.size()) {
            list.removeAt(r);
            edited = true;
        }
    }
}

void CFGCirculatingModel::on_btnStartCycle_clicked()
{
    if (wallIndex < 0 || wallIndex >= cycleWallList.size()
        || cycleWallList.at(wallIndex).cycleList.isEmpty())
        return;
    // Checked again although the button follows mayStart(): setCurrentWall() can change the
    // current wall without updating the button.
    if (wallIndex != currentWall) {
        qCWarning(lcWall) << LOG_WHERE("CFGCirculatingModel::on_btnStartCycle_clicked")
                   << "the list of wall" << wallIndex << "runs only while it is the current wall"
                   << currentWall;
        return;
    }
    // Asked last, so the gate is not consulted for a list that could not run anyway.
    if (startGate && !startGate())
        return;
    runner.start(cycleWallList[wallIndex]);
    cycleTimer->start(1000);
    ui->btnStartCycle->setEnabled(false);
    ui->btnAddItem->setEnabled(false);
    ui->btnDeleteItem->setEnabled(false);
    // Each tick looks the list up by wallIndex, so the wall must not be changed until the cycle
    // stops.
    ui->cmbScreenWall->setEnabled(false);
    ui->btnStopCycle->setEnabled(true);
}

void CFGCirculatingModel::handleSingleClick()
{
    // Also makes a direct call do nothing while no cycle runs.
    if (!isCycling() || wallIndex < 0 || wallIndex >= cycleWallList.size())
        return;
    const int number = runner.tick(cycleWallList[wallIndex]);
    // A negative number means there is no scene to recall in this second.
    if (number >= 0)
        emit sigCirculatingMode(number);
}

void CFGCirculatingModel::on_btnStopCycle_clicked()
{
    stopTimer();
    ui->btnStartCycle->setEnabled(mayStart());
    // Enabled without looking at the selection; with nothing selected, the Add and Delete handlers
    // loop over no rows.
    ui->btnAddItem->setEnabled(true);
    ui->btnDeleteItem->setEnabled(true);
    ui->cmbScreenWall->setEnabled(true);
    ui->btnStopCycle->setEnabled(false);
}

void CFGCirculatingModel::on_spSeconds_editingFinished()
{
    // The minimum is applied only when editing ends, so typing 12 is not disturbed at the 1, while
    // a finished 3 becomes 5.
    if (ui->spSeconds->value() < 5)
        ui->spSeconds->setValue(5);
}

void CFGCirculatingModel::stopTimer()
{
    cycleTimer->stop();
}

void CFGCirculatingModel::on_btnExit_clicked()
{
    stopTimer();
    ui->btnStartCycle->setEnabled(false);
    ui->btnStopCycle->setEnabled(false);
    // Leads to closeEvent, which writes the lists. Start is worked out afresh at the next showing.
    close();
}

void CFGCirculatingModel::closeEvent(QCloseEvent *event)
{
    stopTimer();
    // Saved before the base handler, which calls reject() on a visible dialog; by then the lists
    // are written and reject() only stops the timer again and hides the dialog.
    saveCycleListFile();
    QDialog::closeEvent(event);
}

void CFGCirculatingModel::reject()
{
    // Without this the timer would go on recalling scenes behind a hidden dialog. Edits left in
    // memory are overwritten when the next showing loads the file.
    stopTimer();
    QDialog::reject();
}
