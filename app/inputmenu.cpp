/*
 * Builds a popup for one input channel, chosen by the record's board type, and runs the operation
 * behind each entry. requestMenu reads the channel from the clicked tree item, binds it to the
 * current wall in `requested`, has fillMenu add the entries and runs the menu. An entry's slot
 * takes its input from requestedOrCurrent, makes its checks, then sends a command or opens a
 * dialog. OSD and size changes return through setInputOSDOn and setInputRectOn, which check again
 * before calling InputChanges. A split change also starts a lock-out, during which requested menus
 * are built but not shown.
 */
#include "app/inputmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

#include "app/inputchanges.h"
#include "link/commandlayer.h"
#include "config/input/cfgconfigedid.h"
#include "config/input/cfgconfigosd.h"
#include "config/input/cfgsourcecolor.h"
#include "config/input/cfgsouresize.h"
#include "model/globals.h"
#include "model/rights.h"
#include "video/cfgipcaddress.h"
#include "widgets/logcategory.h"
#include "widgets/rightsgate.h"

namespace {

// The per-input dialogs change the channel's configuration on the processor.
bool channelConfigAllowed()
{
    return RightsGate::allow(Rights::Requirement(&MachinePermission::ChannelConfig));
}

// Menu texts are the main window's.
QString appText(const char *text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds
    // nothing and the source text is shown. The lookup runs at each call, so a new menu picks up a
    // changed language.
    return QCoreApplication::translate("Appproject", text);
}

} // namespace

namespace InputMenu {

// A const pointer at namespace scope would be local to this source; the extern declaration in the
// header is what lets others link to it.
const char *const kSplitPrefix = "setSplit_";

namespace {


struct SplitEntry
{
    const char *text;
    const char *show;
};

// The position in this table is the split mode: fillMenu names the entries by it and
// checkSplitEntry finds them by it, so reordering rows changes the mode an entry sends. Mode 3,
// for example, is "2x2".
const SplitEntry kSplitEntries[kSplitModeCount] = {
    {QT_TRANSLATE_NOOP("Appproject", "Show 1x1"), "1x1"}, {QT_TRANSLATE_NOOP("Appproject", "Show 1x2"), "1x2"},
    {QT_TRANSLATE_NOOP("Appproject", "Show 2x1"), "2x1"}, {QT_TRANSLATE_NOOP("Appproject", "Show 2x2"), "2x2"},
    {QT_TRANSLATE_NOOP("Appproject", "Show 3x3"), "3x3"}, {QT_TRANSLATE_NOOP("Appproject", "Show 4x4"), "4x4"},
};

constexpr int kVgaSource = 1;
constexpr int kYPbPrSource = 3;

} // namespace

QString splitShowText(int mode)
{
    // The range test keeps the table from being read outside its rows; a mode such as -1 or 6
    // gives a null string.
    return (mode >= 0 && mode < kSplitModeCount) ? QString::fromLatin1(kSplitEntries[mode].show) : QString();
}

bool channelOfItem(const QTreeWidgetItem *item, int *channel)
{
    // `channel` is left untouched for a null item, so a caller may read it only after a true
    // result. Text in column 1 that is not a number gives 0, the same as the first channel.
    if (!item)
        return false;
    *channel = item->text(1).toInt();
    return true;
}

// Undoes the naming done in fillMenu: in "setSplit_3" the bar is at position 8, and the text from
// position 9 on gives 3.
int splitModeOf(const QObject *action)
{
    if (!action)
        return -1;
    const QString name = action->objectName();
    const int bar = name.indexOf(QLatin1Char('_'));
    if (bar < 0)
        return -1;
    bool ok = false;
    const int mode = name.mid(bar + 1).toInt(&ok);
    // `ok` tells a failed conversion from a real mode 0, since toInt returns 0 for both.
    return ok ? mode : -1;
}

void checkSplitEntry(QMenu *splitMenu, int splitModel)
{
    const QList<QAction *> actions = splitMenu->actions();
    // The third test guards actions.at() when the menu holds fewer entries than there are modes.
    if (splitModel < 0 || splitModel >= kSplitModeCount || splitModel >= actions.size())
        return;
    // Only this entry becomes checkable; the others stay plain, so the menu shows a single mark.
    actions.at(splitModel)->setCheckable(true);
    actions.at(splitModel)->setChecked(true);
}

} // namespace InputMenu

using namespace InputMenu;

InputContextMenu::InputContextMenu(QWidget *mainWindow)
    : QObject(mainWindow)
    , window(mainWindow)
    , rightMenuTimer(new QTimer(this))
{
    // Repeating and never stopped: once started, every timeout lets the menu open again.
    connect(rightMenuTimer, &QTimer::timeout, this, &InputContextMenu::slotRightMenuDelayShow);
}

void InputContextMenu::setMenuRunner(MenuRunner runner)
{
    // An empty runner brings back the default, as requestMenu tests it before use.
    menuRunner = std::move(runner);
}

void InputContextMenu::setDialogRunner(DialogRunner runner)
{
    dialogRunner = std::move(runner);
}

void InputContextMenu::setProcessorGate(ProcessorGate gate)
{
    processorGate = std::move(gate);
}

bool InputContextMenu::processorAllowed(const char *where) const
{
    // `where` is passed on to the gate, which can use it to tell the operations apart.
    return !processorGate || processorGate(where);
}

int InputContextMenu::runDialog(QDialog *dialog) const
{
    return runLaunchedDialog(dialog, dialogRunner);
}

void InputContextMenu::fillMenu(QMenu *menu, const InputInfo &record)
{
    // The actions belong to the menu, which is built afresh for each request and deleted
    // after it closes.
    auto addAction = [this](QMenu *to, const char *text, void (InputContextMenu::*slot)()) {
        QAction *action = new QAction(appText(text), to);
        connect(action, &QAction::triggered, this, slot);
        to->addAction(action);
        return action;
    };

    switch (record.type) {
    case kMinBoard:
        if (record.source == kVgaSource || record.source == kYPbPrSource) {
            // addMenu does not take ownership of a submenu, so the parent given here is what gets
            // it deleted with the menu.
            QMenu *adc = new QMenu(appText(QT_TRANSLATE_NOOP("Appproject", "ADC/AUTO")), menu);
            adc->setObjectName(QStringLiteral("AutoADCMenu"));
            addAction(adc, QT_TRANSLATE_NOOP("Appproject", "ADC"), &InputContextMenu::setADCChange);
            addAction(adc, QT_TRANSLATE_NOOP("Appproject", "AUTO"), &InputContextMenu::setAutoChange);
            menu->addMenu(adc);
        }
        addAction(menu, QT_TRANSLATE_NOOP("Appproject", "Source OSD"), &InputContextMenu::setOSDChange);
        addAction(menu, QT_TRANSLATE_NOOP("Appproject", "Source Size"), &InputContextMenu::setSizeChange);
        addAction(menu, QT_TRANSLATE_NOOP("Appproject", "Source Color"), &InputContextMenu::setColorChange);
        break;
    case kH26xBoard: {
        QMenu *split = new QMenu(appText(QT_TRANSLATE_NOOP("Appproject", "Split Mode")), menu);
        split->setObjectName(QStringLiteral("SplitMenu"));
        for (int mode = 0; mode < kSplitModeCount; ++mode) {
            QAction *action =
                addAction(split, kSplitEntries[mode].text, &InputContextMenu::setInputBoardSplit);
            // The name carries the mode to setInputBoardSplitFrom, which has only the action to go
            // by.
            action->setObjectName(QLatin1String(kSplitPrefix) + QString::number(mode));
            action->setProperty("show", QString::fromLatin1(kSplitEntries[mode].show));
        }
        menu->addMenu(split);
        // Has to follow the loop, because the entry is looked up by position and an empty submenu
        // would get no mark. It reads the bound input rather than `record`, so `requested` must be
        // set before fillMenu runs.
        setCurSelectAction(split);
        addAction(menu, QT_TRANSLATE_NOOP("Appproject", "Network"), &InputContextMenu::setInputBoardNetwork);
        break;
    }
    case kDpHdmiBoard:
        addAction(menu, QT_TRANSLATE_NOOP("Appproject", "Input EDID"), &InputContextMenu::setEDIDChange);
        break;
    default:
        break;
    }
}

void InputContextMenu::requestMenu(QTreeWidget *tree, const QPoint &pos)
{
    int channel = 0;
    if (!channelOfItem(tree->itemAt(pos), &channel))
        return;
    // Stored before the checks, so currentInput() gives -1 after a request on a group item, while
    // `requested` keeps the input bound earlier.
    curInputIndex = channel;
    if (curInputIndex < 0)
        return;
    // What the entries act on, however long the menu or its dialog stands.
    requested = BoundInput::current(curInputIndex);
    qCDebug(lcApp) << LOG_WHERE("Appproject::on_SpliceInput_customContextMenuRequested", __LINE__)
             << "curInputIndex:" << curInputIndex;
    // An item left over from a longer list would show the menu of the wall's last channel.
    if (!InputChanges::isChannel(Globals::currSWallIndex, curInputIndex,
                                 "Appproject::on_SpliceInput_customContextMenuRequested"))
        return;

    QMenu *menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("TrayIconMenu"));
    const InputInfo r = Globals::getInputInfo(Globals::currSWallIndex, curInputIndex);
    qCDebug(lcApp) << LOG_WHERE("Appproject::on_SpliceInput_customContextMenuRequested", __LINE__)
             << "sourceInfo.BoardType:" << r.type;
    fillMenu(menu, r);

    // A class without entries shows nothing: an empty popup would only hold the mouse.
    if (rightMenuAllowed && !menu->isEmpty()) {
        if (menuRunner)
            menuRunner(menu);
        else
            menu->exec(QCursor::pos());
    }
    // Takes the submenus and actions along as children, once control is back in the event loop.
    menu->deleteLater();
}

void InputContextMenu::setCurSelectAction(QMenu *menu)
{
    checkSplitEntry(menu, requestedOrCurrent().input().ipsSplitModel);
}

void InputContextMenu::slotRightMenuDelayShow()
{
    // Runs at every timeout; after the first one following a split change it sets what is already
    // true.
    rightMenuAllowed = true;
}

BoundInput InputContextMenu::requestedOrCurrent() const
{
    // Returned by value, so a caller's copy stays on its input when a later request rebinds
    // `requested`.
    return requested.isBound() ? requested : BoundInput::current(curInputIndex);
}

void InputContextMenu::setADCChange()
{
    const BoundInput input = requestedOrCurrent();
    if (processorAllowed("Appproject::setADCChange") && input.maySend("Appproject::setADCChange")) {
        // Held in a named local so that it lives until the send has returned; a bare temporary
        // would be gone before the command goes out.
        const WallDoor::Made made = input.made();
        Commandlayer::sendInputADC(input.channel());
    }
}

void InputContextMenu::setAutoChange()
{
    const BoundInput input = requestedOrCurrent();
    if (processorAllowed("Appproject::setAutoChange") && input.maySend("Appproject::setAutoChange")) {
        const WallDoor::Made made = input.made();
        Commandlayer::sendInputAuto(input.channel());
    }
}

void InputContextMenu::setOSDChange()
{
    const BoundInput input = requestedOrCurrent();
    if (!channelConfigAllowed() || !processorAllowed("Appproject::setOSDChange")
        || !input.maySend("Appproject::setOSDChange"))
        return;
    auto *dialog = new CFGConfigOSD(nullptr);
    // The lambda copies `input`, so a change made in the dialog goes to the channel it was opened
    // for, whatever is requested meanwhile.
    connect(dialog, &CFGConfigOSD::setInputOSDInfo, this,
            [this, input](InputOsdInfo osd, int kind) { setInputOSDOn(input, osd, kind); });
    dialog->setInputOsdInit(input.input());
    runDialog(dialog);
}

void InputContextMenu::setSizeChange()
{
    const BoundInput input = requestedOrCurrent();
    if (!channelConfigAllowed() || !processorAllowed("Appproject::setSizeChange")
        || !input.maySend("Appproject::setSizeChange"))
        return;
    auto *dialog = new CFGSoureSize(nullptr);
    const InputInfo r = input.input();
    // The sizes are filled in before the connects below, so a signal raised by the filling could
    // not reach setInputRectOn.
    dialog->setWinSize(r.winSize);
    dialog->setConSize(r.conSize);
    connect(dialog, &CFGSoureSize::setWinSizeChange, this,
            [this, input](QRect rect) { setInputRectOn(input, rect, true); });
    connect(dialog, &CFGSoureSize::setConSizeChange, this,
            [this, input](QRect rect) { setInputRectOn(input, rect, false); });
    // The dialog gets the check itself rather than its result: each call asks again, and the wall
    // may have changed since the dialog opened.
    dialog->setActionGate([this, input] {
        return processorAllowed("Appproject::setSizeChange") && input.maySend("Appproject::setSizeChange");
    });
    runDialog(dialog);
}

void InputContextMenu::setColorChange()
{
    const BoundInput input = requestedOrCurrent();
    if (!channelConfigAllowed() || !input.maySend("Appproject::setColorChange"))
        return;
    auto *dialog = new CFGSourceColor(nullptr);
    // The dialog receives the bound input itself; no signal comes back here as with OSD and size.
    dialog->setInput(input);
    runDialog(dialog);
}

void InputContextMenu::setEDIDChange()
{
    const BoundInput input = requestedOrCurrent();
    // Asks mayStore where the other entries ask maySend.
    if (!channelConfigAllowed() || !input.mayStore("Appproject::setEDIDChange"))
        return;
    auto *dialog = new CFGconfigEDID(nullptr);
    dialog->setInput(input);
    runDialog(dialog);
}

void InputContextMenu::setInputBoardSplit()
{
    // sender() is valid only while a signal is being delivered. On a direct call it is null, which
    // ends as mode -1; such callers should use setInputBoardSplitFrom with the action.
    setInputBoardSplitFrom(sender());
}

void InputContextMenu::setInputBoardSplitFrom(QObject *action)
{
    if (!processorAllowed("Appproject::setInputBoardSplit"))
        return;
    // start() on a running timer begins the interval anew, so a second split change gets the full
    // 1800 ms again. The lock-out begins before the mode and the input are checked, so it also
    // holds when nothing is sent.
    rightMenuTimer->start(kLockOutMs);
    rightMenuAllowed = false;
    const int mode = splitModeOf(action);
    const BoundInput input = requestedOrCurrent();
    // The signal goes out only if setInputBoardSplit reports success, so listeners do not repaint
    // for a refused change.
    if (input.maySend("Appproject::setInputBoardSplit")
        && InputChanges::setInputBoardSplit(input.wall(), input.channel(), mode))
        emit splitModeChanged(input.channel(), mode);
}

void InputContextMenu::setInputBoardNetwork()
{
    qCDebug(lcApp) << LOG_WHERE("Appproject::setInputBoardNetwork", __LINE__) << curInputIndex;
    const BoundInput input = requestedOrCurrent();
    if (!input.maySend("Appproject::setInputBoardNetwork"))
        return;
    auto *dialog = new cfgipcaddress(nullptr, input);
    // Type 3 starts the decoder-card search at once.
    dialog->setBoardNetInfo(3, QString(), QString(), QString());
    runDialog(dialog);
}

void InputContextMenu::setInputOSD(InputOsdInfo osd, int kind)
{
    // Looks up the input at the time of the call, unlike the dialog connections, which hold the
    // one they were opened with.
    setInputOSDOn(requestedOrCurrent(), osd, kind);
}

void InputContextMenu::setInputWinSize(QRect rect)
{
    setInputRectOn(requestedOrCurrent(), rect, true);
}

void InputContextMenu::setInputConSize(QRect rect)
{
    setInputRectOn(requestedOrCurrent(), rect, false);
}

void InputContextMenu::setInputOSDOn(const BoundInput &input, const InputOsdInfo &osd, int kind)
{
    // setOSDChange checked before the dialog opened; this check counts at the moment of the
    // change, when the current wall may be another.
    if (!processorAllowed("Appproject::setInputOSD") || !input.maySend("Appproject::setInputOSD"))
        return;
    InputChanges::setInputOSD(input.wall(), input.channel(), osd, kind);
}

// The flag `window` hides the member of the same name: true means the window size, false the
// connection to setInputConSize. The widget is not reachable by its plain name in here.
void InputContextMenu::setInputRectOn(const BoundInput &input, const QRect &rect, bool window)
{
    const char *where = window ? "Appproject::setInputWinSize" : "Appproject::setInputConSize";
    if (!processorAllowed(where) || !input.maySend(where))
        return;
    if (window)
        InputChanges::setInputWinSize(input.wall(), input.channel(), rect);
    else
        InputChanges::setInputConSize(input.wall(), input.channel(), rect);
}
