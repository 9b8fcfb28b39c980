/*
 * Checks the texts for opening, moving, closing and stacking windows and child windows, and how
 * the source number in them is chosen. The pure text functions are compared directly; the send
 * functions run while a WallDoor::Made object exists, and their output is then popped from the
 * outgoing queue. The tests share global state: the link state, the send lock, the input table and
 * the current wall. init() resets part of it before each row, and the tests that need more set it
 * themselves.
 */
#include <QTest>

#include "link/commandlayer.h"
#include "link/queuebytes.h"
#include "link/walldoor.h"
#include "model/globals.h"
#include "tests/support/logcapture.h"

#include <functional>

using Call = std::function<void()>;
// Qt Test can use a type as a data column only if it is a registered metatype.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(WindowInfo)

namespace {

// The fields not set here keep the values WindowInfo gives them.
WindowInfo window(int id, int input, int subChannel, QRect rect, int splitMode)
{
    WindowInfo w;
    w.winId = id;
    w.inputINdex = input;
    w.subChannel = subChannel;
    w.winRect = rect;
    w.splitMode = splitMode;
    return w;
}

SubWindowInfo child(int parent, int index, int input, int subChannel, QRect rect)
{
    SubWindowInfo c;
    c.parentId = parent;
    c.childIndex = index;
    c.sourceInput = input;
    c.subChannel = subChannel;
    c.childRect = rect;
    return c;
}

// Window 4 on input 7 filling a 1920 x 1080 screen, split mode 1.
const WindowInfo kFull = window(4, 7, -1, QRect(0, 0, 1920, 1080), 1);
// Window 12 on input 0 in the lower right quarter of the second screen.
const WindowInfo kQuarter = window(12, 0, -1, QRect(2880, 540, 960, 540), 0);
// A window reaching past the wall's top left corner.
const WindowInfo kOutside = window(3, 15, -1, QRect(-100, -50, 300, 200), 2);

// The two children share parent 5 and input 3 but differ in index and sub-channel, so a text that
// mixes up those fields is noticed.
const SubWindowInfo kChildTopRight = child(5, 2, 3, -1, QRect(960, 0, 960, 540));
const SubWindowInfo kChildStream = child(5, 4, 3, 1, QRect(960, 540, 960, 540));

// A wall record with contents of its own, to show that sendTopWindow() and sendBottomWindow() give
// the same text as with an empty record.
WallInfo otherWall()
{
    WallInfo w;
    w.workIndex = 3;
    w.name = QStringLiteral("Hall");
    return w;
}

} // namespace

class TestCommandWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void source_data();
    void source();
    void windowTexts_data();
    void windowTexts();
    void openAndMove_data();
    void openAndMove();
    void moveLogsInputAndText();
    void builders_data();
    void builders();
};

void TestCommandWindow::initTestCase()
{
    setQueueBytesInit();
    Globals::spliceNumber = 4;
    Globals::setInputInfoInit(8);
    // Wall 1 needs at least 8 inputs, because openAndMove() marks inputs 0 and 7 on it.
    QCOMPARE(Globals::getInputInfoLenght(1), 8);
}

void TestCommandWindow::init()
{
    // Qt Test runs init() before each data row, so a lock or link state left behind by one row
    // cannot affect the next.
    Commandlayer::unlockSendCommand();
    Commandlayer::setLinkState(LinkNetwork);
    Globals::appCtrlType = true;
    sendEnabled = true;
    QByteArray scratch;
    // The queues are drained after the state calls above, so whatever those calls queue is removed
    // as well. A leftover text would be popped first and shift the comparisons.
    while (popOutgoingQueue(scratch) > 0) {
    }
    while (popControlQueue(scratch) > 0) {
    }
}

void TestCommandWindow::source_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("subChannel");
    QTest::addColumn<bool>("switchState");
    QTest::addColumn<int>("source");
    // A sub-channel of -1 means none: the source is then the plain input number, whatever the
    // switch state.
    QTest::newRow("no sub-channel") << 7 << -1 << false << 7;
    QTest::newRow("no sub-channel, switched") << 7 << -1 << true << 7;
    // The source is 5000 + 5 * input + sub-channel, here 5000 + 35 + 2 = 5037. With the switch
    // state set, the sub-channel is ignored and the source is 7 again.
    QTest::newRow("input 7 sub 2") << 7 << 2 << false << 5037;
    QTest::newRow("input 7 sub 2, switched") << 7 << 2 << true << 7;
    QTest::newRow("input 2 sub 3") << 2 << 3 << false << 5013;
    // Sub-channel 0 is a real one, so the result is 5000 and not input 0.
    QTest::newRow("input 0 sub 0") << 0 << 0 << false << 5000;
}

void TestCommandWindow::source()
{
    QFETCH(int, input);
    QFETCH(int, subChannel);
    QFETCH(bool, switchState);
    QFETCH(int, source);
    QCOMPARE(Commandlayer::windowSource(input, subChannel, switchState), source);
}

void TestCommandWindow::windowTexts_data()
{
    QTest::addColumn<WindowInfo>("info");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("move");
    // The fields are window id, source, 0, left, top, right, bottom, then the fixed 0,0,1920,1080
    // and the split mode. Right and bottom are the last pixels inside, as in QRect, so a width of
    // 1920 gives 1919.
    QTest::newRow("full screen") << kFull << 7 << "<open,4,7,0,0,0,1919,1079,0,0,1920,1080,1>"
                                 << "<move,4,7,0,0,0,1919,1079,0,0,1920,1080,1>";
    // The source comes from the caller. The window's own input 7 and sub-channel -1 play no part
    // in these two functions.
    QTest::newRow("sub-channel source") << kFull << 5037 << "<open,4,5037,0,0,0,1919,1079,0,0,1920,1080,1>"
                                        << "<move,4,5037,0,0,0,1919,1079,0,0,1920,1080,1>";
    // 2880 + 960 - 1 = 3839 and 540 + 540 - 1 = 1079.
    QTest::newRow("quarter") << kQuarter << 0 << "<open,12,0,0,2880,540,3839,1079,0,0,1920,1080,0>"
                             << "<move,12,0,0,2880,540,3839,1079,0,0,1920,1080,0>";
    // Negative corners go out as they are, without clipping: -100 + 300 - 1 = 199 and -50 + 200 -
    // 1 = 149.
    QTest::newRow("outside") << kOutside << 15 << "<open,3,15,0,-100,-50,199,149,0,0,1920,1080,2>"
                             << "<move,3,15,0,-100,-50,199,149,0,0,1920,1080,2>";
}

void TestCommandWindow::windowTexts()
{
    QFETCH(WindowInfo, info);
    QFETCH(int, source);
    QFETCH(QString, open);
    QFETCH(QString, move);
    QCOMPARE(Commandlayer::openWindowText(info, source), open);
    QCOMPARE(Commandlayer::moveWindowText(info, source), move);
}

// Open consults the switch state of input 0 of the current wall, move that of the window's own
// input on the current wall.
void TestCommandWindow::openAndMove_data()
{
    QTest::addColumn<WindowInfo>("info");
    QTest::addColumn<int>("switchedWall");
    QTest::addColumn<QList<int>>("switchedInputs");
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<QByteArray>("move");

    // The same window, now on sub-channel 2, since the switch state makes no difference without a
    // sub-channel.
    WindowInfo stream = kFull;
    stream.subChannel = 2;
    const QList<int> none;

    QTest::newRow("input 7") << kFull << 1 << none
                             << QByteArray("<open,4,7,0,0,0,1919,1079,0,0,1920,1080,1>")
                             << QByteArray("<move,4,7,0,0,0,1919,1079,0,0,1920,1080,1>");
    // Both inputs are switched, but the window has no sub-channel, so the two texts stay the same
    // as in the row above.
    QTest::newRow("input 7 switched, no sub-channel") << kFull << 1 << QList<int>{0, 7}
                             << QByteArray("<open,4,7,0,0,0,1919,1079,0,0,1920,1080,1>")
                             << QByteArray("<move,4,7,0,0,0,1919,1079,0,0,1920,1080,1>");
    QTest::newRow("sub-channel 2") << stream << 1 << none
                             << QByteArray("<open,4,5037,0,0,0,1919,1079,0,0,1920,1080,1>")
                             << QByteArray("<move,4,5037,0,0,0,1919,1079,0,0,1920,1080,1>");
    // Input 0 decides for open, which falls back to source 7. Input 7 is not switched, so move
    // keeps 5037.
    QTest::newRow("sub-channel 2, input 0 switched") << stream << 1 << QList<int>{0}
                             << QByteArray("<open,4,7,0,0,0,1919,1079,0,0,1920,1080,1>")
                             << QByteArray("<move,4,5037,0,0,0,1919,1079,0,0,1920,1080,1>");
    // The reverse case: open still sends 5037, while move follows the window's own input and sends
    // 7.
    QTest::newRow("sub-channel 2, input 7 switched") << stream << 1 << QList<int>{7}
                             << QByteArray("<open,4,5037,0,0,0,1919,1079,0,0,1920,1080,1>")
                             << QByteArray("<move,4,7,0,0,0,1919,1079,0,0,1920,1080,1>");
    QTest::newRow("sub-channel 2, both switched") << stream << 1 << QList<int>{0, 7}
                             << QByteArray("<open,4,7,0,0,0,1919,1079,0,0,1920,1080,1>")
                             << QByteArray("<move,4,7,0,0,0,1919,1079,0,0,1920,1080,1>");
    // The flags are set on wall 0 while the test runs on wall 1, so neither call may see them.
    QTest::newRow("sub-channel 2, switched on another wall") << stream << 0 << QList<int>{0, 7}
                             << QByteArray("<open,4,5037,0,0,0,1919,1079,0,0,1920,1080,1>")
                             << QByteArray("<move,4,5037,0,0,0,1919,1079,0,0,1920,1080,1>");
    QTest::newRow("quarter") << kQuarter << 1 << none
                             << QByteArray("<open,12,0,0,2880,540,3839,1079,0,0,1920,1080,0>")
                             << QByteArray("<move,12,0,0,2880,540,3839,1079,0,0,1920,1080,0>");
}

void TestCommandWindow::openAndMove()
{
    QFETCH(WindowInfo, info);
    QFETCH(int, switchedWall);
    QFETCH(QList<int>, switchedInputs);
    QFETCH(QByteArray, open);
    QFETCH(QByteArray, move);

    // The input table is built afresh for this row; otherwise switch states set by an earlier row
    // would still count.
    Globals::setInputInfoInit(8);
    for (int n : switchedInputs) {
        // The record is changed as a local copy and takes effect once it is written back.
        InputInfo in = Globals::getInputInfo(switchedWall, n);
        in.switchState = true;
        Globals::setInputInfoItem(switchedWall, n, in);
    }
    // The current wall must be set before the Made object below, which is created for that wall,
    // and before the calls, which look up the switch state on it.
    currSWallIndex = 1;

    {
        const WallDoor::Made made(currSWallIndex);
        Commandlayer::sendOpenWindow(info);
        Commandlayer::sendMoveWindow(info);
    }
    QByteArray out;
    // One pop takes one text and returns its size. Open was called first, so it must come out
    // first.
    QCOMPARE(popOutgoingQueue(out), open.size());
    QCOMPARE(out, open);
    QCOMPARE(popOutgoingQueue(out), move.size());
    QCOMPARE(out, move);
    // An empty queue shows that the two calls sent exactly two texts.
    QCOMPARE(popOutgoingQueue(out), 0);
    // init() does not touch the wall index, so it is put back here for the tests that follow.
    currSWallIndex = 0;
}

void TestCommandWindow::moveLogsInputAndText()
{
    Globals::setInputInfoInit(8);
    // The capture has to exist before the call whose log lines it collects.
    LogCapture log;
    const WallDoor::Made made(currSWallIndex);
    Commandlayer::sendMoveWindow(kFull);
    QVERIFY(log.contains("info.inputINdex: 7"));
    // kFull has no sub-channel, so the logged text carries source 7.
    QVERIFY(log.lines().contains("strCmd:<move,4,7,0,0,0,1919,1079,0,0,1920,1080,1>"));
}

// Every builder sends exactly one text through the gate.
void TestCommandWindow::builders_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("text");

    // The table stores the calls without running them. builders() runs each one after init() has
    // prepared the state for its row.
    QTest::newRow("shut") << Call([] { Commandlayer::sendShutWindow(kFull); }) << QByteArray("<shut,4>");
    QTest::newRow("top") << Call([] { Commandlayer::sendTopWindow(WallInfo(), kFull); })
                         << QByteArray("<TorB,4,1>");
    QTest::newRow("bottom") << Call([] { Commandlayer::sendBottomWindow(WallInfo(), kFull); })
                            << QByteArray("<TorB,4,0>");
    // Neither the number 3 nor the name in the wall record appears in the text; just the window id
    // does.
    QTest::newRow("top, other wall record") << Call([] { Commandlayer::sendTopWindow(otherWall(), kFull); })
                                            << QByteArray("<TorB,4,1>");
    QTest::newRow("bottom, other wall record") << Call([] { Commandlayer::sendBottomWindow(otherWall(), kQuarter); })
                                               << QByteArray("<TorB,12,0>");
    QTest::newRow("rset wall 0") << Call([] { Commandlayer::sendRsetAllScreen(0); }) << QByteArray("<rset,0>");
    // Built with its minus sign, but no wall is numbered -1: the wall door sends nothing.
    QTest::newRow("rset wall -1") << Call([] { Commandlayer::sendRsetAllScreen(-1); }) << QByteArray();
    // Child texts hold parent, index, source, 0 and the corners, without the screen size and split
    // mode of a window text. Here 960 + 960 - 1 = 1919 and 0 + 540 - 1 = 539.
    QTest::newRow("open child") << Call([] { Commandlayer::sendOpenChildWindow(kChildTopRight); })
                                << QByteArray("<openchild,5,2,3,0,960,0,1919,539>");
    QTest::newRow("move child") << Call([] { Commandlayer::sendMoveChildWindow(kChildTopRight); })
                                << QByteArray("<movechild,5,2,3,0,960,0,1919,539>");
    // The source follows the same rule as for windows: 5000 + 5 * 3 + 1 = 5016.
    QTest::newRow("open child on sub-channel") << Call([] { Commandlayer::sendOpenChildWindow(kChildStream); })
                                               << QByteArray("<openchild,5,4,5016,0,960,540,1919,1079>");
    QTest::newRow("move child on sub-channel") << Call([] { Commandlayer::sendMoveChildWindow(kChildStream); })
                                               << QByteArray("<movechild,5,4,5016,0,960,540,1919,1079>");
    QTest::newRow("shut child") << Call([] { Commandlayer::sendShutChildWindow(kChildTopRight); })
                                << QByteArray("<shutchild,5,2>");
    // The last field tells the direction: 1 for top, 0 for bottom, as in the window texts.
    QTest::newRow("top child") << Call([] { Commandlayer::sendTopChildWindow(kChildTopRight); })
                               << QByteArray("<TorBchild,5,2,1>");
    QTest::newRow("bottom child") << Call([] { Commandlayer::sendBottomChildWindow(kChildStream); })
                                  << QByteArray("<TorBchild,5,4,0>");
    QTest::newRow("open cbd") << Call([] { Commandlayer::sendOpenWindowCBD(9); }) << QByteArray("<opencbd,9>");
    QTest::newRow("shut cbd") << Call([] { Commandlayer::sendShutWindowCBD(9); }) << QByteArray("<shutcbd,9>");
    QTest::newRow("open switcher") << Call([] { Commandlayer::sendOpenWindowSwitcher(3); })
                                   << QByteArray("<switcher,open,3>");
    QTest::newRow("shut switcher") << Call([] { Commandlayer::sendShutWindowSwitcher(3); })
                                   << QByteArray("<switcher,shut,3>");
    QTest::newRow("intercept on") << Call([] { Commandlayer::sendCommandIntercept(true); })
                                  << QByteArray("<intercept,1>");
    QTest::newRow("intercept off") << Call([] { Commandlayer::sendCommandIntercept(false); })
                                   << QByteArray("<intercept,0>");
    QTest::newRow("loopback") << Call([] { Commandlayer::sendLoopback(4, 1, 2); })
                              << QByteArray("<loopback,4,1,2>");
}

void TestCommandWindow::builders()
{
    QFETCH(Call, call);
    QFETCH(QByteArray, text);
    {
        // Made for the wall the processor stands on; a builder that takes its wall declares it.
        const WallDoor::Made made(currSWallIndex);
        call();
    }
    QByteArray out;
    // For a row with an empty text the pop must return 0 and leave the array empty, so the same
    // three checks cover a call that sends nothing.
    QCOMPARE(popOutgoingQueue(out), text.size());
    QCOMPARE(out, text);
    QCOMPARE(popOutgoingQueue(out), 0);
}

QTEST_GUILESS_MAIN(TestCommandWindow)
#include "tst_commandwindow.moc"
