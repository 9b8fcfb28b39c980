#pragma once

#include <QPushButton>

// A push button that remembers a right double click, which its owner reads to start editing the
// button's command in place.
class QPushButtonEdit : public QPushButton
{
    Q_OBJECT

public:
    explicit QPushButtonEdit(QWidget *parent = nullptr);

public slots:
    bool curExpandEditState();
    void setExpandEditState(bool on);

protected:
    // Not passed on: the second press of a double click never presses the button.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool expandEdit = false;
};
