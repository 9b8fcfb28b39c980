#include "wall/workwinframe.h"

#include "link/commandlayer.h"
#include "model/globals.h"
#include "overlay/cbdmodules.h"
#include "wall/cfgwinlocation.h"

#include "ui_workwin.h"
#include "wall/logcategory.h"

#include <QAction>
#include <QGridLayout>
#include <QGuiApplication>
#include <QtDebug>

namespace {

// The free records of one of a wall's lists: how many, and the first (-1 when none).
struct FreeRecords
{
    int count = 0;
    int first = -1;
};

template <class IsUsed>
FreeRecords freeRecords(int count, IsUsed isUsed)
{
    FreeRecords free;
    for (int i = 0; i < count; ++i) {
        if (isUsed(i))
            continue;
        if (free.first < 0)
            free.first = i;
        ++free.count;
    }
    return free;
}

FreeRecords freeCBDAreas(int wall)
{
    return freeRecords(Globals::getCBDInfoCount(wall),
                       [wall](int i) { return Globals::getCBDInfo(wall, i).used; });
}

FreeRecords freeSwitchers(int wall)
{
    return freeRecords(Globals::getSwitcherInfoCount(wall),
                       [wall](int i) { return Globals::getSwitcherInfo(wall, i).used; });
}

} // namespace

int WorkWinFrame::getCBDcardRestNumber() const
{
    return freeCBDAreas(workInfo.workIndex).count;
}

int WorkWinFrame::getCBDcardRestIndex() const
{
    return freeCBDAreas(workInfo.workIndex).first;
}

int WorkWinFrame::getSwitcherRestNumber() const
{
    return freeSwitchers(workInfo.workIndex).count;
}

int WorkWinFrame::getSwitcherRestIndex() const
{
    return freeSwitchers(workInfo.workIndex).first;
}

void WorkWinFrame::setWindowCBDState(bool state)
{
    if (state == windowInfo.cbdState)
        return;
    if (!state) {
        releaseCBDArea(windowInfo.winId, false);
        return;
    }

    const int wall = workInfo.workIndex;
    const int area = getCBDcardRestIndex();
    if (area < 0) {
        qCWarning(lcWall).noquote() << LOG_WHERE(where("setWindowCBDState"), __LINE__)
                             << "no free CBD area on wall" << wall << "for window" << windowInfo.winId;
        return;
    }
    windowInfo.cbdState = true;
    setCBDModulesInit(area);
    windowInfo.cbdIndex = area;
    Globals::setCBDInfoWindow(wall, area, windowInfo.winId);
    Globals::setCBDInfoUsed(wall, area, true);
    const WallDoor::Made made = madeHere();
    Commandlayer::sendOpenWindowCBD(windowInfo.winId);
    setWorkWinLayout();
}

void WorkWinFrame::setCBDModulesInit(int area)
{
    // An area left behind by a refused clear goes first: a window holds one area at a time.
    removeCBDArea();

    auto *modules = new CBDModules(ui->CBDModules);
    modules->setObjectName(QStringLiteral("cbdmodules"));
    modules->setPositionAsker(&CFGWinLocation::ask);
    modules->setCBDWindowInit(windowInfo.winId, area, workInfo.workIndex);
    hostCBDArea(modules);
}

void WorkWinFrame::hostCBDArea(CBDModules *area)
{
    cbdLayout = new QGridLayout(ui->CBDModules);
    cbdLayout->setObjectName(QStringLiteral("gridLayout_3"));
    cbdLayout->setContentsMargins(0, 0, 0, 0);
    cbdLayout->addWidget(area, 0, 0, 1, 1);
    cbdModules = area;
    // Here rather than in the binding, so that a window rebuilt from a stored record ends a
    // drag on entering its area too.
    connect(area, &CBDModules::setMouseState, this, &WorkWinFrame::setMouseCursor);
}

void WorkWinFrame::clearCBDModules()
{
    if (!hasRight(&WallPermission::MoveWin)) {
        qCDebug(lcWall).noquote() << LOG_WHERE(where("clearCBDModules"), __LINE__)
                           << "no move right on wall" << winWallIndex << ", the CBD area stays";
        return;
    }
    removeCBDArea();
}

void WorkWinFrame::removeCBDArea()
{
    // Last to first: the area's widget with its sub-windows, then its layout.
    while (!ui->CBDModules->children().isEmpty())
        delete ui->CBDModules->children().last();
    cbdModules = nullptr;
    cbdLayout = nullptr;
}

// `always`: the close paths remove the area whatever the rights, since the pool reuses the
// window later; the menu's own release keeps the move-right check of clearCBDModules.
void WorkWinFrame::releaseCBDArea(int id, bool always)
{
    const int wall = workInfo.workIndex;
    windowInfo.cbdState = false;
    Globals::setCBDInfoWindow(wall, windowInfo.cbdIndex, id);
    Globals::setCBDInfoUsed(wall, windowInfo.cbdIndex, false);
    if (always)
        removeCBDArea();
    else
        clearCBDModules();
    const WallDoor::Made made = madeHere();
    Commandlayer::sendShutWindowCBD(id);
    setWorkWinLayout();
}

void WorkWinFrame::setSwitcherState(bool state)
{
    if (state == windowInfo.switcherState)
        return;
    if (!state) {
        releaseSwitcher(windowInfo.winId);
        return;
    }

    const int wall = workInfo.workIndex;
    const int switcher = getSwitcherRestIndex();
    if (switcher < 0) {
        qCWarning(lcWall).noquote() << LOG_WHERE(where("setSwitcherState"), __LINE__)
                             << "no free switcher on wall" << wall << "for window" << windowInfo.winId;
        return;
    }
    windowInfo.switcherState = true;
    windowInfo.switcherIndex = switcher;
    Globals::setSwitcherWindow(wall, switcher, windowInfo.winId);
    Globals::setSwitcherUsed(wall, switcher, true);
    const WallDoor::Made made = madeHere();
    Commandlayer::sendOpenWindowSwitcher(windowInfo.winId);
}

void WorkWinFrame::releaseSwitcher(int id)
{
    const int wall = workInfo.workIndex;
    windowInfo.switcherState = false;
    Globals::setSwitcherWindow(wall, windowInfo.switcherIndex, 0);
    Globals::setSwitcherUsed(wall, windowInfo.switcherIndex, false);
    const WallDoor::Made made = madeHere();
    Commandlayer::sendShutWindowSwitcher(id);
}

void WorkWinFrame::releaseHeldLocally()
{
    const int wall = workInfo.workIndex;
    if (windowInfo.cbdState) {
        windowInfo.cbdState = false;
        Globals::setCBDInfoUsed(wall, windowInfo.cbdIndex, false);
        removeCBDArea();
    }
    if (windowInfo.switcherState) {
        windowInfo.switcherState = false;
        Globals::setSwitcherWindow(wall, windowInfo.switcherIndex, 0);
        Globals::setSwitcherUsed(wall, windowInfo.switcherIndex, false);
    }
}

// The CBD area and the switcher of window `id` go back to the wall's free lists.
void WorkWinFrame::releaseCBDAndSwitcher(int id)
{
    if (windowInfo.cbdState)
        releaseCBDArea(id, true);
    if (windowInfo.switcherState)
        releaseSwitcher(id);
}

void WorkWinFrame::setOutputWindowGroup()
{
    // The action that fired names the group: "winGroup_0" two windows, "winGroup_1" four.
    const auto *action = qobject_cast<QAction *>(sender());
    const QString name = action ? action->objectName() : QString();
    bool ok = false;
    const int code = name.split(QLatin1Char('_')).value(1).toInt(&ok);
    if (!ok) {
        qCWarning(lcWall).noquote() << LOG_WHERE(where("setOutputWindowGroup"), __LINE__)
                             << "no group code in" << name;
        return;
    }
    joinOutputGroup(code);
}

void WorkWinFrame::joinOutputGroup(int code)
{
    if (!linkAllows())
        return;
    isGroup = true;
    emit sgnSetOutputWindowGroup(windowInfo, code);
}

void WorkWinFrame::takeOver(WorkWinFrame &from)
{
    // The window stays open on the processor and keeps what it holds of the wall: its CBD area
    // (with its sub-windows) and its switcher move with the record, nothing is given back.
    const WindowInfo info = from.windowInfo;
    const bool group = from.isGroup;
    CBDModules *area = from.cbdModules;
    if (area) {
        disconnect(area, nullptr, &from, nullptr);
        if (from.cbdLayout)
            from.cbdLayout->removeWidget(area);
        removeCBDArea();
        area->setParent(ui->CBDModules);
        from.removeCBDArea();
        hostCBDArea(area);
        area->show();
    }
    // A drag on the window goes on in this widget (its owed move, its held button).
    const bool clickOwed = from.singleClickTimer.isActive();
    const bool pressed = from.isPressed && from.dragWinId != 0;
    const int drag = from.dragWinId;
    const int dragAt = from.dragWall;
    const bool fromDragged = from.dragged;
    const bool fromOwed = from.moveOwed;
    const QPoint offset = from.pressOffset;
    const QRect pressRect = from.pressWinRect;
    const bool pressBig = from.pressEnlarged;
    const MouseLocationStyle zone = from.mouseLocation;
    from.endDrag();
    from.windowInfo.winId = 0;
    from.windowInfo.cbdState = false;
    from.windowInfo.switcherState = false;
    from.isGroup = false;
    from.putAway();

    isGroup = group;
    raise();
    workWinLoad(info, false);
    setWinCarveMode(Globals::getInputInfo(winWallIndex, info.inputINdex).isIpStream());
    if (drag != 0 && drag == info.winId && dragAt == winWallIndex) {
        dragWinId = drag;
        dragWall = dragAt;
        isPressed = pressed;
        dragged = fromDragged;
        moveOwed = fromOwed;
        pressOffset = offset;
        pressWinRect = pressRect;
        pressEnlarged = pressBig;
        mouseLocation = zone;
        if (clickOwed)
            singleClickTimer.start(singleClickDelayMs);
        // The rest of the press comes here, not to the widget put away.
        if (pressed && (QGuiApplication::mouseButtons() & Qt::LeftButton))
            grabMouse();
    }
}
