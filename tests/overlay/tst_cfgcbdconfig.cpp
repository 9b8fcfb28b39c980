/*
 * Drives the area table dialog through its real widgets and compares the result with the records
 * in the global store. Each test starts from a fresh store with two areas on wall 0, opens the
 * dialog itself, selects a row where it needs one, edits a box, and reads the record back through
 * Globals. Widgets are found by object name, so renaming one in the dialog breaks the lookup here.
 * Cleanup adds a check to every test: the queue of sent commands must be empty.
 */
#include <QTest>

#include "overlay/cfgcbdconfig.h"
#include "tests/wall/walltestkit.h"

#include "tests/app/boxwatcher.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

using namespace WallTestKit;

// The CBD area table of wall 0 edited through the dialog: every change lands in the store at
// once, and nothing is sent.
class TestCfgCbdConfig : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void addReplacesTheTableWithDefaults();
    void clearEmptiesAndDisables();
    void maskChecksItsPortsAndUncheckingStores();
    void cardIdNumbersTheInputPorts();
    void selectingKeepsStoredPorts();
    void loopInEditsAreStored();
    void noSelectionShowsZeros();
    void wallOutsideTheListIsRefused();
    void areaTakenAwayWhileShownIsTold();

private:
    // Members are destroyed in reverse order, so the dialog goes before the program root, the same
    // order cleanup uses.
    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<CFGcbdConfig> dialog;

    // The widget is looked up on each call because open() replaces the dialog, which would leave a
    // kept pointer dangling.
    template <class T>
    T *child(const char *name) { return namedChild<T>(dialog.get(), name); }
    QTableWidget *table() { return child<QTableWidget>("tabCBDlist"); }
    void open(int wall = 0);
    void select(int row);
};

// The first area keeps its initial values while the second gets values that can be told apart from
// them. Its ports 1 to 4 deliberately do not match card 5, whose numbering would give 21 to 24.
// The window and used fields are set because the dialog does not show them, so a test can see
// whether an edit loses them.
void TestCfgCbdConfig::init()
{
    root.reset(new TempProgramRoot);
    setUpStore();
    Globals::setCBDInfoInit(0, 2);
    CBDInfo second = Globals::getCBDInfo(0, 1);
    second.levelMask = 10;
    second.levelCount = 2;
    second.boardId = 5;
    second.boardInput[0] = 1;
    second.boardInput[1] = 2;
    second.boardInput[2] = 3;
    second.boardInput[3] = 4;
    second.window = 12;
    second.used = true;
    Globals::setCBDInfo(0, 1, second);
}

void TestCfgCbdConfig::cleanup()
{
    dialog.reset();
    QCOMPARE(takeSent(), QStringList{});
    root.reset();
}

void TestCfgCbdConfig::open(int wall)
{
    dialog.reset(new CFGcbdConfig);
    dialog->setScreenWall(wall);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

void TestCfgCbdConfig::select(int row)
{
    table()->selectRow(row);
}

// Adding rebuilds the whole table rather than appending one area. The second record shows it: its
// mask goes from 10 to 15 and its used flag from true to false.
void TestCfgCbdConfig::addReplacesTheTableWithDefaults()
{
    open();
    QCOMPARE(child<QSpinBox>("spCBDlength")->value(), 2);
    QCOMPARE(table()->rowCount(), 2);
    child<QSpinBox>("spCBDlength")->setValue(3);
    QTest::mouseClick(child<QPushButton>("btnADD"), Qt::LeftButton);

    QCOMPARE(Globals::getCBDInfoCount(0), 3);
    QCOMPARE(table()->rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(table()->item(i, 0)->text(), QString::number(i + 1));
        QCOMPARE(table()->item(i, 1)->text(), QStringLiteral("Area %1").arg(i + 1));
        const CBDInfo c = Globals::getCBDInfo(0, i);
        QCOMPARE(c.levelMask, 15);
        QCOMPARE(c.levelCount, 4);
        QCOMPARE(c.boardId, i);
        // Each area gets its own card, so the first ports of the three areas are 1, 5 and 9.
        QCOMPARE(c.boardInput[0], 4 * i + 1);
        QCOMPARE(c.used, false);
    }
    // The rebuilt table has no selected row, so there is no record for the edit boxes to write to
    // and they must be disabled.
    QVERIFY(table()->selectedItems().isEmpty());
    QVERIFY(!child<QGroupBox>("boardConfig")->isEnabled());
}

void TestCfgCbdConfig::clearEmptiesAndDisables()
{
    open();
    // A row is selected first so that the group is enabled; otherwise the disabled state after
    // clearing would prove nothing.
    select(0);
    QVERIFY(child<QGroupBox>("boardConfig")->isEnabled());
    QTest::mouseClick(child<QPushButton>("btnClear"), Qt::LeftButton);
    QCOMPARE(Globals::getCBDInfoCount(0), 0);
    QCOMPARE(table()->rowCount(), 0);
    QVERIFY(!child<QGroupBox>("boardConfig")->isEnabled());
    QVERIFY(!child<QGroupBox>("ringinConfig")->isEnabled());
}

void TestCfgCbdConfig::maskChecksItsPortsAndUncheckingStores()
{
    open();
    select(1);
    // The stored mask is 10 = 8 + 2, which checks levels 1 and 3.
    QCOMPARE(child<QCheckBox>("cbLevel1")->isChecked(), true);
    QCOMPARE(child<QCheckBox>("cbLevel2")->isChecked(), false);
    QCOMPARE(child<QCheckBox>("cbLevel3")->isChecked(), true);
    QCOMPARE(child<QCheckBox>("cbLevel4")->isChecked(), false);

    child<QCheckBox>("cbLevel1")->setChecked(false);
    const CBDInfo c = Globals::getCBDInfo(0, 1);
    // Unchecking level 1 takes 8 from 10 and leaves 2, with the count following from two to one.
    QCOMPARE(c.levelMask, 2);
    QCOMPARE(c.levelCount, 1);
    // Fields the dialog does not show keep their values.
    QCOMPARE(c.window, 12);
    QCOMPARE(c.used, true);
}

void TestCfgCbdConfig::cardIdNumbersTheInputPorts()
{
    open();
    select(0);
    // A new card number renumbers all four ports: 2 x 4 + 1 = 9 up to 12. Both the record and the
    // boxes have to show it.
    child<QSpinBox>("spBoardID")->setValue(2);
    const CBDInfo c = Globals::getCBDInfo(0, 0);
    QCOMPARE(c.boardId, 2);
    QCOMPARE((std::array<int, 4>{c.boardInput[0], c.boardInput[1], c.boardInput[2], c.boardInput[3]}),
             (std::array<int, 4>{9, 10, 11, 12}));
    QCOMPARE(child<QSpinBox>("spBoardInput4")->value(), 12);
}

// Filling the boxes on selection must not count as an edit. If showing card 5 ran the renumbering
// of the previous test, the stored ports 1 to 4 would turn into 21 to 24.
void TestCfgCbdConfig::selectingKeepsStoredPorts()
{
    open();
    select(1);
    QCOMPARE(child<QSpinBox>("spBoardID")->value(), 5);
    QCOMPARE(child<QSpinBox>("spBoardInput1")->value(), 1);
    QCOMPARE(child<QSpinBox>("spBoardInput4")->value(), 4);
    const CBDInfo c = Globals::getCBDInfo(0, 1);
    QCOMPARE(c.boardInput[0], 1);
    QCOMPARE(c.boardInput[3], 4);
}

void TestCfgCbdConfig::loopInEditsAreStored()
{
    open();
    select(0);
    QCOMPARE(child<QSpinBox>("spRingIn1")->value(), 32);
    // Box names count from 1 and the arrays from 0, so spRingIn3 writes ringIn[2].
    child<QSpinBox>("spRingIn3")->setValue(17);
    child<QSpinBox>("spRingInMachine3")->setValue(2);
    child<QSpinBox>("spMachineID")->setValue(3);
    const CBDInfo c = Globals::getCBDInfo(0, 0);
    QCOMPARE(c.ringIn[2], 17);
    QCOMPARE(c.ringInMachine[2], 2);
    QCOMPARE(c.machineId, 3);
    // The other area must keep its value, which shows that the edit went to the selected row
    // alone.
    QCOMPARE(Globals::getCBDInfo(0, 1).ringIn[2], 0);
}

void TestCfgCbdConfig::noSelectionShowsZeros()
{
    open();
    select(1);
    // Clearing the selection sets the boxes to zero, and those changes must not be stored as edits
    // of the row that was just left.
    table()->clearSelection();
    QVERIFY(!child<QGroupBox>("boardConfig")->isEnabled());
    QVERIFY(!child<QGroupBox>("ringinConfig")->isEnabled());
    for (const char *name : {"spBoardID", "spMachineID", "spBoardInput1", "spRingIn1", "spRingInMachine1"})
        QCOMPARE(child<QSpinBox>(name)->value(), 0);
    for (const char *name : {"cbLevel1", "cbLevel3"})
        QVERIFY(!child<QCheckBox>(name)->isChecked());
    // The record that was shown is untouched by the clearing.
    QCOMPARE(Globals::getCBDInfo(0, 1).boardId, 5);
    QCOMPARE(Globals::getCBDInfo(0, 1).levelMask, 10);
}

void TestCfgCbdConfig::wallOutsideTheListIsRefused()
{
    // The store was set up with areas for wall 0 only. For wall 7 the table stays empty, and
    // neither button may change the areas of wall 0.
    open(7);
    QCOMPARE(table()->rowCount(), 0);
    // The watcher has to exist before the click, because it collects the texts of the message
    // boxes that the click brings up.
    BoxWatcher boxes(true);
    QTest::mouseClick(child<QPushButton>("btnADD"), Qt::LeftButton);
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY2(boxes.boxes.first().contains("was not one of the processor's walls"), qPrintable(boxes.boxes.first()));
    QTest::mouseClick(child<QPushButton>("btnClear"), Qt::LeftButton);
    QCOMPARE(Globals::getCBDInfoCount(0), 2);
}

// A read leaves the wall one area while the second is shown: an edit of it writes nothing, is
// told, and the table shows the one area.
void TestCfgCbdConfig::areaTakenAwayWhileShownIsTold()
{
    open();
    select(1);
    Globals::setCBDInfoInit(0, 1);
    // Read after the table was cut down, so it is the value the refused edit has to leave alone.
    const int keptBoard = Globals::getCBDInfo(0, 0).boardId;
    BoxWatcher boxes(true);
    // The box shows 5 for the second area, so 7 is a real change and makes the spin box report an
    // edit. The message counts areas from 1, so row 1 is named area 2.
    child<QSpinBox>("spBoardID")->setValue(7);
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY2(boxes.boxes.first().contains("has no area 2 now"), qPrintable(boxes.boxes.first()));
    QCOMPARE(Globals::getCBDInfoCount(0), 1);
    QCOMPARE(Globals::getCBDInfo(0, 0).boardId, keptBoard);
    QCOMPARE(table()->rowCount(), 1);
    QVERIFY(!child<QGroupBox>("boardConfig")->isEnabled());
}

QTEST_MAIN(TestCfgCbdConfig)
#include "tst_cfgcbdconfig.moc"
