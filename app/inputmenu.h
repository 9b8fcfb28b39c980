#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>

#include "app/dialogrunner.h"
#include "model/inputinfo.h"
#include "model/inputclass.h"
#include "widgets/boundinput.h"

class QAction;
class QDialog;
class QMenu;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The context menu of the splice-input tree: its entries by the board type of the channel,
// and the lock-out after a split-mode change.
namespace InputMenu {

// Board classes (the input record's `type`, as the processor reports it) that have entries.
constexpr int kMinBoard = InputClass::Min;
constexpr int kH26xBoard = InputClass::H26x;
constexpr int kDpHdmiBoard = InputClass::DpHdmi;

// After a split-mode change the menu stays shut this long.
constexpr int kLockOutMs = 1800;

constexpr int kSplitModeCount = 6;
// "setSplit_" + mode: the object name of a split entry; the mode is also its position.
extern const char *const kSplitPrefix;
// The "show" property of split entry `mode` ("1x1" .. "4x4").
QString splitShowText(int mode);

// The channel a request on `item` names: false for no item; a group item names -1.
bool channelOfItem(const QTreeWidgetItem *item, int *channel);

// The split mode after the first "_" of an entry's object name, or -1.
int splitModeOf(const QObject *action);

// Checks split entry `splitModel` of `splitMenu` (by position); other values check nothing.
void checkSplitEntry(QMenu *splitMenu, int splitModel);

} // namespace InputMenu

// The menu requests of the splice-input tree and the operations of their entries. The main
// window forwards its slots here; it keeps the input of the last request (bound to the wall
// current at the request) and the lock-out state. Every entry and the dialogs it opens act on
// that input: the store's record of it, and the processor while its wall is the current one
// (BoundInput); nothing here changes the work state.
class InputContextMenu : public QObject
{
    Q_OBJECT
public:
    explicit InputContextMenu(QWidget *window);

    int currentInput() const { return curInputIndex; }
    bool menuAllowed() const { return rightMenuAllowed; }
    QTimer *lockTimer() const { return rightMenuTimer; }

    // Fills `menu` for `record`: the actions and submenus of its board type, each action
    // connected to its operation here.
    void fillMenu(QMenu *menu, const InputInfo &record);

    // Runs the built menu: exec at the cursor by default. Tests inspect and trigger here.
    using MenuRunner = std::function<void(QMenu *)>;
    void setMenuRunner(MenuRunner runner);
    void setDialogRunner(DialogRunner runner);
    // Whether an operation that the processor carries out may go now (the caller tells the
    // operator when not); without a gate every one goes.
    using ProcessorGate = std::function<bool(const char *where)>;
    void setProcessorGate(ProcessorGate gate);
    // Runs a dialog of the input side of the main window as the launchers do.
    int runDialog(QDialog *dialog) const;

public slots:
    void requestMenu(QTreeWidget *tree, const QPoint &pos);
    void setCurSelectAction(QMenu *menu);
    void slotRightMenuDelayShow();

    void setADCChange();
    void setAutoChange();
    void setOSDChange();
    void setSizeChange();
    void setColorChange();
    void setEDIDChange();
    void setInputBoardSplit();
    void setInputBoardSplitFrom(QObject *action);
    void setInputBoardNetwork();

    void setInputOSD(InputOsdInfo osd, int kind);
    void setInputWinSize(QRect rect);
    void setInputConSize(QRect rect);

signals:
    // A split mode was stored and sent: the canvas repaints its windows.
    void splitModeChanged(int input, int mode);

private:
    bool processorAllowed(const char *where) const;
    // The input of the last request; before any request, the current wall's.
    BoundInput requestedOrCurrent() const;
    void setInputOSDOn(const BoundInput &input, const InputOsdInfo &osd, int kind);
    void setInputRectOn(const BoundInput &input, const QRect &rect, bool window);

    QWidget *window;
    int curInputIndex = 0;
    BoundInput requested;
    bool rightMenuAllowed = true;
    QTimer *rightMenuTimer;
    MenuRunner menuRunner;
    DialogRunner dialogRunner;
    ProcessorGate processorGate;
};
