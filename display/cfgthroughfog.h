#pragma once

#include "widgets/framelessdrag.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

class QPushButton;
class QTableWidgetItem;
class QSerialPort;

namespace Ui {
class CFGThroughFog;
}

// Drives the current wall's display units straight over a serial port of this computer: unit
// selection, power, through-fog, low light, thermostat, temperature display and the remote
// keys, each one 8-byte frame. "Common Functions" opens the keypad, whose frames go out of the
// same port. The port and baud rate of the last connect are kept in "Document/config.ini".
class CFGThroughFog : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGThroughFog(QWidget *parent = nullptr);
    ~CFGThroughFog() override;

    bool portOpen() const;
    // The 16 buttons that are enabled while a unit is ticked and the port is open.
    QList<QPushButton *> functionButtons() const;

    // Settings keys of the remembered line.
    static const char *const kPortKey;
    static const char *const kBaudKey;

private slots:
    void acceptedcmd(QByteArray cmd);
    void changeTest(int row, int column);
    void on_btnExit_clicked();
    void on_pushAllChoose_clicked();
    void on_pushAllCancel_clicked();
    void on_pushPower_clicked(bool checked = false);
    void on_pushScrennOff_clicked();
    void on_pushSceeenOn_clicked();
    void on_pushThroughFogPower_clicked();
    void on_pushLowLightPower_clicked();
    void on_pushThermostatOn_clicked();
    void on_pushThermostatOff_clicked();
    void on_pushTemDisPower_clicked();
    void on_pushSS_clicked();
    void on_pushMenu_clicked();
    void on_pushOk_clicked();
    void on_pushQuit_clicked();
    void on_pushUp_clicked();
    void on_pushDown_clicked();
    void on_pushLift_clicked();
    void on_pushRight_clicked();
    void on_pushFun_clicked();

protected:
    void showEvent(QShowEvent *) override {}

private:
    int unitCount() const;
    QTableWidgetItem *tickItem(int unit) const;
    // Units ticked (or all selected); what can be pressed follows it and the port.
    void setSelected(bool any);
    void updateButtons();
    void showConnected(bool connected);
    void portFailed(int error);

    Ui::CFGThroughFog *ui;
    QString styleSheetText;
    QString portName;
    qint32 baudRate = 9600;
    QSerialPort *port = nullptr;
    int units = 0; // units in the table, counted when it was built
    bool selected = false;
    QDialog *keypad = nullptr; // the open keypad, while it runs
};
