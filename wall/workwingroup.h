#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

class WorkArea;

// The frame of an output group of windows on the canvas. The canvas owns a fixed pool of them;
// a hidden frame is free. `winGroupRect` (wall pixels) is the master; the frame's geometry is
// derived from it.
class WorkWinGroup : public QWidget
{
    Q_OBJECT

public:
    explicit WorkWinGroup(QWidget *parent = nullptr);

    int groupIndex = 0;        // 0 while the frame is free
    QRect winGroupRect;        // wall pixels
    QList<int> winIdList;

    // Places the frame from winGroupRect.
    void setWinGroupGeometry();
    // Snaps winGroupRect to the screen edges and places the frame again.
    void AdjustCoordinate();
    // Re-emits the group rectangle so that the group's windows are laid out again.
    void sendWinGroupRect();
    // Returns the frame to the free pool.
    void closeWindowGroup();

signals:
    void sigSetChangeSize(QList<int> winGroup, QRect newRect);

private:
    WorkArea *canvas() const;

    int adsorbDistance = 6;
    bool isGroupMax = false;
};
