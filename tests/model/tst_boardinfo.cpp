#include <QDataStream>
#include <QTest>

#include "model/boardinfo.h"
#include "tests/support/bytebuilder.h"
#include "tests/support/streamchecks.h"

class TestBoardInfo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void basicBlockGoldenBytes();
    void windowBlockStreamsTwentyTwoInts();
    void panelGoldenBytes();
    void prevEchoGoldenBytesAndDefaults();
    void roundTrip_data();
    void roundTrip();
    void badInputLeavesTarget_data();
    void badInputLeavesTarget();
    void hugeChannelCountRefused();
    void linkDefaults();
};

static PanelInfo preset1080()
{
    PanelInfo p;
    p.name = QStringLiteral("1920x1080 60.00Hz");
    p.resolutionCode = 1;
    p.hTotal = 2200;
    p.hActive = 1920;
    p.hSyncBack = 192;
    p.hSync = 44;
    p.hFlag = 0;
    p.vTotal = 1125;
    p.vActive = 1080;
    p.vSyncBack = 42;
    p.vSync = 6;
    p.vFlag = 0;
    p.refresh = 60.0f;
    return p;
}

static BoardInfo sampleBoard()
{
    BoardInfo b;
    for (int i = 0; i < BoardBasicInfo::Count; ++i)
        b.basic.data[i] = 100 + i;
    for (int i = 0; i < BoardWindowInfo::StreamedCount; ++i)
        b.window.data[i] = -200 - i;
    b.boardIndex = 7;
    b.ddcParamA = -1;
    b.ddcParamB = 0x7FFFFFFF;
    for (int i = 0; i < BoardInfo::DdcCount; ++i)
        b.ddc[i] = (i * 37) & 0xFF;
    return b;
}

void TestBoardInfo::basicBlockGoldenBytes()
{
    BoardBasicInfo b;
    for (int i = 0; i < 16; ++i)
        b.data[i] = i + 1;
    ByteBuilder expected;
    for (int v = 2; v <= 16; ++v)
        expected.i32(v);
    expected.i32(1);
    const QByteArray bytes = streamBytes(b);
    QCOMPARE(bytes.toHex(), expected.bytes().toHex());

    BoardBasicInfo back;
    QCOMPARE(streamRead(bytes, back), QDataStream::Ok);
    QCOMPARE(back, b);
}

void TestBoardInfo::windowBlockStreamsTwentyTwoInts()
{
    BoardWindowInfo w;
    for (int i = 0; i < BoardWindowInfo::Count; ++i)
        w.data[i] = i + 1;
    ByteBuilder expected;
    for (int v = 2; v <= 22; ++v)
        expected.i32(v);
    expected.i32(1);
    const QByteArray bytes = streamBytes(w);
    QCOMPARE(bytes.size(), 22 * 4);
    QCOMPARE(bytes.toHex(), expected.bytes().toHex());

    // Ints 22 to 26 are not in the stream: the reader leaves them as the target had them.
    BoardWindowInfo target;
    for (int i = 0; i < BoardWindowInfo::Count; ++i)
        target.data[i] = -9;
    QCOMPARE(streamRead(bytes, target), QDataStream::Ok);
    for (int i = 0; i < 22; ++i)
        QCOMPARE(target.data[i], i + 1);
    for (int i = 22; i < 27; ++i)
        QCOMPARE(target.data[i], -9);
}

void TestBoardInfo::panelGoldenBytes()
{
    const QByteArray expected = ByteBuilder()
                                    .str(QStringLiteral("1920x1080 60.00Hz"))
                                    .i32(1)
                                    .i32(2200).i32(1920).i32(192).i32(44).i32(0)
                                    .i32(1125).i32(1080).i32(42).i32(6).i32(0)
                                    .raw(QByteArray::fromHex("404E000000000000"))
                                    .bytes();
    const QByteArray bytes = streamBytes(preset1080());
    QCOMPARE(bytes.toHex(), expected.toHex());
    QCOMPARE(bytes.size(), 4 + 34 + 11 * 4 + 8);

    // A stream set to single precision still writes the refresh rate as a double.
    QByteArray single;
    {
        QDataStream s(&single, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_5_2);
        s.setFloatingPointPrecision(QDataStream::SinglePrecision);
        s << preset1080();
    }
    QCOMPARE(single.toHex(), expected.toHex());
}

void TestBoardInfo::prevEchoGoldenBytesAndDefaults()
{
    const PrevEchoInfo def;
    QCOMPARE(def.boardID, 1);
    QCOMPARE(def.ip, QStringLiteral("0.0.0.0"));
    QCOMPARE(def.mask, QStringLiteral("255.255.255.0"));
    QCOMPARE(def.gateway, QStringLiteral("192.168.3.1"));
    QCOMPARE(def.peFlagA, false);
    QCOMPARE(def.showMode, 0);
    QCOMPARE(def.cardType, 2);
    QCOMPARE(def.peFlagB, true);
    for (const PrevEchoStreamInfo &st : def.streams) {
        QCOMPARE(st.enabled, false);
        QCOMPARE(st.channels, (QList<int>{-1, -1, -1, -1}));
    }

    PrevEchoInfo p = def;
    p.streams[1].enabled = true;
    p.streams[1].channels = {3, 9};
    p.streams[3].channels.clear();
    ByteBuilder expected;
    expected.i32(1).str("0.0.0.0").str("255.255.255.0").str("192.168.3.1").boolean(false)
        .i32(0).i32(2).boolean(true);
    expected.boolean(false).u32(4).i32(-1).i32(-1).i32(-1).i32(-1);
    expected.boolean(true).u32(2).i32(3).i32(9);
    expected.boolean(false).u32(4).i32(-1).i32(-1).i32(-1).i32(-1);
    expected.boolean(false).u32(0);
    QCOMPARE(streamBytes(p).toHex(), expected.bytes().toHex());
}

void TestBoardInfo::roundTrip_data()
{
    StreamChecks::checkColumn();

    BoardBasicInfo basic;
    for (int i = 0; i < 16; ++i)
        basic.data[i] = i * i - 50;
    StreamChecks::addRoundTrip("basic", basic);
    StreamChecks::addRoundTrip("basic zero", BoardBasicInfo());
    StreamChecks::addRoundTrip("board", sampleBoard());
    StreamChecks::addRoundTrip("board zero", BoardInfo());
    StreamChecks::addRoundTrip("panel 1080", preset1080());
    PanelInfo custom = preset1080();
    custom.name = QString(); // a null name survives
    custom.refresh = 59.94f;
    custom.resolutionCode = 31;
    StreamChecks::addRoundTrip("panel custom", custom);
    StreamChecks::addRoundTrip("prevecho default", PrevEchoInfo());
    PrevEchoInfo pe;
    pe.boardID = 3;
    pe.ip = QStringLiteral("127.0.0.1");
    pe.mask = QString();
    pe.gateway = QStringLiteral("");
    pe.peFlagA = true;
    pe.showMode = 1;
    pe.cardType = 0;
    pe.peFlagB = false;
    pe.streams[0] = {true, {1, 2, 3, 4, 5, 6, 7, 8}};
    pe.streams[2] = {true, {}};
    StreamChecks::addRoundTrip("prevecho edited", pe);
}

void TestBoardInfo::roundTrip()
{
    StreamChecks::runCheck();
}

void TestBoardInfo::badInputLeavesTarget_data()
{
    StreamChecks::checkColumn();

    // Every cut of a valid stream, and a foreign stream, leaves the target as it was.
    StreamChecks::addCutsLeaveTarget("basic", BoardBasicInfo{{{1, 2, 3}}}, BoardBasicInfo{{{9, 9, 9}}});
    StreamChecks::addCutsLeaveTarget("window", BoardWindowInfo{{{1, 2, 3}}}, BoardWindowInfo{{{9, 9, 9}}});
    StreamChecks::addCutsLeaveTarget("board", sampleBoard(), BoardInfo());
    PanelInfo target;
    target.name = QStringLiteral("keep");
    StreamChecks::addCutsLeaveTarget("panel", preset1080(), target);
    PrevEchoInfo pe;
    pe.ip = QStringLiteral("127.0.0.2");
    StreamChecks::addCutsLeaveTarget("prevecho", pe, PrevEchoInfo());

    QTest::newRow("panel from foreign bytes") << Check([] {
        // A string length that runs past the end of the data.
        const QByteArray foreign = ByteBuilder().u32(0x00100000).i32(1).bytes();
        PanelInfo t = preset1080();
        QVERIFY(streamRead(foreign, t) != QDataStream::Ok);
        QVERIFY(t == preset1080());
    });
}

void TestBoardInfo::badInputLeavesTarget()
{
    StreamChecks::runCheck();
}

void TestBoardInfo::hugeChannelCountRefused()
{
    ByteBuilder b;
    b.i32(1).str("0.0.0.0").str("255.255.255.0").str("192.168.3.1").boolean(false)
        .i32(0).i32(2).boolean(true);
    b.boolean(true).u32(0xFFFFFFF0u); // and no elements follow
    PrevEchoInfo target;
    target.boardID = 42;
    const PrevEchoInfo before = target;
    // Corrupt data, not a read past the end: the count was refused before any element read.
    QCOMPARE(streamRead(b.bytes(), target), QDataStream::ReadCorruptData);
    QVERIFY(target == before);
}

void TestBoardInfo::linkDefaults()
{
    const SerialInfo serial;
    QCOMPARE(serial.portName, QStringLiteral("COM1"));
    QCOMPARE(serial.baudRate, 115200);
    QCOMPARE(serial.interval, 1);
    QCOMPARE(serial.delay, 1);
    const NetworkInfo net;
    QCOMPARE(net.ip, QStringLiteral("192.168.3.100"));
    QCOMPARE(net.port, 5000);
    QCOMPARE(net.interval, 1);
    QCOMPARE(net.delay, 1);

    const QList<PrevEchoInfo> list = PrevEchoInfo::defaultList();
    QCOMPARE(list.size(), 1);
    QVERIFY(list.first() == PrevEchoInfo());
}

QTEST_GUILESS_MAIN(TestBoardInfo)
#include "tst_boardinfo.moc"
