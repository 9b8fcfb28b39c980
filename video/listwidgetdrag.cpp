/*
 * A list that starts drags but handles no drops itself. A press lets the base class choose the
 * current item; a move with a button held packs that item into MIME data and runs the drag.
 */
#include "video/listwidgetdrag.h"

#include "widgets/dragformats.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

ListWidgetDrag::ListWidgetDrag(QWidget *parent)
    : QListWidget(parent)
{
    setAcceptDrops(true);
}

QMimeData *ListWidgetDrag::dragData(const QListWidgetItem *item)
{
    auto *data = new QMimeData;
    // An item "Cam" with value 3 gives "Cam_3"; a missing value counts as 0.
    data->setText(item->text() + QLatin1Char('_') + QString::number(item->data(Qt::DecorationRole).toInt()));
    data->setData(QLatin1String(DragFormat::kPrevEcho), QByteArrayLiteral("PE"));
    return data;
}

void ListWidgetDrag::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressPos = event->pos();
    // The base class makes the pressed item current, which mouseMoveEvent relies on.
    QListWidget::mousePressEvent(event);
}

void ListWidgetDrag::mouseReleaseEvent(QMouseEvent *) {}

void ListWidgetDrag::mouseMoveEvent(QMouseEvent *event)
{
    QListWidgetItem *item = currentItem();
    if (event->buttons() == Qt::NoButton || !item)
        return;
    const QRect rect = visualItemRect(item);
    auto *drag = new QDrag(this);
    const QPixmap grab = viewport()->grab(rect);
    // A 200 x 30 row becomes 140 x 21; qMax keeps the width positive for narrow rows.
    drag->setPixmap(grab.scaled(qMax(1, rect.width() - 60), rect.height(), Qt::KeepAspectRatio, Qt::FastTransformation));
    drag->setMimeData(dragData(item));
    drag->exec(Qt::MoveAction);
    drag->deleteLater();
}

void ListWidgetDrag::dragEnterEvent(QDragEnterEvent *) {}

void ListWidgetDrag::dragMoveEvent(QDragMoveEvent *) {}
