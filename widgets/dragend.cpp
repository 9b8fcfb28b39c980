#include "widgets/dragend.h"

#include "widgets/logcategory.h"
#include "widgets/standingbox.h"
#include "widgets/yzk_msgbox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QEvent>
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

// The window a drop at `releasedAt` would go to, when a modal box blocks it.
QWidget *blockedTarget(const QPoint &releasedAt)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return nullptr;
    QWidget *target = QApplication::widgetAt(releasedAt);
    while (target && !target->acceptDrops())
        target = target->parentWidget();
    return target && blocks(modal, target->window()) ? target : nullptr;
}

} // namespace

BoxWatch::BoxWatch()
{
    qApp->installEventFilter(this);
}

BoxWatch::~BoxWatch()
{
    qApp->removeEventFilter(this);
}

bool BoxWatch::eventFilter(QObject *watched, QEvent *event)
{
    // A modal window shown blocks the others: each is told so. A standing box blocks nothing;
    // its own showing tells.
    if (!cameUp
        && (event->type() == QEvent::WindowBlocked
            || (event->type() == QEvent::Show && StandingBox::isMarked(watched)))) {
        cameUp = true;
        qCWarning(lcApp).noquote() << LOG_WHERE("DragEnd::BoxWatch") << "a box came up during a drag: drag cancelled";
        QDrag::cancel();
    }
    // Under a box that blocks nothing the drag could still reach a window: none takes it.
    if (cameUp) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            event->ignore();
            return true;
        default:
            break;
        }
    }
    return false;
}

bool refusedUnderBox(Qt::DropAction result, const QPoint &releasedAt, bool boxCameUp)
{
    if (result != Qt::IgnoreAction)
        return false;
    QWidget *target = blockedTarget(releasedAt);
    if (!target && !boxCameUp)
        return false;
    qCWarning(lcApp).noquote() << LOG_WHERE("DragEnd::refusedUnderBox") << "drop on"
                               << (target ? target->objectName() : QStringLiteral("-"))
                               << "while a box stood: nothing done";
    // No trace of the drag's picture stays on the windows.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            top->update();
    YZK_MsgBox::ask(QCoreApplication::translate("DragEnd", "Tips"),
                    QCoreApplication::translate("DragEnd", "Nothing was dropped while the box was open; drag again "
                                                           "once it has closed."),
                    QMessageBox::Yes, QMessageBox::Yes);
    return true;
}

} // namespace DragEnd
