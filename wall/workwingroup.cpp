#include "wall/workwingroup.h"

#include "wall/windowgeometry.h"
#include "wall/workarea.h"

WorkWinGroup::WorkWinGroup(QWidget *parent)
    : QWidget(parent)
{
}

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

void WorkWinGroup::AdjustCoordinate()
{
    WorkArea *c = canvas();
    if (!c)
        return;
    winGroupRect = WindowGeometry::snapToScreens(winGroupRect, c->wallScreenRects(), adsorbDistance,
                                                 c->wallSize());
    setWinGroupGeometry();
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
