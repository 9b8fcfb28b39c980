/*
 * Checks the binary stream form of the screen, CBD, fusion and switcher records. Sample functions
 * fill the records with recognisable values, and ByteBuilder spells out the expected bytes by hand
 * in stream order. Each data row pairs bytes with a reader bound to a target record and with the
 * fields that target must hold afterwards. The layout rows catch a writer and a reader that are
 * wrong in the same way, which a round trip alone would let pass. The bad input rows require that
 * a failed read leaves the target untouched.
 */
#include <QTest>

#include "model/screeninfo.h"
#include "tests/support/bytebuilder.h"
#include "tests/support/recordstream.h"

using RecordStream::readerInto;

namespace {

// Every streamed field distinct, so a field read into the wrong place shows.
ScreenInfo sampleScreen()
{
    ScreenInfo r;
    r.cardIndex = 11;
    r.machineId = 12;
    r.windowsPerScreen = 13;
    r.subMode = 14;
    r.resolutionIndex = 15;
    r.resolutionCode = 16;
    r.outputWidth = 17;
    r.outputHeight = 18;
    r.gridRect = QRect(21, 22, 23, 24);
    r.fusionRect = QRect(31, 32, 33, 34);
    // Pairs of neighbours: channel 0 gets 41 and 42, channel 3 gets 47 and 48, so a swap inside a
    // pair or between channels shows.
    for (int i = 0; i < ScreenInfo::kChannels; ++i)
        r.channels[i] = {41 + 2 * i, 42 + 2 * i};
    r.screenParamA = 3;
    for (int i = 0; i < ScreenInfo::kColorValues; ++i)
        r.colorValues[i] = 60 + i;
    // The default is true, so false proves that the value was really streamed.
    r.screenEnabled = false;
    r.screenParamE = 71;
    for (int i = 0; i < ScreenInfo::kLines; ++i)
        r.lines[i] = {100 + i, 110 + i, 120 + i, 130 + i, i % 2, 140 + i, i % 3 == 0};
    for (int i = 0; i < ScreenInfo::kChars; ++i)
        r.chars[i] = {200 + i, 220 + i, 240 + i, 260 + i, 280 + i, 300 + i, i % 2 == 1};
    return r;
}

// The expected bytes are written out by hand and not taken from the writer. The order is not that
// of the fields: windowsPerScreen (13) comes before machineId (12), and outputHeight (18) before
// outputWidth (17).
QByteArray sampleScreenBytes()
{
    ByteBuilder e;
    e.ints({11, 13, 12, 14});                         // cardIndex, windowsPerScreen, machineId, subMode
    e.ints({41, 42, 43, 44, 45, 46, 47, 48});         // channels: local, global ...
    e.rect(21, 22, 23, 24);                           // gridRect
    e.i32(3);                                         // screenParamA
    e.ints({60, 61, 62, 63, 64, 65, 66, 67, 68});     // colorValues
    e.boolean(false).i32(71);                            // screenEnabled, screenParamE
    e.ints({15, 18, 17, 16});                         // resolutionIndex, outputHeight, outputWidth, code
    e.rect(31, 32, 33, 34);                           // fusionRect
    for (int i = 0; i < ScreenInfo::kLines; ++i)
        e.ints({100 + i, 110 + i, 120 + i, 130 + i, i % 2, 140 + i}).boolean(i % 3 == 0);
    for (int i = 0; i < ScreenInfo::kChars; ++i)
        e.ints({200 + i, 220 + i, 240 + i, 260 + i, 280 + i, 300 + i}).boolean(i % 2 == 1);
    return e.bytes();
}

// The defaults of a freshly built screen: null rectangles, zero channels, the fixed values.
QByteArray defaultScreenBytes()
{
    ByteBuilder e;
    // The single 1 is machineId, third in stream order.
    e.ints({0, 0, 1, 0});
    e.ints({0, 0, 0, 0, 0, 0, 0, 0});
    // A null QRect has its right and bottom edges at -1, so it is not the same as a rectangle of
    // four zero coordinates.
    e.nullRect();
    e.i32(0);
    e.ints({50, 50, 50, 50, 50, 50, 50, 50, 50});
    e.boolean(true).i32(1);
    e.ints({0, 0, 0, 0});
    e.nullRect();
    for (int i = 0; i < ScreenInfo::kLines; ++i)
        e.ints({0, 10, 1920, 4, 1, 7}).boolean(false);
    for (int i = 0; i < ScreenInfo::kChars; ++i)
        e.ints({10, 10, 368, 68, 10, 10}).boolean(false);
    return e.bytes();
}

CBDInfo sampleCbd()
{
    CBDInfo r;
    // The accented letter takes the name beyond ASCII, so a text stored with the wrong encoding
    // would come back changed.
    r.name = QStringLiteral("Area \u00e9");
    r.levelCount = 2;
    r.window = 3;
    r.boardId = 4;
    r.machineId = 5;
    // Each array has its own range of ten, so port 2 reads 12, 22, 32 and 42 and an array read in
    // the wrong place can be told at once.
    for (int i = 0; i < CBDInfo::kPorts; ++i) {
        r.boardInput[i] = 10 + i;
        r.ringIn[i] = 20 + i;
        r.ringInMachine[i] = 30 + i;
        r.cbdParam[i] = 40 + i;
    }
    r.levelMask = 9;
    r.used = true;
    return r;
}

FusionInfo sampleFusion()
{
    FusionInfo r;
    r.fusionParamA = 7;
    r.seamNo = 3;
    r.widthProportion = 2;
    // 120.5 is exact in binary, so the value can be compared for equality after the trip.
    r.fusionWidth = 120.5;
    r.fusionParamB = 8;
    r.fusionParamC = 9;
    return r;
}

SwitcherInfo sampleSwitcher()
{
    SwitcherInfo r;
    r.id = 2;
    r.name = QStringLiteral("Sw");
    // Switched off and in use, the opposite of what makeDefault() sets for both.
    r.switcherOn = 0;
    r.ringIn = 31;
    r.triggerInputCh = 32;
    r.triggerOutputCh = 33;
    r.prepareChannel = 34;
    r.curDisplayCh = 35;
    r.switcherBoardId = 36;
    r.switcherType = 37;
    r.used = true;
    r.window = 38;
    return r;
}

} // namespace

// The _data functions here only supply rows; the checks on them belong to RecordStreamTest. Their
// columns must therefore match what the RecordStream column functions set up.
class TestScreenInfo : public RecordStreamTest
{
    Q_OBJECT
private Q_SLOTS:
    void streamLayout_data();
    void roundTrip_data();
    void badInput_data();
    void defaults();
};

// Each record writes exactly the layout's bytes, and reading those bytes gives the record back
// (this also checks that the swapped int groups land in the right fields).
void TestScreenInfo::streamLayout_data()
{
    RecordStream::layoutColumns();

    const ScreenInfo screen = sampleScreen();
    QTest::newRow("screen") << streamBytes(screen) << sampleScreenBytes() << readerInto(ScreenInfo())
                            << RecordFields::of(screen);
    // Read into the filled sample, so every default has to overwrite a different value; a field
    // the reader skipped would keep its sample number.
    QTest::newRow("default screen") << streamBytes(ScreenInfo()) << defaultScreenBytes()
                                    << readerInto(sampleScreen()) << RecordFields::of(ScreenInfo());

    const CBDInfo cbd = sampleCbd();
    // After the name come boardId, machineId and used, then 19 ints: levelMask, window,
    // boardInput, ringIn, levelCount, ringInMachine and cbdParam.
    QTest::newRow("cbd") << streamBytes(cbd)
                         << ByteBuilder()
                                .str(cbd.name)
                                .ints({4, 5})
                                .boolean(true)
                                .ints({9, 3, 10, 11, 12, 13, 20, 21, 22, 23, 2, 30, 31, 32, 33, 40, 41, 42, 43})
                                .bytes()
                         << readerInto(CBDInfo()) << RecordFields::of(cbd);

    const FusionInfo fusion = sampleFusion();
    QTest::newRow("fusion") << streamBytes(fusion) << ByteBuilder().ints({7, 3, 2}).f64(120.5).ints({8, 9}).bytes()
                            << readerInto(FusionInfo()) << RecordFields::of(fusion);

    const SwitcherInfo sw = sampleSwitcher();
    // The used flag stands before the last int, window, and not at the end.
    QTest::newRow("switcher") << streamBytes(sw)
                              << ByteBuilder()
                                     .i32(2)
                                     .str(QStringLiteral("Sw"))
                                     .ints({0, 31, 32, 33, 34, 35, 36, 37})
                                     .boolean(true)
                                     .i32(38)
                                     .bytes()
                              << readerInto(SwitcherInfo()) << RecordFields::of(sw);
}

void TestScreenInfo::roundTrip_data()
{
    RecordStream::roundTripColumns();

    ScreenInfo screen = sampleScreen();
    QTest::newRow("screen") << streamBytes(screen) << readerInto(ScreenInfo()) << RecordFields::of(screen);
    // The unstreamed ints keep what the target held.
    ScreenInfo target;
    // These three are not part of the stream. The target gets negative values and the expected
    // record the same ones, so a read that reset them would fail.
    target.screenParamB = -1;
    target.screenParamC = -2;
    target.screenParamD = -3;
    screen.screenParamB = -1;
    screen.screenParamC = -2;
    screen.screenParamD = -3;
    QTest::newRow("screen, unstreamed kept") << streamBytes(sampleScreen()) << readerInto(target)
                                             << RecordFields::of(screen);

    const CBDInfo cbd = sampleCbd();
    QTest::newRow("cbd") << streamBytes(cbd) << readerInto(CBDInfo()) << RecordFields::of(cbd);
    // An empty and a null name are separate rows; both are read into a record that already has a
    // name, which must not survive.
    CBDInfo emptyName = cbd;
    emptyName.name = QStringLiteral("");
    QTest::newRow("cbd, empty name") << streamBytes(emptyName) << readerInto(cbd) << RecordFields::of(emptyName);
    CBDInfo nullName = cbd;
    nullName.name = QString();
    QTest::newRow("cbd, null name") << streamBytes(nullName) << readerInto(cbd) << RecordFields::of(nullName);

    const FusionInfo fusion = sampleFusion();
    QTest::newRow("fusion") << streamBytes(fusion) << readerInto(FusionInfo()) << RecordFields::of(fusion);

    const SwitcherInfo sw = sampleSwitcher();
    QTest::newRow("switcher") << streamBytes(sw) << readerInto(SwitcherInfo()) << RecordFields::of(sw);
}

// A short or foreign entry leaves the target as it was and the stream not Ok.
void TestScreenInfo::badInput_data()
{
    RecordStream::badInputColumns();

    const QByteArray screen = streamBytes(sampleScreen());
    // The fixed part takes 141 bytes and every line or character entry 25, six ints and a boolean.
    // 24 entries make 600 more, 741 in all. The cuts below rely on this: 10 ends inside the third
    // int, 300 inside the seventh entry, 740 just before the last boolean.
    QVERIFY(screen.size() == 741);
    const ScreenInfo target = ScreenInfo();
    QTest::newRow("screen, empty") << QByteArray() << readerInto(target) << RecordFields::of(target);
    QTest::newRow("screen, inside group 1") << screen.left(10) << readerInto(target) << RecordFields::of(target);
    QTest::newRow("screen, inside the markers") << screen.left(300) << readerInto(target)
                                                << RecordFields::of(target);
    QTest::newRow("screen, last byte missing") << screen.left(740) << readerInto(target)
                                               << RecordFields::of(target);

    // Of the two false name lengths below, 0x7FFFFFF0 is even, so it gets past the rule about odd
    // counts and has to fail for want of data.
    const CBDInfo cbd = sampleCbd();
    const QByteArray cbdBytes = streamBytes(cbd);
    QTest::newRow("cbd, cut") << cbdBytes.left(cbdBytes.size() - 1) << readerInto(cbd) << RecordFields::of(cbd);
    // A name length with an odd byte count cannot be UTF-16.
    QTest::newRow("cbd, odd name length") << ByteBuilder().u32(3).raw(cbdBytes).bytes() << readerInto(cbd)
                                          << RecordFields::of(cbd);
    // A name length far past the end of the data.
    QTest::newRow("cbd, huge name length") << ByteBuilder().u32(0x7FFFFFF0u).raw(cbdBytes).bytes()
                                           << readerInto(cbd) << RecordFields::of(cbd);
    // A fusion entry is 28 bytes; a switcher read from it runs out.
    QTest::newRow("switcher from a fusion entry") << streamBytes(sampleFusion()) << readerInto(sampleSwitcher())
                                                  << RecordFields::of(sampleSwitcher());
    // Three ints take 12 bytes, so 16 leaves half of the eight-byte double.
    QTest::newRow("fusion, cut in the double") << streamBytes(sampleFusion()).left(16) << readerInto(FusionInfo())
                                               << RecordFields::of(FusionInfo());
}

void TestScreenInfo::defaults()
{
    const CBDInfo a = CBDInfo::makeDefault(2);
    QCOMPARE(a.name, QStringLiteral("Area 2"));
    QCOMPARE(a.boardId, 1);
    QCOMPARE(a.boardInput[0], 5);
    QCOMPARE(a.boardInput[3], 8);
    QCOMPARE(a.ringIn[0], 31);
    QCOMPARE(a.ringIn[1], 0);
    QCOMPARE(a.levelCount, 4);
    QCOMPARE(a.levelMask, 15);
    QCOMPARE(a.ringInMachine[0], 1);
    QCOMPARE(a.cbdParam[0], 1);
    QCOMPARE(a.machineId, 1);
    QVERIFY(!a.used);

    // The switcher's name counts from one, so id 2 gives "Switcher 3", while the CBD record above
    // uses its argument as it is and gives "Area 2".
    const SwitcherInfo s = SwitcherInfo::makeDefault(2, 31, 32, 33, 34, 35, 36);
    QCOMPARE(s.id, 2);
    QCOMPARE(s.name, QStringLiteral("Switcher 3"));
    QCOMPARE(s.switcherOn, 1);
    QCOMPARE(s.ringIn, 31);
    QCOMPARE(s.switcherBoardId, 36);
    QCOMPARE(s.switcherType, 0);
    QCOMPARE(s.window, 0);
    QVERIFY(!s.used);
}

QTEST_GUILESS_MAIN(TestScreenInfo)
#include "tst_screeninfo.moc"
