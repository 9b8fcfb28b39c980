#include "widgets/dragend.h"

#include "widgets/logcategory.h"
#include "widgets/yzk_msgbox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

namespace DragEnd {

namespace {

// Whether the modal box keeps events from `window`.
bool blocks(const QWidget *modal, const QWidget *window)
{
    if (window == modal || modal->isAncestorOf(window))
        return false;
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    const QWidget *parent = modal->parentWidget();
    return modal->windowModality() == Qt::WindowModal && parent && parent->window() == window;
}

} // namespace

bool refusedUnderBox(Qt::DropAction result, const QPoint &releasedAt)
{
    if (result != Qt::IgnoreAction)
        return false;
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    QWidget *target = QApplication::widgetAt(releasedAt);
    while (target && !target->acceptDrops())
        target = target->parentWidget();
    if (!target || !blocks(modal, target->window()))
        return false;
    qCWarning(lcApp).noquote() << LOG_WHERE("DragEnd::refusedUnderBox") << "drop on" << target->objectName()
                               << "while a box stood: nothing done";
    target->window()->update();
    YZK_MsgBox::ask(QCoreApplication::translate("DragEnd", "Tips"),
                    QCoreApplication::translate("DragEnd", "Nothing was dropped while the box was open; drag again "
                                                           "once it has closed."),
                    QMessageBox::Yes, QMessageBox::Yes);
    return true;
}

} // namespace DragEnd
