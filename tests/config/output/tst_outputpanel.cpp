// The rules of the output panel editor and of Create, without a dialog.
#include "config/output/outputpanel.h"
#include "config/output/wallbuild.h"

#include <QTest>

// Lets the enum be a column type for addColumn and QFETCH. It has to stand at global scope and
// before the first use in a table.
Q_DECLARE_METATYPE(WallBuild::Problem)

namespace {

// Gives the output size the same values as the rectangle, so the alignment tests can see whether
// both follow a change.
ScreenInfo screenAt(int x, int y, int w, int h)
{
    ScreenInfo s;
    s.gridRect = QRect(x, y, w, h);
    s.outputWidth = w;
    s.outputHeight = h;
    return s;
}

// Returns the local half of the four entries. It is kept apart from channelList() because levels
// are packed to the front while channels stay in their slots.
QList<int> levelList(const ScreenInfo &s)
{
    QList<int> out;
    for (const ScreenChannel &c : s.channels)
        out << c.local;
    return out;
}

QList<int> channelList(const ScreenInfo &s)
{
    QList<int> out;
    for (const ScreenChannel &c : s.channels)
        out << c.global;
    return out;
}

} // namespace

// The functions under test take plain values and records, so each test fills a record, calls one
// function and compares. The first group covers the panel and card rules, the second the checks
// and the building of a new wall.
class TestOutputPanel : public QObject
{
    Q_OBJECT
private slots:
    void grid_data();
    void grid();
    void panelOrder_data();
    void panelOrder();
    void swapKeepsPlaceAndLevelCount();
    void cardRoundTrip();
    void autoConfigureFourWindows();
    void autoConfigureTwoWindows();
    void autoConfigureOneWindowAndOthers();
    void alignFollowsFirstScreens();
    void alignRefusesShortLists_data();
    void alignRefusesShortLists();
    void coordinateFields_data();
    void coordinateFields();

    void createChecks_data();
    void createChecks();
    void bannerMode_data();
    void bannerMode();
    void otherDirectionMaximum_data();
    void otherDirectionMaximum();
    void resolutionName_data();
    void resolutionName();
    void buildTakesTheForm();
};

// The cell size is tried by the width first and by the height when that would be too tall. The
// expected origin lies one beyond the x or y worked out in the notes, for the border: 162 becomes
// 163 and 270 becomes 271.
void TestOutputPanel::grid_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QRect>("firstCell"); // origin and cell size
    // f = 740 / 2 x 0.75 = 277.5 is below g = 602: width-limited, h = 277, y = (604 - 277 - 2) / 2.
    QTest::newRow("2 x 1 by the width") << 742 << 604 << 2 << 1 << true << QRect(1, 163, 370, 277);
    // f = 555 above g = 150.5: w = trunc(150.5 / 0.75) = 200, x = 270; 602 mod 4 = 2 is cut.
    QTest::newRow("1 x 4 by the height") << 742 << 604 << 1 << 4 << true << QRect(271, 2, 200, 150);
    // f = 740 / 3 x 0.75 = 185 below 602: h = 185, y = 208; 740 mod 3 = 2 cut, one to each side.
    QTest::newRow("3 x 1 trimmed") << 742 << 604 << 3 << 1 << true << QRect(2, 209, 246, 185);
    // A count of zero must be refused before it is used as a divisor.
    QTest::newRow("no rows") << 742 << 604 << 3 << 0 << false << QRect();
    QTest::newRow("no columns") << 742 << 604 << 0 << 2 << false << QRect();
    QTest::newRow("no area") << 0 << 0 << 2 << 2 << false << QRect();
}

void TestOutputPanel::grid()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, valid);
    QFETCH(QRect, firstCell);
    // 0.75 is the height of a cell over its width, so 370 wide gives 277 high.
    const OutputPanel::Grid g = OutputPanel::grid(width, height, columns, rows, 0.75);
    QCOMPARE(g.valid, valid);
    // For an invalid grid only the flag is promised; its numbers are not looked at.
    if (valid)
        QCOMPARE(QRect(g.x, g.y, g.cellWidth, g.cellHeight), firstCell);
}

// With four windows a screen fills a board, and the order is board + 1. With two windows a board
// carries two screens: board x 2 + 1 if slot 1 or 2 has a channel, otherwise board x 2 + 2. Board
// 1 gives 3 or 4, and an empty screen on board 0 falls to the second place, 2.
void TestOutputPanel::panelOrder_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("board");
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<int>("order");
    QTest::newRow("4 windows: the board") << 4 << 5 << QList<int>{21, 22, 23, 24} << 6;
    QTest::newRow("2 windows, first pair") << 2 << 1 << QList<int>{5, 6, 0, 0} << 3;
    QTest::newRow("2 windows, slot 2 alone") << 2 << 1 << QList<int>{0, 6, 0, 0} << 3;
    QTest::newRow("2 windows, second pair") << 2 << 1 << QList<int>{0, 0, 7, 8} << 4;
    QTest::newRow("2 windows, empty") << 2 << 0 << QList<int>{0, 0, 0, 0} << 2;
}

void TestOutputPanel::panelOrder()
{
    QFETCH(int, windows);
    QFETCH(int, board);
    QFETCH(QList<int>, channels);
    QFETCH(int, order);
    ScreenInfo s;
    s.cardIndex = board;
    // Only the channels are filled in; the order must not need the level numbers or the output
    // mask.
    for (int k = 0; k < 4; ++k)
        s.channels[k].global = channels.at(k);
    QCOMPARE(OutputPanel::panelOrder(s, windows), order);
}

void TestOutputPanel::swapKeepsPlaceAndLevelCount()
{
    ScreenInfo a = screenAt(0, 0, 1920, 1080);
    a.cardIndex = 0;
    a.machineId = 1;
    a.subMode = 12;
    a.windowsPerScreen = 2;
    a.channels[0] = {1, 1};
    a.channels[1] = {2, 2};
    ScreenInfo b = screenAt(3840, 0, 1920, 1080);
    b.cardIndex = 1;
    b.machineId = 2;
    b.subMode = 3;
    b.windowsPerScreen = 1;
    // The first value is the level and the second the channel. Level 3 with channel 7 in slot 2
    // shows that the entry moves whole and to the same slot.
    b.channels[2] = {3, 7};
    OutputPanel::swapOutputs(a, b);
    QCOMPARE(a.cardIndex, 1);
    QCOMPARE(a.machineId, 2);
    // What describes the physical output moves together: board, machine, mask and the four
    // entries.
    QCOMPARE(a.subMode, 3);
    QCOMPARE(levelList(a), (QList<int>{0, 0, 3, 0}));
    QCOMPARE(channelList(a), (QList<int>{0, 0, 7, 0}));
    QCOMPARE(b.cardIndex, 0);
    QCOMPARE(b.subMode, 12);
    QCOMPARE(channelList(b), (QList<int>{1, 2, 0, 0}));
    QCOMPARE(a.gridRect, QRect(0, 0, 1920, 1080));
    QCOMPARE(b.gridRect, QRect(3840, 0, 1920, 1080));
    // Screen a now has a single channel but keeps its count of 2: the count belongs to the place
    // on the wall, like the rectangle.
    QCOMPARE(a.windowsPerScreen, 2);
    QCOMPARE(b.windowsPerScreen, 1);
}

// The card page's levels are packed in order; the channel of level k stays in slot k.
void TestOutputPanel::cardRoundTrip()
{
    OutputPanel::CardValues card;
    card.board = 7;
    card.machine = 2;
    card.rect = QRect(10, 20, 300, 200);
    card.ports.level[1] = true;
    card.ports.level[3] = true;
    card.ports.output[0] = true;
    card.ports.output[3] = true;
    card.inputs[0] = 11;
    card.inputs[1] = 12;
    card.inputs[2] = 0;
    card.inputs[3] = 14;
    ScreenInfo s;
    OutputPanel::applyCard(s, card);
    QCOMPARE(s.cardIndex, 7);
    QCOMPARE(s.machineId, 2);
    QCOMPARE(s.gridRect, QRect(10, 20, 300, 200));
    // The output size is taken from the rectangle of the card.
    QCOMPARE(s.outputWidth, 300);
    QCOMPARE(s.outputHeight, 200);
    // Outputs 1 and 4 are the two outer bits of the mask, 8 + 1.
    QCOMPARE(s.subMode, 9);
    // The count comes from the two checked levels, not from the three channels that are set.
    QCOMPARE(s.windowsPerScreen, 2);
    QCOMPARE(levelList(s), (QList<int>{2, 4, 0, 0}));
    // Channel 14 stays in slot 3 although level 4 moved up to entry 1, so the channel of a level
    // is found by its number and not by its place in the list.
    QCOMPARE(channelList(s), (QList<int>{11, 12, 0, 14}));

    // The way back needs both forms: the packed numbers for the levels and the mask for the
    // outputs.
    const OutputPanel::PortLevels back = OutputPanel::portLevels(s);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(back.level[k], card.ports.level[k]);
        QCOMPARE(back.output[k], card.ports.output[k]);
    }
}

// The second screen of a 1 x 3 wall, board 2 and channel 5, four windows per screen.
void TestOutputPanel::autoConfigureFourWindows()
{
    QList<ScreenInfo> screens{screenAt(0, 0, 10, 10), screenAt(10, 0, 10, 10), screenAt(20, 0, 10, 10)};
    // A value that no automatic numbering would give here, so a write to the screen before the
    // start shows at once.
    screens[0].cardIndex = 40;
    const ScreenInfo untouched = screens.at(0);
    // The arguments after the list are start screen, windows per screen, first board, machine and
    // first channel. Screen i gets board 2 + (i - 1) and channels from 5 + 4 x (i - 1): screen 2
    // gets board 3 and channels 9 to 12.
    OutputPanel::autoConfigure(screens, 1, 4, 2, 3, 5);
    QCOMPARE(screens.at(0).cardIndex, untouched.cardIndex);
    QCOMPARE(channelList(screens.at(0)), channelList(untouched));
    QCOMPARE(screens.at(1).cardIndex, 2);
    QCOMPARE(channelList(screens.at(1)), (QList<int>{5, 6, 7, 8}));
    QCOMPARE(screens.at(2).cardIndex, 3);
    QCOMPARE(channelList(screens.at(2)), (QList<int>{9, 10, 11, 12}));
    for (int i = 1; i < 3; ++i) {
        QCOMPARE(levelList(screens.at(i)), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(screens.at(i).windowsPerScreen, 4);
        // All four ports are in use: 8 + 4 + 2 + 1.
        QCOMPARE(screens.at(i).subMode, 15);
        QCOMPARE(screens.at(i).machineId, 3);
        // Configuring the outputs leaves the geometry alone.
        QCOMPARE(screens.at(i).gridRect, QRect(10 * i, 0, 10, 10));
    }
}

// Even screens take ports 1 and 2 (mask 12), odd ones 3 and 4 (mask 3), by the screen's own
// index; the boards advance every two screens counted from the start.
void TestOutputPanel::autoConfigureTwoWindows()
{
    QList<ScreenInfo> screens;
    for (int i = 0; i < 4; ++i)
        screens << screenAt(0, 0, 1, 1);
    OutputPanel::autoConfigure(screens, 1, 2, 6, 1, 21);
    QCOMPARE(screens.at(1).cardIndex, 6);
    QCOMPARE(screens.at(1).subMode, 3);
    // Levels 3 and 4 are packed into entries 0 and 1, while their channels 21 and 22 lie in slots
    // 2 and 3.
    QCOMPARE(levelList(screens.at(1)), (QList<int>{3, 4, 0, 0}));
    QCOMPARE(channelList(screens.at(1)), (QList<int>{0, 0, 21, 22}));
    // Port pair and board follow different counts: screen 2 is even and takes ports 1 and 2, but
    // it is only the second screen from the start, so it is still on board 6.
    QCOMPARE(screens.at(2).cardIndex, 6);
    QCOMPARE(screens.at(2).subMode, 12);
    QCOMPARE(levelList(screens.at(2)), (QList<int>{1, 2, 0, 0}));
    QCOMPARE(channelList(screens.at(2)), (QList<int>{23, 24, 0, 0}));
    // (3 - 1) / 2 = 1 board further than the first, and 21 + 2 x 2 = 25 for its first channel.
    QCOMPARE(screens.at(3).cardIndex, 7);
    QCOMPARE(channelList(screens.at(3)), (QList<int>{0, 0, 25, 26}));
    for (int i = 1; i < 4; ++i)
        QCOMPARE(screens.at(i).windowsPerScreen, 2);
}

void TestOutputPanel::autoConfigureOneWindowAndOthers()
{
    QList<ScreenInfo> screens;
    for (int i = 0; i < 6; ++i)
        screens << screenAt(0, 0, 1, 1);
    OutputPanel::autoConfigure(screens, 0, 1, 0, 1, 1);
    // One port per screen from the highest bit down, starting again with every board.
    const int masks[] = {8, 4, 2, 1, 8, 4};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(screens.at(i).subMode, masks[i]);
        QCOMPARE(screens.at(i).cardIndex, i / 4);
        QCOMPARE(screens.at(i).channels[0].local, i % 4 + 1);
        // The channel lies in the slot of its port, the level in entry 0. Screen 5 is the second
        // port of board 1: mask 4, level 2 in entry 0, channel 6 in slot 1.
        QCOMPARE(screens.at(i).channels[i % 4].global, i + 1);
        QCOMPARE(screens.at(i).windowsPerScreen, 1);
    }

    // Three windows per screen is no layout: the board stays, the ports are cleared.
    screens[2].cardIndex = 9;
    OutputPanel::autoConfigure(screens, 2, 3, 0, 4, 1);
    QCOMPARE(screens.at(2).cardIndex, 9);
    QCOMPARE(screens.at(2).subMode, 0);
    // The machine is written even where the window count has no layout.
    QCOMPARE(screens.at(2).machineId, 4);
    // A start outside the list changes nothing.
    const QList<ScreenInfo> before = screens;
    // Index 6 is one past the last of the six screens, the nearest value that must be refused.
    OutputPanel::autoConfigure(screens, 6, 4, 0, 1, 1);
    OutputPanel::autoConfigure(screens, -1, 4, 0, 1, 1);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(screens.at(i).cardIndex, before.at(i).cardIndex);
}

// The first screen of the first row grows to 80 high: its row follows, the row below moves down.
void TestOutputPanel::alignFollowsFirstScreens()
{
    QList<ScreenInfo> screens{screenAt(0, 0, 100, 80), screenAt(100, 0, 100, 50), screenAt(0, 50, 100, 50),
                              screenAt(100, 50, 100, 50)};
    // The list runs row by row, so in two columns screen 2 is the first of the second row. Heights
    // come from the first screen of each row and widths from the top screen of each column;
    // positions are the sums of those before them.
    QVERIFY(OutputPanel::alignScreens(screens, 2, 2));
    QCOMPARE(screens.at(0).gridRect, QRect(0, 0, 100, 80));
    QCOMPARE(screens.at(1).gridRect, QRect(100, 0, 100, 80));
    // The output height follows the rectangle, so the two sizes cannot drift apart.
    QCOMPARE(screens.at(1).outputHeight, 80);
    QCOMPARE(screens.at(2).gridRect, QRect(0, 80, 100, 50));
    QCOMPARE(screens.at(3).gridRect, QRect(100, 80, 100, 50));

    // The top screen of a column gives its width to the column; the next column moves right.
    screens[0].gridRect.setWidth(150);
    // Works on the result of the first call, so the second row already starts at 80 and only the
    // columns move.
    QVERIFY(OutputPanel::alignScreens(screens, 2, 2));
    QCOMPARE(screens.at(2).gridRect, QRect(0, 80, 150, 50));
    QCOMPARE(screens.at(2).outputWidth, 150);
    // The second column starts where the widened first one ends, at 150 instead of 100.
    QCOMPARE(screens.at(1).gridRect.left(), 150);
    QCOMPARE(screens.at(3).gridRect.left(), 150);
}

// A refusal returns false and leaves the list as it was. The counts have to be looked at one by
// one: -1 x -1 is 1, which four screens would seem to cover.
void TestOutputPanel::alignRefusesShortLists_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("screens");
    QTest::newRow("list shorter than the grid") << 2 << 2 << 3;
    QTest::newRow("no rows") << 2 << 0 << 4;
    QTest::newRow("no columns") << 0 << 2 << 4;
    QTest::newRow("negative") << -1 << -1 << 4;
}

void TestOutputPanel::alignRefusesShortLists()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, screens);
    QList<ScreenInfo> list;
    // Each screen has a size of its own, so even a partly done alignment would change a rectangle.
    for (int i = 0; i < screens; ++i)
        list << screenAt(i * 10, 3, 10 + i, 10 + i);
    QVERIFY(!OutputPanel::alignScreens(list, columns, rows));
    for (int i = 0; i < screens; ++i)
        QCOMPARE(list.at(i).gridRect, QRect(i * 10, 3, 10 + i, 10 + i));
}

// With auto calculate, only fields that alignScreens() takes as a source stay open: widths in the
// first row, heights in the first column, all four on screen 0. In three columns screen 2 is in
// the first row, 3 starts the second and 4 lies inside.
void TestOutputPanel::coordinateFields_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("autoCalculate");
    QTest::addColumn<QList<bool>>("fields"); // left, top, width, height
    QTest::newRow("top left") << 0 << 3 << true << QList<bool>{true, true, true, true};
    QTest::newRow("first row") << 2 << 3 << true << QList<bool>{false, false, true, false};
    QTest::newRow("first column") << 3 << 3 << true << QList<bool>{false, false, false, true};
    QTest::newRow("inside") << 4 << 3 << true << QList<bool>{false, false, false, false};
    QTest::newRow("without auto calculate") << 4 << 3 << false << QList<bool>{true, true, true, true};
    // Without columns there is no row or column to work out, so nothing is locked and nothing is
    // divided by zero.
    QTest::newRow("no columns") << 4 << 0 << true << QList<bool>{true, true, true, true};
}

void TestOutputPanel::coordinateFields()
{
    QFETCH(int, screen);
    QFETCH(int, columns);
    QFETCH(bool, autoCalculate);
    QFETCH(QList<bool>, fields);
    const OutputPanel::CoordinateFields f = OutputPanel::coordinateFields(screen, columns, autoCalculate);
    QCOMPARE((QList<bool>{f.left, f.top, f.width, f.height}), fields);
}

void TestOutputPanel::createChecks_data()
{
    using P = WallBuild::Problem;
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("resolutionRow");
    QTest::addColumn<QString>("resolutionName");
    QTest::addColumn<int>("backpic");
    QTest::addColumn<bool>("banner");
    QTest::addColumn<bool>("hasSlots");
    QTest::addColumn<P>("problem");
    const QString hd = QStringLiteral("1920x1080 60.00Hz");
    QTest::newRow("2 windows, start 1") << 2 << 1 << 2 << 1 << 0 << hd << 0 << false << true << P::None;
    // The start channel must open a group as large as the window count: (start - 1) has to divide
    // by it. 1 and 3 pass for two windows, 2 does not.
    QTest::newRow("2 windows, start 2") << 2 << 2 << 2 << 1 << 0 << hd << 0 << false << true << P::StartChannel;
    QTest::newRow("2 windows, start 3") << 2 << 3 << 2 << 1 << 0 << hd << 0 << false << true << P::None;
    QTest::newRow("4 windows, start 9") << 4 << 9 << 2 << 1 << 0 << hd << 0 << false << true << P::None;
    // 6 does not divide by 4, so channel 7 is refused here, though two windows per screen could
    // start there.
    QTest::newRow("4 windows, start 7") << 4 << 7 << 2 << 1 << 0 << hd << 0 << false << true << P::StartChannel;
    QTest::newRow("4 windows, start 6") << 4 << 6 << 2 << 1 << 0 << hd << 0 << false << true << P::StartChannel;
    QTest::newRow("no resolution") << 2 << 1 << 2 << 1 << -1 << QString() << 0 << false << true << P::NoResolution;
    // A row is chosen, but its name holds no width and height; the answer is the same as for no
    // choice at all.
    QTest::newRow("resolution without size") << 2 << 1 << 2 << 1 << 3 << QStringLiteral("custom")
                                             << 0 << false << true << P::NoResolution;
    // Exactly 144 screens are still allowed.
    QTest::newRow("144 screens") << 2 << 1 << 12 << 12 << 0 << hd << 0 << false << true << P::None;
    QTest::newRow("145 screens") << 2 << 1 << 145 << 1 << 0 << hd << 0 << false << true << P::TooManyScreens;
    // 21 is what otherDirectionMaximum() allows beside 7, but 7 x 21 = 147. The product therefore
    // needs its own check.
    QTest::newRow("7 x 21 screens") << 2 << 1 << 7 << 21 << 0 << hd << 0 << false << true << P::TooManyScreens;
    // Screen 143 of a start-1 wall with 4 windows sits on board (0 + 572) / 4 = 143, the last.
    QTest::newRow("last board 143") << 4 << 1 << 12 << 12 << 0 << hd << 0 << false << true << P::None;
    // Four channels later than the row above: (4 + 572) / 4 = 144, one board too far, although
    // start channel and screen count are both valid.
    QTest::newRow("board 144") << 4 << 5 << 12 << 12 << 0 << hd << 0 << false << true << P::BoardRange;
    // 2 windows from channel 143: the 72nd screen sits on board (142 + 71 x 2) / 4 = 71.
    QTest::newRow("2 windows, 72 screens from 143") << 2 << 143 << 12 << 6 << 0 << hd << 0 << false << true << P::None;
    // A slot is required only for a feature that is switched on: the picture mode and the banner
    // each ask for one, and a wall with neither passes without.
    QTest::newRow("picture without a slot") << 2 << 1 << 2 << 1 << 0 << hd << 1 << false << false << P::NoChassisSlot;
    QTest::newRow("banner without a slot") << 2 << 1 << 2 << 1 << 0 << hd << 0 << true << false << P::NoChassisSlot;
    QTest::newRow("neither without a slot") << 2 << 1 << 2 << 1 << 0 << hd << 0 << false << false << P::None;
    QTest::newRow("both with their slots") << 2 << 1 << 2 << 1 << 0 << hd << 3 << true << true << P::None;
}

void TestOutputPanel::createChecks()
{
    QFETCH(int, windows);
    QFETCH(int, start);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, resolutionRow);
    QFETCH(QString, resolutionName);
    QFETCH(int, backpic);
    QFETCH(bool, banner);
    QFETCH(bool, hasSlots);
    QFETCH(WallBuild::Problem, problem);
    WallBuild::Choices c;
    c.windowsPerScreen = windows;
    c.startChannel = start;
    c.columns = columns;
    c.rows = rows;
    c.resolutionRow = resolutionRow;
    c.backpicMode = backpic;
    c.banner = banner;
    // The table has a single slot column, so the value is passed for both slot arguments.
    QCOMPARE(WallBuild::check(c, resolutionName, hasSlots, hasSlots), problem);
}

// Generation 1 gives mode 1 here whatever the window count. In generation 2 the count decides: 1
// window gives 0, 2 give 5 and 4 give 1.
void TestOutputPanel::bannerMode_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("mode");
    QTest::newRow("generation 1, 2 windows") << 1 << 2 << 1;
    QTest::newRow("generation 1, 4 windows") << 1 << 4 << 1;
    QTest::newRow("generation 2, 1 window") << 2 << 1 << 0;
    QTest::newRow("generation 2, 2 windows") << 2 << 2 << 5;
    QTest::newRow("generation 2, 4 windows") << 2 << 4 << 1;
}

void TestOutputPanel::bannerMode()
{
    QFETCH(int, generation);
    QFETCH(int, windows);
    QFETCH(int, mode);
    QCOMPARE(WallBuild::bannerMode(generation, windows), mode);
}

// 144 divided by the other direction and rounded up: 144 / 50 = 2.88 gives 3. Rounding up can let
// through slightly more than 144 screens, which check() then refuses. A 0 counts like 1 and does
// not divide.
void TestOutputPanel::otherDirectionMaximum_data()
{
    QTest::addColumn<int>("other");
    QTest::addColumn<int>("maximum");
    QTest::newRow("1") << 1 << 144;
    QTest::newRow("3") << 3 << 48;
    QTest::newRow("7 rounds up") << 7 << 21;
    QTest::newRow("50") << 50 << 3;
    QTest::newRow("144") << 144 << 1;
    QTest::newRow("0") << 0 << 144;
}

void TestOutputPanel::otherDirectionMaximum()
{
    QFETCH(int, other);
    QFETCH(int, maximum);
    QCOMPARE(WallBuild::otherDirectionMaximum(other), maximum);
}

// Width and height are the numbers around the x; a rate behind them is optional. Portrait sizes
// keep their order, and a zero on either side of the x is as bad as a missing one.
void TestOutputPanel::resolutionName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QSize>("size");
    QTest::newRow("preset") << "1920x1080 60.00Hz" << true << QSize(1920, 1080);
    QTest::newRow("portrait") << "1080x1920 60.00Hz" << true << QSize(1080, 1920);
    QTest::newRow("without rate") << "1280x720" << true << QSize(1280, 720);
    QTest::newRow("no x") << "1920 60Hz" << false << QSize();
    QTest::newRow("zero") << "0x1080 60Hz" << false << QSize();
    QTest::newRow("empty") << "" << false << QSize();
}

void TestOutputPanel::resolutionName()
{
    QFETCH(QString, name);
    QFETCH(bool, ok);
    QFETCH(QSize, size);
    // Values no name can produce, so the failing rows can prove that the outputs are not written
    // at all.
    int w = -1;
    int h = -1;
    QCOMPARE(WallBuild::parseResolutionName(name, &w, &h), ok);
    if (ok)
        QCOMPARE(QSize(w, h), size);
    else
        QCOMPARE(QSize(w, h), QSize(-1, -1));
}

void TestOutputPanel::buildTakesTheForm()
{
    WallInfo stored = WallInfo::makeDefault(1, 2);
    // The stored wall gets a window, both flags and other modes than the form, so that each of
    // them is seen to be dropped or replaced.
    stored.winList << StoreWinInfo{};
    stored.backpicFlag = true;
    stored.osdFlag = true;
    stored.backpicMode = 3;
    stored.bannerInfo.matrixCh = 33;
    WallBuild::Choices c;
    c.spliceType = 2;
    c.chassis = 4;
    c.resolutionRow = 5;
    c.generation = 2;
    c.columns = 3;
    c.rows = 2;
    c.startChannel = 9;
    c.windowsPerScreen = 2;
    c.backpicMode = 1;
    c.banner = true;
    c.preview = true;
    c.autoSave = true;
    // The stored record is the base and the form is laid over it. The size arrives already parsed,
    // 17 is the picture's channel and 18 the banner's.
    const WallInfo w = WallBuild::build(stored, c, 1280, 1024, 17, 18);
    // Windows of the old wall are not carried over into the new grid.
    QVERIFY(w.winList.isEmpty());
    // No choice in the form names the wall, so the name has to survive.
    QCOMPARE(w.name, stored.name);
    QCOMPARE(w.spliceType, 2);
    QCOMPARE(w.chassisIndex, 4);
    QCOMPARE(w.resolutionIndex, 5);
    QCOMPARE(w.outputWidth, 1280);
    QCOMPARE(w.outputHeight, 1024);
    QCOMPARE(w.boardGeneration, 2);
    QCOMPARE(w.columns, 3);
    QCOMPARE(w.rows, 2);
    QCOMPARE(w.startChannel, 9);
    QCOMPARE(w.windowsPerScreen, 2);
    QCOMPARE(w.backpicMode, 1);
    QCOMPARE(w.backpicInfo.matrixCh, 17);
    // The mode bannerMode() gives for generation 2 with two windows.
    QCOMPARE(w.osdMode, 5);
    QCOMPARE(w.bannerInfo.matrixCh, 18);
    QCOMPARE(w.screenParam, 1);
    QVERIFY(w.autoCalculate);
    QVERIFY(w.autoSaveMode);
    // The flags are cleared even though a picture mode and a banner are chosen: the form sets the
    // modes and does not switch the display on.
    QVERIFY(!w.backpicFlag);
    QVERIFY(!w.osdFlag);

    // Without the banner its mode is 0 and its channel stays.
    c.banner = false;
    // Built from the stored wall again and not from w, so 33 shows that the 18 passed in is
    // ignored when the banner is off.
    const WallInfo off = WallBuild::build(stored, c, 1280, 1024, 17, 18);
    QCOMPARE(off.osdMode, 0);
    QCOMPARE(off.bannerInfo.matrixCh, 33);
}

// No application object is created, since nothing here needs widgets or an event loop. A test that
// does would need QTEST_MAIN instead.
QTEST_APPLESS_MAIN(TestOutputPanel)
#include "tst_outputpanel.moc"
