#pragma once

#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QRect>

#include <optional>

namespace Ui {
class CFGWinLocation;
}

// Exact position and size of a rectangle in wall pixels, typed as its two corners (the second
// exclusive). Every rectangle is at least 320 x 250: the corners are typed freely and checked
// on Confirm, which tells the operator what is wrong and keeps the dialog open. The caller fills `locationRect`, runs
// the dialog and reads the rectangle back only when it was accepted.
class CFGWinLocation : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    static constexpr int kMinWidth = 320;
    static constexpr int kMinHeight = 250;

    explicit CFGWinLocation(QWidget *parent = nullptr);
    ~CFGWinLocation() override;

    // Runs a modal dialog with the program's style sheet over `rect`: the rectangle typed when it
    // was accepted, nothing when it was cancelled.
    static std::optional<QRect> ask(const QRect &rect);

    QRect locationRect;

public slots:
    void on_btnConfrim_clicked();
    void on_btnCannel_clicked();
    void on_btnExit_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::CFGWinLocation *ui;
};
