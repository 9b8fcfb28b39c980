#pragma once

#include "widgets/framelessdrag.h"

#include <QDialog>

class QAbstractButton;
class QButtonGroup;

namespace Ui {
class CFGShield;
}

// The edge shield of one wall: the horizontal and vertical widths kept in the wall's record,
// and the buttons that switch the shield on (with the stored widths) and off.
class CFGShield : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGShield(QWidget *parent = nullptr);
    ~CFGShield() override;

    // Loads the widths of wall `wallIndex` (an index of the wall list).
    void setScreenWall(int wallIndex);
    int screenWall() const { return wallIndex; }

private slots:
    void on_btnScreenShieldOK_clicked();
    void on_btnShieldOpen_clicked();
    void on_btnShieldClose_clicked();
    void on_btnExit_clicked();

private:
    Ui::CFGShield *ui;
    // Sends the switch when the link is open; otherwise tells the operator and puts the
    // switch back to what was last sent.
    void sendSwitch(QAbstractButton *shown, bool open);

    QButtonGroup *switchGroup;
    QAbstractButton *sentSwitch = nullptr;
    int wallIndex = -1;
};
