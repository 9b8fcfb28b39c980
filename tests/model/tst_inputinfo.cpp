/*
 * Pins the byte layout of the input, extern and decoder records in QDataStream and checks that
 * they read back unchanged. Sample builders fill the records with telling values, and the golden
 * tests compare their streamed form with bytes assembled by hand, so a change in field order shows
 * up. The round-trip and damaged-input cases are functions stored as table rows and run through
 * one shared call. The last tests cover the StreamDec helpers that build, update and search a
 * decoder list.
 */
#include <QDataStream>
#include <QTest>

#include "model/inputinfo.h"
#include "tests/support/bytebuilder.h"
#include "tests/support/streamchecks.h"

// roundTrip() and badInputLeavesTarget() just run the current row. The checks themselves are set
// up in their _data functions.
class TestInputInfo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults();
    void inputGoldenLayout();
    void externGoldenLayout();
    void decoderAndWallGoldenLayout();
    void roundTrip_data();
    void roundTrip();
    void badInputLeavesTarget_data();
    void badInputLeavesTarget();
    void decoderListBuild();
    void decoderListUpdates();
    void decoderLookups();
};

static InputInfo sampleInput()
{
    InputInfo in;
    in.source = 5;
    in.channel = 3;
    in.index = 2;
    in.boardID = 11;
    in.machineID = 12;
    in.type = 6;
    in.name = QStringLiteral("HDMI 3");
    for (int i = 0; i < 4; ++i) {
        in.subWinNames[i] = QStringLiteral("sub%1").arg(i);
        in.ipcNames[i] = QStringLiteral("ipc%1").arg(i);
    }
    // Sets the last of the sixteen names and leaves the others null, so code that stops early
    // would lose it.
    in.extraNames[15] = QStringLiteral("x15");
    in.ipsSplitModel = 2;
    in.state = true;
    in.winSize = QRect(1, 2, 30, 40);
    in.conSize = QRect(5, 6, 70, 80);
    in.inputParam = 9;
    in.osdInfo.text = QStringLiteral("OSD");
    in.osdInfo.location = QPoint(-3, 4);
    in.osdInfo.backColor = 7;
    in.osdInfo.transparency = 50;
    in.osdInfo.fontSize = 24;
    // Given as 8-bit parts, which QColor keeps as 16 bits: 0x12 becomes 0x1212.
    in.osdInfo.fontColor = QColor(0x12, 0x34, 0x56);
    for (int i = 0; i < 9; ++i)
        in.colorValues[i] = 100 + i;
    for (int i = 0; i < 16; ++i)
        in.boardInfo.basic.data[i] = 1000 + i;
    // Fills ints 0 to 21 of the window block. Ints 22 to 26 are not streamed, so values set there
    // would be lost in a round trip.
    for (int i = 0; i < 22; ++i)
        in.boardInfo.window.data[i] = 2000 + i;
    in.boardInfo.boardIndex = 3000;
    in.boardInfo.ddcParamA = 3001;
    in.boardInfo.ddcParamB = 3002;
    for (int i = 0; i < 256; ++i)
        in.boardInfo.ddc[i] = 255 - i;
    in.switchState = true;
    in.switchChannel = 17;
    in.ipAddress = QStringLiteral("127.0.0.5");
    in.netMask = QStringLiteral("255.255.255.0");
    in.gateway = QStringLiteral("127.0.0.1");
    // Changes one of the thirteen resolution fields. The others keep the values checked in
    // defaults().
    in.resolution.pixelClock = 14850;
    return in;
}

// Numbers the int fields and rectangle corners 1 to 29 without repeats, so a number in
// externGoldenLayout() points to exactly one field.
static ExternInfo sampleExtern()
{
    ExternInfo e;
    e.extIndex = 1;
    e.extValue = 2;
    e.name = QStringLiteral("Monitor 2");
    e.splitModel = 3;
    e.resolutionIndex = 4;
    e.boardType = 5;
    e.inputs = {6, 7, 8, 9};
    e.sourceType = 10;
    e.boardNo = 11;
    e.machineNo = 12;
    e.wallNo = 13;
    e.outputBit = 14;
    e.winCount = 15;
    e.channels = {{{16, 17}, {18, 19}, {20, 21}, {22, 23}}};
    e.extParamA = 24;
    e.extParamB = 25;
    e.rect = QRect(QPoint(26, 27), QPoint(28, 29));
    return e;
}

// Makes a record with sixteen slots. Slot 3, for instance, has streamParamA 3 and streamParamB -3.
// Two results differ just in their input index.
static StreamDecInfo sampleDecoder(int inputIndex)
{
    StreamDecInfo d;
    d.inputIndex = inputIndex;
    d.splitMode = 1;
    for (int i = 0; i < 16; ++i)
        d.streams.append({QStringLiteral("rtsp://127.0.0.1/%1").arg(i), QString(), i, -i});
    return d;
}

void TestInputInfo::defaults()
{
    const InputResolutionInfo r;
    const QList<int> got{r.hTotal, r.hActive, r.hBlanking, r.hStart, r.hSync, r.hPol, r.vTotal,
                         r.vActive, r.vBlanking, r.vStart, r.vSync, r.vPol, r.pixelClock};
    // The totals are active plus blanking: 3840 + 260 = 4100 and 2160 + 40 = 2200.
    QCOMPARE(got, (QList<int>{4100, 3840, 260, 220, 88, 1, 2200, 2160, 40, 18, 10, 1, 26626}));

    const InputInfo in;
    // Null and not merely empty: QDataStream writes the two differently, so this default affects
    // the bytes.
    QVERIFY(in.name.isNull());
    QVERIFY(in.winSize.isNull());
    QVERIFY(!in.osdInfo.fontColor.isValid());
    QCOMPARE(in.osdInfo.location, QPoint(0, 0));

    const ExternInfo e;
    QCOMPARE(e.boardType, 135);
    QCOMPARE(e.sourceType, 4);

    const IPCStreamInfo slot = IPCStreamInfo::emptySlot();
    // The url holds the four letters "null"; it is not a null QString.
    QCOMPARE(slot.url, QStringLiteral("null"));
    QVERIFY(slot.streamName.isEmpty());
    QCOMPARE(slot.streamParamA, -1);
    QCOMPARE(slot.streamParamB, 0);
}

// QDataStream writes a QRect as its corners, not as position and size. For QRect(1, 2, 30, 40) the
// right edge is 1 + 30 - 1 = 30 and the bottom edge 2 + 40 - 1 = 41.
static void appendRect(ByteBuilder &b, const QRect &r)
{
    b.i32(r.left()).i32(r.top()).i32(r.right()).i32(r.bottom());
}

void TestInputInfo::inputGoldenLayout()
{
    const InputInfo in = sampleInput();
    ByteBuilder b;
    b.i32(5).i32(3).i32(2).i32(11).i32(12);
    for (int i = 0; i < 9; ++i)
        b.i32(100 + i);
    b.i32(6).str("HDMI 3").i32(2).boolean(true);
    appendRect(b, in.winSize);
    appendRect(b, in.conSize);
    b.i32(9);
    // Overlay; the colour as version 15 writes it: spec, alpha, r, g, b (16 bit each), pad.
    b.str("OSD").i32(-3).i32(4).i32(7).i32(50).i32(24);
    b.raw(QByteArray::fromHex("01" "ffff" "1212" "3434" "5656" "0000"));
    for (int i = 0; i < 4; ++i)
        b.str(QStringLiteral("sub%1").arg(i));
    // The stream therefore has 1001 to 1015 followed by 1000, which plain array order would not
    // give.
    for (int i = 1; i < 16; ++i) // basic block, int 0 last
        b.i32(1000 + i);
    b.i32(1000);
    for (int i = 0; i < 4; ++i)
        b.str(QStringLiteral("ipc%1").arg(i));
    for (int i = 0; i < 15; ++i)
        b.str(QString());
    b.str("x15");
    for (int i = 1; i < 22; ++i) // window block, int 0 last
        b.i32(2000 + i);
    b.i32(2000);
    b.i32(3000).i32(3001).i32(3002);
    for (int i = 0; i < 256; ++i)
        b.i32(255 - i);
    b.boolean(true).i32(17);
    b.str("127.0.0.5").str("255.255.255.0").str("127.0.0.1");
    // The defaults again, except for the last value, the pixelClock set in sampleInput().
    for (int v : {4100, 3840, 260, 220, 88, 1, 2200, 2160, 40, 18, 10, 1, 14850})
        b.i32(v);
    // Hex keeps a mismatch readable in the failure text.
    QCOMPARE(streamBytes(in).toHex(), b.bytes().toHex());
}

void TestInputInfo::externGoldenLayout()
{
    ByteBuilder b;
    // The stream does not follow the sample's numbering: inputs 6 to 9 come after the channels,
    // and extIndex 1, wallNo 13 and extValue 2 stand just before the rectangle.
    b.str("Monitor 2").i32(3).i32(4).i32(5).i32(10).i32(11).i32(12);
    b.i32(14).i32(15);
    for (int v = 16; v <= 23; ++v)
        b.i32(v);
    b.i32(24).i32(25);
    b.i32(6).i32(7).i32(8).i32(9);
    b.i32(1).i32(13).i32(2);
    b.i32(26).i32(27).i32(28).i32(29);
    QCOMPARE(streamBytes(sampleExtern()).toHex(), b.bytes().toHex());
}

void TestInputInfo::decoderAndWallGoldenLayout()
{
    StreamDecInfo d;
    d.inputIndex = 4;
    d.splitMode = 2;
    d.streams = {{QStringLiteral("rtsp://127.0.0.1/a"), QStringLiteral("cam"), 1, 0}};
    // A list goes out as an unsigned 32-bit count, here 1, followed by its entries.
    const QByteArray expected =
        ByteBuilder().i32(4).i32(2).u32(1).str("rtsp://127.0.0.1/a").str("cam").i32(1).i32(0).bytes();
    QCOMPARE(streamBytes(d).toHex(), expected.toHex());

    WallInputInfo w;
    // channelCount is 2 while the list has one entry, which shows that the stream carries the
    // list's own size apart from this field.
    w.channelCount = 2;
    w.inputs = {sampleInput()};
    const QByteArray wall = streamBytes(w);
    const QByteArray head = ByteBuilder().i32(2).i32(1).u32(1).bytes();
    QCOMPARE(wall.left(head.size()).toHex(), head.toHex());
    QCOMPARE(wall.mid(head.size()), streamBytes(sampleInput()));
}

void TestInputInfo::roundTrip_data()
{
    StreamChecks::checkColumn();
    StreamChecks::addRoundTrip("input full", sampleInput());
    StreamChecks::addRoundTrip("input default", InputInfo());
    // An invalid colour and a null string have their own forms on the stream and must not come
    // back as a valid colour or an empty string.
    InputInfo invalid = sampleInput();
    invalid.osdInfo.fontColor = QColor();
    invalid.name = QString();
    StreamChecks::addRoundTrip("input invalid colour, null name", invalid);
    InputResolutionInfo r;
    r.vPol = 0;
    r.pixelClock = -1;
    StreamChecks::addRoundTrip("resolution", r);
    WallInputInfo w;
    w.channelCount = 2;
    w.wallInputParam = 7;
    InputInfo second = sampleInput();
    second.index = 3;
    w.inputs = {sampleInput(), second};
    StreamChecks::addRoundTrip("wall inputs", w);
    StreamChecks::addRoundTrip("wall empty", WallInputInfo());
    StreamChecks::addRoundTrip("extern", sampleExtern());
    StreamChecks::addRoundTrip("extern default", ExternInfo());
    StreamChecks::addRoundTrip("decoder", sampleDecoder(5));
    StreamChecks::addRoundTrip("decoder empty", StreamDecInfo());
    StreamChecks::addRoundTrip("slot", IPCStreamInfo::emptySlot());

    QTest::newRow("input window tail kept") << Check([] {
        // Ints 22 to 26 of the window block are not in the stream.
        InputInfo target;
        // The marks -22 to -26 are in the target before the read and must still be there after it,
        // while the other fields take the sample's values.
        for (int i = 22; i < 27; ++i)
            target.boardInfo.window.data[i] = -i;
        QCOMPARE(streamRead(streamBytes(sampleInput()), target), QDataStream::Ok);
        InputInfo expected = sampleInput();
        for (int i = 22; i < 27; ++i)
            expected.boardInfo.window.data[i] = -i;
        QVERIFY(target == expected);
    });
}

void TestInputInfo::roundTrip()
{
    StreamChecks::runCheck();
}

void TestInputInfo::badInputLeavesTarget_data()
{
    StreamChecks::checkColumn();
    // Differs from the sample, so that a partly applied read would be noticed.
    InputInfo keep;
    keep.name = QStringLiteral("keep");
    StreamChecks::addCutsLeaveTarget("input", sampleInput(), keep);
    WallInputInfo w;
    w.inputs = {sampleInput(), sampleInput()};
    WallInputInfo wkeep;
    wkeep.channelCount = 9;
    wkeep.inputs = {keep};
    StreamChecks::addCutsLeaveTarget("wall inputs", w, wkeep);
    StreamChecks::addCutsLeaveTarget("extern", sampleExtern(), ExternInfo());
    StreamChecks::addCutsLeaveTarget("decoder", sampleDecoder(1), sampleDecoder(8));

    QTest::newRow("wall huge count") << Check([] {
        WallInputInfo t;
        t.channelCount = 4;
        // The count claims 0x7FFFFFFF inputs, but no bytes follow. channelCount must stay 4
        // although the stream holds a new value ahead of the count.
        const QByteArray bytes = ByteBuilder().i32(1).i32(1).u32(0x7FFFFFFF).bytes();
        QCOMPARE(streamRead(bytes, t), QDataStream::ReadCorruptData);
        QCOMPARE(t.channelCount, 4);
    });
    QTest::newRow("decoder huge count") << Check([] {
        StreamDecInfo t = sampleDecoder(3);
        // As a signed 32-bit int this count would be -2, so the row covers a size that turns
        // negative when converted.
        const QByteArray bytes = ByteBuilder().i32(1).i32(1).u32(0xFFFFFFFEu).bytes();
        QCOMPARE(streamRead(bytes, t), QDataStream::ReadCorruptData);
        QVERIFY(t == sampleDecoder(3));
    });
}

void TestInputInfo::badInputLeavesTarget()
{
    StreamChecks::runCheck();
}

void TestInputInfo::decoderListBuild()
{
    QList<InputInfo> inputs;
    // Indexes start at 10, so that an input's index cannot be mistaken for its place in the list.
    for (int i = 0; i < 3; ++i) {
        InputInfo in;
        in.index = 10 + i;
        in.ipsSplitModel = i;
        inputs.append(in);
    }
    const QList<StreamDecInfo> two = StreamDec::buildList(inputs, 2);
    QCOMPARE(two.size(), 2);
    // Record 1 comes from inputs[1], with index 11 and ipsSplitModel 1 carried over. Its sixteen
    // slots start out empty.
    QCOMPARE(two[1].inputIndex, 11);
    QCOMPARE(two[1].splitMode, 1);
    QCOMPARE(two[1].streams.size(), 16);
    for (const IPCStreamInfo &slot : two[1].streams)
        QVERIFY(slot == IPCStreamInfo::emptySlot());

    // A count beyond the wall's channels is cut rather than read past the list.
    QCOMPARE(StreamDec::buildList(inputs, 99).size(), 3);
    QCOMPARE(StreamDec::buildList(inputs, 0).size(), 0);
}

void TestInputInfo::decoderListUpdates()
{
    // Input 4 occurs twice, because setRecord() replaces both matching records and not just the
    // first.
    QList<StreamDecInfo> list{sampleDecoder(4), sampleDecoder(7), sampleDecoder(4)};
    StreamDecInfo rec = sampleDecoder(4);
    rec.splitMode = 3;
    rec.streams[0].url = QStringLiteral("rtsp://127.0.0.1/new");
    QVERIFY(StreamDec::setRecord(list, 4, rec));
    QVERIFY(list[0] == rec);
    QVERIFY(list[2] == rec); // both records of input 4
    QVERIFY(list[1] == sampleDecoder(7));
    // Returns false for an unknown input, where findRecord() would answer with record 0.
    QVERIFY(!StreamDec::setRecord(list, 99, rec));

    const QList<StreamDecInfo> before = list;
    const IPCStreamInfo entry{QStringLiteral("rtsp://127.0.0.1/cam"), QStringLiteral("cam"), 2, 1};
    // Slot 16 is one past the end, -1 is below the start and input 5 has no record. Slot updates
    // have no fallback, so the list must stay as it was.
    QVERIFY(!StreamDec::setSlot(list, 7, 16, entry));
    QVERIFY(!StreamDec::setSlot(list, 7, -1, entry));
    QVERIFY(!StreamDec::setSlot(list, 5, 0, entry));
    QCOMPARE(list, before);
    QVERIFY(StreamDec::setSlot(list, 7, 15, entry));
    QVERIFY(list[1].streams[15] == entry);
}

void TestInputInfo::decoderLookups()
{
    const QList<StreamDecInfo> list{sampleDecoder(4), sampleDecoder(7)};
    QVERIFY(StreamDec::findRecord(list, 7) == sampleDecoder(7));
    QVERIFY(StreamDec::findRecord(list, 99) == sampleDecoder(4)); // falls back to record 0
    QVERIFY(StreamDec::findRecord({}, 1) == StreamDecInfo());     // no record 0 to read
    QVERIFY(StreamDec::findSlot(list, 7, 3) == sampleDecoder(7).streams[3]);
    // The record is looked up first, with the same fallback to record 0, and then the slot. Input
    // 99 thus gives slot 3 of input 4, while a bad slot index gives the empty slot.
    QVERIFY(StreamDec::findSlot(list, 99, 3) == sampleDecoder(4).streams[3]);
    QVERIFY(StreamDec::findSlot(list, 7, 16) == IPCStreamInfo::emptySlot());
    QVERIFY(StreamDec::findSlot({}, 7, 0) == IPCStreamInfo::emptySlot());
}

// No GUI application is needed, since QColor works without one.
QTEST_GUILESS_MAIN(TestInputInfo)
#include "tst_inputinfo.moc"
