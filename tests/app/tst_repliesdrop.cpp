/*
 * Runs one refused record per data row and compares the state before and after it. Each row is
 * meant to have a single thing out of range, against a store that init() sets up anew, so that the
 * refusal can be put down to that one value. The check then covers the store, the wall count and
 * index, the Effects, the program root on disk and the log.
 */
#include <QTest>

#include "app/replies.h"
#include "tests/app/replytables.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempprogramroot.h"

#include <memory>

using ReplyTables::repeat;
using ReplyTables::run;
using Replies::Context;
using Replies::Effects;

// Records that name a wall, screen, input, output, preset, protocol or area the store does not
// hold: each is dropped with a log line and changes nothing. Frames the link parsers refuse
// are their tests' (tests/link).
class TestRepliesDrop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void dropped_data();
    void dropped();

private:
    std::unique_ptr<TempProgramRoot> m_root;
};

void TestRepliesDrop::init()
{
    // A new root for each row keeps a file left by one row from failing the next one's check for
    // config.ini.
    m_root = std::make_unique<TempProgramRoot>();
    QVERIFY(m_root->isValid());
    ReplyTables::defaultStore(2);
    // Wall 0 gets areas 0 and 1, which makes area 2 the first one past the end.
    Globals::setCBDInfoInit(0, 2);
}

void TestRepliesDrop::cleanup()
{
    m_root.reset();
}

void TestRepliesDrop::dropped_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("workState");

    // Walls.
    QTest::newRow("matrix of the monitor wall") << "<matrix,1,2,8,16>" << 2;
    QTest::newRow("matrix query wall") << "<matrix,1,4,8,16>" << 0;
    QTest::newRow("webinputmain of the matrix wall") << "<webinputmain,1,3,2,0,0,0041,1,3,7>" << 3;
    QTest::newRow("webinputmain wall 4") << "<webinputmain,1,4,2,0,0,0041,1,3,7>" << 0;
    QTest::newRow("webscreennum wall 4") << "<webscreennum,1,4,0,2,0,0,1,2,2,0,0,1,0,0>" << 0;
    // The wall is taken from the context here, so workState 9 is what makes this record fail.
    QTest::newRow("webscrproperty current wall 9") << "<webscrproperty,0,0,1,1,2,1,1,0,0,0,0,0,0,8,5,5,50,50>" << 9;
    QTest::newRow("webpiccfg wall 4") << "<webpiccfg,1,4,3,0,1,6,10,20,300,400>" << 0;
    QTest::newRow("webbannercfg wall 4") << "<webbannercfg,1,4,2,1,7,0,0,0,1,4,1,2,30,40,5,6,700,80>" << 0;
    QTest::newRow("webcbdproperty wall 4") << "<webcbdproperty,0,4,2,9,3,12,17,2,21,22,23,24>" << 0;

    // Screens and outputs.
    QTest::newRow("webscrproperty screen 2") << "<webscrproperty,2,0,1,1,2,1,1,0,0,0,0,0,0,8,5,5,50,50>" << 0;
    QTest::newRow("webscrproperty output 145") << "<webscrproperty,0,0,1,1,2,1,145,0,0,0,0,0,0,8,5,5,50,50>" << 0;

    // Inputs, areas and protocols.
    QTest::newRow("webinputmain input 8") << "<webinputmain,1,0,8,0,0,0041,1,3,7>" << 0;
    QTest::newRow("webcbdproperty area 2") << "<webcbdproperty,2,0,2,9,3,12,17,2,21,22,23,24>" << 0;
    QTest::newRow("webscreenctrl protocol past the list") << "<webscreenctrl,1,4097,9600,COM1>" << 0;

    // Board answers.
    const QString basicTail = ",31,32,1,0," + repeat("5", 8);
    // The number of fields tells the board answers apart. Owner, index and the tail make 14 for a
    // basic answer and six zeros more make 20; 23 ones make 25 for a window answer, and 258 ones
    // make 260 for a DDC answer.
    QTest::newRow("board input 8") << "<board,input,8" + basicTail + ">" << 0;
    // Input 0 exists, but with workState 2 the current page is no wall that could take its block.
    QTest::newRow("board input on the monitor page") << "<board,input,0" + basicTail + ">" << 2;
    QTest::newRow("board output 144") << "<board,output,144" + basicTail + ">" << 0;
    QTest::newRow("board input 8, 20 fields") << "<board,input,8" + basicTail + ",0,0,0,0,0,0>" << 0;
    QTest::newRow("board window input 8") << "<board,input,8," + repeat("1", 23) + ">" << 1;
    QTest::newRow("board window output 144") << "<board,slot,144," + repeat("1", 23) + ">" << 0;
    QTest::newRow("board DDC output 144") << "<board,output,144," + repeat("1", 258) + ">" << 0;
    QTest::newRow("board DDC input 8") << "<board,input,8," + repeat("1", 258) + ">" << 0;
}

void TestRepliesDrop::dropped()
{
    QFETCH(QString, frame);
    QFETCH(int, workState);
    Context ctx;
    ctx.workState = workState;
    // The webscreenctrl row names COM1, so the port is a listed one and only its protocol index is
    // wrong.
    ctx.serialPorts = QStringList{"COM1"};
    const auto before = StoreSnapshot::take();
    const int walls = Globals::spliceNumber;
    const int current = Globals::currSWallIndex;

    // The capture has to be in place before run(), or the log line of the drop would be missed.
    LogCapture log;
    const Effects e = run(frame, ctx);
    QVERIFY(!e.applied);
    QCOMPARE(e.boardSignal, Replies::BoardSignal::None);
    QCOMPARE(e.syncEvent, ReadSync::Event::None);
    QCOMPARE(e.workState, -1);
    QCOMPARE(StoreSnapshot::differences(before, StoreSnapshot::take()), QStringList());
    QCOMPARE(Globals::spliceNumber, walls);
    QCOMPARE(Globals::currSWallIndex, current);
    QCOMPARE(Globals::getReturnBoardCount(), 0);
    // A dropped record must not reach the disk either.
    QVERIFY(!QFile::exists(m_root->filePath("Document/config.ini")));
    QVERIFY2(log.contains("dropped"), qPrintable(log.lines().join('\n')));
}

QTEST_GUILESS_MAIN(TestRepliesDrop)
#include "tst_repliesdrop.moc"
