#pragma once

#include "config/output/resolutionlist.h"
#include "widgets/framelessdrag.h"

#include <QDialog>

namespace Ui {
class CFGAddResolution;
}

// A custom output timing: entered from its active size and refresh rate (add mode) or changed
// field by field for an existing custom entry (modify mode, after setSPixelInit). The dialog
// checks the timing and writes it into the resolution list itself; it sends nothing.
class CFGAddResolution : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGAddResolution(QWidget *parent = nullptr);
    ~CFGAddResolution() override;

    void setSPixelInit(int row);

    // The fields as a timing.
    ResolutionList::Timing timing() const;

private slots:
    void on_btnAddPixelToList_clicked();
    void on_btnChangePixelInfo_clicked();
    void on_btnCanclePixelList_clicked();
    void on_btnExit_clicked();
    void on_spWidth_valueChanged(int value);
    void on_spHeight_valueChanged(int value);
    void on_spRefresh_valueChanged(int value);
    void on_spTotalHeight_valueChanged(int value);

private:
    // The refusal of a check, with its message; false when the timing passes.
    bool refused(ResolutionList::Problem problem);
    void setTimingFieldsEnabled(bool on);

    Ui::CFGAddResolution *ui;
    int m_row = -1;
};
