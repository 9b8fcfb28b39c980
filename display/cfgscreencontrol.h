#pragma once

#include "widgets/framelessdrag.h"

#include <QDialog>

#include <functional>
#include <utility>

class QLineEdit;
class QTableWidgetItem;
class QPushButtonEdit;

namespace Ui {
class CFGScreenControl;
}

// Ticks screens of the current wall and asks for them to be switched on or off, or to be sent
// one of the four spare commands; the main window sends the commands. The spare buttons carry
// the names kept in wall 0's settings; a right double click on one edits its name for as long
// as the dialog is open.
class CFGScreenControl : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGScreenControl(QWidget *parent = nullptr);
    ~CFGScreenControl() override;

    // The spare buttons, in spare-command order 0 to 3.
    QList<QPushButtonEdit *> spareButtons() const;
    bool isEditing() const { return editing; }
    // Asked once when a button acts on the ticked screens, before the first is sent: false
    // stops the whole action (the asker told the operator). None: the action goes on.
    using ActionGate = std::function<bool()>;
    void setActionGate(ActionGate gate) { actionGate = std::move(gate); }

signals:
    void sendScreenOCCmd(int index, bool on);
    void sendScreenOCExpandCmd(int index, int command);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private slots:
    void on_btnExit_clicked();
    void on_setCell_click(int row, int column);
    void on_pbtnAllSelect_clicked();
    void on_pbtnAllNoSelect_clicked();
    void on_pbtnScnOpen_clicked();
    void on_pbtnScnClose_clicked();
    void on_pbtnScnExpandOpen1_clicked();
    void on_pbtnScnExpandClose1_clicked();
    void on_pbtnScnExpandOpen2_clicked();
    void on_pbtnScnExpandClose2_clicked();
    void changePushbuttonText();

private:
    int screenCount() const;
    // The tick cell of screen i, null past the wall's screens.
    QTableWidgetItem *tickItem(int screen) const;
    QList<int> tickedScreens() const;
    // The ticked screens when the gate lets the action go on; none otherwise.
    QList<int> screensToSend() const;
    void setAllTicks(bool ticked);
    void startEdit();

    Ui::CFGScreenControl *ui;
    // The screens of the wall current when it opened: its table's, whichever wall is current
    // when a button acts.
    int screens = 0;
    bool editing = false;
    QLineEdit *editor = nullptr;
    QPushButtonEdit *editedButton = nullptr;
    ActionGate actionGate;
};
