/*
 * Drives one canvas window through synthetic mouse, menu, button and drop events and checks three
 * results: the commands sent to the processor, the window's own record and what is drawn.
 * WallTestKit supplies the bench with its open window, takeSent() to collect the commands gathered
 * since the last call, and ModalDriver to record message boxes and pick menu items. A gesture
 * sends its raise command on the press, but its move command waits for a click pause after the
 * release, so tests wait for it or let gestures settle before the final check. Record rectangles
 * are in wall pixels and getGeometry() is in canvas pixels, so many expected values are one
 * converted to the other. Later tests repeat a drag while the link drops, the canvas is rebuilt or
 * the windows change class.
 */
#include <QTest>

#include "link/linkreach.h"
#include "tests/support/tempprogramroot.h"
#include "tests/wall/walltestkit.h"
#include "wall/workarea.h"
#include "wall/workwin.h"
#include "wall/workwinstyle.h"
#include "model/constants.h"
#include "widgets/dragformats.h"

#include <QDropEvent>
#include <QMap>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTranslator>
#include <QWindow>
#include <memory>

using namespace WallTestKit;

// QTest::addColumn and QFETCH pass values through QVariant, so the enum has to be known as a
// metatype before resizeMovesOnlyTheEdgesDragged_data() can use it as a column.
Q_DECLARE_METATYPE(MouseLocationStyle)

// A canvas window handled with the mouse, its frame buttons and menu, its layout and its
// commands, on a 4 x 2 wall drawn at (8, 120, 984 x 368).
class TestWorkWin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each data row, not once per function, so no row
    // sees the windows or unsent moves left by the row before it.
    void init();
    void cleanup();

    // A slot named like a test with _data added fills the table for that test; the two names have
    // to change together, or the test runs without its columns and QFETCH fails.
    void loadSendsOpenOnlyForAPlacedRectangle_data();
    void loadSendsOpenOnlyForAPlacedRectangle();
    void geometryMarksTheWholeWall();
    void dragSendsTopThenOneSnappedMove();
    void dragIsHeldOnTheWall();
    void dragWithoutMoveRightDoesNothing();
    void resizeFromTheLeftKeepsTheRightEdge();
    void dragKeepsTheSizeSent_data();
    void dragKeepsTheSizeSent();
    void resizeMovesOnlyTheEdgesDragged_data();
    void resizeMovesOnlyTheEdgesDragged();
    void dragTheLinkDidNotCarryIsPutBack_data();
    void dragTheLinkDidNotCarryIsPutBack();
    void dragAcrossARebuild_data();
    void dragAcrossARebuild();
    void dragAcrossAPoolSwap_data();
    void dragAcrossAPoolSwap();
    void doubleClickEnlargesAndTheNextRestores();
    void dragBetweenDoubleClicksEnlargesAgain();
    void windowLoadedOverTheWholeWall();
    void maximizeButtonThenDoubleClickRestores();
    void topAndBottomButtons();
    void closeButton();
    void closeButtonWithoutRightIsRefused();
    void refusalIsTranslatedInTheWindowsClass_data();
    void refusalIsTranslatedInTheWindowsClass();
    void dropOfAnInputNotOnTheWallIsTold_data();
    void dropOfAnInputNotOnTheWallIsTold();
    void lockedWindowIgnoresFrameActions();
    void menuItemsOfAPlainWindow();
    void menuMoveItemsNeedTheMoveRight_data();
    void menuMoveItemsNeedTheMoveRight();
    void menuNeedsTheCloseRight();
    void titleBarShrinksWithTheWindow_data();
    void titleBarShrinksWithTheWindow();
    void backgroundFollowsTheActiveState();
    void nameClearsTheSizeLine_data();
    void nameClearsTheSizeLine();

private:
    // Declared ahead of the two references below because they bind to its members. They are
    // references so that they show whatever pointers setUp() stores for the current row; plain
    // copies would keep the values from construction.
    WindowBench bench;
    WorkArea *&area = bench.area;
    WorkWinFrame *&win = bench.win;

    // Opening a window can itself send commands, so callers that compare the sent list call
    // takeSent() first to drop them.
    WorkWinFrame *open(int id, int input, QRect wallRect);
    // Drags `w` from window point `from` by `delta` canvas pixels, in two steps.
    void drag(WorkWinFrame *w, QPoint from, QPoint delta);
    void doubleClick(WorkWinFrame *w, QPoint at);
    // Gives the move command once the click pause is over, or an empty string if none was sent;
    // the table-driven tests check for that before they parse it.
    QString waitForMove();
    // Looks a child up by object name and type together. A widget renamed in the form, or asked
    // for as the wrong class, comes back as null, so these names have to follow the form.
    template <class T> T *part(const char *name) { return win->findChild<T *>(QLatin1String(name)); }
};

void TestWorkWin::init()
{
    bench.setUp();
}

void TestWorkWin::cleanup()
{
    bench.tearDown();
}

WorkWinFrame *TestWorkWin::open(int id, int input, QRect wallRect)
{
    return openPoolWindow(area, id, input, wallRect);
}

void TestWorkWin::drag(WorkWinFrame *w, QPoint from, QPoint delta)
{
    // Taken before the press: the window moves under the cursor during the drag, so mapping `from`
    // again later would give a different screen point and the delta would be counted twice.
    const QPoint global = w->mapToGlobal(from);
    // The press acts on the zone found while hovering (edge, corner or body), so the pointer has
    // to arrive at `from` before the button goes down.
    hover(w, from);
    mouse(w, QEvent::MouseButtonPress, from, global, Qt::LeftButton, Qt::LeftButton);
    // The halfway move comes while the gesture is starting; the second move then brings the
    // pointer to the full delta, and the release happens at that same point, so it adds no travel.
    mouse(w, QEvent::MouseMove, from + delta / 2 - w->pos(), global + delta / 2, Qt::NoButton, Qt::LeftButton);
    mouse(w, QEvent::MouseMove, from + delta - w->pos(), global + delta, Qt::NoButton, Qt::LeftButton);
    mouse(w, QEvent::MouseButtonRelease, from + delta - w->pos(), global + delta, Qt::LeftButton, Qt::NoButton);
}

void TestWorkWin::doubleClick(WorkWinFrame *w, QPoint at)
{
    // The order Qt delivers for a real double click: the second press arrives as
    // MouseButtonDblClick, not as another press. The window's first release starts the click
    // pause, and the last release is what makes the changed rectangle go out.
    mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    mouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

QString TestWorkWin::waitForMove()
{
    return waitForSent(QStringLiteral("<move,"));
}

void TestWorkWin::loadSendsOpenOnlyForAPlacedRectangle_data()
{
    // Rectangles are in wall pixels. The command carries inclusive corners, so a 1920 x 1080
    // window at the origin is sent as 0,0,1919,1079. A default QRect() has no size and stands for
    // a record never placed; a left edge of -10 is off the wall.
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("send");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("placed, sending") << QRect(0, 0, 1920, 1080) << true
                                     << QStringList{"<open,7,3,0,0,0,1919,1079,0,0,1920,1080,0>"};
    QTest::newRow("placed, not sending") << QRect(0, 0, 1920, 1080) << false << QStringList{};
    QTest::newRow("default record") << QRect() << true << QStringList{};
    QTest::newRow("negative edge") << QRect(-10, 0, 500, 500) << true << QStringList{};
}

void TestWorkWin::loadSendsOpenOnlyForAPlacedRectangle()
{
    QFETCH(QRect, rect);
    QFETCH(bool, send);
    QFETCH(QStringList, expected);
    // The last entry is a spare widget, not the window the bench has already opened, so loading
    // into it leaves `win` alone.
    WorkWinFrame *other = area->windowList(false).last();
    WindowInfo info;
    info.winId = 7;
    info.inputINdex = 3;
    info.winRect = rect;
    other->workWinLoad(info, send);
    // Checked in each row: a record that is not sent is still shown. isVisibleTo() asks about the
    // window relative to the canvas, so it does not depend on the canvas itself being on screen.
    QVERIFY(other->isVisibleTo(area));
    QCOMPARE(takeSent(), expected);
}

// winFlagC says the window fills the wall now and follows the geometry both ways, with the
// maximize button's checked state. winFlagB says the window is enlarged and can be restored; a
// plain geometry change sets it but does not clear it.
void TestWorkWin::geometryMarksTheWholeWall()
{
    auto *maximum = part<QPushButton>("winMaximum");
    win->setThisGeometry(QRect(8, 120, 984, 368));
    QVERIFY(win->getWindowInfo().winFlagC && win->getWindowInfo().winFlagB && maximum->isChecked());
    // The widget is one pixel larger each way than the rectangle it is given, and getGeometry()
    // takes that pixel off again. Code that mixes geometry() with getGeometry() is therefore off
    // by one: 985 x 369 against 984 x 368.
    QCOMPARE(win->geometry(), QRect(8, 120, 985, 369));
    QCOMPARE(win->getGeometry(), QRect(8, 120, 984, 368));

    win->setThisGeometry(QRect(20, 130, 100, 80));
    QVERIFY(!win->getWindowInfo().winFlagC && !maximum->isChecked());
    QVERIFY(win->getWindowInfo().winFlagB); // the enlargement is not forgotten by a geometry change
    QCOMPARE(win->getGeometry(), QRect(20, 130, 100, 80));
}

void TestWorkWin::dragSendsTopThenOneSnappedMove()
{
    // (960, 540, 1920 x 1080) is drawn at (131, 212, 246 x 184).
    QCOMPARE(win->getGeometry(), QRect(131, 212, 246, 184));
    const QPoint from(100, 100);
    const QPoint global = win->mapToGlobal(from);
    hover(win, from);

    // The raise goes out on the press itself, before it is known whether a drag follows. The last
    // number is 1 for top and 0 for bottom, as topAndBottomButtons() shows.
    mouse(win, QEvent::MouseButtonPress, from, global, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(takeSent(), QStringList{"<TorB,1,1>"});
    QVERIFY(win->longPressTimer()->isActive());

    // To canvas (254, 121): wall x 1920 exactly, y 5.87 rounded to 6.
    const QPoint delta(123, -91);
    mouse(win, QEvent::MouseMove, from + QPoint(60, -40), global + QPoint(60, -40), Qt::NoButton, Qt::LeftButton);
    // The first real movement ends the long press, so a slow drag does not turn into a long-press
    // action halfway.
    QVERIFY(!win->longPressTimer()->isActive());
    // The local point goes back to `from` while the global one moves on, and the window still
    // lands at the full delta: 131 + 123 = 254 and 212 - 91 = 121. The drag follows the screen
    // position, which stays meaningful while the window moves under the pointer.
    mouse(win, QEvent::MouseMove, from, global + delta, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(win->getGeometry(), QRect(254, 121, 246, 184));
    QCOMPARE(win->getWindowInfo().winRect, QRect(1920, 6, 1920, 1080));
    QVERIFY(takeSent().isEmpty());

    // Release starts a 200 ms pause instead of sending. A second click in that time makes a double
    // click, and without the pause the processor would get a move for the first half of it.
    mouse(win, QEvent::MouseButtonRelease, from, global + delta, Qt::LeftButton, Qt::NoButton);
    QVERIFY(takeSent().isEmpty());
    QVERIFY(win->clickTimer()->isActive());
    QCOMPARE(win->clickTimer()->interval(), 200);

    // The top edge, 6 below the wall's, snaps to it; the bottom edge snaps to the screen's.
    QCOMPARE(waitForMove(), QStringLiteral("<move,1,2,0,1920,0,3839,1079,0,0,1920,1080,0>"));
    QCOMPARE(win->getWindowInfo().winRect, QRect(1920, 0, 1920, 1080));
    QCOMPARE(win->getGeometry(), QRect(254, 120, 246, 184));
    // Lets the remaining timers run out, then checks again, so a second, late move command for the
    // same drag would fail the test.
    QVERIFY(gesturesSettled(area));
    QVERIFY(takeSent().isEmpty());
}

void TestWorkWin::dragIsHeldOnTheWall()
{
    // The pull goes far past the left and bottom edges. The window stops at canvas y 304, which is
    // 184 below the canvas top, half its height of 368, and so wall y 1080: the bottom row of
    // screens.
    drag(win, QPoint(100, 100), QPoint(-500, 900));
    // Left edge on the wall's left; bottom at A.y + A.height - height() + 1.
    QCOMPARE(win->pos(), QPoint(8, 120 + 368 - 185 + 1));
    QCOMPARE(waitForMove(), QStringLiteral("<move,1,2,0,0,1080,1919,2159,0,0,1920,1080,0>"));
}

// On the frame a missing move right is silent: no raise, no move and no message box. The same
// refusal from the menu is told to the operator, see menuMoveItemsNeedTheMoveRight().
void TestWorkWin::dragWithoutMoveRightDoesNothing()
{
    setOperator([](WallPermission &r) { r.MoveWin = false; });
    ModalDriver driver;
    const QRect before = win->geometry();
    drag(win, QPoint(100, 100), QPoint(80, 40));
    doubleClick(win, QPoint(100, 100));
    QVERIFY(gesturesSettled(area));
    QCOMPARE(win->geometry(), before);
    QVERIFY(takeSent().isEmpty());
    QVERIFY(driver.boxes.isEmpty());
}

void TestWorkWin::resizeFromTheLeftKeepsTheRightEdge()
{
    const QPoint edge(3, 90);
    const int right = win->getGeometry().right(); // 376
    hover(win, edge);
    QCOMPARE(win->cursor().shape(), Qt::SizeHorCursor);
    mouse(win, QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(takeSent(), QStringList{"<TorB,1,1>"});
    for (int x : {200, 300, 370}) {
        const QPoint canvasPoint(x, 300);
        // Worked out anew in each pass, because the window's origin moves with its left edge; a
        // fixed local point would mean a different canvas point each time. At x 200 and 300 the
        // window is still wide enough, and at 370 it would be about 7 pixels wide, so the minimum
        // takes over.
        mouse(win, QEvent::MouseMove, canvasPoint - win->pos(), Qt::NoButton, Qt::LeftButton);
    }
    // Narrower than 40: the left edge stops 40 pixels left of the kept right edge.
    QCOMPARE(win->getGeometry(), QRect(right - 40, 212, 41, 184));
    mouse(win, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    QVERIFY(takeSent().isEmpty());
    // Canvas (336, 212, 41 x 184) is wall (2560, 540, 320 x 1080): the right edge stays at 2880.
    QCOMPARE(waitForMove(), QStringLiteral("<move,1,2,0,2560,540,2879,1619,0,0,1920,1080,0>"));
}

namespace {

// The window rectangle of a move command ("<move,ID,INPUT,0,LEFT,TOP,RIGHT,BOTTOM,...>").
QRect movedRect(const QString &move)
{
    // Drops the angle brackets, then splits at the commas, so field 0 is the word "move" and the
    // rectangle is in fields 4 to 7. An empty or short string gives fewer than eight fields and an
    // empty rectangle, not an index out of range.
    const QStringList f = move.mid(1, move.size() - 2).split(QLatin1Char(','));
    if (f.size() < 8)
        return QRect();
    // The two-point QRect constructor takes inclusive corners, as the command does: left 1920 and
    // right 3839 give a width of 1920. Building it from position and size would need the extra 1
    // added by hand.
    return QRect(QPoint(f.at(4).toInt(), f.at(5).toInt()), QPoint(f.at(6).toInt(), f.at(7).toInt()));
}

// The canvas of wall 0 laid out as columns x rows screens, zoomed as the zoom button does
// (100 pixels more on every side).
void showWallOf(WorkArea *area, int columns, int rows, bool zoomed)
{
    // The wall is set before zooming, because the zoom grows whatever geometry the canvas has
    // after the new layout.
    area->setWallInfoInit(makeWall(0, columns, rows));
    if (zoomed)
        area->setGeometry(area->geometry().adjusted(-100, -100, 100, 100));
}

} // namespace

void TestWorkWin::dragKeepsTheSizeSent_data()
{
    // On the 4 x 2 wall a height of 1101 is 187.58 canvas pixels. Drawn as 188 it would read back
    // as about 1103, and as 187 about 1098, so a size taken from the drawn window drifts with each
    // drag. The row held at the right edge asks for 400 canvas pixels, about 3122 on the wall, far
    // more than the room left.
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("byTitleBar");
    QTest::addColumn<QPoint>("delta");

    // Sizes the canvas's scale cannot draw exactly, none of their edges near a screen's.
    QTest::newRow("1701 x 1101 by the title bar") << 4 << 2 << false << QRect(1280, 911, 1701, 1101) << true
                                                  << QPoint(41, 17);
    QTest::newRow("800 x 600 by the body") << 4 << 2 << false << QRect(100, 100, 800, 600) << false << QPoint(123, 45);
    QTest::newRow("2880 x 504 zoomed") << 4 << 2 << true << QRect(2000, 300, 2880, 504) << false << QPoint(-37, 51);
    QTest::newRow("held at the wall's right edge") << 4 << 2 << false << QRect(5000, 500, 1701, 1101) << true
                                                   << QPoint(400, 0);
    QTest::newRow("the largest wall") << 12 << 12 << false << QRect(5000, 3001, 1777, 1333) << true << QPoint(33, 21);
    QTest::newRow("the largest wall zoomed") << 12 << 12 << true << QRect(7001, 4003, 2879, 1563) << false
                                             << QPoint(-29, 38);
}

// A drag that moves a window sends it back with its size to the pixel, whatever the scale the
// canvas draws it at.
void TestWorkWin::dragKeepsTheSizeSent()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, zoomed);
    QFETCH(QRect, rect);
    QFETCH(bool, byTitleBar);
    QFETCH(QPoint, delta);
    showWallOf(area, columns, rows, zoomed);
    WorkWinFrame *moved = open(5, 1, rect);
    QVERIFY(moved);
    // Empties the list of what opening the window sent, so the move found later belongs to the
    // drag.
    takeSent();
    const QSize drawn = moved->getGeometry().size();
    // Ten pixels down is on the title bar and the centre is on the body. Both stay clear of the
    // edge zones, where the same drag would resize the window.
    const QPoint from = byTitleBar ? QPoint(drawn.width() / 2, 10) : QPoint(drawn.width() / 2, drawn.height() / 2);
    drag(moved, from, delta);
    const QString sent = waitForMove();
    QVERIFY2(!sent.isEmpty(), "no move was sent");
    const QRect placed = movedRect(sent);
    // Without this a drag that sent the old rectangle unchanged would pass the size check below.
    QVERIFY2(placed.topLeft() != rect.topLeft(), qPrintable(sent));
    QCOMPARE(placed.size(), rect.size());
    QCOMPARE(moved->getWindowInfo().winRect, placed);
}

void TestWorkWin::resizeMovesOnlyTheEdgesDragged_data()
{
    QTest::addColumn<MouseLocationStyle>("zone");
    // Names are in alphabetical order because the test collects them by walking a QMap, which is
    // sorted by key: bottom, left, right, top. A row written as top, left would fail although the
    // right edges moved.
    QTest::addColumn<QStringList>("edges");
    QTest::newRow("left") << LocationLeft << QStringList{"left"};
    QTest::newRow("right") << LocationRight << QStringList{"right"};
    QTest::newRow("top") << LocationTop << QStringList{"top"};
    QTest::newRow("bottom") << LocationBottom << QStringList{"bottom"};
    QTest::newRow("top-left") << LocationTopLeft << QStringList{"left", "top"};
    QTest::newRow("top-right") << LocationTopRight << QStringList{"right", "top"};
    QTest::newRow("bottom-left") << LocationBottomLeft << QStringList{"bottom", "left"};
    QTest::newRow("bottom-right") << LocationBottomRight << QStringList{"bottom", "right"};
}

// A resize by an edge or a corner changes those edges only: the others stay where the processor
// has them, to the pixel.
void TestWorkWin::resizeMovesOnlyTheEdgesDragged()
{
    QFETCH(MouseLocationStyle, zone);
    QFETCH(QStringList, edges);
    const QRect rect(1301, 311, 1701, 1101);
    WorkWinFrame *sized = open(5, 1, rect);
    QVERIFY(sized);
    takeSent();
    const QSize drawn = sized->geometry().size();
    // A point in the zone, and an outward pull of 37 x 23 canvas pixels.
    const int column = zone % 3;
    const int row = zone / 3;
    const QPoint from(column == 0 ? 2 : column == 1 ? drawn.width() / 2 : drawn.width() - 3,
                      row == 0 ? 2 : row == 1 ? drawn.height() / 2 : drawn.height() - 3);
    // An edge zone gets no pull along its own length, so a change there comes from the code and
    // not from the test. Corner zones are pulled on both axes.
    const QPoint delta(column == 0 ? -37 : column == 2 ? 37 : 0, row == 0 ? -23 : row == 2 ? 23 : 0);
    drag(sized, from, delta);
    const QString sent = waitForMove();
    QVERIFY2(!sent.isEmpty(), "no move was sent");
    const QRect placed = movedRect(sent);
    // Right and bottom are kept as position plus size, one past the last pixel, so a resize from
    // the left that moves x but forgets to correct the width shows up as a change of the right
    // edge as well.
    const auto edgesOf = [](const QRect &r) {
        return QMap<QString, int>{{"left", r.left()}, {"top", r.top()}, {"right", r.left() + r.width()},
                                  {"bottom", r.top() + r.height()}};
    };
    const QMap<QString, int> before = edgesOf(rect);
    const QMap<QString, int> after = edgesOf(placed);
    QStringList changed;
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        if (after.value(it.key()) != it.value())
            changed << it.key();
    }
    QCOMPARE(changed, edges);
}

void TestWorkWin::dragTheLinkDidNotCarryIsPutBack_data()
{
    // (100, 100) is on the body and moves the window; (3, 90) is in the left edge zone and resizes
    // it. Both have to be put back from what the press recorded.
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<bool>("downAfterRelease");
    QTest::newRow("moved, down during the drag") << QPoint(100, 100) << false;
    QTest::newRow("moved, down after the release") << QPoint(100, 100) << true;
    QTest::newRow("resized, down during the drag") << QPoint(3, 90) << false;
}

// The link goes down during a drag, or after the release while the move waits for the click
// pause: no move is sent, the window goes back to where the press found it (where the processor
// still has it), and the operator is told once.
void TestWorkWin::dragTheLinkDidNotCarryIsPutBack()
{
    QFETCH(QPoint, from);
    QFETCH(bool, downAfterRelease);
    const QRect wallRect = win->getWindowInfo().winRect;
    const QRect drawn = win->getGeometry();
    const QPoint global = win->mapToGlobal(from);
    hover(win, from);
    mouse(win, QEvent::MouseButtonPress, from, global, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(takeSent(), QStringList{"<TorB,1,1>"});
    mouse(win, QEvent::MouseMove, from + QPoint(60, 40), global + QPoint(60, 40), Qt::NoButton, Qt::LeftButton);
    // Makes sure the drag has changed the record before the link goes down; otherwise finding the
    // old rectangle at the end would prove nothing.
    QVERIFY(win->getWindowInfo().winRect != wallRect);

    // A chosen link, shown down (no link chosen: the demonstration).
    LinkReach::reset();
    ModalDriver driver;
    // For a link that goes down during the drag the state is set before the release. For the other
    // row it is set only after it, at the second setChosen() call, while the move still waits for
    // the click pause.
    LinkReach::setChosen(!downAfterRelease);
    mouse(win, QEvent::MouseButtonRelease, from + QPoint(60, 40) - (win->pos() - drawn.topLeft()),
          global + QPoint(60, 40), Qt::LeftButton, Qt::NoButton);
    LinkReach::setChosen(true);
    // The box opens only when the pending move is tried, so the check polls. The count is compared
    // again after the gestures have settled, to catch a second box for the same drag.
    QTRY_COMPARE(driver.boxes.size(), 1);
    QCOMPARE(driver.boxes.first().text, QStringLiteral("Communication disconnection"));
    QCOMPARE(win->getWindowInfo().winRect, wallRect);
    QCOMPARE(win->getGeometry(), drawn);
    QVERIFY(gesturesSettled(area));
    QCOMPARE(takeSent(), QStringList{});
    QCOMPARE(driver.boxes.size(), 1);
    // The link state is shared by the whole program and not tied to this window, so it is cleared
    // here for the tests that follow.
    LinkReach::reset();
}

void TestWorkWin::doubleClickEnlargesAndTheNextRestores()
{
    // The window lies inside the upper left quarter of the first screen, 960 x 540, and that
    // quarter is what the double click enlarges it to. rectB keeps the old rectangle for the way
    // back.
    WorkWinFrame *small = open(2, 4, QRect(100, 100, 500, 300));
    takeSent();

    // The record changes at once, within the double click, while the command goes out only after
    // the pause. That is why the record is checked first and the move is waited for afterwards.
    doubleClick(small, QPoint(20, 20));
    QCOMPARE(small->getWindowInfo().winRect, QRect(0, 0, 960, 540));
    QVERIFY(small->getWindowInfo().winFlagB);
    QCOMPARE(small->getWindowInfo().rectB, QRect(100, 100, 500, 300));
    QCOMPARE(waitForMove(), QStringLiteral("<move,2,4,0,0,0,959,539,0,0,1920,1080,0>"));

    doubleClick(small, QPoint(20, 20));
    QCOMPARE(small->getWindowInfo().winRect, QRect(100, 100, 500, 300));
    QVERIFY(!small->getWindowInfo().winFlagB);
    QCOMPARE(waitForMove(), QStringLiteral("<move,2,4,0,100,100,599,399,0,0,1920,1080,0>"));
}

void TestWorkWin::dragBetweenDoubleClicksEnlargesAgain()
{
    WorkWinFrame *small = open(2, 4, QRect(100, 100, 500, 300));
    doubleClick(small, QPoint(20, 20));
    waitForMove();
    // Dragged into the top-right quarter of screen 1, the window forgets its enlargement.
    drag(small, QPoint(40, 40), QPoint(150, 0));
    waitForMove();
    QVERIFY(!small->getWindowInfo().winFlagB);
    const QRect moved = small->getWindowInfo().winRect;
    doubleClick(small, QPoint(40, 40));
    QVERIFY(small->getWindowInfo().winFlagB);
    QCOMPARE(small->getWindowInfo().rectB, moved);
    QCOMPARE(small->getWindowInfo().winRect.left(), 960);
}

// Both flags come from the loaded rectangle covering the 7680 x 2160 wall. The window then counts
// as enlarged although no earlier rectangle was saved, so restoring has to cope with an empty
// rectB instead of shrinking the window to nothing.
void TestWorkWin::windowLoadedOverTheWholeWall()
{
    WindowInfo info = win->getWindowInfo();
    info.winRect = QRect(0, 0, 7680, 2160);
    win->workWinLoad(info, false);
    QVERIFY(win->getWindowInfo().winFlagB && win->getWindowInfo().winFlagC);

    // Nothing saved yet: the first double click saves, the second restores that same rectangle.
    QTest::mouseDClick(win, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QVERIFY(win->getWindowInfo().winFlagB);
    QCOMPARE(win->getWindowInfo().rectB, QRect(0, 0, 7680, 2160));
    QTest::mouseDClick(win, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(win->getWindowInfo().winRect, QRect(0, 0, 7680, 2160));
    // Restored to the whole wall, the window is marked enlarged again by its geometry.
    QVERIFY(win->getWindowInfo().winFlagC);
}

void TestWorkWin::maximizeButtonThenDoubleClickRestores()
{
    part<QPushButton>("winMaximum")->click();
    QCOMPARE(win->getWindowInfo().winRect, QRect(0, 0, 7680, 2160));
    QVERIFY(win->getWindowInfo().winFlagC);
    QVERIFY(part<QPushButton>("winMaximum")->isChecked());
    // A button has no second click to wait for, so the raise and the move are both there as soon
    // as click() returns, raise first.
    QCOMPARE(takeSent(), (QStringList{"<TorB,1,1>", "<move,1,2,0,0,0,7679,2159,0,0,1920,1080,0>"}));

    // A second click on a window that fills the wall changes nothing.
    part<QPushButton>("winMaximum")->click();
    QVERIFY(takeSent().isEmpty());
    QVERIFY(part<QPushButton>("winMaximum")->isChecked());

    // The inside of a maximized window belongs to the canvas; the double click still restores.
    mouse(win, QEvent::MouseButtonDblClick, QPoint(300, 200), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(win->getWindowInfo().winRect, QRect(960, 540, 1920, 1080));
    QVERIFY(!win->getWindowInfo().winFlagC);
}

void TestWorkWin::topAndBottomButtons()
{
    WorkWinFrame *other = open(2, 0, QRect(0, 0, 960, 540));
    takeSent();
    part<QPushButton>("winBottom")->click();
    QCOMPARE(takeSent(), QStringList{"<TorB,1,0>"});
    // Looks at the stacking through Qt's order of siblings: lower() puts a child first and raise()
    // puts it last. The second window is needed, since one window alone would be first and last at
    // the same time.
    QCOMPARE(area->windowList(false).first(), win);
    part<QPushButton>("winTop")->click();
    QCOMPARE(takeSent(), QStringList{"<TorB,1,1>"});
    QCOMPARE(area->children().last(), win);

    setOperator([](WallPermission &r) { r.MoveWin = false; });
    part<QPushButton>("winBottom")->click();
    part<QPushButton>("winTop")->click();
    part<QPushButton>("winMaximum")->click();
    QVERIFY(takeSent().isEmpty());
    QVERIFY(other->isVisible());
}

void TestWorkWin::closeButton()
{
    // Closing hides the widget and frees it for another window instead of deleting it, so `win`
    // can still be read. The input and the rectangle keep their old values; the window number 0 is
    // what marks the widget as free.
    part<QPushButton>("winClose")->click();
    QCOMPARE(takeSent(), QStringList{"<shut,1>"});
    QVERIFY(win->isHidden());
    const WindowInfo info = win->getWindowInfo();
    QCOMPARE(info.winId, 0);
    QCOMPARE(info.subChannel, -1);
    QCOMPARE(info.inputINdex, 2);
    QCOMPARE(info.winRect, QRect(960, 540, 1920, 1080));
}

void TestWorkWin::closeButtonWithoutRightIsRefused()
{
    setOperator([](WallPermission &r) { r.CloseWin = false; });
    // Has to exist before the click, since it records the message boxes that open while click()
    // runs.
    ModalDriver driver;
    part<QPushButton>("winClose")->click();
    QCOMPARE(driver.boxes.size(), 1);
    QCOMPARE(driver.boxes.first().title, QStringLiteral("Primit"));
    QCOMPARE(driver.boxes.first().text, QStringLiteral("I'm sorry you do not have the function of operating authority!"));
    QVERIFY(takeSent().isEmpty());
    QVERIFY(win->isVisible());
}

void TestWorkWin::refusalIsTranslatedInTheWindowsClass_data()
{
    // The table crosses two window classes with two refused actions. tr() looks texts up under a
    // class name, so a class without its own entries in the English file would show the source
    // text, such as the title "Primit".
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("drop");
    QTest::newRow("plain window, close button") << false << false;
    QTest::newRow("plain window, source drop") << false << true;
    QTest::newRow("live-preview window, close button") << true << false;
    QTest::newRow("live-preview window, source drop") << true << true;
}

// In English every canvas window words its refusal as the canvas does.
void TestWorkWin::refusalIsTranslatedInTheWindowsClass()
{
    QFETCH(bool, live);
    QFETCH(bool, drop);
    QTranslator english;
    // The file is compiled into the program as a resource; if it were not, the load would fail
    // here and not look like a missing translation later.
    QVERIFY(english.load(QStringLiteral(":/Translation/Translation/English.qm")));
    QCoreApplication::installTranslator(&english);
    // Both rights are taken away so that one setup serves both actions; each row triggers only one
    // of them, and so one box.
    setOperator([](WallPermission &r) {
        r.CloseWin = false;
        r.SwitchSource = false;
    });
    WorkWinFrame *target = win;
    if (live) {
        // The bench's own window belongs to the plain pool. This builds the live-preview class
        // directly, without switching the wall over as dragAcrossAPoolSwap() does.
        target = new WorkWin(area);
    }
    ModalDriver driver;
    if (drop) {
        QMimeData data;
        // The same text is put under the input format and as plain text, the number before the
        // underscore being the input.
        data.setData(QLatin1String(DragFormat::kInput), QByteArray("1_0"));
        data.setText(QStringLiteral("1_0"));
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // Entering is accepted even without the right to switch sources: the right is checked on
        // the drop, so the operator gets a message instead of a drag that is refused without a
        // word.
        QVERIFY(enter.isAccepted());
        QDropEvent event(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    } else {
        target->findChild<QPushButton *>(QStringLiteral("winClose"))->click();
    }
    // The box texts have been recorded by now, so the translator can go before the comparisons.
    QCoreApplication::removeTranslator(&english);

    QCOMPARE(driver.boxes.size(), 1);
    QCOMPARE(driver.boxes.at(0).title, QStringLiteral("Tips"));
    QCOMPARE(driver.boxes.at(0).text,
             QStringLiteral("Sorry,you are not authorized to operate this, please contact administrator!!!"));
    QVERIFY(takeSent().isEmpty());
}

void TestWorkWin::dropOfAnInputNotOnTheWallIsTold_data()
{
    // One number lies above the wall's inputs and one below zero, so both ends of the range are
    // tested. An input number taken as an index without both checks would read outside the list.
    QTest::addColumn<QString>("text");
    QTest::newRow("past the wall's inputs") << QStringLiteral("99_0");
    QTest::newRow("negative") << QStringLiteral("-3_0");
}

// A source dropped that the wall does not have switches nothing and says so.
void TestWorkWin::dropOfAnInputNotOnTheWallIsTold()
{
    QFETCH(QString, text);
    const WindowInfo before = win->getWindowInfo();
    QMimeData data;
    data.setData(QLatin1String(DragFormat::kInput), text.toLatin1());
    data.setText(text);
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(win, &enter);
    QVERIFY(enter.isAccepted());
    ModalDriver driver;
    QDropEvent event(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(win, &event);

    QCOMPARE(driver.boxes.size(), 1);
    QCOMPARE(driver.boxes.at(0).title, QStringLiteral("Primit"));
    QVERIFY2(driver.boxes.at(0).text.endsWith(QLatin1String("nothing was sent.")), qPrintable(driver.boxes.at(0).text));
    QVERIFY(takeSent().isEmpty());
    // The record has to stay on the old input too; changed alone, it would show a source that the
    // processor was never told about.
    QCOMPARE(win->getWindowInfo().inputINdex, before.inputINdex);
}

void TestWorkWin::lockedWindowIgnoresFrameActions()
{
    win->setWindowLock(true);
    QVERIFY(part<QWidget>("winTitle")->isHidden());
    QVERIFY(part<QWidget>("winLocation")->isHidden());
    QVERIFY(part<QWidget>("winSize")->isHidden());
    const QRect before = win->getWindowInfo().winRect;

    // click() works on a hidden button as long as it is enabled, so the handlers behind the hidden
    // title bar are reached and have to check the lock themselves.
    part<QPushButton>("winTop")->click();
    part<QPushButton>("winMaximum")->click();
    doubleClick(win, QPoint(100, 100));
    // Closing one window respects the lock, and does so without a box. closeAllWindow() further
    // down does not respect it, and also clears the lock so that the freed widget does not pass it
    // on.
    win->closeWindow();
    QVERIFY(win->isVisible());
    QCOMPARE(win->getWindowInfo().winRect, before);
    // Only the release's move command goes out.
    QCOMPARE(waitForMove(), QStringLiteral("<move,1,2,0,960,540,2879,1619,0,0,1920,1080,0>"));
    QVERIFY(startingWith(takeSent(), "<TorB").isEmpty());

    // Closing every window takes a locked one too, without a shut command.
    win->closeAllWindow();
    QVERIFY(win->isHidden());
    QVERIFY(!win->getWindowInfo().lock);
    QVERIFY(takeSent().isEmpty());
}

void TestWorkWin::menuItemsOfAPlainWindow()
{
    // With no menuChoice set the menu is opened and left, which must send nothing. The texts are
    // recorded in order, so a new menu item has to be added to this list as well.
    ModalDriver driver;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 50), win->mapToGlobal(QPoint(50, 50)));
    QApplication::sendEvent(win, &event);
    QCOMPARE(driver.menuTexts, (QStringList{"Top", "Bottom", "Position", "Lock", "Maxsize", "Close",
                                            "Join Output Group>"}));
    QVERIFY(takeSent().isEmpty());

    driver.menuChoice = QStringLiteral("Lock");
    QApplication::sendEvent(win, &event);
    QVERIFY(win->getWindowInfo().lock);
    QVERIFY(takeSent().isEmpty());

    win->setWindowLock(false);
    driver.menuChoice = QStringLiteral("Maxsize");
    QApplication::sendEvent(win, &event);
    QCOMPARE(takeSent(), (QStringList{"<TorB,1,1>", "<move,1,2,0,0,0,7679,2159,0,0,1920,1080,0>"}));
    // This item is not in the list for a window of normal size; it is chosen here once the window
    // is enlarged. Its move is sent at once, after a raise, like the one for Maxsize.
    driver.menuChoice = QStringLiteral("Return");
    QApplication::sendEvent(win, &event);
    QCOMPARE(win->getWindowInfo().winRect, QRect(960, 540, 1920, 1080));
    QCOMPARE(takeSent(), (QStringList{"<TorB,1,1>", "<move,1,2,0,960,540,2879,1619,0,0,1920,1080,0>"}));
}

void TestWorkWin::menuMoveItemsNeedTheMoveRight_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("Top") << QStringLiteral("Top");
    QTest::newRow("Bottom") << QStringLiteral("Bottom");
    QTest::newRow("Maxsize") << QStringLiteral("Maxsize");
    QTest::newRow("Position") << QStringLiteral("Position");
}

void TestWorkWin::menuMoveItemsNeedTheMoveRight()
{
    QFETCH(QString, item);
    setOperator([](WallPermission &r) { r.MoveWin = false; });
    ModalDriver driver;
    driver.menuChoice = item;
    // Called directly, without a context menu event. The items stay in the menu without the right
    // and are refused when chosen, with one box each time; Position is refused before it could
    // change the rectangle.
    win->showRightMenu();
    QCOMPARE(driver.boxes.size(), 1);
    QCOMPARE(driver.boxes.first().text, QStringLiteral("I'm sorry you do not have the function of operating authority!"));
    QVERIFY(takeSent().isEmpty());
    QCOMPARE(win->getWindowInfo().winRect, QRect(960, 540, 1920, 1080));
}

void TestWorkWin::menuNeedsTheCloseRight()
{
    // Here the menu as a whole depends on the close right: without it nothing opens, not even for
    // Top, which needs only the move right. The wait before the checks gives a delayed menu or box
    // time to appear.
    setOperator([](WallPermission &r) { r.CloseWin = false; });
    ModalDriver driver;
    driver.menuChoice = QStringLiteral("Top");
    win->showRightMenu();
    QVERIFY(gesturesSettled(area));
    QVERIFY(driver.menuTexts.isEmpty());
    QVERIFY(driver.boxes.isEmpty());
    QVERIFY(takeSent().isEmpty());
}

void TestWorkWin::titleBarShrinksWithTheWindow_data()
{
    // The parts go in a fixed order as the width falls, and each row lists those already gone. 189
    // and 188 test both sides of one limit; the other rows fix a size at which the part is already
    // hidden. Height works separately and takes the location line, then the size line, then the
    // title.
    QTest::addColumn<QSize>("size"); // width() - 1 and height() - 1
    QTest::addColumn<QString>("hidden");

    QTest::newRow("189 x 100: everything") << QSize(189, 100) << QString();
    QTest::newRow("188: no return") << QSize(188, 100) << "winReturn";
    QTest::newRow("168: no maximum") << QSize(168, 100) << "winReturn winMaximum";
    QTest::newRow("131: no top") << QSize(131, 100) << "winReturn winMaximum winTop";
    QTest::newRow("104: no bottom") << QSize(104, 100) << "winReturn winMaximum winTop winBottom";
    QTest::newRow("69: no close") << QSize(69, 100) << "winReturn winMaximum winTop winBottom winClose";
    QTest::newRow("height 70: no location") << QSize(189, 70) << "winLocation";
    QTest::newRow("height 54: no size") << QSize(189, 54) << "winLocation winSize";
    QTest::newRow("height 40: no title") << QSize(189, 40) << "winLocation winSize winTitle";
}

void TestWorkWin::titleBarShrinksWithTheWindow()
{
    QFETCH(QSize, size);
    QFETCH(QString, hidden);
    win->setThisGeometry(QRect(QPoint(20, 130), size));
    win->setWorkWinLayout();
    const QStringList hiddenParts = hidden.split(' ', Qt::SkipEmptyParts);
    for (const char *name : {"winReturn", "winMaximum", "winTop", "winBottom", "winClose", "winLocation",
                             "winSize", "winTitle"})
        QCOMPARE(part<QWidget>(name)->isHidden(), hiddenParts.contains(QLatin1String(name)));
}

void TestWorkWin::nameClearsTheSizeLine_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("grouped");
    QTest::newRow("small window") << QSize(160, 60) << false;
    QTest::newRow("low window") << QSize(300, 80) << false;
    QTest::newRow("medium window") << QSize(240, 120) << false;
    QTest::newRow("group cell") << QSize(180, 75) << true;
    QTest::newRow("large window") << QSize(480, 300) << false;
}

void TestWorkWin::nameClearsTheSizeLine()
{
    QFETCH(QSize, size);
    QFETCH(bool, grouped);
    // The shown name comes from the wall's input table, wall 0 and input 2, which the bench window
    // displays. It is set before the layout runs, so that the layout works with this text.
    InputInfo input = Globals::getInputInfo(0, 2);
    input.name = QStringLiteral("Lobby camera");
    Globals::setInputInfoItem(0, 2, input);
    win->setWindowGroupState(grouped);
    win->setThisGeometry(QRect(QPoint(20, 130), size));
    // Done twice with the events run in between, so the second pass works with the label sizes the
    // first one left and the check sees the settled layout.
    win->setWorkWinLayout();
    QCoreApplication::processEvents();
    win->setWorkWinLayout();
    QCoreApplication::processEvents();
    WallTestKit::shoot(win, QStringLiteral("window-%1x%2%3.png").arg(size.width()).arg(size.height())
                                .arg(grouped ? QStringLiteral("-group") : QString()));

    auto *name = part<QLabel>("InputName");
    QCOMPARE(name->text(), QStringLiteral("Lobby camera"));
    const QFontMetrics metrics(name->font());
    // Works out where the letters fall from the alignment and the font. The label itself may reach
    // over the line above it without harm; only the drawn text must not.
    const QRect text = QStyle::alignedRect(Qt::LeftToRight, name->alignment(),
                                           QSize(metrics.horizontalAdvance(name->text()), metrics.height()),
                                           name->contentsRect());
    const QRect drawn(name->mapTo(win, text.topLeft()), text.size());
    for (const char *line : {"winLocation", "winSize"}) {
        auto *label = part<QLabel>(line);
        if (label->isHidden())
            continue;
        // Counts at most the top 20 pixels of the label, as a label stretched by the layout holds
        // its single line of text there. Lines hidden in a low window are skipped, since nothing
        // is drawn to collide with.
        const QRect at(label->mapTo(win, QPoint(0, 0)), QSize(label->width(), qMin(label->height(), 20)));
        // The name is drawn below the line, not across it.
        QVERIFY2(!drawn.intersects(at),
                 qPrintable(QStringLiteral("%1 at y %2..%3, name at y %4..%5").arg(line).arg(at.top())
                                .arg(at.bottom()).arg(drawn.top()).arg(drawn.bottom())));
    }
}

void TestWorkWin::backgroundFollowsTheActiveState()
{
    auto *body = part<QWidget>("widget");
    // A plain window paints its colour; its form's sheet stays the same whatever the colour, so
    // a change of colour restyles nothing.
    const QString plainSheet = QStringLiteral("background-color:transparent;border:1px solid #222;");
    QCOMPARE(body->styleSheet(), plainSheet);
    QCOMPARE(win->shownColour(), QColor(Constants::windowColorAlpha(Constants::kNeutralWindowColor)));
    // Inside the frame, off the centred name.
    const QPoint inside = body->geometry().bottomLeft() + QPoint(4, -4);
    // Compares real pixels as well as the stored colour, because the style sheet stays the same
    // and cannot show whether the window repainted.
    const QColor idle = win->grab().toImage().pixelColor(inside);
    win->setWindowInfoState(true);
    QCOMPARE(body->styleSheet(), plainSheet);
    QCOMPARE(win->shownColour(), QColor(Constants::windowColorAlpha(2)));
    QVERIFY(win->grab().toImage().pixelColor(inside) != idle);
    QCOMPARE(part<QLabel>("windowIndex")->text(), QStringLiteral(" No.1"));
    // Position and size are shown in wall pixels, (960, 540) and 1920 x 1080, not as drawn on the
    // canvas.
    QCOMPARE(part<QLabel>("winLocation")->text(), QStringLiteral(" Location:[960,540]"));
    QCOMPARE(part<QLabel>("winSize")->text(), QStringLiteral(" Size:[1920,1080]"));
    QCOMPARE(part<QLabel>("InputName")->text(), Globals::getInputInfo(0, 2).name);

    // A grouped window has a dashed border of its own, and loses it when it leaves the group.
    win->setWindowGroupState(true);
    win->setWorkWinLayout();
    QCOMPARE(win->styleSheet(), QStringLiteral("border: 2px dashed rgb(227,230,195);"));
    QCOMPARE(body->styleSheet(), QStringLiteral("background-color:%1;").arg(Constants::windowColorAlpha(2)));
    win->setWorkWinLayout();
    QCOMPARE(win->styleSheet(), QStringLiteral("border: 2px dashed rgb(227,230,195);"));
    // Closing takes the window out of its group, but the border goes only when the next layout
    // runs; a freed widget that kept it would carry it over to its next window.
    win->closeWindow();
    win->setWorkWinLayout();
    QCOMPARE(win->styleSheet(), QString());
}

void TestWorkWin::dragAcrossARebuild_data()
{
    QTest::addColumn<QString>("rebuild");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("linkDown");
    // Gives ten rows: two rebuild sources times kept or gone times held or released, and for each
    // source one more where the link goes down while the released move is still waiting.
    for (const char *rebuild : {"the wall record", "the processor's window list"}) {
        for (const bool kept : {true, false}) {
            for (const bool held : {true, false})
                QTest::addRow("%s, window %s, button %s", rebuild, kept ? "kept" : "gone", held ? "held" : "released")
                    << QString::fromLatin1(rebuild) << kept << held << false;
        }
        QTest::addRow("%s, window kept, released, link down before the move", rebuild)
            << QString::fromLatin1(rebuild) << true << false << true;
    }
}

// The canvas is rebuilt while window 1 is dragged (the button held, or released with its move
// waiting for the click pause): from the wall record, or from the processor's window list as a
// read's end lays it. Window 2, listed first, would take the first widget. A window kept goes on
// being dragged in the widget the operator holds, and its one move names it at the drag's place;
// a window gone ends the drag, nothing is sent, and the operator is told so when the gesture
// ends. A move the link cannot carry puts the window back where the rebuild placed it.
void TestWorkWin::dragAcrossARebuild()
{
    QFETCH(QString, rebuild);
    QFETCH(bool, kept);
    QFETCH(bool, held);
    QFETCH(bool, linkDown);
    WorkWinFrame *other = openPoolWindow(area, 2, 3, QRect(3840, 0, 1920, 1080), true, true);
    QVERIFY(other && other != win);
    // Differs from both the starting place and the place dragged to, so the final rectangle tells
    // whether the drag or the rebuild had the last word.
    const QRect listed(1920, 1080, 1920, 1080);
    takeSent();

    const QPoint from(100, 100);
    const QPoint global = win->mapToGlobal(from);
    hover(win, from);
    mouse(win, QEvent::MouseButtonPress, from, global, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(takeSent(), QStringList{"<TorB,1,1>"});
    mouse(win, QEvent::MouseMove, from, global + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    if (!held)
        mouse(win, QEvent::MouseButtonRelease, from, global + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
    // Read before the rebuild, since the rebuild lays the window at `listed` or takes it away
    // altogether.
    const QRect dragged = win->getWindowInfo().winRect;

    if (rebuild == QLatin1String("the wall record")) {
        WallInfo wall = area->getWallInfo();
        wall.winList.clear();
        StoreWinInfo second;
        second.winInfo = other->getWindowInfo();
        // Window 2 goes in first on purpose: filling widgets in list order would give it the
        // widget being dragged, and the drag would carry on with the wrong window.
        wall.winList.append(second);
        if (kept) {
            StoreWinInfo first;
            first.winInfo = win->getWindowInfo();
            first.winInfo.winRect = listed;
            wall.winList.append(first);
        }
        area->setWallInfoInit(wall);
    } else {
        area->setCleanAllWin(false);
        area->setSplitWinInfo(windata(2, 3, QRect(3840, 0, 1920, 1080)));
        if (kept)
            area->setSplitWinInfo(windata(1, 2, listed));
    }
    // Drops whatever the rebuild sent, so that the lists below hold only what the drag produces.
    takeSent();
    QCOMPARE(windowWithId(area, 2) ? windowWithId(area, 2)->getWindowInfo().winRect : QRect(),
             QRect(3840, 0, 1920, 1080));

    ModalDriver driver;
    // A chosen link, shown down.
    if (linkDown) {
        // Set only now, after the rebuild, while the released move still waits for its pause.
        LinkReach::reset();
        LinkReach::setChosen(true);
    }
    if (held) {
        mouse(win, QEvent::MouseMove, from, global + QPoint(60, 40), Qt::NoButton, Qt::LeftButton);
        mouse(win, QEvent::MouseButtonRelease, from, global + QPoint(60, 40), Qt::LeftButton, Qt::NoButton);
    }
    QVERIFY(gesturesSettled(area));
    const QStringList sent = takeSent();
    if (linkDown)
        LinkReach::reset();
    // Number 0 belongs to a freed widget and number 2 to the window that was not dragged. A move
    // naming either would mean the drag kept hold of a widget without checking whose window it now
    // shows.
    QVERIFY2(startingWith(sent, QStringLiteral("<move,0,")).isEmpty(), qPrintable(sent.join(QLatin1Char(' '))));
    QVERIFY2(startingWith(sent, QStringLiteral("<move,2,")).isEmpty(), qPrintable(sent.join(QLatin1Char(' '))));
    if (!kept) {
        QCOMPARE(sent, QStringList{});
        QVERIFY(!windowWithId(area, 1));
        QCOMPARE(area->windowList(true).size(), 1);
        // The drag that sent nothing is told once, as its gesture ends.
        QTRY_COMPARE(driver.boxes.size(), 1);
        QCOMPARE(driver.boxes.first().text,
                 QStringLiteral("Window 1 was closed or replaced on the canvas during the drag: its move was not sent."));
        QVERIFY(gesturesSettled(area));
        QCOMPARE(driver.boxes.size(), 1);
        return;
    }
    WorkWinFrame *one = windowWithId(area, 1);
    // The same widget has to keep window 1, because the mouse press was delivered to it and Qt
    // goes on sending the moves there.
    QCOMPARE(one, win);
    if (linkDown) {
        QCOMPARE(sent, QStringList{});
        // Goes back to the place the rebuild gave, not to the one recorded at the press: the
        // processor's latest word is the rebuilt rectangle, and the older one would be out of
        // date.
        QCOMPARE(one->getWindowInfo().winRect, listed);
        QCOMPARE(driver.boxes.size(), 1);
        return;
    }
    QCOMPARE(driver.boxes.size(), 0);
    QCOMPARE(startingWith(sent, QStringLiteral("<move,1,")).size(), 1);
    QVERIFY(one->getWindowInfo().winRect != listed);
    // A released drag must end exactly where it was let go. A held one was pulled a further 30
    // canvas pixels to the right after the rebuild, so its x has to be greater.
    if (!held)
        QCOMPARE(one->getWindowInfo().winRect.topLeft(), dragged.topLeft());
    else
        QVERIFY(one->getWindowInfo().winRect.x() > dragged.x());
    const QRect r = one->getWindowInfo().winRect;
    QCOMPARE(startingWith(sent, QStringLiteral("<move,1,")).first(),
             QStringLiteral("<move,1,2,0,%1,%2,%3,%4,0,0,1920,1080,0>")
                 .arg(r.left())
                 .arg(r.top())
                 .arg(r.right())
                 .arg(r.bottom()));
}

void TestWorkWin::dragAcrossAPoolSwap_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("button held") << true;
    QTest::newRow("released, move owed") << false;
}

// The wall's live preview comes on while window 1 is dragged, the mouse delivered as the
// platform does: the window moves into a live widget and the drag goes on there. Its one move
// names window 1 at the drag's place; nothing else is sent.
void TestWorkWin::dragAcrossAPoolSwap()
{
    QFETCH(bool, held);
    QVERIFY(!area->livePool());
    // Events go to the native window and not to a widget, so Qt itself picks the receiver and
    // holds the mouse grab. Events sent straight to `win` would hide a drag that gets lost with
    // the old widget.
    QWindow *handle = bench.host->windowHandle();
    QVERIFY(handle);
    // In host coordinates, in the middle of the title bar. The host outlives the swap, so the same
    // point plus an offset stays valid whichever widget is under it.
    const QPoint grab = win->mapTo(bench.host.get(), QPoint(win->width() / 2, 10));
    QTest::mouseMove(handle, grab);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grab);
    QCOMPARE(takeSent(), QStringList{"<TorB,1,1>"});
    QTest::mouseMove(handle, grab + QPoint(15, 10));
    QTest::mouseMove(handle, grab + QPoint(30, 20));
    if (!held)
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, grab + QPoint(30, 20));
    const QRect dragged = win->getWindowInfo().winRect;
    QVERIFY(dragged != QRect(960, 540, 1920, 1080));

    WallInfo wall = Globals::getWallInfo(0);
    // The wall record is changed in the shared table first, because the rebuild called below takes
    // its choice of pool from there.
    wall.screenParam = 1;
    Globals::setWallInfo(wall, 0);
    area->slotSetWorkWinRecreate();
    QVERIFY(area->livePool());
    WorkWinFrame *one = windowWithId(area, 1);
    // From here on `win` is only compared as a pointer and no longer read, since the window lives
    // in another widget after the swap.
    QVERIFY(one && one != win);
    QCOMPARE(QByteArray(one->metaObject()->className()), QByteArray("WorkWin"));
    QCOMPARE(one->getWindowInfo().winRect, dragged);
    // The swap is a matter of the canvas alone: the processor still has the same windows, so no
    // open, shut or move may go out for it.
    QCOMPARE(takeSent(), QStringList{});

    if (held) {
        QTest::mouseMove(handle, grab + QPoint(45, 30));
        QTest::mouseMove(handle, grab + QPoint(60, 40));
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, grab + QPoint(60, 40));
        QVERIFY(one->getWindowInfo().winRect.x() > dragged.x());
    }
    QVERIFY(gesturesSettled(area));
    const QRect r = one->getWindowInfo().winRect;
    QCOMPARE(takeSent(), QStringList{QStringLiteral("<move,1,2,0,%1,%2,%3,%4,0,0,1920,1080,0>")
                                         .arg(r.left())
                                         .arg(r.top())
                                         .arg(r.right())
                                         .arg(r.bottom())});
    // A grab left on the old widget would take all later mouse input, for this window and for the
    // rest of the program.
    QVERIFY(!QWidget::mouseGrabber());
}

// Makes the application object that widgets need and runs the slots in the order they are
// declared. The .moc file has to be included below because the Q_OBJECT class is declared in this
// .cpp and not in a header.
QTEST_MAIN(TestWorkWin)
#include "tst_workwin.moc"
