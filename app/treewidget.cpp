#include "app/treewidget.h"

#include <QDebug>
#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QPixmap>
#include <QTimer>

#include "app/inputdrag.h"
#include "model/constants.h"
#include "model/globals.h"
#include "model/typenames.h"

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

void TreeWidget::mouseMoveEvent(QMouseEvent *)
{
    // No distance threshold: any move over the tree asks for a drag of the current item.
    if (!currentDrag)
        QTimer::singleShot(dragRequestDelay, this, &TreeWidget::startSignalTreeDrag);
}

void TreeWidget::startSignalTreeDrag()
{
    // Requests queued by the moves before the first drag ran find that drag still running.
    if (currentDrag)
        return;
    QTreeWidgetItem *item = currentItem();
    if (!item || !item->parent())
        return;

    const QStringList columns = {item->text(0), item->text(1), item->text(2), item->text(3)};
    const int inputIndex = item->text(1).toInt();
    const InputInfo record = objectName() == QLatin1String("SpliceInput")
        ? Globals::getInputInfo(Globals::currSWallIndex, inputIndex)
        : Globals::getMatrixInputInfo(inputIndex);
    const QList<InputInfo> wallInputs =
        record.source == InputDrag::groupSourceKind ? currentWallInputs() : QList<InputInfo>();
    const QString text = InputDrag::dragText(columns, record, wallInputs);
    qDebug() << "TreeWidget::startSignalTreeDrag" << __LINE__ << "->" << text;

    auto *mime = new QMimeData;
    mime->setText(text);
    mime->setData(QLatin1String(InputDrag::mimeFormat), InputDrag::mimeData());
    const QStringList &icons = Constants::sourceIconList();
    const QPixmap picture(icons.value(TypeNames::getSourceToIndex(record.source), icons.value(0)));

    QDrag *drag = new QDrag(this);
    currentDrag = drag;
    drag->setMimeData(mime);
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    if (dragRunner)
        dragRunner(drag);
    else
        drag->exec(Qt::MoveAction);
    drag->deleteLater();
    currentDrag = nullptr;
}

void TreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeWidgetItem *item = currentItem();
    if (!item || !item->parent())
        event->ignore();
    if (event->mimeData()->hasFormat(QLatin1String(InputDrag::mimeFormat))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}
