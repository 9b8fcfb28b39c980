#pragma once

#include "widgets/framelessdrag.h"

#include <QByteArray>
#include <QDialog>

namespace Ui {
class CFGCommonFunction;
}

// The display units' picture functions: brightness, contrast, position, white balance, motion
// compensation and through-fog. Each button hands one 8-byte function frame out through
// sendcmd; the serial remote writes it to its port. No state is kept between clicks.
class CFGCommonFunction : public FramelessDraggable<QDialog>
{
    Q_OBJECT
public:
    explicit CFGCommonFunction(QWidget *parent = nullptr);
    ~CFGCommonFunction() override;

signals:
    void sendcmd(QByteArray cmd);

private slots:
    void on_btnExit_clicked();
    void on_spinBox_valueChanged(int value);

protected:
    void showEvent(QShowEvent *) override {}

private:
    Ui::CFGCommonFunction *ui;
};
