/*
 * Turns a camera leaf of the tree into a drag: startDrag takes the payload from cameraMimeData,
 * runs the drag until the drop and hands the outcome to DragEnd.
 */
#include "video/cameralistdrag.h"

#include "video/onvif/onviftext.h"
#include "widgets/dragend.h"
#include "widgets/dragformats.h"

#include <QCursor>
#include <QDrag>
#include <QPixmap>

CameraListDrag::CameraListDrag(QWidget *parent)
    : QTreeWidget(parent)
{
    setAcceptDrops(true);
}

QMimeData *CameraListDrag::cameraMimeData(const QTreeWidgetItem *item)
{
    if (!item || !item->parent() || item->childCount() > 0 || item->text(1).isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    // The drop side cuts at the first separator, so the description has to come first.
    data->setText(item->text(0) + OnvifText::kSeparator + item->text(1));
    data->setData(QLatin1String(DragFormat::kCamera), QByteArrayLiteral("IPC"));
    return data;
}

void CameraListDrag::startDrag(Qt::DropActions)
{
    QMimeData *data = cameraMimeData(currentItem());
    if (!data)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap(QStringLiteral(":/image/image/splice_tree_camera.png")));
    // Made before exec, which blocks until the drag ends, so it exists during the whole drag.
    const DragEnd::BoxWatch box;
    const Qt::DropAction result = drag->exec(Qt::MoveAction);
    DragEnd::refusedUnderBox(result, QCursor::pos(), box.boxCameUp());
}
