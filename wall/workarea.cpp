#include "wall/workarea.h"

#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "model/globals.h"
#include "model/wallnames.h"
#include "wall/workwin.h"
#include "wall/workwingroup.h"
#include "wall/workwinstyle.h"
#include "widgets/linkrefusal.h"

#include "ui_workarea.h"
#include "wall/logcategory.h"

#include <QByteArray>
#include <QDataStream>
#include <QTimer>
#include <QtDebug>

WorkArea::WorkArea(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::WorkArea)
{
    ui->setupUi(this);
    setAcceptDrops(true);
    ui->DashedBox->hide();
    ratio = Globals::getWorkAreaRatio();

    workinfo = Globals::getWallInfo(0);
    qCDebug(lcWall) << LOG_WHERE("WorkArea::WorkArea", 37) << "workInfo.workIndeXXXXXXXXXXXXXXX" << workinfo.workIndex;
    setWorkAreaRect();
    setScreenRectInit();

    createWindowPool();
    createGroupPool();
    ui->WorkSpaceMenu->hide();
}

WorkArea::~WorkArea()
{
    // Every scene change is written at once; writing again here would replace a scene file
    // that failed to load with the lists in memory.
    delete ui;
}

void WorkArea::createWindowPool()
{
    workinfo = Globals::getWallInfo(currSWallIndex);
    poolLive = workinfo.screenParam == 1;
    for (int i = 0; i < kWindowCount; ++i)
        makeWindow(poolLive && i < kLiveWindowCount);
}

WorkWinFrame *WorkArea::makeWindow(bool live)
{
    WorkWinFrame *win = nullptr;
    if (live) {
        win = new WorkWin(this);
        win->setObjectName(QStringLiteral("workwin"));
    } else {
        win = new WorkWinStyle(this);
        win->setObjectName(QStringLiteral("workwinstyle"));
    }
    win->hide();
    win->setNameFontFit(&nameFit);
    connect(win, &WorkWinFrame::parentMousePressEvent, this, &WorkArea::slotWindowMousePress);
    connect(win, &WorkWinFrame::parentMouseReleaseEvent, this, &WorkArea::slotWindowMouseRelease);
    connect(win, &WorkWinFrame::parentMouseMoveEvent, this, &WorkArea::slotWindowMouseMove);
    connect(win, &WorkWinFrame::setOtherWinInputName, this, &WorkArea::setWinSaveInputName);
    connect(win, &WorkWinFrame::sgnWorkAreaUpdate, this, &WorkArea::slotIModeInfoUpdate);
    connect(win, &WorkWinFrame::saveModel, this, &WorkArea::needSaveMode);
    connect(win, &WorkWinFrame::sgnSetOutputWindowGroup, this, &WorkArea::slotSetOutputWindowGroup);
    return win;
}

void WorkArea::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    polishPoolWhenIdle();
}

void WorkArea::polishPoolWhenIdle()
{
    if (poolPolishPosted)
        return;
    poolPolishPosted = true;
    QTimer::singleShot(0, this, [this] {
        for (WorkWinFrame *win : windowList(false))
            win->prepareInPool();
        makeOtherKindWhenIdle();
    });
}

void WorkArea::makeOtherKindWhenIdle()
{
    // A few a pass: clicks and replies are served between them.
    constexpr int kMadeAPass = 4;
    if (otherKindPosted)
        return;
    otherKindPosted = true;
    QTimer::singleShot(0, this, [this] {
        otherKindPosted = false;
        // Those set aside are all of the other kind.
        for (int i = 0; i < kMadeAPass && keptWindows.size() < kLiveWindowCount; ++i) {
            WorkWinFrame *win = makeWindow(!poolLive);
            keptWindows.insert(win);
            win->prepareInPool();
        }
        if (!otherKindMade())
            makeOtherKindWhenIdle();
    });
}

void WorkArea::createGroupPool()
{
    for (int i = 0; i < kGroupCount; ++i) {
        auto *group = new WorkWinGroup(this);
        group->setObjectName(QStringLiteral("workwingroup"));
        group->hide();
        // Direct: the windows follow inside the frame's own mouse event.
        connect(group, &WorkWinGroup::sigSetTopChange, this, &WorkArea::slotSetTopChange, Qt::DirectConnection);
        connect(group, &WorkWinGroup::sigSetWindowMove, this, &WorkArea::slotSetWindowMove, Qt::DirectConnection);
        connect(group, &WorkWinGroup::sigSetMouseRelease, this, &WorkArea::slotSetMouseRelease,
                Qt::DirectConnection);
        connect(group, &WorkWinGroup::sigSetSwitchChannel, this, &WorkArea::slotSetSwitchChannel,
                Qt::DirectConnection);
        connect(group, &WorkWinGroup::sigSetChangeSize, this, &WorkArea::slotSetChangeSize, Qt::DirectConnection);
        connect(group, &WorkWinGroup::sigSetWindowGroupClose, this, &WorkArea::slotSetWindowGroupClose,
                Qt::DirectConnection);
    }
}

bool WorkArea::allowsProcessorAction(bool tell) const
{
    if (LinkReach::linkDown())
        return tell && LinkRefusal::allows("WorkArea::allowsProcessorAction");
    const QString name = WallNames::shown(workinfo.name, workinfo.workIndex);
    if (!tell)
        return WallDoor::whyNot(workinfo.workIndex, false, name).isEmpty();
    return WallDoor::admits(workinfo.workIndex, "WorkArea::allowsProcessorAction", name);
}

WallDoor::Made WorkArea::madeHere() const
{
    return WallDoor::Made(workinfo.workIndex, WallNames::shown(workinfo.name, workinfo.workIndex));
}

void WorkArea::slotSetWorkWinRecreate()
{
    qCDebug(lcWall) << "WorkArea::slotSetWorkWinRecreate";
    workinfo = Globals::getWallInfo(currSWallIndex);
    const bool live = workinfo.screenParam == 1;
    if (live == poolLive)
        return;
    ++swaps;
    // The windows shown are open on the processor: they stay on the canvas, and those whose
    // widgets go aside move into widgets of the new kind. Out go the live widgets, or as many
    // plain ones as there are live places: first those of windows that become live, then free ones.
    const auto isLive = [](WorkWinFrame *win) { return qobject_cast<WorkWin *>(win) != nullptr; };
    const QList<WorkWinFrame *> pool = windowList(false);
    QList<WorkWinFrame *> out;
    const auto takeOut = [&](const std::function<bool(WorkWinFrame *)> &pick) {
        for (WorkWinFrame *win : pool)
            if (out.size() < kLiveWindowCount && isLive(win) == poolLive && !out.contains(win) && pick(win))
                out.append(win);
    };
    if (!poolLive) {
        takeOut([](WorkWinFrame *win) {
            const int id = win->getWindowInfo().winId;
            return !win->isHidden() && id > 0 && id <= kLiveWindowCount;
        });
    }
    takeOut([](WorkWinFrame *win) { return win->isHidden(); });
    takeOut([](WorkWinFrame *) { return true; });

    // The widgets set aside stay children, hidden: a new parent would restyle each one.
    int in = 0;
    for (QObject *child : children()) {
        auto *win = qobject_cast<WorkWinFrame *>(child);
        if (win && keptWindows.contains(win) && isLive(win) == live) {
            keptWindows.remove(win);
            ++in;
        }
    }
    for (int i = in; i < kLiveWindowCount; ++i)
        makeWindow(live);
    poolLive = live;

    // Each window set aside moves, in stacking order, into a free widget for its number; the
    // others keep their places. Nothing is sent.
    QList<WorkWinFrame *> stacked;
    for (QObject *child : children()) {
        auto *win = qobject_cast<WorkWinFrame *>(child);
        if (win && !win->isHidden())
            stacked.append(win);
    }
    for (WorkWinFrame *win : qAsConst(out)) {
        keptWindows.insert(win);
        win->hide();
    }
    Commandlayer::lockSendCommand();
    for (WorkWinFrame *win : qAsConst(stacked)) {
        if (!out.contains(win)) {
            win->raise();
            continue;
        }
        if (WorkWinFrame *to = freeWindowFor(win->getWindowInfo().winId))
            to->takeOver(*win);
        else
            qCWarning(lcWall) << LOG_WHERE("WorkArea::slotSetWorkWinRecreate") << "no free window for window"
                              << win->getWindowInfo().winId;
    }
    Commandlayer::unlockSendCommand();
    // Windows made for the swap get their final look when the program is next idle.
    poolPolishPosted = false;
    if (isVisible())
        polishPoolWhenIdle();
}

QList<WorkWinFrame *> WorkArea::windowList(bool visibleOnly) const
{
    // Live windows first, as the pool was made.
    QList<WorkWinFrame *> out;
    QList<WorkWinFrame *> plain;
    for (QObject *child : children()) {
        auto *win = qobject_cast<WorkWinFrame *>(child);
        if (!win || (visibleOnly && !win->isVisibleTo(this)) || keptWindows.contains(win))
            continue;
        (qobject_cast<WorkWin *>(win) ? out : plain).append(win);
    }
    return out + plain;
}

QList<WorkWinGroup *> WorkArea::groupList(bool visibleOnly) const
{
    QList<WorkWinGroup *> out;
    for (QObject *child : children()) {
        auto *group = qobject_cast<WorkWinGroup *>(child);
        if (group && (!visibleOnly || group->isVisibleTo(this)))
            out.append(group);
    }
    return out;
}

QList<QRect> WorkArea::wallScreenRects() const
{
    QList<QRect> out;
    const int count = qMin(workinfo.screenList.size(), qMax(0, workinfo.columns) * qMax(0, workinfo.rows));
    out.reserve(count);
    for (int k = 0; k < count; ++k)
        out.append(workinfo.screenList.at(k).gridRect);
    return out;
}

QSize WorkArea::wallSize() const
{
    return QSize(workinfo.wallWidth, workinfo.wallHeight);
}

void WorkArea::setWallInfoInit(WallInfo wall)
{
    // The processor's output groups are the canvas's alone (a record keeps no group): a rebuild
    // of the wall shown frames again the groups whose windows come back where they were.
    struct Framed
    {
        int group;
        QList<QPair<int, QRect>> windows;
    };
    QList<Framed> groups;
    if (wall.workIndex == workinfo.workIndex) {
        for (WorkWinGroup *g : groupList(true)) {
            Framed f{g->groupIndex, {}};
            for (int id : qAsConst(g->winIdList)) {
                WorkWinFrame *win = openWindowNumbered(id);
                if (win && win->isWindowGroup())
                    f.windows.append({id, win->getWindowInfo().winRect});
            }
            groups.append(f);
        }
    }
    workinfo = wall;
    recordShown = true;
    // The windows and groups are closed and rebuilt from the record next; laying out the old
    // ones at the new scale first would change nothing that stays.
    setWorkAreaRect();
    setScreenRectInit();
    // The outline and screens are drawn by this widget alone: without a repaint the old wall's
    // stay on screen wherever no window covers them. The same outline is not drawn again, which
    // would repaint every window over it; the windows repaint what changes in them.
    if (!(currentOutline() == drawnOutline))
        update();
    setWorkWinInit(true);
    for (const Framed &f : qAsConst(groups)) {
        for (const auto &member : f.windows) {
            WorkWinFrame *win = openWindowNumbered(member.first);
            if (!win || win->getWindowInfo().winRect != member.second)
                continue;
            // Laid out again as a group's window, as the processor's report lays it out.
            win->setWindowGroupState(true);
            win->workWinLoad(win->getWindowInfo(), false);
            setWindowGroupSize(f.group, member.first, member.second);
        }
    }
    loadModeFile();
}

namespace {

// Sets the banner and background picture of `to` to those of `from`.
void copyOverlays(WallInfo &to, const WallInfo &from)
{
    to.backpicMode = from.backpicMode;
    to.backpicFlag = from.backpicFlag;
    to.backpicInfo = from.backpicInfo;
    to.osdMode = from.osdMode;
    to.osdFlag = from.osdFlag;
    to.bannerInfo = from.bannerInfo;
}

// The record as the canvas lays it out, but for its windows and the preview flag: the banner and
// background picture, the control settings and what a screen is wired to are only held here;
// the windows follow the flag by themselves. A wall report comes as several replies (the wall,
// then its screens and settings), which may be applied in different slices: one that changes
// nothing drawn rebuilds nothing, whatever it is split into.
QByteArray layoutOf(WallInfo wall)
{
    wall.winList.clear();
    copyOverlays(wall, WallInfo());
    wall.ctrlInfo = ScreenCtrlInfo();
    wall.matrixCtrlInfo = MatrixCtrlInfo();
    for (ScreenInfo &screen : wall.screenList) {
        ScreenInfo drawn;
        drawn.gridRect = screen.gridRect;
        screen = drawn;
    }
    // The preview flag: the windows move into widgets of the other kind (slotSetWorkWinRecreate).
    wall.screenParam = 0;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << wall;
    return bytes;
}

} // namespace

bool WorkArea::refreshWallInfo(WallInfo wall)
{
    const bool same = layoutOf(workinfo) == layoutOf(wall);
    wall.winList = storedWindows();
    if (!same) {
        setWallInfoInit(wall);
        return true;
    }
    workinfo = wall;
    return false;
}

void WorkArea::setOverlays(const WallInfo &wall)
{
    copyOverlays(workinfo, wall);
}

void WorkArea::setBackpicInfo(const BackpicInfo &info)
{
    workinfo.backpicInfo = info;
}

void WorkArea::setBackpicState(bool shown)
{
    workinfo.backpicFlag = shown;
}

void WorkArea::setBannerInfo(const BannerInfo &info)
{
    workinfo.bannerInfo = info;
}

void WorkArea::setBannerState(bool shown)
{
    workinfo.osdFlag = shown;
}

void WorkArea::setScreenCtrlInfo(const ScreenCtrlInfo &info)
{
    workinfo.ctrlInfo = info;
}

void WorkArea::setWallName(const QString &name)
{
    workinfo.name = name;
}
