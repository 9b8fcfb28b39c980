#pragma once

#include "model/modeinfo.h"
#include "wall/cyclemode.h"
#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QList>

#include <functional>

class QTableWidget;
class QTimer;

namespace Ui {
class CFGCirculatingModel;
}

// The scene cycle: one cycle list per wall, edited here and kept in "AppInfo/AppCycleMode.info",
// run by a one-second timer of the dialog, so a cycle lasts only while the dialog is open.
// Only the list of the main window's current wall can be started: scene numbers belong to their
// wall, and the recall always lands on the wall the main window shows. On the monitor or matrix
// page that page is offered as well, with the scenes handed over at its index.
class CFGCirculatingModel : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit CFGCirculatingModel(QWidget *parent = nullptr);
    ~CFGCirculatingModel() override;

    void setAllModeList(const QList<QList<ModeInfo>> &lists) { allModeList = lists; }
    // The splice walls' scene lists could not be read: their cycle entries are kept as they are.
    void setWallScenesUnknown(bool unknown) { wallScenesUnknown = unknown; }
    // The wall the main window shows; only its cycle list can run.
    void setCurrentWall(int wall) { currentWall = wall; }

    // Asked before a cycle starts: its recalls need the processor (unset: always).
    std::function<bool()> startGate;

    QList<CycleWallInfo> cycleLists() const { return cycleWallList; }
    int chosenWall() const { return wallIndex; }
    bool isCycling() const;

signals:
    void sigCirculatingMode(int number);

public slots:
    void loadCycleListFile();
    void saveCycleListFile();
    void setCycleModeListInit(int wall);
    // One second of the running cycle; the timer calls it, tests may call it directly.
    void handleSingleClick();
    void on_cmbScreenWall_currentIndexChanged(int index);
    void on_ModeList_itemSelectionChanged();
    void on_CycleList_itemSelectionChanged();
    void on_btnAddItem_clicked();
    void on_btnDeleteItem_clicked();
    void on_btnStartCycle_clicked();
    void on_btnStopCycle_clicked();
    void on_spSeconds_editingFinished();
    void on_btnExit_clicked();

    // Escape: the cycle stops and the edits of this opening are dropped (not written).
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    static void prepareTable(QTableWidget *table, int rows);
    void stopTimer();
    bool mayStart() const;

    Ui::CFGCirculatingModel *ui;
    QList<CycleWallInfo> cycleWallList;
    QList<QList<ModeInfo>> allModeList;
    bool wallScenesUnknown = false;
    int wallIndex = 0;
    int currentWall = 0;
    CycleRunner runner;
    QTimer *cycleTimer;
    // The file was there but could not be read: it is replaced only once the operator edited
    // a list, so opening and closing the dialog does not wipe it.
    bool fileRefused = false;
    bool edited = false;
};
