/*
 * Starts drags of input items from a tree by its own gesture handling. A left press remembers the
 * item, a long enough move requests a drag after a delay, and the timer then hands the item to
 * dragItem(), which builds the text, picture and data and runs the drag. The remembered press, the
 * pending request and the running drag are shared state that keeps a second drag from starting.
 */
#include "app/treewidget.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

#include "app/inputdrag.h"
#include "model/constants.h"
#include "model/globals.h"
#include "model/typenames.h"
#include "widgets/dragend.h"
#include "widgets/logcategory.h"

namespace {

QList<InputInfo> currentWallInputs()
{
    QList<InputInfo> inputs;
    const int wall = Globals::currSWallIndex;
    const int count = Globals::getInputInfoLenght(wall);
    for (int i = 0; i < count; ++i)
        inputs << Globals::getInputInfo(wall, i);
    return inputs;
}

} // namespace

TreeWidget::TreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
}

QString TreeWidget::buildDPIndexGroup(int groupSize, int index)
{
    return InputDrag::dpIndexGroup(currentWallInputs(), groupSize, index);
}

void TreeWidget::setDragRunner(DragRunner runner)
{
    dragRunner = std::move(runner);
}

void TreeWidget::setDragRequestDelay(int ms)
{
    dragRequestDelay = ms;
}

QString TreeWidget::strFormatJoin(QStringList list, QString separator)
{
    return InputDrag::strFormatJoin(list, separator);
}

void TreeWidget::mousePressEvent(QMouseEvent *event)
{
    QTreeWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A persistent index turns invalid if its row is removed before the timer fires. A press on
    // empty space gives an invalid index as well, and neither leads to a drag.
    pressedIndex = QPersistentModelIndex(indexAt(event->pos()));
    pressPos = event->pos();
}

// Does not call the base class, so the view's own handling of moves, with its built-in drag start,
// does not run beside this one.
void TreeWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Only a move with the left button held, from a press on an item, far enough to be meant.
    if (!(event->buttons() & Qt::LeftButton) || !pressedIndex.isValid() || currentDrag || dragRequested)
        return;
    // The distance adds both directions: with a start distance of 10, a move of 6 across and 4
    // down is enough.
    if ((event->pos() - pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    dragRequested = true;
    QTimer::singleShot(dragRequestDelay, this, &TreeWidget::startPressedDrag);
}

void TreeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidget::mouseReleaseEvent(event);
    // A release before the drag came due ends the gesture: nothing is dragged.
    if (event->button() == Qt::LeftButton)
        pressedIndex = QPersistentModelIndex();
}

void TreeWidget::startPressedDrag()
{
    // Cleared before the early return too, or an abandoned gesture would block all later requests.
    dragRequested = false;
    if (!pressedIndex.isValid())
        return;
    QTreeWidgetItem *item = itemFromIndex(pressedIndex);
    // The press is used up before the drag runs, so moves handled during or after it cannot
    // request another from the same press.
    pressedIndex = QPersistentModelIndex();
    dragItem(item);
}

void TreeWidget::startSignalTreeDrag()
{
    dragItem(currentItem());
}

void TreeWidget::dragItem(QTreeWidgetItem *item)
{
    // Requests queued by the moves before the first drag ran find that drag still running.
    if (currentDrag)
        return;
    // Top-level items are not dragged, only the items below them.
    if (!item || !item->parent())
        return;

    const QStringList columns = {item->text(0), item->text(1), item->text(2), item->text(3)};
    const int inputIndex = item->text(1).toInt();
    // The tree's object name decides where the index in column 1 is looked up: among the current
    // splice wall's inputs or the matrix inputs.
    const InputInfo record = objectName() == QLatin1String("SpliceInput")
        ? Globals::getInputInfo(Globals::currSWallIndex, inputIndex)
        : Globals::getMatrixInputInfo(inputIndex);
    // The whole input list is collected only for a group source; the others pass an empty one.
    const QList<InputInfo> wallInputs =
        record.source == InputDrag::groupSourceKind ? currentWallInputs() : QList<InputInfo>();
    const QString text = InputDrag::dragText(columns, record, wallInputs);
    qCDebug(lcApp) << LOG_WHERE("TreeWidget::startSignalTreeDrag", __LINE__) << text;

    auto *mime = new QMimeData;
    mime->setText(text);
    mime->setData(QLatin1String(InputDrag::mimeFormat), InputDrag::mimeData());
    const QStringList &icons = Constants::sourceIconList();
    // A source without an icon of its own gets the first in the list.
    const QPixmap picture(icons.value(TypeNames::getSourceToIndex(record.source), icons.value(0)));

    QDrag *drag = new QDrag(this);
    currentDrag = drag;
    drag->setMimeData(mime);
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    // Created before the drag starts so that its watch covers the whole of it; the answer is read
    // after the drag has ended.
    const DragEnd::BoxWatch box;
    const Qt::DropAction result = dragRunner ? dragRunner(drag) : drag->exec(Qt::MoveAction);
    drag->deleteLater();
    // Reset by hand, because deleteLater() removes the object only once control is back in the
    // event loop.
    currentDrag = nullptr;
    DragEnd::refusedUnderBox(result, QCursor::pos(), box.boxCameUp());
}

void TreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeWidgetItem *item = currentItem();
    if (!item || !item->parent())
        event->ignore();
    if (event->mimeData()->hasFormat(QLatin1String(InputDrag::mimeFormat))) {
        // Set to the same action the drag offers in dragItem(), then accepted.
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}
