/*
 * Shows one input's picture and name, and starts a drag that carries the input's number. A mouse
 * move schedules startSignalDrag, which builds the data from the tile's input and wall, runs the
 * drag and then clears its state. dragScheduled covers the wait and drag covers the run, so
 * further moves cannot start a second drag.
 */
#include "video/yzksignalpreview.h"

#include "video/previewlog.h"
#include "video/yzkimageplayer.h"
#include "widgets/dragend.h"
#include "widgets/dragformats.h"

#include "ui_yzksignalpreview.h"

#include <QCursor>
#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

namespace {
const int kDragDelayMs = 50;
}

YZKSignalPreview::YZKSignalPreview(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::YZKSignalPreview)
{
    ui->setupUi(this);
    // A style sheet without a selector also reaches the child widgets, so the frame and the name
    // get their own below.
    setStyleSheet(QStringLiteral("border:0px solid #87CEEB;background:rgb(120,120,120);border-radius:4px;"));
    ui->bgSignal->setStyleSheet(QStringLiteral("border:2px solid #87CEEB;"));
    ui->Ch_Name->setStyleSheet(QStringLiteral("background:transparent;border:0px solid #000;color:yellow;"));
    setAcceptDrops(true);
}

YZKSignalPreview::~YZKSignalPreview()
{
    delete ui;
}

YZKImagePlayer *YZKSignalPreview::player() const
{
    return ui->Player;
}

void YZKSignalPreview::setNoFrame()
{
    ui->Player->setNoFrame();
}

bool YZKSignalPreview::hasFrame() const
{
    return ui->Player->hasPicture();
}

void YZKSignalPreview::setName(const QString &name)
{
    ui->Ch_Name->setText(name);
}

QString YZKSignalPreview::name() const
{
    return ui->Ch_Name->text();
}

void YZKSignalPreview::setChannel(int channel)
{
    input = channel;
}

void YZKSignalPreview::setSignalFrame(AVFrame *frame, int capHStart, int capVStart, int capWidth, int capHeight)
{
    ui->Player->setMapFrame(frame, capHStart, capVStart, capWidth, capHeight);
}

QMimeData *YZKSignalPreview::createDragData() const
{
    auto *data = new QMimeData;
    // Input 7 gives "7_-1_".
    data->setText(QStringLiteral("%1_-1_").arg(input));
    data->setData(QLatin1String(DragFormat::kInput), QByteArrayLiteral("Channel"));
    // Wall 0 is a real wall, so only a negative number leaves the format out.
    if (inputWall >= 0)
        data->setData(QLatin1String(DragFormat::kInputWall), QByteArray::number(inputWall));
    return data;
}

void YZKSignalPreview::startSignalDrag()
{
    // Cleared before the early return, or a later move could never schedule again.
    dragScheduled = false;
    qCDebug(lcPreview) << "YZKSignalPreview::startSignalDrag";
    if (drag)
        return;
    drag = new QDrag(this);
    drag->setMimeData(createDragData());
    drag->setHotSpot(QPoint(48, 50));
    // Created before the drag runs, because its answer is read afterwards.
    const DragEnd::BoxWatch box;
    const Qt::DropAction result = dragRunner ? dragRunner(drag) : drag->exec(Qt::MoveAction);
    // Deletion waits for the event loop, while the cleared pointer already allows the next drag.
    drag->deleteLater();
    drag = nullptr;
    DragEnd::refusedUnderBox(result, QCursor::pos(), box.boxCameUp());
}

void YZKSignalPreview::mouseDoubleClickEvent(QMouseEvent *) {}

void YZKSignalPreview::mouseMoveEvent(QMouseEvent *event)
{
    // Moves reach the tile only while a button is held: each one may start the drag.
    if (event->button() == Qt::NoButton && !drag && !dragScheduled) {
        dragScheduled = true;
        // With the tile as context, the call is dropped if the tile is destroyed during the wait.
        QTimer::singleShot(kDragDelayMs, this, &YZKSignalPreview::startSignalDrag);
    }
}

void YZKSignalPreview::enterEvent(QEvent *) {}

void YZKSignalPreview::leaveEvent(QEvent *) {}

void YZKSignalPreview::dragMoveEvent(QDragMoveEvent *event)
{
    // The tile does not take its own drag.
    if (event->source() == this)
        event->ignore();
    else
        event->accept();
}
