/*
 * Drives a canvas window through taking and giving back CBD areas and switchers, and looks for the
 * result in the window's WindowInfo, in the records Globals keeps for each wall, and in the
 * commands takeSent() returns. A typical test fills wall 0 with setRecords(), acts on the window
 * and reads the wall back as short strings with records(). A bare takeSent() between steps throws
 * away the commands sent so far, so its place in a test matters. The records are global, which is
 * why the bench is set up and taken down around each test.
 */
#include <QDataStream>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "overlay/cbdmodules.h"
#include "overlay/cbdwidget.h"
#include "tests/wall/walltestkit.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

#include <QGridLayout>
#include <QPointer>

using namespace WallTestKit;

// A canvas window taking and giving back the CBD areas and switchers of its wall, and asking
// for an output group. Window 1 on input 2 of wall 0; wall 1 has free areas and switchers of
// its own that wall 0's window must never count or take.
class TestCbdSwitcher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() before and cleanup() after each test function and each of its data rows,
    // so no row sees the records or the window state of the one before.
    void init();
    void cleanup();

    void freeRecordsOfTheWindowsWall_data();
    void freeRecordsOfTheWindowsWall();
    void shareAreaTakesTheFirstFreeArea();
    void shareAreaOffAndOnTakesTheLowestFreeArea();
    void switcherIsTakenAndGivenBack();
    void sameStateTwiceDoesNothing_data();
    void sameStateTwiceDoesNothing();
    void noFreeRecordRefusesTheBinding_data();
    void noFreeRecordRefusesTheBinding();
    void closingGivesBackTheAreaAndTheSwitcher_data();
    void closingGivesBackTheAreaAndTheSwitcher();
    void refusedClearIsReplacedByTheNextBinding();
    void repeatedWindowListLineGivesBackTheOldRecord_data();
    void repeatedWindowListLineGivesBackTheOldRecord();
    void outputGroupRequest_data();
    void outputGroupRequest();

private:
    WindowBench bench;
    // References to the bench's own pointers, so the tests see whatever setUp() stores there. The
    // bench has to be declared above them, because members are initialised in order of
    // declaration.
    WorkArea *&area = bench.area;
    WorkWinFrame *&win = bench.win;

    WorkWinFrame *open(int id, int input, QRect wallRect);
    // Holds the widget of a bound CBD area and is shown in place of the live view below. Both are
    // found by object name, so renaming either in the window breaks these tests.
    QWidget *container(WorkWinFrame *w) { return namedChild<QWidget>(w, "CBDModules"); }
    QWidget *liveView(WorkWinFrame *w) { return namedChild<QWidget>(w, "WinModules"); }
};

namespace {

// Wall `wall` gets one CBD area and one switcher per flag; those in use are bound to window 9.
void setRecords(int wall, const QList<bool> &used)
{
    // Only the records in use are touched after this, so the tests rely on these two calls leaving
    // a record free and bound to window 0. {true, false} reads back as c0:1,9 c1:0,0 s0:1,9
    // s1:0,0.
    Globals::setCBDInfoInit(wall, used.size());
    Globals::setSwitcherInfoInit(wall, used.size(), 0, 0, 0, 0, 0, 0);
    for (int i = 0; i < used.size(); ++i) {
        if (!used.at(i))
            continue;
        Globals::setCBDInfoUsed(wall, i, true);
        // No test opens a window 9, so a record bound to it cannot be mistaken for one taken by
        // window 1, 2 or 5.
        Globals::setCBDInfoWindow(wall, i, 9);
        Globals::setSwitcherUsed(wall, i, true);
        Globals::setSwitcherWindow(wall, i, 9);
    }
}

// In-use flag and bound window of every CBD area ("c") and switcher ("s") of a wall.
QStringList records(int wall)
{
    // "c1:1,2" means area 1 is in use by window 2. The areas come first, so with two of each kind
    // mid(0, 2) picks the areas and mid(2) the switchers.
    QStringList out;
    for (int i = 0; i < Globals::getCBDInfoCount(wall); ++i) {
        const CBDInfo c = Globals::getCBDInfo(wall, i);
        out << QStringLiteral("c%1:%2,%3").arg(i).arg(c.used).arg(c.window);
    }
    for (int i = 0; i < Globals::getSwitcherInfoCount(wall); ++i) {
        const SwitcherInfo s = Globals::getSwitcherInfo(wall, i);
        out << QStringLiteral("s%1:%2,%3").arg(i).arg(s.used).arg(s.window);
    }
    return out;
}

// Turns a whole WindowInfo into bytes, so that one comparison covers each field its stream
// operator writes. A field left out of that operator would change unnoticed.
QByteArray streamed(const WindowInfo &info)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << info;
    return bytes;
}

// Handed to setOperator() by the tests that need an operator without the move right; the other
// rights stay as they were.
void lacksMove(WallPermission &r)
{
    r.MoveWin = false;
}

} // namespace

void TestCbdSwitcher::init()
{
    bench.setUp();
    // If the window counted these as well, the row "all in use" would find 3 free records instead
    // of 0.
    setRecords(1, {false, false, false});
}

void TestCbdSwitcher::cleanup()
{
    bench.tearDown();
}

WorkWinFrame *TestCbdSwitcher::open(int id, int input, QRect wallRect)
{
    return openPoolWindow(area, id, input, wallRect);
}

// The number counts the free records; the index is the lowest free one, or -1 when there is none.
// In "free, used, free" that makes 2 and 0.
void TestCbdSwitcher::freeRecordsOfTheWindowsWall_data()
{
    QTest::addColumn<QList<bool>>("used");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("index");

    QTest::newRow("three, area 0 in use") << QList<bool>{true, false, false} << 2 << 1;
    QTest::newRow("empty list") << QList<bool>{} << 0 << -1;
    QTest::newRow("all in use") << QList<bool>{true, true} << 0 << -1;
    QTest::newRow("free, used, free") << QList<bool>{false, true, false} << 2 << 0;
    QTest::newRow("only the last free") << QList<bool>{true, true, false} << 1 << 2;
}

void TestCbdSwitcher::freeRecordsOfTheWindowsWall()
{
    QFETCH(QList<bool>, used);
    QFETCH(int, number);
    QFETCH(int, index);
    setRecords(0, used);

    // setRecords() gives areas and switchers the same flags, so one expected pair serves both
    // kinds.
    QCOMPARE(win->getCBDcardRestNumber(), number);
    QCOMPARE(win->getCBDcardRestIndex(), index);
    QCOMPARE(win->getSwitcherRestNumber(), number);
    QCOMPARE(win->getSwitcherRestIndex(), index);
}

void TestCbdSwitcher::shareAreaTakesTheFirstFreeArea()
{
    setRecords(0, {true, false, false});
    CBDInfo second = Globals::getCBDInfo(0, 1);
    // The two cbdWidget children counted further down come from these two levels. The record is a
    // copy, so it has to be stored back to take effect.
    second.levelCount = 2;
    Globals::setCBDInfo(0, 1, second);

    ModalDriver driver;
    // Has to be set before the menu opens, because showRightMenu() returns only when the menu is
    // done.
    driver.menuChoice = QStringLiteral("Share Area");
    win->showRightMenu();

    const WindowInfo info = win->getWindowInfo();
    QVERIFY(info.cbdState);
    QCOMPARE(info.cbdIndex, 1);
    // Area 0 belongs to window 9, so area 1 is the first free one. Switcher 1 stays free: taking
    // an area does not take the switcher of the same number.
    QCOMPARE(records(0), (QStringList{"c0:1,9", "c1:1,1", "c2:0,0", "s0:1,9", "s1:0,0", "s2:0,0"}));
    QCOMPARE(records(1), (QStringList{"c0:0,0", "c1:0,0", "c2:0,0", "s0:0,0", "s1:0,0", "s2:0,0"}));
    QCOMPARE(takeSent(), QStringList{"<opencbd,1>"});
    QCOMPARE(win->getCBDcardRestNumber(), 1);

    // The area's widget shows in place of the live view, built for area 1 of this window.
    QVERIFY(container(win)->isVisible());
    QVERIFY(!liveView(win)->isVisible());
    CBDModules *modules = win->getCBDModules();
    QVERIFY(modules);
    QCOMPARE(modules->parentWidget(), container(win));
    QCOMPARE(modules->objectName(), QStringLiteral("cbdmodules"));
    QCOMPARE(modules->getParentWindowId(), 1);
    QCOMPARE(modules->findChildren<cbdWidget *>().size(), 2);
    auto *grid = qobject_cast<QGridLayout *>(container(win)->layout());
    QVERIFY(grid);
    QCOMPARE(grid->objectName(), QStringLiteral("gridLayout_3"));
    QCOMPARE(grid->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), modules);
}

void TestCbdSwitcher::shareAreaOffAndOnTakesTheLowestFreeArea()
{
    setRecords(0, {false, false, false});
    // A second window on the same wall, to compete for the area that window 1 gives back.
    WorkWinFrame *other = open(2, 3, QRect(0, 0, 1920, 1080));

    win->setWindowCBDState(true);
    QCOMPARE(win->getWindowInfo().cbdIndex, 0);
    takeSent();

    // Released, the area keeps the window's number; the window keeps the area's index.
    win->setWindowCBDState(false);
    QVERIFY(!win->getWindowInfo().cbdState);
    QCOMPARE(win->getWindowInfo().cbdIndex, 0);
    QCOMPARE(records(0).mid(0, 3), (QStringList{"c0:0,1", "c1:0,0", "c2:0,0"}));
    QCOMPARE(takeSent(), QStringList{"<shutcbd,1>"});
    QVERIFY(!win->getCBDModules());
    // Empty means the layout is gone too, since a layout is a child object of the widget it is set
    // on.
    QVERIFY(container(win)->children().isEmpty());
    QVERIFY(!container(win)->isVisible());
    QVERIFY(liveView(win)->isVisible());

    // Only the flag decides whether an area is free. Area 0 still carries window 1, yet window 2
    // gets it and overwrites the number: c0:0,1 becomes c0:1,2.
    other->setWindowCBDState(true);
    QCOMPARE(other->getWindowInfo().cbdIndex, 0);
    win->setWindowCBDState(true);
    // The index remembered from the first binding is not used again: area 0 is taken by now, so
    // the search gives 1.
    QCOMPARE(win->getWindowInfo().cbdIndex, 1);
    QCOMPARE(records(0).mid(0, 3), (QStringList{"c0:1,2", "c1:1,1", "c2:0,0"}));
    // The number in the command is the window's, not the area's: window 2 holds area 0 and sends
    // 2.
    QCOMPARE(takeSent(), (QStringList{"<opencbd,2>", "<opencbd,1>"}));
}

void TestCbdSwitcher::switcherIsTakenAndGivenBack()
{
    setRecords(0, {true, false});
    ModalDriver driver;
    // One menu item does both: chosen once it takes the switcher, chosen again below it gives it
    // back.
    driver.menuChoice = QStringLiteral("switcher");
    win->showRightMenu();

    QVERIFY(win->getWindowInfo().switcherState);
    QCOMPARE(win->getWindowInfo().switcherIndex, 1);
    QCOMPARE(records(0).mid(2), (QStringList{"s0:1,9", "s1:1,1"}));
    QCOMPARE(takeSent(), QStringList{"<switcher,open,1>"});
    // Unlike an area, a switcher leaves the container hidden.
    QVERIFY(!container(win)->isVisible());

    // Released, the switcher is bound to no window; the window keeps the index.
    win->showRightMenu();
    QVERIFY(!win->getWindowInfo().switcherState);
    QCOMPARE(win->getWindowInfo().switcherIndex, 1);
    QCOMPARE(records(0).mid(2), (QStringList{"s0:1,9", "s1:0,0"}));
    QCOMPARE(takeSent(), QStringList{"<switcher,shut,1>"});
    // The areas must look as they did at the start: the switcher has records of its own.
    QCOMPARE(records(0).mid(0, 2), (QStringList{"c0:1,9", "c1:0,0"}));
}

void TestCbdSwitcher::sameStateTwiceDoesNothing_data()
{
    QTest::addColumn<bool>("cbd");
    QTest::addColumn<bool>("state");

    QTest::newRow("share area on again") << true << true;
    QTest::newRow("share area off while off") << true << false;
    QTest::newRow("switcher on again") << false << true;
    QTest::newRow("switcher off while off") << false << false;
}

void TestCbdSwitcher::sameStateTwiceDoesNothing()
{
    QFETCH(bool, cbd);
    QFETCH(bool, state);
    setRecords(0, {false, false});
    const auto set = [&](bool on) { cbd ? win->setWindowCBDState(on) : win->setSwitcherState(on); };
    // Brings the window into the wanted state first, so that the call under test is the repeat. A
    // fresh window is already off and needs no such step.
    if (state)
        set(true);
    takeSent();
    const QStringList before = records(0);
    const QByteArray info = streamed(win->getWindowInfo());
    // A QPointer turns null when its widget is deleted, so the comparison at the end also notices
    // an area's widget that was destroyed and built anew.
    const QPointer<CBDModules> modules = win->getCBDModules();

    set(state);

    QVERIFY(takeSent().isEmpty());
    QCOMPARE(records(0), before);
    QCOMPARE(streamed(win->getWindowInfo()), info);
    QCOMPARE(win->getCBDModules(), modules.data());
}

void TestCbdSwitcher::noFreeRecordRefusesTheBinding_data()
{
    QTest::addColumn<bool>("cbd");
    QTest::newRow("share area") << true;
    QTest::newRow("switcher") << false;
}

void TestCbdSwitcher::noFreeRecordRefusesTheBinding()
{
    QFETCH(bool, cbd);
    setRecords(0, {true, true});
    const QStringList before = records(0);
    const QByteArray info = streamed(win->getWindowInfo());

    if (cbd) {
        // Must stand before the call that warns. It also makes the warning compulsory, as Qt Test
        // fails a test whose expected message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("::setWindowCBDState .*-> no free CBD area"));
        win->setWindowCBDState(true);
    } else {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("::setSwitcherState .*-> no free switcher"));
        win->setSwitcherState(true);
    }

    // A refused binding may not leave a trace: state and index both have to be as before.
    QCOMPARE(streamed(win->getWindowInfo()), info);
    QCOMPARE(records(0), before);
    QVERIFY(takeSent().isEmpty());
    QVERIFY(!win->getCBDModules());
    QVERIFY(!container(win)->isVisible());
}

void TestCbdSwitcher::closingGivesBackTheAreaAndTheSwitcher_data()
{
    QTest::addColumn<bool>("cbd");
    QTest::addColumn<bool>("closeAll");
    QTest::addColumn<bool>("moveRight");
    QTest::addColumn<QStringList>("freed");
    QTest::addColumn<QStringList>("sent");

    // The two kinds are given back differently: a freed area keeps the number of its last window
    // (c0:0,1), a freed switcher goes back to 0 (s0:0,0).
    const QStringList cbdFreed{"c0:0,1", "c1:0,0", "s0:0,0", "s1:0,0"};
    const QStringList switcherFreed{"c0:0,0", "c1:0,0", "s0:0,0", "s1:0,0"};
    // The order counts: the area is shut first, then the window that held it.
    QTest::newRow("cbd, close") << true << false << true << cbdFreed
                                << QStringList{"<shutcbd,1>", "<shut,1>"};
    // The same result as with the right: closing clears the area's widget even for an operator who
    // may not move windows, while switching the area off does not.
    QTest::newRow("cbd, close without move right") << true << false << false << cbdFreed
                                                   << QStringList{"<shutcbd,1>", "<shut,1>"};
    // closeAllWindow() still gives the area back with its own command, but the window sends no
    // shut command for itself.
    QTest::newRow("cbd, close all") << true << true << true << cbdFreed << QStringList{"<shutcbd,1>"};
    QTest::newRow("cbd, close all without move right") << true << true << false << cbdFreed
                                                       << QStringList{"<shutcbd,1>"};
    QTest::newRow("switcher, close") << false << false << true << switcherFreed
                                     << QStringList{"<switcher,shut,1>", "<shut,1>"};
    QTest::newRow("switcher, close all") << false << true << true << switcherFreed
                                         << QStringList{"<switcher,shut,1>"};
}

void TestCbdSwitcher::closingGivesBackTheAreaAndTheSwitcher()
{
    QFETCH(bool, cbd);
    QFETCH(bool, closeAll);
    QFETCH(bool, moveRight);
    QFETCH(QStringList, freed);
    QFETCH(QStringList, sent);
    setRecords(0, {false, false});
    cbd ? win->setWindowCBDState(true) : win->setSwitcherState(true);
    takeSent();
    // Taken away only after the binding, so that the close is the one step that runs without the
    // right.
    if (!moveRight)
        setOperator(lacksMove);

    closeAll ? win->closeAllWindow() : win->closeWindow();

    QCOMPARE(records(0), freed);
    QCOMPARE(takeSent(), sent);
    // Asks whether the window would show if the canvas did, so the answer does not depend on the
    // canvas being on screen.
    QVERIFY(!win->isVisibleTo(area));
    const WindowInfo info = win->getWindowInfo();
    QVERIFY(!info.cbdState && !info.switcherState);
    // The pool window is free again without an area of its own.
    QVERIFY(!win->getCBDModules());
    QVERIFY(container(win)->children().isEmpty());
    QVERIFY(!container(win)->layout());

    // Opening window 5 returns the very same object from the pool, so anything window 1 left
    // behind would turn up in window 5.
    QCOMPARE(open(5, 1, QRect(0, 0, 1920, 1080)), win);
    QVERIFY(!container(win)->isVisible());
    QVERIFY(liveView(win)->isVisible());
}

void TestCbdSwitcher::refusedClearIsReplacedByTheNextBinding()
{
    setRecords(0, {false, false});
    win->setWindowCBDState(true);
    takeSent();
    setOperator(lacksMove);

    // Without the move right the area is given back but its widget stays, hidden.
    const QPointer<CBDModules> old = win->getCBDModules();
    win->setWindowCBDState(false);
    QCOMPARE(records(0).mid(0, 2), (QStringList{"c0:0,1", "c1:0,0"}));
    QCOMPARE(takeSent(), QStringList{"<shutcbd,1>"});
    // Still set, so the widget was not deleted but only hidden together with its container.
    QVERIFY(old);
    QCOMPARE(win->getCBDModules(), old.data());
    QVERIFY(!container(win)->isVisible());

    // The next binding holds one area: the new widget in the new layout.
    win->setWindowCBDState(true);
    QCOMPARE(takeSent(), QStringList{"<opencbd,1>"});
    // The old widget has to be gone when the call returns; otherwise two areas would sit in one
    // container.
    QVERIFY(!old);
    QCOMPARE(container(win)->findChildren<CBDModules *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    QCOMPARE(container(win)->findChildren<QLayout *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    // The new widget and the new layout, and nothing else. Only direct children count, so whatever
    // the widget holds inside does not disturb the numbers.
    QCOMPARE(container(win)->children().size(), 2);
    auto *grid = qobject_cast<QGridLayout *>(container(win)->layout());
    QVERIFY(grid);
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), win->getCBDModules());
    QVERIFY(container(win)->isVisible());
}

void TestCbdSwitcher::outputGroupRequest_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("code");
    // The code is the group number the signal carries for the chosen item.
    QTest::newRow("2 Window") << QStringLiteral("2 Window") << 0;
    QTest::newRow("4 Window") << QStringLiteral("4 Window") << 1;
}

void TestCbdSwitcher::outputGroupRequest()
{
    QFETCH(QString, item);
    QFETCH(int, code);
    // The window's part only: the canvas building the group is not looked at here.
    disconnect(win, &WorkWinFrame::sgnSetOutputWindowGroup, area, nullptr);
    // Taken before the menu opens: the request has to carry the window's record as it was at that
    // moment.
    const QByteArray record = streamed(win->getWindowInfo());
    QList<QPair<QByteArray, int>> requests;
    connect(win, &WorkWinFrame::sgnSetOutputWindowGroup, this,
            [&](WindowInfo info, int group) { requests.append({streamed(info), group}); });

    // Picks the item from the "Join Output Group" submenu of the open menu.
    QString submenu;
    // showRightMenu() does not return while its menu is open, so the choice is made from a timer
    // that fires inside the menu's own event loop.
    QTimer picker;
    picker.setInterval(5);
    connect(&picker, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Ticks that come before the menu is up, or after it has closed, do nothing.
        if (!menu)
            return;
        auto *group = menu->findChild<QMenu *>(QStringLiteral("JoinOutputGroup"));
        // A missing submenu leaves the title empty, so the comparison below fails cleanly where a
        // null pointer would crash.
        submenu = group ? group->title() : QString();
        const QList<QAction *> actions = group ? group->actions() : QList<QAction *>{};
        for (QAction *a : actions)
            if (a->text() == item)
                a->trigger();
        // Closes the menu even when no item matched; without this showRightMenu() would never
        // return and the test would hang.
        menu->close();
    });
    picker.start();
    win->showRightMenu();

    QCOMPARE(submenu, QStringLiteral("Join Output Group"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().second, code);
    QCOMPARE(requests.first().first, record);
    // The window marks itself as grouped on its own, as the canvas was disconnected from the
    // signal above.
    QVERIFY(win->isWindowGroup());
    // The request travels by signal only; asking for a group sends no command.
    QVERIFY(takeSent().isEmpty());
}

void TestCbdSwitcher::repeatedWindowListLineGivesBackTheOldRecord_data()
{
    QTest::addColumn<bool>("cbd");
    QTest::addColumn<QStringList>("freed");
    QTest::newRow("share area") << true << QStringList{"c0:0,1", "c1:0,0", "s0:0,0", "s1:0,0"};
    QTest::newRow("switcher") << false << QStringList{"c0:0,0", "c1:0,0", "s0:0,0", "s1:0,0"};
}

void TestCbdSwitcher::repeatedWindowListLineGivesBackTheOldRecord()
{
    QFETCH(bool, cbd);
    QFETCH(QStringList, freed);
    setRecords(0, {false, false});
    cbd ? win->setWindowCBDState(true) : win->setSwitcherState(true);
    takeSent();
    // Shows that the binding really happened. In the switcher row the freed records look just like
    // untouched ones, so without this check the test could pass with nothing bound.
    QVERIFY(records(0) != freed);

    // The processor lists window 1 again: its new record holds neither.
    area->setSplitWinInfo(windata(1, 3, QRect(0, 0, 1920, 1080)));
    // The line is applied to the window already open under that number; no second window appears
    // for it.
    QCOMPARE(windowWithId(area, 1), win);
    QCOMPARE(records(0), freed);
    QVERIFY(!win->getCBDModules());
    // Nothing is shut on the processor, which has just reported the window.
    QVERIFY(takeSent().isEmpty());

    // Both are free for the next window, and a close frees nothing twice.
    win->closeWindow();
    QCOMPARE(takeSent(), QStringList{"<shut,1>"});
    QCOMPARE(records(0), freed);
}

QTEST_MAIN(TestCbdSwitcher)
#include "tst_cbdswitcher.moc"
