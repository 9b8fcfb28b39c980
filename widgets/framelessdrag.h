#pragma once

#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

// How a frameless window is moved: a left press starts a drag, and the window follows the cursor
// only when that press lay in its title band. Kept as a plain member so that windows with press
// or release handlers of their own can call it first and then do their own work.
class FramelessDrag
{
public:
    static constexpr int titleBand = 35;

    void press(QWidget *window, QMouseEvent *event);
    void move(QWidget *window, QMouseEvent *event);
    void release();

    bool isDragging() const { return dragging; }

private:
    QPoint windowPos;  // the window's position at the press
    QPoint pressPoint; // global cursor position at the press
    QPoint grabOffset; // pressPoint - windowPos
    bool dragging = false;
};

// Gives a window class the shared press, move and release handlers. None of them passes the
// event on: the frameless window itself is what the user drags.
template <class Base>
class FramelessDraggable : public Base
{
public:
    using Base::Base;

protected:
    void mousePressEvent(QMouseEvent *event) override { drag.press(this, event); }
    void mouseReleaseEvent(QMouseEvent *) override { drag.release(); }
    void mouseMoveEvent(QMouseEvent *event) override { drag.move(this, event); }

    FramelessDrag drag;
};
