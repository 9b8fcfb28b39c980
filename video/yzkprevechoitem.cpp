/*
 * Turns a preview drop into the cell's content. dragEnterEvent names the one drag format the cell
 * takes, and dropEvent checks that format again before the text is split into a name and an input
 * number. Both are kept in members for later reading, and the name is also written to the label.
 */
#include "video/yzkprevechoitem.h"

#include "widgets/dragenter.h"
#include "widgets/dragformats.h"

#include "video/boardsearch.h"
#include "video/previewlog.h"

#include "ui_yzkprevechoitem.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {
const QLatin1String kFormat(DragFormat::kPrevEcho);
}

YZKPrevEchoItem::YZKPrevEchoItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::YZKPrevEchoItem)
{
    ui->setupUi(this);
    // Otherwise the label would take the mouse events meant for the cell.
    ui->txtName->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The skin draws each cell's frame.
    setAttribute(Qt::WA_StyledBackground);
    setMouseTracking(true);
    setAcceptDrops(true);
}

YZKPrevEchoItem::~YZKPrevEchoItem()
{
    delete ui;
}

void YZKPrevEchoItem::setName(const QString &name)
{
    text = name;
    ui->txtName->setText(name);
}

void YZKPrevEchoItem::takeDropText(const QString &dropped)
{
    const BoardSearch::DropText d = BoardSearch::parseDropText(dropped);
    setName(d.name);
    input = d.input;
}

void YZKPrevEchoItem::dragEnterEvent(QDragEnterEvent *event)
{
    qCDebug(lcPreview) << "YZKPrevEchoItem::dragEnterEvent" << " " << event->mimeData()->text();
    DragFormat::acceptEnter(event, this, {DragFormat::kPrevEcho});
}

void YZKPrevEchoItem::dropEvent(QDropEvent *event)
{
    qCDebug(lcPreview) << "YZKPrevEchoItem::dropEvent" << event->mimeData()->text();
    // A drop without the format leaves name and input as they were.
    if (!event->mimeData()->hasFormat(kFormat))
        return;
    takeDropText(event->mimeData()->text());
    event->acceptProposedAction();
}
