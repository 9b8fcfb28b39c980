#pragma once

#include "model/permission.h"
#include "widgets/mouselocation.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

class WorkArea;

namespace Ui {
class WorkWinGroup;
}

// The frame of an output group of windows on the canvas. The canvas owns a fixed pool of them;
// a hidden frame is free. `winGroupRect` (wall pixels) is the master; the frame's geometry is
// derived from it. The frame never touches the windows: it emits the group's window ids with
// each change and the canvas applies it.
class WorkWinGroup : public QWidget
{
    Q_OBJECT

public:
    explicit WorkWinGroup(QWidget *parent = nullptr);
    ~WorkWinGroup() override;

    int groupIndex = 0;        // 0 while the frame is free
    int groupType = 1;         // 0 two windows, 1 more
    bool isGroupMax = false;   // widened by a double click, or covering the drawn wall
    QList<int> winIdList;
    QRect winGroupRect;        // wall pixels
    QRect groupRestoreRect;    // the rectangle the next double click returns to

    // Places the frame from winGroupRect.
    void setWinGroupGeometry();
    // Grows winGroupRect to take in a window rectangle (wall pixels).
    void addWindowRect(QRect rect);
    // Snaps winGroupRect to the screen edges and places the frame again.
    void AdjustCoordinate();
    // Sets the frame's canvas geometry directly.
    void setThisGeometry(QRect rect);
    // Re-emits the group rectangle so that the group's windows are laid out again.
    void sendWinGroupRect();
    // Returns the frame to the free pool.
    void closeWindowGroup();

signals:
    void sigSetTopChange(QList<int> winGroup);
    void sigSetWindowMove(QList<int> winGroup, QRect size);
    void sigSetMouseRelease(QList<int> winGroup);
    void sigSetSwitchChannel(QList<int> winGroup, QList<int> inputChannel);
    void sigSetChangeSize(QList<int> winGroup, QRect newRect);
    void sigSetWindowGroupClose(QList<int> winGroup);

public slots:
    void on_winClose_clicked();
    void removeOutputWindowGroup();
    void setPositionChange();
    void changeSize(QPoint mouseLocation, MouseLocationStyle mouseStyle);
    MouseLocationStyle GetLocationStyle(QPoint point);
    QCursor GetCursorByMouseLocationStyle(MouseLocationStyle style);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    WorkArea *canvas() const;
    // Whether the canvas is laid out and its wall has a size, so that rectangles can be mapped
    // between wall and canvas pixels; logs for `method` when not.
    bool isLaidOut(const char *method) const;
    // `rect` (wall pixels) widened to the half-screen lines around it.
    QRect getHalfScreenRect(QRect rect) const;
    // Snaps the corner of winGroupRect to the screen and half-screen lines of the current wall.
    void setWindowGroupMove();
    // Whether the current user holds `right` on the current wall.
    static bool hasRight(bool WallPermission::*right);
    void showRefusal() const;
    // As for a single window: false while the chosen link is down, told when `tell`.
    bool linkAllows(bool tell) const;

    Ui::WorkWinGroup *ui = nullptr;

    bool isPressed = false;
    bool isResized = false;
    QPoint pressOffset;
    // Where a drag started (the frame and each window by its id), put back when the release
    // cannot send it (the link went down).
    QRect pressGroupRect;
    bool pressGroupMax = false;
    QList<QPair<int, QRect>> pressWindows;
    bool dragged = false;
    void putBackUnsentDrag();
    MouseLocationStyle locationStyle = LocationInside;
    int edgeWidth = 6;
    int adsorbDistance = 6;
};
