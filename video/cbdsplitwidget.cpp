/*
 * Shows the camera address bound to one slot of an input and lets a drop replace it. showEvent
 * loads the entry by inputIndex and ipcIndex, so both have to be set before the cell is shown. A
 * drop passes through dropCamera, which makes its checks before it changes the entry, stores it
 * and calls setIPCInputMatching to update the input's record and send the address. The label and
 * tooltip get the address without credentials, while the entry keeps it whole for playing and
 * sending.
 */
#include "video/cbdsplitwidget.h"

#include "ui_cbdsplitwidget.h"

#include "link/commandlayer.h"
#include "model/globals.h"
#include "video/ipclog.h"
#include "video/onvif/onviftext.h"
#include "widgets/dragformats.h"
#include "widgets/linkrefusal.h"

#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMimeData>

namespace {

const char kClearedAddress[] = "0000000000";

} // namespace

cbdSplitWidget::cbdSplitWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::cbdSplitWidget)
{
    ui->setupUi(this);
    setAcceptDrops(true);
    setStyleSheet(QStringLiteral(
        "QToolTip{background-color:white;font-size:12px;font-family:\"微软雅黑\";padding:0px;opacity:200;"
        "color:rgb(87,87,87);border-radius:8px;border:none;outline:none;}"));
}

cbdSplitWidget::~cbdSplitWidget()
{
    delete ui;
}

QString cbdSplitWidget::shownText() const
{
    return ui->rtspStream->text();
}

void cbdSplitWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Read again on each show, so a change made elsewhere while the cell was hidden appears.
    entry = Globals::getIPCStreamInfo(inputIndex, ipcIndex);
    showAddress(entry.url);
    qCDebug(lcCamera) << "ipcitem:" << inputIndex << ipcIndex << CommandText::redactCredentials(entry.url);
}

QString cbdSplitWidget::spacedAddress(const QString &address, const QFontMetrics &metrics, const QSize &cell)
{
    // A blank after "rtsp://" and wherever the next character would pass the cell's width, so
    // the word-wrapping label breaks there.
    const int room = qMax(8, cell.width() - 4);
    QString spaced;
    QString line;
    for (int i = 0; i < address.size(); ++i) {
        // The test for an empty line lets a character wider than the room still take its place, so
        // no blank is added without text before it.
        if (!line.isEmpty() && metrics.horizontalAdvance(line + address.at(i)) > room) {
            spaced += line + QLatin1Char(' ');
            line.clear();
        }
        line += address.at(i);
        if (i == 6 && address.startsWith(QLatin1String("rtsp://"))) {
            spaced += line + QLatin1Char(' ');
            line.clear();
        }
    }
    spaced += line;
    const int textWidth = metrics.horizontalAdvance(address);
    const int lineHeight = metrics.height() + 2;
    // Compares the text's length with the length the cell's area can hold. A cell of 100 by 60
    // with a line height of 20 holds 6000 / 20 = 300 pixels, so an address 301 pixels wide is cut
    // to 3 * 100.
    if (cell.width() * cell.height() / lineHeight < textWidth)
        return metrics.elidedText(spaced, Qt::ElideRight, 3 * cell.width());
    return spaced;
}

void cbdSplitWidget::showAddress(const QString &address)
{
    if (!address.contains(QLatin1String("rtsp://"))) {
        ui->rtspStream->setAlignment(Qt::AlignCenter);
        ui->rtspStream->clear();   // an empty cell shows nothing
        setToolTip(QString());
        return;
    }
    // The cell shows the address without its credentials.
    const QString shown = CommandText::redactCredentials(address);
    ui->rtspStream->setWordWrap(true);
    ui->rtspStream->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Measured in the label's own font (the skin's) within the room the layout leaves it.
    const QMargins margins = layout()->contentsMargins();
    const QSize room(width() - margins.left() - margins.right(), height() - margins.top() - margins.bottom());
    ui->rtspStream->setText(spacedAddress(shown, ui->rtspStream->fontMetrics(), room));
    setToolTip(shown);
}

bool cbdSplitWidget::acceptsDrag(const QMimeData *data, const QObject *source)
{
    // Only this program's camera table and camera tree: a drag from another program has no
    // source here.
    return source && data
           && (data->hasFormat(QLatin1String(DragFormat::kPrevEcho))
               || data->hasFormat(QLatin1String(DragFormat::kCamera)));
}

void cbdSplitWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (!acceptsDrag(event->mimeData(), event->source())) {
        event->ignore();
        return;
    }
    // During the drag the tooltip tells which address a drop would replace.
    if (entry.url.contains(QLatin1String("rtsp://")))
        setToolTip(CommandText::redactCredentials(entry.url));
    event->acceptProposedAction();
}

void cbdSplitWidget::dragMoveEvent(QDragMoveEvent *event)
{
    // Qt asks again on each move, so the same test as on entering is repeated.
    if (acceptsDrag(event->mimeData(), event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void cbdSplitWidget::dropEvent(QDropEvent *event)
{
    if (!dropCamera(event->mimeData(), event->source())) {
        event->ignore();
        return;
    }
    // The camera tree starts its drag with the move action alone, and this is the result its exec
    // returns.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

bool cbdSplitWidget::dropCamera(const QMimeData *data, const QObject *source)
{
    // The source is tested first, so a foreign drag never reaches the permission check. Every
    // refusal comes before the entry or the label is touched.
    if (!acceptsDrag(data, source) || !LinkRefusal::allows("cbdSplitWidget::dropCamera"))
        return false;
    // The decoder list held and the input's record must still be those of the cell's wall.
    if (!bound.mayWriteDecoders("cbdSplitWidget::dropCamera"))
        return false;
    const QString text = data->text();
    if (!text.contains(QLatin1String("rtsp://"))) {
        qCDebug(lcCamera) << "NULL STREAM";
        // The name ends at the first '&' or separator, whichever comes first: "Hall&2`x" gives
        // "Hall".
        entry.streamName = text.section(QLatin1Char('&'), 0, 0).section(OnvifText::kSeparator, 0, 0);
        entry.url = QLatin1String(kClearedAddress);
        ui->rtspStream->setAlignment(Qt::AlignCenter);
        ui->rtspStream->clear();   // an empty cell shows nothing
        setToolTip(QString());
    } else {
        // Without a separator the whole text is the address and the name stays empty.
        const int quote = text.indexOf(OnvifText::kSeparator);
        const QString name = quote < 0 ? QString() : text.left(quote);
        const QString address = quote < 0 ? text : text.mid(quote + 1);
        // The address goes into a command unchanged.
        if (!address.startsWith(QLatin1String("rtsp://")) || !CommandText::isPlainText(address)) {
            qCWarning(lcCamera) << LOG_WHERE("cbdSplitWidget::dropEvent", __LINE__) << "address refused:"
                                << CommandText::redactCredentials(address);
            return false;
        }
        entry.streamName = name;
        entry.url = address;
        showAddress(address);
        qCDebug(lcCamera) << "ui->rtspStream->text()::width::" << ui->rtspStream->fontMetrics().horizontalAdvance(shownText());
    }
    // The entry must be complete by now: it is stored here, and setIPCInputMatching takes the
    // address from it.
    Globals::setIPCStreamInfo(inputIndex, ipcIndex, entry);
    setIPCInputMatching();
    return true;
}

void cbdSplitWidget::setIPCInputMatching()
{
    qCDebug(lcCamera) << "cbdSplitWidget::setIPCInputMatching" << "input index" << inputIndex << "IPC index" << ipcIndex;
    // ipcIndex indexes extraNames inside the callback, so the range is tested first.
    if (ipcIndex < 0 || ipcIndex >= InputInfo::ExtraNameCount) {
        qCWarning(lcCamera) << LOG_WHERE("cbdSplitWidget::setIPCInputMatching", __LINE__) << "slot out of range" << ipcIndex;
        return;
    }
    InputInfo record;
    // The copy made in the callback brings the name and board number out for the log and the
    // command below.
    bound.changeInput("cbdSplitWidget::setIPCInputMatching", [&](InputInfo &r) {
        r.extraNames[size_t(ipcIndex)] = entry.url;
        record = r;
    });
    qCDebug(lcCamera) << "save input channel:" << record.name << "uri:" << CommandText::redactCredentials(entry.url);
    // Not read again, but kept as a named local so that it lives until sendInputUrl has returned.
    const WallDoor::Made made = bound.made();
    Commandlayer::sendInputUrl(record.boardID, ipcIndex, entry.url);
}

void cbdSplitWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    qCDebug(lcCamera) << "player addr" << CommandText::redactCredentials(entry.url);
    // Plays the whole address, credentials included.
    if (entry.url.startsWith(QLatin1String("rtsp://")))
        emit playRequested(entry.url);
}
