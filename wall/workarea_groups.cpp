#include "wall/workarea.h"

#include "model/globals.h"
#include "wall/windowgeometry.h"
#include "wall/workwinframe.h"
#include "wall/workwingroup.h"
#include "wall/logcategory.h"

#include <algorithm>

#include <QtDebug>

namespace {

constexpr int kTwoCells = 0;
constexpr int kFourCells = 1;
// A rebuilt group lays its windows out in two rows once it holds more than this many.
constexpr int kOneRowIds = 2;

// Mode of the cells for a list of ids: more than two windows need the second row.
int modeForIds(const QList<int> &ids)
{
    return ids.size() > kOneRowIds ? kFourCells : kTwoCells;
}

} // namespace

QList<WorkWinFrame *> WorkArea::windowsNumbered(int winId) const
{
    QList<WorkWinFrame *> out;
    for (WorkWinFrame *w : windowList(winId == 0))
        if (w->getWindowInfo().winId == winId)
            out.append(w);
    return out;
}

WorkWinGroup *WorkArea::freeGroupFrame() const
{
    for (WorkWinGroup *g : groupList(false))
        if (g->isHidden())
            return g;
    return nullptr;
}

QRect WorkArea::getWinGroupAdjustRect(QRect rect)
{
    return WindowGeometry::halfScreenRect(rect, wallScreenRects());
}

QRect WorkArea::getGroupItemWinSize(QRect rect, int k, int m)
{
    return WindowGeometry::groupCell(rect, k, m);
}

int WorkArea::fineWinGroupIndex(int origin)
{
    const QList<WorkWinGroup *> used = groupList(true);
    int n = origin;
    for (bool taken = true; taken; ) {
        taken = false;
        for (WorkWinGroup *g : used) {
            if (g->groupIndex == n + 1) {
                taken = true;
                ++n;
                break;
            }
        }
    }
    qCDebug(lcWall) << LOG_WHERE("WorkArea::fineWinGroupIndex", __LINE__) << "winGroupIndex:" << n;
    return n;
}

void WorkArea::slotSetOutputWindowGroup(WindowInfo window, int mode)
{
    const QRect &r = window.winRect;
    qCDebug(lcWall) << LOG_WHERE("WorkArea::slotSetOutputWindowGroup", __LINE__) << r.x() << r.y() << r.width()
             << r.height();
    const QRect groupRect = getWinGroupAdjustRect(window.winRect);

    WorkWinGroup *frame = freeGroupFrame();
    if (!frame) {
        qCWarning(lcWall) << LOG_WHERE("WorkArea::slotSetOutputWindowGroup", __LINE__) << "wingroupOut"
                   << children().size();
        dropGroupRequest(window.winId);
        return;
    }
    // A window reaching past the wall has no half-screen line on that side to end at.
    if (groupRect.width() <= 0 || groupRect.height() <= 0) {
        qCWarning(lcWall) << LOG_WHERE("WorkArea::slotSetOutputWindowGroup", __LINE__) << "window" << window.winId
                   << "at" << window.winRect << "gives no group rectangle on the wall, request dropped";
        dropGroupRequest(window.winId);
        return;
    }
    const int group = fineWinGroupIndex(0) + 1;
    frame->groupIndex = group;
    frame->groupType = mode;
    frame->winGroupRect = groupRect;
    frame->winIdList.clear();
    frame->setWinGroupGeometry();
    frame->show();

    const int cells = 2 * mode + 2;
    for (int k = 0; k < cells; ++k) {
        const QRect cell = getGroupItemWinSize(groupRect, k, mode);
        if (k == 0) {
            for (WorkWinFrame *w : windowsNumbered(window.winId)) {
                WindowInfo info = w->getWindowInfo();
                info.winRect = cell;
                info.splitMode = group;
                w->setWindowGroupState(true);
                w->workWinLoad(info, true);
                w->setWorkWinLayout();
            }
            frame->winIdList.append(window.winId);
        } else {
            const int id = findFreeWinIndex(1);
            setMy_GroupWinPar(cell, id, window.inputINdex, group);
            // A cell the pool had no window for stays empty and unlisted: a window opened
            // later under that number is no member of this group.
            if (openWindowNumbered(id))
                frame->winIdList.append(id);
            else
                qCWarning(lcWall) << LOG_WHERE("WorkArea::slotSetOutputWindowGroup", __LINE__) << "cell" << k
                           << "of group" << group << "has no window";
        }
    }
    frame->raise();
}

void WorkArea::dropGroupRequest(int winId)
{
    // The window marked itself as grouped when it asked; one outside any group goes back to
    // being an ordinary window, or it could no longer be dragged.
    for (WorkWinFrame *w : windowsNumbered(winId)) {
        if (w->getWindowInfo().splitMode != 0)
            continue;
        w->setWindowGroupState(false);
        w->setWorkWinLayout();
    }
}

void WorkArea::setWindowGroupSize(int group, int winId, QRect rect)
{
    WorkWinGroup *frame = nullptr;
    for (WorkWinGroup *g : groupList(true)) {
        if (g->groupIndex == group) {
            frame = g;
            break;
        }
    }
    if (frame) {
        frame->addWindowRect(rect);
        // The window list may name a window again; it keeps its one cell.
        if (!frame->winIdList.contains(winId))
            frame->winIdList.append(winId);
        frame->setWinGroupGeometry();
        if (frame->winIdList.size() > kOneRowIds)
            frame->groupType = kFourCells;
    } else {
        frame = freeGroupFrame();
        if (!frame) {
            qCWarning(lcWall) << LOG_WHERE("WorkArea::setWindowGroupSize", __LINE__) << "wingroupOut" << children().size()
                       << "group" << group << "not framed";
            return;
        }
        frame->groupIndex = group;
        frame->winGroupRect = rect;
        frame->winIdList = {winId};
        frame->groupType = kTwoCells;
        // A hint only: the frame stays a child of the canvas.
        frame->setWindowFlags(frame->windowFlags() | Qt::WindowStaysOnTopHint);
        frame->setWinGroupGeometry();
        frame->show();
    }
    // Window numbers from the processor come in any order; the cells follow the numbers.
    std::sort(frame->winIdList.begin(), frame->winIdList.end());
    // The group's windows were just opened above everything; the frame must stay over them.
    frame->raise();
}

void WorkArea::slotSetTopChange(QList<int> ids)
{
    for (int k = ids.size() - 1; k >= 0; --k)
        if (WorkWinFrame *w = windowsNumbered(ids.at(k)).value(0))
            w->groupSetTopChange();
}

void WorkArea::slotSetWindowMove(QList<int> ids, QRect rect)
{
    const QRect frameCanvas = getWinGeometrySize(rect);
    const QList<WorkWinFrame *> shown = windowList(true);
    QRect refWall;
    QRect refCanvas;
    for (int k = 0; k < ids.size(); ++k) {
        WorkWinFrame *match = nullptr;
        for (WorkWinFrame *w : shown) {
            if (w->getWindowInfo().winId == ids.at(k)) {
                match = w;
                break;
            }
        }
        if (!match)
            continue;
        // Every fourth id starts a new block of cells whose size the others share.
        if (k % 4 == 0) {
            refWall = match->getWindowInfo().winRect;
            refCanvas = getWinGeometrySize(refWall);
        }
        const bool rightColumn = k % 2 != 0;
        const bool lowerRow = k / 2 != 0;
        const QPoint canvasPoint(frameCanvas.x() + (rightColumn ? refCanvas.width() : 0),
                                 frameCanvas.y() + (lowerRow ? refCanvas.height() : 0));
        const QRect wall(qMax(0, rect.x() + (rightColumn ? refWall.width() : 0)),
                         qMax(0, rect.y() + (lowerRow ? refWall.height() : 0)), refWall.width(),
                         refWall.height());
        match->groupSetWindowMove(canvasPoint);
        match->groupSetMoveWinSize(wall);
    }
}

QList<QPair<int, QRect>> WorkArea::windowRects(const QList<int> &ids) const
{
    QList<QPair<int, QRect>> rects;
    for (int id : ids) {
        if (WorkWinFrame *w = windowsNumbered(id).value(0))
            rects.append({id, w->getWindowInfo().winRect});
    }
    return rects;
}

void WorkArea::putBackWindowRects(const QList<QPair<int, QRect>> &rects)
{
    for (const auto &[id, rect] : rects) {
        if (WorkWinFrame *w = windowsNumbered(id).value(0))
            w->groupSetWindowSize(rect);
    }
}

void WorkArea::slotSetMouseRelease(QList<int> ids)
{
    for (int k = ids.size() - 1; k >= 0; --k)
        if (WorkWinFrame *w = windowsNumbered(ids.at(k)).value(0))
            w->gruopSetMouseRelease();
}

void WorkArea::slotSetSwitchChannel(QList<int> ids, QList<int> inputs)
{
    if (inputs.isEmpty())
        return;
    const int count = Globals::getInputInfoLenght(currSWallIndex);
    for (int k = ids.size() - 1; k >= 0; --k) {
        WorkWinFrame *w = windowsNumbered(ids.at(k)).value(0);
        if (!w)
            continue;
        const int input = k < inputs.size() ? inputs.at(k) : inputs.at(0);
        if (input < 0 || input >= count) {
            qCWarning(lcWall) << LOG_WHERE("WorkArea::slotSetSwitchChannel", __LINE__) << "input" << input << "outside the"
                       << count << "inputs of the wall refused for window" << ids.at(k);
            continue;
        }
        w->groupSetSwitchChannel(input);
    }
}

void WorkArea::slotSetChangeSize(QList<int> ids, QRect rect)
{
    const int mode = modeForIds(ids);
    for (int k = ids.size() - 1; k >= 0; --k) {
        if (WorkWinFrame *w = windowsNumbered(ids.at(k)).value(0))
            w->groupSetWindowSize(getGroupItemWinSize(rect, k, mode));
    }
}

void WorkArea::slotSetWindowGroupClose(QList<int> ids)
{
    for (int k = ids.size() - 1; k >= 0; --k) {
        for (WorkWinFrame *w : windowsNumbered(ids.at(k))) {
            w->closeWindow();
            // A locked window stays open; the group it belonged to is gone with its frame.
            if (w->getWindowInfo().winId == ids.at(k))
                w->leaveGroup();
        }
    }
}
