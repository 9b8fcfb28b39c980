#pragma once

#include "widgets/framelessdrag.h"

#include <QDialog>

namespace Ui {
class CFGCreationMode;
}

// How a wall is divided when the canvas fills it with new windows: screen by screen (each
// screen whole, left and right, up and down or in four) or one custom grid over the wall.
// Every change goes to the wall records at once; nothing is sent.
class CFGCreationMode : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    static constexpr int kCustomMode = 4;

    explicit CFGCreationMode(QWidget *parent = nullptr);
    ~CFGCreationMode() override;

    void setScreenWall(int wall);
    int screenWall() const { return wallIndex; }
    // The preview of split mode 0 to 3, or of the custom grid (4).
    void setScreenSplitPicture(int mode);

public slots:
    void on_cmbxScnWall_currentIndexChanged(int index);
    void on_cmbScreenIndex_currentIndexChanged(int index);
    void on_rbCustom_toggled(bool checked);
    void on_rbSingle_clicked();
    void on_rbLeftAndRight_clicked();
    void on_rbUpAndDown_clicked();
    void on_rbFourSplit_clicked();
    void on_lines_valueChanged(int value);
    void on_columns_valueChanged(int value);
    void saveScreenInfo(int model);
    void setScreenIndexInit();
    void setScreenSplitInit(bool custom);
    void on_btnExit_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    static QString screenItemText(int screen, int mode);

    Ui::CFGCreationMode *ui;
    int wallIndex = 0;
    int screenIndex = -1; // -1: all screens
    bool isFilling = false;
};
