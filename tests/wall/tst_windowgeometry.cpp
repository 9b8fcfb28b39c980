/*
 * Checks the rectangle arithmetic for moving, resizing and snapping windows on a wall of screens,
 * and the choice and order of window menu entries. Each test is a pair of slots: the one ending in
 * _data fills a table, and its partner runs once per row, fetches the columns and compares the
 * result with the expected value. No state passes from row to row. An edge that moves alone shows
 * up as a changed width or height, while a move as a whole has to keep both. Edge positions worked
 * out in these comments are left plus width, one more than QRect::right() returns.
 */
#include <QTest>

#include "wall/windowgeometry.h"
#include "wall/windowmenu.h"

// QTest keeps each table cell in a QVariant, so the enum is registered as a metatype before
// addColumn and QFETCH carry it. The macro has to stand at global scope, ahead of those uses.
Q_DECLARE_METATYPE(MouseLocationStyle)

namespace {

// Two screens side by side over two rows: a 2 x 2 wall of 1920 x 1080 screens.
QList<QRect> wall2x2()
{
    // Listed row by row. Together the screens cover 3840 x 2160, the wall size that the snapping
    // tests pass beside this list, so the two have to change together.
    return {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080), QRect(0, 1080, 1920, 1080),
            QRect(1920, 1080, 1920, 1080)};
}

} // namespace

// Zones, drag limits, resizing, snapping and the half-screen enlargement, without a window.
class TestWindowGeometry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QTest pairs a test with its table by name: zones_data() runs first and supplies the rows for
    // zones(). Renaming one slot without the other cuts the test off from its rows.
    void zones_data();
    void zones();
    void dragStaysOnTheWall_data();
    void dragStaysOnTheWall();
    void resize_data();
    void resize();
    void snap_data();
    void snap();
    void moveKeepsTheSize_data();
    void moveKeepsTheSize();
    void resizeTakesOnlyItsEdges_data();
    void resizeTakesOnlyItsEdges();
    void moveSnapsAsAWhole_data();
    void moveSnapsAsAWhole();
    void resizeSnapsOnlyItsEdges_data();
    void resizeSnapsOnlyItsEdges();
    void halfScreen_data();
    void halfScreen();
    void menuItems_data();
    void menuItems();
};

void TestWindowGeometry::zones_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("zone");

    // A widget 100 x 80 with the border of 6: left up to x = 6, right from x = 94.
    QTest::newRow("x 6 is left") << QPoint(6, 40) << int(LocationLeft);
    // The near borders include the value 6 itself, while the far ones are counted from the size:
    // 100 - 6 = 94 across and 80 - 6 = 74 down. That makes 93 the last inside column and 73 the
    // last inside row.
    QTest::newRow("x 7 is inside") << QPoint(7, 40) << int(LocationInside);
    QTest::newRow("x 93 is inside") << QPoint(93, 40) << int(LocationInside);
    QTest::newRow("x 94 is right") << QPoint(94, 40) << int(LocationRight);
    // A corner needs both coordinates within a border: (99, 3) is right and top at once, while
    // (50, 6) touches only the top.
    QTest::newRow("top-left") << QPoint(0, 0) << int(LocationTopLeft);
    QTest::newRow("top") << QPoint(50, 6) << int(LocationTop);
    QTest::newRow("top-right") << QPoint(99, 3) << int(LocationTopRight);
    QTest::newRow("bottom-left") << QPoint(2, 74) << int(LocationBottomLeft);
    QTest::newRow("y 73 is inside") << QPoint(50, 73) << int(LocationInside);
    QTest::newRow("bottom") << QPoint(50, 74) << int(LocationBottom);
    QTest::newRow("bottom-right") << QPoint(99, 79) << int(LocationBottomRight);
}

void TestWindowGeometry::zones()
{
    QFETCH(QPoint, point);
    QFETCH(int, zone);
    QCOMPARE(int(WindowGeometry::locationStyle(point, QSize(100, 80), 6)), zone);
}

void TestWindowGeometry::dragStaysOnTheWall_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QPoint>("placed");

    // Wall area (8, 120, 984 x 368); the widget is 101 x 61.
    QTest::newRow("inside") << QPoint(300, 200) << QPoint(300, 200);
    // Only the coordinate that breaks the limit changes: x rises from 2 to 8 and y stays at 200.
    QTest::newRow("past the left edge") << QPoint(2, 200) << QPoint(8, 200);
    QTest::newRow("past the top edge") << QPoint(300, 100) << QPoint(300, 120);
    // A.x + A.width - width() + 1 = 8 + 984 - 101 + 1.
    QTest::newRow("past the right edge") << QPoint(950, 200) << QPoint(892, 200);
    // The same sum downwards: 120 + 368 - 61 + 1 = 428. The + 1 lets the widget reach one pixel
    // beyond the area: 892 + 101 = 993, where the area ends at 992.
    QTest::newRow("past the bottom edge") << QPoint(300, 480) << QPoint(300, 428);
}

void TestWindowGeometry::dragStaysOnTheWall()
{
    QFETCH(QPoint, wanted);
    QFETCH(QPoint, placed);
    QCOMPARE(WindowGeometry::clampMove(wanted, QSize(101, 61), QRect(8, 120, 984, 368)), placed);
}

void TestWindowGeometry::resize_data()
{
    QTest::addColumn<MouseLocationStyle>("zone");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRect>("expected");

    // From (100, 200, 100 x 60): right edge 199, bottom edge 259.
    QTest::newRow("left edge out") << LocationLeft << QPoint(60, 230) << QRect(60, 200, 140, 60);
    // The left edge moves and the right edge, 199, holds. At x = 190 only 10 pixels would remain,
    // so the left edge stops at 199 - 40 = 159, which makes the width 199 - 159 + 1 = 41. Pulling
    // the right edge stops at exactly 40, one pixel less.
    QTest::newRow("left below 40 keeps the right edge")
        << LocationLeft << QPoint(190, 230) << QRect(159, 200, 41, 60);
    QTest::newRow("right below 40 keeps the left edge")
        << LocationRight << QPoint(110, 230) << QRect(100, 200, 40, 60);
    // The same one-pixel difference downwards: 259 - 30 = 229 leaves a height of 31, while the
    // bottom edge stops at 30.
    QTest::newRow("top below 30 keeps the bottom edge")
        << LocationTop << QPoint(150, 250) << QRect(100, 229, 100, 31);
    QTest::newRow("bottom below 30 keeps the top edge")
        << LocationBottom << QPoint(150, 205) << QRect(100, 200, 100, 30);
    // The pointer marks the end of the rectangle, not its last pixel: 300 - 100 = 200 wide and 330
    // - 200 = 130 high.
    QTest::newRow("bottom-right corner") << LocationBottomRight << QPoint(300, 330) << QRect(100, 200, 200, 130);
    // The edges stop at the wall area's corner (8, 120) while the right and bottom edges hold, so
    // the size becomes 199 - 8 + 1 = 192 by 259 - 120 + 1 = 140.
    QTest::newRow("top-left past the wall") << LocationTopLeft << QPoint(0, 50) << QRect(8, 120, 192, 140);
    // The area ends at 8 + 984 = 992, which leaves 992 - 100 = 892 for the width.
    QTest::newRow("right past the wall") << LocationRight << QPoint(1200, 230) << QRect(100, 200, 892, 60);
    QTest::newRow("inside changes nothing") << LocationInside << QPoint(0, 0) << QRect(100, 200, 100, 60);
}

void TestWindowGeometry::resize()
{
    QFETCH(MouseLocationStyle, zone);
    QFETCH(QPoint, point);
    QFETCH(QRect, expected);
    QCOMPARE(WindowGeometry::resizeRect(QRect(100, 200, 100, 60), point, zone, QRect(8, 120, 984, 368)), expected);
}

void TestWindowGeometry::snap_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QRect>("expected");

    // Snapping pulls one edge and leaves the opposite one: the right end stays at 1925 + 500 =
    // 2425, so the width grows to 505. The distance is inclusive, as the next two rows show: 6
    // snaps and 7 does not.
    QTest::newRow("left edge 5 right of a screen snaps") << QRect(1925, 300, 500, 400) << 6
                                                         << QRect(1920, 300, 505, 400);
    QTest::newRow("left edge 6 right snaps") << QRect(1926, 300, 500, 400) << 6 << QRect(1920, 300, 506, 400);
    QTest::newRow("left edge 7 right stays") << QRect(1927, 300, 500, 400) << 6 << QRect(1927, 300, 500, 400);
    // Edges are pulled from either side: 400 + 1516 = 1916 goes out to 1920, and 500 + 584 = 1084
    // comes back to 1080.
    QTest::newRow("right and bottom edges") << QRect(400, 500, 1516, 584) << 6 << QRect(400, 500, 1520, 580);
    QTest::newRow("3 past the wall is cut back") << QRect(3000, 100, 843, 300) << 6 << QRect(3000, 100, 840, 300);
    QTest::newRow("LED wall does not snap") << QRect(1925, 300, 500, 400) << 0 << QRect(1925, 300, 500, 400);
    // Distance 0 turns off the pull towards screen edges but not the limit of the wall: 3843 is
    // cut to 3840, and 2000 + 300 = 2300 to 2160, which leaves a height of 160.
    QTest::newRow("LED wall is still cut back") << QRect(3000, 2000, 843, 300) << 0 << QRect(3000, 2000, 840, 160);
}

void TestWindowGeometry::snap()
{
    QFETCH(QRect, rect);
    QFETCH(int, distance);
    QFETCH(QRect, expected);
    QCOMPARE(WindowGeometry::snapToScreens(rect, wall2x2(), distance, QSize(3840, 2160)), expected);
}

void TestWindowGeometry::moveKeepsTheSize_data()
{
    QTest::addColumn<QRect>("pressed");
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QRect>("expected");

    // On the 2 x 2 wall of 3840 x 2160.
    QTest::newRow("inside") << QRect(100, 200, 1701, 1101) << QPoint(1000, 500) << QRect(1000, 500, 1701, 1101);
    // 2200 + 1701 = 3901 is past 3840, so x falls back to 3840 - 1701 = 2139 instead of the width
    // shrinking. Downwards the limit is 2160 - 1101 = 1059.
    QTest::newRow("past the right edge") << QRect(100, 200, 1701, 1101) << QPoint(2200, 500)
                                         << QRect(2139, 500, 1701, 1101);
    QTest::newRow("past the bottom edge") << QRect(100, 200, 1701, 1101) << QPoint(10, 1100)
                                          << QRect(10, 1059, 1701, 1101);
    QTest::newRow("before the left and top edges") << QRect(100, 200, 801, 599) << QPoint(-3, -1)
                                                   << QRect(0, 0, 801, 599);
    // With no room left on either axis, the sole position is (0, 0).
    QTest::newRow("as large as the wall") << QRect(0, 0, 3840, 2160) << QPoint(4, 2) << QRect(0, 0, 3840, 2160);
}

void TestWindowGeometry::moveKeepsTheSize()
{
    QFETCH(QRect, pressed);
    QFETCH(QPoint, wanted);
    QFETCH(QRect, expected);
    QCOMPARE(WindowGeometry::moveKeepingSize(pressed, wanted, QSize(3840, 2160)), expected);
}

void TestWindowGeometry::resizeTakesOnlyItsEdges_data()
{
    QTest::addColumn<MouseLocationStyle>("zone");
    QTest::addColumn<QStringList>("edges");
    QTest::newRow("top-left") << LocationTopLeft << QStringList{"left", "top"};
    QTest::newRow("top") << LocationTop << QStringList{"top"};
    QTest::newRow("top-right") << LocationTopRight << QStringList{"right", "top"};
    QTest::newRow("left") << LocationLeft << QStringList{"left"};
    // No edge is named here, so the pressed rectangle has to come back whole.
    QTest::newRow("inside") << LocationInside << QStringList{};
    QTest::newRow("right") << LocationRight << QStringList{"right"};
    QTest::newRow("bottom-left") << LocationBottomLeft << QStringList{"bottom", "left"};
    QTest::newRow("bottom") << LocationBottom << QStringList{"bottom"};
    QTest::newRow("bottom-right") << LocationBottomRight << QStringList{"bottom", "right"};
}

// Each edge of the result is the dragged rectangle's when the row names it, else the pressed one's.
void TestWindowGeometry::resizeTakesOnlyItsEdges()
{
    QFETCH(MouseLocationStyle, zone);
    QFETCH(QStringList, edges);
    // This one ends at 3002 and 1412, the dragged one at 3293 and 1543. All four edges differ, so
    // an edge taken from the wrong rectangle is noticed.
    const QRect pressed(1301, 311, 1701, 1101);
    // Every edge a few pixels off, as the canvas's scale reads them back.
    const QRect dragged(1010, 180, 2283, 1363);
    const QRect r = WindowGeometry::takeEdges(pressed, dragged, zone);
    const auto pick = [&](const char *edge, int fromDragged, int fromPressed) {
        return edges.contains(QLatin1String(edge)) ? fromDragged : fromPressed;
    };
    QCOMPARE(r.left(), pick("left", dragged.left(), pressed.left()));
    QCOMPARE(r.top(), pick("top", dragged.top(), pressed.top()));
    // Compared as a sum, because a new left edge changes the width even when the right edge stays:
    // for LocationLeft the width becomes 3002 - 1010 = 1992.
    QCOMPARE(r.left() + r.width(), pick("right", dragged.left() + dragged.width(), pressed.left() + pressed.width()));
    QCOMPARE(r.top() + r.height(), pick("bottom", dragged.top() + dragged.height(), pressed.top() + pressed.height()));
}

void TestWindowGeometry::moveSnapsAsAWhole_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("left edge 5 right of a screen") << QRect(1925, 300, 501, 401) << 6 << QRect(1920, 300, 501, 401);
    QTest::newRow("left edge 7 right stays") << QRect(1927, 300, 501, 401) << 6 << QRect(1927, 300, 501, 401);
    // Each axis shifts on its own: 415 + 1501 = 1916 is 4 short of 1920, and 700 + 377 = 1077 is 3
    // short of 1080.
    QTest::newRow("right edge 4 short of a screen's") << QRect(415, 700, 1501, 377) << 6
                                                      << QRect(419, 703, 1501, 377);
    // Both edges are within reach, the left one 3 from 1920 and the right one, at 3836, 4 from
    // 3840. With a fixed size only one can be met, so the right end lands on 3833.
    QTest::newRow("the left edge wins over the right") << QRect(1923, 4, 1913, 1001) << 6
                                                        << QRect(1920, 0, 1913, 1001);
    QTest::newRow("right and bottom edges on the wall's") << QRect(3000, 1900, 843, 262) << 6
                                                          << QRect(2997, 1898, 843, 262);
    // 3005 + 843 = 3848 is 8 past the wall and out of snapping reach, so here the limit of the
    // wall gives 3840 - 843 = 2997.
    QTest::newRow("brought back whole on the wall") << QRect(3005, 100, 843, 300) << 6 << QRect(2997, 100, 843, 300);
    QTest::newRow("LED wall does not snap") << QRect(1925, 300, 501, 401) << 0 << QRect(1925, 300, 501, 401);
}

void TestWindowGeometry::moveSnapsAsAWhole()
{
    QFETCH(QRect, rect);
    QFETCH(int, distance);
    QFETCH(QRect, expected);
    const QRect r = WindowGeometry::snapMove(rect, wall2x2(), distance, QSize(3840, 2160));
    QCOMPARE(r, expected);
    QCOMPARE(r.size(), rect.size());
}

void TestWindowGeometry::resizeSnapsOnlyItsEdges_data()
{
    QTest::addColumn<MouseLocationStyle>("zone");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("expected");

    // Every edge of (1924, 1084, 1912 x 1073) is 4 pixels from a screen edge of the 2 x 2 wall.
    const QRect near(1924, 1084, 1912, 1073);
    QTest::newRow("left") << LocationLeft << near << QRect(1920, 1084, 1916, 1073);
    QTest::newRow("right") << LocationRight << near << QRect(1924, 1084, 1916, 1073);
    QTest::newRow("top") << LocationTop << near << QRect(1924, 1080, 1912, 1077);
    QTest::newRow("bottom") << LocationBottom << near << QRect(1924, 1084, 1912, 1076);
    QTest::newRow("top-left") << LocationTopLeft << near << QRect(1920, 1080, 1916, 1077);
    QTest::newRow("bottom-right") << LocationBottomRight << near << QRect(1924, 1084, 1916, 1076);
    QTest::newRow("right past the wall is cut back") << LocationRight << QRect(3000, 100, 843, 300)
                                                     << QRect(3000, 100, 840, 300);
    QTest::newRow("left on an LED wall") << LocationLeft << near << QRect(1924, 1084, 1912, 1073);
}

void TestWindowGeometry::resizeSnapsOnlyItsEdges()
{
    QFETCH(MouseLocationStyle, zone);
    QFETCH(QRect, rect);
    QFETCH(QRect, expected);
    // The table has no distance column: a row whose name contains "LED" runs with distance 0. The
    // row names are therefore part of the data.
    const int distance = QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("LED")) ? 0 : 6;
    QCOMPARE(WindowGeometry::snapEdges(rect, wall2x2(), distance, QSize(3840, 2160), zone), expected);
}

void TestWindowGeometry::halfScreen_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("inside the top-left quarter") << QRect(100, 100, 500, 300) << QRect(0, 0, 960, 540);
    QTest::newRow("top-left into bottom-left quarter") << QRect(100, 100, 500, 700) << QRect(0, 0, 960, 1080);
    // Edges go outwards to the next half-screen line, 960 apart across and 540 down: 1500 to 960,
    // 2400 to 2880, 600 to 540 and 900 to 1080.
    QTest::newRow("across two screens") << QRect(1500, 600, 900, 300) << QRect(960, 540, 1920, 540);
    // Edges already on half lines stay there; rounding outwards must not add another half.
    QTest::newRow("a half screen stays") << QRect(960, 0, 960, 540) << QRect(960, 0, 960, 540);
    QTest::newRow("bottom-right quarter of the last screen")
        << QRect(3000, 1700, 100, 100) << QRect(2880, 1620, 960, 540);
}

void TestWindowGeometry::halfScreen()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, expected);
    QCOMPARE(WindowGeometry::halfScreenRect(rect, wall2x2()), expected);
}

void TestWindowGeometry::menuItems_data()
{
    using namespace WindowMenu;
    QTest::addColumn<int>("flags");
    QTest::addColumn<QList<int>>("expected");

    // flags: 1 isCBD, 2 isSwitcher, 4 CBD area left, 8 switcher left, 16 preview, 32 LED, 64 IP stream
    const QList<int> tail{TwoWindow, FourWindow};
    QTest::newRow("plain window") << 0 << (QList<int>{Top, Bottom, Position, Lock, Maxsize, Close} + tail);
    QTest::newRow("everything free")
        << (4 | 8 | 16)
        << (QList<int>{ShareArea, Top, Bottom, Position, Lock, PreView, Switcher, Maxsize, Close} + tail);
    // Switcher is listed although none is left, because the window itself has it. A free CBD area
    // does not bring Share Area to such a window.
    QTest::newRow("switcher window: no Share Area")
        << (2 | 4) << (QList<int>{Top, Bottom, Position, Lock, Switcher, Maxsize, Close} + tail);
    // The mirror case: Share Area stays without a free area, and a free switcher is not offered.
    QTest::newRow("CBD window: no switcher")
        << (1 | 8) << (QList<int>{ShareArea, Top, Bottom, Position, Lock, Maxsize, Close} + tail);
    QTest::newRow("LED wall: Window Size after Close")
        << 32 << (QList<int>{Top, Bottom, Position, Lock, Maxsize, Close, WindowSize} + tail);
    QTest::newRow("IP stream: Full Win and No Full before the submenu")
        << (32 | 64)
        << (QList<int>{Top, Bottom, Position, Lock, Maxsize, Close, WindowSize, FullWin, NoFull} + tail);
}

void TestWindowGeometry::menuItems()
{
    QFETCH(int, flags);
    QFETCH(QList<int>, expected);
    WindowMenu::State s;
    s.isCBD = flags & 1;
    s.isSwitcher = flags & 2;
    s.cbdAreaLeft = flags & 4;
    s.switcherLeft = flags & 8;
    s.previewEnabled = flags & 16;
    s.ledWall = flags & 32;
    s.ipStreamInput = flags & 64;
    QList<int> got;
    for (WindowMenu::Item item : WindowMenu::items(s))
        got << int(item);
    QCOMPARE(got, expected);
    QCOMPARE(QByteArray(WindowMenu::text(WindowMenu::Maxsize, true)), QByteArray("Return"));
    QCOMPARE(QByteArray(WindowMenu::text(WindowMenu::Maxsize, false)), QByteArray("Maxsize"));
}

// Starts without an application object, so a test added here must not create widgets.
QTEST_APPLESS_MAIN(TestWindowGeometry)
#include "tst_windowgeometry.moc"
