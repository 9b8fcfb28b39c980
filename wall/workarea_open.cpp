#include "wall/workarea.h"

#include "link/commandlayer.h"
#include "model/globals.h"
#include "model/wallnames.h"
#include "wall/fillgeometry.h"
#include "wall/wallrights.h"
#include "wall/workwin.h"
#include "wall/workwingroup.h"
#include "wall/workwinstyle.h"
#include "wall/logcategory.h"
#include "widgets/dragformats.h"
#include "widgets/dropwall.h"
#include "widgets/refusal.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QtDebug>

namespace {

// A nested event loop, so replies and input are handled while the processor catches up.
void waitInEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Sub-window name k (1 to 4) of an input; empty for any other k.
QString subWindowName(const InputInfo &input, int k)
{
    return k >= 1 && k <= InputInfo::SubWindowCount ? input.subWinNames[size_t(k - 1)] : QString();
}

} // namespace

std::function<void(int)> WorkArea::fillPause = waitInEventLoop;

void WorkArea::setMy_WinPar(QRect canvasRect, bool click)
{
    qCDebug(lcWall) << "WorkArea::setMy_WinPar";
    emit sgn_WinPar(canvasRect, click);
}

int WorkArea::findFreeWinIndex(int start) const
{
    const QList<WorkWinFrame *> open = windowList(true);
    int id = start;
    for (bool taken = true; taken; ) {
        taken = false;
        for (WorkWinFrame *w : open) {
            if (w->getWindowInfo().winId == id) {
                taken = true;
                ++id;
                break;
            }
        }
    }
    return id;
}

int WorkArea::getDefaultChIndex() const
{
    const int count = Globals::getInputInfoLenght(currSWallIndex);
    if (count <= 0)
        return -1;
    for (int i = 0; i < count; ++i) {
        const InputInfo input = Globals::getInputInfo(currSWallIndex, i);
        if (input.state)
            return input.index;
    }
    return 0;
}

void WorkArea::setMy_ChWinPar(int channel, int, QRect canvasRect, bool)
{
    if (channel < 0)
        channel = getDefaultChIndex();
    if (channel < 0) {
        Refusal::tell("WorkArea::setMy_ChWinPar",
                      QCoreApplication::translate("Refusal", "%1 has no input to open a window on: no window was "
                                                             "opened.")
                          .arg(WallNames::shown(workinfo.name, currSWallIndex)));
        return;
    }
    if (channel >= Globals::getInputInfoLenght(currSWallIndex)) {
        Refusal::inputAbsent(channel, currSWallIndex, "WorkArea::setMy_ChWinPar");
        return;
    }
    openWindow(getWinSize(canvasRect), findFreeWinIndex(1), channel, 0, false, true, nullptr,
               OpenedBy::Operator);
}

void WorkArea::setMy_ScreenWinPar()
{
    for (WorkWinFrame *w : windowList(true))
        w->closeWindow();
    const QVector<QRect> screens = screenRects;
    for (const QRect &screen : screens)
        setMy_WinPar(screen, false);
}

void WorkArea::setMy_SplitWinPar()
{
    // The pauses run a nested event loop, in which the canvas may be closed.
    const QPointer<WorkArea> alive(this);
    {
        const WallDoor::Made made = madeHere();
        Commandlayer::sendCommandIntercept(true);
    }
    setCleanAllWin(true);
    if (workinfo.wallFlagA) {
        const int rows = workinfo.wallParamD;
        const int columns = workinfo.wallParamE;
        if (rows <= 0 || columns <= 0) {
            qCWarning(lcWall) << LOG_WHERE("WorkArea::setMy_SplitWinPar", __LINE__) << "custom split of" << rows << "x"
                       << columns << "refused";
        }
        int count = 0;
        const QList<QRect> cells = FillGeometry::gridCells(workAreaRect, rows, columns);
        for (const QRect &cell : cells) {
            setMy_WinPar(cell, false);
            if (++count % kFillBatch == 0) {
                fillPause(kFillPauseMs);
                if (!alive)
                    break;
            }
        }
    } else {
        int count = 0;
        const QVector<QRect> screens = screenRects;
        for (int k = 0; k < screens.size() && k < workinfo.screenList.size(); ++k) {
            const QList<QRect> cells = FillGeometry::screenCells(screens.at(k), workinfo.screenList.at(k).screenParamA);
            for (const QRect &cell : cells)
                setMy_WinPar(cell, false);
            count += cells.size();
            if (count % kFillBatch == 0) {
                fillPause(kFillPauseMs);
                if (!alive)
                    break;
            }
        }
    }
    {
        const WallDoor::Made made = madeHere();
        Commandlayer::sendCommandIntercept(false);
    }
}

bool WorkArea::isOverWindow(const QPoint &point) const
{
    for (WorkWinFrame *w : windowList(true))
        if (w->geometry().contains(point))
            return true;
    return false;
}

void WorkArea::dragEnterEvent(QDragEnterEvent *event)
{
    // A window refuses some drags itself (a CBD window refuses all); Qt then offers the drag to
    // the canvas, which must not open a window under it.
    if (event->mimeData()->hasFormat(QLatin1String(DragFormat::kInput)) && !isOverWindow(event->pos())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void WorkArea::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(DragFormat::kInput)) || isOverWindow(event->pos())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // A window opened by a drop is opened by the operator as one drawn with the rubber band.
    if (!WallRights::has(workinfo.workIndex, &WallPermission::OpenWin)) {
        WallRights::showRefusal("WorkArea");
        return;
    }
    if (!allowsProcessorAction())
        return;
    if (!DropWall::allows(event->mimeData(), currSWallIndex))
        return;
    const QStringList fields = event->mimeData()->text().split(QLatin1Char('_'));
    const int channel = fields.value(0).toInt();
    const int second = fields.value(1).toInt();
    const QVector<QRect> screens = screenRects;
    for (const QRect &screen : screens)
        if (screen.contains(event->pos()))
            setMy_ChWinPar(channel, second, screen, true);
}

WorkWinFrame *WorkArea::freeWindowFor(int winId) const
{
    const QList<WorkWinFrame *> pool = windowList(false);
    // The window a drag is on goes back to the widget the operator holds.
    if (WorkWinFrame *held = draggedWidgetFor(winId, pool); held && held->isHidden())
        return held;
    if (winId <= kLiveWindowCount) {
        for (WorkWinFrame *w : pool)
            if (w->isHidden() && qobject_cast<WorkWin *>(w))
                return w;
    }
    for (WorkWinFrame *w : pool)
        if (w->isHidden() && qobject_cast<WorkWinStyle *>(w))
            return w;
    return nullptr;
}

WorkWinFrame *WorkArea::draggedWidgetFor(int winId, const QList<WorkWinFrame *> &pool)
{
    if (winId == 0)
        return nullptr;
    for (WorkWinFrame *w : pool)
        if (w->draggedWindow() == winId)
            return w;
    return nullptr;
}

WorkWinFrame *WorkArea::openWindowNumbered(int winId) const
{
    if (winId == 0)
        return nullptr;
    // Checked as it is read: closed, put away, renumbered or deleted since, it is not taken.
    WorkWinFrame *known = openByNumber.value(winId);
    if (known && known->getWindowInfo().winId == winId && known->isVisibleTo(this) && !keptWindows.contains(known))
        return known;
    openByNumber.clear();
    for (WorkWinFrame *w : windowList(true)) {
        const int id = w->getWindowInfo().winId;
        if (id != 0 && !openByNumber.contains(id))
            openByNumber.insert(id, w);
    }
    return openByNumber.value(winId);
}

void WorkArea::openWindow(QRect wallRect, int winId, int input, int group, bool inGroup, bool send,
                          WorkWinFrame *reuse, OpenedBy by)
{
    WindowInfo info;
    info.inputINdex = input;
    info.winId = winId;
    info.cbdIndex = 0;
    info.winRect = wallRect;
    info.splitMode = group;

    // An operator's window reads the loopback state of the wall's first input and starts
    // without a name; a window of the processor's list or of a group reads its own input.
    const bool byOperator = by == OpenedBy::Operator;
    const InputInfo record = Globals::getInputInfo(currSWallIndex, byOperator ? 0 : input);
    QString name = byOperator ? QString() : subWindowName(record, 1);
    // An input in IP-stream loopback mode shows the sub-channel its other windows show.
    if (record.switchState) {
        info.subChannel = 1;
        int k = 1;
        bool matched = false;
        for (WorkWinFrame *w : windowList(true)) {
            if (w->getWindowInfo().inputINdex + 1 == record.channel) {
                k = w->getWindowInfo().subChannel;
                matched = true;
            }
        }
        if (k < 0)
            k = 1;
        if (k > 0)
            name = subWindowName(record, k);
        if (!matched) {
            const WallDoor::Made made = madeHere();
            Commandlayer::sendLoopback(record.switchChannel, 1, record.machineID);
        }
    }

    WorkWinFrame *win = reuse ? reuse : freeWindowFor(winId);
    // The new record replaces the old one: what the old one held goes back to the wall first,
    // or a later close would find nothing to free.
    if (reuse)
        reuse->releaseHeldLocally();
    if (!win) {
        qCWarning(lcWall) << LOG_WHERE("WorkArea::openWindow", __LINE__) << "no free window for window" << winId;
        if (byOperator)
            Refusal::tell("WorkArea::openWindow",
                          QCoreApplication::translate("Refusal", "No free window is left on this wall: no window "
                                                                 "was opened."));
        return;
    }
    changeWindow(win, [&] {
        win->setWindowGroupState(inGroup);
        win->show();
        win->raise();
        win->workWinLoad(info, send);
        if (record.switchState)
            win->setWinInputName(name);
        win->setWinCarveMode(Globals::getInputInfo(currSWallIndex, input).isIpStream());
    });
}

void WorkArea::setMy_GroupWinPar(QRect wallRect, int winId, int input, int group)
{
    openWindow(wallRect, winId, input, group, true, true);
}

void WorkArea::setMy_DataWinPar(QRect wallRect, int winId, int input, int, bool send)
{
    openWindow(wallRect, winId, input, 0, false, send);
}

void WorkArea::setSplitWinInfo(const Reply::WinData &win, int send)
{
    qCDebug(lcWall) << LOG_WHERE("WorkArea::setSplitWinInfo", __LINE__) << " winIndex:" << win.winIndex
             << " InputPort:" << win.input << " Rect:" << win.rect << " Group:" << win.group;
    const int winIndex = win.winIndex;
    const int input = win.input;
    const QRect rect = win.rect;
    const int group = win.group;
    const bool grouped = win.grouped();

    // A window the canvas already shows under this number takes the new placement, so one
    // number never stands for two windows.
    WorkWinFrame *known = openWindowNumbered(winIndex);
    // The window as the canvas shows it already (the same answer again): nothing changes and
    // nothing is sent.
    if (known) {
        const WindowInfo shown = known->getWindowInfo();
        if (shown.inputINdex == input && shown.winRect == rect && known->isWindowGroup() == grouped
            && (!grouped || shown.splitMode == group))
            return;
    }
    if (known)
        qCDebug(lcWall) << LOG_WHERE("WorkArea::setSplitWinInfo", __LINE__) << "win Index:" << winIndex;
    else
        qCDebug(lcWall) << LOG_WHERE("WorkArea::setSplitWinInfo", __LINE__) << "Win:" << winIndex << "does not exist";
    if (grouped)
        openWindow(rect, winIndex, input, group, true, true, known);
    else
        openWindow(rect, winIndex, input, 0, false, send != 0, known);
    if (grouped)
        setWindowGroupSize(group, winIndex, rect);
}

void WorkArea::stackInListOrder(const QList<Reply::WinData> &listed)
{
    // An answer that changes nothing raises nothing: a copy of an answer that came before the
    // list would leave its window under those listed after it.
    for (const Reply::WinData &win : listed)
        if (WorkWinFrame *frame = openWindowNumbered(win.winIndex))
            frame->raise();
    // Group frames stay over their windows.
    for (WorkWinGroup *group : groupList(true))
        group->raise();
}
