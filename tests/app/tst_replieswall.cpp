/*
 * Sends device reply frames through ReplyTables::run and checks what they leave in the global
 * store and what the returned Effects tell the window. A Context says which wall is shown, whether
 * a sync runs and whether the frame is the answer it waits for; many tests send the same frame
 * under different contexts. The store is shared by the whole process, so init builds it anew for
 * each row, and tests that need another wall count build it again themselves. Tests of what
 * survives a frame first plant values unlike the built-in ones, then look for them afterwards.
 */
#include <QTest>

#include "app/replies.h"
#include "app/reportfields.h"
#include "model/recordfields.h"
#include "model/backupfile.h"
#include "tests/app/replytables.h"
#include "tests/support/tempprogramroot.h"
#include "tests/wall/walltestkit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTranslator>

#include <memory>

using ReplyTables::run;
using Replies::Context;
using Replies::Effects;

// The hex text of "Camera" as the device sends names: four digits per UTF-16 unit.
static const char kCameraHex[] = "00430061006D006500720061";

// QTest finds the private slots through the meta-object: init and cleanup run around each row, and
// a slot ending in _data fills the table for the slot of the same name without that ending.
// Renaming one of such a pair without the other breaks the link.
class TestRepliesWall : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void splitNumRebuildsTheStore_data();
    void splitNumRebuildsTheStore();
    void splitNumKeepsBannerPreviewAndInputs();
    void splitNumKeepsEveryWallRead_data();
    void splitNumKeepsEveryWallRead();
    void splitNumBringsBackTheWallsSetAside_data();
    void splitNumBringsBackTheWallsSetAside();
    void splitNumWithoutWalls();
    void splitNumKeepsMonitorAndMatrix_data();
    void splitNumKeepsMonitorAndMatrix();
    void cbdReportOutlivesAResync();

    void matrixSetsCountsAndQueries();

    void inputMainStoresOneInput_data();
    void inputMainStoresOneInput();
    void inputMainOnItsOwnShowsAtOnce_data();
    void inputMainOnItsOwnShowsAtOnce();
    void inputMainStartsFromSavedInputs();
    void inputMainFiledUnderItsWall_data();
    void inputMainFiledUnderItsWall();
    void matrixOfAnotherWall();
    void inputMainLastChannel_data();
    void inputMainLastChannel();
    void answersTheSyncDidNotAskFor_data();
    void answersTheSyncDidNotAskFor();

    void screenNumSetsTheWall();
    void screenNumKeepsWhatIsNotReported_data();
    void screenNumKeepsWhatIsNotReported();
    void screenNumNormalisesValues_data();
    void screenNumNormalisesValues();
    void screenNumNamesAndActivity_data();
    void screenNumNamesAndActivity();
    void screenNumCustomResolution();
    void screenNumLeavesThePowerCommands();
    void reportsNameFieldsOfTheirRecords();
    void screenNumCbdAreasAndPreview();
    void screenNumRefreshesCanvasOfCurrentWallOnly();

    void scrPropertyChannelsAndGrid();
    void scrPropertyBlendedKeepsGrid();

    void userPanelPreset_data();
    void userPanelPreset();
    void userPanelSetsCustomWallSize_data();
    void userPanelSetsCustomWallSize();
    void userPanelDecoderListAndEnd();
    void userPanelReadsTheDecoderFileOnlyWhenItChanged();

private:
    std::unique_ptr<TempProgramRoot> m_root;
};

void TestRepliesWall::init()
{
    // Assigning a new root destroys one left from before. A failed QVERIFY returns at once, so the
    // store is not built without a valid root.
    m_root = std::make_unique<TempProgramRoot>();
    QVERIFY(m_root->isValid());
    // Two splice walls, 0 and 1, with eight inputs each. The monitor wall and the matrix page
    // follow them in workinfo, at indexes 2 and 3, and move when the wall count changes.
    ReplyTables::defaultStore(2);
}

void TestRepliesWall::cleanup()
{
    m_root.reset();
}

void TestRepliesWall::splitNumRebuildsTheStore_data()
{
    // The number of walls in the store before the frame comes; the frame's second and third values
    // are the new count and the current wall.
    QTest::addColumn<int>("known");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("walls");
    QTest::addColumn<int>("current");
    // The current wall is held against the new count: 5 is not below 3, so the first wall, 0, is
    // taken instead. The next row's 1 is below 3 and stays.
    QTest::newRow("more walls, current beyond the old count") << 2 << "<websplitnum,1,3,5>" << 3 << 0;
    QTest::newRow("current within both counts") << 2 << "<websplitnum,1,3,1>" << 3 << 1;
    // The processor stands on the wall added: the store holds it once the count is taken.
    QTest::newRow("current within the new count only") << 2 << "<websplitnum,1,3,2>" << 3 << 2;
    // Here 3 was a wall of the old store of four but is none of the new two, so the current wall
    // falls back to 0.
    QTest::newRow("fewer walls, current beyond the new count") << 4 << "<websplitnum,1,2,3>" << 2 << 0;
    QTest::newRow("fewer walls, current kept") << 4 << "<websplitnum,1,2,1>" << 2 << 1;
    QTest::newRow("negative current") << 2 << "<websplitnum,1,2,-1>" << 2 << 0;
}

void TestRepliesWall::splitNumRebuildsTheStore()
{
    QFETCH(int, known);
    QFETCH(QString, frame);
    QFETCH(int, walls);
    QFETCH(int, current);
    ReplyTables::defaultStore(known);
    // The built-in store has one preview board, and this makes it two. A rebuild for a new count
    // returns to one, which is how the check further down tells a rebuild from a store that was
    // kept.
    Globals::addPrevEchoInfo(PrevEchoInfo());

    const Effects e = run(frame);
    QVERIFY(e.applied);
    QCOMPARE(Globals::spliceNumber, walls);
    // One record for each splice wall and two more for the monitor wall and the matrix, while the
    // input lists exist for the splice walls alone.
    QCOMPARE(Globals::workinfo.size(), walls + 2);
    QCOMPARE(Globals::wallInputList.size(), walls);
    QCOMPARE(e.workState, current);
    QCOMPARE(Globals::currSWallIndex, current);
    QVERIFY(e.workState < Globals::spliceNumber);
    QCOMPARE(e.wallQueries, current);
    QCOMPARE(e.syncEvent, ReadSync::Event::Answered);
    QVERIFY(e.resetLeftWidget);
    QVERIFY(e.rebuildWallButtons);
    // A new count starts the preview boards again; the same walls keep them.
    QCOMPARE(Globals::getPrevEchoCount(), walls == known ? 2 : 1);
    // Read from the file itself and not from the globals, so the test also proves that the new
    // count was written to disk under the temporary root.
    QSettings settings(m_root->filePath("Document/config.ini"), QSettings::IniFormat);
    QCOMPARE(settings.value("/config/spliceNumber").toInt(), walls);
}

void TestRepliesWall::splitNumKeepsBannerPreviewAndInputs()
{
    WallInfo w1 = Globals::getWallInfo(1);
    w1.bannerInfo.rollSpeed = 9;
    w1.bannerInfo.textLines = QStringList{"Kept"};
    w1.screenParam = 1;
    w1.columns = 5;
    Globals::setWallInfo(w1, 1);
    InputInfo in = Globals::getInputInfo(1, 3);
    in.name = "Door";
    Globals::setInputInfoItem(1, 3, in);
    // A copy of the list as it stands before the frame. Qt's lists share data until one side is
    // written, so the rebuild below does not change it.
    const QList<InputInfo> before = Globals::wallInputList.at(1).inputs;

    // A new wall count keeps the walls the client held.
    const Effects e = run("<websplitnum,1,3,1>");
    const WallInfo after = Globals::getWallInfo(1);
    QCOMPARE(after.bannerInfo.rollSpeed, 9);
    QCOMPARE(after.bannerInfo.textLines, QStringList{"Kept"});
    QCOMPARE(after.screenParam, 1);
    QCOMPARE(after.columns, 5);
    // The old inputs are also handed to the window. A Context carries such a list as
    // savedInputList, from which inputMainStartsFromSavedInputs shows later input replies taking
    // what they do not report.
    QVERIFY(e.setSavedInputs);
    QCOMPARE(e.savedInputs.size(), before.size());
    QCOMPARE(e.savedInputs.at(3).name, QString("Door"));
    QCOMPARE(Globals::getInputInfo(1, 3).name, QString("Door"));
}

namespace {

// Splice wall `wall` as a processor left it: its own layout, names, colours, shield widths and
// windows, read from the processor.
void readWall(int wall)
{
    // Needs a wall index that exists. The values depend on the wall number, so a record that ends
    // up under the wrong wall is noticed: wall 1 gets 2 rows of 3 screens, a vertical shield width
    // of 8 and window id 5.
    WallInfo w = Globals::getWallInfo(wall);
    w.name = QStringLiteral("Read %1").arg(wall);
    w.rows = 2;
    w.columns = 2 + wall;
    w.shieldVWidth = 7 + wall;
    w.shieldHWidth = 3;
    w.backpicFlag = true;
    Globals::setWallInfo(w, wall);
    // The layout has to be stored before this call, which builds the screens from the stored rows
    // and columns. Wall 0 gets 2 x 2 = 4 screens and wall 1 gets 2 x 3 = 6.
    Globals::setScreenInfoInit(wall);
    for (int screen = 0; screen < Globals::getScreenInfoCount(wall); ++screen) {
        ScreenInfo info = Globals::getScreenInfo(wall, screen);
        // The first value differs from screen to screen and the one at index 8 from wall to wall,
        // and both stay off the built-in 50 for the screens built here.
        info.colorValues[0] = 33 + screen;
        info.colorValues[8] = 10 + wall;
        Globals::setScreenInfoItem(wall, screen, info);
    }
    // Fetched again because the copy above dates from before the screens were built and coloured.
    // Writing that old copy back with the window would undo them.
    w = Globals::getWallInfo(wall);
    StoreWinInfo win;
    win.winInfo.winId = 4 + wall;
    win.winInfo.winRect = QRect(0, 0, 1920, 1080);
    w.winList << win;
    Globals::setWallInfo(w, wall);
    for (int n = 0; n < Globals::getInputInfoLenght(wall); ++n) {
        InputInfo in = Globals::getInputInfo(wall, n);
        in.name = QStringLiteral("Wall %1 input %2").arg(wall).arg(n);
        Globals::setInputInfoItem(wall, n, in);
    }
    Globals::setWallRead(wall, true);
}

} // namespace

void TestRepliesWall::splitNumKeepsEveryWallRead_data()
{
    QTest::addColumn<int>("known");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("inSync");
    QTest::addColumn<int>("shown");
    // The wall shown is the current one, unless the row names another.
    const struct {
        const char *name;
        int known;
        const char *frame;
    } rows[] = {{"two walls, the first current", 2, "<websplitnum,1,2,0>"},
                {"two walls, the second current", 2, "<websplitnum,1,2,1>"},
                {"four walls, the third current", 4, "<websplitnum,1,4,2>"},
                {"a wall more", 2, "<websplitnum,1,3,1>"},
                {"a wall less", 4, "<websplitnum,1,3,1>"}};
    for (const auto &r : rows) {
        // Takes the current wall out of the frame text: in "<websplitnum,1,4,2>" the part at index
        // 3 is "2>", and without the bracket it is 2. The leading "<websplitnum" counts as part 0.
        const int current = QString::fromLatin1(r.frame).section(QLatin1Char(','), 3, 3).remove(QLatin1Char('>')).toInt();
        QTest::addRow("%s, in a sync", r.name) << r.known << r.frame << true << current;
        QTest::addRow("%s, on its own", r.name) << r.known << r.frame << false << current;
        // Picks another wall of the old store and wraps round at its end: with four walls and wall
        // 2 current, wall 3 is shown; with two walls and wall 1 current, wall 0 is shown.
        QTest::addRow("%s, on its own, another wall shown", r.name)
            << r.known << r.frame << false << (current + 1) % r.known;
    }
}

// Every wall the client held keeps the picture last read of it, and whether it was read, the
// same walls or a new count; a wall new to the client is the built-in one. In a sync the wall it
// names waits for its windows from the processor; on its own the same walls over the wall shown
// keep the windows the canvas shows, and another wall made current keeps those last read of it
// until its own are read again.
void TestRepliesWall::splitNumKeepsEveryWallRead()
{
    QFETCH(int, known);
    QFETCH(QString, frame);
    QFETCH(bool, inSync);
    QFETCH(int, shown);
    // Replaces the two-wall store from init, so that the rows starting from four walls have four
    // to read.
    ReplyTables::defaultStore(known);
    for (int wall = 0; wall < known; ++wall)
        readWall(wall);
    const int walls = frame.section(QLatin1Char(','), 2, 2).toInt();
    const bool sameCount = walls == known;
    // What the built-in store of that count holds.
    QList<QByteArray> expected;
    {
        // The built-in walls are made in the real globals, so the store is captured first and put
        // back afterwards. Without the restore the frame would meet built-in walls instead of the
        // ones just read.
        const BackupFile::StoreState store = BackupFile::StoreState::capture();
        Globals::spliceNumber = walls;
        Globals::setGlobalsInfoInit(true, true);
        expected = StoreSnapshot::everyWall();
        store.restore();
    }
    const int current = frame.section(QLatin1Char(','), 3, 3).remove(QLatin1Char('>')).toInt();
    // Both need an unchanged count outside a sync and differ in the wall shown. For
    // "<websplitnum,1,2,0>" with wall 0 shown the canvas keeps its windows; with wall 1 shown,
    // namedWall is 0 instead.
    const bool keepsWindows = sameCount && !inSync && shown == current;
    const bool named = sameCount && !inSync && shown != current;
    // Walls in both the old and the new store are expected as they are now; the rest keep the
    // built-in bytes. Going from two walls to three, walls 0 and 1 are replaced here and wall 2
    // stays built-in.
    for (int wall = 0; wall < known && wall < walls; ++wall) {
        if (wall == current && inSync) {
            WallInfo w = Globals::getWallInfo(wall);
            w.winList.clear();
            Globals::setWallInfo(w, wall);
        }
        expected[wall] = StoreSnapshot::wallBytes(wall);
    }

    Context ctx;
    ctx.workState = shown;
    ctx.syncRunning = inSync;
    ctx.syncAnswer = inSync;
    const Effects e = run(frame, ctx);
    QVERIFY(e.applied);
    QCOMPARE(e.keepCanvasWindows, keepsWindows);
    QCOMPARE(e.namedWall, named ? current : -1);
    // Told only for a new count outside a sync; the rows in a sync expect false even when a wall
    // was added or removed.
    QCOMPARE(e.wallsChanged, !sameCount && !inSync);
    QCOMPARE(Globals::spliceNumber, walls);
    const QList<QByteArray> after = StoreSnapshot::everyWall();
    QCOMPARE(after.size(), expected.size());
    for (int wall = 0; wall < walls; ++wall) {
        QVERIFY2(after.at(wall) == expected.at(wall), qPrintable(QStringLiteral("wall %1").arg(wall)));
        // A wall new to the client must not pass for one that was read: after two walls become
        // three, wall 2 is unread.
        QCOMPARE(Globals::isWallRead(wall), wall < known);
    }
}

void TestRepliesWall::splitNumBringsBackTheWallsSetAside_data()
{
    QTest::addColumn<bool>("builtBetween");
    QTest::newRow("the processor's counts alone") << false;
    QTest::newRow("the wall list built anew between") << true;
}

// Four walls read, then a passing report of two and again four: walls 3 and 4 come back as they
// were read. A wall list built anew between (the store's own rebuild) forgets what was set aside.
void TestRepliesWall::splitNumBringsBackTheWallsSetAside()
{
    QFETCH(bool, builtBetween);
    ReplyTables::defaultStore(4);
    for (int wall = 0; wall < 4; ++wall)
        readWall(wall);
    const QList<QByteArray> before = StoreSnapshot::everyWall();
    QList<QByteArray> builtIn;
    {
        // Builds the four built-in walls to compare with, then puts the read ones back. The
        // capture has to come before the globals are touched.
        const BackupFile::StoreState store = BackupFile::StoreState::capture();
        Globals::spliceNumber = 4;
        Globals::setGlobalsInfoInit(true, true);
        builtIn = StoreSnapshot::everyWall();
        store.restore();
    }
    // Walls 2 and 3 leave the store here but are set aside by the handler, so the later count of
    // four can bring them back.
    QVERIFY(run("<websplitnum,1,2,0>").applied);
    QCOMPARE(Globals::spliceNumber, 2);
    if (builtBetween) {
        // This rebuild of the two walls is what drops the walls set aside. The walls that remain
        // are read again, so the store before the next frame again holds two walls that were read.
        Globals::setGlobalsInfoInit(true, true);
        for (int wall = 0; wall < 2; ++wall)
            readWall(wall);
    }
    QVERIFY(run("<websplitnum,1,4,0>").applied);
    QCOMPARE(Globals::spliceNumber, 4);
    const QList<QByteArray> after = StoreSnapshot::everyWall();
    // Only the walls that were gone in between are checked, indexes 2 and 3. Without the rebuild
    // they equal their earlier bytes and count as read; with it they are built-in and unread.
    for (int wall = 2; wall < 4; ++wall) {
        QVERIFY2(after.at(wall) == (builtBetween ? builtIn : before).at(wall), qPrintable(QStringLiteral("wall %1").arg(wall)));
        QCOMPARE(Globals::isWallRead(wall), !builtBetween);
    }
}

void TestRepliesWall::splitNumWithoutWalls()
{
    // A report of no walls counts as applied, yet must not shrink or rebuild the store: the
    // snapshot has to match afterwards and the two walls remain. The window learns of it through
    // notifyNeedConfig and the NoWalls event, and -1 stands for no wall to show or query.
    const auto before = StoreSnapshot::take();
    const Effects e = run("<websplitnum,1,0,0>");
    QVERIFY(e.applied);
    QVERIFY(e.notifyNeedConfig);
    QCOMPARE(e.syncEvent, ReadSync::Event::NoWalls);
    QCOMPARE(e.workState, -1);
    QCOMPARE(e.wallQueries, -1);
    QCOMPARE(Globals::spliceNumber, 2);
    QCOMPARE(StoreSnapshot::differences(before, StoreSnapshot::take()), QStringList());
}

void TestRepliesWall::splitNumKeepsMonitorAndMatrix_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("walls");
    QTest::newRow("same wall count") << "<websplitnum,1,2,0>" << 2;
    QTest::newRow("one wall more") << "<websplitnum,1,3,0>" << 3;
    QTest::newRow("one wall less") << "<websplitnum,1,1,0>" << 1;
}

// What the processor never reports (the monitor wall, the external matrix, their settings,
// enable flags and scene cycles) is the operator's and survives every rebuild of the splice walls.
void TestRepliesWall::splitNumKeepsMonitorAndMatrix()
{
    QFETCH(QString, frame);
    QFETCH(int, walls);
    // With two splice walls these indexes are the monitor wall and the matrix. They get 5 and 6
    // columns, which the loop at the end looks for at their new places, walls and walls + 1.
    for (int i = 2; i <= 3; ++i) {
        WallInfo w = Globals::getWallInfo(i);
        w.active = true;
        w.columns = 3 + i;
        w.matrixCtrlInfo.COM = QStringLiteral("/dev/pts/%1").arg(i);
        w.matrixCtrlInfo.useSerialPort = true;
        w.matrixCtrlInfo.independentCtrl = true;
        Globals::setWallInfo(w, i);
    }
    ExternInfo out = Globals::getMatrixOutputInfo(0);
    out.name = QStringLiteral("Lobby Projector Left");
    out.boardType = 130;
    Globals::setMatrixOutputInfo(0, out);
    ExternInfo mon = Globals::getMonitorInfo(1);
    mon.name = QStringLiteral("Desk");
    mon.inputs[0] = 3;
    Globals::setMonitorInfo(1, mon);
    const QList<InputInfo> matrixInputs = Globals::matrixInputList;
    // Scene cycles by position: walls 0 and 1, then the monitor wall and the matrix.
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("AppInfo")));
    // The four lists begin with scenes 1 to 4 in order of position, so a scene number tells which
    // record a list came from after the frame has moved it.
    QVERIFY(CycleLists::save(WallTestKit::numberedCycles(4)));

    QVERIFY(run(frame).applied);
    QCOMPARE(Globals::spliceNumber, walls);
    QList<CycleWallInfo> back;
    QVERIFY(CycleLists::load(back));
    QCOMPARE(back.size(), walls + 2);
    // Returns 0 for a record without cycles, a number the saved lists do not begin with. The size
    // is compared before the first call, because at() needs an existing record.
    const auto firstScene = [&back](int record) {
        return back.at(record).cycleList.isEmpty() ? 0 : back.at(record).cycleList.first().number;
    };
    QCOMPARE(firstScene(0), 1);
    // The last two lists move with their walls. At three walls, scenes 3 and 4 are found at
    // records 3 and 4 and the new record 2 is empty; at one wall they are at 1 and 2, and scene 2
    // is gone.
    QCOMPARE(firstScene(walls), 3);
    QCOMPARE(firstScene(walls + 1), 4);
    if (walls >= 2)
        QCOMPARE(firstScene(1), 2);
    if (walls == 3)
        QCOMPARE(firstScene(2), 0);
    for (int i = 0; i < 2; ++i) {
        const WallInfo w = Globals::getWallInfo(walls + i);
        QVERIFY(w.active);
        // The record moves, so the index it holds has to follow: with three walls the monitor
        // wall's workIndex becomes 3.
        QCOMPARE(w.workIndex, walls + i);
        QCOMPARE(w.columns, 5 + i);
        QCOMPARE(w.matrixCtrlInfo.COM, QStringLiteral("/dev/pts/%1").arg(2 + i));
        QVERIFY(w.matrixCtrlInfo.useSerialPort);
        QVERIFY(w.matrixCtrlInfo.independentCtrl);
    }
    QCOMPARE(Globals::getMatrixOutputInfo(0).name, QString("Lobby Projector Left"));
    QCOMPARE(Globals::getMatrixOutputInfo(0).boardType, 130);
    QCOMPARE(Globals::getMonitorInfo(1).name, QString("Desk"));
    QCOMPARE(Globals::getMonitorInfo(1).inputs[0], 3);
    QCOMPARE(Globals::matrixInputList, matrixInputs);
}

// The CBD areas the processor reported outlive a repeated wall answer and a whole resync, whose
// rebuild would otherwise leave the wall's default areas.
void TestRepliesWall::cbdReportOutlivesAResync()
{
    Context ctx;
    QVERIFY(run("<webscreennum,1,0,0,2,0,0,1,2,2,0,0,1,0,0,2>", ctx).applied);
    // Read in order: wall 0, area 0, machine 3, board 7, two levels with mask 10, ring input 20 of
    // machine 2, then the board inputs 9 to 12. The lambda below looks for these same numbers.
    QVERIFY(run("<webcbdproperty,0,0,3,7,2,10,20,2,9,10,11,12>", ctx).applied);
    // A QCOMPARE that fails in here returns from the lambda only. The test is still marked as
    // failed, but the steps after the call go on.
    const auto check = [] {
        QCOMPARE(Globals::getCBDInfoCount(0), 2);
        const CBDInfo a = Globals::getCBDInfo(0, 0);
        QCOMPARE(a.machineId, 3);
        QCOMPARE(a.boardId, 7);
        QCOMPARE(a.levelCount, 2);
        QCOMPARE(a.levelMask, 10);
        QCOMPARE(a.ringIn[0], 20);
        QCOMPARE(a.ringInMachine[0], 2);
        QCOMPARE(QList<int>(a.boardInput, a.boardInput + 4), (QList<int>{9, 10, 11, 12}));
        // The area not reported keeps its defaults.
        QCOMPARE(Globals::getCBDInfo(0, 1).boardId, CBDInfo::makeDefault(2).boardId);
    };
    check();
    QVERIFY(run("<webscreennum,1,0,0,2,0,0,1,2,2,0,0,1,0,0,2>", ctx).applied);
    check();
    QVERIFY(run("<websplitnum,1,2,0>", ctx).applied);
    QVERIFY(run("<webscreennum,1,0,0,2,0,0,1,2,2,0,0,1,0,0,2>", ctx).applied);
    check();
    // A wall answer without areas still empties the table.
    QVERIFY(run("<webscreennum,1,0,0,2,0,0,1,2,2,0,0,1,0,0,0>", ctx).applied);
    QCOMPARE(Globals::getCBDInfoCount(0), 0);
}

void TestRepliesWall::matrixSetsCountsAndQueries()
{
    Context ctx;
    // The frame's wall is the wall shown, which is why its inputs are queried and the tree is
    // rebuilt; matrixOfAnotherWall covers the other case. The frame gives wall 1 six inputs and a
    // total of twelve outputs, while wall 0 keeps its eight.
    ctx.workState = 1;
    const Effects e = run("<matrix,1,1,6,12>", ctx);
    QVERIFY(e.applied);
    QCOMPARE(Globals::getInputInfoLenght(1), 6);
    QCOMPARE(Globals::getInputInfoLenght(0), 8);
    // Built-in names count from one, so index 5 is "Channel 6".
    QCOMPARE(Globals::getInputInfo(1, 5).name, QString("Channel 6"));
    QCOMPARE(Globals::getTotalInputChannels(), 6);
    QCOMPARE(Globals::getTotalOutputChannels(), 12);
    QCOMPARE(e.boardSignal, Replies::BoardSignal::TotalChannels);
    QCOMPARE(e.inputQueryWall, 1);
    QCOMPARE(e.inputQueryCount, 6);
    QCOMPARE(e.syncEvent, ReadSync::Event::Answered);
    QVERIFY(e.rebuildInputTree);

    // The same count again keeps the names last read; the inputs are asked for again.
    InputInfo named = Globals::getInputInfo(1, 2);
    named.name = QStringLiteral("Camera 3");
    Globals::setInputInfoItem(1, 2, named);
    const Effects again = run("<matrix,1,1,6,12>", ctx);
    QVERIFY(again.applied);
    QCOMPARE(Globals::getInputInfoLenght(1), 6);
    QCOMPARE(Globals::getInputInfo(1, 2).name, QStringLiteral("Camera 3"));
    QCOMPARE(again.inputQueryCount, 6);

    // A count of zero is valid: the wall's input list becomes empty and there is nothing to ask
    // for, but the frame still counts as applied.
    const Effects none = run("<matrix,1,0,0,4>");
    QVERIFY(none.applied);
    QCOMPARE(Globals::getInputInfoLenght(0), 0);
    QCOMPARE(none.inputQueryCount, 0);
}

void TestRepliesWall::inputMainStoresOneInput_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("state");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("source");
    const QString hex = kCameraHex;
    // After the fixed first value come wall 0, channel 2, two values these checks do not look at,
    // the name in hex, the on flag, the type and the source. This row stores type 3 and source 7
    // unchanged.
    QTest::newRow("IP stream") << "<webinputmain,1,0,2,0,0," + hex + ",1,3,7>" << "Camera" << true << 3 << 7;
    // A source of 0 is stored as 4, as is 13 in the next row, while the last row shows 12 still
    // accepted. The rows put the upper limit between 12 and 13.
    QTest::newRow("source 0 is DVI") << "<webinputmain,1,0,2,0,0," + hex + ",0,1,0>" << "Camera" << false << 1 << 4;
    QTest::newRow("source 13 is DVI") << "<webinputmain,1,0,2,0,0,,1,0,13>" << "" << true << 0 << 4;
    QTest::newRow("source 12 kept") << "<webinputmain,1,0,2,0,0,0041,1,2,12>" << "A" << true << 2 << 12;
}

void TestRepliesWall::inputMainStoresOneInput()
{
    QFETCH(QString, frame);
    QFETCH(QString, name);
    QFETCH(bool, state);
    QFETCH(int, type);
    QFETCH(int, source);
    Context ctx;
    // Both flags are needed: a running sync alone does not make the frame its answer, and the
    // event would then be None.
    ctx.syncRunning = true;
    ctx.syncAnswer = true;
    const Effects e = run(frame, ctx);
    QVERIFY(e.applied);
    QCOMPARE(e.syncEvent, ReadSync::Event::Answered);
    const InputInfo in = Globals::getInputInfo(0, 2);
    QCOMPARE(in.name, name);
    QCOMPARE(in.state, state);
    QCOMPARE(in.type, type);
    QCOMPARE(in.source, source);
    QVERIFY(!e.rebuildInputTree); // channel 2 of 8 is not the last
}

void TestRepliesWall::inputMainOnItsOwnShowsAtOnce_data()
{
    QTest::addColumn<bool>("syncRunning");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("tree");
    QTest::addColumn<int>("renamed");
    // Channel 2 of 8, stored as "Camera" and on; the last channel is no different.
    const QString hex = kCameraHex;
    // A new name gives the channel in renamedInput and rebuilds the tree. A changed state or
    // source rebuilds the tree alone and leaves -1, and a frame equal to the record does neither.
    QTest::newRow("renamed") << false << "<webinputmain,1,0,2,0,0,0041,1,1,4>" << true << 2;
    QTest::newRow("last renamed") << false << "<webinputmain,1,0,7,0,0,0041,1,1,4>" << true << 7;
    QTest::newRow("switched off") << false << "<webinputmain,1,0,2,0,0," + hex + ",0,1,4>" << true << -1;
    QTest::newRow("another source") << false << "<webinputmain,1,0,2,0,0," + hex + ",1,1,5>" << true << -1;
    QTest::newRow("as stored") << false << "<webinputmain,1,0,2,0,0," + hex + ",1,1,4>" << false << -1;
    // Reported on its own while a sync runs (not the answer it asked for).
    QTest::newRow("renamed during a sync") << true << "<webinputmain,1,0,2,0,0,0041,1,1,4>" << true << 2;
}

void TestRepliesWall::inputMainOnItsOwnShowsAtOnce()
{
    QFETCH(bool, syncRunning);
    QFETCH(QString, frame);
    QFETCH(bool, tree);
    QFETCH(int, renamed);
    // Channel 2 is set to just what the "as stored" row reports: the same name, on, type 1, source
    // 4. Each other row for this channel differs in one of these, so the effect comes from that
    // one difference.
    InputInfo in = Globals::getInputInfo(0, 2);
    in.name = QStringLiteral("Camera");
    in.state = true;
    in.type = 1;
    in.source = 4;
    Globals::setInputInfoItem(0, 2, in);
    Context ctx;
    // syncAnswer is left unset on purpose: with a sync running, the frame is then a report of its
    // own and still shows at once.
    ctx.syncRunning = syncRunning;
    const Effects e = run(frame, ctx);
    QVERIFY(e.applied);
    QCOMPARE(e.rebuildInputTree, tree);
    QCOMPARE(e.renamedInput, renamed);
}

void TestRepliesWall::inputMainStartsFromSavedInputs()
{
    // The saved list stands for the inputs as they were before a sync rebuilt them. It is used
    // only for the wall in savedInputWall and only when its length fits the wall's eight inputs.
    Context ctx;
    ctx.syncRunning = true;
    ctx.savedInputWall = 0;
    ctx.savedInputList = Globals::wallInputList.at(0).inputs;
    ctx.savedInputList[4].winSize = QRect(1, 2, 3, 4);
    // The decoder list needs eight entries so that index 4 exists. The split mode 5 stored there
    // is expected in the input's ipsSplitModel, which the frame does not carry.
    Globals::initStreamDecInfo(8);
    StreamDecInfo dec = Globals::getStreamDecInfo(4);
    dec.splitMode = 5;
    Globals::setStreamDecInfo(4, dec);

    QVERIFY(run("<webinputmain,1,0,4,0,0,0041,1,3,7>", ctx).applied);
    QCOMPARE(Globals::getInputInfo(0, 4).winSize, QRect(1, 2, 3, 4));
    QCOMPARE(Globals::getInputInfo(0, 4).ipsSplitModel, 5);

    // A saved list of another length is not used.
    ctx.savedInputList.removeLast();
    QVERIFY(run("<webinputmain,1,0,3,0,0,0041,1,3,7>", ctx).applied);
    QCOMPARE(Globals::getInputInfo(0, 3).winSize, QRect(0, 0, 1920, 1080));
}

void TestRepliesWall::inputMainFiledUnderItsWall_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("syncRunning");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("wall");
    QTest::addColumn<int>("channel");
    // "A" for an input of the wall the frame names (field 1), another wall shown.
    QTest::newRow("wall 1's input, wall 0 shown") << 0 << false << "<webinputmain,1,1,2,0,0,0041,1,3,7>" << 1 << 2;
    QTest::newRow("wall 0's input, wall 1 shown") << 1 << false << "<webinputmain,1,0,2,0,0,0041,1,3,7>" << 0 << 2;
    QTest::newRow("wall 1's last input, wall 0 shown") << 0 << false << "<webinputmain,1,1,7,0,0,0041,1,3,7>" << 1 << 7;
    QTest::newRow("wall 0's last input in a sync of wall 1") << 1 << true << "<webinputmain,1,0,7,0,0,0041,1,3,7>"
                                                            << 0 << 7;
    // Index 2 lies past the two splice walls and has no input list of its own.
    QTest::newRow("wall 1's input, the monitor page shown") << 2 << false << "<webinputmain,1,1,2,0,0,0041,1,3,7>"
                                                           << 1 << 2;
}

// An input is filed under the wall the processor names, whichever wall is shown: the other walls'
// inputs stay as they were, the inputs a sync saved of the wall shown are not laid over it, and
// nothing the wall shown shows (its tree, the canvas's windows) is redone for it.
void TestRepliesWall::inputMainFiledUnderItsWall()
{
    QFETCH(int, shown);
    QFETCH(bool, syncRunning);
    QFETCH(QString, frame);
    QFETCH(int, wall);
    QFETCH(int, channel);
    const QList<WallInputInfo> before = Globals::wallInputList;
    Context ctx;
    ctx.workState = shown;
    ctx.syncRunning = syncRunning;
    // The input lists exist for splice walls only, so before.at(2) would run past the end on the
    // monitor page.
    if (shown < Globals::spliceNumber) {
        ctx.savedInputWall = shown;
        ctx.savedInputList = before.at(shown).inputs;
        // A size the stored inputs do not have. If the saved inputs were laid over the other wall,
        // the reported channel would show it instead of its own earlier size.
        for (InputInfo &in : ctx.savedInputList)
            in.winSize = QRect(1, 2, 3, 4);
    }

    const Effects e = run(frame, ctx);
    QVERIFY(e.applied);
    QCOMPARE(Globals::getInputInfo(wall, channel).name, QStringLiteral("A"));
    QCOMPARE(Globals::getInputInfo(wall, channel).winSize, before.at(wall).inputs.at(channel).winSize);
    for (int other = 0; other < before.size(); ++other) {
        if (other != wall)
            QVERIFY2(Globals::wallInputList.at(other) == before.at(other), qPrintable(QString::number(other)));
    }
    QVERIFY(!e.rebuildInputTree);
    QCOMPARE(e.renamedInput, -1);
    QVERIFY(!e.canvasWinUpdate);
}

void TestRepliesWall::matrixOfAnotherWall()
{
    Context ctx;
    // Wall 0 is shown while the frame reports wall 1, so only the stored count may change: wall 1
    // drops from eight inputs to six.
    ctx.workState = 0;
    const Effects e = run("<matrix,1,1,6,12>", ctx);
    QVERIFY(e.applied);
    QCOMPARE(Globals::getInputInfoLenght(1), 6);
    QCOMPARE(Globals::getInputInfoLenght(0), 8);
    // Filed under its wall, and no answer of a sync: it asks the sync's queue nothing.
    QCOMPARE(e.inputQueryWall, -1);
    QCOMPARE(e.syncEvent, ReadSync::Event::None);
    QVERIFY(!e.rebuildInputTree);

    // Nor is it dropped as a copy while a sync runs: it is another wall's.
    ctx.syncRunning = true;
    QVERIFY(run("<matrix,1,1,5,12>", ctx).applied);
    QCOMPARE(Globals::getInputInfoLenght(1), 5);
}

void TestRepliesWall::inputMainLastChannel_data()
{
    QTest::addColumn<bool>("syncRunning");
    QTest::newRow("during a sync") << true;
    QTest::newRow("outside a sync") << false;
}

void TestRepliesWall::inputMainLastChannel()
{
    QFETCH(bool, syncRunning);
    Context ctx;
    ctx.syncRunning = syncRunning;
    // Channel 7 ends the list of eight, so the tree is rebuilt both in and outside a sync.
    // Clearing the queue and updating the canvas windows happen only outside one, where no sync is
    // left to be disturbed.
    const Effects e = run("<webinputmain,1,0,7,0,0,0041,1,3,7>", ctx);
    QVERIFY(e.applied);
    QVERIFY(e.rebuildInputTree);
    QCOMPARE(e.clearSyncQueue, !syncRunning);
    QCOMPARE(e.canvasWinUpdate, !syncRunning);
}

void TestRepliesWall::answersTheSyncDidNotAskFor_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("applied");
    QTest::newRow("wall count") << "<websplitnum,1,3,1>" << false;
    QTest::newRow("no walls") << "<websplitnum,1,0,0>" << false;
    QTest::newRow("wall totals") << "<matrix,1,0,6,12>" << false;
    QTest::newRow("one input") << "<webinputmain,1,0,2,0,0,0041,1,2,5>" << true;
}

// While a sync runs, a copy of an answer it already took (or one it never asked for) asks no
// query and moves no step of it; the wall count and totals, which rebuild the store, are dropped
// whole, while an input's record is the same however often it comes.
void TestRepliesWall::answersTheSyncDidNotAskFor()
{
    QFETCH(QString, frame);
    QFETCH(bool, applied);
    Context ctx;
    ctx.syncRunning = true;
    // The name marks the store as the running sync left it. The frames below touch at most channel
    // 2, so channel 5 loses this name only if the inputs are built again.
    InputInfo named = Globals::getInputInfo(0, 5);
    named.name = QStringLiteral("Read by the sync");
    Globals::setInputInfoItem(0, 5, named);
    const int walls = Globals::spliceNumber;

    const Effects e = run(frame, ctx);
    QCOMPARE(e.applied, applied);
    QCOMPARE(e.syncEvent, ReadSync::Event::None);
    QCOMPARE(e.wallQueries, -1);
    QCOMPARE(e.inputQueryWall, -1);
    QVERIFY(!e.notifyNeedConfig);
    QCOMPARE(Globals::spliceNumber, walls);
    // Still eight, though the totals frame names six: a dropped frame must leave no part of itself
    // behind.
    QCOMPARE(Globals::getInputInfoLenght(0), 8);
    QCOMPARE(Globals::getInputInfo(0, 5).name, QStringLiteral("Read by the sync"));

    // Taken as the sync's own answer, the same frame does its work.
    ctx.syncAnswer = true;
    const Effects taken = run(frame, ctx);
    QVERIFY(taken.applied);
    QCOMPARE(taken.syncEvent, frame.startsWith(QLatin1String("<websplitnum,1,0")) ? ReadSync::Event::NoWalls
                                                                                   : ReadSync::Event::Answered);
}

void TestRepliesWall::screenNumSetsTheWall()
{
    // Two kinds of value are planted: the area list, which the frame's area count of zero has to
    // empty, and settings the frame does not carry, which have to survive.
    WallInfo w = Globals::getWallInfo(1);
    w.cbdList.append(CBDInfo::makeDefault(1));
    w.ctrlInfo.COM = "COM7";
    w.matrixCtrlInfo.vgaInterval = 99;
    w.wallFlagA = true;
    w.wallParamD = 4;
    w.wallParamE = 5;
    w.auxWidth = 800;
    w.autoCalculate = false;
    w.ctrlInfo.ctrlDelay = 7;
    Globals::setWallInfo(w, 1);

    // In order: wall 1, a value not checked here, board generation 1, splice type 2, chassis 3, 2
    // rows, 3 columns, 4 windows per screen, resolution 1, preview off, start channel 5.
    // Resolution 1 makes the output 1280 x 720.
    const Effects e = run("<webscreennum,1,1,0,1,2,3,2,3,4,1,0,5,0,0>");
    QVERIFY(e.applied);
    const WallInfo r = Globals::getWallInfo(1);
    QCOMPARE(r.name, QString("VideoWall 2"));
    QVERIFY(r.active);
    QCOMPARE(r.workIndex, 1);
    QCOMPARE(r.boardGeneration, 1);
    QCOMPARE(r.spliceType, 2);
    QCOMPARE(r.chassisIndex, 3);
    QCOMPARE(r.rows, 2);
    QCOMPARE(r.columns, 3);
    QCOMPARE(r.windowsPerScreen, 4);
    QCOMPARE(r.resolutionIndex, 1);
    QCOMPARE(r.startChannel, 5);
    QCOMPARE(r.outputWidth, 1280);
    QCOMPARE(r.outputHeight, 720);
    QVERIFY(r.cbdList.isEmpty());
    // What the layout does not carry stays as the operator set it: the custom window split, the
    // auxiliary size, the display units' control, the external matrix.
    QVERIFY(r.wallFlagA);
    QCOMPARE(r.wallParamD, 4);
    QCOMPARE(r.wallParamE, 5);
    QCOMPARE(r.auxWidth, 800);
    QVERIFY(!r.autoCalculate);
    QCOMPARE(r.ctrlInfo.COM, QString("COM7"));
    QCOMPARE(r.ctrlInfo.ctrlDelay, 7);
    QCOMPARE(r.matrixCtrlInfo.vgaInterval, 99);
    QCOMPARE(r.screenList.size(), 6);
    // Screens are numbered row by row: screen 5 of a grid three wide is column 2 of row 1, so it
    // starts at 2 x 1280 = 2560 across and 720 down. The whole wall is 3840 x 1440.
    QCOMPARE(r.screenList.at(5).gridRect, QRect(2 * 1280, 720, 1280, 720));
    QCOMPARE(r.wallWidth, 3 * 1280);
    QCOMPARE(r.wallHeight, 2 * 720);
    // Columns plus rows less two, which is one entry for each inner edge: two between the three
    // columns and one between the two rows.
    QCOMPARE(r.fusionList.size(), 3 + 2 - 2);
    QVERIFY(e.refreshWallButtons);
}

void TestRepliesWall::screenNumKeepsWhatIsNotReported_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("kept");
    // readWall(1) left wall 1 at 2 rows of 3 screens.
    QTest::newRow("same layout") << "<webscreennum,1,1,0,1,0,0,2,3,4,0,0,1,0,0>" << true;
    // Only rows and columns decide whether the values are kept; the changed resolution index in
    // this row does not reset them.
    QTest::newRow("same layout, another resolution") << "<webscreennum,1,1,0,1,0,0,2,3,4,1,0,1,0,0>" << true;
    QTest::newRow("a column more") << "<webscreennum,1,1,0,1,0,0,2,4,4,0,0,1,0,0>" << false;
    QTest::newRow("a row less") << "<webscreennum,1,1,0,1,0,0,1,3,4,0,0,1,0,0>" << false;
}

// The processor never reports the screens' colours and the shield widths: a report of the same
// rows and columns keeps them; a new layout starts from the built-in ones. Either way no other
// wall changes, and the wall is not marked read: only a whole read marks it.
void TestRepliesWall::screenNumKeepsWhatIsNotReported()
{
    QFETCH(QString, frame);
    QFETCH(bool, kept);
    readWall(0);
    readWall(1);
    // readWall marks the wall as read, so the mark is taken off first; the check at the end can
    // then tell whether the frame set it.
    Globals::setWallRead(1, false);
    const WallInfo before = Globals::getWallInfo(1);
    const QByteArray first = StoreSnapshot::wallBytes(0);

    QVERIFY(run(frame).applied);
    const WallInfo after = Globals::getWallInfo(1);
    // readWall gave wall 1 a width of 7 + 1 = 8, and a new layout starts at 0.
    QCOMPARE(after.shieldVWidth, kept ? 8 : 0);
    QCOMPARE(after.shieldHWidth, kept ? 3 : 0);
    for (int screen = 0; screen < after.screenList.size(); ++screen) {
        const int *values = after.screenList.at(screen).colorValues;
        const QList<int> shown(values, values + ScreenInfo::kColorValues);
        QList<int> expected = QVector<int>(ScreenInfo::kColorValues, 50).toList();
        // The old screens are looked up only when the layout is kept. A 2 x 4 layout has eight
        // screens against the six read before, and at() would run past the end.
        if (kept) {
            const int *was = before.screenList.at(screen).colorValues;
            expected = QList<int>(was, was + ScreenInfo::kColorValues);
            // Makes sure the values compared with are the ones readWall planted and not built-in
            // values, which would let the comparison pass without proving anything.
            QCOMPARE(expected.first(), 33 + screen);
        }
        QCOMPARE(shown, expected);
    }
    QVERIFY(!Globals::isWallRead(1));
    QCOMPARE(StoreSnapshot::wallBytes(0), first);
}

void TestRepliesWall::screenNumNormalisesValues_data()
{
    QTest::addColumn<int>("perScreen");
    QTest::addColumn<int>("chassis");
    QTest::addColumn<int>("storedPerScreen");
    QTest::addColumn<int>("storedChassis");
    // Three windows per screen are stored as 2, while 4 is kept. Chassis 10 is the highest shown
    // to be accepted: 11 and -1 are both stored as 0.
    QTest::newRow("three windows per screen") << 3 << 10 << 2 << 10;
    QTest::newRow("four windows per screen") << 4 << 0 << 4 << 0;
    QTest::newRow("chassis past the built-in and file types") << 2 << 11 << 2 << 0;
    QTest::newRow("negative chassis") << 2 << -1 << 2 << 0;
}

void TestRepliesWall::screenNumNormalisesValues()
{
    QFETCH(int, perScreen);
    QFETCH(int, chassis);
    QFETCH(int, storedPerScreen);
    QFETCH(int, storedChassis);
    // The first arg call fills %1, the chassis, and the second fills %2, the windows per screen,
    // which is the reverse of the column order in the data table.
    QVERIFY(run(QString("<webscreennum,1,0,0,2,0,%1,1,2,%2,0,0,1,0,0>").arg(chassis).arg(perScreen))
                .applied);
    QCOMPARE(Globals::getWallInfo(0).windowsPerScreen, storedPerScreen);
    QCOMPARE(Globals::getWallInfo(0).chassisIndex, storedChassis);
}

void TestRepliesWall::screenNumNamesAndActivity_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("catalogue");
    // The processor names no wall and enables none: the name and the Enable flag stay as the
    // operator left them, whatever the catalogue of the run, on the splice walls and the pages.
    const QString otherDefault = QString::fromUtf8("拼接墙 7");
    for (const char *catalogue : {"English", "Simplified", "Traditional"}) {
        QTest::addRow("splice wall named and disabled, %s", catalogue) << 0 << "Renamed" << false << catalogue;
        // A name that looks like a built-in one, in another language and with a number that is not
        // this wall's, must still be kept as the operator's own.
        QTest::addRow("splice wall, a default of another place, %s", catalogue)
            << 0 << otherDefault << true << catalogue;
        // An empty name is kept empty too; the report does not fill in a default.
        QTest::addRow("splice wall, no name, disabled, %s", catalogue) << 1 << "" << false << catalogue;
        QTest::addRow("monitor wall named and enabled, %s", catalogue) << 2 << "Renamed" << true << catalogue;
        QTest::addRow("matrix page named and enabled, %s", catalogue) << 3 << "Renamed" << true << catalogue;
    }
}

void TestRepliesWall::screenNumNamesAndActivity()
{
    QFETCH(int, wall);
    QFETCH(QString, name);
    QFETCH(bool, active);
    QFETCH(QString, catalogue);
    Globals::setWallName(wall, name);
    Globals::setWallActive(wall, active);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/Translation/Translation/%1.qm").arg(catalogue)));
    QCoreApplication::installTranslator(&translator);
    // The result is kept and checked only after the translator is removed, since a failing QVERIFY
    // returns at once and would skip the removal.
    const bool applied = run(QString("<webscreennum,1,%1,0,2,0,0,1,2,2,0,0,1,0,0>").arg(wall)).applied;
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(applied);
    QCOMPARE(Globals::getWallInfo(wall).name, name);
    QCOMPARE(Globals::getWallInfo(wall).active, active);
}

void TestRepliesWall::screenNumCustomResolution()
{
    const QList<ScreenInfo> screens = Globals::getWallInfo(0).screenList;
    // Index 20 names a custom resolution whose size is not in this frame, so the index is stored
    // but the size stays 1920 x 1080 and the canvas is not refreshed. The size comes with the
    // webuserpanel reply, as userPanelSetsCustomWallSize shows.
    const Effects e = run("<webscreennum,1,0,0,2,0,0,2,2,2,20,0,1,0,0>");
    QVERIFY(e.applied);
    const WallInfo r = Globals::getWallInfo(0);
    QCOMPARE(r.resolutionIndex, 20);
    QCOMPARE(r.outputWidth, 1920);
    QCOMPARE(r.outputHeight, 1080);
    QCOMPARE(r.screenList.size(), screens.size()); // not rebuilt for the new 2 x 2 grid
    QCOMPARE(e.canvasWall, -1);
}

void TestRepliesWall::screenNumLeavesThePowerCommands()
{
    // The layout carries no power sequence: the wall's stay as they are, however often it comes.
    ScreenCtrlInfo loaded = Globals::getScreenCtrlInfo(0);
    // One list is filled and the other emptied, so the test notices both a lost command and a
    // default put back in place of an empty list.
    loaded.openCmdB = QStringList{"aa 01"};
    loaded.closeCmdB.clear();
    Globals::setScreenCtrlInfo(loaded, 0);
    for (int i = 0; i < 2; ++i)
        QVERIFY(run("<webscreennum,1,0,0,2,0,0,1,2,2,0,0,1,0,0>").applied);
    QCOMPARE(Globals::getScreenCtrlInfo(0).openCmdB, QStringList{"aa 01"});
    QCOMPARE(Globals::getScreenCtrlInfo(0).closeCmdB, QStringList());
}

void TestRepliesWall::screenNumCbdAreasAndPreview()
{
    // The last value asks for three areas, built with the defaults numbered 1 to 3, and the
    // eleventh switches the preview on. It was off before, so the change is reported.
    Effects e = run("<webscreennum,1,1,0,2,0,0,1,2,2,0,1,1,0,0,3>");
    QVERIFY(e.applied);
    QCOMPARE(Globals::getCBDInfoCount(1), 3);
    QCOMPARE(Globals::getCBDInfo(1, 2).name, CBDInfo::makeDefault(3).name);
    QCOMPARE(Globals::getWallInfo(1).screenParam, 1);
    QVERIFY(e.previewFlagChanged);

    // The preview value is now 5 instead of 1, but both mean on, so no change is told. The
    // trailing 0 removes the three areas again.
    e = run("<webscreennum,1,1,0,2,0,0,1,2,2,0,5,1,0,0,0>");
    QVERIFY(e.applied);
    QVERIFY(!e.previewFlagChanged); // still on
    QCOMPARE(Globals::getCBDInfoCount(1), 0);
}

void TestRepliesWall::screenNumRefreshesCanvasOfCurrentWallOnly()
{
    Context ctx;
    ctx.workState = 1;
    QCOMPARE(run("<webscreennum,1,1,0,2,0,0,1,2,2,0,0,1,0,0>", ctx).canvasWall, 1);
    QCOMPARE(run("<webscreennum,1,0,0,2,0,0,1,2,2,0,0,1,0,0>", ctx).canvasWall, -1);
}

void TestRepliesWall::scrPropertyChannelsAndGrid()
{
    Context ctx;
    ctx.workState = 1;
    const ScreenInfo first = Globals::getScreenInfo(1, 0);
    // The four channel pairs are 1 and 9, 2 and 10, 0 and 55, 0 and 66. A pair with local channel
    // 0 is unused, so its global number is stored as 0 and not as 55 or 66.
    const Effects e = run("<webscrproperty,1,0,7,3,4,1,9,2,10,0,55,0,66,12,1920,0,4000,1079>", ctx);
    QVERIFY(e.applied);
    QCOMPARE(e.canvasWall, 1);
    const ScreenInfo s = Globals::getScreenInfo(1, 1);
    QCOMPARE(s.cardIndex, 7);
    QCOMPARE(s.machineId, 3);
    QCOMPARE(s.windowsPerScreen, 4);
    QCOMPARE(s.channels[0].local, 1);
    QCOMPARE(s.channels[0].global, 9);
    QCOMPARE(s.channels[1].local, 2);
    QCOMPARE(s.channels[1].global, 10);
    QCOMPARE(s.channels[2].local, 0);
    QCOMPARE(s.channels[2].global, 0);
    QCOMPARE(s.channels[3].local, 0);
    QCOMPARE(s.channels[3].global, 0);
    QCOMPARE(s.subMode, 12);
    QCOMPARE(s.gridRect.left(), 1920);
    QCOMPARE(s.gridRect.right(), 4000);
    // QRect's right edge is the last pixel inside it, so a screen ending at 4000 makes the wall
    // 4001 wide.
    QCOMPARE(Globals::getWallInfo(1).wallWidth, 4001);
    // Only screen 1 is replaced; the others change no more than their blended rectangles.
    QCOMPARE(Globals::getScreenInfo(1, 0).gridRect, first.gridRect);
    QCOMPARE(Globals::getScreenInfo(1, 0).channels[0].global, first.channels[0].global);
    QCOMPARE(Globals::getScreenInfo(1, 0).cardIndex, first.cardIndex);
}

void TestRepliesWall::scrPropertyBlendedKeepsGrid()
{
    WallInfo w = Globals::getWallInfo(0);
    // With this splice type the rectangle in the frame, 5,5 to 50,50, must not replace the
    // screen's grid rectangle, while other values such as subMode 8 are still taken.
    w.spliceType = 1;
    Globals::setWallInfo(w, 0);
    const QRect grid = Globals::getScreenInfo(0, 0).gridRect;
    QVERIFY(run("<webscrproperty,0,0,1,1,2,1,1,0,0,0,0,0,0,8,5,5,50,50>").applied);
    QCOMPARE(Globals::getScreenInfo(0, 0).gridRect, grid);
    QCOMPARE(Globals::getScreenInfo(0, 0).subMode, 8);
}

void TestRepliesWall::userPanelPreset_data()
{
    QTest::addColumn<int>("presets");
    QTest::addColumn<bool>("lastIsCode31");
    QTest::addColumn<int>("after");
    // Only a code-31 row after the 17 factory presets is custom and replaced; a factory preset
    // (the 20th of the 20-preset list, or a code-31 preset at row 16) is never overwritten.
    QTest::newRow("20 presets: added after them") << 20 << false << 21;
    QTest::newRow("custom last row: replaced") << 18 << true << 18;
    QTest::newRow("exactly 17: appended") << 17 << false << 18;
    QTest::newRow("code 31 among the presets: appended") << 17 << true << 18;
    QTest::newRow("fewer: dropped") << 16 << false << 16;
}

void TestRepliesWall::userPanelPreset()
{
    QFETCH(int, presets);
    QFETCH(bool, lastIsCode31);
    QFETCH(int, after);
    // Brings the list to exactly the row's length from either side; only one of the two loops has
    // work to do.
    while (Globals::pixelList.size() > presets)
        Globals::pixelList.removeLast();
    while (Globals::pixelList.size() < presets) {
        PanelInfo extra = Globals::getPixelInfo(0);
        extra.name = QStringLiteral("4000x1080 30.00Hz");
        Globals::pixelList.append(extra);
    }
    // The code of the last row is what decides between replacing and adding. At 18 rows, code 31
    // is replaced and the count stays 18; at 17 the last row is a factory preset, so the timing
    // becomes an eighteenth.
    Globals::pixelList.last().resolutionCode = lastIsCode31 ? 31 : 39;
    const QList<PanelInfo> before = Globals::pixelList;
    const Effects e = run("<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1920,1080>");
    QVERIFY(e.applied);
    QVERIFY(e.refillResolutions);
    QCOMPARE(Globals::getPixelInfoCount(), after);
    // Every row but the written one stays as it was.
    const int written = presets < 17 ? -1 : after - 1;
    for (int i = 0; i < before.size(); ++i) {
        if (i != written)
            QCOMPARE(Globals::getPixelInfo(i), before.at(i));
    }
    if (presets < 17)
        return;
    const PanelInfo p = Globals::getPixelInfo(after - 1);
    // The refresh arrives in hundredths: 6000 becomes 60.00 Hz. The size in the name is made of
    // the active width and height, 1920 and 1080.
    QCOMPARE(p.name, QString("1920x1080 60.00Hz"));
    QCOMPARE(p.resolutionCode, 31);
    QCOMPARE(p.hTotal, 2200);
    QCOMPARE(p.hActive, 1920);
    QCOMPARE(p.hSyncBack, 192);
    QCOMPARE(p.hSync, 44);
    QCOMPARE(p.hFlag, 1);
    QCOMPARE(p.vTotal, 1125);
    QCOMPARE(p.vActive, 1080);
    QCOMPARE(p.vSyncBack, 41);
    QCOMPARE(p.vSync, 5);
    QCOMPARE(p.vFlag, 0);
    QCOMPARE(p.refresh, 60.0f);
}

void TestRepliesWall::userPanelSetsCustomWallSize_data()
{
    QTest::addColumn<int>("presets");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("followsCustom");
    // A refresh of 5994 reads as 59.94 Hz. The size of 1600 x 900 differs from the wall's 1920, so
    // the width shows whether the wall followed the custom timing.
    const QString frame = "<webuserpanel,1,1,5994,1,1,1,1,0,0,1600,900>";
    QTest::newRow("custom in use") << 17 << 17 << frame << 1600 << true;
    QTest::newRow("custom after 20 presets") << 20 << 20 << frame << 1600 << true;
    // Row 19 of the 20-preset list is a factory preset: the wall keeps its size.
    QTest::newRow("20th preset in use") << 20 << 19 << frame << 1920 << false;
    QTest::newRow("preset in use") << 17 << 0 << frame << 1920 << false;
    // A timing with no refresh or no width leaves the wall's size as it was, even though the wall
    // points at the custom row.
    QTest::newRow("zero refresh") << 17 << 17 << "<webuserpanel,1,1,0,1,1,1,1,0,0,1600,900>" << 1920 << false;
    QTest::newRow("zero width") << 17 << 17 << "<webuserpanel,1,1,6000,1,1,1,1,0,0,0,900>" << 1920 << false;
}

void TestRepliesWall::userPanelSetsCustomWallSize()
{
    QFETCH(int, presets);
    QFETCH(int, resolution);
    QFETCH(QString, frame);
    QFETCH(int, width);
    QFETCH(bool, followsCustom);
    while (Globals::pixelList.size() > presets)
        Globals::pixelList.removeLast();
    while (Globals::pixelList.size() < presets)
        Globals::pixelList.append(Globals::getPixelInfo(0));
    // Code 39 keeps the last row from being taken for a custom one, so the timing is added behind
    // it. With 17 presets it becomes row 17, the index the "custom in use" row gave the wall
    // beforehand.
    Globals::pixelList.last().resolutionCode = 39;
    WallInfo w = Globals::getWallInfo(0);
    w.resolutionIndex = resolution;
    Globals::setWallInfo(w, 0);
    const Effects e = run(frame);
    QVERIFY(e.applied);
    QCOMPARE(Globals::getWallInfo(0).outputWidth, width);
    QCOMPARE(Globals::getWallInfo(0).resolutionIndex, resolution);
    // The second screen starts where the first ends, so this proves that the screens were laid out
    // again with the new width and not only the wall's own numbers changed.
    QCOMPARE(Globals::getScreenInfo(0, 1).gridRect.left(), width);
    if (followsCustom)
        QCOMPARE(Globals::getPixelInfo(Globals::getPixelInfoCount() - 1).name,
                 QString("1600x900 59.94Hz"));
}

void TestRepliesWall::userPanelDecoderListAndEnd()
{
    QVERIFY(QDir(m_root->path()).mkpath("Document/IPCSreamInfo"));
    // With the list empty, the reply has to build one entry for each of wall 0's eight inputs and
    // write the file, which is why the directory is made first.
    Globals::streamDecList.clear();
    Context ctx;
    // A preview change noted earlier in the sync travels in the context, and this last reply turns
    // it into recreatePreview. The second run clears the flag and expects no such effect.
    ctx.previewFlagChanged = true;
    Effects e = run("<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1920,1080>", ctx);
    QCOMPARE(Globals::getStreamDecInfoCount(), 8);
    QVERIFY(QFile::exists(m_root->filePath("Document/IPCSreamInfo/AppSreamDec_0.data")));
    QVERIFY(e.updateIPCameraPage);
    QVERIFY(e.recreatePreview);
    QVERIFY(e.syncComplete);

    // A stored list of another length is rebuilt for the wall's inputs.
    Globals::setWallInputInit(0, 5);
    ctx.previewFlagChanged = false;
    e = run("<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1920,1080>", ctx);
    QCOMPARE(Globals::getStreamDecInfoCount(), 5);
    QVERIFY(!e.recreatePreview);
}

void TestRepliesWall::userPanelReadsTheDecoderFileOnlyWhenItChanged()
{
    QVERIFY(QDir(m_root->path()).mkpath("Document/IPCSreamInfo"));
    const QString path = m_root->filePath("Document/IPCSreamInfo/AppSreamDec_0.data");
    const QByteArray panel = "<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1920,1080>";
    // The first reply creates the decoder list and its file; the bytes read below are that first
    // state.
    QVERIFY(run(panel).applied);
    QCOMPARE(Globals::getStreamDecInfoCount(), 8);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray first = file.readAll();
    file.close();
    const int mode = Globals::getStreamDecInfo(4).splitMode;
    StreamDecInfo dec = Globals::getStreamDecInfo(4);
    // Now the list in memory holds mode + 1 while the bytes kept in first still hold mode, so the
    // value found later tells whether the file was read.
    dec.splitMode = mode + 1;
    Globals::setStreamDecInfo(4, dec);
    const QDateTime written = QFileInfo(path).lastModified();

    // The file holds other bytes of the same size under the time stamp it was written with:
    // read again, the list would change.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(first), first.size());
    file.close();
    // Closed and opened again before the time is set, so that the buffered bytes are already on
    // disk and cannot move the stamp afterwards. setFileTime needs an open file, and ReadWrite
    // opens it without cutting its content.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(QFileInfo(path).size(), first.size());

    // Each flip's panel reply: the list is the one written, the file is not read.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(run(panel).applied);
        QCOMPARE(Globals::getStreamDecInfo(4).splitMode, mode + 1);
    }

    // A file changed since is read.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Only the stamp moves, by ten seconds; the size and the bytes stay. That is enough for the
    // file to be read, and the old mode comes back.
    QVERIFY(file.setFileTime(written.addSecs(10), QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(run(panel).applied);
    QCOMPARE(Globals::getStreamDecInfo(4).splitMode, mode);
}

namespace {

// The fields of T's list only the client holds.
template<typename T>
QStringList clientOnly()
{
    // Collects names in the form prefix plus name, the same form the reports use. The visitor
    // ignores the field's value and looks only at its flags.
    QStringList out;
    RecordFields::ListOf<T>::visit([&out](const char *prefix, const char *name, auto, unsigned flags) {
        if (flags & RecordFields::ClientOnly)
            out << QLatin1String(prefix) + QLatin1String(name);
    });
    return out;
}

} // namespace

// Each report names fields its records have, and none that only the client holds.
void TestRepliesWall::reportsNameFieldsOfTheirRecords()
{
    const QList<QPair<QString, QStringList>> kinds = {{"wall", clientOnly<WallInfo>()},
                                                      {"screen", clientOnly<ScreenInfo>()},
                                                      {"area", clientOnly<CBDInfo>()},
                                                      {"input", clientOnly<InputInfo>()}};
    QStringList wrong;
    for (const auto &report : ReportFields::all()) {
        const Globals::NamedFields &f = report.second;
        // The order must match kinds above, wall, screen, area, input, because both lists are read
        // with the same index.
        const QList<QStringList> names = {f.wall, f.screen, f.area, f.input};
        for (int k = 0; k < kinds.size(); ++k) {
            for (const QString &name : names.at(k)) {
                // A name is wrong if the record has no such field or if only the client holds it.
                // Such names are gathered and printed together, so one run shows them all.
                if (!Globals::hasField(kinds.at(k).first, name) || kinds.at(k).second.contains(name))
                    wrong << QStringLiteral("%1: %2 %3").arg(QString::fromLatin1(report.first), kinds.at(k).first, name);
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
    // Guards the test itself: if the flag were no longer found, the client-only list would be
    // empty and the second half of the condition above could not catch a name.
    QVERIFY(!clientOnly<ScreenInfo>().isEmpty());
}

// Runs under a QCoreApplication, so the tests need no display. The moc output is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestRepliesWall)
#include "tst_replieswall.moc"
