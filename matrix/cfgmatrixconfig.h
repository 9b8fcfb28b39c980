#pragma once

#include "model/wallinfo.h"
#include "widgets/framelessdrag.h"

#include <QDialog>

namespace Ui {
class CFGMatrixConfig;
}

// The external matrix's settings in the matrix wall record: its kind and per-kind protocol,
// delay and machine ID, customer matrix, video or audio, the serial port that switching takes
// and the binding of its scenes to a splice wall's. "Determine" stores; the kind, customer and
// video/audio choices are stored as they are made.
class CFGMatrixConfig : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGMatrixConfig(QWidget *parent = nullptr);
    ~CFGMatrixConfig() override;

    // Runs the dialog as the controller dialog does: no parent, the program style sheet, modal.
    static void run();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_btnExit_clicked();
    void on_pushButton_2_clicked();
    void matrixTypeInfoChange();
    void setProtocolUIToInit();
    void on_rbVGAMatrix_toggled();
    void on_rbAVMatrix_toggled();
    void on_rbHDMIMatrix_toggled();
    void on_cbCustomerMatrix_toggled(bool checked);
    void setMatrixCtrlInfoChange();
    void on_pushButton_clicked();
    void on_rbVideoMatrix_toggled(bool checked);

private:
    Ui::CFGMatrixConfig *ui;
    bool loading = false;
    MatrixCtrlInfo ctrl;
};
