/*
 * Lets a camera row be dragged out of the table as text that carries its name and stream address.
 * The base class's press handling selects the current row, the move handler takes that row, and
 * rowMimeData() builds the payload from the model.
 */
#include "video/tablewidgetdrag.h"

#include "link/commandlayer.h"
#include "model/streamaddress.h"
#include "video/cameratable.h"
#include "video/ipclog.h"
#include "video/onvif/onviftext.h"
#include "widgets/dragformats.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>

TableWidgetDrag::TableWidgetDrag(QWidget *parent)
    : QTableView(parent)
{
    setAcceptDrops(false);
    setDragEnabled(true);
    setStyleSheet(QStringLiteral("QTableView::indicator:enabled:unchecked {  image: url(:/qss/qss/checkbox_unchecked.png); }"));
}

QMimeData *TableWidgetDrag::rowMimeData(int row) const
{
    const QAbstractItemModel *m = model();
    if (!m || row < 0 || row >= m->rowCount())
        return nullptr;
    auto text = [m, row](int column) { return m->index(row, column).data().toString(); };
    // The name prefers the model's special drag role and falls back to the shown text.
    const QVariant dragName = m->index(row, CameraTable::Name).data(CameraTable::DragNameRole);
    const QString name = dragName.isValid() ? dragName.toString() : text(CameraTable::Name);
    QString address = text(CameraTable::Url);
    const QString user = text(CameraTable::User);
    const QString password = text(CameraTable::Password);
    // Credentials go in only when both are present and the address has a "//" to put them after.
    if (!user.isEmpty() && !password.isEmpty() && address.contains(QLatin1String("//")))
        address = StreamAddress::withCredentials(address, user, password);
    qCDebug(lcCamera) << "TableWidgetDrag::mouseMoveEvent" << CommandText::redactCredentials(address);
    // The caller owns the returned object.
    auto *data = new QMimeData;
    data->setText(name + OnvifText::kSeparator + address);
    data->setData(QLatin1String(DragFormat::kPrevEcho), QByteArrayLiteral("PE"));
    return data;
}

void TableWidgetDrag::mousePressEvent(QMouseEvent *event)
{
    pressPos = event->pos();
    QTableView::mousePressEvent(event);
}

// Replaces the view's own move handling: a move with the left button held drags the current
// row instead of extending a selection.
void TableWidgetDrag::mouseMoveEvent(QMouseEvent *event)
{
    // Move events report held buttons through buttons(); button() is empty for them.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Without a current row this is -1, for which rowMimeData() returns null and no drag starts.
    const int row = currentIndex().row();
    QMimeData *data = rowMimeData(row);
    if (!data)
        return;
    auto *drag = new QDrag(this);
    // The drag takes over the payload. The action returned by exec() is not used, so the row stays
    // in the table even after a move.
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}
