#pragma once

#include <QWidget>

// The strip of video-wall buttons: dragging across it scrolls its contents 4 pixels per move
// event, leftwards from the start and back, and a drag that ends more than 300 pixels out snaps
// back to the start.
class ScrollModeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ScrollModeWidget(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int lastX = 0;
    int scrolled = 0; // pixels scrolled to the left, never below 0
};
