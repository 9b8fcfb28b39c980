#pragma once

#include <QMimeData>
#include <QTreeWidget>

// The IP-camera tree of the left dock; the main window fills it with camera groups and cameras
// (column 0 the description, column 1 the stream address). A camera leaf drags as
// "IPStream/rtsp" onto the canvas windows and the stream cells.
class CameraListDrag : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CameraListDrag(QWidget *parent = nullptr);

    // The payload of a camera leaf; null for a group, the root or no item.
    static QMimeData *cameraMimeData(const QTreeWidgetItem *item);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};
