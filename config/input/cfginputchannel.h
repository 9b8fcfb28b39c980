#pragma once

#include "model/inputinfo.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The input channel table of the current wall. Names are edited in the table; the switch box
// and switch channel edit the selected row. The exit button accepts the dialog.
class CFGInputChannel : public QDialog
{
    Q_OBJECT
public:
    explicit CFGInputChannel(QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    const QList<InputInfo> &inputs() const { return m_inputs; }

public slots:
    void on_btnCreate_clicked();
    void on_btnConfirm_clicked();
    void on_btnExit_clicked();

private:
    void reload();
    void showRow(int row);

    int m_wall = 0;
    bool m_filling = false;
    QList<InputInfo> m_inputs;
    QTableWidget *m_table;
    QSpinBox *m_count;
    QCheckBox *m_switch;
    QSpinBox *m_switchChannel;
};
