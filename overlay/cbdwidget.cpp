/*
 * Runs one sub-window of the CBD area: mouse moves and resizes, buttons, menu, input drops and the
 * child-window commands that follow from them. The handlers share subWindowInfo, change it along
 * with the geometry, redraw through refreshLabels and send the record. A permitted left press
 * remembers the old state and raises the window at once; the moves alter only the screen and the
 * record; the release starts clickTimer, whose timeout sends the move. If the link or wall is lost
 * before that, the remembered state is put back. setHost has to come before use, because rights,
 * inputs and commands depend on the wall number.
 */
#include "overlay/cbdwidget.h"

#include "link/commandlayer.h"
#include "link/walldoor.h"
#include "link/linkreach.h"
#include "model/constants.h"
#include "model/globals.h"
#include "model/logwhere.h"
#include "model/rights.h"
#include "overlay/cbdgeometry.h"
#include "widgets/dragenter.h"
#include "widgets/dragformats.h"
#include "widgets/dropwall.h"
#include "widgets/linkrefusal.h"
#include "widgets/mouselocation.h"
#include "widgets/yzk_msgbox.h"

#include "ui_cbdwidget.h"

#include <QColor>
#include <QAction>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QtDebug>

#include <utility>

namespace {

// The lowest channel a drop may carry; inputName shows the input's own name for it, as it does for
// channel 0.
constexpr int kNoSubChannel = -1;
constexpr int kLastSubChannel = 4; // an IP-stream input has five numbers: 5000 + 5 x input + 0..4

} // namespace

cbdWidget::cbdWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::cbdWidget)
{
    ui->setupUi(this);
    // Tracking delivers moves with no button held, which mouseMoveEvent needs to show the resize
    // cursor before a press. Children do not inherit it, so the ones covering the surface get it
    // too.
    setMouseTracking(true);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->widget, ui->winTitle, ui->winLocation, ui->winSize, ui->InputName})
        w->setMouseTracking(true);
    ui->windowIndex->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->InputName->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAcceptDrops(true);

    for (BUTTON *b : {ui->winReturn, ui->winMaximum, ui->winTop, ui->winBottom, ui->winClose})
        connect(b, &BUTTON::setMouseState, this, &cbdWidget::setMouseCursor);
    // winMaximum and winClose are missing here because setupUi connects their on_..._clicked slots
    // by name; a connect of their own would run them twice per click.
    connect(ui->winReturn, &QPushButton::clicked, this, &cbdWidget::setMaxsizeChange);
    connect(ui->winTop, &QPushButton::clicked, this, &cbdWidget::setTopChange);
    connect(ui->winBottom, &QPushButton::clicked, this, &cbdWidget::setBottomChange);

    rightMenuTimer.setSingleShot(true);
    rightMenuTimer.setInterval(kLongPressMs);
    connect(&rightMenuTimer, &QTimer::timeout, this, &cbdWidget::showRightMenu);
    clickTimer.setSingleShot(true);
    clickTimer.setInterval(kClickDelayMs);
    connect(&clickTimer, &QTimer::timeout, this, &cbdWidget::handleSingleClick);
}

cbdWidget::~cbdWidget()
{
    delete ui;
}

void cbdWidget::setHost(int wall, PositionAsker asker)
{
    wallIndex = wall;
    positionAsker = std::move(asker);
}

void cbdWidget::setTimerIntervals(int clickMs, int longPressMs)
{
    clickTimer.setInterval(clickMs);
    rightMenuTimer.setInterval(longPressMs);
}

void cbdWidget::setSubWindowInfo(const SubWindowInfo &info)
{
    show();
    setGeometry(info.requestRect);
    subWindowInfo = info;
    // Comes after the geometry and the record, since it reads both, and before the command, since
    // it may set subFlagB and subFlagC in the record that is sent.
    refreshLabels();
    // A named local lives to the end of the method and so spans the send; an unnamed temporary
    // would be gone before it.
    const WallDoor::Made made(wallIndex);
    Commandlayer::sendOpenChildWindow(subWindowInfo);
}

bool cbdWidget::actionAllowed(const char *where) const
{
    // The wall is asked only once the link has passed, so one refused action does not run into
    // both refusals.
    return LinkRefusal::allows(where) && WallDoor::admits(wallIndex, where);
}

bool cbdWidget::hasRight(bool WallPermission::*right) const
{
    // The user is looked up on each call, so a change of user takes effect with the next action.
    return Rights::hasWall(Globals::getCurrentUser(), wallIndex, right);
}

QRect cbdWidget::areaRect() const
{
    return parentWidget() ? parentWidget()->rect() : QRect();
}

MouseLocationStyle cbdWidget::GetLocationStyle(QPoint point)
{
    return CbdGeometry::zoneAt(point, size(), borderWidth);
}

QCursor cbdWidget::GetCursorByMouseLocationStyle(MouseLocationStyle style)
{
    return ::GetCursorByMouseLocationStyle(style);
}

QRect cbdWidget::setRealityToVirtual(QRect rect)
{
    return CbdGeometry::areaToCard(rect, areaRect().size());
}

QRect cbdWidget::setVirtualToReality(QRect rect)
{
    return CbdGeometry::cardToArea(rect, areaRect().size());
}

void cbdWidget::changeSize(QPoint point, MouseLocationStyle style)
{
    setGeometry(CbdGeometry::resized(geometry(), point, style, areaRect()));
    // Read back from the widget rather than from the computed rectangle, because setGeometry
    // respects the widget's own size limits. Nothing is sent here; that waits for the release.
    subWindowInfo.requestRect = geometry();
    subWindowInfo.childRect = setRealityToVirtual(geometry());
    refreshLabels();
}

// Places the sub-window at a card rectangle; the area rectangle is left to the caller.
void cbdWidget::placeOnCard(const QRect &cardRect)
{
    // The card rectangle is stored as given and the geometry derived from it. Deriving it back
    // would lose pixels: in an area 960 wide, card x 101 lies at area x 51, which converts to 102.
    subWindowInfo.childRect = cardRect;
    setGeometry(setVirtualToReality(cardRect));
}

void cbdWidget::mousePressEvent(QMouseEvent *event)
{
    qDebug() << LOG_WHERE("cbdWidget::mousePressEvent", __LINE__) << "mousePressEventtttttttttttttttttttt";
    pressRefused = false;
    // Without the move right pressRefused stays false, so the context menu still opens; its Close
    // entry depends on a different right.
    if (!hasRight(&WallPermission::MoveWin)) {
        qDebug() << LOG_WHERE("cbdWidget::mousePressEvent", __LINE__) << "no move right on wall" << wallIndex;
        return;
    }
    // Nothing moves or rises on the card that the processor would not show.
    pressRefused = !actionAllowed("cbdWidget::mousePressEvent");
    if (pressRefused)
        return;
    if (event->button() == Qt::LeftButton) {
        // The fixed distance between screen and area coordinates for this drag. A press at global
        // (500,400) on a sub-window at (100,50) gives (400,350); moving to global (520,400) then
        // asks for (120,50).
        pressOffset = event->globalPos() - pos();
        pressGeometry = geometry();
        pressInfo = subWindowInfo;
        cardChanged = false;
        dragging = true;
        rightMenuTimer.start();
        event->accept();
    }
    // Outside the left-button test, so a right press brings the sub-window to the front as well.
    raise();
    const WallDoor::Made made(wallIndex);
    Commandlayer::sendTopChildWindow(subWindowInfo);
}

void cbdWidget::mouseMoveEvent(QMouseEvent *event)
{
    rightMenuTimer.stop();
    if (!dragging) {
        // Taken only while nothing is dragged: the zone under the pointer at the press then
        // decides between moving and resizing for the whole drag, wherever the pointer goes.
        locationStyle = GetLocationStyle(event->pos());
        setCursor(GetCursorByMouseLocationStyle(locationStyle));
        return;
    }
    // A snapped or filling state ends with the first drag step; refreshLabels sets the flag again
    // if the result fills the area.
    subWindowInfo.subFlagB = false;
    cardChanged = true;
    if (locationStyle != LocationInside) {
        // The event position is relative to this widget; adding pos() turns it into the area
        // pixels changeSize works in.
        changeSize(event->pos() + pos(), locationStyle);
        return;
    }
    move(CbdGeometry::draggedTo(event->globalPos() - pressOffset, size(), areaRect()));
    subWindowInfo.requestRect = geometry();
    subWindowInfo.childRect = setRealityToVirtual(geometry());
    refreshLabels();
}

void cbdWidget::mouseReleaseEvent(QMouseEvent *)
{
    setCursor(Qt::ArrowCursor);
    rightMenuTimer.stop();
    // A press refused for want of the move right started nothing, so nothing goes out.
    if (!dragging)
        return;
    dragging = false;
    if (!moveMayGo())
        return;
    seeingSingleClick();
}

bool cbdWidget::moveMayGo()
{
    // Called on release and again when clickTimer fires. These questions are asked in place of
    // actionAllowed so that a plain click brings up no message.
    if (!LinkReach::linkDown() && WallDoor::whyNot(wallIndex).isEmpty())
        return true;
    // The processor still shows the card where the press found it: so does the area, and the
    // operator is told why the move was not made. A click that moved nothing has nothing to tell.
    if (std::exchange(cardChanged, false)) {
        subWindowInfo = pressInfo;
        setGeometry(pressGeometry);
        refreshLabels();
        // Called only to tell the operator the reason; its result is not needed.
        actionAllowed("cbdWidget::moveMayGo");
    }
    return false;
}

void cbdWidget::mouseDoubleClickEvent(QMouseEvent *)
{
    // Only sub-windows 1 to 4 have a quarter; for other numbers the rectangle is null and the
    // double click does nothing.
    const QRect quarter = CbdGeometry::quadrant(subWindowInfo.childIndex);
    if (quarter.isNull() || !hasRight(&WallPermission::MoveWin)
        || !actionAllowed("cbdWidget::mouseDoubleClickEvent"))
        return;
    const QRect area = setVirtualToReality(quarter);
    setGeometry(area);
    subWindowInfo.subFlagB = true;
    subWindowInfo.requestRect = area;
    // Has to precede the next assignment, which overwrites the card rectangle being kept.
    subWindowInfo.subRectC = subWindowInfo.childRect;
    subWindowInfo.childRect = quarter;
    cardChanged = true;
    handleDoubleClick();
    // The release that follows starts the single-click timer: the move goes out after it.
    dragging = true;
}

void cbdWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu of a press that was refused does not open: the operator was told once. One
    // asked otherwise while the link is down is refused on its own.
    if (event->reason() == QContextMenuEvent::Mouse && std::exchange(pressRefused, false))
        return;
    if (!actionAllowed("cbdWidget::contextMenuEvent"))
        return;
    showRightMenu();
}

void cbdWidget::dragEnterEvent(QDragEnterEvent *event)
{
    DragFormat::acceptEnter(event, this, {DragFormat::kInput});
}

void cbdWidget::dropEvent(QDropEvent *event)
{
    // Only this program's own drag sources: a drag from another program has no source here.
    if (!event->source()) {
        qWarning() << LOG_WHERE("cbdWidget::dropEvent", __LINE__) << "drop from another program refused";
        event->ignore();
        return;
    }
    if (!event->mimeData()->hasFormat(QLatin1String(DragFormat::kInput)))
        return;
    event->acceptProposedAction();
    if (!DropWall::allows(event->mimeData(), wallIndex))
        return;
    takeInputDrop(event->mimeData()->text());
}

bool cbdWidget::takeInputDrop(const QString &text)
{
    if (!hasRight(&WallPermission::SwitchSource)) {
        YZK_MsgBox box;
        box.setMsgBoxInfo(tr("Primit"), tr("I'm sorry you do not have the function of operating authority!"),
                          QMessageBox::Yes, QMessageBox::Yes);
        box.exec();
        return false;
    }
    // "3_2_" splits into "3", "2" and an empty field: input 3, channel 2. A missing field reads as
    // an empty string, fails toInt and refuses the drop.
    const QStringList fields = text.split(QLatin1Char('_'));
    bool inputOk = false;
    bool channelOk = false;
    const int input = fields.value(0).toInt(&inputOk);
    const int channel = fields.value(1).toInt(&channelOk);
    const int inputs = Globals::getInputInfoLenght(wallIndex);
    if (!inputOk || !channelOk || input < 0 || input >= inputs || channel < kNoSubChannel
        || channel > kLastSubChannel) {
        qWarning() << LOG_WHERE("cbdWidget::takeInputDrop", __LINE__) << "drop" << text << "refused: wall"
                   << wallIndex << "has" << inputs << "inputs";
        return false;
    }
    if (!actionAllowed("cbdWidget::takeInputDrop"))
        return false;
    // The record changes only after the right, the format, the ranges and the link have passed, so
    // a refused drop leaves the old source in place.
    subWindowInfo.sourceInput = input;
    subWindowInfo.subChannel = channel;
    refreshLabels();
    const WallDoor::Made made(wallIndex);
    Commandlayer::sendMoveChildWindow(subWindowInfo);
    raise();
    Commandlayer::sendTopChildWindow(subWindowInfo);
    return true;
}

void cbdWidget::setTopChange()
{
    if (!hasRight(&WallPermission::MoveWin) || !actionAllowed("cbdWidget::setTopChange"))
        return;
    raise();
    const WallDoor::Made made(wallIndex);
    Commandlayer::sendTopChildWindow(subWindowInfo);
}

void cbdWidget::setBottomChange()
{
    if (!hasRight(&WallPermission::MoveWin) || !actionAllowed("cbdWidget::setBottomChange"))
        return;
    lower();
    const WallDoor::Made made(wallIndex);
    Commandlayer::sendBottomChildWindow(subWindowInfo);
}

void cbdWidget::setCloseChange()
{
    if (!hasRight(&WallPermission::CloseWin)) {
        qDebug() << LOG_WHERE("cbdWidget::setCloseChange", __LINE__) << "no close right on wall" << wallIndex;
        return;
    }
    if (!actionAllowed("cbdWidget::setCloseChange"))
        return;
    // A move still waiting from an earlier click would otherwise go out for a child window that
    // has just been shut.
    clickTimer.stop();
    // Hiding also frees the slot: CBDModules gives hidden children to new bands.
    hide();
    subWindowInfo.subFlagB = false;
    const WallDoor::Made made(wallIndex);
    Commandlayer::sendShutChildWindow(subWindowInfo);
}

void cbdWidget::on_winClose_clicked()
{
    setCloseChange();
}

void cbdWidget::setPositionChange()
{
    if (!hasRight(&WallPermission::MoveWin))
        return;
    if (!positionAsker) {
        qWarning() << LOG_WHERE("cbdWidget::setPositionChange", __LINE__) << "no position dialog";
        return;
    }
    const std::optional<QRect> typed = positionAsker(subWindowInfo.childRect);
    // Asked when the typed rectangle is taken: the link may have gone down meanwhile.
    if (!typed || !actionAllowed("cbdWidget::setPositionChange"))
        return;
    const QRect card = CbdGeometry::clampedToCard(*typed);
    // Tested after clamping, so what counts is the part left on the card; the test used for bands
    // is applied to card pixels here.
    if (!CbdGeometry::isSubWindowSize(card)) {
        qWarning() << LOG_WHERE("cbdWidget::setPositionChange", __LINE__) << "rectangle" << *typed
                   << "outside the card refused";
        return;
    }
    placeOnCard(card);
    refreshLabels();
    const WallDoor::Made made(wallIndex);
    Commandlayer::sendMoveChildWindow(subWindowInfo);
}

void cbdWidget::setMaxsizeChange()
{
    if (!hasRight(&WallPermission::MoveWin) || !actionAllowed("cbdWidget::setMaxsizeChange"))
        return;
    // subFlagC makes this a toggle. From [480,270] sized 960 x 540, the first call keeps that
    // rectangle in subRectD and fills 1920 x 1080; the second puts it back.
    if (subWindowInfo.subFlagC) {
        const QRect back = subWindowInfo.subRectD;
        placeOnCard(back);
        subWindowInfo.requestRect = geometry();
        subWindowInfo.subFlagC = false;
    } else {
        subWindowInfo.subRectD = subWindowInfo.childRect;
        placeOnCard(CbdGeometry::cardRect());
        subWindowInfo.requestRect = geometry();
        subWindowInfo.subFlagC = true;
    }
    refreshLabels();
    const WallDoor::Made made(wallIndex);
    Commandlayer::sendMoveChildWindow(subWindowInfo);
}

void cbdWidget::on_winMaximum_clicked()
{
    // Both calls below check again for themselves. Asking first means a refusal is reported once,
    // not by each of them.
    if (!actionAllowed("cbdWidget::on_winMaximum_clicked"))
        return;
    setMaxsizeChange();
    setTopChange();
}

QMenu *cbdWidget::buildMenu()
{
    auto *menu = new QMenu;
    menu->setObjectName(QStringLiteral("TrayIconMenu"));
    menu->addAction(tr("Top"), this, &cbdWidget::setTopChange);
    menu->addAction(tr("Bottom"), this, &cbdWidget::setBottomChange);
    menu->addAction(tr("Position"), this, &cbdWidget::setPositionChange);
    // The text follows the current state, which is why the menu is built anew for each opening.
    menu->addAction(subWindowInfo.subFlagC ? tr("Return") : tr("Maxsize"), this, &cbdWidget::setMaxsizeChange);
    menu->addAction(tr("Close"), this, &cbdWidget::setCloseChange);
    return menu;
}

void cbdWidget::showRightMenu()
{
    // The press that opened the menu by holding ends inside the menu's own loop.
    dragging = false;
    QMenu *menu = buildMenu();
    menu->setStyleSheet(Globals::getStyleSheet());
    // exec() runs its own event loop until the menu closes, so timers, including a pending
    // clickTimer, still fire meanwhile.
    menu->exec(QCursor::pos());
    delete menu;
    rightMenuTimer.stop();
}

void cbdWidget::seeingSingleClick()
{
    // start() on a running timer begins the delay again. Press, release, double click, release
    // within the delay thus sends one move, because handleDoubleClick stops the first wait and the
    // last release starts a new one.
    clickTimer.start();
}

void cbdWidget::handleSingleClick()
{
    // The link may have gone down since the release.
    if (!moveMayGo()) {
        clickTimer.stop();
        return;
    }
    // From here the change counts as sent, so a later loss of the link must not roll it back.
    cardChanged = false;
    refreshLabels();
    const WallDoor::Made made(wallIndex);
    Commandlayer::sendMoveChildWindow(subWindowInfo);
    clickTimer.stop();
}

void cbdWidget::handleDoubleClick()
{
    clickTimer.stop();
}

void cbdWidget::mouseLeftUpDispose()
{
    // Sends at once, without the click delay; the right and the link are left to the caller.
    refreshLabels();
    const WallDoor::Made made(wallIndex);
    Commandlayer::sendMoveChildWindow(subWindowInfo);
}

void cbdWidget::setMouseCursor()
{
    // Run by the buttons' setMouseState signal. It ends a drag and forgets the zone, so a press
    // that follows without a move does not resize by a zone left over from the border.
    dragging = false;
    setCursor(Qt::ArrowCursor);
    locationStyle = LocationInside;
}

QString cbdWidget::inputName() const
{
    const int input = subWindowInfo.sourceInput;
    if (input < 0 || input >= Globals::getInputInfoLenght(wallIndex))
        return QString();
    const InputInfo info = Globals::getInputInfo(wallIndex, input);
    const int channel = subWindowInfo.subChannel;
    if (channel == kNoSubChannel || channel == 0)
        return info.name;
    // Channels count from 1 and the array from 0: channel 1 reads subWinNames[0]. Numbers beyond
    // the array give an empty name.
    if (channel >= 1 && channel <= InputInfo::SubWindowCount)
        return info.subWinNames[size_t(channel - 1)];
    return QString();
}

int cbdWidget::getInputNameFontSize()
{
    const QString name = ui->InputName->text();
    QFont font = ui->InputName->font();
    // Takes the largest size that fits, with 20 pixels kept free in width: a name 150 pixels wide
    // needs a sub-window of at least 171. When none fits, 6 is returned unmeasured.
    for (int size = 20; size >= 7; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(name) < width() - 20 && metrics.height() < ui->InputName->height())
            return size;
    }
    return 6;
}

void cbdWidget::refreshLabels()
{
    const SubWindowInfo &s = subWindowInfo;
    ui->windowIndex->setText(QStringLiteral(" No.") + QString::number(s.childIndex));
    // Set before the font is chosen, since getInputNameFontSize measures the label's text.
    ui->InputName->setText(inputName());
    const QRect &r = s.childRect;
    ui->winLocation->setText(tr(" Location:") + QStringLiteral("[%1,%2]").arg(r.x()).arg(r.y()));
    ui->winSize->setText(tr(" Size:") + QStringLiteral("[%1,%2]").arg(r.width()).arg(r.height()));
    QFont font = ui->InputName->font();
    font.setPixelSize(getInputNameFontSize());
    ui->InputName->setFont(font);

    ui->winReturn->hide();
    ui->winTop->hide();
    ui->winBottom->hide();
    // Parts drop out as room shrinks: at 80 x 60 the close button, size and title show, while the
    // maximise button and location are hidden.
    ui->winMaximum->setVisible(width() >= 93);
    ui->winClose->setVisible(width() >= 69);
    ui->winLocation->setVisible(height() >= 70);
    ui->winSize->setVisible(height() >= 54);
    ui->winTitle->setVisible(height() >= 40);

    // A source without an entry in the colour list (none, or beyond it) takes the neutral colour.
    const int colour = s.sourceInput >= 0 && s.sourceInput < Constants::kWindowColorCount ? s.sourceInput
                                                                               : Constants::kNeutralWindowColor;
    // The table's colour without its transparency: a sub-window over another hides it.
    QColor fill(Constants::windowColorAlpha(colour));
    fill.setAlpha(255);
    ui->widget->setStyleSheet(QStringLiteral("background-color:") + fill.name()
                              + QStringLiteral(";border:1px solid #222;"));

    // The second test keeps an area without a size from counting as filled when the geometry is
    // just as empty.
    const bool fillsArea = geometry() == areaRect() && !areaRect().isEmpty();
    if (fillsArea) {
        // This method only raises subFlagB; dragging and closing clear it. subFlagC follows the
        // geometry both ways, so callers refresh before sending a move.
        subWindowInfo.subFlagB = true;
        subWindowInfo.subFlagC = true;
    } else {
        subWindowInfo.subFlagC = false;
    }
    ui->winMaximum->setChecked(fillsArea);
}
