/*
 * Sends the frames for background picture, banner, screen control, preview boards and CBD areas
 * through run() and reads the records back from the Globals store. The common rule is a merge:
 * fields the frame carries are replaced, and what it does not carry stays as stored. Several tests
 * therefore plant a value first or compare a neighbouring record byte for byte. The Effects are
 * checked where the current wall decides whether the window has to refresh. The preview frames
 * also save a file, so each test runs in a temporary program root.
 */
#include <QTest>

#include "app/replies.h"
#include "tests/app/replytables.h"
#include "tests/support/tempprogramroot.h"

#include <memory>

using ReplyTables::run;
using Replies::Context;
using Replies::Effects;

class TestRepliesOverlay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void picCfgStoresTheWall_data();
    void picCfgStoresTheWall();
    void bannerCfgStoresTheWall();
    void bannerCfgRefreshesCurrentWall_data();
    void bannerCfgRefreshesCurrentWall();

    void screenCtrlPort_data();
    void screenCtrlPort();

    void previewCfgAbsentBoard();
    void previewCfgPosition_data();
    void previewCfgPosition();
    void previewCfgStreams_data();
    void previewCfgStreams();
    void previewCfgIntoEmptyList();

    void cbdPropertyKeepsNameAndUse();

private:
    std::unique_ptr<TempProgramRoot> m_root;
};

void TestRepliesOverlay::init()
{
    m_root = std::make_unique<TempProgramRoot>();
    QVERIFY(m_root->isValid());
    // Made beforehand because an applied preview frame saves AppPrevEcho.data in this directory,
    // which previewCfgPosition looks for.
    QVERIFY(QDir(m_root->path()).mkpath("AppInfo"));
    ReplyTables::defaultStore(2);
}

void TestRepliesOverlay::cleanup()
{
    m_root.reset();
}

// The canvas column is the wall whose overlays are to be redrawn, or -1 for none. The frame is for
// wall 1, so a redraw is asked for only when wall 1 is current and its resolution index is not the
// custom one, 17. The record is stored in all three rows.
void TestRepliesOverlay::picCfgStoresTheWall_data()
{
    QTest::addColumn<int>("workState");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("canvas");
    QTest::newRow("current wall") << 1 << 0 << 1;
    QTest::newRow("current wall, custom resolution") << 1 << 17 << -1;
    QTest::newRow("other wall") << 0 << 0 << -1;
}

void TestRepliesOverlay::picCfgStoresTheWall()
{
    QFETCH(int, workState);
    QFETCH(int, resolution);
    QFETCH(int, canvas);
    WallInfo w = Globals::getWallInfo(1);
    w.resolutionIndex = resolution;
    w.backpicInfo.origin = QPoint(5, 5);
    Globals::setWallInfo(w, 1);
    // Taken after the set-up of wall 1, so the last comparison shows the effect of the frame alone
    // on wall 0.
    const WallInfo other = Globals::getWallInfo(0);

    Context ctx;
    ctx.workState = workState;
    const Effects e = run("<webpiccfg,1,1,3,0,1,6,10,20,300,400>", ctx);
    QVERIFY(e.applied);
    QCOMPARE(e.canvasOverlays, canvas);
    const WallInfo r = Globals::getWallInfo(1);
    QCOMPARE(r.backpicMode, 3);
    QVERIFY(r.backpicFlag);
    // The frame carries no origin: the stored one stays.
    QCOMPARE(r.backpicInfo.origin, QPoint(5, 5));
    // The last four fields are x, y, width and height, not two corners.
    QCOMPARE(r.backpicInfo.backpicSize, QRect(10, 20, 300, 400));
    QCOMPARE(r.backpicInfo.matrixCh, 6);
    QCOMPARE(StoreSnapshot::valueBytes(Globals::getWallInfo(0)), StoreSnapshot::valueBytes(other));
}

void TestRepliesOverlay::bannerCfgStoresTheWall()
{
    const WallInfo wall0 = Globals::getWallInfo(0);
    const Effects e = run("<webbannercfg,1,1,2,1,7,0,0,0,1,4,1,2,30,40,5,6,700,80>");
    QVERIFY(e.applied);
    const WallInfo r = Globals::getWallInfo(1);
    QCOMPARE(r.osdMode, 2);
    QVERIFY(r.bannerInfo.rollEnable);
    QCOMPARE(r.bannerInfo.rollSpeed, 7);
    QVERIFY(!r.bannerInfo.backTransparent);
    QVERIFY(r.osdFlag);
    QCOMPARE(r.bannerInfo.matrixCh, 4);
    QCOMPARE(r.bannerInfo.charRect, QRect(1, 2, 30, 40));
    QCOMPARE(r.bannerInfo.showSize, QRect(5, 6, 700, 80));
    // The frame has no text field, so the stored lines must survive.
    QCOMPARE(r.bannerInfo.textLines, QStringList{"Banner Test"});
    // Wall 0 is current: the frame for wall 1 refreshes nothing.
    QCOMPARE(StoreSnapshot::valueBytes(Globals::getWallInfo(0)), StoreSnapshot::valueBytes(wall0));
    QCOMPARE(e.canvasWall, -1);
    QVERIFY(!e.refreshWallButtons);
    QVERIFY(!e.checkOsdClose);
}

void TestRepliesOverlay::bannerCfgRefreshesCurrentWall_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("checkClose");
    QTest::newRow("banner off") << 0 << true;
    QTest::newRow("banner on") << 1 << false;
}

void TestRepliesOverlay::bannerCfgRefreshesCurrentWall()
{
    QFETCH(int, flag);
    QFETCH(bool, checkClose);
    // The flag is the ninth field after the name, in the place of the 1 that set osdFlag in the
    // test above.
    const Effects e =
        run(QString("<webbannercfg,1,0,0,0,5,1,0,0,%1,1,0,0,10,10,0,0,3840,1080>").arg(flag));
    QVERIFY(e.applied);
    // Here 0 is the number of the wall to redraw; it is -1 that stands for no redraw.
    QCOMPARE(e.canvasOverlays, 0);
    QVERIFY(e.refreshWallButtons);
    // The check for closing is asked for only when the frame turns the banner off.
    QCOMPARE(e.checkOsdClose, checkClose);
    QCOMPARE(Globals::getWallInfo(0).osdFlag, flag != 0);
}

// The named port is stored only if the context lists it; otherwise the record holds COM1. An
// unknown port does not drop the frame: the protocol and the baud rate are stored in every row. A
// path is treated like any other name that is not in the list.
void TestRepliesOverlay::screenCtrlPort_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("stored");
    QTest::newRow("listed port") << QStringList{"ttyS0", "ttyUSB1"} << "ttyUSB1" << "ttyUSB1";
    QTest::newRow("port not listed") << QStringList{"ttyS0"} << "ttyUSB1" << "COM1";
    QTest::newRow("no ports") << QStringList() << "COM3" << "COM1";
    QTest::newRow("path not listed") << QStringList{"ttyS0"} << "/etc/passwd" << "COM1";
}

void TestRepliesOverlay::screenCtrlPort()
{
    QFETCH(QStringList, ports);
    QFETCH(QString, named);
    QFETCH(QString, stored);
    Context ctx;
    ctx.serialPorts = ports;
    const Effects e = run("<webscreenctrl,1,3,9600," + named + ">", ctx);
    QVERIFY(e.applied);
    const ScreenCtrlInfo c = Globals::getScreenCtrlInfo(0);
    QVERIFY(c.usePcPort);
    QCOMPARE(c.protocolIndex, 3);
    QCOMPARE(c.BaudRate, 9600);
    QCOMPARE(c.COM, stored);
    QCOMPARE(c.openCmdB, QStringList{"ff ff"});
}

// The fourth field is 0 here and 1 in the other preview frames. Such a frame counts as applied
// although it changes nothing, so applied means accepted, not stored.
void TestRepliesOverlay::previewCfgAbsentBoard()
{
    const auto before = StoreSnapshot::take();
    const Effects e = run("<webpreviewcfg,1,0,0,0,7,1,1,4,2,10.1.7.20>");
    QVERIFY(e.applied);
    QCOMPARE(StoreSnapshot::differences(before, StoreSnapshot::take()), QStringList());
}

// The columns give the boards stored beforehand, the position the frame names, the count
// afterwards and the index where the board ends up. A position past the end appends without
// filling the gap: with one board stored, position 2 lands at index 1.
void TestRepliesOverlay::previewCfgPosition_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("at");
    QTest::newRow("position 0, one stored") << 1 << 0 << 1 << 0;
    QTest::newRow("position 2, one stored: appended") << 1 << 2 << 2 << 1;
    QTest::newRow("position 1, three stored: replaced") << 3 << 1 << 3 << 1;
}

void TestRepliesOverlay::previewCfgPosition()
{
    QFETCH(int, stored);
    QFETCH(int, position);
    QFETCH(int, count);
    QFETCH(int, at);
    // This can only lengthen the list, so the rows with one stored board need defaultStore() to
    // leave no more than one.
    while (Globals::getPrevEchoCount() < stored)
        Globals::addPrevEchoInfo(PrevEchoInfo());
    const Effects e = run(QString("<webpreviewcfg,1,0,%1,1,7,1,1,4,2,10.1.7.20>").arg(position));
    QVERIFY(e.applied);
    QCOMPARE(Globals::getPrevEchoCount(), count);
    const PrevEchoInfo b = Globals::getPrevEchoInfo(at);
    QCOMPARE(b.boardID, 7);
    QCOMPARE(b.ip, QString("10.1.7.20"));
    QCOMPARE(b.mask, QString("255.255.255.0"));
    QCOMPARE(b.gateway, QString("192.168.7.1"));
    QVERIFY(!b.peFlagA);
    QCOMPARE(b.showMode, 1);
    QCOMPARE(b.cardType, 2);
    // The frame ends without any stream list, so every stream must be off with its four channels
    // at -1.
    for (const PrevEchoStreamInfo &s : b.streams) {
        QVERIFY(!s.enabled);
        QCOMPARE(s.channels, (QList<int>{-1, -1, -1, -1}));
    }
    QVERIFY(QFile::exists(m_root->filePath("AppInfo/AppPrevEcho.data")));
}

// In the first row a x b is 1 x 4 and nothing is skipped. Stream 0 sends 1,2,3,4, stored as
// 0,1,2,3, and stream 3 sends 0,6,7,8, stored as -1,5,6,7. A channel sent as 0 thus gets the same
// value as the channels of a stream that is off.
void TestRepliesOverlay::previewCfgStreams_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("last");
    QTest::addColumn<QString>("ip");
    // Fields 9 to 16: four pairs (stream, enabled); then per enabled stream field 8 skipped
    // fields and a x b channels, each stored minus 1; the address last.
    QTest::newRow("streams 0 and 3, nothing skipped")
        << "<webpreviewcfg,1,0,0,1,3,0,1,4,0,0,1,1,0,2,0,3,1,1,2,3,4,0,6,7,8,192.168.3.50>"
        << QList<int>{0, 1, 2, 3} << QList<int>{-1, 5, 6, 7} << "192.168.3.50";
    // Field 8 is 1 here, so the 99 before each list is passed over, and 2 x 2 again gives four
    // channels. If the 99 were read as a channel, the first list would begin with 98.
    QTest::newRow("one field skipped before each list")
        << "<webpreviewcfg,1,0,0,1,3,0,2,2,1,0,1,1,0,2,0,3,1,99,1,2,3,4,99,9,9,9,9,192.168.4.51>"
        << QList<int>{0, 1, 2, 3} << QList<int>{8, 8, 8, 8} << "192.168.4.51";
}

void TestRepliesOverlay::previewCfgStreams()
{
    QFETCH(QString, frame);
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, last);
    QFETCH(QString, ip);
    QVERIFY(run(frame).applied);
    const PrevEchoInfo b = Globals::getPrevEchoInfo(0);
    QVERIFY(b.streams[0].enabled);
    // Streams 1 and 2 are off and send no list, so the list of stream 3 follows directly on that
    // of stream 0. Reading a list for them too would shift everything after it, the address
    // included.
    QVERIFY(!b.streams[1].enabled);
    QVERIFY(!b.streams[2].enabled);
    QVERIFY(b.streams[3].enabled);
    QCOMPARE(b.streams[0].channels, first);
    QCOMPARE(b.streams[1].channels, (QList<int>{-1, -1, -1, -1}));
    QCOMPARE(b.streams[3].channels, last);
    QCOMPARE(b.ip, ip);
}

// With no board stored, position 0 is already past the end; the board must be appended, not
// dropped.
void TestRepliesOverlay::previewCfgIntoEmptyList()
{
    Globals::prevEchoList.clear();
    QVERIFY(run("<webpreviewcfg,1,0,0,1,7,1,1,4,2,10.1.7.20>").applied);
    QCOMPARE(Globals::getPrevEchoCount(), 1);
    QCOMPARE(Globals::getPrevEchoInfo(0).ip, QString("10.1.7.20"));
}

void TestRepliesOverlay::cbdPropertyKeepsNameAndUse()
{
    Globals::setCBDInfoInit(1, 2);
    Globals::setCBDInfoUsed(1, 1, true);
    // Read after the area is marked as used, so that writing this copy back below keeps the mark.
    CBDInfo before = Globals::getCBDInfo(1, 1);
    // The frame has no field for these two ints. The 44 and the 3 show whether the stored record
    // was merged or replaced.
    before.ringIn[2] = 44;
    before.cbdParam[1] = 3;
    Globals::setCBDInfo(1, 1, before);
    const CBDInfo other = Globals::getCBDInfo(1, 0);

    // The area comes first and the wall second, both 1 here. Then follow machine 2, board 9, three
    // levels, mask 12, ring input 17 on machine 2 and the four board inputs 21 to 24.
    QVERIFY(run("<webcbdproperty,1,1,2,9,3,12,17,2,21,22,23,24>").applied);
    const CBDInfo a = Globals::getCBDInfo(1, 1);
    QCOMPARE(a.machineId, 2);
    QCOMPARE(a.boardId, 9);
    QCOMPARE(a.levelCount, 3);
    QCOMPARE(a.levelMask, 12);
    QCOMPARE(a.ringIn[0], 17);
    QCOMPARE(a.ringInMachine[0], 2);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(a.boardInput[i], 21 + i);
    QCOMPARE(a.name, before.name);
    QVERIFY(a.used);
    QCOMPARE(a.ringIn[2], 44);
    QCOMPARE(a.cbdParam[1], 3);
    QCOMPARE(a.window, before.window);
    // Area 0 of the same wall must not change when area 1 is written.
    QCOMPARE(StoreSnapshot::valueBytes(Globals::getCBDInfo(1, 0)), StoreSnapshot::valueBytes(other));
}

QTEST_GUILESS_MAIN(TestRepliesOverlay)
#include "tst_repliesoverlay.moc"
