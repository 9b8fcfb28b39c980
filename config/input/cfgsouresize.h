#pragma once

#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QRect>

namespace Ui {
class CFGSoureSize;
}

// The content rectangle of one input (the window rectangle's group is hidden): each confirmed
// rectangle is emitted; the owner stores and sends it.
class CFGSoureSize : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit CFGSoureSize(QWidget *parent = nullptr);
    ~CFGSoureSize() override;

    void setWinSize(QRect rect);
    void setConSize(QRect rect);

signals:
    void setWinSizeChange(QRect rect);
    void setConSizeChange(QRect rect);

public slots:
    void on_btnWinSizeConfrim_clicked();
    void on_btnConSizeConfrim_clicked();
    void on_btnExit_clicked();

private:
    Ui::CFGSoureSize *ui;
};
