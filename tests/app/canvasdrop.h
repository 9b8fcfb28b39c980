#pragma once

// A drag from the Source tree let go over a widget, without a mouse.
#include "app/treewidget.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeWidgetItemIterator>

namespace CanvasDrop {

// The drag's data let go over `target` at `at` (its coordinates), as the platform's drag does: an
// enter the target may refuse, then the drop. What the drop did; IgnoreAction when refused.
inline Qt::DropAction letGoOver(QWidget *target, const QPoint &at, const QMimeData *data)
{
    QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent drop(at, Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// The tree's first input (an item under a group); null when it lists none.
inline QTreeWidgetItem *firstInput(QTreeWidget *tree)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->parent())
            return *it;
    }
    return nullptr;
}

// Drags `item` of `tree`, the drag run by `runner`.
inline void drag(TreeWidget *tree, QTreeWidgetItem *item, const TreeWidget::DragRunner &runner)
{
    tree->setDragRunner(runner);
    tree->setCurrentItem(item);
    tree->startSignalTreeDrag();
    tree->setDragRunner(nullptr);
}

} // namespace CanvasDrop
