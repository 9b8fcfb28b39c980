/*
 * Checks the CBD rectangle and port arithmetic against fixed numbers, without widgets or a store.
 * QtTest runs a slot with a matching _data slot once per row; QFETCH reads each value back by
 * column name, so names and types must agree in both slots. Slots without a _data partner hold
 * their values inline and run once. Card rectangles are in a 1920 x 1080 space, while area
 * rectangles are in the pixels of whatever size the call is given. No slot depends on what another
 * left behind.
 */
#include <QTest>

#include "overlay/cbdgeometry.h"

// The CBD area's pure geometry: card and area pixels, bands, zones, resizing, dragging,
// quadrants, and the area table's port numbering.
class TestCbdGeometry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void areaToCard_data();
    void areaToCard();
    void cardToAreaRoundTrip();
    void emptyAreaGivesNull();
    void band_data();
    void band();
    void zones_data();
    void zones();
    void resizing_data();
    void resizing();
    void dragging_data();
    void dragging();
    void quadrants_data();
    void quadrants();
    void outputMask_data();
    void outputMask();
    void inputPortsOfCard();
};

void TestCbdGeometry::areaToCard_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("card");

    // The area is half the card in each direction, so a length of 480 becomes 480 x 1920 / 960 =
    // 960.
    QTest::newRow("half of a 960 x 540 area") << QSize(960, 540) << QRect(0, 0, 480, 270) << QRect(0, 0, 960, 540);
    QTest::newRow("whole area") << QSize(400, 300) << QRect(0, 0, 400, 300) << QRect(0, 0, 1920, 1080);
    // 1 x 1920 / 400 = 4.8 -> 5; 2 x 1080 / 300 = 7.2 -> 7; half-way rounds away from zero.
    QTest::newRow("rounding") << QSize(400, 300) << QRect(1, 2, 5, 5) << QRect(5, 7, 24, 18);
    // The scale is exactly one half: 1 becomes 0.5 and rounds to 1, 3 becomes 1.5 and rounds to 2.
    // Truncating would give 0 and 1 instead.
    QTest::newRow("half away from zero") << QSize(3840, 2160) << QRect(1, 1, 3, 3) << QRect(1, 1, 2, 2);
}

void TestCbdGeometry::areaToCard()
{
    QFETCH(QSize, area);
    QFETCH(QRect, rect);
    QFETCH(QRect, card);
    QCOMPARE(CbdGeometry::areaToCard(rect, area), card);
}

void TestCbdGeometry::cardToAreaRoundTrip()
{
    const QSize area(960, 540);
    QCOMPARE(CbdGeometry::cardToArea(QRect(0, 540, 960, 540), area), QRect(0, 270, 480, 270));
    QCOMPARE(CbdGeometry::cardToArea(CbdGeometry::cardRect(), area), QRect(QPoint(0, 0), area));
    // Even numbers at a scale of two survive both roundings: 300 goes to 150 and back to 300. An
    // odd edge such as 301 falls on a half pixel and could not come back exactly.
    const QRect card(300, 200, 640, 360);
    QCOMPARE(CbdGeometry::areaToCard(CbdGeometry::cardToArea(card, area), area), card);
}

// A zero width or height would be the divisor of the scale, so each direction of the conversion
// has to answer with a null rectangle. One call has no width and the other no height, which covers
// both divisors.
void TestCbdGeometry::emptyAreaGivesNull()
{
    QVERIFY(CbdGeometry::areaToCard(QRect(0, 0, 10, 10), QSize(0, 300)).isNull());
    QVERIFY(CbdGeometry::cardToArea(QRect(0, 0, 10, 10), QSize(400, 0)).isNull());
}

void TestCbdGeometry::band_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("creates");

    // Both corner points belong to the band, so the width is 48 - 10 + 1 = 39. The three size rows
    // sit around the 40 x 30 minimum: one pixel short in either direction refuses the window, and
    // the exact minimum is accepted.
    QTest::newRow("39 x 30") << QPoint(10, 10) << QPoint(48, 39) << QRect(10, 10, 39, 30) << false;
    QTest::newRow("40 x 29") << QPoint(10, 10) << QPoint(49, 38) << QRect(10, 10, 40, 29) << false;
    QTest::newRow("40 x 30") << QPoint(10, 10) << QPoint(49, 39) << QRect(10, 10, 40, 30) << true;
    // The corners are not swapped for a backward drag: 100 - 200 + 1 = -99. The negative size then
    // falls below the minimum, which is why such a band creates nothing.
    QTest::newRow("drawn to the upper left") << QPoint(200, 200) << QPoint(100, 100) << QRect(200, 200, -99, -99)
                                             << false;
}

void TestCbdGeometry::band()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(QRect, rect);
    QFETCH(bool, creates);
    QCOMPARE(CbdGeometry::bandRect(start, end), rect);
    QCOMPARE(CbdGeometry::isSubWindowSize(rect), creates);
}

void TestCbdGeometry::zones_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("zone");

    // On a 200 x 100 window, 6 is the last pixel counted as the left or top edge and 7 the first
    // one inside. On the right, 194 is still inside and 195 is the edge. A corner needs both
    // coordinates within their edges.
    QTest::newRow("6,6 top-left") << QPoint(6, 6) << int(LocationTopLeft);
    QTest::newRow("7,7 inside") << QPoint(7, 7) << int(LocationInside);
    QTest::newRow("194,50 inside") << QPoint(194, 50) << int(LocationInside);
    QTest::newRow("195,50 right") << QPoint(195, 50) << int(LocationRight);
    QTest::newRow("100,0 top") << QPoint(100, 0) << int(LocationTop);
    QTest::newRow("199,0 top-right") << QPoint(199, 0) << int(LocationTopRight);
    QTest::newRow("0,50 left") << QPoint(0, 50) << int(LocationLeft);
    QTest::newRow("0,99 bottom-left") << QPoint(0, 99) << int(LocationBottomLeft);
    QTest::newRow("100,95 bottom") << QPoint(100, 95) << int(LocationBottom);
    QTest::newRow("199,99 bottom-right") << QPoint(199, 99) << int(LocationBottomRight);
}

void TestCbdGeometry::zones()
{
    QFETCH(QPoint, point);
    QFETCH(int, zone);
    QCOMPARE(int(CbdGeometry::zoneAt(point, QSize(200, 100))), zone);
}

void TestCbdGeometry::resizing_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QRect>("result");

    // The far edges used below are x = 300 and y = 200, position plus size. The pointer becomes
    // the new edge without an extra pixel: 350 - 100 = 250 wide, unlike the band, which counts
    // both end points.
    const QRect g(100, 100, 200, 100);
    QTest::newRow("right edge") << g << QPoint(350, 150) << int(LocationRight) << QRect(100, 100, 250, 100);
    QTest::newRow("top-left keeps bottom-right") << g << QPoint(50, 60) << int(LocationTopLeft)
                                                 << QRect(50, 60, 250, 140);
    // Pulling a corner past the opposite one does not flip the window. The edges that are not held
    // stay put and the size stops at the minimum.
    QTest::newRow("bottom-right to the upper left stops at 40 x 30")
        << g << QPoint(0, 0) << int(LocationBottomRight) << QRect(100, 100, 40, 30);
    // The bottom-right corner stays at 300, 200, so the smallest window starts at 300 - 40 = 260
    // and 200 - 30 = 170.
    QTest::newRow("top-left to the lower right keeps the far edges at 40 x 30")
        << g << QPoint(900, 500) << int(LocationTopLeft) << QRect(260, 170, 40, 30);
    // The held edge is limited to the area while the left edge stays: 960 - 100 = 860 wide.
    QTest::newRow("past the right edge stops at the area") << g << QPoint(2000, 150) << int(LocationRight)
                                                           << QRect(100, 100, 860, 100);
    // Only the top moves, from 100 to 0, so the height grows to 200. The pointer's x of 150 has no
    // effect in this zone.
    QTest::newRow("past the top stops at the area") << g << QPoint(150, -50) << int(LocationTop)
                                                    << QRect(100, 0, 200, 200);
    QTest::newRow("inside changes nothing") << g << QPoint(5, 5) << int(LocationInside) << g;
}

void TestCbdGeometry::resizing()
{
    QFETCH(QRect, geometry);
    QFETCH(QPoint, point);
    QFETCH(int, zone);
    QFETCH(QRect, result);
    QCOMPARE(CbdGeometry::resized(geometry, point, MouseLocationStyle(zone), QRect(0, 0, 960, 540)), result);
}

void TestCbdGeometry::dragging_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QPoint>("landed");

    QTest::newRow("inside") << QPoint(100, 100) << QPoint(100, 100);
    // The whole window has to stay in the area, so the last allowed corner is 960 - 200 = 760 and
    // 540 - 100 = 440. The size is not changed to make it fit.
    QTest::newRow("past the right and bottom") << QPoint(900, 500) << QPoint(760, 440);
    QTest::newRow("past the left and top") << QPoint(-30, -1) << QPoint(0, 0);
}

void TestCbdGeometry::dragging()
{
    QFETCH(QPoint, wanted);
    QFETCH(QPoint, landed);
    QCOMPARE(CbdGeometry::draggedTo(wanted, QSize(200, 100), QRect(0, 0, 960, 540)), landed);
}

void TestCbdGeometry::quadrants_data()
{
    QTest::addColumn<int>("child");
    QTest::addColumn<QRect>("quarter");

    // Children count from 1 in reading order, each taking a quarter of the card. Numbers outside 1
    // to 4 give a null rectangle, not a neighbouring quarter.
    QTest::newRow("1") << 1 << QRect(0, 0, 960, 540);
    QTest::newRow("2") << 2 << QRect(960, 0, 960, 540);
    QTest::newRow("3") << 3 << QRect(0, 540, 960, 540);
    QTest::newRow("4") << 4 << QRect(960, 540, 960, 540);
    QTest::newRow("5 has none") << 5 << QRect();
    QTest::newRow("0 has none") << 0 << QRect();
}

void TestCbdGeometry::quadrants()
{
    QFETCH(int, child);
    QFETCH(QRect, quarter);
    QCOMPARE(CbdGeometry::quadrant(child), quarter);
}

void TestCbdGeometry::outputMask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<int>>("outputs");
    QTest::addColumn<int>("count");

    // Output 1 is the highest of the four bits: 8, 4, 2 and 1 stand for outputs 1 to 4. So 10 = 8
    // + 2 means outputs 1 and 3.
    QTest::newRow("10: 1st and 3th") << 10 << QList<int>{1, 3} << 2;
    QTest::newRow("2: 3th") << 2 << QList<int>{3} << 1;
    QTest::newRow("15: all") << 15 << QList<int>{1, 2, 3, 4} << 4;
    QTest::newRow("1: 4th") << 1 << QList<int>{4} << 1;
    QTest::newRow("0: none") << 0 << QList<int>{} << 0;
}

void TestCbdGeometry::outputMask()
{
    QFETCH(int, mask);
    QFETCH(QList<int>, outputs);
    QFETCH(int, count);
    QCOMPARE(CbdPorts::outputsOf(mask), outputs);
    // The way back starts from the expected list, not from the result of outputsOf, so an error in
    // one direction cannot hide one in the other. Ports count from 1 and the array from 0.
    std::array<bool, CbdPorts::kPorts> checked{};
    for (int port : outputs)
        checked[size_t(port - 1)] = true;
    QCOMPARE(CbdPorts::maskOf(checked), mask);
    QCOMPARE(CbdPorts::countOf(checked), count);
}

void TestCbdGeometry::inputPortsOfCard()
{
    // Each card has four ports and cards count from 0, so card 2 starts at 2 x 4 + 1 = 9. The
    // extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    QCOMPARE(CbdPorts::inputPortsOf(2), (std::array<int, 4>{9, 10, 11, 12}));
    QCOMPARE(CbdPorts::inputPortsOf(0), (std::array<int, 4>{1, 2, 3, 4}));
}

QTEST_GUILESS_MAIN(TestCbdGeometry)
#include "tst_cbdgeometry.moc"
