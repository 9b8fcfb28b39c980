#pragma once

#include "model/coloradjust.h"
#include "model/screeninfo.h"
#include "widgets/framelessdrag.h"

#include <QDialog>

class QShowEvent;
class QSpinBox;

namespace Ui {
class CFGColorAdjust;
}

// The colour of one screen of a splice wall: bright and dark balance, brightness, contrast and
// saturation. Every change is stored in the screen's record and sent at once; the two restore
// buttons set a group back to 50 after a warning. The exit button accepts the dialog.
class CFGColorAdjust : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    static constexpr int kDefaultValue = 50;

    explicit CFGColorAdjust(QWidget *parent = nullptr);
    ~CFGColorAdjust() override;

    // Lists the wall's adjustable screens (each item carries its screen index) and loads the first.
    void setScreenWallInit(int wallIndex);
    int screenWall() const { return wallIndex; }
    // The screen shown, -1 when none is.
    int selectedScreen() const { return screenIndex; }

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_btnExit_clicked();
    void on_cmbScreenWall_currentIndexChanged(int index);
    void on_cmbScreen_currentIndexChanged(int index);
    void setColorAdjust(int value);
    void on_btnGrayBalance_clicked();
    void on_btnContrastBalance_clicked();

protected:
    Ui::CFGColorAdjust *ui;

private:
    QSpinBox *box(int item) const;
    bool screenValid() const;
    void readBoxes();
    // The stored values of the chosen screen into the boxes, sending nothing.
    void showStored();
    void restore(int first, int last, const QString &question);

    ScreenInfo screenInfo;
    int wallIndex = -1;
    int screenIndex = -1;
    bool sendEnabled = true;
};

// The same dialog opened from the sequence button, under its own title.
class CFGColorAdjust_Seq : public CFGColorAdjust
{
    Q_OBJECT
public:
    explicit CFGColorAdjust_Seq(QWidget *parent = nullptr);
};
