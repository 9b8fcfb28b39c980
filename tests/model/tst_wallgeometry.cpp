/*
 * Checks how a wall of screens is laid out, both through the pure functions in WallGeometry and
 * through the Globals store that holds the results. The first group passes a WallInfo or a column
 * and row count in and compares the returned seams or screens. The second group puts one wall at
 * index 0 of the store, runs the Globals initialisers on it and reads the wall back. The store is
 * shared global state, so each store test begins by clearing it, directly or through storeWall().
 * The initialisers depend on each other: the wall size needs screens, and the screens need a
 * resolution row.
 */
#include <QRegularExpression>
#include <QTest>

#include "model/globals.h"
#include "model/wallgeometry.h"
#include "tests/support/storesnapshot.h"

// Lets a WallInfo travel through a QVariant-based test table, which addColumn<WallInfo>() and
// QFETCH need. The macro has to stand at global scope, outside the anonymous namespace, and before
// the first use of the type in a table.
Q_DECLARE_METATYPE(WallInfo)

namespace {

// Builds a wall from the five values that drive the layout and fixes the rest. Nothing is checked
// here, so the tables can also build walls that must be refused, such as one with 0 columns. Index
// 0 for both the wall and the resolution matches the single row and single wall that storeWall()
// appends.
WallInfo wall(int columns, int rows, int startChannel, int windowsPerScreen, int generation)
{
    WallInfo w;
    w.workIndex = 0;
    w.columns = columns;
    w.rows = rows;
    w.startChannel = startChannel;
    w.windowsPerScreen = windowsPerScreen;
    w.boardGeneration = generation;
    w.resolutionIndex = 0;
    w.outputWidth = 1920;
    w.outputHeight = 1080;
    return w;
}

// The four channel pairs of a screen as local, global, local, global ...
QList<int> pairs(const ScreenInfo &s)
{
    QList<int> v;
    // Eight numbers come out for the four slots, in slot order. An unused slot shows as 0, 0, so
    // the flat list also tells which slots a screen occupies, not just which channels it has.
    for (const ScreenChannel &c : s.channels)
        v << c.local << c.global;
    return v;
}

// One wall in the store, laid out as the default builder lays it out.
void storeWall(const WallInfo &w)
{
    // The order matters. The store is emptied first so that the appended wall gets index 0, and
    // the resolution row goes in before the screens, which take their resolutionCode from it.
    // setWallSize() comes last because it works from the screens and only logs a warning when
    // there are none.
    StoreSnapshot::clearStore();
    PanelInfo row0;
    row0.name = "1920x1080 60.00Hz";
    row0.resolutionCode = 1;
    Globals::pixelList << row0;
    Globals::workinfo << w;
    Globals::setFusionInfoInit(0);
    Globals::setScreenInfoInit(0);
    Globals::setWallSize(0);
}

} // namespace

// Qt Test finds the tests as private slots and runs them in declaration order. A slot with a
// matching _data slot runs once per row of that table, so the two names must stay in step.
class TestWallGeometry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void seams_data();
    void seams();
    void screens_data();
    void screens();
    void screenFields();
    void defaultWall();
    void refusedLayouts_data();
    void refusedLayouts();
    void fusionRects_data();
    void fusionRects();
    void syncPanelKeepsBanner();
    void wallWithoutScreensKeepsSize();
};

void TestWallGeometry::seams_data()
{
    // The count is (columns - 1) + (rows - 1), so 4 x 4 gives 3 + 3 = 6. It is not one seam per
    // pair of touching screens, which would be 24 there.
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("count");
    QTest::newRow("default 2 x 1") << 2 << 1 << 1;
    // Two seams between the three columns, one between the two rows.
    QTest::newRow("3 x 2") << 3 << 2 << 3;
    // The sum is 0 here, yet one seam entry is expected: a single screen still gets an entry in
    // the list.
    QTest::newRow("1 x 1") << 1 << 1 << 1;
    QTest::newRow("4 x 4") << 4 << 4 << 6;
    // The sum is -1 + 0 = -1, which must end as an empty list.
    QTest::newRow("0 x 1: negative count") << 0 << 1 << 0;
}

void TestWallGeometry::seams()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, count);
    const QList<FusionInfo> list = WallGeometry::seams(columns, rows);
    QCOMPARE(list.size(), count);
    for (int i = 0; i < list.size(); ++i) {
        // Seam numbers start at 1 while list positions start at 0, so the entry at position 2
        // carries seamNo 3.
        QCOMPARE(list.at(i).seamNo, i + 1);
        QCOMPARE(list.at(i).widthProportion, 1);
        QCOMPARE(list.at(i).fusionWidth, 0.0);
        QCOMPARE(list.at(i).fusionParamA, 0);
        QCOMPARE(list.at(i).fusionParamB, 0);
        QCOMPARE(list.at(i).fusionParamC, 0);
    }
}

void TestWallGeometry::screens_data()
{
    QTest::addColumn<WallInfo>("w");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("subMode");
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<QRect>("rect");

    // The expected values follow from q = startChannel - 1 + screen x windowsPerScreen, the
    // zero-based first channel of the screen. For one, two or four windows, the card is q / 4 and
    // the first slot q % 4, both in whole numbers. The local channel is the slot plus 1, the
    // global channel q + 1. Screen 1 of this wall has q = 2, hence card 0, slots 2 and 3, and
    // channels 3 and 4.
    const WallInfo def = wall(2, 1, 1, 2, 2);
    QTest::newRow("default wall, screen 0") << def << 0 << 0 << 8
        << QList<int>{1, 1, 2, 2, 0, 0, 0, 0} << QRect(0, 0, 1920, 1080);
    QTest::newRow("default wall, screen 1") << def << 1 << 0 << 2
        << QList<int>{0, 0, 0, 0, 3, 3, 4, 4} << QRect(1920, 0, 1920, 1080);

    const WallInfo w32 = wall(3, 2, 1, 2, 2);
    // q is 0 + 2 x 2 = 4, so the screen opens card 1: local channel 1 is global channel 5. Cards
    // are counted across the whole wall and do not restart with a row, while the rectangle moves
    // down by 1080 for each row.
    QTest::newRow("3 x 2, screen 2 ends the first row") << w32 << 2 << 1 << 8
        << QList<int>{1, 5, 2, 6, 0, 0, 0, 0} << QRect(3840, 0, 1920, 1080);
    QTest::newRow("3 x 2, screen 4 in the second row") << w32 << 4 << 2 << 8
        << QList<int>{1, 9, 2, 10, 0, 0, 0, 0} << QRect(1920, 1080, 1920, 1080);
    QTest::newRow("3 x 2, screen 5") << w32 << 5 << 2 << 2
        << QList<int>{0, 0, 0, 0, 3, 11, 4, 12} << QRect(3840, 1080, 1920, 1080);

    const WallInfo four = wall(2, 2, 1, 4, 2);
    QTest::newRow("four windows, screen 0") << four << 0 << 0 << 15
        << QList<int>{1, 1, 2, 2, 3, 3, 4, 4} << QRect(0, 0, 1920, 1080);
    // With four windows each screen takes a whole card. Here q = 12, so the card is 3 and the
    // global channels run from 13 to 16.
    QTest::newRow("four windows, screen 3") << four << 3 << 3 << 15
        << QList<int>{1, 13, 2, 14, 3, 15, 4, 16} << QRect(1920, 1080, 1920, 1080);

    // Start channel 6 with one window per screen: q starts at 5, the second output of card 1.
    const WallInfo one = wall(4, 1, 6, 1, 2);
    // With one window the sub-mode is the bit of the single slot used: 8, 4, 2 and 1 for slots 0
    // to 3. Slot 1 therefore gives 4 here, and slot 3 gives 1 in the next row.
    QTest::newRow("one window from channel 6, screen 0") << one << 0 << 1 << 4
        << QList<int>{0, 0, 2, 6, 0, 0, 0, 0} << QRect(0, 0, 1920, 1080);
    QTest::newRow("one window from channel 6, screen 2") << one << 2 << 1 << 1
        << QList<int>{0, 0, 0, 0, 0, 0, 4, 8} << QRect(3840, 0, 1920, 1080);
    QTest::newRow("one window from channel 6, screen 3 starts card 2") << one << 3 << 2 << 8
        << QList<int>{1, 9, 0, 0, 0, 0, 0, 0} << QRect(5760, 0, 1920, 1080);

    // Start channel 3 lands on the second half of card 0.
    const WallInfo mid = wall(2, 1, 3, 2, 2);
    QTest::newRow("start mid-board, screen 0") << mid << 0 << 0 << 2
        << QList<int>{0, 0, 0, 0, 3, 3, 4, 4} << QRect(0, 0, 1920, 1080);
    QTest::newRow("start mid-board, screen 1") << mid << 1 << 1 << 8
        << QList<int>{1, 5, 2, 6, 0, 0, 0, 0} << QRect(1920, 0, 1920, 1080);

    // The generation changes only the sub-mode of a two-window screen. Generation 1 expects the
    // sum of both slot bits, 8 + 4 = 12 and 2 + 1 = 3, where generation 2 expects 8 and 2.
    // Channels, cards and rectangles match the default wall.
    const WallInfo gen1 = wall(2, 1, 1, 2, 1);
    QTest::newRow("generation 1, screen 0") << gen1 << 0 << 0 << 12
        << QList<int>{1, 1, 2, 2, 0, 0, 0, 0} << QRect(0, 0, 1920, 1080);
    QTest::newRow("generation 1, screen 1") << gen1 << 1 << 0 << 3
        << QList<int>{0, 0, 0, 0, 3, 3, 4, 4} << QRect(1920, 0, 1920, 1080);

    // Outside the documented table: the bits of the slots the screen fills.
    QTest::newRow("four windows on generation 1") << wall(1, 1, 1, 4, 1) << 0 << 0 << 15
        << QList<int>{1, 1, 2, 2, 3, 3, 4, 4} << QRect(0, 0, 1920, 1080);
    // Three windows fill slots 0 to 2 of every screen; the numbering runs on without a new card.
    QTest::newRow("three windows") << wall(2, 1, 1, 3, 2) << 1 << 0 << 14
        << QList<int>{4, 4, 5, 5, 6, 6, 0, 0} << QRect(1920, 0, 1920, 1080);
}

void TestWallGeometry::screens()
{
    QFETCH(WallInfo, w);
    QFETCH(int, screen);
    QFETCH(int, card);
    QFETCH(int, subMode);
    QFETCH(QList<int>, channels);
    QFETCH(QRect, rect);

    // The resolution code 7 is unrelated to anything in the wall, so finding it in the screen
    // shows that the argument is passed through.
    const QList<ScreenInfo> list = WallGeometry::screens(w, 7);
    QCOMPARE(list.size(), w.columns * w.rows);
    const ScreenInfo &s = list.at(screen);
    QCOMPARE(s.cardIndex, card);
    QCOMPARE(s.subMode, subMode);
    QCOMPARE(pairs(s), channels);
    QCOMPARE(s.gridRect, rect);
    // Seams play no part in a fresh layout: the blended rectangle starts equal to the grid
    // rectangle and changes only in setScreenFusionRect().
    QCOMPARE(s.fusionRect, rect);
    QCOMPARE(s.resolutionCode, 7);
    QCOMPARE(s.windowsPerScreen, w.windowsPerScreen);
}

void TestWallGeometry::screenFields()
{
    WallInfo w = wall(1, 1, 1, 2, 2);
    // Index 3 and code 2 differ on purpose, so swapping the two fields would show.
    w.resolutionIndex = 3;
    w.outputWidth = 1280;
    w.outputHeight = 720;
    // value(0) returns a default ScreenInfo when the list is empty, so a refused layout fails in
    // the comparisons below instead of reading past the list.
    const ScreenInfo s = WallGeometry::screens(w, 2).value(0);
    QCOMPARE(s.machineId, 1);
    QCOMPARE(s.resolutionIndex, 3);
    QCOMPARE(s.resolutionCode, 2);
    QCOMPARE(s.outputWidth, 1280);
    QCOMPARE(s.outputHeight, 720);
    QCOMPARE(s.screenParamA, 0);
    QCOMPARE(s.screenParamD, 5);
    QCOMPARE(s.screenParamE, 1);
    QVERIFY(s.screenEnabled);
    for (int v : s.colorValues)
        QCOMPARE(v, 50);
    // The line defaults are fixed numbers. Their width stays 1920 although this screen is only
    // 1280 wide.
    for (const ScreenLine &l : s.lines) {
        QCOMPARE(l.left, 0);
        QCOMPARE(l.top, 10);
        QCOMPARE(l.width, 1920);
        QCOMPARE(l.height, 4);
        QCOMPARE(l.horizontal, 1);
        QCOMPARE(l.color, 7);
        QVERIFY(!l.shown);
    }
    for (const ScreenChar &c : s.chars) {
        QCOMPARE(c.burnLeft, 10);
        QCOMPARE(c.width, 368);
        QCOMPARE(c.height, 68);
        QVERIFY(!c.shown);
    }
}

void TestWallGeometry::defaultWall()
{
    WallInfo w = wall(2, 1, 1, 2, 2);
    w.bannerInfo.showSize = QRect(5, 6, 10, 10);
    storeWall(w);
    const WallInfo out = Globals::getWallInfo(0);
    QCOMPARE(out.screenList.size(), 2);
    QCOMPARE(out.fusionList.size(), 1);
    // Two columns of 1920 make 3840. The size comes from setWallSize() in storeWall(), since
    // wall() itself does not set it.
    QCOMPARE(out.wallWidth, 3840);
    QCOMPARE(out.wallHeight, 1080);
    // The banner area takes the wall's width and one screen's height and keeps its position.
    QCOMPARE(out.bannerInfo.showSize, QRect(5, 6, 3840, 1080));
    QCOMPARE(out.screenList.at(0).resolutionCode, 1);

    // Storing a second wall clears the first, so index 0 now means the 3 x 2 wall: 3 x 1920 = 5760
    // wide and 2 x 1080 = 2160 high.
    storeWall(wall(3, 2, 1, 2, 2));
    QCOMPARE(Globals::getFusionInfoCount(0), 3);
    QCOMPARE(Globals::getFusionInfo(0, 2).seamNo, 3);
    QCOMPARE(Globals::getWallInfo(0).wallWidth, 5760);
    QCOMPARE(Globals::getWallInfo(0).wallHeight, 2160);
}

void TestWallGeometry::refusedLayouts_data()
{
    QTest::addColumn<WallInfo>("w");
    // Each row spoils one value of an otherwise usable layout, so a refusal can be traced to that
    // value.
    QTest::newRow("no windows per screen") << wall(2, 1, 1, 0, 2);
    QTest::newRow("five windows per screen") << wall(2, 1, 1, 5, 2);
    QTest::newRow("negative windows per screen") << wall(2, 1, 1, -2, 2);
    QTest::newRow("no rows") << wall(2, 0, 1, 2, 2);
    QTest::newRow("no columns") << wall(0, 2, 1, 2, 2);
    QTest::newRow("start channel 0") << wall(2, 1, 0, 2, 2);
    QTest::newRow("too many screens") << wall(100, 100, 1, 2, 2);
}

void TestWallGeometry::refusedLayouts()
{
    QFETCH(WallInfo, w);
    QVERIFY(WallGeometry::screens(w, 1).isEmpty());

    // In the store the wall keeps the screens it had.
    storeWall(wall(2, 1, 1, 2, 2));
    // The refused wall takes over the two screens and the size of the good one, because
    // setWallInfo() is given the whole record. Without this copy the later count of 2 would not
    // show that the old screens survived.
    w.screenList = Globals::getWallInfo(0).screenList;
    w.wallWidth = 3840;
    w.wallHeight = 1080;
    Globals::setWallInfo(w, 0);
    // ignoreMessage() must be called before the code that logs. It also makes the test fail if the
    // warning never arrives, so it checks that the refusal is reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::setScreenInfoInit -> wall 0 not laid out"));
    Globals::setScreenInfoInit(0);
    QCOMPARE(Globals::getScreenInfoCount(0), 2);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::setSyncPanelScreenInit -> wall 0 not laid out"));
    Globals::setSyncPanelScreenInit(0);
    QCOMPARE(Globals::getScreenInfoCount(0), 2);
    Globals::setScreenFusionRect(0); // must not divide by zero columns
    QCOMPARE(Globals::getWallInfo(0).wallWidth, 3840);
}

void TestWallGeometry::fusionRects_data()
{
    // Each row describes a wall of exactly two screens, side by side or one above the other. The
    // test's final check relies on that when it compares the last grid origin with (1920, 0) or
    // (0, 1080).
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("seam");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("wallWidth");
    QTest::addColumn<int>("wallHeight");
    QTest::addColumn<QList<QRect>>("rects");

    // All seams 0: the grid scaled by wallWidth / (columns x outputWidth).
    QTest::newRow("no overlap, wall of its own size") << 2 << 1 << 0 << 0.0 << 3840 << 1080
        << QList<QRect>{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)};
    // Inclusive corners are scaled, not widths. At a factor of 0.5 the right edge 1919 becomes
    // 959.5 and is cut to 959, while the next left edge 1920 becomes 960, so no gap appears.
    QTest::newRow("no overlap, half size") << 2 << 1 << 0 << 0.0 << 1920 << 540
        << QList<QRect>{QRect(QPoint(0, 0), QPoint(959, 539)), QRect(QPoint(960, 0), QPoint(1919, 539))};
    // Seam 100: the second screen's left is 1820 and the blended width 3740, then scaled by
    // 3840 / 3740 with each coordinate truncated.
    QTest::newRow("seam of 100 between columns") << 2 << 1 << 0 << 100.0 << 3840 << 1080
        << QList<QRect>{QRect(QPoint(0, 0), QPoint(1970, 1079)),
                        QRect(QPoint(1868, 0), QPoint(3838, 1079))};
    // A wall width equal to the blended width, 1920 + 1920 - 100 = 3740, gives a factor of 1, so
    // the rectangles show the overlap alone.
    QTest::newRow("seam of 100 unscaled") << 2 << 1 << 0 << 100.0 << 3740 << 1080
        << QList<QRect>{QRect(QPoint(0, 0), QPoint(1919, 1079)),
                        QRect(QPoint(1820, 0), QPoint(3739, 1079))};
    // A fractional width is truncated: 1919 - 100.5 + 1 = 1819.5 gives 1819.
    QTest::newRow("fractional seam") << 2 << 1 << 0 << 100.5 << 3739 << 1080
        << QList<QRect>{QRect(QPoint(0, 0), QPoint(1919, 1079)),
                        QRect(QPoint(1819, 0), QPoint(3738, 1079))};
    // A 1 x 2 wall: seam 0 lies between the rows.
    QTest::newRow("seam of 40 between rows") << 1 << 2 << 0 << 40.0 << 1920 << 2120
        << QList<QRect>{QRect(QPoint(0, 0), QPoint(1919, 1079)),
                        QRect(QPoint(0, 1040), QPoint(1919, 2119))};
}

void TestWallGeometry::fusionRects()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, seam);
    QFETCH(double, width);
    QFETCH(int, wallWidth);
    QFETCH(int, wallHeight);
    QFETCH(QList<QRect>, rects);

    storeWall(wall(columns, rows, 1, 2, 2));
    WallInfo w = Globals::getWallInfo(0);
    // The seam and the wall size are changed after the layout, because storeWall() computes both
    // afresh. getWallInfo() hands over a local copy here, which takes effect only once
    // setWallInfo() puts it back.
    w.fusionList[seam].fusionWidth = width;
    w.wallWidth = wallWidth;
    w.wallHeight = wallHeight;
    Globals::setWallInfo(w, 0);
    Globals::setScreenFusionRect(0);

    QList<QRect> got;
    for (int k = 0; k < Globals::getScreenInfoCount(0); ++k)
        got << Globals::getScreenInfo(0, k).fusionRect;
    QCOMPARE(got, rects);
    // The grid rectangles stay as they were.
    QCOMPARE(Globals::getScreenInfo(0, rects.size() - 1).gridRect.topLeft(),
             columns > 1 ? QPoint(1920, 0) : QPoint(0, 1080));
}

void TestWallGeometry::syncPanelKeepsBanner()
{
    WallInfo w = wall(2, 1, 1, 2, 2);
    w.bannerInfo.showSize = QRect(1, 2, 3, 4);
    // storeWall() is avoided because it runs setWallSize(), which resizes the banner area. The
    // blank PanelInfo gives resolution index 0 a row to refer to.
    StoreSnapshot::clearStore();
    Globals::pixelList << PanelInfo{};
    Globals::workinfo << w;
    Globals::setSyncPanelScreenInit(0);
    QCOMPARE(Globals::getScreenInfoCount(0), 2);
    QCOMPARE(Globals::getWallInfo(0).bannerInfo.showSize, QRect(1, 2, 3, 4));
}

void TestWallGeometry::wallWithoutScreensKeepsSize()
{
    WallInfo w = wall(2, 1, 1, 2, 2);
    w.wallWidth = 10;
    w.wallHeight = 20;
    StoreSnapshot::clearStore();
    // The wall goes in without screens and without a resolution row, which sets up both warnings
    // expected below.
    Globals::workinfo << w;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::setWallSize -> wall 0 has no screens"));
    Globals::setWallSize(0);
    QCOMPARE(Globals::getWallInfo(0).wallWidth, 10);
    QCOMPARE(Globals::getWallInfo(0).wallHeight, 20);

    // A missing resolution row gives code 0 and a log line, not a read past the list.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("resolution index 0 outside"));
    Globals::setScreenInfoInit(0);
    QCOMPARE(Globals::getScreenInfo(0, 0).resolutionCode, 0);
}

// Runs the tests under QCoreApplication, without a GUI. The .moc file is included afterwards
// because the Q_OBJECT class is defined in this source file and its meta-object code needs the
// full definition.
QTEST_GUILESS_MAIN(TestWallGeometry)
#include "tst_wallgeometry.moc"
