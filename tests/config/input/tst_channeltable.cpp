/*
 * Checks how channel records become table texts, and how class codes, source codes and port names
 * map to list positions and channels. The tests are data rows passed to static functions, so no
 * dialog is opened and no store is prepared. A table row is two parts laid end to end: eight
 * leading cells, which differ between the input list and the diagram, and the ten cells of
 * boardCells(). Several rows pin down what codes outside the known ranges turn into, because the
 * views show such codes too.
 */
#include <QTest>

#include "config/input/cfgdevicemap.h"
#include "config/input/cfgoutputchannel.h"
#include "config/input/channeltable.h"
#include "model/globals.h"
#include "tests/support/logcapture.h"

// The cell texts of the channel table and the name look-ups behind the three channel views.
class TestChannelTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void boardCells_data();
    void boardCells();
    void inputRowClassAndState_data();
    void inputRowClassAndState();
    void diagramRows();
    void sourcesOfClass_data();
    void sourcesOfClass();
    void outputListPositions_data();
    void outputListPositions();
    void portNames_data();
    void portNames();
    void boundedTotals_data();
    void boundedTotals();
    void headers();
};

// QTest keeps the data columns in QVariant, so both record types have to be declared at global
// scope before addColumn() and QFETCH use them.
Q_DECLARE_METATYPE(BoardBasicInfo)
Q_DECLARE_METATYPE(BoardWindowInfo)

namespace {

// Builds a record from pairs of position and value; positions not named keep what a new record
// holds. The positions are not checked, so they must lie inside the data array.
BoardBasicInfo basic(std::initializer_list<std::pair<int, int>> values)
{
    BoardBasicInfo b;
    for (const auto &v : values)
        b.data[v.first] = v.second;
    return b;
}

// Same pairs of position and value as basic(), for the window record.
BoardWindowInfo window(std::initializer_list<std::pair<int, int>> values)
{
    BoardWindowInfo w;
    for (const auto &v : values)
        w.data[v.first] = v.second;
    return w;
}

} // namespace

void TestChannelTable::boardCells_data()
{
    QTest::addColumn<BoardBasicInfo>("b");
    QTest::addColumn<BoardWindowInfo>("w");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("empty blocks")
        << BoardBasicInfo{} << BoardWindowInfo{}
        << QStringList{"(0,0,0x0)", "(0,0,0x0)", "0x0", "0x0", "0", "0", "(0,0,0)", "(0,0,0)", "(0,0,0)",
                       "(0,0,0,0)"};
    // The values differ from their neighbours so that swapped positions show up. Window entries 14
    // to 17 make the first cell and 18 to 21 the second; basic entries 9 and 10 make "1920x1080",
    // 12 and 13 "3840x2160", and 11 and 14 the two rates. The seventh cell puts entry 6 before
    // entry 5, hence "(20,10,30)". Entries 8 to 13 fill the next two cells and 22 to 25 the last.
    // Offsets may be negative.
    QTest::newRow("reported board")
        << basic({{9, 1920}, {10, 1080}, {11, 60}, {12, 3840}, {13, 2160}, {14, 30}})
        << window({{5, 10}, {6, 20}, {7, 30}, {8, 1}, {9, 2}, {10, 3}, {11, 4}, {12, 5}, {13, 6},
                   {14, 0}, {15, 0}, {16, 1920}, {17, 1080}, {18, 8}, {19, -4}, {20, 960}, {21, 540},
                   {22, 7}, {23, 8}, {24, 9}, {25, 11}})
        << QStringList{"(0,0,1920x1080)", "(8,-4,960x540)", "1920x1080", "3840x2160", "60", "30",
                       "(20,10,30)", "(1,2,3)", "(4,5,6)", "(7,8,9,11)"};
}

void TestChannelTable::boardCells()
{
    QFETCH(BoardBasicInfo, b);
    QFETCH(BoardWindowInfo, w);
    QFETCH(QStringList, cells);
    QCOMPARE(ChannelTable::boardCells(b, w), cells);
}

// Class codes run from 1 to 7. Code 0 reads like class 1, whereas codes below 0 or above 7 read
// "MIN". A source code without a name, such as 9, reads "error".
void TestChannelTable::inputRowClassAndState_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("state");
    QTest::addColumn<QString>("classText");
    QTest::addColumn<QString>("sourceText");
    QTest::addColumn<QString>("stateText");
    QTest::newRow("MX_IN HDMI open") << 1 << 5 << true << "MX_IN" << "HDMI" << "True";
    QTest::newRow("last class") << 7 << 8 << false << "DP/HDMI1.4" << "DP/HDMI1.4" << "False";
    QTest::newRow("class 0 reads MX_IN") << 0 << 1 << true << "MX_IN" << "VGA" << "True";
    QTest::newRow("negative class reads MIN") << -1 << 1 << true << "MIN" << "VGA" << "True";
    QTest::newRow("class 8 reads MIN") << 8 << 9 << true << "MIN" << "error" << "True";
}

void TestChannelTable::inputRowClassAndState()
{
    QFETCH(int, type);
    QFETCH(int, source);
    QFETCH(bool, state);
    QFETCH(QString, classText);
    QFETCH(QString, sourceText);
    QFETCH(QString, stateText);
    InputInfo in;
    in.index = 4;
    in.name = "Lobby";
    in.channel = 5;
    in.boardID = 6;
    in.machineID = 2;
    in.type = type;
    in.source = source;
    in.state = state;
    const QStringList row = ChannelTable::inputRow(in);
    QCOMPARE(row.size(), ChannelTable::kColumnCount);
    // Just the eight leading cells are compared; the rest come from the board records, which this
    // test leaves as they are in a new InputInfo.
    QCOMPARE(row.mid(0, 8), (QStringList{"5", "Lobby", "5", "6", "2", classText, sourceText, stateText}));
}

// The diagram's rows differ from inputRow(): class and source come from the basic record, not from
// the input's own type and source, and the state is the plain number of entry 7 in place of True
// or False.
void TestChannelTable::diagramRows()
{
    // Output 6 (port 2 of output board 1): index and channel read 7, the name "Output7".
    const BoardBasicInfo b = basic({{0, 6}, {2, 1}, {3, 1}, {5, 131}, {6, 4}, {7, 1}});
    const QStringList out = ChannelTable::diagramOutputRow(b, BoardWindowInfo{});
    QCOMPARE(out.mid(0, 8), (QStringList{"7", "Output7", "7", "1", "1", "SDI", "DVI", "1"}));

    InputInfo in;
    in.channel = 5;
    in.name = "Cam";
    in.boardID = 4;
    in.machineID = 1;
    // Class 9 is unknown and reads "ERROR" here, where inputRow() would fall back to "MIN".
    in.boardInfo.basic = basic({{5, 9}, {6, 12}, {7, 0}});
    QCOMPARE(ChannelTable::diagramInputRow(in).mid(0, 8),
             (QStringList{"5", "Cam", "5", "4", "1", "ERROR", "Fiber", "0"}));
}

// The index counts classes from 0, one less than the class code of a record: index 2 is SDI, whose
// code is 3. An index outside 0 to 6 gives an empty list.
void TestChannelTable::sourcesOfClass_data()
{
    QTest::addColumn<int>("classIndex");
    QTest::addColumn<QStringList>("sources");
    QTest::newRow("MX_IN") << 0 << QStringList{"DVI", "HDMI"};
    QTest::newRow("MIN") << 1 << QStringList{"VGA", "AV", "YPbPr", "DVI", "HDMI", "S-Video"};
    QTest::newRow("SDI") << 2 << QStringList{"SDI"};
    QTest::newRow("HDBASET") << 3 << QStringList{"Ethernet"};
    QTest::newRow("FIBRE") << 4 << QStringList{"Fiber"};
    QTest::newRow("H26x") << 5 << QStringList{"IP Stream"};
    QTest::newRow("DP/HDMI1.4") << 6 << QStringList{"DP/HDMI1.4"};
    QTest::newRow("none") << 7 << QStringList{};
    QTest::newRow("negative") << -1 << QStringList{};
}

void TestChannelTable::sourcesOfClass()
{
    QFETCH(int, classIndex);
    QFETCH(QStringList, sources);
    QCOMPARE(ChannelTable::sourcesOfClass(classIndex), sources);
}

// The same code is looked up in two separate lists. In the class list, codes 1 to 7 take positions
// 0 to 6 and codes 129 to 135 take 7 to 13, so 131 gives 131 - 122 = 9. The source list is not in
// code order: 7 stands at 7 but 10 stands at 6. A code missing from a list gives -1.
void TestChannelTable::outputListPositions_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("classPosition");
    QTest::addColumn<int>("sourcePosition");
    QTest::newRow("input class, VGA") << 1 << 0 << 0;
    QTest::newRow("input class 7, IP stream") << 7 << 6 << 7;
    QTest::newRow("output 129") << 129 << 7 << -1;
    QTest::newRow("output 131") << 131 << 9 << -1;
    QTest::newRow("output 135") << 135 << 13 << -1;
    QTest::newRow("zero") << 0 << -1 << -1;
    QTest::newRow("between the ranges") << 8 << -1 << 8;
    QTest::newRow("S-Video") << 10 << -1 << 6;
    QTest::newRow("Ethernet") << 11 << -1 << -1;
}

void TestChannelTable::outputListPositions()
{
    QFETCH(int, code);
    QFETCH(int, classPosition);
    QFETCH(int, sourcePosition);
    QCOMPARE(CFGOutputChannel::classPosition(code), classPosition);
    QCOMPARE(CFGOutputChannel::sourcePosition(code), sourcePosition);
    // Ties a position to the names: the text found there has to be the one Globals gives for the
    // code, so reordering one list without the other fails. Position -1 must not be used as an
    // index, so it is skipped.
    if (classPosition >= 0)
        QCOMPARE(CFGOutputChannel::classNames().at(classPosition),
                 code < 129 ? Globals::getInputTypeName(code) : Globals::getOutputTypeName(code));
    if (sourcePosition >= 0)
        QCOMPARE(CFGOutputChannel::sourceNames().at(sourcePosition), Globals::getSourceTypeName(code));
}

// The channel is board * 4 + port, so "Output-1_2" is 1 * 4 + 2 = 6. A port number above 3, a
// missing port or a board that is no number makes the name kind Other with channel -1, the same as
// the buttons that have no channel.
void TestChannelTable::portNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("channel");
    QTest::newRow("output board 1 port 2") << "Output-1_2" << int(CFGDeviceMap::Port::Output) << 6;
    QTest::newRow("input board 1 port 0") << "Input-1_0" << int(CFGDeviceMap::Port::Input) << 4;
    QTest::newRow("input board 0 port 3") << "Input-0_3" << int(CFGDeviceMap::Port::Input) << 3;
    QTest::newRow("MCU") << "mcu-1" << int(CFGDeviceMap::Port::Other) << -1;
    QTest::newRow("other port") << "Other-1_2" << int(CFGDeviceMap::Port::Other) << -1;
    QTest::newRow("no port") << "Input-1" << int(CFGDeviceMap::Port::Other) << -1;
    QTest::newRow("port past the board") << "Input-1_4" << int(CFGDeviceMap::Port::Other) << -1;
    QTest::newRow("not a number") << "Output-a_1" << int(CFGDeviceMap::Port::Other) << -1;
}

void TestChannelTable::portNames()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(int, channel);
    const CFGDeviceMap::Port port = CFGDeviceMap::portOf(name);
    // The kind is compared as int, so the enum needs no metatype declaration of its own for the
    // data column.
    QCOMPARE(int(port.kind), kind);
    QCOMPARE(port.channel, channel);
}

void TestChannelTable::boundedTotals_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("bounded");
    QTest::addColumn<bool>("logged");
    QTest::newRow("zero") << 0 << 0 << false;
    QTest::newRow("eight") << 8 << 8 << false;
    QTest::newRow("all records") << 144 << 144 << false;
    // A total out of range becomes 0 and is not cut down to 144: no channels are shown rather than
    // a wrong number of them.
    QTest::newRow("one past") << 145 << 0 << true;
    QTest::newRow("negative") << -3 << 0 << true;
}

void TestChannelTable::boundedTotals()
{
    QFETCH(int, total);
    QFETCH(int, bounded);
    QFETCH(bool, logged);
    // Has to be in place before the call, which writes the log line being looked for.
    LogCapture log;
    QCOMPARE(ChannelTable::boundedTotal(total, "output total"), bounded);
    QCOMPARE(!log.linesStartingWith("ChannelTable::boundedTotal ->").isEmpty(), logged);
}

void TestChannelTable::headers()
{
    const QStringList h = ChannelTable::headers();
    // Eight leading cells and the ten of boardCells(). Position 12 is therefore the fifth board
    // cell, the rate in basic entry 11.
    QCOMPARE(h.size(), 18);
    QCOMPARE(h.at(0), QString("Index"));
    QCOMPARE(h.at(12), QString("inputVfreq;"));
    QCOMPARE(h.at(17), QString("Overlay"));
}

QTEST_MAIN(TestChannelTable)
#include "tst_channeltable.moc"
