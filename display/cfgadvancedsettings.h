#pragma once

#include "model/wallinfo.h"
#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QTextEdit;

namespace Ui {
class CFGAdvancedSettings;
}

// The display units' power protocol: a preset of the protocol file or the operator's own
// commands (power on, power off, four spare commands with names, send mode and interval), the
// screen-control serial settings sent to the processor, and the processor's buzzer. It works on
// wall 0's record: every protocol choice writes it at once, the exit button writes the form into
// it, and the store is saved when the dialog goes.
class CFGAdvancedSettings : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGAdvancedSettings(QWidget *parent = nullptr);
    ~CFGAdvancedSettings() override;

    // The protocol the selected wall's record holds, as the form shows it.
    const ScreenCtrlInfo &workingCopy() const { return ctrlInfo; }

signals:
    // "Background Fill": the owner runs the background-colour dialog.
    void backColorRequested();

public slots:
    void on_btnExit_clicked();
    void setShowInit(bool visible);
    void setSoftFunctionInit();
    void setProtocolUIToInit(int wall);
    void loadCurProtoInfo(int protocol);
    void setSelectScreenWallClicked();
    // Stores the form into the working copy and the dialog's wall; false (with a message)
    // when a command cannot be sent as the chosen mode says.
    bool setScreenCtrlInfoChange();
    static QString protocolIndexToQString(const QString &kind, int protocol);
    void on_cmbxScnWall_currentIndexChanged(int index);
    void on_checkBox_UsePC_COM_clicked();
    void on_pbtn_SendConfig_clicked();
    void on_cmbExProtocol_activated(int index);
    void on_addNewProtocol_clicked();
    void setScControlSeft(bool editable);
    void on_btnShowProtocol_clicked();
    void on_btnExpandCmdAdd_clicked();
    void setExpandVisable();
    void on_btnBackColorSet_clicked();
    void on_btnBuzzerOn_clicked();
    void on_btnBuzzerOff_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Slot
    {
        QLineEdit *name;
        QTextEdit *commands;
    };
    QList<Slot> spareSlots() const;
    void showSlot(int index, bool shown);
    QList<QWidget *> customArea() const;
    int selectedBaud() const;
    // The command boxes into `info`; false (with a message to the operator) when a line does
    // not fit the send mode.
    bool takeCommands(ScreenCtrlInfo &info, bool hex);
    // A protocol file that cannot be read is kept beside itself, the factory file takes its
    // place, and the operator is told.
    void keepDamagedProtocolFile();

    Ui::CFGAdvancedSettings *ui;
    int wallIndex = 0;
    ScreenCtrlInfo ctrlInfo;
    // The record as the dialog showed it: only what differs from it is written.
    ScreenCtrlInfo ctrlOpened;
    int firstShow = 1;
};
