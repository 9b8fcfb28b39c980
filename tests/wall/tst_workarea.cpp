/*
 * Tests the canvas that shows a wall's windows, by driving it the way the program does and
 * comparing what it shows, emits and sends. Each test starts from init(), which builds a program
 * root, a store, an operator and a canvas of 4 x 2 screens, and works through the shared `host`
 * and `area`. Scenes come in as a WallInfo given to setWallInfoInit() or as processor replies, and
 * user actions as synthetic mouse and wheel events. Outgoing commands pile up until takeSent()
 * drains them, so a test that checks them must begin with an empty list. Several tests build a
 * second, fresh canvas and require both pictures to be equal pixel for pixel.
 */
#include <QSignalSpy>
#include <QTest>

#include "overlay/cbdmodules.h"
#include "overlay/cbdwidget.h"
#include "link/replyrecords.h"
#include "link/walldoor.h"
#include "tests/support/tempprogramroot.h"
#include "tests/wall/walltestkit.h"
#include "wall/workarea.h"
#include "wall/workwin.h"
#include "wall/workwingroup.h"
#include "wall/workwinstyle.h"

#include <QHelpEvent>
#include <QMap>
#include <QPaintEvent>
#include <QToolTip>
#include <QRegion>

#include <memory>

using namespace WallTestKit;

namespace {

// The rectangle is in wall pixels, not canvas pixels. Everything else keeps WindowInfo's defaults,
// and tests that need a lock, an active state or a CBD window set it afterwards.
WindowInfo windowAt(int id, int input, QRect rect)
{
    WindowInfo w;
    w.winId = id;
    w.inputINdex = input;
    w.winRect = rect;
    return w;
}

StoreWinInfo stored(const WindowInfo &w)
{
    StoreWinInfo s;
    s.winInfo = w;
    return s;
}

} // namespace

// Needed so that a list of windows can travel through a test data column, which stores its values
// as QVariant.
Q_DECLARE_METATYPE(QList<WindowInfo>)

// The canvas: its geometry, its pool, rebuilding a wall from its record, the window-state
// reply, the rubber band and the operations on every window.
class TestWorkArea : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void geometryOfA4x2Wall();
    void screenNumbersOnlyWhereTheyFit_data();
    void screenNumbersOnlyWhereTheyFit();
    void partsPaintAsTheWhole();
    void fullFunctionOffFillsTheWidget();
    void newWallRepaintsTheOldAndTheNewOutline();
    void poolClassesFollowTheLivePreviewFlag_data();
    void poolClassesFollowTheLivePreviewFlag();
    void rebuildSendsNothingAndPlacesTheWindows();
    void rebuildDropsWindowsBeyondThePool();
    void rebuildOverOpenWindowsLooksLikeAFreshOne_data();
    void rebuildOverOpenWindowsLooksLikeAFreshOne();
    void movedWindowLooksLikeOnePlacedThere();
    void firstAndLaterRebuildsLookTheSame_data();
    void firstAndLaterRebuildsLookTheSame();
    void saveWritesTheVisibleWindowsBack();
    void winStateSetsActiveAndUnlocks();
    void winStateSkipsFreePoolWindows();
    void repeatedWindowAnswersPaintNothing_data();
    void repeatedWindowAnswersPaintNothing();
    void rubberBand_data();
    void rubberBand();
    void rubberBandWithoutOpenRightIsRefused();
    void rubberBandStartsOverALockedWindow();
    void clearingAndClosingAllWindows();
    void windowListReply_data();
    void windowListReply();
    void windowListLineForAKnownNumberReusesItsWindow();
    void reportsLeaveEachWindowAtItsLastPlaceInTheProcessorsOrder_data();
    void reportsLeaveEachWindowAtItsLastPlaceInTheProcessorsOrder();
    void liveWindowsGoToNumbersUpTo64();
    void wheelZoomGrowsWithinItsHost();

private:
    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<QWidget> host;
    // Belongs to the widget tree of `host` and is not deleted here; it dangles once `host` is
    // reset, so the two change together.
    WorkArea *area = nullptr;

    void makeCanvas(const WallInfo &wall);
};

// The order matters: the store is set up inside the temporary root, and the canvas is built from
// wall 0 of that store under the operator's rights.
void TestWorkArea::init()
{
    root.reset(new TempProgramRoot);
    setUpStore();
    setOperatorWithAllRights();
    makeCanvas(Globals::getWallInfo(0));
}

// Takes things down in reverse: the canvas goes while the root still exists. The send lock and the
// sent list outlive a canvas, so both are cleared here, or a test that stopped halfway would hand
// them to the next one.
void TestWorkArea::cleanup()
{
    host.reset();
    area = nullptr;
    Commandlayer::unlockSendCommand();
    takeSent();
    root.reset();
}

void TestWorkArea::makeCanvas(const WallInfo &wall)
{
    area = showCanvas(host, wall);
    // Whatever the building of the canvas sent is thrown away, so tests see their own commands
    // alone.
    takeSent();
}

// The canvas is 1000 x 600. The wall takes 984 x 368 of it, so a screen is 984 / 4 = 246 wide and
// 368 / 2 = 184 high, and the last one starts at 8 + 3 * 246 = 746 and 120 + 184 = 304.
void TestWorkArea::geometryOfA4x2Wall()
{
    QCOMPARE(area->getWorkAreaRect(), QRect(8, 120, 984, 368));
    const QVector<QRect> screens = area->getScreenRects();
    QCOMPARE(screens.size(), 8);
    QCOMPARE(screens.first(), QRect(8, 120, 246, 184));
    QCOMPARE(screens.last(), QRect(746, 304, 246, 184));
    // One screen is 1920 x 1080 wall pixels, so wall point (1920, 1080) lies one screen right and
    // one down: 8 + 246 = 254, 120 + 184 = 304. The next line takes the same rectangle back
    // without loss.
    QCOMPARE(area->getWinGeometrySize(QRect(1920, 1080, 1920, 1080)), QRect(254, 304, 246, 184));
    QCOMPARE(area->getWinSize(QRect(254, 304, 246, 184)), QRect(1920, 1080, 1920, 1080));
}

void TestWorkArea::screenNumbersOnlyWhereTheyFit_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<int>("labelled");
    QTest::newRow("4 x 2") << 4 << 2 << QSize(1000, 600) << 8;
    QTest::newRow("16 x 2") << 16 << 2 << QSize(1000, 600) << 32;
    QTest::newRow("12 x 12") << 12 << 12 << QSize(1000, 600) << 144;
    // Three digits need more room than the screens of a small canvas give; only 110 to 119 fit,
    // their "11" set closer.
    QTest::newRow("48 x 3, small canvas") << 48 << 3 << QSize(920, 600) << 109;
    // The canvas of a full-HD main window: every number has room.
    QTest::newRow("48 x 3, full-HD window") << 48 << 3 << QSize(1690, 960) << 144;
}

// A painting that reaches part of the canvas (what a few moved windows uncover) draws there what
// the whole canvas draws: every screen, guide line and number it reaches, and nothing less.
void TestWorkArea::partsPaintAsTheWhole()
{
    // The stored wall is replaced first, since the canvas is built from what the store returns.
    Globals::setWallInfo(makeWall(0, 12, 12), 0);
    makeCanvas(Globals::getWallInfo(0));
    host->resize(1690, 960);
    area->setGeometry(QRect(QPoint(0, 0), QSize(1690, 960)));
    QImage whole(area->size(), QImage::Format_ARGB32_Premultiplied);
    // A fill that stands out: where the whole canvas paints and a partial painting misses a pixel,
    // the magenta left behind makes the two differ.
    whole.fill(Qt::magenta);
    area->render(&whole);
    const QVector<QRect> screens = area->getScreenRects();
    const QVector<WorkArea::ScreenLabel> labels = area->screenLabels();
    QVERIFY(!labels.isEmpty());

    QVector<QRect> parts;
    // Screens of a 12 x 12 wall counted from 0, row by row: both outer corners, 13 in the second
    // row and second column, and 77 = 6 * 12 + 5 in the middle.
    for (int k : {0, 13, 77, 143}) {
        const QRect s = screens.at(k);
        // Edge cases for a clip: the full screen, its inside without the border, a strip across
        // the left border, the corner where guide lines meet, and single pixel lines down and
        // across the centre, where a number is likely to be cut.
        parts << s << s.adjusted(2, 2, -2, -2) << QRect(s.left() - 1, s.top(), 3, s.height())
              << QRect(s.right() - 1, s.bottom() - 1, 3, 3) << QRect(s.center().x(), s.top(), 1, s.height())
              << QRect(s.left(), s.center().y(), s.width(), 1);
    }
    for (const WorkArea::ScreenLabel &label : labels.mid(0, 3) + labels.mid(labels.size() - 3))
        parts << label.box << label.box.adjusted(3, 1, -2, -1);
    // Windows' places as a beat moves them: anywhere, of any size.
    quint32 seed = 7;
    // A small linear congruential generator with a fixed seed, so a failing part comes up again on
    // the next run. Unsigned arithmetic wraps by definition, and the low eight bits are dropped
    // because they repeat after few steps. The result lies in 0 to range - 1.
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(range));
    };
    for (int i = 0; i < 40; ++i) {
        // Sizes run from 1 x 1 to 300 x 200, and the position is drawn from what the size leaves
        // free, so a part does not reach past the 1690 x 960 canvas.
        const int w = 1 + next(300), h = 1 + next(200);
        parts << QRect(next(1690 - w), next(960 - h), w, h);
    }
    for (const QRect &part : qAsConst(parts)) {
        // Painted where the screen has it (a dashed line's pattern follows the device's pixels).
        QImage drawn(whole.size(), whole.format());
        drawn.fill(Qt::magenta);
        // render() puts the region's top left at the given offset. Passing the part's own corner
        // keeps it in place, so both images can be cut with the same rectangle.
        area->render(&drawn, part.topLeft(), QRegion(part));
        QVERIFY2(drawn.copy(part) == whole.copy(part),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(part.x()).arg(part.y()).arg(part.width()).arg(part.height())));
    }
}

// A number is drawn wherever its plate fits inside its own screen at a readable size, and only
// there, so none runs into another; every screen is named by its tool tip.
void TestWorkArea::screenNumbersOnlyWhereTheyFit()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QSize, canvas);
    QFETCH(int, labelled);
    Globals::setWallInfo(makeWall(0, columns, rows), 0);
    makeCanvas(Globals::getWallInfo(0));
    host->resize(canvas);
    area->setGeometry(QRect(QPoint(0, 0), canvas));
    const QVector<QRect> screens = area->getScreenRects();
    QCOMPARE(screens.size(), columns * rows);
    const QVector<WorkArea::ScreenLabel> labels = area->screenLabels();
    QCOMPARE(labels.size(), labelled);

    // Measured at the smallest permitted size: a number too wide even then must have no label, and
    // one that fits must have one. The expectation is worked out here from font metrics and not
    // taken from the labels.
    const QFontMetrics fm(WorkArea::screenLabelFont(WorkArea::kMinScreenLabelPixels));
    QVector<bool> drawn(screens.size());
    for (const WorkArea::ScreenLabel &label : labels) {
        // The screen less one pixel on each side, so a plate does not cover the guide lines around
        // it.
        QVERIFY(screens.at(label.screen).adjusted(1, 1, -1, -1).contains(label.box));
        QVERIFY(label.pixels >= WorkArea::kMinScreenLabelPixels);
        drawn[label.screen] = true;
    }
    for (int k = 0; k < screens.size(); ++k) {
        const QRect inside = screens.at(k).adjusted(1, 1, -1, -1);
        // The text needs a margin on both sides, hence twice kScreenLabelMargin, while the height
        // is compared without one.
        const bool fits = fm.horizontalAdvance(QString::number(k + 1)) + 2 * WorkArea::kScreenLabelMargin
                              <= inside.width()
                          && fm.height() <= inside.height();
        QVERIFY2(drawn.at(k) == fits, qPrintable(QStringLiteral("screen %1").arg(k + 1)));
    }
    // With at most four columns there is room to spare, so the label must have the full size and
    // not a reduced one.
    if (labelled == columns * rows && columns <= 4)
        QCOMPARE(labels.first().pixels, int(WorkArea::kScreenLabelPixels));

    // Each number stands on a light plate: no guide line or dark canvas runs through it.
    const QImage picture = area->grab().toImage();
    for (const WorkArea::ScreenLabel &label : labels) {
        // Samples the plate's left column from top to bottom. A guide line running across the
        // plate would show there as a darker pixel, as would a missing plate.
        for (int y = label.box.top(); y <= label.box.bottom(); ++y)
            QVERIFY2(qGray(picture.pixel(label.box.left(), y)) > 180,
                     qPrintable(QStringLiteral("screen %1 at y %2").arg(label.screen + 1).arg(y)));
    }

    // First and last screen. The tip counts from 1 and the list from 0, so index 7 of a 4 x 2 wall
    // is "Screen 8".
    for (int k : {0, int(screens.size()) - 1}) {
        const QPoint at = screens.at(k).center();
        QHelpEvent help(QEvent::ToolTip, at, area->mapToGlobal(at));
        QApplication::sendEvent(area, &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Screen %1").arg(k + 1));
        // Without hiding, the old text would still be there when the next position is asked for.
        QToolTip::hideText();
    }
}

namespace {

// The union of the regions a widget repaints while it lives.
struct PaintedRegion : QObject
{
    // Installed on the one widget, so paints of its children are not added. Qt removes the filter
    // when this object is destroyed, which ends the recording with the scope.
    explicit PaintedRegion(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent *>(event)->region();
        // False lets the event go on to the widget; true would swallow the paint and change what
        // is being watched.
        return false;
    }
    QRegion region;
};

} // namespace

void TestWorkArea::newWallRepaintsTheOldAndTheNewOutline()
{
    // The screen keeps what was painted until a region is repainted: the outline of the wall
    // shown before must be painted over, and the new one drawn, even where no window changes.
    const QRect before = area->getWorkAreaRect();
    // Paints still pending from init() are done before recording starts, or they would count as
    // the new wall's.
    QCoreApplication::processEvents();
    PaintedRegion painted(area);
    area->setWallInfoInit(makeWall(0, 3, 1));
    QTRY_VERIFY(!painted.region.isEmpty());
    // The wait above ends at the first paint recorded; this lets the remaining ones arrive before
    // the region is judged.
    QCoreApplication::processEvents();
    const QRect after = area->getWorkAreaRect();
    QVERIFY(after != before);
    for (const QRect &r : {before, after})
        QVERIFY2(painted.region.contains(r), qPrintable(QStringLiteral("%1,%2 %3x%4 not repainted")
                                                             .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
}

void TestWorkArea::fullFunctionOffFillsTheWidget()
{
    // With the flag off the wall takes the widget less 5 pixels on each side, with no room kept
    // around it: 1000 - 10 = 990 by 600 - 10 = 590.
    Globals::appFullFunction = false;
    area->setWorkAreaSizeInit();
    // (5, 5, 990 x 590) is divided into screens of 247.5 x 295 rounded to 248 x 295; their
    // union, one pixel wider, becomes the canvas rectangle.
    QCOMPARE(area->getScreenRects().first(), QRect(5, 5, 248, 295));
    // The fourth column starts at 5 + 3 * 247.5 = 747.5, rounded to 748, and ends at 748 + 248 =
    // 996. From 5 to 996 makes the 991 checked below.
    QCOMPARE(area->getScreenRects().last(), QRect(748, 300, 248, 295));
    QCOMPARE(area->getWorkAreaRect(), QRect(5, 5, 991, 590));
    // The flag is global and outlives this canvas, so it goes back to the value the other tests
    // expect.
    Globals::appFullFunction = true;
}

void TestWorkArea::poolClassesFollowTheLivePreviewFlag_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("live");
    QTest::newRow("live preview on") << 1 << 64;
    QTest::newRow("live preview off") << 0 << 0;
    // Live preview needs exactly 1; another nonzero value counts as off.
    QTest::newRow("other value") << 2 << 0;
}

void TestWorkArea::poolClassesFollowTheLivePreviewFlag()
{
    QFETCH(int, flag);
    QFETCH(int, live);
    WallInfo wall = Globals::getWallInfo(0);
    wall.screenParam = flag;
    // Stored before the pool is rebuilt, because slotSetWorkWinRecreate() is given no wall and
    // must find the new flag in the store.
    Globals::setWallInfo(wall, 0);
    area->slotSetWorkWinRecreate();

    const QList<WorkWinFrame *> pool = area->windowList(false);
    QCOMPARE(pool.size(), 144);
    for (int i = 0; i < pool.size(); ++i) {
        // Live windows come first in the pool: with the flag at 1, places 0 to 63 are WorkWin and
        // 64 to 143 are WorkWinStyle. With `live` at 0 no place qualifies.
        const bool isLive = i < live;
        QCOMPARE(QByteArray(pool.at(i)->metaObject()->className()), isLive ? QByteArray("WorkWin") : QByteArray("WorkWinStyle"));
        QCOMPARE(pool.at(i)->objectName(), isLive ? QStringLiteral("workwin") : QStringLiteral("workwinstyle"));
        QVERIFY(pool.at(i)->isHidden());
    }
    // Half as many groups as windows, 144 / 2, and none of them visible before something is
    // grouped.
    QCOMPARE(area->groupList(false).size(), 72);
    QCOMPARE(area->groupList(true).size(), 0);
}

// A rebuild shows what the processor already has, so sending anything would command it to repeat
// its own state. Besides two plain windows the record holds a CBD window, which must bring its sub
// windows, the global flag and one sendCBDstate signal with it.
void TestWorkArea::rebuildSendsNothingAndPlacesTheWindows()
{
    Globals::hasCBDWindow = false;
    WallInfo wall = Globals::getWallInfo(0);
    wall.winList << stored(windowAt(3, 1, QRect(0, 0, 1920, 1080)))
                 << stored(windowAt(9, 4, QRect(1920, 1080, 960, 540)));
    StoreWinInfo cbd = stored(windowAt(12, 2, QRect(3840, 0, 1920, 1080)));
    cbd.winInfo.cbdState = true;
    cbd.winInfo.cbdIndex = 0;
    SubWindowInfo sub;
    sub.parentId = 12;
    sub.childIndex = 1;
    sub.requestRect = QRect(0, 0, 50, 40);
    // The same sub window is stored twice on purpose for the count below: two entries must give
    // two visible parts.
    cbd.subWinList << sub << sub;
    wall.winList << cbd;

    QSignalSpy rebuilt(area, &WorkArea::sendCBDstate);
    area->setWallInfoInit(wall);

    const QStringList sent = takeSent();
    QVERIFY2(sent.isEmpty(), qPrintable(sent.join(' ')));
    QCOMPARE(rebuilt.count(), 1);
    QVERIFY(Globals::hasCBDWindow);

    QCOMPARE(area->windowList(true).size(), 3);
    WorkWinFrame *w9 = windowWithId(*area, 9);
    QVERIFY(w9);
    // Half a screen each way: 960 of 1920 wall pixels is 246 / 2 = 123, and 540 of 1080 is 184 / 2
    // = 92. The wall rectangle is kept as given and not worked back from these rounded numbers.
    QCOMPARE(w9->getGeometry(), QRect(254, 304, 123, 92));
    QCOMPARE(w9->getWindowInfo().winRect, QRect(1920, 1080, 960, 540));
    WorkWinFrame *w12 = windowWithId(*area, 12);
    QVERIFY(w12 && w12->getCBDModules());
    int shown = 0;
    // isVisibleTo() asks whether the part would show with its parent shown, so the count does not
    // depend on whether the canvas itself is on screen.
    for (cbdWidget *s : w12->getCBDModules()->findChildren<cbdWidget *>())
        shown += s->isVisibleTo(w12->getCBDModules()) ? 1 : 0;
    QCOMPARE(shown, 2);

    // The lock ends with the rebuild.
    {
        const WallDoor::Made made(Globals::currSWallIndex);
        Commandlayer::sendShutWindow(w9->getWindowInfo());
    }
    QCOMPARE(takeSent(), QStringList{"<shut,9>"});
}

// The pool holds 144 windows. Of 150 stored ones the first 144 in list order are placed, and 145
// to 150 are left out without an error and without a command.
void TestWorkArea::rebuildDropsWindowsBeyondThePool()
{
    WallInfo wall = Globals::getWallInfo(0);
    for (int i = 1; i <= 150; ++i)
        wall.winList << stored(windowAt(i, 0, QRect((i % 8) * 100, 0, 400, 300)));
    area->setWallInfoInit(wall);
    QCOMPARE(area->windowList(true).size(), 144);
    QVERIFY(windowWithId(*area, 144));
    QVERIFY(!windowWithId(*area, 145));
    QVERIFY(takeSent().isEmpty());
}

void TestWorkArea::rebuildOverOpenWindowsLooksLikeAFreshOne_data()
{
    QTest::addColumn<QList<WindowInfo>>("next");
    const QList<QRect> rects = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 960, 540), QRect(2880, 0, 480, 270),
                                QRect(3840, 0, 1920, 1080), QRect(0, 1080, 3840, 1080), QRect(5760, 1080, 300, 200)};
    QList<WindowInfo> fewer;
    // Takes rectangles 0, 2 and 4 with inputs 5, 4 and 3, so that size and input both differ from
    // what the earlier windows had.
    for (int i = 0; i < 3; ++i)
        fewer << windowAt(20 + i, 5 - i, rects.at(i * 2));
    QList<WindowInfo> more;
    for (int i = 0; i < 8; ++i) {
        // Eight windows from six rectangles: the last two use the first two again, moved 100 to
        // the right so they do not lie exactly on them. Window 37, with i = 7, stands at (1920 +
        // 100, 0 + 40).
        WindowInfo w = windowAt(30 + i, i, rects.at(i % rects.size()).translated((i / 6) * 100, 40));
        w.infoState = i % 2 == 0;
        more << w;
    }
    QTest::newRow("fewer windows, other sizes and inputs") << fewer;
    QTest::newRow("more windows, some active") << more;
    QTest::newRow("none") << QList<WindowInfo>();
}

// Open windows are loaded again in place, without being hidden: each must end as a window
// loaded into a fresh canvas does (its parts, its name's size, its colour), those left over
// are closed, and the processor hears nothing.
void TestWorkArea::rebuildOverOpenWindowsLooksLikeAFreshOne()
{
    QFETCH(QList<WindowInfo>, next);
    WallInfo before = Globals::getWallInfo(0);
    // The first is too low for its title bar; the windows that take its place are not.
    for (int i = 0; i < 5; ++i) {
        // Five windows growing from 900 x 250 to 2100 x 1050, alternating rows and active states,
        // with the third locked. Each property is one that could cling to a window when it is
        // loaded again.
        WindowInfo w = windowAt(i + 1, i, QRect(i * 900, (i % 2) * 1080, 900 + i * 300, 250 + i * 200));
        w.infoState = i % 2 == 1;
        w.lock = i == 2;
        before.winList << stored(w);
    }
    StoreWinInfo cbd = stored(windowAt(9, 2, QRect(3840, 1080, 1920, 1080)));
    cbd.winInfo.cbdState = true;
    cbd.winInfo.cbdIndex = 0;
    before.winList << cbd;
    area->setWallInfoInit(before);
    QCoreApplication::processEvents();
    QCOMPARE(area->windowList(true).size(), 6);

    // Against the six windows open now, the data rows ask for three, eight or none, which covers
    // closing the surplus, taking more from the pool and closing the lot.
    WallInfo after = Globals::getWallInfo(0);
    for (const WindowInfo &w : next)
        after.winList << stored(w);
    takeSent();
    area->setWallInfoInit(after);
    QVERIFY(takeSent().isEmpty());
    std::unique_ptr<QWidget> freshHost;
    // The reference: the same record loaded into a canvas that has had no windows before. The two
    // must not share a host, as both are compared side by side below.
    WorkArea *fresh = showCanvas(freshHost, after);
    QVERIFY(takeSent().isEmpty());
    QCoreApplication::processEvents();

    QCOMPARE(area->windowList(true).size(), next.size());
    // A window given back to the pool must lose its number and its CBD state. A stale number would
    // make a later reply find a hidden window.
    for (WorkWinFrame *w : area->windowList(false)) {
        if (!w->isVisibleTo(area)) {
            QCOMPARE(w->getWindowInfo().winId, 0);
            QVERIFY(!w->getWindowInfo().cbdState);
        }
    }
    for (const WindowInfo &info : next) {
        WorkWinFrame *reused = windowWithId(area, info.winId);
        WorkWinFrame *made = windowWithId(fresh, info.winId);
        QVERIFY(reused && made);
        QCOMPARE(reused->getGeometry(), made->getGeometry());
        QCOMPARE(reused->getWindowInfo().winRect, info.winRect);
        // None of the new windows is locked, so a lock seen here was left over from the third old
        // window.
        QVERIFY(!reused->getWindowInfo().lock);
        QCOMPARE(reused->shownColour(), made->shownColour());
        // Which parts show depends on the window's size and kind, so these catch a part left
        // hidden by the low first window or left visible by the CBD window.
        for (const char *name : {"winTitle", "winLocation", "winSize", "InputName", "CBDModules"})
            QCOMPARE(namedChild<QWidget>(reused, name)->isVisibleTo(reused),
                     namedChild<QWidget>(made, name)->isVisibleTo(made));
        const auto *reusedName = namedChild<QLabel>(reused, "InputName");
        const auto *madeName = namedChild<QLabel>(made, "InputName");
        QCOMPARE(reusedName->text(), madeName->text());
        QCOMPARE(reusedName->font().pointSize(), madeName->font().pointSize());
        QCOMPARE(reusedName->geometry(), madeName->geometry());
        QCOMPARE(reusedName->alignment(), madeName->alignment());
    }
    // The checks above name the part that went wrong; the picture also covers stacking, borders
    // and everything they do not name.
    const QImage shown = area->grab().toImage();
    const QImage expected = fresh->grab().toImage();
    QCOMPARE(shown.size(), expected.size());
    QVERIFY(shown == expected);
}

// A report that only moves a shown window places it without laying it out again: it must end
// as a window shown there from the start (its place, its lines, its picture).
void TestWorkArea::movedWindowLooksLikeOnePlacedThere()
{
    area->setWallInfoInit(Globals::getWallInfo(0));
    Reply::WinData report;
    report.winIndex = 1;
    report.input = 2;
    report.rect = QRect(100, 100, 1920, 1080);
    area->setSplitWinInfo(report);
    QCoreApplication::processEvents();
    // Size and input stay the same and just the corner changes, which is the case of a mere move.
    // Events run before and after, so the window has really been painted at its first place.
    report.rect = QRect(2000, 900, 1920, 1080);
    area->setSplitWinInfo(report);
    QCoreApplication::processEvents();

    WallInfo placed = Globals::getWallInfo(0);
    placed.winList << stored(windowAt(1, 2, report.rect));
    std::unique_ptr<QWidget> freshHost;
    WorkArea *fresh = showCanvas(freshHost, placed);
    QCoreApplication::processEvents();
    WorkWinFrame *moved = windowWithId(area, 1);
    WorkWinFrame *made = windowWithId(fresh, 1);
    QVERIFY(moved && made);
    QCOMPARE(moved->getGeometry(), made->getGeometry());
    QCOMPARE(moved->getWindowInfo().winRect, report.rect);
    for (const char *name : {"winLocation", "winSize", "InputName", "windowIndex"})
        QCOMPARE(namedChild<QLabel>(moved, name)->text(), namedChild<QLabel>(made, name)->text());
    QVERIFY(area->grab().toImage() == fresh->grab().toImage());
}

void TestWorkArea::firstAndLaterRebuildsLookTheSame_data()
{
    QTest::addColumn<bool>("skinned");
    // Whether the first canvas gets its scene before it is shown: its pool has not been laid
    // out in advance then.
    QTest::addColumn<bool>("firstBeforeShown");
    // The four rows are every pairing of the two flags.
    QTest::newRow("plain canvas") << false << false;
    QTest::newRow("under the program's skin") << true << false;
    QTest::newRow("plain canvas, scene before showing") << false << true;
    QTest::newRow("under the skin, scene before showing") << true << true;
}

// The first rebuild of a canvas, whose pool has never been shown, and a rebuild over another
// wall's windows (grouped ones and a CBD window among them) draw the same picture: plain,
// active, grouped and CBD windows of many sizes, bare and under the skin the main window
// carries.
void TestWorkArea::firstAndLaterRebuildsLookTheSame()
{
    QFETCH(bool, skinned);
    QFETCH(bool, firstBeforeShown);
    const QList<QRect> rects = {QRect(0, 0, 1920, 1080),   QRect(1920, 0, 960, 540), QRect(2880, 0, 480, 270),
                                QRect(3360, 0, 300, 200),  QRect(0, 1080, 3840, 1080), QRect(3840, 1080, 700, 120),
                                QRect(4540, 1080, 250, 90), QRect(5760, 0, 1920, 1080)};
    // Builds eight windows with numbers from firstId. The one at cbdAt becomes the CBD window, and
    // cbdAt also rotates the rectangles, so window i takes rects[(i + cbdAt) % 8]. Inputs wrap at
    // eight, and every third window from the first is inactive.
    const auto wall = [&](int firstId, int firstInput, int cbdAt) {
        WallInfo w = Globals::getWallInfo(0);
        for (int i = 0; i < rects.size(); ++i) {
            StoreWinInfo s = stored(windowAt(firstId + i, (firstInput + i) % 8, rects.at((i + cbdAt) % rects.size())));
            s.winInfo.infoState = i % 3 != 0;
            if (i == cbdAt) {
                s.winInfo.cbdState = true;
                s.winInfo.cbdIndex = 0;
            }
            w.winList << s;
        }
        return w;
    };
    // Numbers 1 to 8 with window 8 as CBD; it takes rects[(7 + 7) % 8], the 250 x 90 one. The wall
    // before it has numbers 40 to 47 with 42 as CBD, so no number and hardly any property matches
    // between the two.
    const WallInfo shown = wall(1, 0, 7);
    const WallInfo before = wall(40, 3, 2);
    // Unlike the member of the same name this one does not show the host, which lets a scene be
    // loaded before the first showing. The skin is set on the host and reaches the canvas and its
    // windows through the style sheet's inheritance.
    const auto makeCanvas = [&](std::unique_ptr<QWidget> &canvasHost) {
        canvasHost.reset(new QWidget);
        canvasHost->resize(1000, 600);
        auto *canvas = new WorkArea(canvasHost.get());
        canvas->setGeometry(0, 0, 1000, 600);
        if (skinned)
            canvasHost->setStyleSheet(Globals::getStyleSheet());
        return canvas;
    };
    const auto showCanvasHost = [](QWidget *canvasHost) {
        canvasHost->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(canvasHost);
        QCoreApplication::processEvents();
    };
    const auto makeShownCanvas = [&](std::unique_ptr<QWidget> &canvasHost) {
        WorkArea *canvas = makeCanvas(canvasHost);
        showCanvasHost(canvasHost.get());
        return canvas;
    };
    // Sets the group mark window by window and lays each one out again, since the picture is to
    // include the grouped look. The numbers must be on the canvas already.
    const auto group = [](WorkArea *canvas, QList<int> ids) {
        for (int id : ids) {
            WorkWinFrame *w = windowWithId(canvas, id);
            QVERIFY(w);
            w->setWindowGroupState(true);
            w->setWorkWinLayout();
        }
    };

    std::unique_ptr<QWidget> firstHost;
    WorkArea *first = firstBeforeShown ? makeCanvas(firstHost) : makeShownCanvas(firstHost);
    first->setWallInfoInit(shown);
    group(first, {2, 5, 8});
    // Shown here, after the scene and its groups are in place, so the first layout on screen has
    // to cope with windows loaded while hidden.
    if (firstBeforeShown)
        showCanvasHost(firstHost.get());
    std::unique_ptr<QWidget> laterHost;
    WorkArea *later = makeShownCanvas(laterHost);
    later->setWallInfoInit(before);
    // Window 42 is the CBD window, so the wall to be replaced has one that is both CBD and
    // grouped.
    group(later, {40, 41, 42, 44});
    QCoreApplication::processEvents();
    later->setWallInfoInit(shown);
    // The groups are marked again after the rebuild, as the stored record made here says nothing
    // of them.
    group(later, {2, 5, 8});
    QCoreApplication::processEvents();

    for (WorkArea *canvas : {first, later}) {
        QCOMPARE(canvas->windowList(true).size(), rects.size());
        QVERIFY(windowWithId(canvas, 8)->getWindowInfo().cbdState);
        QVERIFY(windowWithId(canvas, 5)->isWindowGroup());
        // Window 3 was not marked for this wall, so a mark on it would have come from the wall
        // shown before.
        QVERIFY(!windowWithId(canvas, 3)->isWindowGroup());
    }
    const QImage firstPicture = first->grab().toImage();
    const QImage laterPicture = later->grab().toImage();
    QCOMPARE(firstPicture.size(), laterPicture.size());
    QVERIFY(firstPicture == laterPicture);
}

void TestWorkArea::saveWritesTheVisibleWindowsBack()
{
    WallInfo wall = Globals::getWallInfo(0);
    wall.winList << stored(windowAt(1, 1, QRect(0, 0, 960, 540))) << stored(windowAt(2, 3, QRect(960, 0, 960, 540)));
    area->setWallInfoInit(wall);
    // The lock is changed on the window and not in the record, so finding it in the store proves
    // that the window's present state is saved, not the one it was loaded with.
    windowWithId(*area, 1)->setWindowLock(true);
    windowWithId(*area, 2)->closeWindow();
    area->saveWorkWinInfo();

    const WallInfo saved = Globals::getWallInfo(0);
    // The closed window drops out of the record, because its pool place is no longer visible.
    QCOMPARE(saved.winList.size(), 1);
    QCOMPARE(saved.winList.first().winInfo.winId, 1);
    QVERIFY(saved.winList.first().winInfo.lock);
    QCOMPARE(saved.winList.first().winInfo.winRect, QRect(0, 0, 960, 540));
}

void TestWorkArea::winStateSetsActiveAndUnlocks()
{
    WallInfo wall = Globals::getWallInfo(0);
    // Window 5 starts inactive and 7 active, and the reply turns both round, so a state that is
    // merely left alone fails the test either way.
    StoreWinInfo active = stored(windowAt(7, 2, QRect(960, 0, 960, 540)));
    active.winInfo.infoState = true;
    wall.winList << stored(windowAt(5, 1, QRect(0, 0, 960, 540))) << active;
    area->setWallInfoInit(wall);

    // Puts the canvas where it would be while waiting for the answer: sending is locked, and
    // setWinStateInfo() has to open it. The intercept command further down shows that it did.
    Commandlayer::lockSendCommand();
    area->setWinStateInfo(Reply::WinState{{{5, 1}, {7, 0}, {40, 1}}});
    QVERIFY(windowWithId(*area, 5)->getWindowInfo().infoState);
    QVERIFY(!windowWithId(*area, 7)->getWindowInfo().infoState);
    // Window 40 exists nowhere and is skipped; sending is open again.
    QCOMPARE(area->windowList(true).size(), 2);
    {
        const WallDoor::Made made(Globals::currSWallIndex);
        Commandlayer::sendCommandIntercept(true);
    }
    QCOMPARE(takeSent(), QStringList{"<intercept,1>"});
}

void TestWorkArea::winStateSkipsFreePoolWindows()
{
    WallInfo wall = Globals::getWallInfo(0);
    wall.winList << stored(windowAt(5, 1, QRect(0, 0, 960, 540)));
    area->setWallInfoInit(wall);

    Commandlayer::lockSendCommand();
    // Free pool windows carry number 0: the state is not theirs to take.
    area->setWinStateInfo(Reply::WinState{{{0, 1}}});
    QVERIFY(!windowWithId(*area, 5)->getWindowInfo().infoState);
    QCOMPARE(area->windowList(true).size(), 1);
    {
        const WallDoor::Made made(Globals::currSWallIndex);
        Commandlayer::sendCommandIntercept(true);
    }
    // The answer releases the lock even when no window is touched.
    QCOMPARE(takeSent().size(), 1);
}

void TestWorkArea::repeatedWindowAnswersPaintNothing_data()
{
    QTest::addColumn<QString>("answer");
    // Fields are the number of windows and then pairs of number and state: here two windows, 5
    // active and 7 inactive.
    QTest::newRow("both windows' states") << QStringLiteral("winstate 2,5,1,7,0");
    QTest::newRow("one window's state") << QStringLiteral("winstate 1,7,1");
    QTest::newRow("a state of no window shown") << QStringLiteral("winstate 1,40,1");
    // Number and input come first, and the wall rectangle follows in inclusive corners: 960 + 1920
    // - 1 = 2879 and 540 + 1080 - 1 = 1619. That is where the record below puts window 7, so the
    // answer moves nothing.
    QTest::newRow("a window where it is") << QStringLiteral("windata 7,2,0,0,960,540,2879,1619,0,0,0,0,0,0");
}

// An answer the canvas shows already, given again, changes nothing on it and paints nothing.
void TestWorkArea::repeatedWindowAnswersPaintNothing()
{
    QFETCH(QString, answer);
    WallInfo wall = Globals::getWallInfo(0);
    // Window 7 overlaps window 5.
    wall.winList << stored(windowAt(5, 1, QRect(0, 0, 1920, 1080)))
                 << stored(windowAt(7, 2, QRect(960, 540, 1920, 1080)));
    area->setWallInfoInit(wall);
    // Drops the leading word and splits the rest at the commas, which is the form the reply
    // parsers take. Their results are dereferenced unchecked, so a data row has to be well formed.
    const QStringList fields = answer.section(QLatin1Char(' '), 1).split(QLatin1Char(','));
    const auto apply = [&] {
        if (answer.startsWith(QLatin1String("winstate")))
            area->setWinStateInfo(*Reply::winState(fields));
        else
            area->setSplitWinInfo(*Reply::winData(fields));
    };
    // Paints of the canvas and everything on it; a window of its own, updated after each
    // answer, shows when the paints the answer asked for have been done.
    struct Paints : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } paints, marks;
    QWidget marker;
    marker.resize(20, 20);
    marker.installEventFilter(&marks);
    marker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&marker));
    const auto settle = [&] {
        // Waits for one more paint of the marker than there was before. The count is read before
        // update(), or a paint that came at once would be missed and the wait would run out.
        const int before = marks.count;
        marker.update();
        QTRY_VERIFY(marks.count > before);
    };
    // The first time the answer may change something and paint; that has to be over before the
    // filters go in. The second time is the one measured.
    apply();
    settle();
    // Qt keeps child widgets in stacking order, bottom first, so an equal list means that nothing
    // was raised or lowered, even where that would not have shown.
    const QList<QObject *> stacking = area->children();
    area->installEventFilter(&paints);
    // The windows and their parts are widgets of their own with their own paint events; a filter
    // on the canvas alone would miss them.
    for (QWidget *w : area->findChildren<QWidget *>())
        w->installEventFilter(&paints);

    apply();
    settle();
    QCOMPARE(paints.count, 0);
    QCOMPARE(area->children(), stacking);
    QCOMPARE(area->windowList(true).size(), 2);
}

void TestWorkArea::rubberBand_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QRect>("request");

    const QRect none;
    // The band's size is end minus start, 140 - 100 = 40 by 230 - 200 = 30, and this is the
    // smallest that opens. The next two rows fall short by one pixel in one direction each.
    QTest::newRow("40 x 30 opens") << QPoint(100, 200) << QPoint(140, 230) << QRect(100, 200, 40, 30);
    QTest::newRow("39 x 30 does not") << QPoint(100, 200) << QPoint(139, 230) << none;
    QTest::newRow("40 x 29 does not") << QPoint(100, 200) << QPoint(140, 229) << none;
    // Large enough at 100 x 100, but the end lies left of the start, so nothing is asked for; the
    // row after it does the same upward.
    QTest::newRow("drawn leftward") << QPoint(300, 200) << QPoint(200, 300) << none;
    QTest::newRow("drawn upward") << QPoint(300, 400) << QPoint(400, 300) << none;
    // The wall begins at y = 120, so a press at y = 100 is outside it although the release is
    // inside.
    QTest::newRow("started above the wall") << QPoint(100, 100) << QPoint(300, 300) << none;
    // The wall ends at 8 + 984 = 992 and 120 + 368 = 488, which leaves 992 - 900 = 92 by 488 - 400
    // = 88.
    QTest::newRow("dragged past the wall is clamped") << QPoint(900, 400) << QPoint(1200, 590)
                                                     << QRect(900, 400, 92, 88);
}

void TestWorkArea::rubberBand()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(QRect, request);
    QSignalSpy asked(area, &WorkArea::sgn_WinPar);
    mouse(area, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // A stop halfway makes the band grow in steps; the result must depend on the last point alone.
    mouse(area, QEvent::MouseMove, (start + end) / 2, Qt::NoButton, Qt::LeftButton);
    mouse(area, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    mouse(area, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    // A null rectangle in the data means that no request may come.
    if (request.isNull()) {
        QCOMPARE(asked.count(), 0);
    } else {
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().at(0).toRect(), request);
        QCOMPARE(asked.first().at(1).toBool(), true);
    }
    // Drawing a band only asks through the signal. The command belongs to the opening that may
    // follow.
    QVERIFY(takeSent().isEmpty());
}

void TestWorkArea::rubberBandWithoutOpenRightIsRefused()
{
    setOperator([](WallPermission &r) { r.OpenWin = false; });
    QSignalSpy asked(area, &WorkArea::sgn_WinPar);
    // Set up before the drag, since the refusal is a modal box that would otherwise hold up the
    // test with nobody to close it.
    ModalDriver driver;
    mouse(area, QEvent::MouseButtonPress, QPoint(100, 200), Qt::LeftButton, Qt::LeftButton);
    mouse(area, QEvent::MouseMove, QPoint(300, 300), Qt::NoButton, Qt::LeftButton);
    mouse(area, QEvent::MouseButtonRelease, QPoint(300, 300), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(asked.count(), 0);
    QCOMPARE(driver.boxes.size(), 1);
    QCOMPARE(driver.boxes.first().title, QStringLiteral("Primit"));
    QCOMPARE(driver.boxes.first().text, QStringLiteral("I'm sorry you do not have the function of operating authority!"));
    QVERIFY(takeSent().isEmpty());
}

void TestWorkArea::rubberBandStartsOverALockedWindow()
{
    WallInfo wall = Globals::getWallInfo(0);
    WindowInfo locked = windowAt(4, 1, QRect(0, 0, 1920, 1080));
    locked.lock = true;
    wall.winList << stored(locked);
    area->setWallInfoInit(wall);
    WorkWinFrame *win = windowWithId(*area, 4);
    QCOMPARE(win->pos(), QPoint(8, 120));

    QSignalSpy asked(area, &WorkArea::sgn_WinPar);
    // Window coordinates (20, 30) are canvas (28, 150).
    mouse(win, QEvent::MouseButtonPress, QPoint(20, 30), Qt::LeftButton, Qt::LeftButton);
    mouse(win, QEvent::MouseMove, QPoint(120, 100), Qt::NoButton, Qt::LeftButton);
    mouse(win, QEvent::MouseButtonRelease, QPoint(120, 100), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().at(0).toRect(), QRect(28, 150, 100, 70));
    // A locked window sends no top command, and its move command follows the release.
    QVERIFY(takeSent().isEmpty());
    // The rectangle in the command is the one the window had: the drag drew a band and did not
    // move the locked window.
    QCOMPARE(waitForSent("<move,"), QStringLiteral("<move,4,1,0,0,0,1919,1079,0,0,1920,1080,0>"));
}

void TestWorkArea::clearingAndClosingAllWindows()
{
    WallInfo wall = Globals::getWallInfo(0);
    WindowInfo locked = windowAt(2, 1, QRect(0, 0, 960, 540));
    locked.lock = true;
    wall.winList << stored(windowAt(1, 1, QRect(960, 0, 960, 540))) << stored(locked);
    area->setWallInfoInit(wall);

    // Closing spares the locked window: one shut command for window 1, and window 2 stays.
    area->setCloseAllWin();
    QCOMPARE(takeSent(), QStringList{"<shut,1>"});
    QCOMPARE(area->windowList(true).size(), 1);

    // Cleaning takes the locked window too, and with one command for the wall instead of a shut
    // per window.
    area->setCleanAllWin(true);
    QCOMPARE(takeSent(), QStringList{"<rset,0>"});
    QCOMPARE(area->windowList(true).size(), 0);
}

void TestWorkArea::windowListReply_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("sent");

    QTest::newRow("group 0 opens without sending") << 3 << QRect(10, 20, 101, 201) << 0 << QStringList();
    // The command ends with the group and gives inclusive corners, so 51 pixels from 0 end at 50.
    QTest::newRow("group 5 opens and sends") << 5 << QRect(0, 0, 51, 51) << 5
                                             << QStringList{"<open,5,2,0,0,0,50,50,0,0,1920,1080,5>"};
}

void TestWorkArea::windowListReply()
{
    QFETCH(int, id);
    QFETCH(QRect, rect);
    QFETCH(int, group);
    QFETCH(QStringList, sent);
    area->setSplitWinInfo(windata(id, 2, rect, group));
    const QList<WorkWinFrame *> shown = area->windowList(true);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->getWindowInfo().winRect, rect);
    QCOMPARE(shown.first()->getWindowInfo().winId, id);
    // Any group other than 0 marks the window as grouped.
    QCOMPARE(shown.first()->isWindowGroup(), group != 0);
    QCOMPARE(takeSent(), sent);
}

void TestWorkArea::windowListLineForAKnownNumberReusesItsWindow()
{
    // Both lines carry number 4 but another input and rectangle. One window must remain, holding
    // the values of the second line.
    area->setSplitWinInfo(windata(4, 1, QRect(0, 0, 100, 100)));
    area->setSplitWinInfo(windata(4, 2, QRect(100, 50, 200, 200)));
    const QList<WorkWinFrame *> shown = area->windowList(true);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->getWindowInfo().winId, 4);
    QCOMPARE(shown.first()->getWindowInfo().inputINdex, 2);
    QCOMPARE(shown.first()->getWindowInfo().winRect, QRect(100, 50, 200, 200));
    QVERIFY(takeSent().isEmpty());
}

void TestWorkArea::reportsLeaveEachWindowAtItsLastPlaceInTheProcessorsOrder_data()
{
    // Steps: "windata ID,INPUT,X,Y,W,H" (wall pixels), "winstate ID,STATE,ID,STATE...",
    // "close ID" (the operator closes the window), "open INPUT,X,Y,W,H" (the operator opens a
    // window there, under the first free number).
    QTest::addColumn<QStringList>("steps");
    // Traced bottom to top: 1, 2, 3 become 2, 3, 1 and then 3, 1, 2, and window 4 goes on top. The
    // second line for 3 restates its place, so it is not raised. The last line lifts 1, giving 3,
    // 2, 4, 1.
    QTest::newRow("each window reported twice across the others")
        << QStringList{"windata 1,0,0,0,1920,1080",    "windata 2,1,960,0,1920,1080",
                       "windata 3,2,1920,540,1920,1080", "windata 1,3,2880,1080,1920,1080",
                       "windata 2,0,0,1080,1920,1080",   "windata 4,1,480,270,1920,1080",
                       "windata 3,2,1920,540,1920,1080", "windata 1,3,100,100,1920,1080"};
    // The first list puts 3 at the bottom and then 1 below it: 1, 3, 2. In the last list number 40
    // is on no window and is passed over, and 3 goes to the bottom, giving 3, 1, 2, 4.
    QTest::newRow("state lists lower the windows they name, in turn")
        << QStringList{"windata 1,0,0,0,1920,1080",     "windata 2,1,960,0,1920,1080",
                       "windata 3,2,1920,540,1920,1080", "winstate 3,1,1,0",
                       "windata 1,2,2880,0,1920,1080",   "winstate 2,1,3,1,1,0",
                       "windata 4,2,0,540,1920,1080",    "winstate 40,1,3,0"};
    QTest::newRow("a number closed and opened again on another window")
        << QStringList{"windata 4,0,0,0,1920,1080", "windata 6,1,960,0,1920,1080", "winstate 4,1,6,1",
                       "windata 4,2,1920,0,1920,1080", "close 4",               "windata 9,3,0,1080,1920,1080",
                       "windata 4,1,2880,1080,1920,1080", "winstate 4,0",          "windata 4,0,960,540,1920,1080",
                       "windata 9,3,100,1080,1920,1080"};
    // The window found for 4 is closed and opened again by the operator under the first free
    // number, with no report between: a later report of 4 is not that window's.
    QTest::newRow("a window found by its number, closed and opened again under another")
        << QStringList{"windata 4,0,0,0,1920,1080", "windata 2,1,1920,0,1920,1080", "winstate 4,1",
                       "close 4",                   "open 3,960,540,1920,1080",     "windata 4,2,2880,1080,1920,1080",
                       "winstate 1,0,4,1"};
    QTest::newRow("a number moved to another window by a close and a reopen, stated between")
        << QStringList{"windata 5,0,0,0,1920,1080", "winstate 5,1", "close 5", "windata 7,1,960,0,1920,1080",
                       "windata 5,2,1920,0,1920,1080", "winstate 7,1,5,0", "windata 7,1,0,1080,1920,1080"};
}

// However many reports and state lists come in a row, each window stands where its last report
// put it, and the windows lie in the order the processor's replies left them: a report puts its
// window on top (unless it restates what the canvas shows), a state list puts the windows it
// names at the bottom in turn.
void TestWorkArea::reportsLeaveEachWindowAtItsLastPlaceInTheProcessorsOrder()
{
    // Runs a small model beside the canvas: `expected` holds each open number's last input and
    // rectangle, `order` the stacking from the bottom. Each step is applied to both, and they are
    // compared once at the end, so that reports follow one another without a look in between.
    QFETCH(QStringList, steps);
    QMap<int, QPair<int, QRect>> expected; // number: input, wall rectangle
    QList<int> order;                       // bottom first
    for (const QString &step : qAsConst(steps)) {
        const QString kind = step.section(QLatin1Char(' '), 0, 0);
        QList<int> v;
        for (const QString &f : step.section(QLatin1Char(' '), 1).split(QLatin1Char(',')))
            v << f.toInt();
        if (kind == QLatin1String("windata")) {
            const QRect rect(v[2], v[3], v[4], v[5]);
            area->setSplitWinInfo(windata(v[0], v[1], rect));
            // No input is -1, so a number not yet known differs from the default and counts as
            // new. A report equal to the stored pair leaves the order alone.
            if (expected.value(v[0], {-1, QRect()}) != qMakePair(v[1], rect)) {
                expected[v[0]] = {v[1], rect};
                order.removeAll(v[0]);
                order.append(v[0]);
            }
        } else if (kind == QLatin1String("winstate")) {
            Reply::WinState state;
            for (int k = 0; k + 1 < v.size(); k += 2)
                state.windows.append({v[k], v[k + 1]});
            // Locked before each list, as setWinStateInfo() is the answer that opens sending
            // again.
            Commandlayer::lockSendCommand();
            area->setWinStateInfo(state);
            for (int k = 0; k + 1 < v.size(); k += 2) {
                // Prepending one after the other leaves the last named window lowest. Numbers that
                // were not in the order are not added.
                if (order.removeAll(v[k]) > 0)
                    order.prepend(v[k]);
            }
        } else if (kind == QLatin1String("open")) {
            // An operator opens in canvas pixels, so the wall rectangle is what those pixels
            // convert back to, and rounding may move it off the numbers in the step. The model has
            // to hold the converted one.
            const QRect rect = area->getWinSize(area->getWinGeometrySize(QRect(v[1], v[2], v[3], v[4])));
            area->setMy_ChWinPar(v[0], 0, area->getWinGeometrySize(rect), false);
            // Mirrors the canvas's own choice of the lowest number not in use; closed numbers are
            // free again because "close" removes them from `expected`.
            int id = 1;
            while (expected.contains(id))
                ++id;
            expected[id] = {v[0], rect};
            order.append(id);
        } else {
            QVERIFY2(windowWithId(*area, v[0]), qPrintable(step));
            windowWithId(*area, v[0])->closeWindow();
            expected.remove(v[0]);
            order.removeAll(v[0]);
        }
    }
    QList<int> shownOrder;
    // Children are listed bottom first, as `order` is. Hidden pool windows are children too and
    // are left out.
    for (QObject *child : area->children()) {
        auto *win = qobject_cast<WorkWinFrame *>(child);
        if (win && win->isVisibleTo(area))
            shownOrder << win->getWindowInfo().winId;
    }
    QCOMPARE(shownOrder, order);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        WorkWinFrame *win = windowWithId(*area, it.key());
        QVERIFY(win);
        QCOMPARE(win->getWindowInfo().inputINdex, it.value().first);
        QCOMPARE(win->getWindowInfo().winRect, it.value().second);
        // Drawn there: over the canvas rectangle of its wall rectangle (and its border).
        const QRect place = area->getWinGeometrySize(it.value().second);
        // The corner must match exactly, but the size may be larger, since the widget's border can
        // reach beyond the window's place.
        QCOMPARE(win->geometry().topLeft(), place.topLeft());
        QVERIFY(win->geometry().contains(place));
        QVERIFY(win->isVisibleTo(area));
    }
    // Opening and closing by the operator send commands that this test does not judge.
    takeSent();
}

void TestWorkArea::liveWindowsGoToNumbersUpTo64()
{
    WallInfo wall = Globals::getWallInfo(0);
    wall.screenParam = 1;
    Globals::setWallInfo(wall, 0);
    // A new canvas is needed: the one from init() made its pool before the flag was set.
    makeCanvas(wall);
    for (int id : {64, 65})
        area->setSplitWinInfo(windata(id, 0, QRect(0, 0, 100, 100)));
    // The boundary of the live part: number 64 must land on a WorkWin, and 65, the first beyond
    // it, on a WorkWinStyle.
    QVERIFY(qobject_cast<WorkWin *>(windowWithId(*area, 64)));
    QVERIFY(qobject_cast<WorkWinStyle *>(windowWithId(*area, 65)));
}

void TestWorkArea::wheelZoomGrowsWithinItsHost()
{
    QSignalSpy scrolled(area, &WorkArea::workAreaScroll);
    // One wheel step is an angle of 120. It widens the canvas by 100 on each side, so 1000 x 600
    // at (0, 0) becomes 1200 x 800 at (-100, -100).
    QWheelEvent in(QPointF(500, 300), area->mapToGlobal(QPoint(500, 300)), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &in);
    QCOMPARE(area->geometry(), QRect(-100, -100, 1200, 800));
    QCOMPARE(scrolled.count(), 1);
    // The wall is fitted to the new size: 1200 x 800 gives (8, 183, 1184 x 444).
    QCOMPARE(area->getWorkAreaRect(), QRect(8, 183, 1184, 444));

    // The canvas now starts at (-100, -100), so its point (600, 400) is the same spot of the host
    // as (500, 300) was before. The step back ends exactly at the host's size.
    QWheelEvent out(QPointF(600, 400), area->mapToGlobal(QPoint(600, 400)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &out);
    QCOMPARE(area->geometry(), QRect(0, 0, 1000, 600));
}

QTEST_MAIN(TestWorkArea)
#include "tst_workarea.moc"
