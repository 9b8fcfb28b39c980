/*
 * Pins down the binary form of a wall record and how reading copes with damaged input. Sample
 * records are streamed and compared with bytes assembled by hand, then read into targets that
 * already hold other values, so a skipped field shows as a leftover. Further tables cover records
 * with filled lists, cut or foreign data that must leave the target unchanged, and the default
 * walls of a list. The sample builders and the byte builders describe the same records twice, once
 * by field and once by stream position, so a change to the format has to be made in both.
 */
#include <QTest>

#include "model/wallinfo.h"
#include "tests/support/bytebuilder.h"
#include "tests/support/recordstream.h"

using RecordStream::readerInto;

namespace {

// Fonts are stored as QDataStream version 15 writes them.
QByteArray fontBytes(const QFont &font)
{
    // Takes the font's bytes from Qt's own streaming, so the font layout is not spelled out by
    // hand. The tables check where the font sits in the record, not its inner format.
    return streamBytes(font);
}

// The default wall 0 of four, without screens or seams: five empty lists.
QByteArray defaultWallBytes()
{
    ByteBuilder e;
    e.boolean(true).str(QStringLiteral("VideoWall 1"));
    // The sixteen integers follow the order of the pointer list in sampleWall(): the wall size is
    // still 0 x 0, the generation is 2, the start channel 1, and the grid 2 x 1 with two windows
    // per screen.
    e.ints({0, 0, 0, 0, 2, 0, 1, 2, 1, 2, 0, 1920, 1080, 1920, 1080, 0});
    e.boolean(false).point(0, 0).nullRect().rect(0, 0, 3840, 1080).ints({1, 0}); // background picture
    e.i32(0).boolean(false);                                                      // osdMode, osdFlag
    e.point(0, 200).rect(0, 0, 3840, 1080).nullRect();                         // banner
    e.raw(fontBytes(QFont(QStringLiteral("Times"), 18, 75, false)));
    // String lists are a 32-bit count followed by the strings, so this is one line of text.
    e.u32(1).str(QStringLiteral("Banner Test"));
    e.ints({20, 10}).boolean(true).boolean(false).ints({5, 1, 0});
    e.ints({0, 1, 0, 0, 2, 2});                                                // screenParam .. wallParamE
    e.boolean(false).boolean(true).boolean(false).i32(0).boolean(false);
    e.u32(1).str(QStringLiteral("ff ff")).u32(1).str(QStringLiteral("ff ff")); // display-unit control
    // A count of 1 followed by the length 0xFFFFFFFF, which is how QDataStream marks a null
    // QString. The list holds one null string and is not empty.
    for (int i = 0; i < 4; ++i)
        e.u32(1).u32(0xFFFFFFFFu);                                             // one null command each
    // Length 0 is an empty but non-null string, unlike the null commands before it. The two differ
    // in the bytes even though both print as nothing.
    for (int i = 0; i < 4; ++i)
        e.u32(0);                                                              // empty names
    e.ints({1, 0}).boolean(true).boolean(false).str(QStringLiteral("COM1")).i32(115200).boolean(false);
    e.u32(1).str(QStringLiteral("ff ff")).u32(1).str(QStringLiteral("ff ff"));
    e.ints({30, 0, 2, 30, 0, 2}).str(QStringLiteral("COM1")).i32(115200).boolean(false); // matrix control
    e.ints({30, 0, 2, 0}).boolean(false).boolean(true).boolean(false).boolean(true).i32(0);
    // One zero count for each of the five lists. Together they are the last 20 bytes of a wall
    // without list entries, a length the tables below rely on.
    e.u32(0).u32(0).u32(0).u32(0).u32(0);
    return e.bytes();
}

// Every field distinct, so a field stored or read in the wrong place shows.
WallInfo sampleWall()
{
    // Booleans cannot all be distinct, so each one is set to the opposite of its value in
    // defaultWallBytes(). Reading the default wall over this sample then exposes a flag that is
    // not read.
    WallInfo r;
    r.active = false;
    r.name = QStringLiteral("Hall \u5899");
    int v = 100;
    // Numbers the fields from 100 to 115 in stream order, which lets sampleWallBytes() write them
    // with a plain loop. A new integer in this block has to be added at the same position in both
    // places.
    for (int *p : {&r.workIndex, &r.wallWidth, &r.wallHeight, &r.spliceType, &r.boardGeneration, &r.chassisIndex,
                   &r.startChannel, &r.columns, &r.rows, &r.windowsPerScreen, &r.resolutionIndex, &r.auxWidth,
                   &r.auxHeight, &r.outputWidth, &r.outputHeight, &r.backpicMode})
        *p = v++;
    r.backpicFlag = true;
    r.backpicInfo.origin = QPoint(3, 4);
    r.backpicInfo.picRect = QRect(5, 6, 7, 8);
    r.backpicInfo.backpicSize = QRect(9, 10, 11, 12);
    r.backpicInfo.matrixCh = 13;
    r.backpicInfo.picParam = 14;
    r.osdMode = 15;
    r.osdFlag = true;
    BannerInfo &b = r.bannerInfo;
    b.location = QPoint(16, 17);
    b.showSize = QRect(18, 19, 20, 21);
    b.charRect = QRect(22, 23, 24, 25);
    b.font = QFont(QStringLiteral("Courier"), 11, QFont::Normal, true);
    // Holds a normal, a null and an empty string, so the stream has to keep null and empty apart.
    b.textLines = QStringList{QStringLiteral("one"), QString(), QStringLiteral("")};
    b.charColor = 26;
    b.backColor = 27;
    b.backTransparent = false;
    b.rollEnable = true;
    b.rollSpeed = 28;
    b.matrixCh = 29;
    b.bannerParam = 30;
    r.screenParam = 31;
    r.wallParamA = 32;
    r.shieldVWidth = 33;
    r.shieldHWidth = 34;
    r.wallParamD = 35;
    r.wallParamE = 36;
    r.wallFlagA = true;
    r.autoCalculate = false;
    r.autoSaveMode = true;
    r.autoSaveIndex = 37;
    r.wallFlagC = true;
    ScreenCtrlInfo &c = r.ctrlInfo;
    c.ctrlDelay = 38;
    c.protocolIndex = 39;
    c.openCmd = QStringList{QStringLiteral("a1")};
    c.closeCmd = QStringList{QStringLiteral("b1"), QStringLiteral("b2")};
    // The loop runs to kExpand, while the byte builders write four entries by hand. Changing
    // kExpand changes the stream layout and needs those loops adjusted too.
    for (int i = 0; i < ScreenCtrlInfo::kExpand; ++i) {
        c.expandCmd[i] = QStringList{QStringLiteral("x%1").arg(i)};
        c.expandName[i] = QStringLiteral("n%1").arg(i);
    }
    c.openCmdB = QStringList{QStringLiteral("c1"), QStringLiteral("c2")};
    c.closeCmdB = QStringList();
    c.ctrlFlagA = false;
    c.ctrlFlagB = true;
    c.COM = QStringLiteral("/dev/ttyS3");
    c.BaudRate = 9600;
    c.usePcPort = true;
    MatrixCtrlInfo &m = r.matrixCtrlInfo;
    v = 200;
    // These values run from 200 to 211 in field order, but the stream order differs: BaudRate,
    // which is 210, is written after the first six and before hdmiInterval, which is 206.
    for (int *p : {&m.vgaInterval, &m.vgaProtocol, &m.vgaMachineId, &m.avInterval, &m.avProtocol, &m.avMachineId,
                   &m.hdmiInterval, &m.hdmiProtocol, &m.hdmiMachineId, &m.matrixKind, &m.BaudRate, &m.wallIndex})
        *p = v++;
    m.COM = QStringLiteral("COM7");
    m.useSerialPort = true;
    m.customerMatrix = true;
    m.matrixFlagA = false;
    m.independentCtrl = true;
    m.videoMatrix = false;
    return r;
}

QByteArray sampleWallBytes()
{
    ByteBuilder e;
    e.boolean(false).str(QStringLiteral("Hall \u5899"));
    // Covers workIndex, 100, to backpicMode, 115.
    for (int v = 100; v < 116; ++v)
        e.i32(v);
    e.boolean(true).point(3, 4).rect(5, 6, 7, 8).rect(9, 10, 11, 12).ints({13, 14});
    e.i32(15).boolean(true);
    e.point(16, 17).rect(18, 19, 20, 21).rect(22, 23, 24, 25);
    e.raw(fontBytes(QFont(QStringLiteral("Courier"), 11, QFont::Normal, true)));
    e.u32(3).str(QStringLiteral("one")).str(QString()).str(QStringLiteral(""));
    e.ints({27, 26}).boolean(false).boolean(true).ints({28, 29, 30}); // backColor before charColor
    e.ints({31, 32, 34, 33, 35, 36});                             // horizontal shield before vertical
    e.boolean(true).boolean(false).boolean(true).i32(37).boolean(true);
    e.u32(1).str(QStringLiteral("a1"));
    e.u32(2).str(QStringLiteral("b1")).str(QStringLiteral("b2"));
    for (int i = 0; i < 4; ++i)
        e.u32(1).str(QStringLiteral("x%1").arg(i));
    for (int i = 0; i < 4; ++i)
        e.str(QStringLiteral("n%1").arg(i));
    // The delay and protocol come after the commands and names in the stream, although
    // sampleWall() sets them first.
    e.ints({38, 39}).boolean(false).boolean(true).str(QStringLiteral("/dev/ttyS3")).i32(9600).boolean(true);
    e.u32(2).str(QStringLiteral("c1")).str(QStringLiteral("c2"));
    // The count of the empty closeCmdB list. The five list counts of the wall start only after the
    // matrix control block.
    e.u32(0);
    e.ints({200, 201, 202, 203, 204, 205}).str(QStringLiteral("COM7")).i32(210).boolean(true);
    e.ints({206, 207, 208, 209}).boolean(true).boolean(false).boolean(true).boolean(false).i32(211);
    e.u32(0).u32(0).u32(0).u32(0).u32(0);
    return e.bytes();
}

// Fills the five lists, four of them with entries that differ from each other or from a default.
// One window has a child and the other has none, so nested and empty inner lists are both covered.
WallInfo sampleWallWithLists()
{
    WallInfo r = sampleWall();
    r.cbdList << CBDInfo::makeDefault(1) << CBDInfo::makeDefault(2);
    ScreenInfo s0;
    s0.cardIndex = 0;
    s0.subMode = 8;
    s0.gridRect = QRect(0, 0, 1920, 1080);
    s0.channels[0] = {1, 1};
    s0.channels[1] = {2, 2};
    // Copies the first screen, so only the sub-mode, the rectangle and one colour value tell the
    // two apart. If entries were swapped or read twice, these fields would show it.
    ScreenInfo s1 = s0;
    s1.subMode = 2;
    s1.gridRect = QRect(1920, 0, 1920, 1080);
    s1.colorValues[8] = 12;
    r.screenList << s0 << s1;
    StoreWinInfo w;
    w.winInfo.winId = 3;
    w.winInfo.winRect = QRect(0, 0, 100, 100);
    SubWindowInfo child;
    child.childIndex = 1;
    child.childRect = QRect(0, 0, 960, 540);
    w.subWinList << child;
    r.winList << w << StoreWinInfo();
    FusionInfo seam;
    // 100.25 has an exact binary form, so the comparison after a round trip does not depend on
    // rounding.
    seam.fusionWidth = 100.25;
    r.fusionList << seam;
    r.switcherList << SwitcherInfo::makeDefault(0, 1, 2, 3, 4, 5, 6);
    return r;
}

} // namespace

// Only defaultList() is defined here. The other three tables supply rows for inherited test
// functions of the same name, so their columns must match the ones set up by the RecordStream
// helpers.
class TestWallInfo : public RecordStreamTest
{
    Q_OBJECT
private Q_SLOTS:
    void streamLayout_data();
    void roundTrip_data();
    void badInput_data();
    void defaultList_data();
    void defaultList();
};

void TestWallInfo::streamLayout_data()
{
    RecordStream::layoutColumns();

    const WallInfo def = WallInfo::makeDefault(0, 4);
    // Each row gives the streamed bytes, the expected bytes, a reader with its starting target,
    // and the fields expected after reading. The default wall is read over the sample and the
    // sample over a plain WallInfo, so the target never already holds the answer.
    QTest::newRow("default wall") << streamBytes(def) << defaultWallBytes() << readerInto(sampleWall())
                                  << RecordFields::of(def);
    QTest::newRow("sample wall") << streamBytes(sampleWall()) << sampleWallBytes() << readerInto(WallInfo())
                                 << RecordFields::of(sampleWall());

    // The five lists follow in the order CBD areas, screens, windows, seams, switchers.
    WallInfo lists = sampleWall();
    lists.cbdList << CBDInfo::makeDefault(1);
    lists.screenList << ScreenInfo() << ScreenInfo();
    lists.winList << StoreWinInfo();
    lists.fusionList << FusionInfo() << FusionInfo() << FusionInfo();
    lists.switcherList << SwitcherInfo::makeDefault(0, 1, 2, 3, 4, 5, 6);
    // Cuts the five 4-byte zero counts off the end, so the row can append its own counts and
    // entries after the unchanged head.
    const QByteArray head = sampleWallBytes().chopped(20);
    // The entries are written by their own stream operators, so this row checks the order of the
    // lists and their counts, not the layout inside an entry. Counts of 2 and 3 mark the screens
    // and seams.
    QTest::newRow("one wall, all lists")
        << streamBytes(lists)
        << ByteBuilder()
               .raw(head)
               .u32(1).raw(streamBytes(CBDInfo::makeDefault(1)))
               .u32(2).raw(streamBytes(ScreenInfo())).raw(streamBytes(ScreenInfo()))
               .u32(1).raw(streamBytes(StoreWinInfo()))
               .u32(3).raw(streamBytes(FusionInfo())).raw(streamBytes(FusionInfo())).raw(streamBytes(FusionInfo()))
               .u32(1).raw(streamBytes(SwitcherInfo::makeDefault(0, 1, 2, 3, 4, 5, 6)))
               .bytes()
        << readerInto(WallInfo()) << RecordFields::of(lists);

    // The banner and the two control blocks alone carry the same layouts as inside the wall.
    QTest::newRow("banner") << streamBytes(sampleWall().bannerInfo)
                            << ByteBuilder()
                                   .point(16, 17).rect(18, 19, 20, 21).rect(22, 23, 24, 25)
                                   .raw(fontBytes(sampleWall().bannerInfo.font))
                                   .u32(3).str(QStringLiteral("one")).str(QString()).str(QStringLiteral(""))
                                   .ints({27, 26}).boolean(false).boolean(true).ints({28, 29, 30})
                                   .bytes()
                            << readerInto(BannerInfo()) << RecordFields::of(sampleWall().bannerInfo);
    // Streamed alone, the block must give the same bytes that sampleWallBytes() places before the
    // list counts.
    QTest::newRow("matrix control")
        << streamBytes(sampleWall().matrixCtrlInfo)
        << ByteBuilder()
               .ints({200, 201, 202, 203, 204, 205}).str(QStringLiteral("COM7")).i32(210).boolean(true)
               .ints({206, 207, 208, 209}).boolean(true).boolean(false).boolean(true).boolean(false).i32(211)
               .bytes()
        << readerInto(MatrixCtrlInfo()) << RecordFields::of(sampleWall().matrixCtrlInfo);
}

void TestWallInfo::roundTrip_data()
{
    RecordStream::roundTripColumns();

    const WallInfo full = sampleWallWithLists();
    // The target is a plain WallInfo with fields unlike the sample's, so the lists and values
    // found afterwards come from the stream.
    QTest::newRow("wall with lists") << streamBytes(full) << readerInto(WallInfo()) << RecordFields::of(full);
    // Reading replaces the lists the target held.
    QTest::newRow("empty lists over full ones") << streamBytes(sampleWall()) << readerInto(full)
                                                << RecordFields::of(sampleWall());
    // The pseudo-walls are streamed exactly like splice walls.
    QTest::newRow("monitor pseudo-wall") << streamBytes(WallInfo::makeDefault(4, 4)) << readerInto(full)
                                         << RecordFields::of(WallInfo::makeDefault(4, 4));
    // With four splice walls at indexes 0 to 3, index 4 is the monitor and index 5 the matrix.
    QTest::newRow("matrix pseudo-wall") << streamBytes(WallInfo::makeDefault(5, 4)) << readerInto(full)
                                        << RecordFields::of(WallInfo::makeDefault(5, 4));
    QTest::newRow("default-constructed wall") << streamBytes(WallInfo()) << readerInto(full)
                                              << RecordFields::of(WallInfo());
    const ScreenCtrlInfo ctrl = sampleWall().ctrlInfo;
    QTest::newRow("display-unit control") << streamBytes(ctrl) << readerInto(ScreenCtrlInfo::makeDefault())
                                          << RecordFields::of(ctrl);
    QTest::newRow("default display-unit control") << streamBytes(ScreenCtrlInfo::makeDefault()) << readerInto(ctrl)
                                                  << RecordFields::of(ScreenCtrlInfo::makeDefault());
}

// A short or foreign entry leaves the target as it was and the stream not Ok; a count beyond
// the list limit is refused at once.
void TestWallInfo::badInput_data()
{
    RecordStream::badInputColumns();

    const WallInfo target = sampleWallWithLists();
    const QByteArray wall = sampleWallBytes();
    const QByteArray full = streamBytes(target);
    // The target is a filled wall with lists, so clearing it before a failed read would show as
    // clearly as overwriting it.
    QTest::newRow("empty") << QByteArray() << readerInto(target) << RecordFields::of(target);
    // The flag takes 1 byte and the six-character name 4 + 12, so the integers start at byte 17.
    // Byte 40 falls inside the sixth of them, after five have been read whole.
    QTest::newRow("inside the ints") << wall.left(40) << readerInto(target) << RecordFields::of(target);
    // The banner font starts at byte 175, so the cut comes 15 bytes into it, with the whole
    // background block and the banner rectangles already read.
    QTest::newRow("inside the banner font") << wall.left(190) << readerInto(target) << RecordFields::of(target);
    // Half of the last 4-byte count is gone. Everything before it reads well, so this catches a
    // reader that stores fields as it goes along.
    QTest::newRow("last list count cut") << wall.chopped(2) << readerInto(target) << RecordFields::of(target);
    // One byte short at the very end of the last list. The other four lists are complete by then,
    // and still none of them may reach the target.
    QTest::newRow("inside the last switcher") << full.chopped(1) << readerInto(WallInfo())
                                              << RecordFields::of(WallInfo());
    QTest::newRow("screen entry as a wall") << streamBytes(ScreenInfo()) << readerInto(target)
                                            << RecordFields::of(target);

    const QByteArray head = wall.chopped(20);
    // The first list count is the largest 32-bit value, which would be -1 if taken as signed. The
    // remaining counts are valid zeros, so only this one can cause the refusal.
    QTest::newRow("huge CBD count") << ByteBuilder().raw(head).u32(0xFFFFFFFFu).u32(0).u32(0).u32(0).u32(0).bytes()
                                    << readerInto(target) << RecordFields::of(target);
    // The bad count sits in the last list, after four valid empty ones, so the limit has to hold
    // there as well as at the first list.
    QTest::newRow("huge switcher count") << ByteBuilder().raw(head).u32(0).u32(0).u32(0).u32(0).u32(0x10000001u).bytes()
                                         << readerInto(target) << RecordFields::of(target);
    // The banner's text lines: count is the first word after the font.
    ByteBuilder banner;
    // The data ends right after the count, with no lines behind it. As a signed number 0xFFFFFFF0
    // would be -16, so a check against an upper limit alone would not catch it in that form.
    banner.point(0, 0).nullRect().nullRect().raw(fontBytes(QFont())).u32(0xFFFFFFF0u);
    QTest::newRow("banner, huge line count") << banner.bytes() << readerInto(sampleWall().bannerInfo)
                                             << RecordFields::of(sampleWall().bannerInfo);
    // Drops exactly the last integer, wallIndex, and leaves the other fields whole.
    QTest::newRow("matrix control, cut") << streamBytes(sampleWall().matrixCtrlInfo).chopped(4)
                                         << readerInto(MatrixCtrlInfo()) << RecordFields::of(MatrixCtrlInfo());
}

void TestWallInfo::defaultList_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("startChannel");

    // One splice wall, then the two pseudo-walls.
    QTest::newRow("splice wall") << 0 << true << QStringLiteral("VideoWall 1") << 1;
    QTest::newRow("monitor") << 1 << false << QStringLiteral("Monitor") << 5;
    QTest::newRow("matrix") << 2 << false << QStringLiteral("Matrix") << 9;
}

void TestWallInfo::defaultList()
{
    QFETCH(int, index);
    QFETCH(bool, active);
    QFETCH(QString, name);
    QFETCH(int, startChannel);

    const WallInfo w = WallInfo::makeDefault(index, 1);
    QCOMPARE(w.active, active);
    QCOMPARE(w.name, name);
    QCOMPARE(w.workIndex, index);
    QCOMPARE(w.startChannel, startChannel);
    // Everything else is the same for every wall of the list.
    WallInfo rest = w;
    // Resets the four fields that may vary with the index, so the rest can be compared in one go
    // with wall 0. A new default that depends on the index has to be reset here too.
    rest.active = true;
    rest.name = QStringLiteral("VideoWall 1");
    rest.workIndex = 0;
    rest.startChannel = 1;
    QCOMPARE(RecordFields::of(rest), RecordFields::of(WallInfo::makeDefault(0, 1)));
    // Checked separately because the comparison above would also pass if every default wall
    // carried the same list entries.
    QVERIFY(w.cbdList.isEmpty() && w.screenList.isEmpty() && w.winList.isEmpty() && w.fusionList.isEmpty()
            && w.switcherList.isEmpty());
}

// Runs without a GUI application: the fonts in these records are only built, streamed and
// compared, never drawn.
QTEST_GUILESS_MAIN(TestWallInfo)
#include "tst_wallinfo.moc"
