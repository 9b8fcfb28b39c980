/*
 * Drives the board information dialog, the output channel list and the chassis diagram against
 * records written straight into Globals, then reads back their widgets, the message boxes and the
 * texts queued for the link. A test starts from the store that init() builds and cleanup() drops,
 * so one test's records and totals do not reach the next. Totals and records have to be in Globals
 * before a view uses them: setTotalChannels() sizes the bar and the strips from there and puts its
 * argument in the log, while the list and the diagram read Globals as they are built.
 * takeOutgoing() empties the queue, so a later call shows just what was sent since.
 */
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "config/input/boardinfodialog.h"
#include "config/input/cfgdevicemap.h"
#include "config/input/cfgoutputchannel.h"
#include "model/globals.h"
#include "resources/resources.h"
#include "tests/app/msgboxanswer.h"
#include "tests/config/input/inputdialogkit.h"
#include "tests/support/buildertable.h"
#include "tests/support/linkcase.h"
#include "tests/support/logcapture.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTranslator>

#include <memory>

// The board information dialog with its strips, the output channel list and the chassis
// diagram, over what the store holds.
class TestBoardInfo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void totalsSizeProgressAndStrips();
    void totalsOutOfRangeSizeNothing();
    void refusedTotalsEndTheBar();
    void inputStripKeptWithoutInputs();
    void queryRestartsTheCount();
    void answersMoveTheProgressAndLog();
    void ddcReadThenSet();
    void ddcSetWithoutLinkIsTold_data();
    void ddcSetWithoutLinkIsTold();
    void ddcAnswerMarksItsOutput_data();
    void ddcAnswerMarksItsOutput();
    void mapAndListOpen();

    void outputListRows();
    void outputListEmptyWithoutOutputs();

    void diagramLabels();
    void diagramPortsFillTheTable();
    void diagramDoubleClickInTitleBand();

    void builtTextsFollowTheLanguage_data();
    void builtTextsFollowTheLanguage();

private:
    // Held from init() to cleanup(); dropping it ends the life of the program folder the test ran
    // in.
    std::unique_ptr<TempProgramRoot> root;
};

namespace {

// Takes direct children alone, so buttons nested deeper inside the strip's contents do not change
// the counts compared below.
QList<QPushButton *> strip(QWidget *contents)
{
    return contents->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
}

// Stops the run with the name when the button is missing, so callers can click or read the result
// without a null check.
QPushButton *button(QWidget *parent, const QString &name)
{
    auto *b = parent->findChild<QPushButton *>(name);
    if (!b)
        qFatal("no button %s", qPrintable(name));
    return b;
}

// Starts from the stored record and overwrites the entries the views read, so the rest keeps its
// stored value. The board follows from four ports to a board: output 6 gives 6 / 4 = 1. Entry 7 is
// set to 1 here whatever `open` is; the list's check box follows entry 8, the diagram's table
// shows entry 7.
void setOutput(int output, int boardClass, int kind, int open)
{
    BoardBasicInfo b = Globals::getOutputBoardBasicInfo(output);
    b.data[0] = output;
    b.data[2] = 1;
    b.data[3] = output / 4;
    b.data[5] = boardClass;
    b.data[6] = kind;
    b.data[7] = 1;
    b.data[8] = open;
    Globals::setOutputBoardBasicInfo(b, output);
}

// Joins the cells with '|' and counts a cell without an item as empty, so a blank row of 18
// columns reads as 17 bars.
QString rowText(QTableWidget *t, int row)
{
    QStringList cells;
    for (int c = 0; c < t->columnCount(); ++c)
        cells << (t->item(row, c) ? t->item(row, c)->text() : QString());
    return cells.join('|');
}

} // namespace

// QTest calls this before each test function and each data row, so a row may change the totals,
// the current wall or the records freely.
void TestBoardInfo::init()
{
    root = InputDialogKit::freshStore();
}

// Runs after a failed comparison too. The link case is static state outside the store, so it is
// put back here and not at the end of the test that set it.
void TestBoardInfo::cleanup()
{
    clearLinkCase();
    root.reset();
}

// Before totals arrive there is no output button and the selection is -1. The log line is the
// argument joined with commas.
void TestBoardInfo::totalsSizeProgressAndStrips()
{
    BoardInfoDialog d;
    QCOMPARE(strip(d.outputStrip()).size(), 0);
    QCOMPARE(d.selectedOutput(), -1);
    Globals::setTotalInputChannels(8);
    Globals::setTotalOutputChannels(4);
    d.setTotalChannels({"1", "0", "8", "4"});
    // The bar counts two answers per channel: 2 * (8 + 4) = 24.
    QCOMPARE(d.progress()->maximum(), 24);
    const QList<QPushButton *> outputs = strip(d.outputStrip());
    QCOMPARE(outputs.size(), 4);
    QCOMPARE(outputs.at(0)->objectName(), QString("Output_0"));
    // Object names count from 0 and output captions from 1, so Output_3 shows "Output4". The input
    // buttons share one caption without a number.
    QCOMPARE(outputs.at(3)->text(), QString("Output4"));
    QVERIFY(outputs.at(0)->isCheckable());
    const QList<QPushButton *> inputs = strip(d.inputStrip());
    QCOMPARE(inputs.size(), 8);
    QCOMPARE(inputs.at(5)->objectName(), QString("Input_5"));
    QCOMPARE(inputs.at(5)->text(), QString("Input"));
    QVERIFY(!inputs.at(5)->isCheckable());
    QCOMPARE(d.log()->toPlainText(), QString("1,0,8,4"));

    // A rebuild replaces the buttons and keeps the selected output.
    button(&d, "Output_2")->click();
    Globals::setTotalOutputChannels(2);
    d.setTotalChannels({"1", "0", "8", "2"});
    QCOMPARE(strip(d.outputStrip()).size(), 2);
    QCOMPARE(d.selectedOutput(), 2);
    // The selection is kept as a number apart from the buttons, so it outlives their replacement;
    // the new buttons start unchecked.
    QVERIFY(!button(&d, "Output_1")->isChecked());
}

void TestBoardInfo::totalsOutOfRangeSizeNothing()
{
    // Totals kept from elsewhere (a state file) are bounded like the answers.
    BoardInfoDialog d;
    Globals::setTotalInputChannels(4);
    Globals::setTotalOutputChannels(145);
    LogCapture log;
    d.setTotalChannels({"1", "0", "4", "145"});
    // 145 is one past the limit and counts as 0, leaving 2 * (4 + 0) = 8. The valid input total
    // still builds its strip.
    QCOMPARE(d.progress()->maximum(), 8);
    QCOMPARE(strip(d.outputStrip()).size(), 0);
    QCOMPARE(strip(d.inputStrip()).size(), 4);
    QVERIFY(!log.linesStartingWith("ChannelTable::boundedTotal ->").isEmpty());
}

// Refused totals have to be told and must not leave the bar waiting for answers that the refused
// query will not bring.
void TestBoardInfo::refusedTotalsEndTheBar()
{
    MsgBoxAnswerer boxes(true);
    BoardInfoDialog d;
    Globals::clearReturnBoardCount();
    // updataReturnInfo() does not count by itself; it copies the count held in Globals to the bar,
    // so the answers are counted here first.
    for (int i = 0; i < 24; ++i)
        Globals::addReturnBoardCount();
    d.updataReturnInfo({"input", "0"});
    QCOMPARE(d.progress()->value(), 24);
    d.refuseTotalChannels({"1", "0", "200", "9"});
    // The QTRY form runs the event loop while it waits, so a box that opens after the call has
    // returned is still caught.
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(QStringLiteral("(1,0,200,9)")), qPrintable(boxes.texts.first()));
    QVERIFY(boxes.texts.first().contains(QStringLiteral("0 to 144")));
    QCOMPARE(d.progress()->value(), d.progress()->maximum());
    // Guards the comparison above: with a maximum of 0 the bar would be in its busy state and not
    // at an end.
    QVERIFY(d.progress()->maximum() > 0);
    QVERIFY(d.log()->toPlainText().endsWith(QStringLiteral("1,0,200,9")));
    // Later answers leave the bar at its end.
    d.updataReturnInfo({"input", "1"});
    QCOMPARE(d.progress()->value(), d.progress()->maximum());
}

void TestBoardInfo::inputStripKeptWithoutInputs()
{
    BoardInfoDialog d;
    Globals::setTotalInputChannels(3);
    Globals::setTotalOutputChannels(0);
    d.setTotalChannels({});
    QCOMPARE(strip(d.inputStrip()).size(), 3);
    // Takes the inputs away from wall 0, the current wall. The next totals then leave the three
    // old buttons in place, while the bar still follows the new total: 2 * (6 + 0) = 12.
    Globals::setWallInputInit(0, 0);
    Globals::setTotalInputChannels(6);
    d.setTotalChannels({});
    QCOMPARE(strip(d.inputStrip()).size(), 3);
    QCOMPARE(d.progress()->maximum(), 12);
    // Both totals 0: the bar shows a busy range.
    Globals::setTotalInputChannels(0);
    d.setTotalChannels({});
    QCOMPARE(d.progress()->maximum(), 0);
}

void TestBoardInfo::queryRestartsTheCount()
{
    BoardInfoDialog d;
    Globals::addReturnBoardCount();
    d.progress()->setValue(7);
    button(&d, "pushButton")->click();
    QCOMPARE(Globals::getReturnBoardCount(), 0);
    // The click clears the count in Globals but leaves the bar alone; the bar moves again with the
    // next answer or totals.
    QCOMPARE(d.progress()->value(), 7);
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{"<get,board,basic,0>"});
}

void TestBoardInfo::answersMoveTheProgressAndLog()
{
    BoardInfoDialog d;
    Globals::setTotalInputChannels(2);
    Globals::setTotalOutputChannels(1);
    d.setTotalChannels({"1", "0", "2", "1"});
    Globals::addReturnBoardCount();
    Globals::addReturnBoardCount();
    d.updataReturnInfo({"input", "0", "31"});
    // Two answers are counted out of a maximum of 2 * (2 + 1) = 6.
    QCOMPARE(d.progress()->value(), 2);
    // Past the maximum the bar keeps its last value.
    for (int i = 0; i < 10; ++i)
        Globals::addReturnBoardCount();
    d.updataReturnInfo({"output", "0", "7"});
    // The count is now 12, above the maximum of 6. QProgressBar ignores a value outside its range,
    // so 2 stays.
    QCOMPARE(d.progress()->value(), 2);
    QCOMPARE(d.log()->toPlainText(), QString("1,0,2,1\ninput,0,31\noutput,0,7"));
    button(&d, "pbtnClear")->click();
    QCOMPARE(d.log()->toPlainText(), QString());
}

// Setting the DDC takes two clicks in order: an output, which also reads its DDC, then the input
// to assign to it.
void TestBoardInfo::ddcReadThenSet()
{
    BoardInfoDialog d;
    Globals::setTotalInputChannels(8);
    Globals::setTotalOutputChannels(4);
    d.setTotalChannels({});
    // No output chosen yet: an input click sends nothing.
    button(&d, "Input_5")->click();
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>());
    button(&d, "Output_2")->click();
    QVERIFY(button(&d, "Output_2")->isChecked());
    button(&d, "Input_5")->click();
    // Both commands carry numbers from 0, and the set command names the input first: input 5 to
    // output 2.
    QCOMPARE(BuilderTable::takeOutgoing(), BuilderTable::texts({"<get,board,ddc,2>", "<set,board,ddc,5,2>"}));
    button(&d, "Output_2")->click();
    // A second click on the chosen output must not uncheck it; it reads the DDC again.
    QVERIFY(button(&d, "Output_2")->isChecked());
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{"<get,board,ddc,2>"});
}

void TestBoardInfo::ddcSetWithoutLinkIsTold_data()
{
    QTest::addColumn<LinkCase>("link");
    for (const LinkCaseRow &l : kLinkCaseRows)
        QTest::newRow(l.name) << l.link;
}

// With the chosen link down setting the DDC is refused once and nothing is queued. In the
// demonstration the text goes to the gate; in centralised control the gate forwards nothing.
void TestBoardInfo::ddcSetWithoutLinkIsTold()
{
    QFETCH(LinkCase, link);
    BoardInfoDialog d;
    Globals::setTotalInputChannels(8);
    Globals::setTotalOutputChannels(4);
    d.setTotalChannels({});
    // The output is chosen while the link is still up, since the input click below needs a
    // selection before it tries to send.
    button(&d, "Output_2")->click();
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>{"<get,board,ddc,2>"});
    setLinkCase(link);
    // Empties the queue after the switch, so that the checks below see just what the input click
    // sends.
    BuilderTable::takeOutgoing();
    MsgBoxAnswerer boxes(true);
    button(&d, "Input_5")->click();
    if (link != LinkCase::Down) {
        QCOMPARE(boxes.texts, QStringList());
        // Of the cases left here, the queue stays empty in centralised control and holds the
        // command in the others; none of them shows a box.
        QCOMPARE(BuilderTable::takeOutgoing().isEmpty(), link == LinkCase::Centralised);
        return;
    }
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Communication disconnection")});
    QCOMPARE(BuilderTable::takeOutgoing(), QList<QByteArray>());
}

void TestBoardInfo::ddcAnswerMarksItsOutput_data()
{
    QTest::addColumn<QString>("field1");
    QTest::addColumn<QString>("marked");
    QTest::newRow("output 3") << "3" << "Output_3";
    // The number is made with QString::toInt(), which returns 0 for text that is no number, so "x"
    // lands on output 0.
    QTest::newRow("no number marks output 0") << "x" << "Output_0";
    // With four outputs there is no Output_9. The empty name matches no button, so the loop in the
    // test expects no mark at all.
    QTest::newRow("no such output") << "9" << "";
}

void TestBoardInfo::ddcAnswerMarksItsOutput()
{
    QFETCH(QString, field1);
    QFETCH(QString, marked);
    BoardInfoDialog d;
    Globals::setTotalOutputChannels(4);
    d.setTotalChannels({});
    QStringList fields{"output", field1};
    // Fills the answer up to 260 fields: the two leading ones and 258 values.
    for (int i = 0; i < 258; ++i)
        fields << "1";
    d.updataOutputDDC(field1.toInt(), fields);
    // Checks the other buttons as well, so a mark on a second output fails the test. The answer is
    // logged even when no output matches.
    for (QPushButton *b : strip(d.outputStrip())) {
        const bool isMarked = b->objectName() == marked;
        QCOMPARE(b->text() == "output:DDC read successfully", isMarked);
    }
    QVERIFY(d.log()->toPlainText().startsWith("output," + field1 + ",1,1"));
}

void TestBoardInfo::mapAndListOpen()
{
    BoardInfoDialog d;
    QPointer<QDialog> shown;
    // The runner's lambda captures nothing, so it reaches the local `shown` through this static
    // pointer, which is set anew on each run.
    static QPointer<QDialog> *target = nullptr;
    target = &shown;
    d.setDiagramRunner([](QDialog *map) { *target = map; });
    button(&d, "pbtnMap")->click();
    // The runner received the diagram in place of its being opened, so the settings made
    // beforehand can be read without a modal loop.
    QVERIFY(qobject_cast<CFGDeviceMap *>(shown.data()));
    QVERIFY(shown->isModal());
    QVERIFY(shown->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!shown->styleSheet().isEmpty());
    // The diagram was not closed, so WA_DeleteOnClose has not acted and the test deletes it.
    delete shown.data();

    // The list runs modally and is gone afterwards.
    bool sawList = false;
    // Has to be queued before the click: the list's modal loop holds up click() until the list
    // closes, and this timer fires inside that loop to close it. Queued afterwards, the test would
    // hang.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *list = qobject_cast<CFGOutputChannel *>(w)) {
                sawList = list->isVisible();
                button(list, "btnExit")->click();
            }
        }
    });
    button(&d, "pushButton_3")->click();
    QVERIFY(sawList);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<CFGOutputChannel *>(w));
}

void TestBoardInfo::outputListRows()
{
    setOutput(0, 131, 4, 0);  // an output class by name
    setOutput(1, 77, 11, 1);  // an unknown class; Ethernet is not in the source list
    setOutput(2, 2, 99, 5);   // an input class; an unknown source kind
    Globals::setTotalOutputChannels(3);
    CFGOutputChannel list;
    auto *t = list.findChild<QTableWidget *>("SpliceSource");
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(t->columnCount(), 18);
    QCOMPARE(t->item(1, 0)->text(), QString("2"));
    QCOMPARE(t->item(1, 1)->text(), QString());
    QCOMPARE(t->item(1, 2)->text(), QString("2"));
    QCOMPARE(t->item(1, 4)->text(), QString("1"));
    auto combo = [&](int row, int col) { return qobject_cast<QComboBox *>(t->cellWidget(row, col)); };
    auto check = [&](int row) { return qobject_cast<QCheckBox *>(t->cellWidget(row, 7)); };
    QCOMPARE(combo(0, 5)->currentText(), QString("SDI"));
    // Position 9 comes from the seven input classes at 0 to 6 followed by the output classes from
    // 129 at 7, so 131 stands at 9.
    QCOMPARE(combo(0, 5)->currentIndex(), 9);
    // A class or source kind without a place in its list still shows: by its name where there is
    // one, as Ethernet, otherwise by its number, as 77 and 99.
    QCOMPARE(combo(1, 5)->currentText(), QString("77"));
    QCOMPARE(combo(2, 5)->currentText(), QString("MIN"));
    QCOMPARE(combo(0, 6)->currentText(), QString("DVI"));
    QCOMPARE(combo(1, 6)->currentText(), QString("Ethernet"));
    QCOMPARE(combo(2, 6)->currentText(), QString("99"));
    QVERIFY(!combo(0, 5)->isEnabled());
    QVERIFY(!check(0)->isChecked());
    QVERIFY(check(1)->isChecked());
    // Any value but 0 counts as open: the record holds 5.
    QVERIFY(check(2)->isChecked());
    QVERIFY(!check(2)->isEnabled());
    QCOMPARE(t->item(0, 8)->text(), QString("(0,0,0x0)"));
}

void TestBoardInfo::outputListEmptyWithoutOutputs()
{
    Globals::setTotalOutputChannels(0);
    CFGOutputChannel empty;
    QCOMPARE(empty.findChild<QTableWidget *>("SpliceSource")->rowCount(), 0);
    // More than the records: the total is refused, not read past the list.
    Globals::setTotalOutputChannels(500);
    CFGOutputChannel tooMany;
    QCOMPARE(tooMany.findChild<QTableWidget *>("SpliceSource")->rowCount(), 0);
    // 144 is the largest total accepted and gives a row for each record.
    Globals::setTotalOutputChannels(144);
    CFGOutputChannel all;
    QCOMPARE(all.findChild<QTableWidget *>("SpliceSource")->rowCount(), 144);
}

// The diagram maps board and port to a channel with four ports to a board, so output 4 is
// Output-1_0, output 6 is Output-1_2 and input 4 is Input-1_0.
void TestBoardInfo::diagramLabels()
{
    setOutput(4, 133, 12, 1);
    setOutput(6, 133, 5, 1);
    InputInfo in = Globals::getInputInfo(0, 4);
    in.boardInfo.basic.data[5] = 3;
    in.boardInfo.basic.data[6] = 6;
    Globals::setInputInfoItem(0, 4, in);
    // Wall 1 is prepared here but is not the current wall yet, so the first diagram still shows
    // wall 0.
    Globals::setWallInputInit(1, 6);
    CFGDeviceMap map;
    QCOMPARE(button(&map, "Output-1_2")->text(), QString("HDMI"));
    QCOMPARE(button(&map, "Output-1_0")->text(), QString("Fiber"));
    QCOMPARE(button(&map, "Input-1_0")->text(), QString("SDI"));
    QCOMPARE(button(&map, "Input-0_0")->text(), QString("error"));
    QCOMPARE(button(&map, "mcu-1")->text(), QString("MCU"));
    QCOMPARE(button(&map, "Other-1_3")->text(), QString("Other_4"));
    QStringList titles;
    for (QGroupBox *box : map.findChildren<QGroupBox *>())
        titles << box->title();
    // The group titles come from the board classes: class 3 of input 4 gives "SDI" and class 133
    // of the outputs gives "FIBRE". The comparison also fixes the order in which the groups are
    // found.
    QCOMPARE(titles, (QStringList{"ERROR", "None", "SDI", "FIBRE", "MCU", "Other"}));
    // Outputs the processor never reported are empty ports: no "error", nothing to click.
    for (const char *name : {"Output-0_0", "Output-0_3", "Output-1_1", "Output-1_3"}) {
        QCOMPARE(button(&map, name)->text(), QString("-"));
        QVERIFY(!button(&map, name)->isEnabled());
    }
    QVERIFY(button(&map, "Output-1_2")->isEnabled());

    // A wall of six inputs has no channels 6 and 7: those ports are empty.
    Globals::currSWallIndex = 1;
    // A second diagram is built because the wall is switched after the first one was made. Channel
    // 5 (Input-1_1) is the last of six; channel 6 (Input-1_2) is past the end.
    CFGDeviceMap shortWall;
    QVERIFY(button(&shortWall, "Input-1_1")->isEnabled());
    QVERIFY(!button(&shortWall, "Input-1_2")->isEnabled());
    QCOMPARE(button(&shortWall, "Input-1_3")->text(), QString("-"));
}

void TestBoardInfo::diagramPortsFillTheTable()
{
    setOutput(6, 131, 4, 1);
    CFGDeviceMap map;
    auto *t = map.findChild<QTableWidget *>("SpliceSource");
    QCOMPARE(t->rowCount(), 1);
    // The row exists before a port is clicked, with its 18 cells empty.
    QCOMPARE(rowText(t, 0), QString(17, '|'));
    button(&map, "Output-1_2")->click();
    // Index and channel are shown from 1, so output 6 reads 7, while the board number 1 is shown
    // as stored.
    QVERIFY(rowText(t, 0).startsWith("7|Output7|7|1|1|SDI|DVI|1|(0,0,0x0)"));

    // Port 0 of input board 1 is channel 4 of the current wall; a second click replaces the row.
    button(&map, "Input-1_0")->click();
    const InputInfo in = Globals::getInputInfo(0, 4);
    QCOMPARE(t->item(0, 0)->text(), QString::number(in.channel));
    QCOMPARE(t->item(0, 1)->text(), in.name);
    const QString before = rowText(t, 0);
    button(&map, "mcu-1")->click();
    button(&map, "Other-1_0")->click();
    // The MCU and Other buttons belong to no channel, so clicking them leaves the last port's row
    // standing.
    QCOMPARE(rowText(t, 0), before);
    // Past the end of the wall's list: its last record.
    map.showInputInfo(20);
    // Wall 0 has eight default inputs, so position 20 falls back to position 7.
    QCOMPARE(t->item(0, 1)->text(), Globals::getInputInfo(0, 7).name);
}

// A double click near the top edge toggles the maximised state; one at a height of 61 is already
// below the band and does nothing. The QTRY checks allow for a window system that changes the
// state later.
void TestBoardInfo::diagramDoubleClickInTitleBand()
{
    CFGDeviceMap map;
    map.show();
    QVERIFY(QTest::qWaitForWindowExposed(&map));
    QTest::mouseDClick(&map, Qt::LeftButton, Qt::NoModifier, QPoint(map.width() - 200, 61));
    QVERIFY(!map.isMaximized());
    QTest::mouseDClick(&map, Qt::LeftButton, Qt::NoModifier, QPoint(map.width() - 200, 20));
    QTRY_VERIFY(map.isMaximized());
    // The position is worked out again from the width, which has changed with the maximised
    // window.
    QTest::mouseDClick(&map, Qt::LeftButton, Qt::NoModifier, QPoint(map.width() - 200, 20));
    QTRY_VERIFY(!map.isMaximized());
}

// The strip buttons and the diagram's group titles made in code are read from the catalogue.
void TestBoardInfo::builtTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("other");
    const auto u = [](const char *s) { return QString::fromUtf8(s); };
    QTest::newRow("English") << "English.qm" << "Output4" << "Input" << "Other";
    QTest::newRow("Simplified") << "Simplified.qm" << u("输出4") << u("输入") << u("其他");
    QTest::newRow("Traditional") << "Traditional.qm" << u("輸出4") << u("輸入") << u("其他");
}

void TestBoardInfo::builtTextsFollowTheLanguage()
{
    QFETCH(QString, file);
    QFETCH(QString, output);
    QFETCH(QString, input);
    QFETCH(QString, other);
    // Called before the load, since the catalogue is read from a resource path.
    initResources();
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/Translation/Translation/") + file));
    // Installed before the dialog and the diagram are built, because the texts are translated
    // while the widgets are made.
    QCoreApplication::installTranslator(&catalogue);
    Globals::setTotalInputChannels(2);
    Globals::setTotalOutputChannels(4);
    BoardInfoDialog d;
    d.setTotalChannels({"1", "0", "2", "4"});
    CFGDeviceMap map;
    // Taken out before the comparisons, which return from the function when they fail. The
    // captions already made keep their language.
    QCoreApplication::removeTranslator(&catalogue);

    // Object names are not translated, so the look-up works the same in each language.
    QCOMPARE(button(&d, "Output_3")->text(), output);
    QCOMPARE(button(&d, "Input_1")->text(), input);
    QStringList titles;
    for (QGroupBox *box : map.findChildren<QGroupBox *>())
        titles << box->title();
    QCOMPARE(titles.constLast(), other);
}

QTEST_MAIN(TestBoardInfo)
#include "tst_boardinfo.moc"
