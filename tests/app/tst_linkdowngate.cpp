/*
 * Plays the operator at the client's window against a fake processor and checks what each action
 * leaves behind. A data row names a link state and usually a control: bringDown() builds or reuses
 * a window in that state, picture() records the local state, perform() works the control, and the
 * test compares the pictures, the message boxes and the commands that arrived. The window is
 * shared between rows of one state, so a test that changes the link must clear windowUp for the
 * next row to get a fresh one. Globals, link timings and the click delay are process-wide, so
 * their values carry over from one test to the next until something sets them again.
 */
#include <QTest>

#include "tests/app/dialogwatch.h"
#include "tests/app/linkedwindow.h"
#include "app/answerwatch.h"
#include "app/inputmenu.h"
#include "link/sendchecks.h"
#include "video/cfgonvifconfig.h"
#include "wall/savemodedialog.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <functional>
#include <memory>

// The controls that change the processor's wall, its resolution or an input's split, the
// launchers' steps around their dialogs and the scene save, with the chosen link down however
// it went down: each is refused and told at the moment it is done (also when the link went down
// while its dialog was open), nothing is stored, drawn or written, and nothing reaches the
// processor. With the demonstration link and in centralised control they keep their local
// effect.
class tst_LinkDownGate : public QObject, private LinkedWindow
{
    Q_OBJECT

public:
    // The first five are states bringDown() leaves with the link already down. DropWhileOpen is
    // handed over with the link up, and the last two run without the LAN button ever being
    // pressed.
    enum State {
        Discon,
        FailedLanPress,
        StartWithoutAnswer,
        ProcessorDisconnect,
        UnansweredCheck,
        DropWhileOpen, // the link goes down while the control's dialog is open
        Demonstration,
        Centralised,
    };
    // Q_ENUM also makes the type known to the meta-type system, which addColumn<State>() and
    // QFETCH need to carry it through the data table.
    Q_ENUM(State)

    enum Control {
        WallButton,
        VideoWallCombo,
        OutputResolution,
        SaveScene,
        IPStreamMode,
        // perform() finds the button name at index control - ColourLauncher, so the three
        // launchers must stay adjacent and in this order.
        ColourLauncher,
        VideoWallLauncher,
        SwitchingEffectsLauncher,
        // The refresh buttons: the operator's queries.
        RefreshWalls,
        // The four refresh values are used as an index counted from RefreshWalls, so their order
        // must match the button names in perform().
        RefreshInputs,
        RefreshScenes,
        RefreshWindows,
    };
    Q_ENUM(Control)

private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusedWhileTheLinkIsDown_data();
    void refusedWhileTheLinkIsDown();
    void localEffectWithoutAProcessor_data();
    void localEffectWithoutAProcessor();
    void theSyncRestoresTheCanvasAfterARefusedQuery_data();
    void theSyncRestoresTheCanvasAfterARefusedQuery();
    void aFailedWallReReadKeepsTheWindows();
    void aRefusedControlShowsTheStoredState_data();
    void aRefusedControlShowsTheStoredState();

private:
    // The local state a control could change, flattened to numbers and strings so that a failed
    // comparison prints the difference.
    struct Picture
    {
        int workState = -1;
        // Kept apart from workState because a wall switch has to move both the window's selection
        // and the canvas; a half-done switch would show in one of them.
        int canvasWall = -1;
        QStringList windows;
        QStringList scenes;
        int resolution = -1;
        // One entry per input of wall 0, at the input's index.
        QList<int> splits;
        QStringList snapshots;
        bool operator==(const Picture &o) const
        {
            return workState == o.workState && canvasWall == o.canvasWall && windows == o.windows
                && scenes == o.scenes && resolution == o.resolution && splits == o.splits && snapshots == o.snapshots;
        }
    };
    Picture picture() const;
    WorkArea *canvas() const { return w->findChild<WorkArea *>(QStringLiteral("workArea")); }
    // A window whose link is down in `state`, kept for the rows of that state.
    bool bringDown(State state);
    void grantRights();
    // Does what the operator does with the control; `inDialog` runs while its dialog is open.
    void perform(Control control, const std::function<void()> &inDialog);
    // Waits until everything handed to the link before now has left it: a query sent after it
    // has reached the processor. Then what the processor got, link checks left out.
    void dropTheLink();

    // Renewed before the control is worked, so its messages belong to that row alone.
    std::unique_ptr<DialogWatch> watch;
    // The state the present window was built for; it means something only while windowUp is true.
    State shared = Demonstration;
    // Cleared before a rebuild and set as bringDown()'s last step, so a window whose preparation
    // failed halfway is not reused.
    bool windowUp = false;
    int clickDelay = 0;
};

// Messages are recorded as title, bar and text. The status bar carries the text alone, so the
// tests put the title in front before comparing the two.
static const QString kRefusal = QStringLiteral("Primit | Communication disconnection");
// The refusal names what the status bar shows: an unanswered check is the processor's silence.
static QString refusalIn(tst_LinkDownGate::State state)
{
    return state == tst_LinkDownGate::UnansweredCheck ? QStringLiteral("Primit | The processor does not answer")
                                                      : kRefusal;
}

void tst_LinkDownGate::initTestCase()
{
    prepareApplication();
    // The delay is a static of WorkWinFrame; the old value is kept here for cleanupTestCase() to
    // put back.
    clickDelay = WorkWinFrame::singleClickDelayMs;
    WorkWinFrame::singleClickDelayMs = 20;
}

void tst_LinkDownGate::cleanupTestCase()
{
    watch.reset();
    tearDown();
    WorkWinFrame::singleClickDelayMs = clickDelay;
    // bringDown() sets this to false for Centralised, which may have been the last state used.
    Globals::appCtrlType = true;
}

// Resolution and splits are read from wall 0 whichever wall is shown, so the rows that compare
// them need the first wall to be the current one.
tst_LinkDownGate::Picture tst_LinkDownGate::picture() const
{
    Picture p;
    p.workState = w->getWorkState();
    p.canvasWall = canvas()->getWallInfo().workIndex;
    for (WorkWinFrame *f : canvas()->windowList(true)) {
        const WindowInfo info = f->getWindowInfo();
        // Window 3 showing input 1 at the origin, 960 by 540, becomes "3 1 0,0 960x540", so a
        // change of place, size or input shows as well as a lost window.
        p.windows << QStringLiteral("%1 %2 %3,%4 %5x%6")
                         .arg(info.winId)
                         .arg(info.inputINdex)
                         .arg(info.winRect.x())
                         .arg(info.winRect.y())
                         .arg(info.winRect.width())
                         .arg(info.winRect.height());
    }
    for (int i = 0; i < canvas()->getModeListCount(); ++i) {
        const ModeInfo m = canvas()->getModeList(i);
        // Entries numbered 0 do not count as scenes. That is why one saved scene makes the list
        // exactly one longer, although getModeListCount() may cover more entries.
        if (m.number != 0)
            p.scenes << QStringLiteral("%1 %2").arg(m.number).arg(m.name);
    }
    p.resolution = Globals::getWallInfo(0).resolutionIndex;
    for (int i = 0; i < Globals::getInputInfoLenght(0); ++i)
        p.splits << Globals::getInputInfo(0, i).ipsSplitModel;
    // The files themselves are listed, so a snapshot written by a save that was then refused would
    // be noticed even if no scene was added.
    p.snapshots = filesBelow(root->filePath(QStringLiteral("AppInfo/Snapshoot")));
    return p;
}

// Gives the current user the rights these controls ask for, so that what stops a control in a row
// is the link and not a missing right.
void tst_LinkDownGate::grantRights()
{
    Permission user = Globals::getCurrentUser();
    // Walks over pointers to the bool members of MachinePermission, so another right is added by
    // extending this list.
    for (bool MachinePermission::*right : {&MachinePermission::SpliceConfig, &MachinePermission::AdjustColor,
                                           &MachinePermission::Resolution, &MachinePermission::ChannelConfig})
        user.machine.*right = true;
    user.level = Permission::Administrator;
    Globals::setCurrentUser(user);
    // The user is held twice, as the current user and as an entry of the user table; both get the
    // same rights so they do not disagree.
    Globals::setUserInfoEdit(user, Globals::userIndex);
}

// Returns true with a window ready for the row, or false as soon as a step fails or times out. The
// order matters: sync first, then the local preparation, and the link goes down last, because
// nothing could be synced after that.
bool tst_LinkDownGate::bringDown(State state)
{
    // The rows of DropWhileOpen take the link down themselves, so the window one of them leaves
    // behind no longer fits the state and a new one is built each time.
    const bool sharedWindow = state != DropWhileOpen;
    if (windowUp && sharedWindow && shared == state)
        return true;
    watch.reset();
    tearDown();
    windowUp = false;
    // Set before the window is built, so it starts in the right kind of control.
    Globals::appCtrlType = state != Centralised;
    if (!startProcessor())
        return false;
    device.reset(new FakeDevice);
    device->serveUdp(processor.get());
    if (!buildLinkedWindow())
        return false;
    w->resize(1280, 760);
    if (state == StartWithoutAnswer) {
        // A run that synced the walls, closed; then a start while the processor is silent.
        w->show();
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
        if (!waitForSyncEnd())
            return false;
        // The first run has to be gone before the second is built. The raw pointer is cleared with
        // it, so nothing can reach the closed window in between.
        w->close();
        driven.reset();
        w = nullptr;
        if (!buildLinkedWindow())
            return false;
        w->resize(1280, 760);
        // The processor falls silent before the window is shown. With the network as the login
        // choice the start tries the link by itself, so no button is pressed here.
        device->setBehaviour(FakeDevice::Silent);
        // Shortens the wait for the check that will go unanswered. The value stays in force
        // afterwards, so a test that reconnects has to raise it again.
        Appproject::linkTimings.connCheckMs = 200;
        LinkReach::setLoginChoice(LinkNetwork);
        DialogWatch failed;
        w->show();
        if (!QTest::qWaitFor([&failed] { return failed.count(QStringLiteral("Connection Failed!!!")) == 1; }, 20000))
            return false;
    } else {
        w->show();
    }
    // The demonstration and centralised states skip this, so they keep the local data they started
    // with and ask the processor for nothing.
    if (state != StartWithoutAnswer && state != Demonstration && state != Centralised) {
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
        if (!waitForSyncEnd())
            return false;
        const FakeDeviceConfig::Wall &wall = device->config().walls.at(0);
        // The sync's end is not enough: the scene and window queries leave as it ends, so their
        // replies come later. Without this wait the picture taken before the control could be half
        // filled and then differ for no fault of the control.
        if (!QTest::qWaitFor([&] { return canvas()->windowList(true).size() == wall.windows.size(); }, 20000)
            || !QTest::qWaitFor([&] { return picture().scenes.size() == wall.scenes.size(); }, 20000))
            return false;
    }
    // A second wall to switch to also where no processor reported one.
    auto *walls = w->findChild<QWidget *>(QStringLiteral("widgetScreenWall"));
    // The wall button rows click splice_1, so wall 1 needs a button. Where it has none, the wall
    // is marked active and the strip of buttons is built anew.
    if (!walls->findChild<QAbstractButton *>(QStringLiteral("splice_1"))) {
        Globals::setWallActive(1, true);
        qDeleteAll(walls->children());
        w->setGroupBoxScreenWallInit();
    }
    if (!QTest::qWaitFor([this] { return !canvas()->getScreenRects().isEmpty(); }, 20000))
        return false;
    grantRights();
    // The wall's third input carries IP streams.
    InputInfo ipStream = Globals::getInputInfo(0, 2);
    // Done after the sync, whose input data could otherwise replace it. Index 2 is also the split
    // that localEffectWithoutAProcessor() reads back.
    ipStream.source = InputInfo::IpStreamSource;
    ipStream.state = true;
    Globals::setInputInfoItem(0, 2, ipStream);
    switch (state) {
    case Discon:
        takeLinkDown(LinkLoss::Discon);
        break;
    case FailedLanPress:
        takeLinkDown(LinkLoss::FailedLanPress);
        break;
    case ProcessorDisconnect:
        takeLinkDown(LinkLoss::ProcessorDisconnect);
        break;
    case UnansweredCheck:
        // The processor stops answering; the operator re-asserts the link of the wall shown. The
        // check left unanswered for the watch's time is the processor's silence.
        device->setBehaviour(FakeDevice::Silent);
        w->findChild<AnswerWatch *>()->setSilenceMs(300);
        w->slot_setScnWallSync();
        // First the check must have arrived, which proves it was sent and merely left unanswered;
        // only then is the link expected to count as down.
        if (!device->waitForCommand(QStringLiteral("<get,controlsys,sysstate,network>"))
            || !QTest::qWaitFor([] { return LinkReach::linkDown(); }, 20000))
            return false;
        break;
    // Nothing to do for a start without an answer, where the link is already down, nor for the
    // three states that begin without a loss.
    default:
        break;
    }
    // Guards the rows against passing or failing for the wrong reason: a state that promises a
    // lost link must really have one before the window is handed out.
    if (state != DropWhileOpen && state != Demonstration && state != Centralised && !LinkReach::linkDown())
        return false;
    windowUp = true;
    shared = state;
    return true;
}

// The processor announces the disconnect and the event loop runs until the window shows it. A
// failing QVERIFY returns from this helper only, so the caller goes on, with the failure already
// recorded.
void tst_LinkDownGate::dropTheLink()
{
    processor->reply("<linkstate,disconnect>");
    QVERIFY(QTest::qWaitFor([this] { return linkShownDown(); }, 20000));
}

// The dialogs that are operated here are shown by a runner given to the window or the input menu,
// instead of blocking in their own modal loop. The runner calls `inDialog` after the dialog is up
// and before the choice is made, which is the moment a dropping link has to be noticed. Controls
// without a dialog ignore `inDialog`.
void tst_LinkDownGate::perform(Control control, const std::function<void()> &inDialog)
{
    const auto run = [&inDialog] {
        if (inDialog)
            inDialog();
    };
    switch (control) {
    case WallButton:
        w->findChild<QWidget *>(QStringLiteral("widgetScreenWall"))
            ->findChild<QAbstractButton *>(QStringLiteral("splice_1"))
            ->click();
        return;
    case VideoWallCombo: {
        // QVERIFY2 returns without a value, so it cannot stand in a runner that returns int. The
        // result is carried out in a flag and checked after the click.
        bool exposed = false;
        w->launcherRun = [&run, &exposed](QDialog *d) {
            d->show();
            exposed = QTest::qWaitForWindowExposed(d);
            run();
            d->findChild<QComboBox *>(QStringLiteral("cmbxScnWall"))->setCurrentIndex(1);
            return int(QDialog::Rejected);
        };
        w->findChild<QAbstractButton *>(QStringLiteral("btnSpliceConfig"))->click();
        // The runner refers to locals of this block, so it must not outlive it.
        w->launcherRun = nullptr;
        QVERIFY2(exposed, "the wall dialog was not shown");
        return;
    }
    case OutputResolution: {
        auto *box = w->findChild<QComboBox *>(QStringLiteral("cmbResolution"));
        // Picks an entry that differs from the present one: 0 gives 1, and any other index gives
        // 0.
        const int other = box->currentIndex() == 0 ? 1 : 0;
        box->setCurrentIndex(other);
        // Setting the index from code does not emit activated(), which QComboBox keeps for a
        // choice made by the user, so it is emitted by hand.
        emit box->activated(other);
        return;
    }
    case SaveScene: {
        // The operator takes the proposed number and name.
        QTimer confirm;
        // Started before the click because the click does not return while the save dialog is
        // open; the timer then fires inside the dialog's event loop. If no dialog is visible the
        // handler finds nothing to press.
        confirm.setSingleShot(true);
        connect(&confirm, &QTimer::timeout, this, [&run] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<SaveModeDialog *>(top); d && d->isVisible()) {
                    run();
                    d->findChild<QPushButton *>(QStringLiteral("btnConfrim"))->click();
                }
        });
        confirm.start(5);
        w->findChild<QAbstractButton *>(QStringLiteral("btnSaveMode"))->click();
        return;
    }
    case IPStreamMode: {
        bool ready = false;
        w->findChild<InputContextMenu *>()->setDialogRunner([&run, &ready](QDialog *d) {
            d->show();
            auto *tree = d->findChild<QTreeView *>(QStringLiteral("treeViewOnvif"));
            // The split buttons act on the input chosen in the tree, so a click before the tree
            // has a current entry would test nothing.
            ready = QTest::qWaitForWindowExposed(d)
                && QTest::qWaitFor([tree] { return tree->currentIndex().isValid(); }, 20000);
            run();
            d->findChild<QToolButton *>(QStringLiteral("toolButton_splictModelSel_3"))->click();
            return int(QDialog::Rejected);
        });
        // Calls the slot by name; if no such slot can be invoked the call returns false and the
        // test fails here.
        QVERIFY(QMetaObject::invokeMethod(w, "on_btnOnvif_clicked"));
        w->findChild<InputContextMenu *>()->setDialogRunner(nullptr);
        QVERIFY2(ready, "the stream dialog was not shown with its input chosen");
        return;
    }
    case ColourLauncher:
    case VideoWallLauncher:
    case SwitchingEffectsLauncher: {
        static const char *const buttons[] = {"btnColorAdjust", "btnSpliceConfig", "btnSwitchStation"};
        // The dialog is neither shown nor operated. It counts as closed at once, which leaves just
        // the launcher's own steps before and after it.
        w->launcherRun = [&run](QDialog *) {
            run();
            return int(QDialog::Rejected);
        };
        // VideoWallLauncher - ColourLauncher is 1, which gives btnSpliceConfig, the same button
        // the Video Wall combo case opens its dialog with.
        w->findChild<QAbstractButton *>(QLatin1String(buttons[control - ColourLauncher]))->click();
        w->launcherRun = nullptr;
        return;
    }
    case RefreshWalls:
    case RefreshInputs:
    case RefreshScenes:
    case RefreshWindows: {
        static const char *const buttons[] = {"pbtnUpdateWallInfo", "pbtnUpdateCh", "pbtnUpdateModel", "pbtnUpdateWin"};
        // RefreshScenes - RefreshWalls is 2, which gives pbtnUpdateModel.
        w->findChild<QAbstractButton *>(QLatin1String(buttons[control - RefreshWalls]))->click();
        return;
    }
    }
}

// Five states with all twelve controls, and the dropping link with the five marked as having a
// dialog, give 65 rows. The state is the outer loop so that neighbouring rows can share a window;
// the other way round nearly each row would rebuild it.
void tst_LinkDownGate::refusedWhileTheLinkIsDown_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<Control>("control");
    QTest::addColumn<bool>("told"); // the refusal box; a launcher only leaves its steps out
    QTest::addColumn<QStringList>("sentWhileUp"); // before the link dropped
    const struct
    {
        const char *name;
        State state;
    } states[] = {{"Discon", Discon},
                  {"a failed LAN press", FailedLanPress},
                  {"a start without an answer", StartWithoutAnswer},
                  {"linkstate disconnect", ProcessorDisconnect},
                  {"an unanswered check", UnansweredCheck},
                  {"the link dropping while the dialog is open", DropWhileOpen}};
    const struct
    {
        const char *name;
        Control control;
        bool told;
        // Whether the control gets a row in which the link drops while its dialog is open.
        bool hasDialog;
    } controls[] = {{"wall button", WallButton, true, false},
                    {"Video Wall combo", VideoWallCombo, true, true},
                    {"Output Resolution", OutputResolution, true, false},
                    {"Save Scene", SaveScene, true, true},
                    {"IP Streaming Mode", IPStreamMode, true, true},
                    {"Color closed", ColourLauncher, false, true},
                    {"Settings VideoWall closed", VideoWallLauncher, false, false},
                    {"Switching Effects closed", SwitchingEffectsLauncher, false, true},
                    {"wall data refresh", RefreshWalls, true, false},
                    {"input data refresh", RefreshInputs, true, false},
                    {"scene refresh", RefreshScenes, true, false},
                    {"window refresh", RefreshWindows, true, false}};
    for (const auto &s : states) {
        for (const auto &c : controls) {
            if (s.state == DropWhileOpen && !c.hasDialog)
                continue;
            // The controller configuration stores the wall shown when it opens.
            const QStringList sentWhileUp = s.state == DropWhileOpen && c.control == VideoWallCombo
                ? QStringList{QStringLiteral("<save,current,0>")}
                : QStringList();
            QTest::addRow("%s, after %s", c.name, s.name) << s.state << c.control << c.told << sentWhileUp;
        }
    }
}

void tst_LinkDownGate::refusedWhileTheLinkIsDown()
{
    QFETCH(State, state);
    QFETCH(Control, control);
    QFETCH(bool, told);
    QFETCH(QStringList, sentWhileUp);
    QVERIFY(bringDown(state));
    const Picture before = picture();
    // Forgets the queries of the sync that prepared the window; what arrives from here on was
    // caused by the control.
    device->clearCommands();
    watch.reset(new DialogWatch);

    // The std::function is spelled out because a lambda and nullptr have no common type for the
    // conditional operator.
    perform(control, state == DropWhileOpen ? std::function<void()>([this] { dropTheLink(); }) : nullptr);
    // The whole list is compared, so a second refusal or any other box fails the row too.
    QCOMPARE(watch->messages, told ? QStringList{refusalIn(state)} : QStringList());
    const Picture after = picture();
    // Compared member by member, so a failure names the part that changed.
    QCOMPARE(after.workState, before.workState);
    QCOMPARE(after.canvasWall, before.canvasWall);
    QCOMPARE(after.windows, before.windows);
    QCOMPARE(after.scenes, before.scenes);
    QCOMPARE(after.resolution, before.resolution);
    QCOMPARE(after.splits, before.splits);
    QCOMPARE(after.snapshots, before.snapshots);
    QCOMPARE(reachedTheProcessor(), sentWhileUp);
    // A refused control must not bring the link back either, or the checks above would have looked
    // at another state.
    QVERIFY(LinkReach::linkDown());
    // The status bar says what the gates did.
    const QString status = w->findChild<QLabel *>(QStringLiteral("labelstate"))->text();
    QCOMPARE(QStringLiteral("Primit | ") + status, refusalIn(state));
}

void tst_LinkDownGate::localEffectWithoutAProcessor_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<Control>("control");
    for (State s : {Demonstration, Centralised}) {
        const char *name = s == Demonstration ? "the demonstration" : "centralised control";
        QTest::addRow("wall button, %s", name) << s << WallButton;
        QTest::addRow("Output Resolution, %s", name) << s << OutputResolution;
        QTest::addRow("Save Scene, %s", name) << s << SaveScene;
        QTest::addRow("IP Streaming Mode, %s", name) << s << IPStreamMode;
    }
}

void tst_LinkDownGate::localEffectWithoutAProcessor()
{
    QFETCH(State, state);
    QFETCH(Control, control);
    QVERIFY(bringDown(state));
    const Picture before = picture();
    watch.reset(new DialogWatch);
    // Counts datagrams rather than commands, so even a link check sent by the control would be
    // noticed at the end.
    const int datagrams = processor->datagrams().size();

    perform(control, nullptr);
    QCOMPARE(watch->count(QStringLiteral("Communication disconnection")), 0);
    const Picture after = picture();
    switch (control) {
    case WallButton:
        QCOMPARE(after.workState, 1);
        QCOMPARE(after.canvasWall, 1);
        // Back to the first wall for the rows after.
        w->findChild<QWidget *>(QStringLiteral("widgetScreenWall"))
            ->findChild<QAbstractButton *>(QStringLiteral("splice_0"))
            ->click();
        // The window is shared with the next rows, and picture() reads resolution and splits from
        // wall 0, so those rows must not start on wall 1.
        QCOMPARE(w->getWorkState(), 0);
        break;
    case OutputResolution:
        QVERIFY(after.resolution != before.resolution);
        break;
    case SaveScene:
        QCOMPARE(after.scenes.size(), before.scenes.size() + 1);
        break;
    case IPStreamMode:
        // Input index 2 carries the stream, and the button with suffix 3 stores split 3. value()
        // gives 0 for a missing index, so a short list fails the comparison instead of reading
        // past the end.
        QCOMPARE(after.splits.value(2), 3);
        break;
    default:
        break;
    }
    QCOMPARE(processor->datagrams().size(), datagrams);
}

void tst_LinkDownGate::theSyncRestoresTheCanvasAfterARefusedQuery_data()
{
    QTest::addColumn<State>("state");
    QTest::newRow("Discon") << Discon;
    QTest::newRow("a failed LAN press") << FailedLanPress;
    QTest::newRow("a start without an answer") << StartWithoutAnswer;
    QTest::newRow("linkstate disconnect") << ProcessorDisconnect;
    QTest::newRow("an unanswered check") << UnansweredCheck;
}

// The window refresh, which would empty the canvas, is refused while the link is down; once the
// processor answers again the LAN button's sync asks its queries and the canvas shows the
// processor's wall whole.
void tst_LinkDownGate::theSyncRestoresTheCanvasAfterARefusedQuery()
{
    QFETCH(State, state);
    QVERIFY(bringDown(state));
    const QStringList windowsBefore = picture().windows;
    device->clearCommands();
    watch.reset(new DialogWatch);
    perform(RefreshWindows, nullptr);
    QCOMPARE(watch->messages, QStringList{refusalIn(state)});
    QCOMPARE(picture().windows, windowsBefore);
    QCOMPARE(reachedTheProcessor(), QStringList());
    watch.reset();

    // The window leaves its state: the link comes back.
    windowUp = false;
    // Needed for the two states in which the processor was made silent; for the others it already
    // answers.
    device->setBehaviour(FakeDevice::Answer);
    // Undoes the 200 ms check of a start without an answer, which could otherwise give up on the
    // reconnection too early.
    Appproject::linkTimings.connCheckMs = kPatientCheckMs;
    // Zeroed before the click, so that waitForSyncEnd() waits for this sync and is not satisfied
    // by the earlier one.
    finished = 0;
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd());
    QVERIFY(!LinkReach::linkDown());
    const FakeDeviceConfig::Wall &wall = device->config().walls.at(0);
    // Three fixed queries, one per input, then scenes and windows. With two inputs the middle part
    // is webinputmain,1,0,0 and webinputmain,1,0,1. The commands were cleared before the refused
    // refresh, so a match cannot come from the first sync.
    QStringList queries{QStringLiteral("<webget,websplitnum,1>"), QStringLiteral("<webget,matrix,1,0>"),
                        QStringLiteral("<webget,webscreennum,1,0>")};
    for (int i = 0; i < wall.inputs.size(); ++i)
        queries << QStringLiteral("<webget,webinputmain,1,0,%1>").arg(i);
    queries << QStringLiteral("<webget,webmode,1,0>") << QStringLiteral("<webget,windata,1,0>");
    // The last two leave as the sync ends.
    for (const QString &query : queries)
        QVERIFY2(device->waitForCommand(query), qPrintable(query));
    QTRY_COMPARE_WITH_TIMEOUT(canvas()->windowList(true).size(), wall.windows.size(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(picture().scenes.size(), wall.scenes.size(), 20000);
    QStringList windows;
    for (const FakeDeviceConfig::Window &win : wall.windows)
        windows << QStringLiteral("%1 %2").arg(win.id).arg(win.input);
    QStringList shown;
    for (WorkWinFrame *f : canvas()->windowList(true))
        shown << QStringLiteral("%1 %2").arg(f->getWindowInfo().winId).arg(f->getWindowInfo().inputINdex);
    // The canvas may hold the windows in another order than the processor's list, so both sides
    // are sorted before comparing.
    shown.sort();
    windows.sort();
    QCOMPARE(shown, windows);
}

namespace {

// Brings a window list into the sorted "id input" form, in which canvas, store and processor can
// be compared whatever their order. Position and size are left out.
QStringList windowsOf(const StoreWinList &list)
{
    QStringList out;
    for (const StoreWinInfo &win : list)
        out << QStringLiteral("%1 %2").arg(win.winInfo.winId).arg(win.winInfo.inputINdex);
    out.sort();
    return out;
}

} // namespace

// The processor stops answering during the re-read a wall switch starts: the wall keeps the
// windows last read of it, on the canvas and in the store, until the processor's list comes; when
// the processor answers again the re-read is done again without the operator, the canvas ends as
// the processor's wall, and what was refused meanwhile never reaches the processor.
void tst_LinkDownGate::aFailedWallReReadKeepsTheWindows()
{
    // Builds its own window instead of using bringDown(), because the timings must be shortened
    // after the processor is started and before the window syncs.
    watch.reset();
    tearDown();
    windowUp = false;
    Globals::appCtrlType = true;
    QVERIFY(startProcessor());
    // The sync gives up after a second without an answer.
    Appproject::linkTimings.syncTickMs = 10;
    Appproject::linkTimings.noAnswerMs = 300;
    device.reset(new FakeDevice);
    device->serveUdp(processor.get());
    QVERIFY(buildLinkedWindow());
    w->resize(1280, 760);
    w->show();
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd());
    grantRights();
    const auto shown = [this] {
        StoreWinList list;
        for (WorkWinFrame *f : canvas()->windowList(true))
            list.append(StoreWinInfo{f->getWindowInfo(), {}});
        return windowsOf(list);
    };
    const auto held = [this](int wall) {
        QStringList out;
        for (const FakeDeviceConfig::Window &win : device->config().walls.at(wall).windows)
            out << QStringLiteral("%1 %2").arg(win.id).arg(win.input);
        out.sort();
        return out;
    };
    const QStringList wall0 = held(0);
    // With fewer windows a canvas that lost part of them could hardly be told from a whole one.
    QVERIFY(wall0.size() >= 2);
    QTRY_COMPARE_WITH_TIMEOUT(shown(), wall0, 20000);
    QVERIFY(clickWall(1));
    QTRY_COMPARE_WITH_TIMEOUT(shown(), held(1), 20000);

    // Back to the first wall: the processor stops at the re-read's first query.
    const QMetaObject::Connection stop
        = connect(device.get(), &FakeDevice::commandArrived, this, [this](const QString &command) {
              // The wall switch's re-read starts with this query, so the processor stops before it
              // has answered anything about the wall.
              if (command.startsWith(QLatin1String("<webget,websplitnum,")))
                  device->setBehaviour(FakeDevice::Stopped);
          });
    // The canvas is looked at on every turn of the event loop until the sync after the processor
    // went on ends: then the list is asked, and the canvas waits for it.
    int fewest = wall0.size();
    bool resumed = false;
    bool listAsked = false;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        // Looks taken while the canvas still shows wall 1 are skipped, since that wall's own
        // window count says nothing about the first wall.
        if (!listAsked && canvas()->getWallInfo().workIndex == 0)
            fewest = qMin(fewest, int(canvas()->windowList(true).size()));
    });
    // The sync that fails may end with this signal as well, so it counts only once the processor
    // has resumed.
    const QMetaObject::Connection asked
        = connect(w, &Appproject::sgn_finishSyncDevInfo, this, [&] { listAsked = listAsked || resumed; });
    // An interval of 0 fires whenever the event loop has handled its pending events. It is started
    // before the click so that the switch itself is watched too.
    look.start(0);
    watch.reset(new DialogWatch);
    w->findChild<QWidget *>(QStringLiteral("widgetScreenWall"))
        ->findChild<QAbstractButton *>(QStringLiteral("splice_0"))
        ->click();
    QTRY_COMPARE_WITH_TIMEOUT(watch->count(QStringLiteral("Sync Data Failed!!!")), 1, 20000);
    // The repeated re-read begins with the same query and would stop the processor again if this
    // connection stayed.
    disconnect(stop);
    // The wall stays chosen although its re-read failed.
    QCOMPARE(w->getWorkState(), 0);
    QCOMPARE(shown(), wall0);
    QCOMPARE(windowsOf(Globals::getWallInfo(0).winList), wall0);

    // Refused while the processor is silent, as the status bar says: a change of the output
    // resolution.
    QTRY_VERIFY_WITH_TIMEOUT(LinkReach::linkDown(), 20000);
    const QString silence = QStringLiteral("The processor does not answer");
    const QString refusal = QStringLiteral("Primit | ") + silence;
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("labelstate"))->text(), silence);
    perform(OutputResolution, nullptr);
    QCOMPARE(watch->count(refusal), 1);
    QCOMPARE(shown(), wall0);

    // The processor goes on: it reads what waited, and what the client sends from then on.
    finished = 0;
    device->clearCommands();
    // Set before the processor resumes, so that the end of the very next sync is the one that ends
    // the looking.
    resumed = true;
    device->resume();
    // No button is pressed between resume() and here: the client has to start this sync on its
    // own.
    QVERIFY(waitForSyncEnd());
    QVERIFY(device->waitForCommand(QStringLiteral("<webget,windata,1,0>")));
    QTRY_COMPARE_WITH_TIMEOUT(shown(), wall0, 20000);
    look.stop();
    disconnect(asked);
    // Equal means that no look found the first wall with fewer windows than were last read of it.
    QCOMPARE(fewest, wall0.size());
    QVERIFY(!LinkReach::linkDown());
    // Only the link's checks and queries: nothing that was refused.
    const QStringList commands = device->commands();
    // Commands starting with <get, or <webget, survive the filter. Something like <save,current,0>
    // would be dropped and make the two lists differ.
    QCOMPARE(commands.filter(QRegularExpression(QStringLiteral("^<(web)?get,"))), commands);
    QCOMPARE(watch->count(refusal), 1);
    watch.reset();
    // This window runs with shortened timings, so it is not left for another test.
    tearDown();
}

namespace {

// The names of the buttons below `parent` named from `prefix` that are checked.
QString checkedButtons(const QWidget *parent, const QString &prefix)
{
    QStringList names;
    for (const QAbstractButton *b : parent->findChildren<QAbstractButton *>()) {
        if (b->objectName().startsWith(prefix) && b->isChecked())
            names << b->objectName();
    }
    names.sort();
    // With two buttons checked the result is for example "splice_0 splice_1", and with none it is
    // empty. Neither equals a single stored name, so a group left in a wrong state fails as well.
    return names.join(QLatin1Char(' '));
}

} // namespace

// The test picks its branch by these texts, partly by their beginning or end. A name that matches
// no branch falls into the last one, which handles the window and straight models.
void tst_LinkDownGate::aRefusedControlShowsTheStoredState_data()
{
    QTest::addColumn<QString>("control");
    for (const char *control : {"IP Streaming Mode", "Output Resolution", "wall button", "Video Wall combo",
                                "background picture on", "background picture off", "banner on", "banner off",
                                "window model", "straight model"})
        QTest::newRow(control) << QString::fromLatin1(control);
}

// A checkable button or a list the link refused shows what is stored, not what the click chose.
void tst_LinkDownGate::aRefusedControlShowsTheStoredState()
{
    QFETCH(QString, control);
    QVERIFY(bringDown(Discon));
    device->clearCommands();
    watch.reset(new DialogWatch);
    const auto find = [this](const char *name) { return w->findChild<QAbstractButton *>(QLatin1String(name)); };
    QString shown;
    QString stored;
    // What the control shows while the refusal's box stands, where it is a button of the window.
    std::function<QString()> shownNow;
    QString shownWhileTold;
    watch->onMessage = [&] {
        if (shownNow)
            shownWhileTold = shownNow();
    };
    // The hook refers to locals of this function while the watch is a member that lives on. A
    // failing QVERIFY returns early, so a destructor removes the hook on each way out, before
    // those locals are gone.
    struct Unhook
    {
        DialogWatch *watch;
        ~Unhook() { watch->onMessage = nullptr; }
    } unhook{watch.get()};
    if (control == QLatin1String("IP Streaming Mode")) {
        // The split styles' buttons, in style order.
        static const char *const styles[] = {"0", "1", "2", "3", "5", "6"};
        const QString prefix = QStringLiteral("toolButton_splictModelSel_");
        bool ready = false;
        w->findChild<InputContextMenu *>()->setDialogRunner([&](QDialog *d) {
            d->show();
            auto *tree = d->findChild<QTreeView *>(QStringLiteral("treeViewOnvif"));
            ready = QTest::qWaitForWindowExposed(d)
                && QTest::qWaitFor([tree] { return tree->currentIndex().isValid(); }, 20000);
            d->findChild<QToolButton *>(prefix + QLatin1Char('3'))->click();
            // Read while the dialog still exists, right after the refused click.
            shown = checkedButtons(d, prefix);
            const int split = Globals::getInputInfo(0, 2).ipsSplitModel;
            stored = prefix + QLatin1String(styles[split >= 0 && split < 6 ? split : 0]);
            return int(QDialog::Rejected);
        });
        QVERIFY(QMetaObject::invokeMethod(w, "on_btnOnvif_clicked"));
        w->findChild<InputContextMenu *>()->setDialogRunner(nullptr);
        QVERIFY2(ready, "the stream dialog was not shown with its input chosen");
        // If style 3 were stored already, the click would choose what is shown anyway and prove
        // nothing.
        QVERIFY(stored != prefix + QLatin1Char('3'));
    } else if (control == QLatin1String("Output Resolution")) {
        perform(OutputResolution, nullptr);
        shown = QString::number(w->findChild<QComboBox *>(QStringLiteral("cmbResolution"))->currentIndex());
        stored = QString::number(Globals::getWallInfo(w->getWorkState()).resolutionIndex);
    } else if (control == QLatin1String("wall button")) {
        QWidget *strip = w->findChild<QWidget *>(QStringLiteral("widgetScreenWall"));
        shownNow = [strip] { return checkedButtons(strip, QStringLiteral("splice_")); };
        perform(WallButton, nullptr);
        shown = shownNow();
        stored = QStringLiteral("splice_%1").arg(w->getWorkState());
    } else if (control == QLatin1String("Video Wall combo")) {
        bool exposed = false;
        w->launcherRun = [&](QDialog *d) {
            d->show();
            exposed = QTest::qWaitForWindowExposed(d);
            auto *walls = d->findChild<QComboBox *>(QStringLiteral("cmbxScnWall"));
            const int edited = walls->currentIndex();
            // Takes an entry other than the wall being edited; after the refusal the list must be
            // back on that wall.
            walls->setCurrentIndex(edited == 0 ? 1 : 0);
            shown = QString::number(walls->currentIndex());
            stored = QString::number(edited);
            return int(QDialog::Rejected);
        };
        find("btnSpliceConfig")->click();
        w->launcherRun = nullptr;
        QVERIFY2(exposed, "the wall dialog was not shown");
    } else if (control.startsWith(QLatin1String("background picture"))
               || control.startsWith(QLatin1String("banner"))) {
        const bool background = control.startsWith(QLatin1String("background"));
        Permission user = Globals::getCurrentUser();
        // grantRights() does not include these two. They are set for the current user only, not in
        // the user table.
        user.machine.BackgroundConfig = user.machine.OSDConfig = true;
        Globals::setCurrentUser(user);
        QAbstractButton *on = find(background ? "btnBackpicOpen" : "btnOsdOpen");
        QAbstractButton *off = find(background ? "btnBackpicClose" : "btnOsdClose");
        shownNow = [on, off] { return QStringLiteral("%1 %2").arg(on->isChecked()).arg(off->isChecked()); };
        (control.endsWith(QLatin1String(" on")) ? on : off)->click();
        const WallInfo wall = Globals::getWallInfo(w->getWorkState());
        const bool flag = background ? wall.backpicFlag : wall.osdFlag;
        shown = shownNow();
        // With the flag set this is "1 0", on checked and off not. Using the flag and its opposite
        // requires exactly one button of the pair to be checked.
        stored = QStringLiteral("%1 %2").arg(flag).arg(!flag);
    } else {
        QAbstractButton *straight = find("btnStraightModel");
        QAbstractButton *open = find("btnOpenWinModel");
        shownNow = [straight, open] {
            return QStringLiteral("%1 %2").arg(straight->isChecked()).arg(open->isChecked());
        };
        // No stored value is read for the model, so the buttons' state before the click serves as
        // the reference. One of the two rows clicks the model already in force, the other the
        // opposite one.
        const QString before = shownNow();
        (control == QLatin1String("window model") ? open : straight)->click();
        shown = shownNow();
        stored = before;
    }
    QCOMPARE(watch->messages, QStringList{kRefusal});
    QCOMPARE(shown, stored);
    // The button has to be back already while the box is open, not just after it is closed.
    if (shownNow)
        QCOMPARE(shownWhileTold, stored);
    QCOMPARE(reachedTheProcessor(), QStringList());
}

QTEST_MAIN(tst_LinkDownGate)
#include "tst_linkdowngate.moc"
