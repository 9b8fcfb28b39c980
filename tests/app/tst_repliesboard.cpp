/*
 * Sends single board answers through run() and checks where they land in the Globals store and
 * what the returned Effects ask for. The answers come in three forms, basic, window and DDC, and
 * each has its own rule for which list takes the data and whether the owner or the current wall
 * matters. The tests share that global store, so init() refills it before each one and each data
 * row. The two code tables are tested directly as well, because basic answers pass their class and
 * source codes through them.
 */
#include <QTest>

#include "app/replies.h"
#include "tests/app/replytables.h"

using ReplyTables::ddcFrame;
using ReplyTables::run;
using ReplyTables::windowFrame;
using Replies::BoardSignal;
using Replies::Context;
using Replies::Effects;

namespace {

// A basic answer: owner, index, board ID, field 3, class code, source code, then 8 values
// (fields 6 to 13) and, for the 20-field form, 6 unused fields.
QString basicFrame(const QString &owner, int index, int classCode, int sourceCode, bool identity)
{
    // The values 60 to 67 all differ, so a field stored one place off fails the comparison. For
    // "input", 3, 130, 8 the fields after the name are input,3,31,32,130,8 and then 60 to 67,
    // which makes 14.
    QString f = QString("<board,%1,%2,31,32,%3,%4,60,61,62,63,64,65,66,67")
                    .arg(owner).arg(index).arg(classCode).arg(sourceCode);
    // Six more fields bring the 14 to 20; this longer form is the one that also updates the input
    // itself.
    if (identity)
        f += ",0,0,0,0,0,0";
    return f + ">";
}

} // namespace

class TestRepliesBoard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();

    void codeTables_data();
    void codeTables();
    void basicInputBlock();
    void basicKeepsUnsentInts();
    void identityUpdatesTheInput();
    void basicOutputAndOtherOwner_data();
    void basicOutputAndOtherOwner();
    void windowBlockGoesToFirstWall();
    void windowBlockOfOutput();
    void ddcAnswer_data();
    void ddcAnswer();
};

void TestRepliesBoard::init()
{
    ReplyTables::defaultStore(2);
}

// The class rows probe both ends of the accepted ranges: 1 to 7 and 129 to 135 are classes, while
// 0, 8, 128 and 136 are not. The kinds do not follow the order of the codes: 0 gives 5, 5 gives 10
// and 8 gives 7. Where a flag is false, the number after it is not compared.
void TestRepliesBoard::codeTables_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("isClass");
    QTest::addColumn<int>("boardClass");
    QTest::addColumn<bool>("isKind");
    QTest::addColumn<int>("kind");
    QTest::newRow("0") << 0 << false << 0 << true << 5;
    QTest::newRow("1") << 1 << true << 1 << true << 4;
    QTest::newRow("2") << 2 << true << 2 << true << 1;
    QTest::newRow("3") << 3 << true << 3 << true << 2;
    QTest::newRow("4") << 4 << true << 4 << true << 3;
    QTest::newRow("5") << 5 << true << 5 << true << 10;
    QTest::newRow("6") << 6 << true << 6 << true << 6;
    QTest::newRow("7") << 7 << true << 7 << true << 8;
    QTest::newRow("8") << 8 << false << 0 << true << 7;
    QTest::newRow("9") << 9 << false << 0 << false << 0;
    QTest::newRow("-1") << -1 << false << 0 << false << 0;
    QTest::newRow("128") << 128 << false << 0 << false << 0;
    QTest::newRow("129") << 129 << true << 129 << false << 0;
    QTest::newRow("135") << 135 << true << 135 << false << 0;
    QTest::newRow("136") << 136 << false << 0 << false << 0;
}

void TestRepliesBoard::codeTables()
{
    QFETCH(int, code);
    QFETCH(bool, isClass);
    QFETCH(int, boardClass);
    QFETCH(bool, isKind);
    QFETCH(int, kind);
    int c = 0;
    int k = 0;
    QCOMPARE(Replies::boardClassOf(code, &c), isClass);
    // The value is checked only after a match, so nothing here fixes what a refused code leaves in
    // the out parameter.
    if (isClass)
        QCOMPARE(c, boardClass);
    QCOMPARE(Replies::sourceKindOf(code, &k), isKind);
    if (isKind)
        QCOMPARE(k, kind);
}

void TestRepliesBoard::basicInputBlock()
{
    Context ctx;
    ctx.workState = 1;
    const InputInfo before = Globals::getInputInfo(1, 3);
    const Effects e = run(basicFrame("input", 3, 130, 8, false), ctx);
    QVERIFY(e.applied);
    QCOMPARE(e.boardSignal, BoardSignal::ReturnInfo);
    QVERIFY(!e.rebuildInputTree);
    QCOMPARE(Globals::getReturnBoardCount(), 1);
    const BoardBasicInfo b = Globals::getInputBoardBasicInfo(1, 3);
    // Ints 1, 2 and 15 have no field in the answer and stay 0. Class code 130 is stored as sent,
    // but source code 8 is stored as its kind, 7. The eight values fill ints 7 to 14.
    const std::array<int, 16> expected{3, 0, 0, 31, 32, 130, 7, 60, 61, 62, 63, 64, 65, 66, 67, 0};
    QCOMPARE(b.data, expected);
    // The 14-field answer does not touch the channel's own source.
    QCOMPARE(Globals::getInputInfo(1, 3).source, before.source);
    // Channel 3 of wall 0 stays empty: the current wall, 1, chose the destination.
    QCOMPARE(Globals::getInputBoardBasicInfo(0, 3), BoardBasicInfo{});
}

// Class code 200 and source code 9 are refused, so the stored 3 and 5 must survive while the rest
// of the answer is still applied. Ints 1 and 15 are kept because the answer has no field for them.
void TestRepliesBoard::basicKeepsUnsentInts()
{
    BoardBasicInfo stored;
    stored.data[1] = 11;
    stored.data[5] = 3;
    stored.data[6] = 5;
    stored.data[15] = 15;
    Globals::setInputBoardBasicInfo(stored, 0, 0);
    QVERIFY(run(basicFrame("input", 0, 200, 9, false)).applied);
    const BoardBasicInfo b = Globals::getInputBoardBasicInfo(0, 0);
    QCOMPARE(b.data[1], 11);
    QCOMPARE(b.data[5], 3);
    QCOMPARE(b.data[6], 5);
    QCOMPARE(b.data[15], 15);
    QCOMPARE(b.data[7], 60);
}

// With 20 fields the input takes over the board ID 31, the class code 4 as its type and the source
// kind 7 (from code 8), and the input tree has to be rebuilt.
void TestRepliesBoard::identityUpdatesTheInput()
{
    Context ctx;
    ctx.workState = 1;
    const Effects e = run(basicFrame("input", 2, 4, 8, true), ctx);
    QVERIFY(e.applied);
    QVERIFY(e.rebuildInputTree);
    QCOMPARE(e.boardSignal, BoardSignal::ReturnInfo);
    const InputInfo in = Globals::getInputInfo(1, 2);
    QCOMPARE(in.source, 7);
    QCOMPARE(in.boardID, 31);
    QCOMPARE(in.type, 4);
    QCOMPARE(in.boardInfo.basic.data[6], 7);
    QCOMPARE(Globals::getReturnBoardCount(), 1);
}

// Only the owner "output" gets the block stored. An answer of another owner is still applied,
// counted and signalled, whatever its length.
void TestRepliesBoard::basicOutputAndOtherOwner_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("identity");
    QTest::addColumn<bool>("storedOutput");
    QTest::newRow("output, 14 fields") << "output" << false << true;
    QTest::newRow("output, 20 fields") << "output" << true << true;
    QTest::newRow("other owner, 14 fields") << "slot" << false << false;
    QTest::newRow("other owner, 20 fields") << "slot" << true << false;
}

void TestRepliesBoard::basicOutputAndOtherOwner()
{
    QFETCH(QString, owner);
    QFETCH(bool, identity);
    QFETCH(bool, storedOutput);
    // The bytes of the whole input list are compared, since the 20-field form changes an input
    // when the owner is "input" and must not do so here.
    const QByteArray inputs = StoreSnapshot::listBytes(Globals::wallInputList);
    const Effects e = run(basicFrame(owner, 5, 1, 0, identity));
    QVERIFY(e.applied);
    QCOMPARE(e.boardSignal, BoardSignal::ReturnInfo);
    QCOMPARE(Globals::getReturnBoardCount(), 1);
    // Class code 1 serves as the mark of a stored block, so one comparison covers both the stored
    // and the ignored rows.
    QCOMPARE(Globals::getOutputBoardBasicInfo(5).data[5] == 1, storedOutput);
    QCOMPARE(StoreSnapshot::listBytes(Globals::wallInputList), inputs);
}

// Unlike a basic answer, a window answer for an input ignores the current wall: with wall 1
// current it still goes to wall 0.
void TestRepliesBoard::windowBlockGoesToFirstWall()
{
    Context ctx;
    ctx.workState = 1;
    const Effects e = run(windowFrame("input", 3), ctx);
    QVERIFY(e.applied);
    QCOMPARE(e.boardSignal, BoardSignal::ReturnInfo);
    QCOMPARE(Globals::getReturnBoardCount(), 1);
    const BoardWindowInfo w = Globals::getInputInfo(0, 3).boardInfo.window;
    QCOMPARE(w.data[0], 3);
    QCOMPARE(w.data[2], 0);
    // The expected values run from 102 at int 3 to 124 at int 25, so a shift by one place shows.
    for (int i = 3; i <= 25; ++i)
        QCOMPARE(w.data[i], 99 + i);
    QCOMPARE(Globals::getInputInfo(1, 3).boardInfo.window, BoardWindowInfo{});
}

// An owner other than "input" is stored as an output here. Index 143 is the last one taken;
// tst_repliesdrop has 144 dropped.
void TestRepliesBoard::windowBlockOfOutput()
{
    QVERIFY(run(windowFrame("anything", 143)).applied);
    QCOMPARE(Globals::getOutputBoardWindowInfo(143).data[25], 124);
}

void TestRepliesBoard::ddcAnswer_data()
{
    QTest::addColumn<QString>("owner");
    QTest::newRow("output") << "output";
    QTest::newRow("input") << "input";
}

void TestRepliesBoard::ddcAnswer()
{
    QFETCH(QString, owner);
    const auto before = StoreSnapshot::take();
    const Effects e = run(ddcFrame(owner, 7));
    QVERIFY(e.applied);
    QCOMPARE(e.boardSignal, BoardSignal::OutputDDC);
    QCOMPARE(Globals::getReturnBoardCount(), 0);
    // The DDC of an input is applied and signalled, yet it leaves the store as it was, so the
    // output checks below do not apply.
    if (owner == "input") {
        QCOMPARE(StoreSnapshot::differences(before, StoreSnapshot::take()), QStringList());
        return;
    }
    const BoardInfo b = Globals::outputBoardInfoList.at(7);
    QCOMPARE(b.boardIndex, 7);
    QCOMPARE(b.ddcParamA, 0);
    // Since 7 is odd, the 256 expected bytes are all different, and a swapped or repeated byte is
    // caught. Byte 37, for example, is 259 % 256 = 3.
    for (int i = 0; i < 256; ++i)
        QCOMPARE(b.ddc[i], (i * 7) % 256);
    QCOMPARE(b.basic, BoardBasicInfo{});
}

QTEST_GUILESS_MAIN(TestRepliesBoard)
#include "tst_repliesboard.moc"
