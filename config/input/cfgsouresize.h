#pragma once

#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QRect>

#include <functional>

namespace Ui {
class CFGSoureSize;
}

// The content rectangle of one input (the window rectangle's group is hidden): each confirmed
// rectangle is emitted; the owner stores and sends it. The owner's gate is asked before the
// dialog's question, so a change that cannot go is refused before it is asked about.
class CFGSoureSize : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit CFGSoureSize(QWidget *parent = nullptr);
    ~CFGSoureSize() override;

    void setWinSize(QRect rect);
    void setConSize(QRect rect);
    // Whether a rectangle may go now; false once the operator was told why (unset: always).
    void setActionGate(std::function<bool()> gate) { actionGate = std::move(gate); }

signals:
    void setWinSizeChange(QRect rect);
    void setConSizeChange(QRect rect);

public slots:
    void on_btnWinSizeConfrim_clicked();
    void on_btnConSizeConfrim_clicked();
    void on_btnExit_clicked();

private:
    Ui::CFGSoureSize *ui;
    std::function<bool()> actionGate;
};
