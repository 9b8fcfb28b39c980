#pragma once

#include <QTreeWidget>

// The IP-camera tree of the left dock; the main window fills it with camera groups and cameras
// (column 0 the description, column 1 the stream address).
class CameraListDrag : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CameraListDrag(QWidget *parent = nullptr);
};
