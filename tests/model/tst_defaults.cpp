/*
 * Checks the content that Globals builds when no configuration is loaded, and the rules its
 * builders keep. The lists are static state shared by the tests, so init() clears the store before
 * each one, and a test then sets what it needs, such as spliceNumber, before calling a builder.
 * The number of walls, the wall numbers and the input lists follow from spliceNumber, the preset
 * selection from appFullFunction. Two tests take snapshots around their calls to show that a
 * repeated build or a refused count changes nothing.
 */
#include <QRegularExpression>
#include <QTest>

#include "model/globals.h"
#include "model/inputclass.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

class TestDefaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void builtInContent();
    void wallsPerSpliceNumber();
    void presetsFollowFullFunction();
    void defaultChannel();
    void matrixInputs();
    void externOutputs_data();
    void externOutputs();
    void channelListBuilders();
    void rebuildTwiceSameContent();
    void keptPresetsSurvive();
    void badCountsRefused();

private:
    // A member and not a local, so that one instance lasts through all the test functions.
    TempProgramRoot m_root;
};

void TestDefaults::init()
{
    StoreSnapshot::clearStore();
}

void TestDefaults::builtInContent()
{
    // No configuration file: the defaults stand in, without a warning.
    QVERIFY(!Globals::setGlobalsInfoInit(false, false));

    // One entry per splice wall plus Monitor and Matrix: 4 + 2 here, 1 + 2 when spliceNumber is 1.
    QCOMPARE(Globals::workinfo.size(), 6);
    const QStringList names = {"VideoWall 1", "VideoWall 2", "VideoWall 3", "VideoWall 4", "Monitor", "Matrix"};
    for (int i = 0; i < 6; ++i) {
        const WallInfo w = Globals::getWallInfo(i);
        QCOMPARE(w.name, names.at(i));
        QCOMPARE(w.workIndex, i);
        QCOMPARE(w.active, i < 4);
        // Channel numbers start at 1 and each wall takes a block of four, so wall 2 starts at 9.
        // The last channel of its second screen is 12, still inside that block.
        QCOMPARE(w.startChannel, 4 * i + 1);
        QCOMPARE(w.screenList.size(), 2);
        QCOMPARE(w.fusionList.size(), 1);
        QCOMPARE(w.wallWidth, 3840);
        QCOMPARE(w.wallHeight, 1080);
        QCOMPARE(w.bannerInfo.showSize, QRect(0, 0, 3840, 1080));
        QCOMPARE(w.screenList.at(1).channels[3].global, 4 * i + 4);
        QCOMPARE(w.screenList.at(0).resolutionCode, 1);
    }

    QCOMPARE(Globals::wallInputList.size(), 4);
    for (int w = 0; w < 4; ++w) {
        QCOMPARE(Globals::getInputInfoLenght(w), 8);
        QCOMPARE(Globals::wallInputList.at(w).channelCount, 8);
        QCOMPARE(Globals::wallInputList.at(w).wallInputParam, 1);
        for (int n = 0; n < 8; ++n)
            QCOMPARE(Globals::getInputInfo(w, n).name, QString("Channel %1").arg(n + 1));
    }
    // The matrix inputs were built last.
    QCOMPARE(Globals::inputChannelCount, 32);
    QCOMPARE(Globals::getPixelInfoCount(), 20);
    QCOMPARE(Globals::getPixelInfo(0).name, QString("1920x1080 60.00Hz"));
    QCOMPARE(Globals::getMonitorCount(), 4);
    QCOMPARE(Globals::getMatrixInputCount(), 32);
    QCOMPARE(Globals::getMatrixOutputCount(), 4);
    QCOMPARE(Globals::outputBoardInfoList.size(), 144);
    for (const BoardInfo &b : Globals::outputBoardInfoList)
        QCOMPARE(b, BoardInfo{});
    // The defaults leave users, preview boards, decoders and chassis types alone.
    QVERIFY(Globals::userList.isEmpty());
    QVERIFY(Globals::prevEchoList.isEmpty());
    QVERIFY(Globals::streamDecList.isEmpty());
}

void TestDefaults::wallsPerSpliceNumber()
{
    Globals::spliceNumber = 1;
    Globals::setGlobalsInfoInit(true, false);
    QCOMPARE(Globals::workinfo.size(), 3);
    QCOMPARE(Globals::getWallInfo(0).name, QString("VideoWall 1"));
    QCOMPARE(Globals::getWallInfo(1).name, QString("Monitor"));
    QCOMPARE(Globals::getWallInfo(2).name, QString("Matrix"));
    QCOMPARE(Globals::getWallInfo(0).startChannel, 1);
    QCOMPARE(Globals::getWallInfo(1).startChannel, 5);
    QCOMPARE(Globals::getWallInfo(2).startChannel, 9);
    QCOMPARE(Globals::wallInputList.size(), 1);
    // wallNo is spliceNumber + 2 for monitors and spliceNumber + 1 for matrix outputs, hence 3 and
    // 2. In workinfo Monitor stands before Matrix, so wallNo can't serve as a position in that
    // list.
    QCOMPARE(Globals::getMonitorInfo(0).wallNo, 3);
    QCOMPARE(Globals::getMatrixOutputInfo(0).wallNo, 2);
}

void TestDefaults::presetsFollowFullFunction()
{
    Globals::appFullFunction = true;
    Globals::setGlobalsInfoInit(true, false);
    QCOMPARE(Globals::getPixelInfoCount(), 17);
    QCOMPARE(Globals::getPixelInfo(0).name, QString("1920x1080 60.00Hz"));
    QCOMPARE(Globals::getPixelInfo(13).name, QString("1024x768 120.00Hz"));
    QCOMPARE(Globals::getPixelIndex(16), 31);

    Globals::appFullFunction = false;
    // true empties the list before building and false appends to it, which is why the second call
    // leaves 20 + 20 = 40 entries.
    Globals::setPixelInfoInit(true);
    QCOMPARE(Globals::getPixelInfoCount(), 20);
    QCOMPARE(Globals::getPixelIndex(12), 32);
    Globals::setPixelInfoInit(false);
    QCOMPARE(Globals::getPixelInfoCount(), 40);
}

void TestDefaults::defaultChannel()
{
    // Both arguments count from 0. machineID and channel are one higher, so wall 2 and input 5
    // give 3 and 6, while index and boardID stay at 5.
    const InputInfo in = Globals::defaultChannelInfo(2, 5);
    QCOMPARE(in.source, 5);
    QCOMPARE(in.channel, 6);
    QCOMPARE(in.index, 5);
    QCOMPARE(in.boardID, 5);
    QCOMPARE(in.machineID, 3);
    QCOMPARE(in.type, int(InputClass::MxIn));
    QCOMPARE(in.name, QString("Channel 6"));
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(in.subWinNames[k], QString("5WChannel %1").arg(k + 1));
        QCOMPARE(in.ipcNames[k], QString("IPCChannel %1").arg(k + 1));
    }
    for (const QString &extra : in.extraNames) {
        // Empty but not null: the two compare equal as QString, so it takes isNull() to see the
        // difference. Matrix inputs differ here and leave ipAddress null, for example.
        QVERIFY(extra.isEmpty());
        QVERIFY(!extra.isNull());
    }
    QCOMPARE(in.ipsSplitModel, 0);
    QVERIFY(in.state);
    QCOMPARE(in.winSize, QRect(0, 0, 1920, 1080));
    QCOMPARE(in.conSize, QRect(0, 0, 1920, 1080));
    QCOMPARE(in.inputParam, 0);
    QCOMPARE(in.osdInfo.backColor, 1);
    QCOMPARE(in.osdInfo.transparency, 4);
    QCOMPARE(in.osdInfo.fontColor, QColor(0, 255, 0));
    QCOMPARE(in.osdInfo.location, QPoint(0, 0));
    QVERIFY(in.osdInfo.text.isEmpty());
    for (int v : in.colorValues)
        QCOMPARE(v, 50);
    QCOMPARE(in.boardInfo, BoardInfo{});
    QVERIFY(!in.switchState);
    QCOMPARE(in.switchChannel, 0);
    QCOMPARE(in.ipAddress, QString("192.168.3.200"));
    QCOMPARE(in.netMask, QString("255.255.255.0"));
    QCOMPARE(in.gateway, QString("192.168.3.1"));
    QCOMPARE(in.resolution.hTotal, 4100);
    QCOMPARE(in.resolution.pixelClock, 26626);
}

void TestDefaults::matrixInputs()
{
    // The matrix list is separate from the wall lists but sets the same inputChannelCount, so that
    // counter reflects whichever list was built last.
    Globals::setMatrixInputInit(3);
    QCOMPARE(Globals::inputChannelCount, 3);
    const InputInfo in = Globals::getMatrixInputInfo(2);
    QCOMPARE(in.source, 4);
    QCOMPARE(in.channel, 3);
    QCOMPARE(in.index, 2);
    QCOMPARE(in.boardID, 2);
    QCOMPARE(in.machineID, 1);
    QCOMPARE(in.type, 1);
    QCOMPARE(in.name, QString("Channel 3"));
    QVERIFY(in.state);
    QCOMPARE(in.winSize, QRect(0, 0, 1920, 1080));
    QVERIFY(in.subWinNames[0].isNull());
    QVERIFY(in.ipAddress.isNull());
    QCOMPARE(in.colorValues[8], 50);
    QCOMPARE(in.resolution.vActive, 2160);
}

void TestDefaults::externOutputs_data()
{
    QTest::addColumn<bool>("monitor");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("pair");
    QTest::addColumn<int>("local");
    QTest::addColumn<int>("global");

    // For output number n, counted from 1, the card is (n - 1) / 4 and the pair (n - 1) % 4.
    // Monitors take their bit from the top, 8 >> pair, so pair 0 gives 8 and pair 3 gives 1.
    QTest::newRow("monitor 0") << true << 0 << "Monitor 1" << 0 << 8 << 0 << 1 << 1;
    QTest::newRow("monitor 3") << true << 3 << "Monitor 4" << 0 << 1 << 3 << 4 << 4;
    // Matrix outputs count the bits the other way, 1 << pair, so pair 1 gives 2 and pair 3 gives
    // 8.
    QTest::newRow("matrix output 1") << false << 1 << "MatrixOutput2" << 0 << 2 << 1 << 2 << 2;
    QTest::newRow("matrix output 3") << false << 3 << "MatrixOutput4" << 0 << 8 << 3 << 4 << 4;
}

void TestDefaults::externOutputs()
{
    QFETCH(bool, monitor);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, card);
    QFETCH(int, bit);
    QFETCH(int, pair);
    QFETCH(int, local);
    QFETCH(int, global);

    // Both lists are built for every row, and the flag picks which one is read. The second
    // argument is the first output number, counted from 1.
    Globals::setMonitorInit(4, 1);
    Globals::setMatrixOutputInit(4);
    const ExternInfo e = monitor ? Globals::getMonitorInfo(index) : Globals::getMatrixOutputInfo(index);
    QCOMPARE(e.extIndex, index);
    QCOMPARE(e.name, name);
    QCOMPARE(e.boardNo, card);
    QCOMPARE(e.outputBit, bit);
    for (int j = 0; j < 4; ++j) {
        QCOMPARE(e.channels[j].local, j == pair ? local : 0);
        QCOMPARE(e.channels[j].global, j == pair ? global : 0);
    }
    QCOMPARE(e.machineNo, monitor ? 1 : 2);
    QCOMPARE(e.wallNo, Globals::spliceNumber + (monitor ? 2 : 1));
    QCOMPARE(e.extValue, monitor ? 1 : 0);
    QCOMPARE(e.boardType, 135);
    QCOMPARE(e.sourceType, 4);
    QCOMPARE(e.winCount, 1);
    // QRect treats two corner points as inclusive, so this one is 1921 wide and 1081 high and not
    // equal to QRect(0, 0, 1920, 1080).
    QCOMPARE(e.rect, QRect(QPoint(0, 0), QPoint(1920, 1080)));

    // A monitor list that starts further on counts cards from its first output.
    Globals::setMonitorInit(2, 6);
    // Starting at output 6, 5 / 4 gives card 1 and 5 % 4 gives pair 1, so the bit is 8 >> 1 = 4.
    // The next monitor is output 7, at pair 2.
    QCOMPARE(Globals::getMonitorInfo(0).boardNo, 1);
    QCOMPARE(Globals::getMonitorInfo(0).outputBit, 4);
    QCOMPARE(Globals::getMonitorInfo(1).channels[2].global, 7);
}

void TestDefaults::channelListBuilders()
{
    Globals::spliceNumber = 3;
    // A count of 0 is accepted and still creates one empty entry per wall.
    Globals::setInputInfoInit(0);
    QCOMPARE(Globals::wallInputList.size(), 3);
    for (const WallInputInfo &w : Globals::wallInputList) {
        QVERIFY(w.inputs.isEmpty());
        QCOMPARE(w.channelCount, 0);
    }

    Globals::setInputInfoInit(2);
    // Replaces the list of one wall; walls 0 and 2 keep two inputs each, while the shared
    // inputChannelCount moves to 5.
    Globals::setWallInputInit(1, 5);
    QCOMPARE(Globals::inputChannelCount, 5);
    QCOMPARE(Globals::getInputInfoLenght(0), 2);
    QCOMPARE(Globals::getInputInfoLenght(1), 5);
    QCOMPARE(Globals::wallInputList.at(1).channelCount, 5);
    QCOMPARE(Globals::getInputInfo(1, 4).machineID, 2);
    QCOMPARE(Globals::getInputInfoLenght(2), 2);
}

void TestDefaults::rebuildTwiceSameContent()
{
    // false goes first, so that the pass with true finds 20 presets to keep. A build that appended
    // its boards would end with 288 entries, not 144.
    for (bool keep : {false, true}) {
        Globals::setGlobalsInfoInit(true, keep);
        const StoreSnapshot::Snapshot once = StoreSnapshot::take();
        Globals::setGlobalsInfoInit(true, keep);
        const QStringList changed = StoreSnapshot::differences(once, StoreSnapshot::take());
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
        QCOMPARE(Globals::outputBoardInfoList.size(), 144);
        QCOMPARE(Globals::getPixelInfoCount(), 20);
    }
}

void TestDefaults::keptPresetsSurvive()
{
    Globals::setGlobalsInfoInit(true, false);
    PanelInfo custom;
    custom.name = "1600x600 60.00Hz";
    custom.resolutionCode = 31;
    Globals::setPixelInfoAdd(custom);
    Globals::setGlobalsInfoInit(true, true);
    QCOMPARE(Globals::getPixelInfoCount(), 21);
    QCOMPARE(Globals::getPixelInfo(20), custom);
    // Without keeping them the presets are built afresh.
    Globals::setGlobalsInfoInit(true, false);
    QCOMPARE(Globals::getPixelInfoCount(), 20);
}

void TestDefaults::badCountsRefused()
{
    Globals::setGlobalsInfoInit(true, false);
    const StoreSnapshot::Snapshot before = StoreSnapshot::take();

    // ignoreMessage has to come before the call, and the test fails if the expected warning
    // doesn't appear. The pattern isn't anchored, so whatever follows "outside" is free to change.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::setInputInfoInit -> count -1 outside"));
    Globals::setInputInfoInit(-1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::setMatrixInputInit -> count 100000 outside"));
    Globals::setMatrixInputInit(100000);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::setMonitorInit -> first output 0 below 1"));
    Globals::setMonitorInit(4, 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::setMatrixOutputInit -> count -3 outside"));
    Globals::setMatrixOutputInit(-3);
    Globals::spliceNumber = -1;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::setWallInfoInit -> wall count -1 outside"));
    Globals::setWallInfoInit();
    // Restored before the second snapshot, so that the test's own change can't appear among the
    // differences.
    Globals::spliceNumber = 4;

    const QStringList changed = StoreSnapshot::differences(before, StoreSnapshot::take());
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
}

QTEST_GUILESS_MAIN(TestDefaults)
#include "tst_defaults.moc"
