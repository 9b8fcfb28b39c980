#include <QTest>

#include "wall/windowgeometry.h"
#include "wall/windowmenu.h"

Q_DECLARE_METATYPE(MouseLocationStyle)

namespace {

// Two screens side by side over two rows: a 2 x 2 wall of 1920 x 1080 screens.
QList<QRect> wall2x2()
{
    return {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080), QRect(0, 1080, 1920, 1080),
            QRect(1920, 1080, 1920, 1080)};
}

} // namespace

// Zones, drag limits, resizing, snapping and the half-screen enlargement, without a window.
class TestWindowGeometry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void zones_data();
    void zones();
    void dragStaysOnTheWall_data();
    void dragStaysOnTheWall();
    void resize_data();
    void resize();
    void snap_data();
    void snap();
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
    QTest::newRow("x 7 is inside") << QPoint(7, 40) << int(LocationInside);
    QTest::newRow("x 93 is inside") << QPoint(93, 40) << int(LocationInside);
    QTest::newRow("x 94 is right") << QPoint(94, 40) << int(LocationRight);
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
    QTest::newRow("past the left edge") << QPoint(2, 200) << QPoint(8, 200);
    QTest::newRow("past the top edge") << QPoint(300, 100) << QPoint(300, 120);
    // A.x + A.width - width() + 1 = 8 + 984 - 101 + 1.
    QTest::newRow("past the right edge") << QPoint(950, 200) << QPoint(892, 200);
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
    QTest::newRow("left below 40 keeps the right edge")
        << LocationLeft << QPoint(190, 230) << QRect(159, 200, 41, 60);
    QTest::newRow("right below 40 keeps the left edge")
        << LocationRight << QPoint(110, 230) << QRect(100, 200, 40, 60);
    QTest::newRow("top below 30 keeps the bottom edge")
        << LocationTop << QPoint(150, 250) << QRect(100, 229, 100, 31);
    QTest::newRow("bottom below 30 keeps the top edge")
        << LocationBottom << QPoint(150, 205) << QRect(100, 200, 100, 30);
    QTest::newRow("bottom-right corner") << LocationBottomRight << QPoint(300, 330) << QRect(100, 200, 200, 130);
    QTest::newRow("top-left past the wall") << LocationTopLeft << QPoint(0, 50) << QRect(8, 120, 192, 140);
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

    QTest::newRow("left edge 5 right of a screen snaps") << QRect(1925, 300, 500, 400) << 6
                                                         << QRect(1920, 300, 505, 400);
    QTest::newRow("left edge 6 right snaps") << QRect(1926, 300, 500, 400) << 6 << QRect(1920, 300, 506, 400);
    QTest::newRow("left edge 7 right stays") << QRect(1927, 300, 500, 400) << 6 << QRect(1927, 300, 500, 400);
    QTest::newRow("right and bottom edges") << QRect(400, 500, 1516, 584) << 6 << QRect(400, 500, 1520, 580);
    QTest::newRow("3 past the wall is cut back") << QRect(3000, 100, 843, 300) << 6 << QRect(3000, 100, 840, 300);
    QTest::newRow("LED wall does not snap") << QRect(1925, 300, 500, 400) << 0 << QRect(1925, 300, 500, 400);
    QTest::newRow("LED wall is still cut back") << QRect(3000, 2000, 843, 300) << 0 << QRect(3000, 2000, 840, 160);
}

void TestWindowGeometry::snap()
{
    QFETCH(QRect, rect);
    QFETCH(int, distance);
    QFETCH(QRect, expected);
    QCOMPARE(WindowGeometry::snapToScreens(rect, wall2x2(), distance, QSize(3840, 2160)), expected);
}

void TestWindowGeometry::halfScreen_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("inside the top-left quarter") << QRect(100, 100, 500, 300) << QRect(0, 0, 960, 540);
    QTest::newRow("top-left into bottom-left quarter") << QRect(100, 100, 500, 700) << QRect(0, 0, 960, 1080);
    QTest::newRow("across two screens") << QRect(1500, 600, 900, 300) << QRect(960, 540, 1920, 540);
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
    QTest::newRow("switcher window: no Share Area")
        << (2 | 4) << (QList<int>{Top, Bottom, Position, Lock, Switcher, Maxsize, Close} + tail);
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

QTEST_APPLESS_MAIN(TestWindowGeometry)
#include "tst_windowgeometry.moc"
