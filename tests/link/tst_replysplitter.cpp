// The receive ring and its two frame splitters, fed in steps as datagrams or serial reads would.
#include "link/receivering.h"
#include "link/replysplitter.h"
#include "tests/support/fakeprocessor.h"

#include <QTest>

using Bytes = QList<QByteArray>;
// The data tables carry Bytes as a column type, so Qt's meta-type system has to know it. The macro
// belongs at global scope, ahead of the first use.
Q_DECLARE_METATYPE(Bytes)

namespace {

// A step that is an empty array runs one parse pass instead of appending.
const QByteArray P;
// A ring of the size these cases were worked out for.
constexpr int kRing = 8192;

// The whole frame is 17 bytes, FA AF and the 15 that board() keeps, which is why the cases below
// cut it at 16 to leave one byte missing. With badSum set the frame must yield no ack.
QByteArray ack(quint8 command, bool badSum = false)
{
    return FakeProcessor::ackFrame(command, QByteArray::fromHex("0201000000000000"), badSum);
}

// The 15 bytes the scanner hands on: the ack without FA AF.
QByteArray board(quint8 command)
{
    return ack(command).mid(2);
}

// What a run of steps gave. Texts and acks sit in separate lists, each in arrival order, so the
// order between the two kinds is not checked. dropped counts refused appends, not bytes or frames.
struct Outcome
{
    Bytes texts;
    Bytes acks;
    int dropped = 0;
};

// Ring and splitter belong to the caller, so unread bytes and an open frame carry over from one
// call to the next.
Outcome run(ReceiveRing &ring, ReplySplitter &splitter, const Bytes &steps)
{
    Outcome o;
    auto pass = [&] {
        const ReplyFrames f = splitter.parse();
        o.texts += f.texts;
        o.acks += f.acks;
    };
    for (const QByteArray &s : steps) {
        if (s.isEmpty())
            pass();
        else if (!ring.append(s.constData(), s.size()))
            ++o.dropped;
    }
    // Closing pass, so a case need not end in P. Where one does, this second pass has no new bytes
    // and must not hand out a frame twice.
    pass();
    return o;
}

} // namespace

// Everything runs synchronously on one thread: append, parse, compare. Each case builds its own
// ring and splitter, so no half-read frame leaks into the next one.
class TestReplySplitter : public QObject
{
    Q_OBJECT
private slots:
    void frames_data();
    void frames();
    void wrapsAroundTheRing();
    void neverOverwritesUnreadBytes();
};

void TestReplySplitter::frames_data()
{
    QTest::addColumn<Bytes>("steps");
    QTest::addColumn<Bytes>("texts");
    QTest::addColumn<Bytes>("acks");
    QTest::addColumn<int>("droppedRuns");

    const QByteArray good = ack(0x5A);
    QTest::newRow("garbage around a frame")
        << Bytes{"xx<linkstate,network>yy"} << Bytes{"<linkstate,network>"} << Bytes{} << 0;
    QTest::newRow("second < restarts the frame") << Bytes{"<ab<cd>"} << Bytes{"<cd>"} << Bytes{} << 0;
    // Four bytes, brackets included, is the shortest text passed on.
    QTest::newRow("3-byte frame dropped, 4-byte passed")
        << Bytes{"<a><ab>"} << Bytes{"<ab>"} << Bytes{} << 0;
    QTest::newRow("> outside a frame ignored") << Bytes{"a>>b<cd>>"} << Bytes{"<cd>"} << Bytes{} << 0;
    QTest::newRow("frame split over three reads")
        << Bytes{"zz<link", P, "state,net", P, "work>"} << Bytes{"<linkstate,network>"} << Bytes{} << 0;
    QTest::newRow("two frames in one read, in order")
        << Bytes{"<a,1><b,2>"} << Bytes{"<a,1>", "<b,2>"} << Bytes{} << 0;
    QTest::newRow("ack frame") << Bytes{good} << Bytes{} << Bytes{board(0x5A)} << 0;
    QTest::newRow("bad checksum then good ack")
        << Bytes{ack(0x5A, true) + good} << Bytes{} << Bytes{board(0x5A)} << 0;
    QTest::newRow("ack of another command consumed, not passed")
        << Bytes{ack(0x53) + good} << Bytes{} << Bytes{board(0x5A)} << 0;
    // The third byte is 10 here, so this is no ack. The scanner must move on without swallowing
    // the good frame right behind it.
    QTest::newRow("FA AF without 0F skipped")
        << Bytes{QByteArray::fromHex("faaf10") + good} << Bytes{} << Bytes{board(0x5A)} << 0;
    QTest::newRow("ack split over reads")
        << Bytes{good.left(10), P, good.mid(10), P} << Bytes{} << Bytes{board(0x5A)} << 0;
    // Two passes over 16 of the 17 bytes must neither report the ack nor discard its front, or the
    // last byte would complete nothing.
    QTest::newRow("ack waits for its last byte")
        << Bytes{good.left(16), P, P, good.mid(16)} << Bytes{} << Bytes{board(0x5A)} << 0;
    QTest::newRow("texts and acks interleaved")
        << Bytes{"<a,1>" + good + "<b,2>" + good}
        << Bytes{"<a,1>", "<b,2>"} << Bytes{board(0x5A), board(0x5A)} << 0;
    // Both scanners see every byte: an ack inside an open text frame is also part of that frame.
    QTest::newRow("ack inside a text frame split across datagrams")
        << Bytes{"<sys", P, good, P, "state>"} << Bytes{"<sys" + good + "state>"}
        << Bytes{board(0x5A)} << 0;
    QTest::newRow("ack too short at the end stays unread")
        << Bytes{good.left(16)} << Bytes{} << Bytes{} << 0;

    // Limits: frame length and ring room.
    const QByteArray longest = '<' + QByteArray(ReplySplitter::kMaxTextFrame - 2, 'a') + '>';
    // One byte over the limit: '<', 4098 letters and '>' make 4100, where the longest allowed is
    // 4099.
    const QByteArray tooLong = '<' + QByteArray(ReplySplitter::kMaxTextFrame - 1, 'a') + '>';
    QTest::newRow("4099-byte frame whole") << Bytes{longest} << Bytes{longest} << Bytes{} << 0;
    QTest::newRow("4100-byte frame dropped, next arrives")
        << Bytes{tooLong + "<ok,1>"} << Bytes{"<ok,1>"} << Bytes{} << 0;
    // No single read exceeds the limit (3000 and 1100 bytes), so the length has to be counted
    // across passes.
    QTest::newRow("over-long frame over several reads")
        << Bytes{tooLong.left(3000), P, tooLong.mid(3000), P, "<ok,2>"} << Bytes{"<ok,2>"} << Bytes{} << 0;
    // left(4200) takes all 4100 bytes, so "x>" comes after the frame's own '>' and must not turn
    // into a text.
    QTest::newRow("over-long tail is no frame of its own")
        << Bytes{tooLong.left(4200) + "x>", "<ok,3>"} << Bytes{"<ok,3>"} << Bytes{} << 0;
    QTest::newRow("run larger than the ring dropped")
        << Bytes{QByteArray(kRing + 10, 'x'), P, "<ok,4>"} << Bytes{"<ok,4>"} << Bytes{} << 1;
    // Each run is 5005 bytes and no pass frees room between them: 10010 exceeds the 8191 the ring
    // can hold. The second run is refused whole, so "<b,2>" is lost with it.
    QTest::newRow("two runs that do not fit together")
        << Bytes{"<a,1>" + QByteArray(5000, 'y'), "<b,2>" + QByteArray(5000, 'y'), P, "<ok,5>"}
        << Bytes{"<a,1>", "<ok,5>"} << Bytes{} << 1;
    // The gap ends the open frame. Joining "<partial" to "tail>" would give a text that was not
    // sent that way.
    QTest::newRow("open frame cut by an overflow is dropped")
        << Bytes{"<partial", P, QByteArray(9000, 'z'), "tail>", P, "rest>", "<ok,6>"}
        << Bytes{"<ok,6>"} << Bytes{} << 1;
    QTest::newRow("frame right after a dropped run is kept")
        << Bytes{QByteArray(9000, 'x'), "<ok,7>"} << Bytes{"<ok,7>"} << Bytes{} << 1;
    // Both gaps lie unread when the closing pass runs, so each must be remembered at its own
    // place: "b>" may not finish "<a", and "<c,1>" starts afresh.
    QTest::newRow("two gaps before one pass")
        << Bytes{"<a", P, QByteArray(9000, 'x'), "b>", QByteArray(9000, 'x'), "<c,1>"}
        << Bytes{"<c,1>"} << Bytes{} << 2;
    // The ack was stored before the gap but is parsed only after it. The gap drops the open text
    // "<a", not the complete ack.
    QTest::newRow("binary frame before a gap still found")
        << Bytes{"<a" + ack(0x5A), QByteArray(9000, 'x'), "<d,1>"} << Bytes{"<d,1>"} << Bytes{board(0x5A)} << 1;
    // The ring holds one byte less than its size: 5 + 8186 = 8191 bytes fit.
    QTest::newRow("ring filled exactly")
        << Bytes{"<a,1>" + QByteArray((kRing - 1) - 5, 'q')} << Bytes{"<a,1>"} << Bytes{} << 0;
}

void TestReplySplitter::frames()
{
    QFETCH(Bytes, steps);
    QFETCH(Bytes, texts);
    QFETCH(Bytes, acks);
    QFETCH(int, droppedRuns);
    ReceiveRing ring(kRing);
    ReplySplitter splitter(ring);
    const Outcome o = run(ring, splitter, steps);
    QCOMPARE(o.texts, texts);
    QCOMPARE(o.acks, acks);
    QCOMPARE(o.dropped, droppedRuns);
}

void TestReplySplitter::wrapsAroundTheRing()
{
    // Move the write index close to the end, then send frames of both kinds across the wrap.
    ReceiveRing ring(kRing);
    ReplySplitter splitter(ring);
    Bytes steps;
    for (int i = 0; i < 8; ++i)
        steps << QByteArray(1000, 'g') << P;
    // Only 12 bytes remain before the end, so the 19-byte linkstate frame is split 12 and 7 by the
    // wrap. Without the passes 8180 bytes would still be unread and the next run, 41 bytes, would
    // not fit.
    steps << QByteArray(180, 'g') << P; // write index now 8180
    steps << "<linkstate,network>" + ack(0x5A) + "<b,2>";
    const Outcome o = run(ring, splitter, steps);
    QCOMPARE(o.texts, (Bytes{"<linkstate,network>", "<b,2>"}));
    QCOMPARE(o.acks, Bytes{board(0x5A)});

    // Many laps: nothing is lost when the reader keeps up.
    Bytes laps;
    Bytes expected;
    for (int i = 0; i < 300; ++i) {
        const QByteArray f = "<lap," + QByteArray::number(i) + ">";
        // The filler takes on every byte value as i grows. At i = 60 it is 97 times '<', each
        // restarting the frame, and at 62 it is '>' outside a frame; neither may disturb the text
        // behind it.
        laps << QByteArray(97, char(i)) + f << P;
        expected << f;
    }
    const Outcome many = run(ring, splitter, laps);
    QCOMPARE(many.texts, expected);
    QCOMPARE(many.dropped, 0);
}

void TestReplySplitter::neverOverwritesUnreadBytes()
{
    ReceiveRing ring(kRing);
    ReplySplitter splitter(ring);
    QVERIFY(ring.append("<keep,1>", 8));
    // 8184 bytes beside the 8 unread make 8192, one more than fits. The append must refuse them
    // all rather than store a part.
    const QByteArray big((kRing - 1) - 7, 'x');
    QVERIFY(!ring.append(big.constData(), big.size()));
    QCOMPARE(ring.unread(), 8);
    // What fits beside the unread bytes still goes in.
    QVERIFY(ring.append("<c,2>", 5));
    const ReplyFrames f = splitter.parse();
    QCOMPARE(f.texts, (Bytes{"<keep,1>", "<c,2>"}));
    // The binary scanner holds back what could still be the front of an ack.
    QCOMPARE(ring.unread(), 5);
    // 5 + 8186 fills the ring to its last usable byte, so even one more is refused.
    const QByteArray rest((kRing - 1) - 5, 'y');
    QVERIFY(ring.append(rest.constData(), rest.size()));
    QVERIFY(!ring.append("z", 1));
}

// No application object is created: ring and splitter are called directly and need no event loop.
QTEST_APPLESS_MAIN(TestReplySplitter)
#include "tst_replysplitter.moc"
