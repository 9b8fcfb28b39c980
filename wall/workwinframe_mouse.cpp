#include "wall/workwinframe.h"

#include "link/commandlayer.h"
#include "wall/canvasgeometry.h"
#include "wall/windowgeometry.h"
#include "wall/workarea.h"
#include "wall/logcategory.h"
#include "widgets/refusal.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QtDebug>

#include <utility>

MouseLocationStyle WorkWinFrame::GetLocationStyle(QPoint point)
{
    return WindowGeometry::locationStyle(point, size(), borderWidth);
}

QCursor WorkWinFrame::GetCursorByMouseLocationStyle(MouseLocationStyle style)
{
    return ::GetCursorByMouseLocationStyle(style);
}

void WorkWinFrame::setMouseCursor()
{
    isPressed = false;
    setCursor(Qt::ArrowCursor);
    mouseLocation = LocationInside;
}

void WorkWinFrame::mousePressEvent(QMouseEvent *event)
{
    qCDebug(lcWall).noquote() << LOG_WHERE(where("mousePressEvent"), __LINE__) << "mousePressEvent";
    if (!hasRight(&WallPermission::MoveWin))
        return;
    if (event->button() == Qt::LeftButton) {
        if (windowInfo.lock || (windowInfo.winFlagC && mouseLocation == LocationInside)) {
            // A locked window, or the inside of one that fills the wall, lets the canvas draw
            // a rubber band over it.
            dragWinId = 0;
            emit parentMousePressEvent(event);
        } else {
            // Raising, moving and resizing are the processor's: nothing starts without a link.
            if (!linkAllows()) {
                event->accept();
                return;
            }
            pressOffset = event->globalPos() - pos();
            pressWinRect = windowInfo.winRect;
            pressZone = mouseLocation;
            pressEnlarged = windowInfo.winFlagB;
            dragged = false;
            dragWinId = windowInfo.winId;
            dragWall = winWallIndex;
            setTopChange();
        }
        rightMenuTimer.start(kLongPressMs);
        isPressed = true;
        event->accept();
    } else if (event->button() == Qt::RightButton) {
        rightPressPos = event->pos();
    }
}

void WorkWinFrame::mouseMoveEvent(QMouseEvent *event)
{
    if (!hasRight(&WallPermission::MoveWin) || isGroup)
        return;
    rightMenuTimer.stop();

    if (!isPressed) {
        mouseLocation = GetLocationStyle(event->pos());
        setCursor(GetCursorByMouseLocationStyle(mouseLocation));
        return;
    }
    if (windowInfo.lock || (windowInfo.winFlagC && mouseLocation == LocationInside)) {
        emit parentMouseMoveEvent(event);
        return;
    }
    if (!holds({dragWall, dragWinId})) {
        loseDrag();
        return;
    }
    windowInfo.winFlagB = false;
    dragged = true;
    const QPoint p = event->pos() + pos();
    if (mouseLocation == LocationInside) {
        wallRect = canvasWallRect();
        move(WindowGeometry::clampMove(event->globalPos() - pressOffset, size(), wallRect));
        // Only the place is read back from the canvas: its scale would move the far edges.
        windowInfo.winRect = WindowGeometry::moveKeepingSize(
            pressWinRect, setThisGeometryToWinSize(getGeometry()).topLeft(), canvasWallSize());
        setWorkWinLayout();
    } else {
        changeSize(p, mouseLocation);
        setWinSplitMode();
    }
}

void WorkWinFrame::changeSize(QPoint point, MouseLocationStyle zone)
{
    wallRect = canvasWallRect();
    const QRect start(x(), y(), width() - 1, height() - 1);
    setThisGeometry(WindowGeometry::resizeRect(start, point, zone, wallRect));
    // The edges the operator moves are read back where the canvas draws them; the others stay.
    windowInfo.winRect = WindowGeometry::takeEdges(
        pressWinRect, CanvasGeometry::canvasEdgesToWall(getGeometry(), wallRect, canvasWallSize()), zone);
    setWorkWinLayout();
}

void WorkWinFrame::mouseReleaseEvent(QMouseEvent *event)
{
    // The press a widget of the other kind handed over ends here.
    if (mouseGrabber() == this)
        releaseMouse();
    if (!hasRight(&WallPermission::MoveWin))
        return;
    if (windowInfo.lock || (windowInfo.winFlagC && mouseLocation == LocationInside))
        emit parentMouseReleaseEvent(event);
    else
        setCursor(Qt::ArrowCursor);
    const bool moved = isPressed && std::exchange(dragged, false);
    isPressed = false;
    rightMenuTimer.stop();
    if (dragWinId != 0 && !holds({dragWall, dragWinId})) {
        loseDrag();
        return;
    }
    if (linkAllows(false)) {
        moveOwed = moved;
        singleClickTimer.start(singleClickDelayMs);
    } else {
        if (moved)
            putBackUnsentDrag();
        dragWinId = 0;
    }
}

void WorkWinFrame::putBackUnsentDrag()
{
    // The processor still shows the window where the press found it: the canvas does too, and
    // the operator is told why the move was not made.
    moveOwed = false;
    windowInfo.winRect = pressWinRect;
    windowInfo.winFlagB = pressEnlarged;
    applyGeometryFromWall();
    setWorkWinLayout();
    setWinSplitMode();
    linkAllows(true);
}

void WorkWinFrame::endDrag()
{
    isPressed = false;
    dragged = false;
    moveOwed = false;
    dragWinId = 0;
    singleClickTimer.stop();
    rightMenuTimer.stop();
    if (mouseGrabber() == this)
        releaseMouse();
}

void WorkWinFrame::loseDrag()
{
    const int lost = dragWinId;
    endDrag();
    if (lost == 0)
        return;
    // Told once the present event is handled: a canvas rebuild ends drags in the middle of its work.
    QTimer::singleShot(0, qApp, [lost] {
        Refusal::tell("WorkWinFrame::loseDrag",
                      QCoreApplication::translate("WorkWinFrame", "Window %1 was closed or replaced on the canvas "
                                                                  "during the drag: its move was not sent.")
                          .arg(lost));
    });
}

bool WorkWinFrame::eventFilter(QObject *watched, QEvent *event)
{
    // A part the window draws does not paint itself.
    if (event->type() == QEvent::Paint && partDrawnHere(watched))
        return true;
    if (releaseWatched && event->type() == QEvent::MouseButtonRelease) {
        releaseWatched = false;
        qApp->removeEventFilter(this);
        // Checked once the release is handled: a widget holding the window again ends the drag.
        QTimer::singleShot(0, this, [this] {
            if (isHidden() && dragWinId != 0)
                loseDrag();
        });
    }
    return QWidget::eventFilter(watched, event);
}

void WorkWinFrame::handleSingleClick()
{
    singleClickTimer.stop();
    // A move names the window the press found; a widget that holds another one (or none) since
    // sends nothing.
    if (windowInfo.winId == 0 || isHidden() || (dragWinId != 0 && !holds({dragWall, dragWinId}))) {
        loseDrag();
        return;
    }
    // The processor went to another wall since the press: the move would name its window.
    if (dragWinId != 0 && !stillFor({dragWall, dragWinId}, "handleSingleClick")) {
        endDrag();
        return;
    }
    // The operator's own press or drag of this window; otherwise its group frame moved it.
    const bool ownGesture = std::exchange(dragWinId, 0) != 0;
    if (!linkAllows(false)) {
        // Down since the release: the dragged window goes back as well.
        if (moveOwed)
            putBackUnsentDrag();
        return;
    }
    const bool resized = std::exchange(moveOwed, false) && pressZone != LocationInside;
    setWorkWinLayout();
    if (ownGesture)
        snapGesture(resized ? pressZone : LocationInside);
    else
        AdjustCoordinate();
    setWorkWinLayout();
    Commandlayer::sendMoveWindow(windowInfo);
    singleClickTimer.stop();
}

void WorkWinFrame::AdjustCoordinate()
{
    WorkArea *c = canvas();
    const QList<QRect> screens = c ? c->wallScreenRects() : QList<QRect>();
    windowInfo.winRect = WindowGeometry::snapToScreens(windowInfo.winRect, screens, adjustDistance,
                                                       canvasWallSize());
    applyGeometryFromWall();
}

void WorkWinFrame::snapGesture(MouseLocationStyle zone)
{
    // A move or a click snaps the window as a whole; a resize snaps only the edges it moved.
    WorkArea *c = canvas();
    const QList<QRect> screens = c ? c->wallScreenRects() : QList<QRect>();
    windowInfo.winRect = zone == LocationInside
                             ? WindowGeometry::snapMove(windowInfo.winRect, screens, adjustDistance, canvasWallSize())
                             : WindowGeometry::snapEdges(windowInfo.winRect, screens, adjustDistance,
                                                         canvasWallSize(), zone);
    applyGeometryFromWall();
}

void WorkWinFrame::mouseDoubleClickEvent(QMouseEvent *)
{
    if (!hasRight(&WallPermission::MoveWin) || isGroup || windowInfo.lock || !linkAllows(false))
        return;
    WorkArea *c = canvas();
    const QRect enlarged = WindowGeometry::halfScreenRect(
        windowInfo.winRect, c ? c->wallScreenRects() : QList<QRect>());

    if (!windowInfo.winFlagB) {
        windowInfo.winFlagB = true;
        windowInfo.rectB = windowInfo.winRect;
        windowInfo.winRect = enlarged;
        applyGeometryFromWall();
    } else if (windowInfo.rectB.right() < 0 || windowInfo.rectB.bottom() < 0) {
        // Enlarged without a rectangle to return to: remember the present one.
        windowInfo.rectB = windowInfo.winRect;
    } else {
        windowInfo.winFlagB = false;
        windowInfo.winRect = windowInfo.rectB;
        applyGeometryFromWall();
    }
    setWinSplitMode();
    singleClickTimer.stop();
}
