/*
 * Drives a real WorkArea canvas with its windows and group frames, and checks both the resulting
 * state and the commands queued for the processor. Groups arise in two ways: a window's signal
 * asks the canvas to build one, or window list lines passed to setSplitWinInfo rebuild it. Most
 * later tests then emit the frame's signals by hand and look at the windows the canvas changed.
 * takeSent() empties the queue as it reads, so setup helpers drain it and each check sees just
 * what came after. init() and cleanup() give every row a new canvas and put the shared click delay
 * back.
 */
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/tempprogramroot.h"
#include "tests/wall/walltestkit.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"
#include "wall/workwingroup.h"

#include <QAction>
#include <QPushButton>

#include <memory>

using namespace WallTestKit;

namespace {

// The open or move command of a window, as the processor gets it.
QString windowCommand(const char *verb, int id, int input, QRect r, int group)
{
    // The corners are sent inclusively, through right() and bottom(): window 1 on input 3 at
    // (1920, 540, 480 x 540) in group 2 gives "<open,1,3,0,1920,540,2399,1079,0,0,1920,1080,2>".
    // Each arg() fills the lowest marker still open, so the calls have to keep this order.
    return QStringLiteral("<%1,%2,%3,0,%4,%5,%6,%7,0,0,1920,1080,%8>")
        .arg(QLatin1String(verb))
        .arg(id)
        .arg(input)
        .arg(r.left())
        .arg(r.top())
        .arg(r.right())
        .arg(r.bottom())
        .arg(group);
}

WorkWinGroup *frameOfGroup(WorkArea &area, int group)
{
    // Looks only through the frames in use. The result is null when none carries the number, so
    // callers check it before using it.
    for (WorkWinGroup *g : area.groupList(true))
        if (g->groupIndex == group)
            return g;
    return nullptr;
}

// Each "<move," or "<open," command reduced to "id:input".
QStringList idsAndInputs(const QStringList &sent)
{
    // Drops the angle brackets and splits at the commas; field 0 is the verb, 1 the id and 2 the
    // input. "<move,4,5,...>" becomes "4:5".
    QStringList out;
    for (const QString &s : sent) {
        const QStringList f = s.mid(1, s.size() - 2).split(QLatin1Char(','));
        out << f.value(1) + QLatin1Char(':') + f.value(2);
    }
    return out;
}

using Rects = QList<QRect>;
using Ids = QList<int>;

} // namespace

// Output groups on the canvas: snapping and cells, building a group from a window, rebuilding
// it from the processor's window list, and the frame's signals applied to the windows.
class TestWindowGroups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void halfScreenSnapping_data();
    void halfScreenSnapping();
    void cells_data();
    void cells();

    void buildingFromAWindow_data();
    void buildingFromAWindow();
    void requestThatBuildsNoGroupChangesNothing_data();
    void requestThatBuildsNoGroupChangesNothing();
    void cellWithoutAWindowIsNotListed();
    void rebuildingFromTheWindowList();
    void windowListLeavesOtherGroupsInCellOrder();
    void windowListGroupOutsideTheRangeIsNotGrouped_data();
    void windowListGroupOutsideTheRangeIsNotGrouped();

    void draggingTheFrameMovesEachWindowToItsCell_data();
    void draggingTheFrameMovesEachWindowToItsCell();
    void releaseSendsOneMovePerWindowAfterThePause();
    void changeSize_data();
    void changeSize();
    void switchChannel_data();
    void switchChannel();
    void raisingTheGroupRaisesEveryWindow();
    void lockedWindowFollowsTheGroupAsItWouldAlone();
    void closingTheGroupClosesEveryListedWindow();
    void lockedWindowLeavesTheDissolvedGroup_data();
    void lockedWindowLeavesTheDissolvedGroup();
    void clearingTheWallFreesEveryFrame();
    void resizingTheCanvasLaysTheGroupOutAgain();

private:
    // Members are destroyed in reverse order, so the widgets under host go before the program root
    // even if cleanup() did not run.
    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<QWidget> host;
    // Not owned here: it points at the canvas showCanvas() set up with host, and is of no use once
    // host is reset.
    WorkArea *area = nullptr;
    // The value of the static WorkWinFrame::singleClickDelayMs before the test, since some tests
    // lower it to 20.
    int clickDelay = 0;

    void makeCanvas(int columns, int rows);
    WorkWinFrame *open(int id, int input, QRect rect);
    // Builds a four-window group from window 1 at (100, 100, 400 x 300) while window 3 is open
    // elsewhere: windows 1, 2, 4 and 5 over (0, 0, 960 x 540), group 1.
    WorkWinGroup *fourWindowGroup();
};

void TestWindowGroups::init()
{
    root.reset(new TempProgramRoot);
    setUpStore();
    setOperatorWithAllRights();
    // Saved before a test can change it. The delay is static, so a lowered value would otherwise
    // carry over into later tests.
    clickDelay = WorkWinFrame::singleClickDelayMs;
    makeCanvas(4, 2);
}

void TestWindowGroups::cleanup()
{
    // Undoes init(): the delay first, then the widgets, and the program root last. The queue is
    // emptied after the widgets are gone, so that nothing sent while they close reaches the next
    // test's comparison.
    WorkWinFrame::singleClickDelayMs = clickDelay;
    host.reset();
    area = nullptr;
    Commandlayer::unlockSendCommand();
    takeSent();
    root.reset();
}

void TestWindowGroups::makeCanvas(int columns, int rows)
{
    // The wall is made known to Globals before the canvas is shown for it. The area pointer is set
    // anew, so a test can call this again for a wall of another shape, as halfScreenSnapping()
    // does.
    const WallInfo wall = makeWall(0, columns, rows);
    Globals::setWallInfo(wall, 0);
    area = showCanvas(host, wall);
    takeSent();
}

WorkWinFrame *TestWindowGroups::open(int id, int input, QRect rect)
{
    // Opens the window the way a line of the processor's window list does and throws away the
    // resulting commands. Without that, they would turn up in the next exact comparison of sent
    // commands.
    area->setSplitWinInfo(windata(id, input, rect));
    takeSent();
    return windowWithId(*area, id);
}

WorkWinGroup *TestWindowGroups::fourWindowGroup()
{
    WorkWinFrame *first = open(1, 3, QRect(100, 100, 400, 300));
    // Occupies number 3, so the three added cells get 2, 4 and 5. It also serves as a window
    // outside the group that must stay untouched.
    open(3, 0, QRect(3840, 0, 1920, 1080));
    // Mode 1 asks for four windows; mode 0 would ask for two.
    emit first->sgnSetOutputWindowGroup(first->getWindowInfo(), 1);
    takeSent();
    return frameOfGroup(*area, 1);
}

void TestWindowGroups::halfScreenSnapping_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("group");
    // Across the wall, edges go out to whole or half screens depending on where they lie. Here 500
    // drops to 0, 1500 rises to 1920 and the bottom, 600, rises to 1080.
    QTest::newRow("2x1: across the second half") << 2 << 1 << QRect(500, 100, 1000, 500) << QRect(0, 0, 1920, 1080);
    QTest::newRow("2x1: inside the first quarter") << 2 << 1 << QRect(100, 100, 400, 300) << QRect(0, 0, 960, 540);
    QTest::newRow("4x2: lower left quarter of screen 2")
        << 4 << 2 << QRect(2000, 600, 100, 100) << QRect(1920, 540, 960, 540);
    // 900 drops to 0 and 2900 rises to 3840, while 500 and 600 lie on either side of the line at
    // 540, so the full height is taken.
    QTest::newRow("4x2: over two screens") << 4 << 2 << QRect(900, 500, 2000, 100) << QRect(0, 0, 3840, 1080);
    QTest::newRow("4x2: ends on a half line") << 4 << 2 << QRect(960, 540, 960, 540) << QRect(960, 540, 960, 540);
}

void TestWindowGroups::halfScreenSnapping()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QRect, window);
    QFETCH(QRect, group);
    makeCanvas(columns, rows);
    QCOMPARE(area->getWinGroupAdjustRect(window), group);
}

void TestWindowGroups::cells_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("mode");
    QTest::addColumn<Rects>("cells");
    // An odd size leaves its extra pixel to the second column and row: 1921 splits into 960 and
    // 961, 1081 into 540 and 541, so the cells meet without a gap.
    QTest::newRow("four, odd sizes") << QRect(0, 0, 1921, 1081) << 1
                                     << Rects{QRect(0, 0, 960, 540), QRect(960, 0, 961, 540),
                                              QRect(0, 540, 960, 541), QRect(960, 540, 961, 541)};
    // Mode 0 has a single row of full height. The offset is added to each cell: the second starts
    // at 10 + 960 = 970.
    QTest::newRow("two, offset") << QRect(10, 20, 1921, 1081) << 0
                                 << Rects{QRect(10, 20, 960, 1081), QRect(970, 20, 961, 1081)};
    // A third cell of the one-row layout lies below the group with no height.
    QTest::newRow("two, third cell") << QRect(0, 0, 1920, 1080) << 0
                                     << Rects{QRect(0, 0, 960, 1080), QRect(960, 0, 960, 1080),
                                              QRect(0, 1080, 960, 0)};
}

void TestWindowGroups::cells()
{
    QFETCH(QRect, rect);
    QFETCH(int, mode);
    QFETCH(Rects, cells);
    for (int k = 0; k < cells.size(); ++k)
        QCOMPARE(area->getGroupItemWinSize(rect, k, mode), cells.at(k));
}

void TestWindowGroups::buildingFromAWindow_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("group");
    QTest::addColumn<Ids>("ids");
    QTest::addColumn<Rects>("cells");
    // The request is first widened to half screens, then divided: (2000, 600, 100 x 100) gives
    // (1920, 540, 960 x 540), whose halves are 480 wide.
    QTest::newRow("two windows") << 0 << QRect(2000, 600, 100, 100) << QRect(1920, 540, 960, 540) << Ids{1, 2}
                                 << Rects{QRect(1920, 540, 480, 540), QRect(2400, 540, 480, 540)};
    // Number 3 is taken by the window opened beforehand, so the free numbers used are 2, 4 and 5.
    QTest::newRow("four windows") << 1 << QRect(100, 100, 400, 300) << QRect(0, 0, 960, 540) << Ids{1, 2, 4, 5}
                                  << Rects{QRect(0, 0, 480, 270), QRect(480, 0, 480, 270),
                                           QRect(0, 270, 480, 270), QRect(480, 270, 480, 270)};
}

void TestWindowGroups::buildingFromAWindow()
{
    QFETCH(int, mode);
    QFETCH(QRect, window);
    QFETCH(QRect, group);
    QFETCH(Ids, ids);
    QFETCH(Rects, cells);

    WorkWinFrame *first = open(1, 3, window);
    open(3, 0, QRect(3840, 0, 1920, 1080));
    // Groups 1 and 3 are in use, so the new one is group 2.
    area->setWindowGroupSize(1, 40, QRect(5760, 0, 960, 540));
    // Leaves a gap at 2 between the used numbers. The index checked next is 1 while the frame
    // built afterwards carries group number 2.
    area->setWindowGroupSize(3, 41, QRect(5760, 1080, 960, 540));
    QCOMPARE(area->fineWinGroupIndex(0), 1);

    emit first->sgnSetOutputWindowGroup(first->getWindowInfo(), mode);

    WorkWinGroup *frame = frameOfGroup(*area, 2);
    QVERIFY(frame);
    QCOMPARE(frame->groupType, mode);
    QCOMPARE(frame->winGroupRect, group);
    QCOMPARE(frame->winIdList, ids);
    QCOMPARE(frame->geometry(), area->getWinGeometrySize(group));
    // Qt keeps child widgets in stacking order, so the last child is the topmost one.
    QCOMPARE(area->children().last(), frame); // raised above the windows

    QStringList opens;
    for (int k = 0; k < ids.size(); ++k) {
        WorkWinFrame *w = windowWithId(*area, ids.at(k));
        QVERIFY(w);
        QCOMPARE(w->getWindowInfo().winRect, cells.at(k));
        // The group number, which happens to be 2 for both modes here. A window in no group
        // carries 0, as window 3 does below.
        QCOMPARE(w->getWindowInfo().splitMode, 2);
        QCOMPARE(w->getWindowInfo().inputINdex, 3);
        QVERIFY(w->isWindowGroup());
        // An open command is expected for the first cell too, although window 1 was open already,
        // because its rectangle and group have changed.
        opens << windowCommand("open", ids.at(k), 3, cells.at(k), 2);
    }
    QCOMPARE(takeSent(), opens);
    // The group's windows plus window 3; the numbers 40 and 41 above only mark frames as used and
    // open no window.
    QCOMPARE(area->windowList(true).size(), ids.size() + 1);
    QCOMPARE(windowWithId(*area, 3)->getWindowInfo().splitMode, 0);
}

void TestWindowGroups::cellWithoutAWindowIsNotListed()
{
    // The pool keeps two free windows: the group's window and one more cell get a window, the
    // last two cells stay empty and unlisted.
    const int total = area->windowList(false).size();
    // Opens total - 2 windows from number 10 up. Window 1 then takes one of the two left, which
    // leaves a single window for the three further cells.
    for (int id = 10; id < 10 + total - 2; ++id)
        QVERIFY(open(id, 0, QRect(5760, 1080, 960, 540)));
    WorkWinFrame *first = open(1, 3, QRect(100, 100, 400, 300));
    QVERIFY(first);

    emit first->sgnSetOutputWindowGroup(first->getWindowInfo(), 1);

    WorkWinGroup *frame = frameOfGroup(*area, 1);
    QVERIFY(frame);
    QCOMPARE(frame->winIdList, (Ids{1, 2}));
    QVERIFY(windowWithId(*area, 2));
    QCOMPARE(takeSent().size(), 2);

    // A window opened later under a number the group asked for is no member of it.
    windowWithId(*area, 10)->closeWindow();
    QVERIFY(open(3, 0, QRect(5760, 0, 960, 540)));
    area->slotSetWindowGroupClose(frame->winIdList);
    QVERIFY(windowWithId(*area, 3));
    QVERIFY(!windowWithId(*area, 1));
}

void TestWindowGroups::requestThatBuildsNoGroupChangesNothing_data()
{
    QTest::addColumn<bool>("framesInUse");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no free frame") << true << QRect(100, 100, 400, 300) << "-> wingroupOut";
    // Its right edge lies past the wall, where no half screen ends.
    QTest::newRow("window past the wall") << false << QRect(7000, 100, 1000, 300) << "gives no group rectangle";
}

void TestWindowGroups::requestThatBuildsNoGroupChangesNothing()
{
    QFETCH(bool, framesInUse);
    QFETCH(QRect, window);
    QFETCH(QString, warning);
    if (framesInUse) {
        // Takes each frame in turn, so the request finds none free.
        for (int g = 1; g <= WorkArea::kGroupCount; ++g)
            area->setWindowGroupSize(g, 100 + g, QRect(0, 0, 960, 540));
        QCOMPARE(area->groupList(true).size(), WorkArea::kGroupCount);
    }
    const int framesBefore = area->groupList(true).size();
    WorkWinFrame *first = open(1, 3, window);
    const QString look = first->styleSheet();

    // Asked the way the window's menu item asks.
    QAction fourWindows(QStringLiteral("4 Window"));
    fourWindows.setObjectName(QStringLiteral("winGroup_1"));
    connect(&fourWindows, &QAction::triggered, first, &WorkWinFrame::setOutputWindowGroup);
    // Must come before the trigger. QTest also fails the test if the announced message never
    // arrives, so this checks the reason for the refusal as well.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^WorkArea::slotSetOutputWindowGroup .*" + QRegularExpression::escape(warning)));
    fourWindows.trigger();

    QCOMPARE(first->getWindowInfo().winRect, window);
    QCOMPARE(first->getWindowInfo().splitMode, 0);
    QCOMPARE(area->windowList(true).size(), 1);
    QCOMPARE(area->groupList(true).size(), framesBefore);
    // open() drained its own commands, so an empty queue means the refused request sent nothing.
    QVERIFY(takeSent().isEmpty());
    // Still an ordinary window: no group look, and it can be dragged.
    QVERIFY(!first->isWindowGroup());
    QCOMPARE(first->styleSheet(), look);
    const QPoint from = first->pos();
    mouse(first, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    // Left and down is open to both rows: one window lies near the top left corner, the other
    // reaches past the right end of the wall.
    mouse(first, QEvent::MouseMove, QPoint(20, 20), first->mapToGlobal(QPoint(20, 20)) + QPoint(-10, 15),
          Qt::NoButton, Qt::LeftButton);
    QVERIFY(first->pos() != from);
    mouse(first, QEvent::MouseButtonRelease, QPoint(10, 35), Qt::LeftButton, Qt::NoButton);
}

void TestWindowGroups::rebuildingFromTheWindowList()
{
    const QRect right(960, 0, 960, 540);
    const QRect left(0, 0, 960, 540);
    const QRect lowerLeft(0, 540, 960, 540);

    // The right-hand window arrives first, so the group begins as that single window's rectangle
    // and has to grow to the left afterwards.
    area->setSplitWinInfo(windata(6, 2, right, 7));
    WorkWinGroup *frame = frameOfGroup(*area, 7);
    QVERIFY(frame);
    QCOMPARE(frame->winGroupRect, right);
    QCOMPARE(frame->winIdList, Ids{6});
    QCOMPARE(frame->groupType, 0);
    QCOMPARE(frame->geometry(), area->getWinGeometrySize(right));
    QVERIFY(frame->windowFlags() & Qt::WindowStaysOnTopHint);
    // Despite the stay-on-top hint the frame has to remain a plain child of the canvas, because
    // its geometry is compared in canvas coordinates.
    QCOMPARE(frame->windowType(), Qt::Widget);
    QCOMPARE(frame->parentWidget(), area);
    QVERIFY(windowWithId(*area, 6)->isWindowGroup());
    QCOMPARE(takeSent(), QStringList{windowCommand("open", 6, 2, right, 7)});

    area->setSplitWinInfo(windata(2, 2, left, 7));
    // The group rectangle is the union of its windows, and the new number goes in front: 2 before
    // 6.
    QCOMPARE(frame->winGroupRect, QRect(0, 0, 1920, 540));
    QCOMPARE(frame->winIdList, (Ids{2, 6}));
    QCOMPARE(frame->groupType, 0);
    QCOMPARE(area->children().last(), frame);

    area->setSplitWinInfo(windata(4, 2, lowerLeft, 7));
    QCOMPARE(frame->winGroupRect, QRect(0, 0, 1920, 1080));
    QCOMPARE(frame->winIdList, (Ids{2, 4, 6}));
    // Two windows in one row keep type 0; the third, which starts a second row, turns it into 1.
    QCOMPARE(frame->groupType, 1);
    QCOMPARE(frame->geometry(), area->getWinGeometrySize(QRect(0, 0, 1920, 1080)));
    QCOMPARE(area->children().last(), frame);
    QCOMPARE(area->groupList(true).size(), 1);

    // The same line again changes neither the windows nor the list.
    area->setSplitWinInfo(windata(4, 2, lowerLeft, 7));
    QCOMPARE(frame->winIdList, (Ids{2, 4, 6}));
    QCOMPARE(area->windowList(true).size(), 3);

    // Another group number gets a frame of its own.
    area->setSplitWinInfo(windata(9, 1, QRect(3840, 0, 960, 540), 8));
    QVERIFY(frameOfGroup(*area, 8));
    QCOMPARE(frame->winIdList, (Ids{2, 4, 6}));
}

void TestWindowGroups::windowListLeavesOtherGroupsInCellOrder()
{
    for (int id : {1, 2, 3})
        open(id, 0, QRect(3840, 0, 1920, 1080));
    WorkWinFrame *first = open(5, 3, QRect(100, 100, 400, 300));
    emit first->sgnSetOutputWindowGroup(first->getWindowInfo(), 1);
    WorkWinGroup *built = frameOfGroup(*area, 1);
    QVERIFY(built);
    // The first cell keeps the window that asked, 5. The others take the lowest free numbers, and
    // with 1, 2 and 3 in use these are 4, 6 and 7. The list follows the cells, so it is not in
    // ascending order.
    QCOMPARE(built->winIdList, (Ids{5, 4, 6, 7}));

    area->setSplitWinInfo(windata(12, 1, QRect(5760, 0, 960, 540), 2));
    area->setSplitWinInfo(windata(11, 1, QRect(6720, 0, 960, 540), 2));
    // A group rebuilt from the window list is ordered by number and not by place: 11 comes first
    // although it lies to the right of 12. That sorting must not reach the built group, whose
    // windows would then swap cells at the next move.
    QCOMPARE(frameOfGroup(*area, 2)->winIdList, (Ids{11, 12}));
    QCOMPARE(built->winIdList, (Ids{5, 4, 6, 7}));
}

void TestWindowGroups::windowListGroupOutsideTheRangeIsNotGrouped_data()
{
    QTest::addColumn<int>("group");
    // 0 is also what a window in no group carries.
    QTest::newRow("0") << 0;
    QTest::newRow("73") << 73;
    QTest::newRow("-1") << -1;
}

void TestWindowGroups::windowListGroupOutsideTheRangeIsNotGrouped()
{
    QFETCH(int, group);
    area->setSplitWinInfo(windata(6, 2, QRect(0, 0, 960, 540), group));
    // The window itself still opens; just the group is dropped.
    QVERIFY(windowWithId(*area, 6));
    QVERIFY(!windowWithId(*area, 6)->isWindowGroup());
    QVERIFY(area->groupList(true).isEmpty());
}

void TestWindowGroups::draggingTheFrameMovesEachWindowToItsCell_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QList<QPoint>>("positions");
    QTest::addColumn<Rects>("cells");
    // On the 984 x 368 drawing of the 7680 x 2160 wall (from (8, 120)): (1920, 540) is drawn
    // at (254, 212), and a cell of 480 x 270 is 62 x 46 canvas pixels.
    QTest::newRow("inside the wall")
        << QRect(1920, 540, 960, 540)
        << QList<QPoint>{QPoint(254, 212), QPoint(316, 212), QPoint(254, 258), QPoint(316, 258)}
        << Rects{QRect(1920, 540, 480, 270), QRect(2400, 540, 480, 270), QRect(1920, 810, 480, 270),
                 QRect(2400, 810, 480, 270)};
    // Cells left of or above the wall start at 0.
    QTest::newRow("past the top left")
        << QRect(-960, -540, 960, 540)
        << QList<QPoint>{QPoint(8, 120), QPoint(8, 120), QPoint(8, 120), QPoint(8, 120)}
        << Rects{QRect(0, 0, 480, 270), QRect(0, 0, 480, 270), QRect(0, 0, 480, 270), QRect(0, 0, 480, 270)};
}

void TestWindowGroups::draggingTheFrameMovesEachWindowToItsCell()
{
    QFETCH(QRect, rect);
    QFETCH(QList<QPoint>, positions);
    QFETCH(Rects, cells);
    WorkWinGroup *frame = fourWindowGroup();
    QVERIFY(frame);

    emit frame->sigSetWindowMove(frame->winIdList, rect);

    for (int k = 0; k < 4; ++k) {
        WorkWinFrame *w = windowWithId(*area, frame->winIdList.at(k));
        QCOMPARE(w->pos(), positions.at(k));
        QCOMPARE(w->getWindowInfo().winRect, cells.at(k));
    }
    QCOMPARE(windowWithId(*area, 3)->getWindowInfo().winRect, QRect(3840, 0, 1920, 1080));
    // Dragging alone sends nothing; the moves follow the release.
    QVERIFY(takeSent().isEmpty());
}

void TestWindowGroups::releaseSendsOneMovePerWindowAfterThePause()
{
    // The moves wait for the single-click delay, so it is shortened to keep the wait brief.
    WorkWinFrame::singleClickDelayMs = 20;
    WorkWinGroup *frame = fourWindowGroup();
    QVERIFY(frame);
    emit frame->sigSetWindowMove(frame->winIdList, QRect(1920, 540, 960, 540));
    takeSent();

    emit frame->sigSetMouseRelease(frame->winIdList);
    QStringList sent = takeSent();
    QVERIFY(sent.isEmpty());
    // The macro evaluates its expression again and again while it waits. takeSent() hands over
    // each command only once, so the results are gathered in sent.
    QTRY_COMPARE((sent << takeSent()).size(), 4);
    // The moves are compared by content and not by the order in which they were sent.
    sent.sort();
    QCOMPARE(sent, (QStringList{windowCommand("move", 1, 3, QRect(1920, 540, 480, 270), 1),
                                windowCommand("move", 2, 3, QRect(2400, 540, 480, 270), 1),
                                windowCommand("move", 4, 3, QRect(1920, 810, 480, 270), 1),
                                windowCommand("move", 5, 3, QRect(2400, 810, 480, 270), 1)}));
    // Once the pending gestures are over, nothing more may follow: exactly one move per window.
    QVERIFY(gesturesSettled(area));
    QVERIFY(takeSent().isEmpty());
}

void TestWindowGroups::changeSize_data()
{
    QTest::addColumn<Ids>("ids");
    QTest::addColumn<Rects>("cells");
    const QRect r(0, 0, 1921, 1081);
    QTest::newRow("two side by side") << Ids{1, 2} << Rects{QRect(0, 0, 960, 1081), QRect(960, 0, 961, 1081)};
    // Three windows take three cells of the two rows, each with a real height.
    QTest::newRow("three in two rows")
        << Ids{1, 2, 3} << Rects{QRect(0, 0, 960, 540), QRect(960, 0, 961, 540), QRect(0, 540, 960, 541)};
    QTest::newRow("four in two rows") << Ids{1, 2, 3, 4}
                                      << Rects{QRect(0, 0, 960, 540), QRect(960, 0, 961, 540),
                                               QRect(0, 540, 960, 541), QRect(960, 540, 961, 541)};
    // No window has number 9. Its empty rectangle just keeps the two lists equal in length and is
    // never compared, as the loop checks ids 1 to 4. Window 1 still gets the first of two cells.
    QTest::newRow("unknown id skipped") << Ids{1, 9} << Rects{QRect(0, 0, 960, 1081), QRect()};
}

void TestWindowGroups::changeSize()
{
    QFETCH(Ids, ids);
    QFETCH(Rects, cells);
    const QRect start(5000, 1200, 300, 200);
    for (int id = 1; id <= 4; ++id)
        open(id, 0, start);
    // Any frame will do, as the signal carries the ids and the rectangle itself; the windows
    // belong to no group here.
    WorkWinGroup *frame = area->groupList(false).first();

    emit frame->sigSetChangeSize(ids, QRect(0, 0, 1921, 1081));

    for (int id = 1; id <= 4; ++id) {
        const int k = ids.indexOf(id);
        // Windows not named in the signal must keep their starting rectangle.
        const QRect expected = k >= 0 ? cells.at(k) : start;
        WorkWinFrame *w = windowWithId(*area, id);
        QCOMPARE(w->getWindowInfo().winRect, expected);
        QCOMPARE(w->geometry().topLeft(), area->getWinGeometrySize(expected).topLeft());
    }
    QVERIFY(takeSent().isEmpty());
}

void TestWindowGroups::switchChannel_data()
{
    QTest::addColumn<Ids>("inputs");
    QTest::addColumn<QStringList>("moves"); // id:input, in the order sent
    QTest::newRow("one input for all") << Ids{5} << QStringList{"4:5", "3:5", "2:5", "1:5"};
    QTest::newRow("one each") << Ids{4, 5, 6, 7} << QStringList{"4:7", "3:6", "2:5", "1:4"};
    // Inputs are matched by place in the id list, and windows beyond the end of the input list
    // take the first one: 1 gets 6, 2 gets 7, 3 and 4 get 6 again. The commands go from last to
    // first.
    QTest::newRow("two for four") << Ids{6, 7} << QStringList{"4:6", "3:6", "2:7", "1:6"};
    QTest::newRow("none") << Ids{} << QStringList{};
    // Window 2 would get input 8, which is refused with a warning. It alone is skipped; the others
    // still switch.
    QTest::newRow("input beyond the wall") << Ids{2, 8} << QStringList{"4:2", "3:2", "1:2"};
}

void TestWindowGroups::switchChannel()
{
    QFETCH(Ids, inputs);
    QFETCH(QStringList, moves);
    for (int id = 1; id <= 4; ++id)
        open(id, 0, QRect((id - 1) * 480, 0, 480, 540));
    WorkWinGroup *frame = area->groupList(false).first();
    // Picks out the one row that warns. value(1) gives 0 for lists with fewer than two inputs, so
    // the shorter rows are no problem.
    if (inputs.value(1) == 8)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^WorkArea::slotSetSwitchChannel .*-> input 8 outside"));

    emit frame->sigSetSwitchChannel(Ids{1, 2, 3, 4}, inputs);

    QCOMPARE(idsAndInputs(startingWith(takeSent(), "<move,")), moves);
    for (const QString &m : moves) {
        const QStringList f = m.split(QLatin1Char(':'));
        QCOMPARE(windowWithId(*area, f.at(0).toInt())->getWindowInfo().inputINdex, f.at(1).toInt());
    }
}

void TestWindowGroups::raisingTheGroupRaisesEveryWindow()
{
    WorkWinGroup *frame = fourWindowGroup();
    QVERIFY(frame);
    // 9 belongs to no open window and must not produce a command.
    emit frame->sigSetTopChange(Ids(frame->winIdList) << 9);
    // Last to first, so the first window of the list ends on top.
    QCOMPARE(takeSent(), (QStringList{"<TorB,5,1>", "<TorB,4,1>", "<TorB,2,1>", "<TorB,1,1>"}));
    QCOMPARE(area->children().last(), windowWithId(*area, 1));
}

void TestWindowGroups::lockedWindowFollowsTheGroupAsItWouldAlone()
{
    WorkWinFrame::singleClickDelayMs = 20;
    WorkWinGroup *frame = fourWindowGroup();
    QVERIFY(frame);
    WorkWinFrame *locked = windowWithId(*area, 4);
    locked->setWindowLock(true);
    const QRect cell = locked->getWindowInfo().winRect;
    const QPoint at = locked->pos();
    const Ids ids = frame->winIdList;

    // Not raised, dragged or resized.
    emit frame->sigSetTopChange(ids);
    QCOMPARE(takeSent(), (QStringList{"<TorB,5,1>", "<TorB,2,1>", "<TorB,1,1>"}));
    emit frame->sigSetWindowMove(ids, QRect(1920, 540, 960, 540));
    QCOMPARE(locked->pos(), at);
    QCOMPARE(locked->getWindowInfo().winRect, cell);
    // The locked window keeps its place in the count: window 5 is still the fourth of the list and
    // goes to the lower right cell, (2400, 810), not to the one left by window 4.
    QCOMPARE(windowWithId(*area, 5)->getWindowInfo().winRect, QRect(2400, 810, 480, 270));
    emit frame->sigSetChangeSize(ids, QRect(0, 0, 1920, 1080));
    QCOMPARE(locked->getWindowInfo().winRect, cell);
    QCOMPARE(windowWithId(*area, 5)->getWindowInfo().winRect, QRect(960, 540, 960, 540));

    // A release still sends its move, with its own rectangle.
    emit frame->sigSetMouseRelease(ids);
    QStringList sent;
    QTRY_COMPARE((sent << takeSent()).size(), 4);
    // The cell from before the drag, (0, 270, 480 x 270), still with group number 1, as the lock
    // does not take the window out of the group.
    QVERIFY(sent.contains(windowCommand("move", 4, 3, cell, 1)));

    // Closing leaves it open, out of the group.
    emit frame->sigSetWindowGroupClose(ids);
    // In place of a shut, the locked window sends a move with the same rectangle and group number
    // 0. It goes out at once, in its turn among the others.
    QCOMPARE(takeSent(), (QStringList{"<shut,5>", windowCommand("move", 4, 3, cell, 0), "<shut,2>", "<shut,1>"}));
    QVERIFY(locked->isVisible());
}

void TestWindowGroups::closingTheGroupClosesEveryListedWindow()
{
    WorkWinGroup *frame = fourWindowGroup();
    QVERIFY(frame);
    // Counts the unused pool windows, to check later that exactly the four closed ones come back.
    const int free = area->windowList(false).size() - area->windowList(true).size();

    // Free pool windows carry number 0; a 0 in the list closes none of them.
    emit frame->sigSetWindowGroupClose(Ids{0});
    QVERIFY(takeSent().isEmpty());

    emit frame->sigSetWindowGroupClose(frame->winIdList);
    QCOMPARE(takeSent(), (QStringList{"<shut,5>", "<shut,4>", "<shut,2>", "<shut,1>"}));
    QCOMPARE(area->windowList(true).size(), 1);
    QVERIFY(windowWithId(*area, 3));
    QCOMPARE(area->windowList(false).size() - area->windowList(true).size(), free + 4);
    // Goes over the whole pool, free windows included: a group mark left on one would show when it
    // is opened again.
    for (WorkWinFrame *w : area->windowList(false))
        QVERIFY(!w->isWindowGroup());
}

void TestWindowGroups::lockedWindowLeavesTheDissolvedGroup_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("close button") << false;
    QTest::newRow("Delete Output Group") << true;
}

void TestWindowGroups::lockedWindowLeavesTheDissolvedGroup()
{
    QFETCH(bool, byMenu);
    WorkWinFrame::singleClickDelayMs = 20;
    WorkWinGroup *frame = fourWindowGroup();
    QVERIFY(frame);
    WorkWinFrame *locked = windowWithId(*area, 2);
    // Window 3 was never in the group, so its style is the look the locked window has to return
    // to.
    const QString plainLook = windowWithId(*area, 3)->styleSheet();
    QVERIFY(locked->styleSheet() != plainLook);
    locked->setWindowLock(true);
    const QRect cell = locked->getWindowInfo().winRect;

    ModalDriver driver;
    if (byMenu) {
        // The choice has to be set before the event is sent, because sendEvent() returns only
        // after the event has been handled.
        driver.menuChoice = QStringLiteral("Delete Output Group");
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(30, 30), frame->mapToGlobal(QPoint(30, 30)));
        QApplication::sendEvent(frame, &event);
    } else {
        namedChild<QPushButton>(frame, "winClose")->click();
    }

    // It stays where it was and tells the processor, once, that it is in no group.
    QCOMPARE(takeSent(), (QStringList{"<shut,5>", "<shut,4>", windowCommand("move", 2, 3, cell, 0), "<shut,1>"}));
    QVERIFY(driver.boxes.isEmpty());
    QVERIFY(frame->isHidden());
    QVERIFY(locked->isVisible());
    QVERIFY(!locked->isWindowGroup());
    QCOMPARE(locked->getWindowInfo().splitMode, 0);
    QCOMPARE(locked->getWindowInfo().winRect, cell);
    QCOMPARE(locked->styleSheet(), plainLook);

    // The freed number goes to the next group; the window is not part of it.
    WorkWinFrame *third = windowWithId(*area, 3);
    emit third->sgnSetOutputWindowGroup(third->getWindowInfo(), 0);
    QVERIFY(frameOfGroup(*area, 1));
    // Window 2 is still open, so its number cannot be given to a new cell. Had it kept group
    // number 1, it would appear to belong to this new group.
    QVERIFY(!frameOfGroup(*area, 1)->winIdList.contains(2));
    takeSent();

    // Unlocked, it is dragged like any window and its move names no group.
    locked->setWindowLock(false);
    const QPoint press(locked->width() / 2, locked->height() / 2);
    mouse(locked, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    mouse(locked, QEvent::MouseMove, press, locked->mapToGlobal(press) + QPoint(40, 30), Qt::NoButton,
          Qt::LeftButton);
    mouse(locked, QEvent::MouseButtonRelease, press + QPoint(40, 30), Qt::LeftButton, Qt::NoButton);
    // Waits for the move, which comes only after the click delay.
    const QString move = waitForSent(QStringLiteral("<move,"));
    QVERIFY(move.startsWith(QStringLiteral("<move,2,3,")));
    // The last field of a move is the group number, so ",0>" means no group.
    QVERIFY(move.endsWith(QStringLiteral(",0>")));
    QVERIFY(locked->getWindowInfo().winRect != cell);
}

void TestWindowGroups::clearingTheWallFreesEveryFrame()
{
    fourWindowGroup();
    area->setSplitWinInfo(windata(9, 1, QRect(3840, 0, 960, 540), 8));
    QCOMPARE(area->groupList(true).size(), 2);
    takeSent();

    // Expected to free both kinds of frame, the one built from a window and the one made from the
    // window list, without sending a command.
    area->setCleanAllWin(false);
    QVERIFY(area->groupList(true).isEmpty());
    for (WorkWinGroup *g : area->groupList(false)) {
        // Number and list both have to be cleared, or a later search by group number could find a
        // frame that is free.
        QCOMPARE(g->groupIndex, 0);
        QVERIFY(g->winIdList.isEmpty());
    }
    QVERIFY(takeSent().isEmpty());

    WorkWinFrame *w = open(1, 0, QRect(0, 0, 400, 300));
    emit w->sgnSetOutputWindowGroup(w->getWindowInfo(), 0);
    // The numbering starts again at 1, which shows that the freed frame and its number can be used
    // again.
    QVERIFY(frameOfGroup(*area, 1));
}

void TestWindowGroups::resizingTheCanvasLaysTheGroupOutAgain()
{
    WorkWinGroup *frame = fourWindowGroup();
    QVERIFY(frame);
    // Attached after the group is built, so only the signals caused by the resize are counted.
    QSignalSpy resent(frame, &WorkWinGroup::sigSetChangeSize);

    area->setGeometry(0, 0, 1200, 800);

    QCOMPARE(frame->geometry(), area->getWinGeometrySize(QRect(0, 0, 960, 540)));
    QCOMPARE(resent.count(), 1);
    // The signal carries the wall rectangle, which a change of canvas size leaves alone. Only its
    // drawing is scaled anew, so window 5 keeps (480, 270, 480 x 270) on the wall while its
    // position on the canvas follows the new scale.
    QCOMPARE(resent.first().at(1).toRect(), QRect(0, 0, 960, 540));
    WorkWinFrame *lowerRight = windowWithId(*area, 5);
    QCOMPARE(lowerRight->getWindowInfo().winRect, QRect(480, 270, 480, 270));
    QCOMPARE(lowerRight->pos(), area->getWinGeometrySize(QRect(480, 270, 480, 270)).topLeft());
}

// Creates the QApplication that these widgets need, along with the event loop the delayed moves
// depend on.
QTEST_MAIN(TestWindowGroups)
#include "tst_windowgroups.moc"
