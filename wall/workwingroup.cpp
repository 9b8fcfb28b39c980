#include "wall/workwingroup.h"

#include "model/globals.h"
#include "wall/cfgwinlocation.h"
#include "wall/groupdroptext.h"
#include "wall/groupframegeometry.h"
#include "wall/wallrights.h"
#include "wall/windowgeometry.h"
#include "wall/workarea.h"
#include "widgets/dragenter.h"
#include "widgets/dragformats.h"
#include "widgets/dropwall.h"
#include "widgets/refusal.h"

#include "ui_workwingroup.h"
#include "wall/logcategory.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QtDebug>

#include <utility>

namespace {

// The right and bottom edges are taken this far in (wall pixels) when a group is widened to
// half-screen lines, so an edge just past a line does not take in the next half screen.
constexpr int kHalfScreenEndTolerance = 12;

const char kContext[] = "WorkWinGroup";

[[maybe_unused]] const char *const kGroupTexts[] = {
    QT_TRANSLATE_NOOP("WorkWinGroup", "Primit"),
    QT_TRANSLATE_NOOP("WorkWinGroup", "I'm sorry you do not have the function of operating authority!"),
};

} // namespace

WorkWinGroup::WorkWinGroup(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::WorkWinGroup)
{
    ui->setupUi(this);
    // Only the close button takes clicks; every other press, move and release is the frame's.
    ui->winTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->winGroupLayout->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_StyledBackground);
    setMouseTracking(true);
    setAcceptDrops(true);
}

WorkWinGroup::~WorkWinGroup()
{
    delete ui;
}

WorkArea *WorkWinGroup::canvas() const
{
    return qobject_cast<WorkArea *>(parentWidget());
}

bool WorkWinGroup::isLaidOut(const char *method) const
{
    WorkArea *c = canvas();
    const QRect drawn = c ? c->getWorkAreaRect() : QRect();
    const QSize wall = c ? c->wallSize() : QSize();
    if (drawn.width() > 0 && drawn.height() > 0 && wall.width() > 0 && wall.height() > 0)
        return true;
    qCDebug(lcWall).noquote() << LOG_WHERE(QStringLiteral("WorkWinGroup::%1").arg(QLatin1String(method)), __LINE__)
                       << "canvas not laid out, drawn wall" << drawn << "wall size" << wall
                       << ": group" << groupIndex << "left as it is";
    return false;
}

bool WorkWinGroup::hasRight(bool WallPermission::*right)
{
    return WallRights::has(currSWallIndex, right);
}

bool WorkWinGroup::linkAllows(bool tell) const
{
    const WorkArea *c = canvas();
    return !c || c->allowsProcessorAction(tell);
}

void WorkWinGroup::showRefusal() const
{
    WallRights::showRefusal(kContext);
}

void WorkWinGroup::setWinGroupGeometry()
{
    if (!isLaidOut("setWinGroupGeometry"))
        return;
    WorkArea *c = canvas();
    const QRect g = c->getWinGeometrySize(winGroupRect);
    setGeometry(g);
    if (g == c->getWorkAreaRect())
        isGroupMax = true;
}

void WorkWinGroup::addWindowRect(QRect rect)
{
    // Only an axis on which the window lies wholly outside the group widens it.
    if (winGroupRect.right() < rect.left())
        winGroupRect.setRight(rect.right());
    if (winGroupRect.left() > rect.right())
        winGroupRect.setLeft(rect.left());
    if (winGroupRect.bottom() < rect.top())
        winGroupRect.setBottom(rect.bottom());
    if (winGroupRect.top() > rect.bottom())
        winGroupRect.setTop(rect.top());
}

void WorkWinGroup::AdjustCoordinate()
{
    if (!isLaidOut("AdjustCoordinate"))
        return;
    WorkArea *c = canvas();
    winGroupRect = WindowGeometry::snapToScreens(winGroupRect, c->wallScreenRects(), adsorbDistance,
                                                 c->wallSize());
    setWinGroupGeometry();
}

void WorkWinGroup::setThisGeometry(QRect rect)
{
    setGeometry(rect);
}

void WorkWinGroup::sendWinGroupRect()
{
    emit sigSetChangeSize(winIdList, winGroupRect);
}

void WorkWinGroup::closeWindowGroup()
{
    groupIndex = 0;
    winGroupRect = QRect(0, 0, 0, 0);
    winIdList.clear();
    hide();
    isGroupMax = false;
    // A frame taken again from the pool must not return to the last group's rectangle.
    groupRestoreRect = QRect();
    isPressed = false;
    isResized = false;
    setWinGroupGeometry();
}

QRect WorkWinGroup::getHalfScreenRect(QRect rect) const
{
    WorkArea *c = canvas();
    return WindowGeometry::halfScreenRect(rect, c ? c->wallScreenRects() : QList<QRect>(),
                                          kHalfScreenEndTolerance);
}

void WorkWinGroup::setWindowGroupMove()
{
    const WallInfo wall = Globals::getWallInfo(currSWallIndex);
    winGroupRect = GroupFrameGeometry::snapCorner(winGroupRect, wall.columns, wall.rows,
                                                  QSize(wall.outputWidth, wall.outputHeight));
}

MouseLocationStyle WorkWinGroup::GetLocationStyle(QPoint point)
{
    return WindowGeometry::locationStyle(point, size(), edgeWidth);
}

QCursor WorkWinGroup::GetCursorByMouseLocationStyle(MouseLocationStyle style)
{
    return ::GetCursorByMouseLocationStyle(style);
}

void WorkWinGroup::mousePressEvent(QMouseEvent *event)
{
    // Moving and resizing a group are refused without a word, as for a single window.
    if (!hasRight(&WallPermission::MoveWin) || event->button() != Qt::LeftButton)
        return;
    event->accept();
    if (!linkAllows(true))
        return;
    pressOffset = event->globalPos() - pos();
    pressGroupRect = winGroupRect;
    pressGroupMax = isGroupMax;
    pressWindows = canvas() ? canvas()->windowRects(winIdList) : QList<QPair<int, QRect>>();
    dragged = false;
    emit sigSetTopChange(winIdList);
    isPressed = true;
    event->accept();
}

void WorkWinGroup::mouseMoveEvent(QMouseEvent *event)
{
    if (!hasRight(&WallPermission::MoveWin))
        return;
    if (!isPressed) {
        // The zone under the mouse before a press decides between a drag and a resize.
        locationStyle = GetLocationStyle(event->pos());
        setCursor(GetCursorByMouseLocationStyle(locationStyle));
        return;
    }
    isGroupMax = false;
    dragged = true;
    if (locationStyle != LocationInside) {
        changeSize(event->pos() + pos(), locationStyle);
        isResized = true;
        return;
    }
    if (!isLaidOut("mouseMoveEvent"))
        return;
    WorkArea *c = canvas();
    const QPoint p = GroupFrameGeometry::clampMove(event->globalPos() - pressOffset, size(),
                                                   c->getWorkAreaRect());
    const QPoint wallCorner = c->getWinSize(QRect(p, size())).topLeft();
    move(p);
    winGroupRect.moveTo(wallCorner);
    // The windows follow the snapped corner; the frame itself stays under the mouse until the
    // release places it.
    setWindowGroupMove();
    emit sigSetWindowMove(winIdList, winGroupRect);
}

void WorkWinGroup::changeSize(QPoint mouseLocation, MouseLocationStyle mouseStyle)
{
    if (!isLaidOut("changeSize"))
        return;
    WorkArea *c = canvas();
    const QRect g = GroupFrameGeometry::resizeRect(geometry(), mouseLocation, mouseStyle, c->getWorkAreaRect());
    setGeometry(g);
    winGroupRect = c->getWinSize(QRect(g.x(), g.y(), g.width() - 1, g.height() - 1));
    emit sigSetChangeSize(winIdList, winGroupRect);
}

void WorkWinGroup::mouseReleaseEvent(QMouseEvent *)
{
    if (!hasRight(&WallPermission::MoveWin))
        return;
    // The press ends whatever the link says: a frame left pressed would follow the mouse unheld.
    const bool moved = std::exchange(isPressed, false) && std::exchange(dragged, false);
    const bool resized = std::exchange(isResized, false);
    if (!linkAllows(false)) {
        if (moved)
            putBackUnsentDrag();
        return;
    }
    if (resized) {
        if (isLaidOut("mouseReleaseEvent")) {
            winGroupRect = getHalfScreenRect(canvas()->getWinSize(geometry()));
            emit sigSetChangeSize(winIdList, winGroupRect);
        }
    }
    setWindowGroupMove();
    setWinGroupGeometry();
    emit sigSetMouseRelease(winIdList);
    raise();
}

void WorkWinGroup::putBackUnsentDrag()
{
    // Nothing of the drag reached the processor: the frame and its windows go back to where the
    // press found them, and the operator is told why.
    winGroupRect = pressGroupRect;
    setWinGroupGeometry();
    isGroupMax = pressGroupMax;
    if (WorkArea *c = canvas())
        c->putBackWindowRects(pressWindows);
    pressWindows.clear();
    linkAllows(true);
}

void WorkWinGroup::mouseDoubleClickEvent(QMouseEvent *)
{
    if (!hasRight(&WallPermission::MoveWin) || !linkAllows(false))
        return;
    const QRect widened = getHalfScreenRect(winGroupRect);
    if (!isGroupMax) {
        isGroupMax = true;
        groupRestoreRect = winGroupRect;
        winGroupRect = widened;
        setWinGroupGeometry();
        emit sigSetChangeSize(winIdList, widened);
    } else if (groupRestoreRect.right() < 0 || groupRestoreRect.bottom() < 0) {
        // Covering the drawn wall without a rectangle to return to: remember the present one.
        groupRestoreRect = winGroupRect;
    } else {
        isGroupMax = false;
        winGroupRect = groupRestoreRect;
        setWinGroupGeometry();
        emit sigSetChangeSize(winIdList, winGroupRect);
    }
}

void WorkWinGroup::on_winClose_clicked()
{
    removeOutputWindowGroup();
}

void WorkWinGroup::removeOutputWindowGroup()
{
    if (!hasRight(&WallPermission::CloseWin)) {
        showRefusal();
        return;
    }
    if (!linkAllows(true))
        return;
    emit sigSetWindowGroupClose(winIdList);
    closeWindowGroup();
}

void WorkWinGroup::setPositionChange()
{
    if (!hasRight(&WallPermission::MoveWin)) {
        showRefusal();
        return;
    }
    if (!linkAllows(true))
        return;
    const std::optional<QRect> asked = CFGWinLocation::ask(winGroupRect);
    // The link may have dropped while the dialog was open.
    if (!asked || !linkAllows(true))
        return;
    if (!isLaidOut("setPositionChange"))
        return;
    // The dialog allows corners far beyond the wall; half-screen lines exist only on it.
    const QRect typed = asked->intersected(QRect(QPoint(0, 0), canvas()->wallSize()));
    if (typed.isEmpty()) {
        qCWarning(lcWall).noquote() << LOG_WHERE("WorkWinGroup::setPositionChange", __LINE__) << "rectangle"
                             << *asked << "lies off the wall, group" << groupIndex << "kept";
        return;
    }
    winGroupRect = getHalfScreenRect(typed);
    setWinGroupGeometry();
    AdjustCoordinate();
    emit sigSetChangeSize(winIdList, winGroupRect);
    emit sigSetMouseRelease(winIdList);
}

void WorkWinGroup::contextMenuEvent(QContextMenuEvent *)
{
    // The menu takes the skin through the canvas: the frame's own near-transparent background
    // would reach it as a child and paint it black.
    QMenu menu(parentWidget() ? parentWidget() : this);
    menu.setObjectName(QStringLiteral("TrayIconMenu"));
    menu.setStyleSheet(menu.styleSheet() + QStringLiteral("border:none;"));
    connect(menu.addAction(tr("Position")), &QAction::triggered, this, &WorkWinGroup::setPositionChange);
    connect(menu.addAction(tr("Delete Output Group")), &QAction::triggered, this,
            &WorkWinGroup::removeOutputWindowGroup);
    menu.exec(QCursor::pos());
}

void WorkWinGroup::dragEnterEvent(QDragEnterEvent *event)
{
    DragFormat::acceptEnter(event, this, {DragFormat::kInput, DragFormat::kPreview});
}

void WorkWinGroup::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data->hasFormat(QLatin1String(DragFormat::kInput))) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (!hasRight(&WallPermission::SwitchSource)) {
        showRefusal();
        return;
    }
    if (!linkAllows(true))
        return;
    if (!DropWall::allows(data, currSWallIndex))
        return;
    const QString text = data->text();
    const std::optional<QList<int>> inputs = GroupDropText::inputs(text, winIdList.size());
    if (!inputs) {
        qCWarning(lcWall).noquote() << LOG_WHERE("WorkWinGroup::dropEvent", __LINE__) << "group input" << text
                             << "has too few fields for" << winIdList.size() << "windows, ignored";
        Refusal::tell("WorkWinGroup::dropEvent",
                      QCoreApplication::translate("Refusal", "The input dropped does not name an input for each of "
                                                             "the %1 windows of the group: nothing was sent.")
                          .arg(winIdList.size()));
        return;
    }
    const int count = Globals::getInputInfoLenght(currSWallIndex);
    for (int input : *inputs) {
        if (input < 0 || input >= count) {
            Refusal::inputAbsent(input, currSWallIndex, "WorkWinGroup::dropEvent");
            return;
        }
    }
    emit sigSetSwitchChannel(winIdList, *inputs);
}
