#include <QTest>

#include "app/inputdrag.h"

Q_DECLARE_METATYPE(InputInfo)
using InputList = QList<InputInfo>;
Q_DECLARE_METATYPE(InputList)

namespace {

constexpr int VGA = 1;
constexpr int HDMI = 5;
constexpr int DP = 8;

InputInfo input(int source, int index, bool state = true)
{
    InputInfo in;
    in.source = source;
    in.index = index;
    in.state = state;
    return in;
}

// A wall whose input at each position has that position as its index.
InputList wall(const QList<int> &sources, const QList<bool> &states = {})
{
    InputList list;
    for (int i = 0; i < sources.size(); ++i)
        list << input(sources.at(i), i, i < states.size() ? states.at(i) : true);
    return list;
}

// Columns as the input panels fill them: name, index, "-1" and "" for a wall input.
QStringList spliceItem(int index)
{
    return {QStringLiteral("in"), QString::number(index), QStringLiteral("-1"), QString()};
}

} // namespace

class TestInputDrag : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mimeFormat();
    void strFormatJoin_data();
    void strFormatJoin();
    void dpIndexGroup_data();
    void dpIndexGroup();
    void dragText_data();
    void dragText();
};

void TestInputDrag::mimeFormat()
{
    QCOMPARE(QByteArray(InputDrag::mimeFormat), QByteArray("Input/channel"));
    QCOMPARE(InputDrag::mimeData(), QByteArray("Channel"));
    QCOMPARE(InputDrag::mimeData().size(), 7);
}

void TestInputDrag::strFormatJoin_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty part skipped") << QStringList{"3", "", "4"} << "_" << "_3_4_";
    QTest::newRow("empty list") << QStringList{} << "_" << "_";
    QTest::newRow("only empty parts") << QStringList{"", ""} << "_" << "_";
    QTest::newRow("other separator") << QStringList{"a", "b"} << "," << "_a,b,";
}

void TestInputDrag::strFormatJoin()
{
    QFETCH(QStringList, list);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(InputDrag::strFormatJoin(list, separator), expected);
}

void TestInputDrag::dpIndexGroup_data()
{
    QTest::addColumn<InputList>("inputs");
    QTest::addColumn<int>("groupSize");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    const InputList fourDp = wall({DP, DP, DP, DP});
    QTest::newRow("member 0") << fourDp << 4 << 0 << "0__1__2__3";
    QTest::newRow("member 1") << fourDp << 4 << 1 << "1__0__2__3";
    QTest::newRow("member 2") << fourDp << 4 << 2 << "2__0__1__3";
    QTest::newRow("member 3") << fourDp << 4 << 3 << "3__0__1__2";
    QTest::newRow("pairs, member 1") << fourDp << 2 << 1 << "1__0";
    QTest::newRow("pairs, member 0") << fourDp << 2 << 2 << "2__3";

    const InputList mixed = wall({VGA, VGA, VGA, VGA, DP, DP, DP, DP, DP, DP, DP, DP});
    QTest::newRow("first group after other kinds") << mixed << 4 << 5 << "5__4__6__7";
    QTest::newRow("second group") << mixed << 4 << 8 << "8__9__10__11";
    QTest::newRow("second group, last member") << mixed << 4 << 11 << "11__8__9__10";
    QTest::newRow("no DP input before the match") << mixed << 4 << 2 << "2__";
    QTest::newRow("no input with that index") << mixed << 4 << 40 << "40__";
    QTest::newRow("empty wall") << InputList{} << 4 << 0 << "0__";

    // Positions follow the list, not the indexes.
    InputList shifted = {input(DP, 10), input(DP, 11), input(DP, 12), input(DP, 13)};
    QTest::newRow("positions, not indexes") << shifted << 4 << 11 << "11__0__2__3";
}

void TestInputDrag::dpIndexGroup()
{
    QFETCH(InputList, inputs);
    QFETCH(int, groupSize);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(InputDrag::dpIndexGroup(inputs, groupSize, index), expected);
}

void TestInputDrag::dragText_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<InputInfo>("record");
    QTest::addColumn<InputList>("inputs");
    QTest::addColumn<QString>("expected");

    const InputList plain = wall({VGA, VGA, VGA, VGA, HDMI});
    QTest::newRow("VGA input") << spliceItem(3) << input(VGA, 3) << plain << "3_-1_";
    QTest::newRow("HDMI input") << spliceItem(4) << input(HDMI, 4) << plain << "4_-1_";
    QTest::newRow("matrix input")
        << QStringList{"m", "0", "", ""} << input(VGA, 0) << plain << "0__";
    QTest::newRow("non-number column kept as text")
        << QStringList{"x", "abc", "-1", ""} << input(VGA, 0) << plain << "abc_-1_";

    const InputList fourDp = wall({DP, DP, DP, DP});
    QTest::newRow("DP group, first input")
        << spliceItem(0) << input(DP, 0) << fourDp << "0_-1_,InputGroup_0_1_2_3_0_";
    QTest::newRow("DP group, last input")
        << spliceItem(3) << input(DP, 3) << fourDp << "3_-1_,InputGroup_0_1_2_3_3_";

    const InputList behindVga = wall({VGA, VGA, VGA, VGA, DP, DP, DP, DP});
    QTest::newRow("DP group after other kinds")
        << spliceItem(5) << input(DP, 5) << behindVga << "5_-1_,InputGroup_4_5_6_7_5_";
    QTest::newRow("DP group, member 3")
        << spliceItem(7) << input(DP, 7) << behindVga << "7_-1_,InputGroup_4_5_6_7_7_";

    // The members are numbers: 9 sorts before 10.
    const InputList twoDigits = wall({VGA, VGA, VGA, VGA, VGA, VGA, VGA, VGA, VGA, DP, DP, DP, DP});
    QTest::newRow("two-digit members")
        << spliceItem(9) << input(DP, 9) << twoDigits << "9_-1_,InputGroup_9_10_11_12_9_";

    // An enabled partner of another kind stands in, with every partner after it, as the dragged input.
    const InputList enabledVga = wall({DP, VGA, DP, DP});
    QTest::newRow("enabled partner of another kind")
        << spliceItem(0) << input(DP, 0) << enabledVga << "0_-1_,InputGroup_0_0_0_0_0_";
    const InputList disabledVga = wall({DP, VGA, DP, DP}, {true, false, true, true});
    QTest::newRow("disabled partner of another kind")
        << spliceItem(0) << input(DP, 0) << disabledVga << "0_-1_,InputGroup_0_0_2_3_0_";

    // Partners past the end of the list stand in as the dragged input.
    const InputList shortGroup = wall({DP, DP});
    QTest::newRow("group cut short by the list")
        << spliceItem(0) << input(DP, 0) << shortGroup << "0_-1_,InputGroup_0_0_0_1_0_";

    // A DP matrix input takes its group from the current wall.
    QTest::newRow("DP matrix input")
        << QStringList{"m", "1", "", ""} << input(DP, 1) << fourDp << "1__,InputGroup_0_1_2_3_1_";
}

void TestInputDrag::dragText()
{
    QFETCH(QStringList, columns);
    QFETCH(InputInfo, record);
    QFETCH(InputList, inputs);
    QFETCH(QString, expected);
    QCOMPARE(InputDrag::dragText(columns, record, inputs), expected);
}

QTEST_GUILESS_MAIN(TestInputDrag)
#include "tst_inputdrag.moc"
