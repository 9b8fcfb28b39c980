/*
 * Carries windows between the canvas's widgets and the stored wall record. setWorkWinInit() and
 * putBackWindows() load stored windows into widgets taken from a pool, while storedWindows(),
 * saveWorkWinInfo() and storeWindowsNamed() take them back to the store. Qt's child order is the
 * stacking order, bottom first, so the order of the lists carries meaning: live windows come
 * first, then plain ones. Both loading methods hold back commands while they work, since the
 * processor already has those windows. The remaining methods pass closing, locking, input, picture
 * or state changes on to the windows they concern.
 */
#include "wall/workarea.h"

#include "link/commandlayer.h"
#include "model/globals.h"
#include "overlay/cbdmodules.h"
#include "overlay/cbdwidget.h"
#include "wall/workwin.h"
#include "wall/workwingroup.h"
#include "wall/logcategory.h"

#include <QSet>
#include <QVarLengthArray>
#include <QtDebug>

#include <algorithm>

namespace {

// The sub-windows of a window's CBD area, in child order.
QList<cbdWidget *> cbdChildren(WorkWinFrame *win)
{
    QList<cbdWidget *> out;
    if (CBDModules *area = win->getCBDModules()) {
        for (QObject *child : area->children())
            if (auto *sub = qobject_cast<cbdWidget *>(child))
                out.append(sub);
    }
    return out;
}

// A stored window's CBD area and sub-windows, on the window that shows it.
void loadCbdArea(WorkWinFrame *win, const StoreWinInfo &stored)
{
    if (!stored.winInfo.cbdState)
        return;
    // The area is set up first, because the setup may decide which sub-windows are already shown,
    // and the loop below depends on that.
    win->setCBDModulesInit(stored.winInfo.cbdIndex);
    const QList<cbdWidget *> subs = cbdChildren(win);
    int s = 0;
    // Stored entries go in order to sub-windows not shown yet, and s only moves forward. With
    // three sub-windows of which the first is shown, two entries land on the second and third; a
    // third entry would find no place and is left out.
    for (const SubWindowInfo &sub : stored.subWinList) {
        while (s < subs.size() && subs.at(s)->isVisibleTo(win->getCBDModules()))
            ++s;
        if (s >= subs.size())
            break;
        subs.at(s++)->setSubWindowInfo(sub);
    }
}

} // namespace

// Loads workinfo.winList into the widgets of the pool. With clean, the open widgets count as free
// and are used again; without it they stay as they are, and the stored windows go into hidden
// ones.
void WorkArea::setWorkWinInit(bool clean)
{
    qCDebug(lcWall) << LOG_WHERE("WorkArea::setWorkWinInit", __LINE__) << "WorkWinInittttttttttttttttttttttttt";
    // The rebuilt windows are already open on the processor; nothing below may reach it.
    Commandlayer::lockSendCommand();
    // The open windows are emptied but stay shown: hiding every part of a form and showing it
    // again costs more than loading it. Each is taken in its turn as if closed, and those left
    // over are put away at the end.
    QSet<WorkWinFrame *> emptied;
    if (clean) {
        for (WorkWinFrame *win : windowList(true)) {
            win->emptyForRebuild();
            emptied.insert(win);
        }
        for (WorkWinGroup *group : groupList(true))
            group->closeWindowGroup();
        Commandlayer::sendRsetAllScreen(workinfo.workIndex);
    }
    // An emptied widget is still visible, so visibility alone does not tell whether it is free;
    // the set of emptied widgets decides that.
    const auto taken = [&](WorkWinFrame *win) { return win->isVisibleTo(this) && !emptied.contains(win); };

    int cbdCount = 0;
    const QList<WorkWinFrame *> pool = windowList(false);
    // Moves forward only: a widget passed over is in use and stays so for the rest of the rebuild,
    // which saves searching the pool from the start for each window.
    int next = 0;
    for (const StoreWinInfo &stored : qAsConst(workinfo.winList)) {
        const WindowInfo &info = stored.winInfo;
        if (info.cbdState)
            ++cbdCount;
        // The window a drag is on stays in the widget the operator holds.
        WorkWinFrame *win = draggedWidgetFor(info.winId, pool);
        // If the held widget already shows another stored window, the ordinary search takes over,
        // so one widget is not loaded twice.
        if (win && taken(win))
            win = nullptr;
        while (!win && next < pool.size() && taken(pool.at(next)))
            ++next;
        if (!win && next >= pool.size()) {
            qCWarning(lcWall) << LOG_WHERE("WorkArea::setWorkWinInit", __LINE__) << "no free window for window"
                       << info.winId << ", dropped";
            // Goes on instead of stopping, because a later window may still get the widget that is
            // being dragged.
            continue;
        }
        if (!win)
            win = pool.at(next);
        // From here the widget counts as taken, and the loop at the end does not put it away.
        emptied.remove(win);
        win->workWinLoad(info, true);
        loadCbdArea(win, stored);
    }

    for (WorkWinFrame *win : pool)
        if (emptied.contains(win))
            win->putAway();

    qCDebug(lcWall) << LOG_WHERE("WorkArea::setWorkWinInit", __LINE__) << "setWorkWinInitcbd" << cbdCount;
    if (cbdCount > 0)
        Globals::hasCBDWindow = true;
    // Sent while commands are still held, so a directly connected receiver cannot send one in
    // response either.
    emit sendCBDstate();
    Commandlayer::unlockSendCommand();
}

// Hidden sub-windows are left out, so subWinList holds just the shown ones in child order, which
// is the order loadCbdArea() fills them in again.
StoreWinInfo WorkArea::storedWindow(WorkWinFrame *win)
{
    StoreWinInfo stored;
    stored.winInfo = win->getWindowInfo();
    if (stored.winInfo.cbdState) {
        const QList<cbdWidget *> subs = cbdChildren(win);
        for (int i = 0; i < subs.size(); ++i) {
            if (!subs.at(i)->isVisibleTo(win->getCBDModules()))
                continue;
            qCDebug(lcWall) << LOG_WHERE("WorkArea::storedWindows") << "cbd widgets" << subs.size() << "at" << i;
            stored.subWinList.append(subs.at(i)->getSubWindowInfo());
        }
    }
    return stored;
}

// *win is null only when the child is not a window at all. For a hidden window, or one in
// keptWindows, it is set although the result is false, so go by the result.
bool WorkArea::isShownWindow(QObject *child, WorkWinFrame **win) const
{
    *win = qobject_cast<WorkWinFrame *>(child);
    return *win && (*win)->isVisibleTo(this) && !keptWindows.contains(*win);
}

StoreWinList WorkArea::storedWindows() const
{
    // In windowList(true)'s order (live windows first, each kind in child order), read once.
    StoreWinList out;
    // Plain windows wait here until the single pass has put out the live ones. Children in the
    // order plain A, live B, plain C, live D come out as B, D, A, C.
    QVarLengthArray<WorkWinFrame *, 256> plain;
    const QObjectList &kids = children();
    out.reserve(kids.size());
    for (QObject *child : kids) {
        WorkWinFrame *win = nullptr;
        if (!isShownWindow(child, &win))
            continue;
        if (qobject_cast<WorkWin *>(win))
            out.append(storedWindow(win));
        else
            plain.append(win);
    }
    for (WorkWinFrame *win : plain)
        out.append(storedWindow(win));
    return out;
}

// Gives the number of the nearest window below that the store already holds, or nothing when there
// is none. For children plain A, live B, plain C, live D, all held by the store, D lies under A, B
// under D, and nothing under B.
std::optional<int> WorkArea::storedWindowUnder(WorkWinFrame *win) const
{
    // storedWindows()'s order from `win` down: its own kind in child order, then, under a plain
    // window, the live ones.
    const QObjectList &kids = children();
    const bool live = qobject_cast<WorkWin *>(win) != nullptr;
    const int wall = workinfo.workIndex;
    // Walks down from a child index and passes over windows of the other kind, hidden ones, and
    // numbers the store does not hold, since those cannot serve as a place to insert over.
    const auto held = [&](int from, bool liveKind) -> std::optional<int> {
        for (int k = from; k >= 0; --k) {
            WorkWinFrame *under = nullptr;
            if (!isShownWindow(kids.at(k), &under) || (qobject_cast<WorkWin *>(under) != nullptr) != liveKind)
                continue;
            const int id = under->getWindowInfo().winId;
            if (Globals::holdsWindow(wall, id))
                return id;
        }
        return std::nullopt;
    };
    const int at = kids.indexOf(win);
    if (const std::optional<int> id = held(at - 1, live))
        return id;
    // No plain window is left below, so the topmost live one comes next; a live window has nothing
    // further under it.
    return live ? std::nullopt : held(kids.size() - 1, true);
}

void WorkArea::saveWorkWinInfo()
{
    // A canvas not yet drawn from the store holds nothing of any wall.
    if (!recordShown)
        return;
    workinfo.winList = storedWindows();
    const int wall = workinfo.workIndex;
    // There is no stored record to merge with at such an index, so the canvas's record is handed
    // over whole.
    if (wall < 0 || wall >= Globals::workinfo.size()) {
        Globals::setWallInfo(workinfo, wall);
        return;
    }
    // Only what the canvas keeps goes back: its windows and the scene it loaded. The rest (the
    // layout, the screens, the picture and banner, the name, the display-unit settings) is
    // written to the store where it changes, and the canvas's copy may be older.
    WallInfo stored = Globals::getWallInfo(wall);
    stored.winList = workinfo.winList;
    stored.wallFlagC = workinfo.wallFlagC;
    stored.autoSaveIndex = workinfo.autoSaveIndex;
    // This one goes the other way: the canvas takes over the store's value.
    workinfo.ctrlInfo = stored.ctrlInfo;
    Globals::setWallInfo(stored, wall);
}

void WorkArea::storeWindowsNamed(const QSet<int> &named)
{
    // A report names a window or two: only theirs go to the store, each over the window under
    // it, bottom up as storedWindows() lists them.
    if (!recordShown || named.isEmpty())
        return;
    const QObjectList &kids = children();
    QVarLengthArray<QPair<QPair<bool, int>, WorkWinFrame *>, 8> shown;
    for (const int id : named) {
        // A number without an open window is passed over. The sort key puts live windows (false)
        // before plain ones (true), then goes by child index: a live window at index 5 comes
        // before a plain one at index 1.
        if (WorkWinFrame *win = openWindowNumbered(id))
            shown.append({{qobject_cast<WorkWin *>(win) == nullptr, int(kids.indexOf(win))}, win});
    }
    // Bottom up matters because a window is stored over the one beneath it: when both are named,
    // the lower one must be in the store before the upper one refers to it.
    std::sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &entry : shown)
        Globals::storeWindowOver(workinfo.workIndex, storedWindow(entry.second), storedWindowUnder(entry.second));
}

// Closes the shown windows and groups; sendReset decides whether the processor is told to clear
// the wall as well. loadMode() passes false because its recall command follows at once.
void WorkArea::setCleanAllWin(bool sendReset)
{
    for (WorkWinFrame *win : windowList(true))
        win->closeAllWindow();
    for (WorkWinGroup *group : groupList(true))
        group->closeWindowGroup();
    if (sendReset)
        Commandlayer::sendRsetAllScreen(workinfo.workIndex);
}

void WorkArea::closeWindowsExcept(const QSet<int> &kept)
{
    if (kept.isEmpty()) {
        setCleanAllWin(false);
        return;
    }
    for (WorkWinFrame *win : windowList(true)) {
        if (!kept.contains(win->getWindowInfo().winId))
            win->closeAllWindow();
    }
    for (WorkWinGroup *group : groupList(true)) {
        // One kept window is enough to keep its group: with kept {4}, the group of windows 3 and 4
        // stays although window 3 is closed.
        if (std::none_of(group->winIdList.begin(), group->winIdList.end(), [&](int id) { return kept.contains(id); }))
            group->closeWindowGroup();
    }
}

// Puts the given windows back on the canvas and closes those in closed. A number in both sets
// counts as one to put back, so the first loop passes it over.
void WorkArea::putBackWindows(const StoreWinList &windows, const QSet<int> &closed)
{
    Commandlayer::lockSendCommand();
    QSet<int> shown;
    for (const StoreWinInfo &stored : windows)
        shown.insert(stored.winInfo.winId);
    for (const int id : closed) {
        if (WorkWinFrame *win = shown.contains(id) ? nullptr : openWindowNumbered(id))
            win->closeAllWindow();
    }
    for (const StoreWinInfo &stored : windows) {
        const WindowInfo &info = stored.winInfo;
        // A window already open under the number is closed first, so the number does not end up on
        // two widgets.
        if (WorkWinFrame *old = openWindowNumbered(info.winId))
            old->closeAllWindow();
        WorkWinFrame *win = freeWindowFor(info.winId);
        if (!win) {
            qCWarning(lcWall) << LOG_WHERE("WorkArea::putBackWindows", __LINE__) << "no free window for window" << info.winId;
            continue;
        }
        // Raised one after the other, so the windows end up stacked in list order with the last on
        // top. changeWindow() notes the area to repaint.
        changeWindow(win, [&] {
            win->show();
            win->raise();
            win->workWinLoad(info, false);
            loadCbdArea(win, stored);
        });
    }
    Commandlayer::unlockSendCommand();
}

// The name has the on_object_signal form that Qt can connect by itself, so renaming the method or
// the button may silently break the connection.
void WorkArea::on_clearScreen_clicked()
{
    setCloseAllWin();
}

// Closes the windows one by one through closeWindow() and, unlike setCleanAllWin(), leaves the
// groups alone and sends no reset of its own.
void WorkArea::setCloseAllWin()
{
    for (WorkWinFrame *win : windowList(true))
        win->closeWindow();
}

void WorkArea::setAllWinLock()
{
    for (WorkWinFrame *win : windowList(true))
        win->setWindowLock(true);
}

void WorkArea::setAllWinUnlock()
{
    for (WorkWinFrame *win : windowList(true))
        win->setWindowLock(false);
}

void WorkArea::setAllWinLayout()
{
    for (WorkWinFrame *win : windowList(true))
        win->setWorkWinLayout();
}

void WorkArea::setWorkAreaWinUpdate()
{
    qCDebug(lcWall) << "WorkArea::setWorkAreaWinUpdate";
    for (WorkWinFrame *win : windowList(true))
        win->setWinSplitMode();
}

// Hands the inputs whose state is set to the shown windows, in rising window number, while command
// interception is switched on.
void WorkArea::setStraightModelWin()
{
    {
        // The braces end the life of made right after this one command, so it does not stretch
        // over the loop below.
        const WallDoor::Made made = madeHere();
        Commandlayer::sendCommandIntercept(true);
    }
    const int count = Globals::getInputInfoLenght(currSWallIndex);
    // Carries over from one input to the next, so no window number is tried twice. With inputs 0
    // and 2 active out of three and windows 1 and 2 shown, number 0 finds nothing, window 1 gets
    // input 0 and window 2 gets input 2. Past count, the remaining inputs get no window.
    int k = 0;
    for (int j = 0; j < count; ++j) {
        const InputInfo input = Globals::getInputInfo(currSWallIndex, j);
        if (!input.state)
            continue;
        bool placed = false;
        while (!placed && k <= count) {
            for (WorkWinFrame *win : windowList(true)) {
                if (win->getWindowInfo().winId == k) {
                    WindowInfo info = win->getWindowInfo();
                    info.inputINdex = input.index;
                    win->workWinLoad(info, true);
                    placed = true;
                    break;
                }
            }
            ++k;
        }
    }
    {
        const WallDoor::Made made = madeHere();
        Commandlayer::sendCommandIntercept(false);
    }
}

// Reaches hidden pool windows too, not only shown ones. The record is changed in a local variable
// and has to be written back with setWindowInfo().
void WorkArea::setWinSaveInputName(QString name, int input, int subCh)
{
    for (WorkWinFrame *win : windowList(false)) {
        WindowInfo info = win->getWindowInfo();
        if (info.inputINdex != input)
            continue;
        win->setWinInputName(name);
        info.subChannel = subCh;
        win->setWindowInfo(info);
    }
}

void WorkArea::showInputName(int wall, int input)
{
    if (workinfo.workIndex != wall)
        return;
    for (WorkWinFrame *win : windowList(false)) {
        if (win->getWindowInfo().inputINdex == input)
            win->showInputName();
    }
}

void WorkArea::slotIModeInfoUpdate(int input)
{
    for (WorkWinFrame *win : windowList(true)) {
        if (win->getWindowInfo().inputINdex != input)
            continue;
        qCDebug(lcWall) << LOG_WHERE("WorkArea::slotIModeInfoUpdate", __LINE__) << "carve input index:" << input;
        win->setWinCarveMode(true);
    }
}

// The frame pointer goes on to the shown live windows along with the channel; nothing is copied or
// freed here, so the frame must stay valid during the call.
void WorkArea::setSignalFrame(AVFrame *frame, int channel, int capHStart, int capVStart, int capWidth,
                              int capHeight)
{
    if (channel < 0)
        return;
    for (WorkWinFrame *win : windowList(true))
        if (qobject_cast<WorkWin *>(win))
            win->setSignalFrame(frame, channel, capHStart, capVStart, capWidth, capHeight);
}

void WorkArea::setSignalImage(QImage image, int channel)
{
    if (channel < 0)
        return;
    for (WorkWinFrame *win : windowList(true))
        if (qobject_cast<WorkWin *>(win))
            win->setSignalImage(image, channel);
}

// Includes hidden windows, unlike setSignalFrame(), so a widget taken from the pool later does not
// still hold an old picture.
void WorkArea::clearSignalFrame()
{
    for (WorkWinFrame *win : windowList(false))
        if (qobject_cast<WorkWin *>(win))
            win->clearSignalFrame();
}

QHash<int, bool> WorkArea::windowStates() const
{
    QHash<int, bool> out;
    for (WorkWinFrame *win : windowList(true))
        out.insert(win->getWindowInfo().winId, win->getWindowInfo().infoState);
    return out;
}

// Numbers below 1 are ignored because free pool windows carry number 0.
void WorkArea::setWindowActive(int winId, bool active)
{
    if (WorkWinFrame *win = winId >= 1 ? openWindowNumbered(winId) : nullptr)
        win->setWindowInfoState(active);
}

// Applies a reply's state to each window it names and lowers them in reply order, so the last one
// named ends at the very bottom.
void WorkArea::setWinStateInfo(const Reply::WinState &state)
{
    // The window of each number named: the open one, else a hidden one under that number.
    QList<WorkWinFrame *> named;
    named.reserve(state.windows.size());
    for (const Reply::WinStateEntry &entry : state.windows) {
        WorkWinFrame *win = entry.id >= 1 ? openWindowNumbered(entry.id) : nullptr;
        if (!win && entry.id >= 1) {
            for (WorkWinFrame *w : windowList(false)) {
                if (w->getWindowInfo().winId == entry.id) {
                    win = w;
                    break;
                }
            }
        }
        // Null entries are kept, so that positions here match those in state.windows.
        named.append(win);
    }
    // Each window named goes to the bottom in its turn. When the canvas's bottom already holds
    // them in the order that leaves, nothing moves: a repeated answer repaints nothing.
    QList<QObject *> bottom;
    for (WorkWinFrame *win : qAsConst(named)) {
        if (win) {
            // Plays the lowering through on a list: a reply naming 5, 3, 7 leaves 7, 3, 5 from the
            // bottom up. A window named twice is taken out first, so its last mention decides.
            bottom.removeOne(win);
            bottom.prepend(win);
        }
    }
    const bool restack = children().mid(0, bottom.size()) != bottom;
    for (int k = 0; k < state.windows.size(); ++k) {
        const Reply::WinStateEntry &entry = state.windows.at(k);
        const int id = entry.id;
        if (id < 1) {
            // Free pool windows carry number 0; a reply must not bring one of them up.
            qCWarning(lcWall) << LOG_WHERE("WorkArea::setWinStateInfo", __LINE__) << "window id" << id << "skipped";
            continue;
        }
        WorkWinFrame *win = named.at(k);
        if (!win)
            continue;
        qCDebug(lcWall) << LOG_WHERE("WorkArea::setWinStateInfo", __LINE__) << "win level......state:" << id
                        << win->getWindowInfo().winId << entry.state;
        win->setWindowInfoState(entry.state > 0);
        if (restack) {
            // Lowering a shown window changes what is visible at its place, so that area is noted
            // for repainting.
            if (win->isVisibleTo(this))
                noteWindowChange(win->geometry());
            win->lower();
        }
    }
    Commandlayer::unlockSendCommand();
}
