#pragma once

#include "widgets/framelessdrag.h"

#include <QDialog>

namespace Ui {
class CFGSwitchStation;
}
class QButtonGroup;
class QSpinBox;

// "Switching effects": the transition-effect switchers of one wall. Add replaces the wall's list
// and sends it with its size; a click on an effect button or "Confirm" stores the selected
// switcher and sends its property. Each change is followed by saving the wall on the processor.
class CFGSwitchStation : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    static constexpr int kEffects = 10;

    explicit CFGSwitchStation(QWidget *parent = nullptr);
    ~CFGSwitchStation() override;

    void setScreenWall(int wallIndex) { m_wall = wallIndex; }
    int screenWall() const { return m_wall; }

    // The effect code of an effect button's English text ("left2" is 9); -1 for another text.
    static int effectCode(const QString &name);

public slots:
    void on_btnExit_clicked();
    void on_btnADD_clicked();
    void setTabSwitcherListInit();
    void on_btnClear_clicked();
    void on_tabSwticherList_itemSelectionChanged();
    void setSwitcherInfoChange(int);
    void setSwitcherInfoChange();
    void on_pbtsend_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<QSpinBox *> propertyBoxes() const;
    bool wallIsValid() const;

    Ui::CFGSwitchStation *ui;
    QButtonGroup *effects = nullptr;
    int m_wall = -1;
    bool updating = false;
    int selectedRow = -1;
};
