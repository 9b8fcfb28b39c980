// The frames of the external matrix and the monitor boards, the switching table and the grid.
#include "matrix/externframes.h"

#include <QTest>

namespace {

// Sets just the three fields the board frames are checked on here; the rest of the record keeps
// its defaults.
ExternInfo record(int firstBoardChannel, int machine, int board)
{
    ExternInfo r;
    r.channels[0].local = firstBoardChannel;
    r.machineNo = machine;
    r.boardNo = board;
    return r;
}

} // namespace

// Checks bytes and geometry with no page, link or stored settings behind them. A slot ending in
// _data supplies the rows, and the slot of the same name runs once per row.
class TestExternFrames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void outputChannel_data();
    void outputChannel();
    void maskAndLevel_data();
    void maskAndLevel();
    void boardFrames_data();
    void boardFrames();
    void sourceNumber();
    void switchingFrames_data();
    void switchingFrames();
    void tableRefusesPlacesOutside();
    void tileArea_data();
    void tileArea();
};

void TestExternFrames::outputChannel_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("channel");
    QTest::newRow("mask 1, pair 0") << 1 << 11;
    QTest::newRow("mask 2, pair 1") << 2 << 12;
    QTest::newRow("mask 4, pair 2") << 4 << 13;
    QTest::newRow("mask 8, pair 3") << 8 << 14;
    QTest::newRow("mask 3, none") << 3 << 0;
    QTest::newRow("mask 0, none") << 0 << 0;
}

void TestExternFrames::outputChannel()
{
    QFETCH(int, mask);
    ExternInfo r;
    // Pair i gets 11 + i as its second number, so the answer shows which pair was picked: mask 4
    // is bit 2 and must give 13.
    for (int i = 0; i < 4; ++i)
        r.channels[size_t(i)] = ExternChannel{i + 1, 11 + i};
    r.outputBit = mask;
    QTEST(ExternFrames::outputChannel(r), "channel");
}

// Board channel n sets bit n - 1 of the mask and the same bit four places higher in the level, so
// channel 3 gives 0x04 and 0x40. Channel 0 counts as channel 1.
void TestExternFrames::maskAndLevel_data()
{
    QTest::addColumn<int>("boardChannel");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("level");
    QTest::newRow("1") << 1 << 0x01 << 0x10;
    QTest::newRow("2") << 2 << 0x02 << 0x20;
    QTest::newRow("3") << 3 << 0x04 << 0x40;
    QTest::newRow("4") << 4 << 0x08 << 0x80;
    QTest::newRow("0") << 0 << 0x01 << 0x10;
}

void TestExternFrames::maskAndLevel()
{
    QFETCH(int, boardChannel);
    const ExternInfo r = record(boardChannel, 2, 0);
    QTEST(ExternFrames::boardMaskByte(r), "mask");
    QTEST(ExternFrames::levelByte(r), "level");
}

void TestExternFrames::boardFrames_data()
{
    QTest::addColumn<QList<int>>("frame");
    QTest::addColumn<QString>("hex");
    const ExternInfo mout = record(3, 2, 0);
    QTest::newRow("1366x768 on a MOUT board")
        << ExternFrames::resolutionFrame(mout, ExternFrames::boardMaskByte(mout), 4) << "faaf020b0404000000000000020000";
    QTest::newRow("PJ resolution mask") << ExternFrames::resolutionFrame(record(1, 1, 3), 0xFF, 7)
                                        << "faaf020bff07000000000000010300";
    QTest::newRow("matrix source YPbPr") << ExternFrames::sourceFrame(mout, 3, 0) << "faaf020a0403000000000000020000";
    QTest::newRow("monitor source, wall 3") << ExternFrames::sourceFrame(record(2, 1, 1), 5, 3)
                                            << "faaf020a0205000000000000010103";
    QRect capture;
    // setCoords takes the edges themselves, so right is exactly 1820 (0x071c) and bottom 1030
    // (0x0406), which stand high byte first in the frame. A rectangle given by width would have
    // its right edge at left + width - 1.
    capture.setCoords(100, 50, 1820, 1030);
    QTest::newRow("capture margins") << ExternFrames::captureFrame(record(1, 1, 0), capture)
                                     << "faaf02181064003207 1c0406010000";
    // 300 is 0x12c, so the machine byte is 2c.
    QTest::newRow("machine past a byte keeps its low 8 bits") << ExternFrames::sourceFrame(record(1, 300, 1), 1, 0)
                                                               << "faaf020a01010000000000002c0100";
}

void TestExternFrames::boardFrames()
{
    QFETCH(QList<int>, frame);
    QFETCH(QString, hex);
    hex.remove(' ');
    QCOMPARE(frame.size(), 15);
    QCOMPARE(ExternFrames::hexText(frame), hex);
    QCOMPARE(ExternFrames::toBytes(frame).toHex(), hex.toLatin1());
}

// A second argument of -1 leaves the input number as it is. The other results fit 5000 + 5 * input
// + second: 5000 + 10 + 1 = 5011.
void TestExternFrames::sourceNumber()
{
    QCOMPARE(ExternFrames::sourceNumber(2, 1), 5011);
    QCOMPARE(ExternFrames::sourceNumber(7, -1), 7);
    QCOMPARE(ExternFrames::sourceNumber(0, 4), 5004);
}

// A table row holds 8 channels and a group 18 rows, 144 channels in all. Channel 150 is therefore
// place 6 of row 0 in group 1. Channel 575 is 143 within group 3, so row 17 (0x11), place 7, and
// the row byte is 0x91 with the 0x80 mark.
void TestExternFrames::switchingFrames_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("input 0 onto channel 9") << 9 << 1 << QByteArray::fromHex("f00f03090281 0001000000000000");
    QTest::newRow("input 3 onto channel 1") << 1 << 4 << QByteArray::fromHex("f00f03090280 0004000000000000");
    QTest::newRow("channel 150 runs on into group 1")
        << 150 << 3 << QByteArray::fromHex("f00f03090280 0000000000000300");
    QTest::newRow("last channel 575") << 575 << 9 << QByteArray::fromHex("f00f03090291 0000000000000009");
}

void TestExternFrames::switchingFrames()
{
    QFETCH(int, channel);
    QFETCH(int, value);
    QFETCH(QByteArray, frame);
    ChannelTable t;
    QVERIFY(t.store(0, channel, value));
    QVERIFY(!t.isZero());
    const QList<QByteArray> frames = t.takeFrames(2);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.first().toHex(), frame.toHex());
    // Taking the frames empties the table, so the next switch does not send this one again.
    QVERIFY(t.isZero());
}

void TestExternFrames::tableRefusesPlacesOutside()
{
    ChannelTable t;
    QVERIFY(!t.store(0, -1, 1));
    QVERIFY(!t.store(0, 576, 1));
    // Groups and channels add up before the limit is checked: 144 + 432 is 576, one past the last
    // channel, and group 4 starts there too.
    QVERIFY(!t.store(1, 432, 1));
    QVERIFY(!t.store(4, 0, 1));
    QVERIFY(t.isZero());
    QVERIFY(t.takeFrames(1).isEmpty());
    // Two rows of one group: the earlier one knows a later row holds data.
    QVERIFY(t.store(0, 2, 5));
    QVERIFY(t.store(0, 20, 6));
    const QList<QByteArray> frames = t.takeFrames(1);
    // Channel 20 is row 2, place 4. The empty row 1 gets no frame, and the 0x80 mark stands on the
    // last row alone: 0x00, then 0x82.
    QCOMPARE(frames.size(), 2);
    QCOMPARE(quint8(frames.at(0).at(5)), quint8(0x00));
    QCOMPARE(quint8(frames.at(1).at(5)), quint8(0x82));
}

void TestExternFrames::tileArea_data()
{
    QTest::addColumn<QSize>("page");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QRect>("area");
    QTest::newRow("height limits") << QSize(899, 521) << 2 << 2 << QRect(126, 2, 648, 516);
    // The area keeps 2 pixels free on the limiting side, 800 - 4 = 796, and is centred on the
    // other: (900 - 318) / 2 = 291.
    QTest::newRow("width limits") << QSize(800, 900) << 2 << 1 << QRect(2, 291, 796, 318);
    QTest::newRow("no columns") << QSize(800, 600) << 0 << 2 << QRect();
}

void TestExternFrames::tileArea()
{
    QFETCH(QSize, page);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QTEST(ExternFrames::tileArea(page.width(), page.height(), columns, rows), "area");
}

// No widget is made here, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestExternFrames)
#include "tst_externframes.moc"
