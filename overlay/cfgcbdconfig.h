#pragma once

#include "model/screeninfo.h"
#include "widgets/boundinput.h"
#include "widgets/framelessdrag.h"

#include <QDialog>

namespace Ui {
class CFGcbdConfig;
}
class QCheckBox;
class QSpinBox;

// The CBD area table of one wall ("Four Window Area Configuration"): the table is rebuilt with
// default areas or emptied, and the selected area's card, ports and loop-in are edited. Every
// change is written to the store at once; nothing is sent from here. Frameless and modal:
// construct it, call setScreenWall and exec it.
class CFGcbdConfig : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGcbdConfig(QWidget *parent = nullptr);
    ~CFGcbdConfig() override;

    // The wall it edits, whichever wall is current when it writes; a wall gone since is told.
    void setScreenWall(int wallIndex)
    {
        m_wall = wallIndex;
        bound = BoundInput(wallIndex, -1);
    }
    int screenWall() const { return m_wall; }

public slots:
    void setTabCBDlistInit();
    void on_btnADD_clicked();
    void on_btnClear_clicked();
    void on_tabCBDlist_itemSelectionChanged();
    void setCBDInfoValueChange(int);
    void setCBDInfoValueChange(bool);
    void setCBDInfoBoardInput(int value);
    void on_btnExit_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<QSpinBox *> inputPorts() const;
    QList<QSpinBox *> loopInPorts() const;
    QList<QSpinBox *> loopInMachines() const;
    QList<QCheckBox *> outputPorts() const;
    void writeBack();
    bool wallIsValid() const;

    Ui::CFGcbdConfig *ui;
    bool updating = false;
    int selectedRow = -1;
    CBDInfo shownArea;  // the selected area as the boxes were given it, with the edits since
    int m_wall = -1;
    BoundInput bound;
};
