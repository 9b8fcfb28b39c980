#pragma once

#include <QTabWidget>

// The main window's tabbed toolbar: reports the mouse entering it, like BUTTON.
class TabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit TabWidget(QWidget *parent = nullptr);

signals:
    void setMouseState();

protected:
    void enterEvent(QEvent *event) override;
};
