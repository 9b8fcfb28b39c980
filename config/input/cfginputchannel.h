#pragma once

#include "widgets/boundinput.h"
#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>

class QTableWidgetItem;

namespace Ui {
class CFGInputChannel;
}

// The input channel table of a splice wall: one row per input record with what the processor
// last reported for its board. Machine ID, board class and source are edited on the selected
// rows of the table and reach the store and the processor only through Confirm; the open state
// is stored at once; Create rebuilds the wall's inputs and announces groups and count. Each
// writes to the wall the table was loaded for, whichever wall is current by then, and only what
// the operator changed in the table: a row whose input is gone since, or a wall gone, is refused
// and told.
class CFGInputChannel : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit CFGInputChannel(QWidget *parent = nullptr);
    ~CFGInputChannel() override;

    // The wall the table shows and Create and Confirm act on.
    int wall() const;

public slots:
    void setSpliceSourceInit(int wallIndex);
    void setSourceTypeInit();
    void setBoardClassInit();
    void setSelectionClear(QTableWidgetItem *item);

    void on_SpliceSource_itemSelectionChanged();
    void on_MachineID_valueChanged(int value);
    void on_cmbBoardClass_activated(int index);
    void on_cmbSourceType_activated(const QString &text);
    void on_State_toggled(bool checked);
    void on_btnCreate_clicked();
    void on_btnConfirm_clicked();
    void on_btnCancel_clicked();
    void on_btnExit_clicked();
    void on_cmbxSpliceName_currentIndexChanged(int index);
    void on_groupBoxInputInfoType_toggled(bool on);

private:
    void fillSources(int classIndex);
    // The cells of the table's rows the operator changed since it was loaded, by row.
    QMap<int, QList<int>> editedCells() const;
    QStringList rowCells(int row) const;

    // The wall the table was loaded for, and its rows as loaded.
    BoundInput bound;
    QList<QStringList> loadedRows;

    Ui::CFGInputChannel *ui;
    bool editorsLoading = false;
    // The rows selected at the last selection change, top to bottom.
    QList<int> selection;
};
