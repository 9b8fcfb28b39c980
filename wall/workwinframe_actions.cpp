/*
 * Carries out what a user or a window group can do to one wall window: raise, lower, maximise,
 * reposition, lock, close, and move or resize with its group. Button slots and the context menu
 * test the user's rights, the link and whether the widget still holds the same window before they
 * reach the setXxxChange methods. Those work on the shared windowInfo record, bring the widget
 * into line and pass the record to Commandlayer, so the record has to be up to date before a send.
 * Closing runs the other way round: resources and the shut command go first, while the record
 * still identifies the window.
 */
#include "wall/workwinframe.h"

#include "link/commandlayer.h"
#include "model/globals.h"
#include "wall/cfgwinlocation.h"
#include "wall/wallrights.h"
#include "wall/windowgeometry.h"
#include "wall/workarea.h"

#include "ui_workwin.h"
#include "wall/logcategory.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QtDebug>

namespace {

// Menu texts, translated in the window's own class context.
[[maybe_unused]] const char *const kMenuTexts[] = {
    QT_TRANSLATE_NOOP("WorkWin", "Share Area"), QT_TRANSLATE_NOOP("WorkWin", "Top"),
    QT_TRANSLATE_NOOP("WorkWin", "Bottom"), QT_TRANSLATE_NOOP("WorkWin", "Position"),
    QT_TRANSLATE_NOOP("WorkWin", "Lock"), QT_TRANSLATE_NOOP("WorkWin", "PreView"),
    QT_TRANSLATE_NOOP("WorkWin", "switcher"), QT_TRANSLATE_NOOP("WorkWin", "Maxsize"),
    QT_TRANSLATE_NOOP("WorkWin", "Return"), QT_TRANSLATE_NOOP("WorkWin", "Close"),
    QT_TRANSLATE_NOOP("WorkWin", "Window Size"), QT_TRANSLATE_NOOP("WorkWin", "Full Win"),
    QT_TRANSLATE_NOOP("WorkWin", "No Full"), QT_TRANSLATE_NOOP("WorkWin", "Join Output Group"),
    QT_TRANSLATE_NOOP("WorkWin", "2 Window"), QT_TRANSLATE_NOOP("WorkWin", "4 Window"),
    QT_TRANSLATE_NOOP("WorkWinStyle", "Share Area"), QT_TRANSLATE_NOOP("WorkWinStyle", "Top"),
    QT_TRANSLATE_NOOP("WorkWinStyle", "Bottom"), QT_TRANSLATE_NOOP("WorkWinStyle", "Position"),
    QT_TRANSLATE_NOOP("WorkWinStyle", "Lock"), QT_TRANSLATE_NOOP("WorkWinStyle", "PreView"),
    QT_TRANSLATE_NOOP("WorkWinStyle", "switcher"), QT_TRANSLATE_NOOP("WorkWinStyle", "Maxsize"),
    QT_TRANSLATE_NOOP("WorkWinStyle", "Return"), QT_TRANSLATE_NOOP("WorkWinStyle", "Close"),
    QT_TRANSLATE_NOOP("WorkWinStyle", "Window Size"), QT_TRANSLATE_NOOP("WorkWinStyle", "Full Win"),
    QT_TRANSLATE_NOOP("WorkWinStyle", "No Full"), QT_TRANSLATE_NOOP("WorkWinStyle", "Join Output Group"),
    QT_TRANSLATE_NOOP("WorkWinStyle", "2 Window"), QT_TRANSLATE_NOOP("WorkWinStyle", "4 Window"),
};

} // namespace

// Does not look at the lock itself; setTopChange and the maximise paths test it before coming
// here. The command takes windowInfo as it stands at this moment.
void WorkWinFrame::raiseAndSendTop()
{
    raise();
    const WallDoor::Made made = madeHere();
    Commandlayer::sendTopWindow(workInfo, windowInfo);
}

void WorkWinFrame::setTopChange()
{
    if (windowInfo.lock)
        return;
    raiseAndSendTop();
}

// Entry for group calls: unlike on_winTop_clicked it tests neither right nor link, so only the
// lock check inside setTopChange applies.
void WorkWinFrame::groupSetTopChange()
{
    setTopChange();
}

void WorkWinFrame::on_winTop_clicked()
{
    // The tests run left to right and stop at the first failure, so a user without the move right
    // never gets as far as the link check.
    if (!hasRight(&WallPermission::MoveWin) || !linkAllows() || !stillFor(opened(), "on_winTop_clicked"))
        return;
    setTopChange();
}

void WorkWinFrame::setBottomChange()
{
    if (windowInfo.lock)
        return;
    // Changes the stacking among sibling widgets locally, then tells the processor, so both sides
    // show the same order.
    lower();
    const WallDoor::Made made = madeHere();
    Commandlayer::sendBottomWindow(workInfo, windowInfo);
}

void WorkWinFrame::on_winBottom_clicked()
{
    if (!hasRight(&WallPermission::MoveWin) || !linkAllows() || !stillFor(opened(), "on_winBottom_clicked"))
        return;
    setBottomChange();
}

void WorkWinFrame::on_winMaximum_clicked()
{
    // This button only enlarges: with winFlagC set the branch is skipped, and going back is left
    // to setMaxsizeChange.
    if (hasRight(&WallPermission::MoveWin) && !windowInfo.lock && !windowInfo.winFlagC && linkAllows()
        && stillFor(opened(), "on_winMaximum_clicked")) {
        // The old rectangle must be saved before winRect is overwritten, since setMaxsizeChange
        // restores from rectB.
        windowInfo.rectB = windowInfo.winRect;
        windowInfo.winRect = QRect(QPoint(0, 0), canvasWallSize());
        placeOnTopAndSend();
    }
    // The button's own toggle is not a state: its mark follows the window.
    ui->winMaximum->setChecked(windowInfo.winFlagC);
}

// Toggles between the whole canvas and the saved rectangle, with winFlagC choosing the direction.
// For example, a window at (100, 50) sized 400x300 is stored in rectB and set to (0, 0) with the
// canvas size; the next call with winFlagC set copies (100, 50) 400x300 back.
void WorkWinFrame::setMaxsizeChange()
{
    if (windowInfo.lock)
        return;
    if (windowInfo.winFlagC) {
        windowInfo.winFlagB = false;
        windowInfo.winRect = windowInfo.rectB;
    } else {
        windowInfo.rectB = windowInfo.winRect;
        windowInfo.winRect = QRect(QPoint(0, 0), canvasWallSize());
    }
    placeOnTopAndSend();
}

// Expects winRect to hold the target already. The widget is placed from it first, then two
// commands go out: the top command through raiseAndSendTop, and the move command once coordinates
// and layout have been adjusted.
void WorkWinFrame::placeOnTopAndSend()
{
    applyGeometryFromWall();
    raiseAndSendTop();
    AdjustCoordinate();
    setWorkWinLayout();
    const WallDoor::Made made = madeHere();
    Commandlayer::sendMoveWindow(windowInfo);
}

void WorkWinFrame::on_winReturn_clicked()
{
}

void WorkWinFrame::setPositionChange()
{
    // Taken before the dialog opens, so that the later stillFor compares against the window the
    // user was asked about.
    const Opened at = opened();
    const std::optional<QRect> typed = CFGWinLocation::ask(windowInfo.winRect);
    // The dialog ran the event loop: the window may be another wall's or gone by now.
    if (!typed || !stillFor(at, "setPositionChange"))
        return;
    // Reached only with an accepted rectangle for the same window; a cancelled dialog leaves the
    // record untouched and sends nothing.
    windowInfo.winRect = *typed;
    applyGeometryFromWall();
    AdjustCoordinate();
    setWorkWinLayout();
    const WallDoor::Made made = madeHere();
    Commandlayer::sendMoveWindow(windowInfo);
}

void WorkWinFrame::setLockChange(bool lock)
{
    setWindowLock(lock);
}

void WorkWinFrame::on_winClose_clicked()
{
    setCloseChange();
}

// Shared by the close button and the menu's Close item. A missing right is reported to the user,
// while a failed link or a changed window ends the call without a message from here.
void WorkWinFrame::setCloseChange()
{
    if (!hasRight(&WallPermission::CloseWin)) {
        WallRights::showRefusal(metaObject()->className());
        return;
    }
    if (!linkAllows() || !stillFor(opened(), "setCloseChange"))
        return;
    closeWindow();
}

// Opens the gate that showRightMenu tests before it runs the menu.
void WorkWinFrame::slotRightMenuDelayShow()
{
    rightMenuEnabled = true;
}

void WorkWinFrame::contextMenuEvent(QContextMenuEvent *)
{
    showRightMenu();
}

void WorkWinFrame::showRightMenu()
{
    // The whole menu hangs on the close right; without it nothing is shown, not even a refusal.
    if (!hasRight(&WallPermission::CloseWin))
        return;

    // What the menu's items act on, whatever the canvas holds when one is chosen.
    const Opened at = opened();
    WindowMenu::State state;
    state.isCBD = windowInfo.cbdState;
    state.isSwitcher = windowInfo.switcherState;
    // Only whether something is free matters here: with four areas of which three are used, the
    // rest number is 1 and the flag is true; with all four used it is false.
    state.cbdAreaLeft = getCBDcardRestNumber() != 0;
    state.switcherLeft = getSwitcherRestNumber() != 0;
    state.previewEnabled = Globals::getPreviewBox();
    state.ledWall = workInfo.isLedWall();
    state.ipStreamInput = Globals::getInputInfo(winWallIndex, windowInfo.inputINdex).isIpStream();

    QMenu menu(this);
    menu.setObjectName(QStringLiteral("TrayIconMenu"));
    menu.setStyleSheet(menu.styleSheet() + QStringLiteral("border:none;"));
    QMenu *groupMenu = nullptr;
    for (WindowMenu::Item item : WindowMenu::items(state)) {
        const QString text = trClass(WindowMenu::text(item, windowInfo.winFlagC));
        QAction *action = nullptr;
        if (item == WindowMenu::TwoWindow || item == WindowMenu::FourWindow) {
            // The submenu is created by the first group item that turns up and reused by the next,
            // so a state without group items gets no empty submenu.
            if (!groupMenu) {
                groupMenu = menu.addMenu(trClass("Join Output Group"));
                groupMenu->setObjectName(QStringLiteral("JoinOutputGroup"));
                groupMenu->setStyleSheet(QStringLiteral("border:none;"));
            }
            action = groupMenu->addAction(text);
            action->setCheckable(true);
            // The code ends up in the object name, "winGroup_0" or "winGroup_1", which
            // setOutputWindowGroup splits at the underscore to get the number back. The lambda
            // passes the same code straight to joinOutputGroup.
            const int code = item == WindowMenu::TwoWindow ? 0 : 1;
            action->setObjectName(QStringLiteral("winGroup_%1").arg(code));
            connect(action, &QAction::triggered, this, [this, at, code] {
                if (stillFor(at, "setOutputWindowGroup"))
                    joinOutputGroup(code);
            });
        } else {
            action = menu.addAction(text);
            switch (item) {
            case WindowMenu::ShareArea:
                action->setCheckable(true);
                action->setChecked(windowInfo.cbdState);
                break;
            case WindowMenu::Lock:
                action->setCheckable(true);
                action->setChecked(windowInfo.lock);
                break;
            case WindowMenu::PreView:
                action->setCheckable(true);
                action->setChecked(windowInfo.preview);
                break;
            case WindowMenu::Switcher:
                action->setCheckable(true);
                action->setChecked(windowInfo.switcherState);
                break;
            default:
                break;
            }
            // Item and snapshot are captured by value, because the loop variable is gone by the
            // time an action fires.
            connect(action, &QAction::triggered, this,
                    [this, item, at](bool checked) { menuAction(item, checked, at); });
        }
    }
    // exec blocks until the menu closes, and the stack-allocated menu with its actions lives just
    // until this method returns.
    if (rightMenuEnabled)
        menu.exec(QCursor::pos());
    rightMenuTimer.stop();
}

void WorkWinFrame::menuAction(WindowMenu::Item item, bool checked, const Opened &at)
{
    // The menu ran the event loop: the window it was opened for may be another wall's by now.
    if (!stillFor(at, "menuAction"))
        return;
    // The menu's move, raise and lower items are guarded like the mouse and the title-bar
    // buttons that do the same.
    const bool moves = item == WindowMenu::Top || item == WindowMenu::Bottom
        || item == WindowMenu::Position || item == WindowMenu::Maxsize;
    // Only the four moving items need this right. ShareArea, for instance, passes straight on to
    // the link test below.
    if (moves && !hasRight(&WallPermission::MoveWin)) {
        WallRights::showRefusal(metaObject()->className());
        return;
    }
    // Lock and PreView stay with the window's record; every other item is the processor's
    // (closing asks for its link itself, after its right).
    const bool local = item == WindowMenu::Lock || item == WindowMenu::PreView || item == WindowMenu::Close;
    if (!local && !linkAllows())
        return;
    switch (item) {
    case WindowMenu::Top:
        setTopChange();
        break;
    case WindowMenu::Bottom:
        setBottomChange();
        break;
    case WindowMenu::Position:
        setPositionChange();
        break;
    case WindowMenu::Lock:
        setLockChange(checked);
        break;
    case WindowMenu::PreView:
        setPreViewSwitch(checked);
        break;
    case WindowMenu::Maxsize:
        setMaxsizeChange();
        break;
    case WindowMenu::Close:
        setCloseChange();
        break;
    case WindowMenu::ShareArea:
        setWindowCBDState(checked);
        break;
    case WindowMenu::Switcher:
        setSwitcherState(checked);
        break;
    case WindowMenu::WindowSize:
        setLEDwinSize();
        break;
    case WindowMenu::FullWin:
        setIPStreamFullWin();
        break;
    case WindowMenu::NoFull:
        setIPStreamNoFull();
        break;
    default:
        // The output-group items call setOutputWindowGroup directly.
        qCDebug(lcWall).noquote() << LOG_WHERE(where("showRightMenu"), __LINE__) << "item" << int(item)
                           << "has no action here";
        break;
    }
}

// Gives back what the window holds, shuts it on the processor and blanks the record so the widget
// can serve another window. A locked window stays open.
void WorkWinFrame::closeWindow()
{
    if (windowInfo.lock)
        return;
    // Must precede the reset below: the release uses cbdState, switcherState and the stored
    // indexes to find which wall records to free.
    releaseCBDAndSwitcher(windowInfo.winId);
    const WallDoor::Made made = madeHere();
    // Sent while windowInfo still carries the real winId; after the reset the command would go out
    // with id 0.
    Commandlayer::sendShutWindow(windowInfo);

    windowInfo.lock = false;
    windowInfo.winFlagB = false;
    windowInfo.winParam = -1;
    windowInfo.preview = true;
    windowInfo.switcherState = false;
    windowInfo.winId = 0;
    windowInfo.subChannel = -1;
    windowInfo.switcherIndex = -1;
    windowInfo.splitMode = 0;
    hide();
    setThisGeometry(QRect(0, 0, 0, 0));
    isGroup = false;
}

// Unlike closeWindow, this ignores the lock: the window is emptied even when it is locked.
void WorkWinFrame::closeAllWindow()
{
    hide();
    emptyForRebuild();
    putAway();
}

void WorkWinFrame::emptyForRebuild()
{
    windowInfo.lock = false;
    windowInfo.winFlagB = false;
    windowInfo.winParam = -1;
    windowInfo.preview = true;
    // Kept aside because winId is zeroed next, while the release at the end still has to name the
    // window in its commands.
    const int id = windowInfo.winId;
    windowInfo.winId = 0;
    windowInfo.subChannel = -1;

    qCDebug(lcWall).noquote() << LOG_WHERE(where("closeAllWindow"), __LINE__) << "CBDL"
                       << Globals::getCBDInfoCount(workInfo.workIndex);
    isGroup = false;
    // Without a shut command of its own: the canvas resets the whole wall.
    releaseCBDAndSwitcher(id);
}

void WorkWinFrame::putAway()
{
    // A drag keeps its state here: a rebuild may give this widget its window back (WorkArea
    // takes the dragged widget first). A hidden widget gets no release, so one held meanwhile is
    // watched for wherever it lands; a move owed ends with the click pause.
    if (dragWinId != 0 && isPressed && !releaseWatched) {
        // The flag keeps a repeated putAway during the same held press from installing the filter
        // again.
        releaseWatched = true;
        qApp->installEventFilter(this);
    }
    hide();
    setThisGeometry(QRect(0, 0, 0, 0));
}

void WorkWinFrame::leaveGroup()
{
    // Either mark is enough to go on: a window with isGroup false but splitMode 2 is still reset
    // and sent.
    if (!isGroup && windowInfo.splitMode == 0)
        return;
    isGroup = false;
    windowInfo.splitMode = 0;
    setWorkWinLayout();
    // Its later moves would otherwise carry a number that a new group may take.
    const WallDoor::Made made = madeHere();
    Commandlayer::sendMoveWindow(windowInfo);
}

// A locked window ignores being dragged and resized, alone or with its group.
void WorkWinFrame::groupSetWindowMove(QPoint point)
{
    if (windowInfo.lock)
        return;
    // Read afresh on every step, as it is the boundary that clampMove holds the window within.
    wallRect = canvasWallRect();
    move(WindowGeometry::clampMove(point, size(), wallRect));
    setWorkWinLayout();
}

// Updates the record alone; the widget's own position during a group move comes from
// groupSetWindowMove.
void WorkWinFrame::groupSetMoveWinSize(QRect rect)
{
    if (windowInfo.lock)
        return;
    windowInfo.winRect = rect;
}

// Sends nothing directly; it starts the click pause, after which an owed move is finished.
void WorkWinFrame::gruopSetMouseRelease()
{
    singleClickTimer.start(singleClickDelayMs);
}

void WorkWinFrame::groupSetWindowSize(QRect rect)
{
    if (windowInfo.lock)
        return;
    // The rectangle is in wall terms and is converted for the widget, while winRect keeps the
    // unconverted value.
    setThisGeometry(setWinSizeToThisGeometry(rect));
    windowInfo.winRect = rect;
    setWorkWinLayout();
    setWinSplitMode();
}

// The new input travels in windowInfo with an ordinary move command, so inputINdex is set before
// the send. The lock is not consulted: it holds back moving and sizing, not a change of channel.
void WorkWinFrame::groupSetSwitchChannel(int input)
{
    windowInfo.inputINdex = input;
    setWinCarveMode(Globals::getInputInfo(winWallIndex, input).isIpStream());
    setWorkWinLayout();
    const WallDoor::Made made = madeHere();
    Commandlayer::sendMoveWindow(windowInfo);
}
