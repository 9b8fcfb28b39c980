#pragma once

#include <QPushButton>

// Title-bar and window-control button: reports the mouse entering it, so that the window under
// it can drop its resize cursor.
class BUTTON : public QPushButton
{
    Q_OBJECT

public:
    explicit BUTTON(QWidget *parent = nullptr);

signals:
    void setMouseState();

protected:
    void enterEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
