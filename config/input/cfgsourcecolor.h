#pragma once

#include "model/inputinfo.h"
#include "widgets/boundinput.h"
#include "widgets/framelessdrag.h"

#include <QDialog>

class QSpinBox;

namespace Ui {
class CFGSourceColor;
}

// The colour values of one input of a wall: every change stores all nine values in the input's
// record and sends the changed item, while that wall is the current one; two buttons set a
// group back to 50.
class CFGSourceColor : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    static constexpr int kDefaultValue = 50;

    explicit CFGSourceColor(QWidget *parent = nullptr);
    ~CFGSourceColor() override;

    // Shows input N of the current wall; a number outside the wall's inputs shows nothing and
    // leaves every change unsent (logged).
    void setInputIndex(int input);
    // Shows the input it is bound to; its changes go there or are refused, told.
    void setInput(const BoundInput &input);
    int input() const { return inputIndex; }

public slots:
    void setColorAdjust(int value);
    void on_btnContrastBalance_clicked();
    void on_btnGrayBalance_clicked();
    void on_btnExit_clicked();

private:
    QSpinBox *box(int item) const;
    // The boxes back to the values applied: after a refusal nothing stands as if it went.
    void showStored();
    void restore(std::initializer_list<int> items, const QString &question);

    Ui::CFGSourceColor *ui;
    int inputIndex = -1;
    int wall = 0;
    BoundInput bound;
    InputInfo record;
    bool changesLive = true;
};
