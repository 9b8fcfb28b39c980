#pragma once

#include "widgets/framelessdrag.h"

#include <QDialog>

namespace Ui {
class CFGMonitorContext;
}

// A capture rectangle edited as its four edges. Each press of "Set up" announces the current
// edges and leaves the dialog open, so the receiver can try several; only the exit button
// closes it.
class CFGMonitorContext : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    static constexpr int kMaxX = 1920;
    static constexpr int kMaxY = 1080;

    explicit CFGMonitorContext(QWidget *parent = nullptr);
    ~CFGMonitorContext() override;

    void setContextInit(int left, int top, int right, int bottom);

signals:
    void setMonitorContext(int left, int top, int right, int bottom);

public slots:
    void on_pushButton_clicked();
    void on_btnExit_clicked();

private:
    Ui::CFGMonitorContext *ui;
};
