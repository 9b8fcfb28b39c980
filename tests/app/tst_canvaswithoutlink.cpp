#include <QTest>

#include "tests/app/dialogwatch.h"
#include "tests/app/linkedwindow.h"
#include "tests/app/whenshown.h"
#include "app/inputchanges.h"
#include "app/inputmenu.h"
#include "config/input/cfgconfigosd.h"
#include "config/input/cfgsouresize.h"
#include "display/screenpower.h"
#include "wall/savemodedialog.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMap>
#include <QScopeGuard>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <memory>
#include <optional>

namespace {

// Runs the calls already queued on the GUI thread: one queued behind them has run.
bool queuedCallsRun()
{
    const auto ran = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(qApp, [ran] { *ran = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([ran] { return *ran; });
}

} // namespace

// The canvas's actions that only the processor can carry out (windows, scenes, sources), with
// the chosen link down however it went down (Discon, a failed LAN press, the processor's
// "<linkstate,disconnect>", a start without an answer, a processor that stopped answering): each
// is refused and told, as Clear is, and the canvas keeps what the processor shows. With the demonstration link they work on the
// canvas alone. The main window's other actions for the processor (the input tree's entries,
// the picture and banner switches, the display units' power) are refused the same way, their
// records and switches unchanged. Dialogs closed with nothing changed leave the canvas as the
// processor last showed it.
class tst_CanvasWithoutLink : public QObject, private LinkedWindow
{
    Q_OBJECT

public:
    enum Action {
        DropOnScreen,
        DragWindow,
        CloseWindow,
        RaiseWindow,
        SwitchSource,
        NewWindows,
        SaveScene,
        RecallScene,
        DeleteScene,
        InputOverlay,
        InputWindowSize,
        InputSplitMode,
        RenameInput,
        PictureOn,
        PictureOff,
        BannerOn,
        BannerOff,
        ScreensOn,
        ScreensOff,
        RubberBand,
        MenuRaise,
    };
    Q_ENUM(Action)

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void refusedWhileTheLinkIsDown_data();
    void refusedWhileTheLinkIsDown();
    void startWithoutAnswerIsDown();
    void silentProcessorAfterAWallSwitch();
    void demonstrationLinkWorksOnTheCanvas_data();
    void demonstrationLinkWorksOnTheCanvas();
    void dialogsLeaveTheCanvasWhileTheLinkIsDown_data();
    void dialogsLeaveTheCanvasWhileTheLinkIsDown();
    void refusedOnACanvasOfAnotherWall_data();
    void refusedOnACanvasOfAnotherWall();

private:
    struct Shown
    {
        QStringList windows; // "id input x,y wxh", in child order
        QStringList scenes;  // "number name"
        QStringList stored;  // input records and tree names, the switches, the power sequence
        bool operator==(const Shown &o) const
        {
            return windows == o.windows && scenes == o.scenes && stored == o.stored;
        }
    };
    Shown shown() const;
    WorkArea *canvas() const { return w->findChild<WorkArea *>(QStringLiteral("workArea")); }
    WorkWinFrame *firstWindow() const;
    void perform(Action action);
    static const char *nameOf(Action action);
    void dropInput(QWidget *target, const QPoint &at, const QString &text);
    void actionsTable();
    // The rights of the input entries, the switches and the power buttons.
    static void grantMachineRights();

    // The synced window the rows of refusedWhileTheLinkIsDown share: one a way of taking the
    // link down, and one more with the switches on for the rows that turn them off.
    struct DownWindow
    {
        LinkLoss loss;
        bool switchesOn;
        Shown shown; // right after the link went down
    };
    bool keepDownWindow() const;
    std::optional<DownWindow> down;

    std::unique_ptr<DialogWatch> watch;
    int clickDelay = 0;
};

void tst_CanvasWithoutLink::initTestCase()
{
    prepareApplication();
    clickDelay = WorkWinFrame::singleClickDelayMs;
    WorkWinFrame::singleClickDelayMs = 20;
}

void tst_CanvasWithoutLink::init()
{
    if (keepDownWindow())
        return;
    down.reset();
    tearDown();
    QVERIFY(startProcessor());
    device.reset(new FakeDevice);
    device->serveUdp(processor.get());
}

// A row of refusedWhileTheLinkIsDown that passed leaves its window to the next row of that test.
bool tst_CanvasWithoutLink::keepDownWindow() const
{
    return down && !QTest::currentTestFailed()
        && qstrcmp(QTest::currentTestFunction(), "refusedWhileTheLinkIsDown") == 0;
}

void tst_CanvasWithoutLink::cleanup()
{
    watch.reset();
    if (keepDownWindow())
        return;
    down.reset();
    tearDown();
}

void tst_CanvasWithoutLink::cleanupTestCase()
{
    down.reset();
    tearDown();
    WorkWinFrame::singleClickDelayMs = clickDelay;
}

tst_CanvasWithoutLink::Shown tst_CanvasWithoutLink::shown() const
{
    Shown s;
    for (WorkWinFrame *f : canvas()->windowList(true)) {
        const WindowInfo info = f->getWindowInfo();
        const QRect r = info.winRect;
        s.windows << QStringLiteral("%1 %2 %3,%4 %5x%6")
                         .arg(info.winId)
                         .arg(info.inputINdex)
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height());
    }
    for (int i = 0; i < canvas()->getModeListCount(); ++i) {
        const ModeInfo m = canvas()->getModeList(i);
        if (m.number != 0)
            s.scenes << QStringLiteral("%1 %2").arg(m.number).arg(m.name);
    }
    for (int wall = 0; wall < Globals::spliceNumber; ++wall) {
        for (int i = 0; i < Globals::getInputInfoLenght(wall); ++i) {
            const InputInfo r = Globals::getInputInfo(wall, i);
            s.stored << QStringLiteral("%1/%2 %3 osd %4 win %5,%6 %7x%8 split %9")
                            .arg(wall)
                            .arg(i)
                            .arg(r.name, r.osdInfo.text)
                            .arg(r.winSize.x())
                            .arg(r.winSize.y())
                            .arg(r.winSize.width())
                            .arg(r.winSize.height())
                            .arg(r.ipsSplitModel);
        }
    }
    auto *tree = w->findChild<QTreeWidget *>(QStringLiteral("SpliceInput"));
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        s.stored << QStringLiteral("tree ") + (*it)->text(0);
    for (const char *name : {"btnBackpicOpen", "btnBackpicClose", "btnOsdOpen", "btnOsdClose"}) {
        auto *b = w->findChild<QAbstractButton *>(QLatin1String(name));
        s.stored << QStringLiteral("%1 checked %2 hidden %3").arg(QLatin1String(name)).arg(b->isChecked()).arg(b->isHidden());
    }
    s.stored << QStringLiteral("picture %1 banner %2")
                    .arg(canvas()->getWallInfo().backpicFlag)
                    .arg(canvas()->getWallInfo().osdFlag);
    s.stored << QStringLiteral("power sequence %1").arg(w->findChild<ScreenPower *>()->sequenceTimer()->isActive());
    return s;
}

WorkWinFrame *tst_CanvasWithoutLink::firstWindow() const
{
    const QList<WorkWinFrame *> open = canvas()->windowList(true);
    return open.isEmpty() ? nullptr : open.first();
}

void tst_CanvasWithoutLink::dropInput(QWidget *target, const QPoint &at, const QString &text)
{
    QMimeData data;
    data.setData(QStringLiteral("Input/channel"), text.toUtf8());
    data.setText(text);
    // As a drag delivers it: the entry, then the drop.
    QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

void tst_CanvasWithoutLink::perform(Action action)
{
    WorkArea *area = canvas();
    WorkWinFrame *win = firstWindow();
    QTableWidget *table = w->findChild<QTableWidget *>(QStringLiteral("SpliceMode"));
    switch (action) {
    case DropOnScreen: {
        // A screen whose middle no window covers.
        for (const QRect &screen : area->getScreenRects()) {
            bool covered = false;
            for (WorkWinFrame *f : area->windowList(true))
                covered = covered || f->geometry().contains(screen.center());
            if (!covered) {
                dropInput(area, screen.center(), QStringLiteral("0_0"));
                return;
            }
        }
        QFAIL("every screen is covered");
        return;
    }
    case DragWindow: {
        QVERIFY(win);
        const QPoint from = win->rect().center();
        const QPoint to = from + QPoint(30, 20);
        QMouseEvent press(QEvent::MouseButtonPress, from, win->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(win, &press);
        QMouseEvent move(QEvent::MouseMove, to, win->mapToGlobal(from) + (to - from), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(win, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, win->mapToGlobal(from) + (to - from), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(win, &release);
        // The move command follows the release after the single-click pause: once the pause
        // is over, whatever the window would send has been handed to the link.
        QTRY_VERIFY(!win->clickTimer()->isActive());
        return;
    }
    case CloseWindow:
    case RaiseWindow: {
        QVERIFY(win);
        auto *button = win->findChild<QAbstractButton *>(action == CloseWindow ? QStringLiteral("winClose")
                                                                               : QStringLiteral("winTop"));
        QVERIFY(button);
        button->click();
        return;
    }
    case SwitchSource:
        QVERIFY(win);
        dropInput(win, win->rect().center(), QStringLiteral("1_0"));
        return;
    case NewWindows:
        w->findChild<QAbstractButton *>(QStringLiteral("btnNewWindow"))->click();
        return;
    case SaveScene: {
        // The operator takes the proposed number and name.
        QTimer confirm;
        connect(&confirm, &QTimer::timeout, this, [] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<SaveModeDialog *>(top); d && d->isVisible())
                    d->findChild<QPushButton *>(QStringLiteral("btnConfrim"))->click();
        });
        confirm.start(5);
        w->findChild<QAbstractButton *>(QStringLiteral("btnSaveMode"))->click();
        return;
    }
    case InputOverlay:
    case InputWindowSize: {
        // The operator sets a text or a window rectangle in the entry's dialog.
        auto *menu = w->findChild<InputContextMenu *>();
        menu->setDialogRunner([](QDialog *d) {
            if (auto *osd = qobject_cast<CFGConfigOSD *>(d)) {
                InputOsdInfo o;
                o.text = QStringLiteral("Lobby");
                emit osd->setInputOSDInfo(o, InputChanges::OsdText);
            } else if (auto *size = qobject_cast<CFGSoureSize *>(d)) {
                emit size->setWinSizeChange(QRect(8, 8, 320, 240));
            }
            return int(QDialog::Accepted);
        });
        QVERIFY(QMetaObject::invokeMethod(w, action == InputOverlay ? "setOSDChange" : "setSizeChange"));
        return;
    }
    case InputSplitMode: {
        QAction entry;
        entry.setObjectName(QLatin1String(InputMenu::kSplitPrefix) + QStringLiteral("3"));
        w->findChild<InputContextMenu *>()->setInputBoardSplitFrom(&entry);
        return;
    }
    case RenameInput: {
        auto *tree = w->findChild<QTreeWidget *>(QStringLiteral("SpliceInput"));
        QTreeWidgetItem *item = nullptr;
        for (QTreeWidgetItemIterator it(tree); *it && !item; ++it)
            item = (*it)->parent() ? *it : nullptr;
        QVERIFY(item);
        item->setText(0, QStringLiteral("Renamed"));
        return;
    }
    case PictureOn:
    case PictureOff:
    case BannerOn:
    case BannerOff: {
        const char *names[] = {"btnBackpicOpen", "btnBackpicClose", "btnOsdOpen", "btnOsdClose"};
        w->findChild<QAbstractButton *>(QLatin1String(names[action - PictureOn]))->click();
        return;
    }
    case ScreensOn:
    case ScreensOff:
        w->findChild<QAbstractButton *>(action == ScreensOn ? QStringLiteral("btnSpliceOpen")
                                                            : QStringLiteral("btnSpliceClose"))
            ->click();
        return;
    case RubberBand: {
        // From a point no window covers, across part of its screen.
        for (const QRect &screen : area->getScreenRects()) {
            const QPoint from = screen.topLeft() + QPoint(4, 4);
            const QPoint to = from + QPoint(screen.width() / 2, screen.height() / 2);
            bool covered = false;
            for (WorkWinFrame *f : area->windowList(true))
                covered = covered || f->geometry().intersects(QRect(from, to));
            if (covered)
                continue;
            QMouseEvent press(QEvent::MouseButtonPress, from, area->mapToGlobal(from), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area, &press);
            QMouseEvent move(QEvent::MouseMove, to, area->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(area, &move);
            QMouseEvent release(QEvent::MouseButtonRelease, to, area->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(area, &release);
            return;
        }
        QFAIL("every screen is covered");
        return;
    }
    case MenuRaise: {
        QVERIFY(win);
        QObject scope;
        bool chosen = false;
        whenShown<QMenu>(&scope, [&chosen](QMenu *menu) {
            for (QAction *a : menu->actions()) {
                if (a->text() == QLatin1String("Top")) {
                    chosen = true;
                    a->trigger();
                }
            }
            menu->close();
        });
        win->showRightMenu();
        QVERIFY(chosen);
        return;
    }
    case RecallScene:
    case DeleteScene: {
        QVERIFY(table && table->rowCount() > 0);
        auto *button = qobject_cast<QPushButton *>(table->cellWidget(0, action == RecallScene ? 2 : 3));
        QVERIFY(button);
        button->click();
        return;
    }
    }
}

void tst_CanvasWithoutLink::grantMachineRights()
{
    Permission user = Globals::getCurrentUser();
    for (bool MachinePermission::*right : {&MachinePermission::ChannelConfig, &MachinePermission::BackgroundConfig,
                                           &MachinePermission::OSDConfig, &MachinePermission::SpliceCtrl})
        user.machine.*right = true;
    Globals::setCurrentUser(user);
    Globals::setUserInfoEdit(user, Globals::userIndex);
}

void tst_CanvasWithoutLink::actionsTable()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("changesCanvas"); // with the demonstration link
    QTest::newRow("drop a source onto a screen") << DropOnScreen << true;
    QTest::newRow("drag a window") << DragWindow << true;
    QTest::newRow("close a window") << CloseWindow << true;
    QTest::newRow("raise a window") << RaiseWindow << false;
    QTest::newRow("drop a source onto a window") << SwitchSource << true;
    QTest::newRow("new windows by the split") << NewWindows << true;
    QTest::newRow("save a scene") << SaveScene << true;
    QTest::newRow("recall a scene") << RecallScene << false;
    // The drive answers the confirmation with Cancel.
    QTest::newRow("delete a scene") << DeleteScene << false;
}

const char *tst_CanvasWithoutLink::nameOf(Action action)
{
    static const QMap<Action, const char *> names = {
        {DropOnScreen, "drop a source onto a screen"},
        {DragWindow, "drag a window"},
        {CloseWindow, "close a window"},
        {RaiseWindow, "raise a window"},
        {SwitchSource, "drop a source onto a window"},
        {NewWindows, "new windows by the split"},
        {SaveScene, "save a scene"},
        {RecallScene, "recall a scene"},
        {DeleteScene, "delete a scene"},
        {InputOverlay, "overlay of an input"},
        {InputWindowSize, "window size of an input"},
        {InputSplitMode, "split mode of an input"},
        {RenameInput, "rename an input"},
        {PictureOn, "background picture on"},
        {PictureOff, "background picture off"},
        {BannerOn, "banner on"},
        {BannerOff, "banner off"},
        {ScreensOn, "display units on"},
        {ScreensOff, "display units off"},
        {RubberBand, "rubber band"},
        {MenuRaise, "menu entry"},
    };
    return names.value(action);
}

void tst_CanvasWithoutLink::refusedWhileTheLinkIsDown_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<LinkLoss>("loss");
    const Action actions[] = {DropOnScreen, DragWindow, CloseWindow, RaiseWindow, SwitchSource, NewWindows,
                              SaveScene, RecallScene, DeleteScene, InputOverlay, InputWindowSize,
                              InputSplitMode, RenameInput, PictureOn, BannerOn, ScreensOn, ScreensOff,
                              // Last of a way: their window has the switches on.
                              PictureOff, BannerOff};
    const struct
    {
        const char *name;
        LinkLoss loss;
    } losses[] = {{"Discon", LinkLoss::Discon},
                  {"failed LAN press", LinkLoss::FailedLanPress},
                  {"linkstate disconnect", LinkLoss::ProcessorDisconnect}};
    for (const auto &l : losses) {
        for (const Action a : actions)
            QTest::addRow("%s, after %s", nameOf(a), l.name) << a << l.loss;
    }
}

// The rows of a way of taking the link down share one synced window: each row's action is
// refused and changes nothing, so the next row meets the canvas as the processor last showed it.
void tst_CanvasWithoutLink::refusedWhileTheLinkIsDown()
{
    QFETCH(Action, action);
    QFETCH(LinkLoss, loss);
    const bool switchesOn = action == PictureOff || action == BannerOff;
    if (down && (down->loss != loss || down->switchesOn != switchesOn)) {
        down.reset();
        init();
        if (QTest::currentTestFailed())
            return;
    }
    if (!down) {
        QVERIFY(buildLinkedWindow());
        w->resize(1280, 760);
        w->show();
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
        QVERIFY(waitForSyncEnd());
        const FakeDeviceConfig::Wall &wall = device->config().walls.at(device->config().currentWall);
        QTRY_COMPARE(canvas()->windowList(true).size(), wall.windows.size());
        QTRY_COMPARE(shown().scenes.size(), wall.scenes.size());
        grantMachineRights();
        // The switches to turn off are on first.
        if (switchesOn) {
            perform(PictureOn);
            perform(BannerOn);
        }
        QVERIFY(takeLinkDown(loss));
        // What the loss queued has run.
        QVERIFY(queuedCallsRun());
        down = DownWindow{loss, switchesOn, shown()};
    }
    QVERIFY(w->findChild<QAbstractButton *>(QStringLiteral("btnDisconnect"))->isChecked());
    QVERIFY(linkShownDown());
    const Shown before = shown();
    QCOMPARE(before.windows, down->shown.windows);
    QCOMPARE(before.scenes, down->shown.scenes);
    QCOMPARE(before.stored, down->shown.stored);
    device->clearCommands();
    watch.reset(new DialogWatch);

    perform(action);
    QCOMPARE(watch->messages, QStringList{QStringLiteral("Primit | Communication disconnection")});
    QCOMPARE(shown().windows, before.windows);
    QCOMPARE(shown().scenes, before.scenes);
    QCOMPARE(shown().stored, before.stored);
    QCOMPARE(reachedTheProcessor(), QStringList());
}

// The login's network link while the processor does not answer: told once, as a failed LAN press
// is, and the link is down for the canvas.
void tst_CanvasWithoutLink::startWithoutAnswerIsDown()
{
    device->setBehaviour(FakeDevice::Silent);
    Appproject::linkTimings.connCheckMs = 200;
    QVERIFY(buildLinkedWindow());
    watch.reset(new DialogWatch);
    // As a login in communication mode leaves it (the drive logs in in demo mode).
    LinkReach::setLoginChoice(LinkNetwork);
    w->resize(1280, 760);
    w->show();
    QTRY_COMPARE(watch->count(QStringLiteral("Connection Failed!!!")), 1);
    QVERIFY(w->findChild<QAbstractButton *>(QStringLiteral("btnDisconnect"))->isChecked());
    QVERIFY(linkShownDown());
    QTRY_VERIFY(!canvas()->getScreenRects().isEmpty());
    device->clearCommands();
    watch->clear();

    perform(DropOnScreen);
    perform(SaveScene);
    QCOMPARE(watch->messages, (QStringList{QStringLiteral("Primit | Communication disconnection"), QStringLiteral("Primit | Communication disconnection")}));
    QCOMPARE(shown().windows, QStringList());
    QCOMPARE(shown().scenes, QStringList());
    QCOMPARE(reachedTheProcessor(), QStringList());
    QCOMPARE(watch->count(QStringLiteral("Connection Failed!!!")), 0);
}

// The processor stops answering and the operator switches walls: the canvas emptied for a sync
// that never comes is not acted on once the status bar says that the processor does not answer.
void tst_CanvasWithoutLink::silentProcessorAfterAWallSwitch()
{
    Appproject::linkTimings.noAnswerMs = 300;
    QVERIFY(buildLinkedWindow());
    w->resize(1280, 760);
    w->show();
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd());
    const FakeDeviceConfig::Wall &wall = device->config().walls.at(device->config().currentWall);
    QTRY_COMPARE(canvas()->windowList(true).size(), wall.windows.size());
    device->setBehaviour(FakeDevice::Silent);
    device->clearCommands();
    watch.reset(new DialogWatch);

    w->findChild<QWidget *>(QStringLiteral("widgetScreenWall"))
        ->findChild<QAbstractButton *>(QStringLiteral("splice_1"))
        ->click();
    QVERIFY(device->waitForCommand(QStringLiteral("<get,controlsys,sysstate,network>")));
    device->clearCommands();
    QTRY_VERIFY(!canvas()->getScreenRects().isEmpty());
    // The check left unanswered for the watch's time is the processor's silence, told as the
    // status bar tells it.
    auto *status = w->findChild<QLabel *>(QStringLiteral("labelstate"));
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("The processor does not answer"), 5000);
    // The read the switch was to start fails on it, naming the wall.
    QTRY_COMPARE(watch->messages,
                 QStringList{QStringLiteral("Primit | Sync Data Failed!!!\nThe processor did not answer: VideoWall 2 "
                                            "could not be read.")});
    watch->clear();
    perform(DropOnScreen);
    QCOMPARE(watch->messages, QStringList{QStringLiteral("Primit | The processor does not answer")});
    perform(DropOnScreen);
    QCOMPARE(watch->count(QStringLiteral("Primit | The processor does not answer")), 2);
    QCOMPARE(shown().windows, QStringList());
    QCOMPARE(reachedTheProcessor(), QStringList());
}

void tst_CanvasWithoutLink::demonstrationLinkWorksOnTheCanvas_data()
{
    actionsTable();
}

void tst_CanvasWithoutLink::demonstrationLinkWorksOnTheCanvas()
{
    QFETCH(Action, action);
    QFETCH(bool, changesCanvas);
    // The drive logs in on the demonstration link: the canvas works alone.
    QVERIFY(buildLinkedWindow());
    w->resize(1280, 760);
    w->show();
    QTRY_VERIFY(!canvas()->getScreenRects().isEmpty());
    watch.reset(new DialogWatch);
    // A window and a scene to act on.
    perform(DropOnScreen);
    QCOMPARE(canvas()->windowList(true).size(), 1);
    perform(SaveScene);
    QCOMPARE(shown().scenes.size(), 1);
    QCOMPARE(watch->messages, QStringList());
    const Shown before = shown();

    perform(action);
    QCOMPARE(watch->count(QStringLiteral("Communication disconnection")), 0);
    if (changesCanvas)
        QVERIFY(!(shown() == before));
    QCOMPARE(processor->datagrams().size(), 0);
}

void tst_CanvasWithoutLink::refusedOnACanvasOfAnotherWall_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("otherWall");
    QTest::addColumn<QString>("catalogue");
    for (const Action a : {DropOnScreen, DragWindow, CloseWindow, RaiseWindow, SwitchSource, RubberBand, MenuRaise}) {
        QTest::addRow("%s, the processor on the wall shown", nameOf(a)) << a << false << QString();
        QTest::addRow("%s, the processor on another wall", nameOf(a)) << a << true << QString();
    }
    // In the operator's language, the walls by the names it shows.
    QTest::addRow("%s, the processor on another wall, Simplified Chinese", nameOf(CloseWindow))
        << CloseWindow << true << QStringLiteral("Simplified");
}

// The canvas shows VideoWall 2 (wall 1), as a read of another wall left it, while the processor
// stands on VideoWall 1: what the operator does on it is refused, the wall named by its name,
// and nothing reaches the processor or changes on the canvas. With the processor on the wall
// shown, the same action reaches it.
void tst_CanvasWithoutLink::refusedOnACanvasOfAnotherWall()
{
    QFETCH(Action, action);
    QFETCH(bool, otherWall);
    QFETCH(QString, catalogue);
    QTranslator translator;
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/Translation/Translation/%1.qm").arg(catalogue)));
        QCoreApplication::installTranslator(&translator);
    }
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QVERIFY(buildLinkedWindow());
    w->resize(1280, 760);
    w->show();
    grantMachineRights();
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd());
    QVERIFY(clickWall(1));
    QTRY_COMPARE(canvas()->windowList(true).size(), device->config().walls.at(1).windows.size());
    if (otherWall) {
        device->config().currentWall = 0;
        finished = 0;
        processor->reply("<webcurrensplit,1,0>");
        QVERIFY(waitForSyncEnd());
        QCOMPARE(Globals::currSWallIndex, 0);
        canvas()->setWallInfoInit(Globals::getWallInfo(1));
        QTRY_COMPARE(canvas()->windowList(true).size(), device->config().walls.at(1).windows.size());
    }
    QCOMPARE(canvas()->getWallInfo().workIndex, 1);
    QVERIFY(queuedCallsRun());
    const Shown before = shown();
    const quint64 writes = Globals::writeMark();
    device->clearCommands();
    watch.reset(new DialogWatch);

    perform(action);
    QVERIFY(queuedCallsRun());
    const QStringList reached = reachedTheProcessor();
    if (!otherWall) {
        QCOMPARE(watch->messages, QStringList());
        QVERIFY(!reached.isEmpty());
        return;
    }
    QCOMPARE(watch->messages,
             QStringList{catalogue.isEmpty()
                             ? QStringLiteral("Primit | This was made for VideoWall 2, but the processor was on "
                                              "VideoWall 1: nothing was sent or written.")
                             : QString::fromUtf8("提示 | 此操作是为 拼接墙 2 做的，但处理器当时在 拼接墙 1 上："
                                                 "未发送也未写入任何内容。")});
    QCOMPARE(reached, QStringList());
    QCOMPARE(shown().windows, before.windows);
    QCOMPARE(shown().stored, before.stored);
    QCOMPARE(Globals::writeMark(), writes);
}

void tst_CanvasWithoutLink::dialogsLeaveTheCanvasWhileTheLinkIsDown_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<QString>("launcher");
    for (int wall : {0, 1}) {
        QTest::addRow("Settings, VideoWall on wall %d", wall) << wall << QStringLiteral("btnSpliceConfig");
        QTest::addRow("Function on wall %d", wall) << wall << QStringLiteral("btnFunction");
    }
}

void tst_CanvasWithoutLink::dialogsLeaveTheCanvasWhileTheLinkIsDown()
{
    QFETCH(int, wall);
    QFETCH(QString, launcher);
    QVERIFY(buildLinkedWindow());
    w->resize(1280, 760);
    w->show();
    Permission user = Globals::getCurrentUser();
    user.machine.SpliceConfig = true;
    user.software.SoftFunction = true;
    Globals::setCurrentUser(user);
    Globals::setUserInfoEdit(user, Globals::userIndex);
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd());
    if (wall > 0)
        QVERIFY(clickWall(wall));
    QCOMPARE(w->getWorkState(), wall);
    QTRY_COMPARE(canvas()->windowList(true).size(), device->config().walls.at(wall).windows.size());
    QTRY_COMPARE(shown().scenes.size(), device->config().walls.at(wall).scenes.size());

    // Operation -> Discon.
    w->findChild<QAbstractButton *>(QStringLiteral("btnDisconnect"))->click();
    QCOMPARE(Commandlayer::getLinkState(), LinkDisconnected);
    // What the loss queued has run.
    QVERIFY(queuedCallsRun());
    const Shown before = shown();
    const QVector<QRect> screens = canvas()->getScreenRects();
    device->clearCommands();
    watch.reset(new DialogWatch);

    // The dialog opened and closed with nothing changed.
    int runs = 0;
    w->launcherRun = [&runs](QDialog *) { return ++runs, int(QDialog::Rejected); };
    QTest::mouseClick(w->findChild<QAbstractButton *>(launcher), Qt::LeftButton);
    w->launcherRun = nullptr;
    QCOMPARE(runs, 1);
    // What the launcher queued has run.
    QCoreApplication::processEvents();
    QCOMPARE(w->getWorkState(), wall);
    QCOMPARE(canvas()->getWallInfo().workIndex, wall);
    QCOMPARE(canvas()->getScreenRects(), screens);
    QCOMPARE(shown().windows, before.windows);
    QCOMPARE(shown().scenes, before.scenes);
    QCOMPARE(reachedTheProcessor(), QStringList());
}

QTEST_MAIN(tst_CanvasWithoutLink)
#include "tst_canvaswithoutlink.moc"
