#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QString>

#include "widgets/framelessdrag.h"

namespace Ui {
class CFGSoftFunction;
}

// "Function Selection": the installer's program-wide switches. Each option reaches the store and
// the settings file at the moment it is clicked; control type, multi-machine splicing and the
// full-function mode only take effect after a restart, which the exit button offers. Leaving
// without the restart puts those three back, in the store and in the settings files.
class CFGSoftFunction : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit CFGSoftFunction(QWidget *parent = nullptr);
    ~CFGSoftFunction() override;

    void setSoftTitle(const QString &title);

    // The launcher's run: parent the main window, the program's style sheet, modal, the current
    // title. Returns whether the user agreed to restart.
    static bool runModal(QWidget *window, const QString &title);

    // Set when the user agreed to restart on leaving; the launcher then restarts the program.
    bool restartRequested = false;

signals:
    void setModelListInit(int wall);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_btnExit_clicked();
    void on_pbtnSetting_clicked();
    void on_twSpliceList_clicked(const QModelIndex &index);
    void on_leSpliceName_textChanged(const QString &text);
    void on_chckbxActivate_clicked(bool checked);
    void on_pbtnSetTitle_clicked();
    void on_checkBoxFullFunction_clicked(bool checked);
    void on_rbtnMCUcontrol_clicked(bool checked);
    void on_rbtnCCcontrol_clicked(bool checked);
    void on_ckbxCBDSpliceChShare_clicked(bool checked);
    void on_rbtnCBDDVI_clicked(bool checked);
    void on_rbtnCBDVGA_clicked(bool checked);
    void on_chckbxMutilSplice_clicked(bool checked);
    void on_ckbxSwitchEffect_clicked(bool checked);
    void setCheckBoxClick_Preview(bool checked);
    void setCheckBoxClick_IPBox(bool checked);

private:
    void fillSpliceList();
    bool restartOptionsChanged() const;
    void restoreRestartOptions();

    Ui::CFGSoftFunction *ui;
    bool initialCtrlType = true;
    bool initialFullFunction = true;
    bool initialMultiMachine = false;
};
