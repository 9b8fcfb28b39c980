/*
 * Checks how the static store in Globals answers reads and writes, chiefly when an index is out of
 * range. One table drives a long run of getters and setters through the same check: a refused call
 * logs a warning, a getter yields a default record, and a snapshot taken before and after shows no
 * change. The remaining tests pin the calls that fall back to a different record, the
 * preview-board list saved to disk, and a wall write that lays a dialog's edits over a later
 * change. They work on the shared static lists, which init() refills before a test runs.
 */
#include <QRegularExpression>
#include <QTest>

#include <functional>

#include "model/chassisfile.h"
#include "model/globals.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

// Performs one store call with the given index; returns whether a getter's result was the
// default-constructed record (setters return true).
using Probe = std::function<bool(int)>;
using Count = std::function<int()>;
// QTest columns carry their values in QVariant, so these function types must be known to the
// meta-type system. The macro has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Probe)
Q_DECLARE_METATYPE(Count)

namespace {

// Compares the bytes StoreSnapshot makes of the value with those of a fresh T, so the record type
// needs no operator== here. For BackboardInfo and int the plain overloads below win over this
// template.
template<typename T>
bool isDefault(const T &v)
{
    return StoreSnapshot::valueBytes(v) == StoreSnapshot::valueBytes(T{});
}

bool isDefault(const BackboardInfo &v)
{
    return v == BackboardInfo{};
}

// Serves the count getters and getPixelIndex, whose answer for a refused index is 0.
bool isDefault(int v)
{
    return v == 0;
}

// A store with two splice walls, CBD areas and switchers on wall 0, two of every other record.
void fillStore()
{
    StoreSnapshot::clearStore();
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, false);
    // Wall 0 needs records of both kinds, because outOfRange() fails a row whose list is empty.
    Globals::setCBDInfoInit(0, 2);
    Globals::setSwitcherInfoInit(0, 2, 1, 2, 3, 4, 5, 6);
    // The default list holds one record, with boardID 1. The second gets boardID 2, so a test can
    // tell which of the two a lookup returned.
    Globals::prevEchoList = PrevEchoInfo::defaultList() << PrevEchoInfo{};
    Globals::prevEchoList[1].boardID = 2;
    // Makes records for the first two channels of wall 0. decoderLookups() relies on input 7
    // having none.
    Globals::streamDecList = StreamDec::buildList(Globals::wallInputList.at(0).inputs, 2);
    Permission a;
    a.userName = "a";
    Permission b;
    b.userName = "b";
    Globals::userList = {a, b};
    // The default text parses to two chassis, which channel lookups number 11 and 12.
    Globals::backboardList = ChassisFile::parse(ChassisFile::defaultText().split('\n'));
}

int walls() { return Globals::workinfo.size(); }

} // namespace

// QtTest calls init() before each test function and each data row, but a _data function runs
// before init() does for its rows. A _data function must therefore not read the store while it
// builds its table.
class TestGlobalsStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void outOfRange_data();
    void outOfRange();
    void emptyLists();
    void documentedFallbacks();
    void pixelRowZeroIsKept();
    void chassisChannels_data();
    void chassisChannels();
    void boardBlocks();
    void decoderLookups();
    void previewBoardSetterSaves();
    void counterAndUsers();
    void aDialogWritesOnlyWhatItChanged_data();
    void aDialogWritesOnlyWhatItChanged();

private:
    // Lives as long as the test object, so files written by one test are still there for the next.
    // init() refills the store but does not empty this directory.
    TempProgramRoot m_root;
};

void TestGlobalsStore::init()
{
    // mkpath() also succeeds when the directory exists, so it can be repeated for each row.
    // previewBoardSetterSaves() expects its file under AppInfo.
    QDir(m_root.path()).mkpath("AppInfo");
    QDir(m_root.path()).mkpath("Document/IPCSreamInfo");
    fillStore();
}

void TestGlobalsStore::outOfRange_data()
{
    QTest::addColumn<Probe>("probe");
    QTest::addColumn<Count>("count");

    // The counts are functions rather than numbers because this table is built before init() fills
    // the store. outOfRange() calls them once the lists exist.
    const Count screens = [] { return Globals::workinfo.at(0).screenList.size(); };
    const Count cbds = [] { return Globals::workinfo.at(0).cbdList.size(); };
    const Count seams = [] { return Globals::workinfo.at(0).fusionList.size(); };
    const Count switchers = [] { return Globals::workinfo.at(0).switcherList.size(); };
    const Count inputWalls = [] { return Globals::wallInputList.size(); };
    const Count matrixIn = [] { return Globals::matrixInputList.size(); };
    const Count matrixOut = [] { return Globals::matrixOutputList.size(); };
    const Count monitors = [] { return Globals::monitorList.size(); };
    const Count boards = [] { return Globals::outputBoardInfoList.size(); };
    const Count pixels = [] { return Globals::pixelList.size(); };
    const Count users = [] { return Globals::userList.size(); };
    const Count chassis = [] { return Globals::backboardList.size(); };

    // The parameter types turn the lambdas into Probe and Count. A bare lambda streamed into the
    // row would not match the column's type.
    auto row = [](const char *name, Probe p, Count c) { QTest::newRow(name) << p << c; };

    // Getters: the default record.
    row("getWallInfo", [](int i) { return isDefault(Globals::getWallInfo(i)); }, walls);
    // Here wall 0 is valid and the inner index is bad. In the rows whose name ends in "wall" it is
    // the other way round, so the wall check has to do the refusing.
    row("getScreenInfo", [](int i) { return isDefault(Globals::getScreenInfo(0, i)); }, screens);
    row("getScreenInfo wall", [](int i) { return isDefault(Globals::getScreenInfo(i, 0)); }, walls);
    row("getScreenInfoCount wall", [](int i) { return isDefault(Globals::getScreenInfoCount(i)); }, walls);
    row("getCBDInfo", [](int i) { return isDefault(Globals::getCBDInfo(0, i)); }, cbds);
    row("getCBDInfoCount wall", [](int i) { return isDefault(Globals::getCBDInfoCount(i)); }, walls);
    row("getFusionInfo", [](int i) { return isDefault(Globals::getFusionInfo(0, i)); }, seams);
    row("getFusionInfoCount wall", [](int i) { return isDefault(Globals::getFusionInfoCount(i)); }, walls);
    row("getSwitcherInfo", [](int i) { return isDefault(Globals::getSwitcherInfo(0, i)); }, switchers);
    row("getSwitcherInfoCount wall", [](int i) { return isDefault(Globals::getSwitcherInfoCount(i)); }, walls);
    row("getScreenCtrlInfo", [](int i) { return isDefault(Globals::getScreenCtrlInfo(i)); }, walls);
    row("getMatrixCtrlInfo", [](int i) { return isDefault(Globals::getMatrixCtrlInfo(i)); }, walls);
    // For channel access just the wall index is probed. A channel past the end is not refused but
    // goes to the last channel, as documentedFallbacks() checks.
    row("getInputInfo wall", [](int i) { return isDefault(Globals::getInputInfo(i, 0)); }, inputWalls);
    row("getInputInfoLenght wall", [](int i) { return isDefault(Globals::getInputInfoLenght(i)); }, inputWalls);
    row("getInputBoardBasicInfo wall", [](int i) { return isDefault(Globals::getInputBoardBasicInfo(i, 0)); }, inputWalls);
    row("getMatrixInputInfo", [](int i) { return isDefault(Globals::getMatrixInputInfo(i)); }, matrixIn);
    row("getMatrixOutputInfo", [](int i) { return isDefault(Globals::getMatrixOutputInfo(i)); }, matrixOut);
    row("getMonitorInfo", [](int i) { return isDefault(Globals::getMonitorInfo(i)); }, monitors);
    row("getOutputBoardBasicInfo", [](int i) { return isDefault(Globals::getOutputBoardBasicInfo(i)); }, boards);
    row("getOutputBoardWindowInfo", [](int i) { return isDefault(Globals::getOutputBoardWindowInfo(i)); }, boards);
    row("getPixelInfo", [](int i) { return isDefault(Globals::getPixelInfo(i)); }, pixels);
    row("getPixelIndex", [](int i) { return isDefault(Globals::getPixelIndex(i)); }, pixels);
    row("getUserInfo", [](int i) { return isDefault(Globals::getUserInfo(i)); }, users);
    row("getBackboardInfo", [](int i) { return isDefault(Globals::getBackboardInfo(i)); }, chassis);

    // Setters: refused, the store unchanged.
    auto set = [](std::function<void(int)> f) -> Probe { return [f](int i) { f(i); return true; }; };
    // The set wrapper returns true whatever the setter does, so these rows rest on the expected
    // warning and the unchanged snapshot.
    row("setWallInfo", set([](int i) { Globals::setWallInfo(WallInfo{}, i); }), walls);
    row("setWallName", set([](int i) { Globals::setWallName(i, "x"); }), walls);
    row("setWallActive", set([](int i) { Globals::setWallActive(i, false); }), walls);
    row("setScreenInfoItem", set([](int i) { Globals::setScreenInfoItem(0, i, ScreenInfo{}); }), screens);
    row("setScreenInfoItem wall", set([](int i) { Globals::setScreenInfoItem(i, 0, ScreenInfo{}); }), walls);
    row("setCBDInfo", set([](int i) { Globals::setCBDInfo(0, i, CBDInfo{}); }), cbds);
    row("setCBDInfoUsed", set([](int i) { Globals::setCBDInfoUsed(0, i, true); }), cbds);
    row("setCBDInfoWindow", set([](int i) { Globals::setCBDInfoWindow(0, i, 9); }), cbds);
    // A count of 3 differs from the two areas made in fillStore(), so a write that reached wall 0
    // by mistake would change the size of its list.
    row("setCBDInfoInit wall", set([](int i) { Globals::setCBDInfoInit(i, 3); }), walls);
    row("setSwitcherInfo", set([](int i) { Globals::setSwitcherInfo(0, i, SwitcherInfo{}); }), switchers);
    row("setSwitcherUsed", set([](int i) { Globals::setSwitcherUsed(0, i, true); }), switchers);
    row("setSwitcherWindow", set([](int i) { Globals::setSwitcherWindow(0, i, 9); }), switchers);
    row("setSwitcherInfoInit wall", set([](int i) { Globals::setSwitcherInfoInit(i, 3, 0, 0, 0, 0, 0, 0); }), walls);
    row("setScreenCtrlInfo", set([](int i) { Globals::setScreenCtrlInfo(ScreenCtrlInfo{}, i); }), walls);
    row("setMatrixCtrlInfo", set([](int i) { Globals::setMatrixCtrlInfo(MatrixCtrlInfo{}, i); }), walls);
    row("setFusionInfoInit", set([](int i) { Globals::setFusionInfoInit(i); }), walls);
    row("setScreenInfoInit", set([](int i) { Globals::setScreenInfoInit(i); }), walls);
    row("setSyncPanelScreenInit", set([](int i) { Globals::setSyncPanelScreenInit(i); }), walls);
    row("setScreenFusionRect", set([](int i) { Globals::setScreenFusionRect(i); }), walls);
    row("setWallSize", set([](int i) { Globals::setWallSize(i); }), walls);
    row("setInputInfoItem wall", set([](int i) { Globals::setInputInfoItem(i, 0, InputInfo{}); }), inputWalls);
    row("setInputBoardBasicInfo wall", set([](int i) { Globals::setInputBoardBasicInfo(BoardBasicInfo{}, i, 0); }), inputWalls);
    row("setInputBoardWindowInfo wall", set([](int i) { Globals::setInputBoardWindowInfo(BoardWindowInfo{}, i, 0); }), inputWalls);
    row("setInputBoardState wall", set([](int i) { Globals::setInputBoardState(1, i, 0); }), inputWalls);
    row("setWallInputInit wall", set([](int i) { Globals::setWallInputInit(i, 2); }), inputWalls);
    row("setMatrixInputInfo", set([](int i) { Globals::setMatrixInputInfo(i, InputInfo{}); }), matrixIn);
    row("setMatrixOutputInfo", set([](int i) { Globals::setMatrixOutputInfo(i, ExternInfo{}); }), matrixOut);
    row("setMonitorInfo", set([](int i) { Globals::setMonitorInfo(i, ExternInfo{}); }), monitors);
    row("setOutputBoardBasicInfo", set([](int i) { Globals::setOutputBoardBasicInfo(BoardBasicInfo{}, i); }), boards);
    row("setOutputBoardWindowInfo", set([](int i) { Globals::setOutputBoardWindowInfo(BoardWindowInfo{}, i); }), boards);
    row("setOutputBoardDDCInfo", set([](int i) { Globals::setOutputBoardDDCInfo(BoardInfo{}, i); }), boards);
    // These two setters report a refusal by returning false. The negation turns that into the true
    // that outOfRange() expects.
    row("setPixelInfoEdit", [](int i) { return !Globals::setPixelInfoEdit(i, PanelInfo{}); }, pixels);
    row("setPixelInfoDel", [](int i) { return !Globals::setPixelInfoDel(i); }, pixels);
    row("setUserInfoDel", set([](int i) { Globals::setUserInfoDel(i); }), users);
    row("setUserInfoEdit", set([](int i) { Globals::setUserInfoEdit(Permission{}, i); }), users);
}

void TestGlobalsStore::outOfRange()
{
    QFETCH(Probe, probe);
    QFETCH(Count, count);
    // An empty list has no valid range to step out of, so such a row fails here. emptyLists()
    // covers that case.
    const int n = count();
    QVERIFY(n > 0);
    // Tries the index just below the range, the first one past it and one further out. With the
    // two users from fillStore() that is -1, 2 and 7.
    for (int index : {-1, n, n + 5}) {
        // A negative wall reads wall 0 (documentedFallbacks).
        if (index < 0 && QByteArray(QTest::currentDataTag()) == "getWallInfo")
            continue;
        // Taken anew for each index, so a difference can be pinned on a single call.
        const StoreSnapshot::Snapshot before = StoreSnapshot::take();
        // Has to be registered before the call. QtTest fails the row if the warning does not
        // arrive, so this also proves that the refusal is logged. For user 7 of two the text is
        // "index 7 outside 0 .. 1 refused".
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString("index %1 outside 0 .. %2 refused")
                                                                  .arg(index).arg(n - 1)));
        QVERIFY2(probe(index), qPrintable(QString("index %1").arg(index)));
        const QStringList changed = StoreSnapshot::differences(before, StoreSnapshot::take());
        QVERIFY2(changed.isEmpty(), qPrintable(QString("index %1 changed %2").arg(index).arg(changed.join(", "))));
    }
}

void TestGlobalsStore::emptyLists()
{
    StoreSnapshot::clearStore();
    // The negative wall is first turned into wall 0, which is then refused, so the warning names
    // index 0 and not -1.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::getWallInfo -> wall index 0 outside"));
    QVERIFY(isDefault(Globals::getWallInfo(-1)));
    // Index 3 falls back to record 0 in the same way, and an empty list does not have one.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::getPrevEchoInfo -> preview board index 0 outside"));
    QVERIFY(isDefault(Globals::getPrevEchoInfo(3)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::getStreamDecInfo -> no decoder records"));
    QCOMPARE(Globals::getStreamDecInfo(2).streams.size(), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::getIPCStreamInfo -> no decoder records"));
    QCOMPARE(Globals::getIPCStreamInfo(2, 0), IPCStreamInfo::emptySlot());
    // Chassis 11 would be the first file entry. With none loaded, the lookup ends in its fallback
    // channel 9.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::getBackboardChannel -> chassis 11"));
    QCOMPARE(Globals::getBackboardChannel(11, 0), 9);

    // A wall whose channel list is empty.
    Globals::wallInputList << WallInputInfo{};
    // The last-channel fallback has nothing to land on here, so the index is refused and named as
    // it was passed in.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::getInputInfo -> channel index 3 outside"));
    QVERIFY(isDefault(Globals::getInputInfo(0, 3)));
    // Writing must not grow the list: channel 0 of an empty wall is refused and the length stays
    // 0.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::setInputInfoItem -> channel index 0 outside"));
    Globals::setInputInfoItem(0, 0, Globals::defaultChannelInfo(0, 0));
    QCOMPARE(Globals::getInputInfoLenght(0), 0);
}

void TestGlobalsStore::documentedFallbacks()
{
    // A negative wall reads wall 0.
    QCOMPARE(Globals::getWallInfo(-1).name, Globals::workinfo.at(0).name);
    QCOMPARE(Globals::getWallInfo(-5).workIndex, 0);

    // A channel at or past the end reads and writes the last channel.
    const int last = Globals::getInputInfoLenght(1) - 1;
    // Wall 1 has eight channels, so 7 is the last index and 8 the first one past the end.
    QCOMPARE(last, 7);
    QCOMPARE(Globals::getInputInfo(1, 8).index, last);
    QCOMPARE(Globals::getInputInfo(1, 100).index, last);
    // A copy of channel 0 is written at index 8 and lands on channel 7. The copy still carries
    // index 0, so the check after the write goes by name.
    InputInfo in = Globals::getInputInfo(1, 0);
    in.name = "written";
    Globals::setInputInfoItem(1, 8, in);
    QCOMPARE(Globals::getInputInfo(1, last).name, QString("written"));
    // Channel 6 still has its own index, so the write did not hit the neighbour.
    QCOMPARE(Globals::getInputInfo(1, last - 1).index, last - 1);
    // A negative channel has no documented meaning and is refused.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::getInputInfo -> channel index -1 outside"));
    QVERIFY(isDefault(Globals::getInputInfo(1, -1)));

    // The preview-board getter reads record 0 outside its list.
    QCOMPARE(Globals::getPrevEchoInfo(2).boardID, 1);
    QCOMPARE(Globals::getPrevEchoInfo(-1).boardID, 1);
    QCOMPARE(Globals::getPrevEchoInfo(1).boardID, 2);
}

void TestGlobalsStore::pixelRowZeroIsKept()
{
    const QList<PanelInfo> before = Globals::pixelList;
    PanelInfo custom;
    custom.name = "custom";
    custom.resolutionCode = 31;
    // Row 0 is a valid index but closed to editing and deletion, so both setters return false for
    // it.
    QVERIFY(!Globals::setPixelInfoEdit(0, custom));
    QVERIFY(!Globals::setPixelInfoDel(0));
    QCOMPARE(Globals::pixelList, before);

    // The edit replaces row 1 in place and leaves the count alone, so after the deletion the list
    // is one shorter than at the start.
    QVERIFY(Globals::setPixelInfoEdit(1, custom));
    QCOMPARE(Globals::getPixelInfo(1).name, QString("custom"));
    // The result is the row's resolutionCode, not its position in the list.
    QCOMPARE(Globals::getPixelIndex(1), 31);
    QVERIFY(Globals::setPixelInfoDel(1));
    QCOMPARE(Globals::getPixelInfoCount(), before.size() - 1);
    Globals::setPixelInfoAdd(custom);
    QCOMPARE(Globals::pixelList.last(), custom);
}

void TestGlobalsStore::chassisChannels_data()
{
    QTest::addColumn<int>("chassis");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("logged");
    // The three built-in rows fit 8 * chassis + 9 + slot: 8 * 2 + 9 + 3 = 28 and 8 * 10 + 9 + 0 =
    // 89.
    QTest::newRow("built-in 0 slot 1") << 0 << 1 << 10 << false;
    QTest::newRow("built-in 2 slot 3") << 2 << 3 << 28 << false;
    QTest::newRow("built-in 10 slot 0") << 10 << 0 << 89 << false;
    // File entries are numbered on from the built-in ones, so chassis 11 is entry 0 and 12 is
    // entry 1. With two entries loaded, 13 is out of range.
    QTest::newRow("file entry 0") << 11 << 0 << 8 << false;
    QTest::newRow("file entry 1 slot 3") << 12 << 3 << 30 << false;
    QTest::newRow("past the file entries") << 13 << 2 << 9 << true;
    QTest::newRow("negative chassis") << -1 << 0 << 9 << true;
    // Slots run from 0 to 3. A bad slot gets the same answer as a bad chassis: channel 9 and a
    // warning.
    QTest::newRow("slot 4") << 0 << 4 << 9 << true;
    QTest::newRow("negative slot") << 11 << -1 << 9 << true;
}

void TestGlobalsStore::chassisChannels()
{
    QFETCH(int, chassis);
    QFETCH(int, slot);
    QFETCH(int, channel);
    QFETCH(bool, logged);
    // The table assumes two file entries. Another number of them would shift which chassis numbers
    // are valid.
    QCOMPARE(Globals::getBackboardCount(), 2);
    if (logged)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::getBackboardChannel -> chassis"));
    QCOMPARE(Globals::getBackboardChannel(chassis, slot), channel);
}

void TestGlobalsStore::boardBlocks()
{
    BoardBasicInfo basic;
    // Rising values make a shifted or partial copy visible: int 6 holds 7 and int 7 holds 8.
    for (int i = 0; i < BoardBasicInfo::Count; ++i)
        basic.data[i] = i + 1;
    Globals::setInputBoardBasicInfo(basic, 1, 2);
    QCOMPARE(Globals::getInputBoardBasicInfo(1, 2), basic);
    // The board state is int 7 of the basic block. Setting it turns 8 into 77 and must leave int 6
    // at 7.
    Globals::setInputBoardState(77, 1, 2);
    QCOMPARE(Globals::getInputInfo(1, 2).boardInfo.basic.data[7], 77);
    QCOMPARE(Globals::getInputInfo(1, 2).boardInfo.basic.data[6], 7);

    BoardWindowInfo window;
    // Int 26 lies beyond the 22 window ints that go onto the stream, so this checks that the
    // setter copies the tail in memory too.
    window.data[26] = 5;
    Globals::setInputBoardWindowInfo(window, 1, 2);
    QCOMPARE(Globals::getInputInfo(1, 2).boardInfo.window, window);

    // Both blocks are stored first, so that the DDC write after them can be seen to leave them as
    // they were.
    Globals::setOutputBoardBasicInfo(basic, 143);
    Globals::setOutputBoardWindowInfo(window, 143);
    BoardInfo ddc;
    ddc.basic.data[0] = 99; // not part of the DDC block
    ddc.boardIndex = 143;
    ddc.ddcParamA = 1;
    ddc.ddcParamB = 2;
    ddc.ddc[255] = 0xAB;
    Globals::setOutputBoardDDCInfo(ddc, 143);
    // Taken after the last setter call, since a reference into a list should not be held across
    // changes to it.
    const BoardInfo &stored = Globals::outputBoardInfoList.at(143);
    QCOMPARE(Globals::getOutputBoardBasicInfo(143), basic);
    QCOMPARE(Globals::getOutputBoardWindowInfo(143), window);
    QCOMPARE(stored.boardIndex, 143);
    QCOMPARE(stored.ddcParamA, 1);
    QCOMPARE(stored.ddcParamB, 2);
    QCOMPARE(stored.ddc[255], 0xAB);
    // Still the 1 from basic: the DDC setter takes over boardIndex, the two parameters and the ddc
    // array, but not the basic block.
    QCOMPARE(stored.basic.data[0], 1);
}

void TestGlobalsStore::decoderLookups()
{
    // Inputs 0 and 1 have records; an input no record carries reads the first record.
    Globals::streamDecList[1].splitMode = 3;
    QCOMPARE(Globals::getStreamDecInfo(1).splitMode, 3);
    QCOMPARE(Globals::getStreamDecInfo(7).inputIndex, 0);
    QCOMPARE(Globals::getStreamDecInfoCount(), 2);
    IPCStreamInfo slot;
    slot.url = "rtsp://127.0.0.1/x";
    // Slot 15 is the last of the 16 in a record. Past it the answer is an empty slot and not the
    // last one, unlike channel access.
    Globals::streamDecList[1].streams[15] = slot;
    QCOMPARE(Globals::getIPCStreamInfo(1, 15), slot);
    QCOMPARE(Globals::getIPCStreamInfo(1, 16), IPCStreamInfo::emptySlot());
}

void TestGlobalsStore::previewBoardSetterSaves()
{
    PrevEchoInfo board;
    board.boardID = 9;
    Globals::setPrevEchoInfo(1, board);
    QCOMPARE(Globals::getPrevEchoInfo(1).boardID, 9);
    QVERIFY(QFile::exists(m_root.filePath("AppInfo/AppPrevEcho.data")));

    // Outside the list nothing changes, and the file is saved all the same.
    QFile::remove(m_root.filePath("AppInfo/AppPrevEcho.data"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::setPrevEchoInfo -> preview board index 2 outside"));
    Globals::setPrevEchoInfo(2, board);
    QCOMPARE(Globals::getPrevEchoCount(), 2);
    QVERIFY(QFile::exists(m_root.filePath("AppInfo/AppPrevEcho.data")));

    // Goes back to the single default record, so the added board lands at index 1.
    Globals::initPrevEchoInfo();
    QCOMPARE(Globals::prevEchoList, PrevEchoInfo::defaultList());
    Globals::addPrevEchoInfo(board);
    QCOMPARE(Globals::getPrevEchoCount(), 2);
    QVERIFY(Globals::loadPrevEchoInfo());
    QCOMPARE(Globals::getPrevEchoInfo(1), board);
}

void TestGlobalsStore::counterAndUsers()
{
    // Cleared first, so the count of 2 does not depend on what ran earlier.
    Globals::clearReturnBoardCount();
    Globals::addReturnBoardCount();
    Globals::addReturnBoardCount();
    QCOMPARE(Globals::getReturnBoardCount(), 2);
    Globals::clearReturnBoardCount();
    QCOMPARE(Globals::getReturnBoardCount(), 0);

    Permission c;
    c.userName = "c";
    // The list grows from a, b to a, b, c. Deleting index 0 then moves the others down, which
    // leaves b at 0 and c at 1.
    Globals::setUserInfoAdd(c);
    QCOMPARE(Globals::getUserCount(), 3);
    Globals::setUserInfoDel(0);
    QCOMPARE(Globals::getUserInfo(0).userName, QString("b"));
    c.level = 1;
    // The record comes first and the index second, the reverse of setPrevEchoInfo().
    Globals::setUserInfoEdit(c, 1);
    QCOMPARE(Globals::getUserInfo(1).level, 1);
    Globals::setCurrentUser(c);
    QCOMPARE(Globals::getCurrentUser(), c);
}

using Edit = std::function<void(WallInfo &)>;
Q_DECLARE_METATYPE(Edit)

void TestGlobalsStore::aDialogWritesOnlyWhatItChanged_data()
{
    QTest::addColumn<Edit>("edit");
    // With no edit, the dialog's write must leave the other writer's wall as it is, although the
    // dialog holds older values.
    QTest::newRow("nothing") << Edit([](WallInfo &) {});
    // The other writer changes showSize in the same bannerInfo, so the merge has to go deeper than
    // the whole banner record.
    QTest::newRow("the banner's text") << Edit([](WallInfo &w) { w.bannerInfo.textLines = QStringList{"Welcome"}; });
    QTest::newRow("the picture's rectangle")
        << Edit([](WallInfo &w) { w.backpicInfo.backpicSize = QRect(0, 0, 640, 360); });
    // Screen 1 is edited while the other writer changes screen 0, so the screen list cannot be
    // written back as one unit.
    QTest::newRow("a screen's colour") << Edit([](WallInfo &w) { w.screenList[1].colorValues[0] = 80; });
    QTest::newRow("the display units' delay") << Edit([](WallInfo &w) { w.ctrlInfo.ctrlDelay = 7; });
    // Both writers set showSize here. The dialog writes last, so 300 by 40 must replace 500 by 60.
    QTest::newRow("the banner's area, the one the other writer changed too")
        << Edit([](WallInfo &w) { w.bannerInfo.showSize = QRect(0, 0, 300, 40); });
}

// A dialog took wall 0 when it opened; meanwhile another writer (a read) changed the wall; the
// dialog's write then leaves the store as both writes in their order: the other writer's
// fields, and over them the fields the operator changed.
void TestGlobalsStore::aDialogWritesOnlyWhatItChanged()
{
    QFETCH(Edit, edit);
    // Must be a copy: it has to keep the old values while the store moves on.
    const WallInfo opened = Globals::getWallInfo(0);
    // The other writer changes screen 0 and one of the edits changes screen 1, so both must exist.
    QVERIFY(opened.screenList.size() > 1);

    WallInfo read = opened;
    read.rows = opened.rows + 1;
    read.screenList[0].cardIndex = 9;
    read.bannerInfo.showSize = QRect(0, 0, 500, 60);
    read.backpicMode = 3;
    read.ctrlInfo.BaudRate = 57600;
    Globals::setWallInfo(read, 0);

    // Starts from the older copy, as the dialog does, so it still has the old row count and baud
    // rate. Writing it whole would undo the other write.
    WallInfo edited = opened;
    edit(edited);
    // Gets both the starting and the edited wall, which lets it tell an operator's change from a
    // value that is merely old.
    Globals::writeWallChanges(0, opened, edited);

    // The same edit applied to the newer wall gives the result of both writes in order.
    WallInfo expected = read;
    edit(expected);
    QCOMPARE(StoreSnapshot::valueBytes(Globals::getWallInfo(0)), StoreSnapshot::valueBytes(expected));
}

// Runs without a GUI application. The moc include below is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_GUILESS_MAIN(TestGlobalsStore)
#include "tst_globalsstore.moc"
