/*
 * Decides whether a widget takes an entering drag by its mime formats; one match is enough, and an
 * empty list takes nothing.
 */
#include "widgets/dragenter.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace DragFormat {

void acceptEnter(QDragEnterEvent *event, const QObject *target, std::initializer_list<const char *> formats)
{
    const QMimeData *data = event->mimeData();
    bool wanted = false;
    for (const char *format : formats)
        wanted = wanted || data->hasFormat(QLatin1String(format));
    if (!wanted) {
        event->ignore();
        return;
    }
    // A drag from another program has a null source, so it gets its proposed action.
    if (event->source() == target) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

} // namespace DragFormat
