#include "wall/workwingroup.h"

#include "wall/windowgeometry.h"
#include "wall/workarea.h"

#include <QMouseEvent>

WorkWinGroup::WorkWinGroup(QWidget *parent)
    : QWidget(parent)
{
}

WorkWinGroup::~WorkWinGroup() = default;

WorkArea *WorkWinGroup::canvas() const
{
    return qobject_cast<WorkArea *>(parentWidget());
}

void WorkWinGroup::setWinGroupGeometry()
{
    WorkArea *c = canvas();
    if (!c)
        return;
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
    WorkArea *c = canvas();
    if (!c)
        return;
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
    setWinGroupGeometry();
}

void WorkWinGroup::on_winClose_clicked() {}
void WorkWinGroup::removeOutputWindowGroup() {}
void WorkWinGroup::setPositionChange() {}
void WorkWinGroup::changeSize(QPoint, MouseLocationStyle) {}

MouseLocationStyle WorkWinGroup::GetLocationStyle(QPoint point)
{
    return WindowGeometry::locationStyle(point, size(), edgeWidth);
}

QCursor WorkWinGroup::GetCursorByMouseLocationStyle(MouseLocationStyle style)
{
    return ::GetCursorByMouseLocationStyle(style);
}

void WorkWinGroup::mousePressEvent(QMouseEvent *) {}
void WorkWinGroup::mouseMoveEvent(QMouseEvent *) {}
void WorkWinGroup::mouseReleaseEvent(QMouseEvent *) {}
void WorkWinGroup::mouseDoubleClickEvent(QMouseEvent *) {}
void WorkWinGroup::dragEnterEvent(QDragEnterEvent *) {}
void WorkWinGroup::dropEvent(QDropEvent *) {}
void WorkWinGroup::contextMenuEvent(QContextMenuEvent *) {}
