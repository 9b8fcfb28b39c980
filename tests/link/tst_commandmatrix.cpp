/*
 * Checks, byte for byte, the texts that Commandlayer sends for matrix, monitor, switcher and CBD
 * calls. Two tables, one of calls with their expected texts and one of calls that must send
 * nothing, go to the RefusalTableTest base together with the list of method names. The senders
 * take their records from the Globals lists, and prepare() puts a known store there. The monitor
 * slots swap in their own monitorList, call sendMonitorProperty directly and compare what
 * takeOutgoing hands back.
 */
#include <QTest>

#include "tests/link/familytable.h"
#include "tests/support/buildertable.h"
#include "tests/support/logcapture.h"

using BuilderTable::texts;

// Needed for the ExternInfo column of monitorRecordRefused_data. The macro specialises a Qt
// template, so it has to stay at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ExternInfo)

namespace {

// Builds one monitor record. The expected texts give its fields as index, 135, 4, resolution, 0,
// output bit, window count, then the pairs, machine, board and wall. Each channel pair is a local
// number followed by a global number.
ExternInfo monitor(int index, int resolution, int bit, int winCount,
                   std::initializer_list<ExternChannel> channels, int machine, int board, int wall)
{
    ExternInfo e;
    e.extIndex = index;
    e.boardType = 135;
    e.sourceType = 4;
    e.resolutionIndex = resolution;
    e.extParamB = 0;
    e.outputBit = bit;
    e.winCount = winCount;
    size_t k = 0;
    for (const ExternChannel &c : channels)
        e.channels[k++] = c;
    e.machineNo = machine;
    e.boardNo = board;
    e.wallNo = wall;
    return e;
}

// The constants 2 to 6 all differ, so fields sent in the wrong order would change the text: id 1,
// ring-in 34 and type 2 give 1,1,34,2,3,4,5,6,2.
SwitcherInfo switcher(int id, int ringIn, int type)
{
    SwitcherInfo s;
    s.id = id;
    s.switcherOn = 1;
    s.ringIn = ringIn;
    s.triggerInputCh = 2;
    s.triggerOutputCh = 3;
    s.prepareChannel = 4;
    s.curDisplayCh = 5;
    s.switcherBoardId = 6;
    s.switcherType = type;
    return s;
}

// The four inputs count up from firstInput: area(1, 5, 31) ends its text with 31,2,5,6,7,8, where
// 31 is ringIn[0] and 2 is ringInMachine[0].
CBDInfo area(int board, int firstInput, int ringIn)
{
    CBDInfo c;
    c.boardId = board;
    c.machineId = 1;
    c.levelMask = 13; // levels 1, 2 and 4
    c.levelCount = 3;
    c.ringIn[0] = ringIn;
    c.ringIn[1] = 99; // only the first loop-in goes out
    c.ringInMachine[0] = 2;
    for (int k = 0; k < 4; ++k)
        c.boardInput[k] = firstInput + k;
    return c;
}

const ExternInfo kTwoPairs = monitor(0, 2, 1, 2, {{1, 17}, {2, 18}}, 1, 3, 5);
// Pair 0 names pair 2: its global number 31 goes out.
const ExternInfo kCrossedPair = monitor(1, 0, 2, 1, {{2, 30}, {1, 31}}, 1, 3, 5);

// Wall 0: two switchers and two CBD areas; wall 1 has neither.
void fillStore()
{
    WallInfo w0;
    w0.switcherList << switcher(0, 33, 0) << switcher(1, 34, 2);
    w0.cbdList << area(0, 1, 32) << area(1, 5, 31);
    // Assigned rather than appended, so filling again gives the same store, whatever a monitor
    // slot left in monitorList.
    Globals::workinfo = {w0, WallInfo{}};
    Globals::monitorList = {kTwoPairs, kCrossedPair};
}

const QList<QByteArray> kFamily = {
    "sendMatrixChannel",   "sendMatrixSaveMode",    "sendMatrixLoadMode",   "sendMonitorInfo",
    "sendMonitorGrouping", "sendMonitorProperty",   "sendMonitorInput",     "sendMonitorSize",
    "sendSwitcherSize",    "sendSwitcherProperty",  "sendSwitcherStep",     "sendSwitcherStepReset",
    "sendSwitcherTrigger", "sendSwitcherInputSync", "sendCBDcardInfo",      "sendCBDcardProperty",
};

QVector<BuilderCase> validRows()
{
    // Some values change on the way out: grouping 4 leaves as 5, and a QRect leaves as its
    // corners, so width 1920 from x 0 ends at 1919. A known wall without switchers still sends its
    // count as 0, but its property call sends no text, and that row is listed here rather than
    // among the refusals.
    return {
        {"matrix switch", BUILDER(sendMatrixChannel, 1, 4, 7), texts({"<set,matrix,channel,1,4,7>"})},
        {"matrix save", BUILDER(sendMatrixSaveMode, 3), texts({"<set,matrix,scene,save,3>"})},
        {"matrix load", BUILDER(sendMatrixLoadMode, 0), texts({"<set,matrix,scene,load,0>"})},
        {"monitor count", BUILDER(sendMonitorInfo), texts({"<config,monitor,size,2>"})},
        {"monitor grouping", BUILDER(sendMonitorGrouping, 4), texts({"<config,monitor,grouping,5>"})},
        {"monitors", BUILDER(sendMonitorProperty),
         texts({"<config,monitor,property,0,135,4,2,0,1,2,1,17,2,18,1,3,5>",
                "<config,monitor,property,1,135,4,0,0,2,1,2,31,1,3,5>"})},
        {"monitor input", BUILDER(sendMonitorInput, 1, 2, 3), texts({"<set,monitor,channel,1,2,3>"})},
        {"monitor window", BUILDER(sendMonitorSize, 1, 2, QRect(0, 0, 1920, 1080)),
         texts({"<set,monitor,winsize,1,2,0,0,1919,1079>"})},
        {"switcher count", BUILDER(sendSwitcherSize, 0), texts({"<config,switcher,size,2>"})},
        {"switcher count, none", BUILDER(sendSwitcherSize, 1), texts({"<config,switcher,size,0>"})},
        {"switchers", BUILDER(sendSwitcherProperty, 0),
         texts({"<config,switcher,property,0,1,33,2,3,4,5,6,0>",
                "<config,switcher,property,1,1,34,2,3,4,5,6,2>"})},
        {"switchers, none", BUILDER(sendSwitcherProperty, 1), {}},
        {"one switcher", BUILDER(sendSwitcherProperty, 0, 1),
         texts({"<config,switcher,property,1,1,34,2,3,4,5,6,2>"})},
        {"switcher step", BUILDER(sendSwitcherStep, 1, 3), texts({"<switcher,step,trigger,1,3>"})},
        {"switcher step reset", BUILDER(sendSwitcherStepReset), texts({"<switcher,step,reset,0,0>"})},
        {"switcher trigger", BUILDER(sendSwitcherTrigger, 2, 9), texts({"<switcher,trigger,2,9>"})},
        {"switcher sync", BUILDER(sendSwitcherInputSync, 2, 9), texts({"<switcher,sync,2,9>"})},
        {"cbd count", BUILDER(sendCBDcardInfo, 0), texts({"<config,cbd,size,2>"})},
        {"cbd count, none", BUILDER(sendCBDcardInfo, 1), texts({"<config,cbd,size,0>"})},
        {"cbd areas from 0, wall from 1", BUILDER(sendCBDcardProperty, 0),
         texts({"<config,cbd,property,0,1,0,1,13,3,32,2,1,2,3,4>",
                "<config,cbd,property,1,1,1,1,13,3,31,2,5,6,7,8>"})},
    };
}

QVector<BuilderCase> refusedRows()
{
    // The store has walls 0 and 1, and wall 0 has switchers 0 and 1, so index 2 is the first one
    // refused in either list.
    return {
        {"switcher count of an unknown wall", BUILDER(sendSwitcherSize, 2), {}},
        {"switchers of an unknown wall", BUILDER(sendSwitcherProperty, -1), {}},
        {"switcher past the list", BUILDER(sendSwitcherProperty, 0, 2), {}},
        {"negative switcher", BUILDER(sendSwitcherProperty, 0, -1), {}},
        {"one switcher of a wall without switchers", BUILDER(sendSwitcherProperty, 1, 0), {}},
        {"cbd count of an unknown wall", BUILDER(sendCBDcardInfo, 2), {}},
        {"cbd areas of an unknown wall", BUILDER(sendCBDcardProperty, 7), {}},
    };
}

} // namespace

class TestCommandMatrix : public RefusalTableTest
{
    Q_OBJECT
public:
    TestCommandMatrix() : RefusalTableTest(validRows, refusedRows, kFamily) {}

protected:
    void prepare() override { fillStore(); }

private Q_SLOTS:
    // A monitor uses up to four channel pairs, each naming a pair from 1 to 4, as many as its
    // window count. One record that cannot be sent stops the whole monitor list.
    void monitorRecordRefused_data()
    {
        QTest::addColumn<ExternInfo>("bad");
        QTest::newRow("count above the pairs named") << monitor(2, 0, 1, 2, {{1, 1}}, 1, 3, 5);
        QTest::newRow("five pairs") << monitor(2, 0, 1, 5, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 1, 3, 5);
        QTest::newRow("negative count") << monitor(2, 0, 1, -1, {{1, 1}}, 1, 3, 5);
        QTest::newRow("pair naming 0") << monitor(2, 0, 1, 2, {{1, 1}, {0, 0}}, 1, 3, 5);
        QTest::newRow("pair naming 5") << monitor(2, 0, 1, 1, {{5, 1}}, 1, 3, 5);
    }
    void monitorRecordRefused()
    {
        QFETCH(ExternInfo, bad);
        // The bad record stands between two good ones: a sender that wrote each record as it went
        // would already have put out kTwoPairs, so an empty result shows that nothing leaves
        // before the whole list has passed.
        Globals::monitorList = {kTwoPairs, bad, kCrossedPair};
        LogCapture log;
        Commandlayer::sendMonitorProperty();
        QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>());
        QVERIFY(!log.linesStartingWith(QStringLiteral("Commandlayer::sendMonitorProperty ->")).isEmpty());
    }
    // Without a window the monitor goes out with count 0 and no pairs; a monitor of a freshly
    // built list names its window in the pair of its channel.
    void windowsOutsideTheFirstPairs()
    {
        // The second monitor has count 1, but its only named pair is in third place; the two pairs
        // of zeros are passed over and 3,3 is sent.
        Globals::monitorList = {monitor(0, 8, 1, 0, {}, 1, 0, 6),
                                monitor(2, 2, 1, 1, {{0, 0}, {0, 0}, {3, 3}}, 1, 0, 6)};
        Commandlayer::sendMonitorProperty();
        QCOMPARE(BuilderTable::takeOutgoing(), texts({"<config,monitor,property,0,135,4,8,0,1,0,1,0,6>",
                                                      "<config,monitor,property,2,135,4,2,0,1,1,3,3,1,0,6>"}));
    }
    void fourPairs()
    {
        // The first pair names 4, and the fourth pair holds global 10, so 4,10 goes out first, not
        // 4,40; the other three are looked up the same way.
        Globals::monitorList = {monitor(3, 1, 4, 4, {{4, 40}, {3, 30}, {2, 20}, {1, 10}}, 2, 7, 6)};
        Commandlayer::sendMonitorProperty();
        QCOMPARE(BuilderTable::takeOutgoing(),
                 texts({"<config,monitor,property,3,135,4,1,0,4,4,4,10,3,20,2,30,1,40,2,7,6>"}));
    }
};

// Runs on QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCommandMatrix)
#include "tst_commandmatrix.moc"
