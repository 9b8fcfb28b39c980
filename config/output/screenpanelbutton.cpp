/*
 * A checkable button that shows an output number and exchanges outputs with another tile by drag
 * and drop. setScreenIndex reads the number from the global record; a press starts a timer, a
 * later move starts the drag, and the tile receiving the drop validates the text in takeDrop and
 * swaps the two records. The receiving tile changes only its own label and reports the number for
 * the source tile through sigSetDragPanelInfo. The wall and record kind have to be set before
 * setScreenIndex, since setting them does not refresh the label.
 */
#include "config/output/screenpanelbutton.h"

#include "config/output/externoutput.h"
#include "config/output/outputpanel.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "widgets/dragformats.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QtDebug>

namespace {

// No minimum size or padding of the program's sheet: a tile is as small as its cell.
const char kStyle[] =
    "QPushButton{background-color:rgba(160,160,160,120);border:1px solid rgb(40,40,40);"
    "color:rgb(20,20,20);min-width:0px;min-height:0px;padding:0px;margin:0px;}"
    "QPushButton:hover{background-color:rgba(200,200,200,150);}"
    "QPushButton:pressed,QPushButton:checked{background-color:rgb(240,200,40);}";

// Swaps what two monitor or matrix output records show, through the store's accessors.
void swapExternRecords(int a, int b, ExternInfo (*get)(int), void (*set)(int, const ExternInfo &))
{
    // Both records are copied before either is written, so the first write cannot disturb what the
    // second one needs.
    ExternInfo mine = get(a);
    ExternInfo theirs = get(b);
    ExternOutput::swapOutputs(mine, theirs);
    set(a, mine);
    set(b, theirs);
}

} // namespace

ScreenPanelButton::ScreenPanelButton(QWidget *parent) : QPushButton(parent)
{
    setAcceptDrops(true);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(kLabelPixels);
    setFont(f);
    setStyleSheet(QLatin1String(kStyle));
    setMinimumSize(0, 0);
}

void ScreenPanelButton::fitLabel()
{
    // The label shrinks with small cells down to a size still readable; below it the tool tip
    // tells the number.
    const int digits = qMax(1, text().size());
    // The text may take three fifths of the height, and a digit is estimated as 7/10 of the pixel
    // size wide. A tile 22 wide and 40 high showing 12 allows 24 by height and 20 * 10 / 14 = 14
    // by width, so 14 is used.
    const int byHeight = height() * 3 / 5;
    const int byWidth = (width() - 2) * 10 / (digits * 7);
    const int pixels = qBound(kMinLabelPixels, qMin(byHeight, byWidth), kLabelPixels);
    QFont f = font();
    if (f.pixelSize() != pixels) {
        f.setPixelSize(pixels);
        setFont(f);
    }
    // A label cut by its cell (inside the 1 px border) is told whole by the tool tip.
    const QFontMetrics fm(f);
    // The estimate and the lower size limit can both leave the text too large, so the real font
    // metrics decide.
    const bool cut = fm.horizontalAdvance(text()) > width() - 2 || fm.height() > height() - 2;
    setToolTip(cut ? tr("No. %1").arg(text()) : text());
    // The flag selects the branch in paintEvent, so a repaint is requested when it flips.
    if (cut != m_labelCut) {
        m_labelCut = cut;
        update();
    }
}

void ScreenPanelButton::paintEvent(QPaintEvent *event)
{
    if (!m_labelCut) {
        QPushButton::paintEvent(event);
        return;
    }
    // A number that does not fit would run into the next tiles: the tile is drawn bare.
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the copy in the style option is emptied. The button keeps its text, so fitLabel can
    // still measure it and show it again once the tile grows.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
}

void ScreenPanelButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    fitLabel();
}

int ScreenPanelButton::recordCount() const
{
    switch (m_records) {
    case Records::Monitors:
        return Globals::getMonitorCount();
    case Records::MatrixOutputs:
        return Globals::getMatrixOutputCount();
    case Records::Screens:
        break;
    }
    // A wall index outside the list counts as having no records, which makes the range checks in
    // setScreenIndex and takeDrop fail before any record is read.
    if (m_wall < 0 || m_wall >= Globals::workinfo.size())
        return 0;
    return Globals::getScreenInfoCount(m_wall);
}

void ScreenPanelButton::setScreenIndex(int screenIndex, int order)
{
    m_screenIndex = screenIndex;
    m_panelOrder = order;
    // Tiles count from 1, records from 0.
    const int screen = screenIndex - 1;
    if (screen < 0 || screen >= recordCount()) {
        qWarning() << LOG_WHERE("ScreenPanelButton::setScreenIndex") << "wall" << m_wall << "has no record"
                   << screen << ", tile keeps" << order;
    } else if (m_records == Records::Monitors) {
        m_panelOrder = ExternOutput::outputNumber(Globals::getMonitorInfo(screen));
    } else if (m_records == Records::MatrixOutputs) {
        m_panelOrder = ExternOutput::outputNumber(Globals::getMatrixOutputInfo(screen));
    } else {
        const int windows = Globals::getWallInfo(m_wall).windowsPerScreen;
        m_panelOrder = OutputPanel::panelOrder(Globals::getScreenInfo(m_wall, screen), windows);
        qDebug() << LOG_WHERE("ScreenPanelButton::setScreenIndex") << "wall" << m_wall << "screenIndex"
                 << screenIndex << "windows" << windows << "panelOrder" << m_panelOrder;
    }
    const QWidget *owner = parentWidget();
    // The name is built from the parent's object name and the index: tile 3 of a parent named
    // panel becomes panel_3.
    setObjectName((owner ? owner->objectName() : QString()) + QLatin1Char('_')
                  + QString::number(screenIndex));
    setPanelOrder(m_panelOrder);
}

void ScreenPanelButton::setPanelOrder(int order)
{
    m_panelOrder = order;
    setText(QString::number(order));
    // A number with more digits may need a smaller font even though the tile size is unchanged.
    fitLabel();
}

QString ScreenPanelButton::dragText() const
{
    return QStringLiteral("ScreenIndex_%1_%2").arg(m_screenIndex).arg(m_panelOrder);
}

// The base handlers for press and release are not called, so QPushButton's own toggling and its
// clicked signal do not come from the mouse. A second press leaves the tile checked, and listeners
// use panelPressEvent instead.
void ScreenPanelButton::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_pressed = true;
    m_pressTime.start();
    setChecked(true);
    emit panelPressEvent();
}

void ScreenPanelButton::mouseMoveEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    if (!m_pressed || !m_dragEnabled || !m_pressTime.isValid()
        || m_pressTime.elapsed() < kDragDelayMs)
        return;
    // Cleared before exec, which blocks until the drag ends; the release may never reach this
    // tile, and a later move must not start a second drag.
    m_pressed = false;
    auto *mime = new QMimeData;
    mime->setText(dragText());
    // The data only marks the format that dragEnterEvent and dropEvent look for. The indices
    // travel in the text.
    mime->setData(QLatin1String(DragFormat::kScreenPanel), QByteArray(" "));
    // Passing this tile as the source is what lets the receiver find it through event->source().
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
}

void ScreenPanelButton::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_pressed = false;
    m_pressTime.invalidate();
}

void ScreenPanelButton::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QLatin1String(DragFormat::kScreenPanel))
        && qobject_cast<ScreenPanelButton *>(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ScreenPanelButton::dropEvent(QDropEvent *event)
{
    const auto *source = qobject_cast<const ScreenPanelButton *>(event->source());
    if (event->mimeData()->hasFormat(QLatin1String(DragFormat::kScreenPanel))
        && takeDrop(source, event->mimeData()->text()))
        event->acceptProposedAction();
    else
        event->ignore();
}

bool ScreenPanelButton::takeDrop(const ScreenPanelButton *source, const QString &text)
{
    // A tile dropped on itself, or one of another panel, changes nothing.
    if (!source || source == this || source->parent() != parent() || source->wall() != m_wall)
        return false;
    // The text "ScreenIndex_5_7" gives screen 5 and number 7. value() returns an empty string for
    // a missing part, so a short text fails the number conversion instead of reading past the
    // list.
    const QStringList parts = text.split(QLatin1Char('_'));
    bool okS = false;
    bool okP = false;
    const int s = parts.value(1).toInt(&okS);
    const int p = parts.value(2).toInt(&okP);
    const int count = recordCount();
    const int a = m_screenIndex - 1;
    const int b = s - 1;
    if (parts.size() != 3 || !okS || !okP || a < 0 || a >= count || b < 0 || b >= count || a == b) {
        qWarning() << LOG_WHERE("ScreenPanelButton::takeDrop") << "refused" << text << "on screen"
                   << m_screenIndex << "of wall" << m_wall << "with" << count << "records";
        return false;
    }
    setChecked(true);
    // Saved before the label is overwritten, because the signal needs the old number. If this tile
    // shows 2 and receives "ScreenIndex_5_7", it shows 7 and emits (5, 2).
    const int q = m_panelOrder;
    setPanelOrder(p);
    // The records are swapped before the signals go out, so a directly connected slot that reads
    // the store finds the new assignment.
    swapRecords(a, b);
    emit panelPressEvent();
    emit sigSetDragPanelInfo(s, q);
    return true;
}

void ScreenPanelButton::swapRecords(int a, int b)
{
    switch (m_records) {
    case Records::Monitors:
        swapExternRecords(a, b, Globals::getMonitorInfo, Globals::setMonitorInfo);
        return;
    case Records::MatrixOutputs:
        swapExternRecords(a, b, Globals::getMatrixOutputInfo, Globals::setMatrixOutputInfo);
        return;
    case Records::Screens:
        break;
    }
    ScreenInfo mine = Globals::getScreenInfo(m_wall, a);
    ScreenInfo theirs = Globals::getScreenInfo(m_wall, b);
    // Only the output fields change places between the copies, so each copy goes back to its own
    // index.
    OutputPanel::swapOutputs(mine, theirs);
    Globals::setScreenInfoItem(m_wall, a, mine);
    Globals::setScreenInfoItem(m_wall, b, theirs);
}
