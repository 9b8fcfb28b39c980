// The scene cycle: its timing, its state file and its dialog.
#include "model/globals.h"
#include "model/streamutil.h"
#include "resources/resources.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"
#include "tests/wall/walltestkit.h"
#include "wall/cfgcirculatingmodel.h"
#include "wall/cyclemode.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <QTranslator>

namespace {

// Tests the cycle at three levels that share the CycleModeInfo and CycleWallInfo records.
// CycleRunner is stepped tick by tick without a real clock, CycleLists is checked through the
// bytes of its state file, and CFGCirculatingModel is driven through its widgets. init() gives the
// tests a fresh program root, three active walls and a scene list per wall. Lists are indexed by
// wall, followed by two pseudo-walls, monitor and matrix, so a full set has spliceNumber + 2
// records. Dialog tests hand over the scenes before show(), which brings in the saved lists and
// prunes them.
CycleModeInfo entry(const QString &name, int seconds, int number)
{
    CycleModeInfo e;
    e.name = name;
    e.seconds = seconds;
    e.number = number;
    return e;
}

ModeInfo scene(const QString &name, int number)
{
    ModeInfo m;
    m.name = name;
    m.number = number;
    return m;
}

// The seconds (1-based ticks) at which scenes were recalled during `seconds` ticks.
QList<QPair<int, int>> run(QList<CycleModeInfo> list, int seconds)
{
    // A local record that start() and tick() both work on, so the runner's progress is not kept in
    // the caller's list.
    CycleWallInfo wall;
    wall.counter = 77; // left from an earlier run: a start begins from 0 anyway
    wall.cycleList = list;
    CycleRunner runner;
    runner.start(wall);
    QList<QPair<int, int>> recalls;
    for (int t = 1; t <= seconds; ++t) {
        // A negative result means that nothing is due at this tick; zero or more is the number of
        // the scene to recall.
        const int number = runner.tick(wall);
        if (number >= 0)
            recalls.append({t, number});
    }
    return recalls;
}

// Encodes the lists in memory, so tests can write damaged or short files and compare a saved file
// with its expected bytes.
QByteArray fileBytes(const QList<CycleWallInfo> &walls)
{
    return StoreSnapshot::listBytes(walls);
}

// Selects whole rows without mouse events. The Select flag adds to the selection, so several rows
// can be held at once, and the clearing beforehand drops rows left from an earlier call.
void selectRows(QTableWidget *table, const QList<int> &rows)
{
    table->clearSelection();
    for (int r : rows)
        table->selectionModel()->select(table->model()->index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

// Lets QList<CycleModeInfo> be a test data column. The macro has to stand at global scope, which
// is why it comes after the unnamed namespace, and before addColumn and QFETCH use the type.
Q_DECLARE_METATYPE(CycleModeInfo)

class TestCycleMode : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void timing_data();
    void timing();
    void emptyListNeverRecalls();

    void fileLayout();
    void roundTrip();
    void shortFileIsPadded();
    void badFileLeavesListsUntouched();
    void wallsSetAsideKeepTheirLists();

    void pruneByNumber();

    void dialogRecallsOnTicks();
    void dialogSkipsDisabledWalls();
    void dialogAddAndDelete();
    void dialogButtonsFitBetweenTheLists_data();
    void dialogButtonsFitBetweenTheLists();
    void startWithEmptyListChangesNothing();
    void otherWallCannotStart();
    void exitWritesEscapeDiscards();
    void deletedScenesArePrunedAtShow();
    void unreadableFileKeptUntilEdited();

private:
    // Owns the temporary program root of the running test; init() replaces it, so state files do
    // not pass from one test to the next.
    std::unique_ptr<TempProgramRoot> root;
    // Scenes by wall index, with the two pseudo-walls at the end. Dialog tests pass it on, and
    // pruneByNumber() changes a copy.
    QList<QList<ModeInfo>> scenes;
};

void TestCycleMode::init()
{
    root.reset(); // the old one restores the environment when it goes
    // The reset above and this one must stay separate. In a single reset the new root would be
    // built before the old one is destroyed, and the old one would then restore the environment
    // over it.
    root.reset(new TempProgramRoot);
    QVERIFY(root->isValid());
    QVERIFY(QDir(root->path()).mkpath("AppInfo")); // made at start-up by the program
    initResources();
    Globals::spliceNumber = 3;
    Globals::setWallInfoInit();
    for (int i = 0; i < 3; ++i) {
        WallInfo w = Globals::getWallInfo(i);
        // The middle wall's name contains a "-", the same sign the dialog puts between name and
        // wall number.
        w.name = i == 1 ? QStringLiteral("East-Hall") : QStringLiteral("Wall");
        w.active = true;
        Globals::setWallInfo(w, i);
    }
    // Wall 0 has the numbers 1, 2 and 7, with a gap, so a number cannot be mistaken for a row
    // index. Wall 1 has one scene; wall 2 and the pseudo-walls have none.
    scenes = {{scene("A", 1), scene("B", 2), scene("C", 7)}, {scene("East", 3)}, {}, {}, {}};
}

void TestCycleMode::timing_data()
{
    QTest::addColumn<QList<CycleModeInfo>>("list");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<QList<int>>("numbers");

    // An entry's seconds are the wait before its own recall, and the first recall comes one tick
    // later than that: A at 1 + 5 = 6, B at 6 + 10 = 16, A at 16 + 5 = 21, B at 31 and A at 36.
    QTest::newRow("A 5 s, B 10 s") << QList<CycleModeInfo>{entry("A", 5, 1), entry("B", 10, 2)}
                                   << 36 << QList<int>{6, 16, 21, 31, 36}
                                   << QList<int>{1, 2, 1, 2, 1};
    // A single entry wraps round to itself: 6, then every 5 ticks.
    QTest::newRow("one entry of 5 s") << QList<CycleModeInfo>{entry("A", 5, 4)} << 16
                                      << QList<int>{6, 11, 16} << QList<int>{4, 4, 4};
}

void TestCycleMode::timing()
{
    QFETCH(QList<CycleModeInfo>, list);
    QFETCH(int, seconds);
    QFETCH(QList<int>, times);
    QFETCH(QList<int>, numbers);

    const auto recalls = run(list, seconds);
    // Sizes are compared first because QCOMPARE leaves the function on failure, which keeps the
    // at() calls below within range.
    QCOMPARE(recalls.size(), times.size());
    for (int i = 0; i < recalls.size(); ++i) {
        QCOMPARE(recalls.at(i).first, times.at(i));
        QCOMPARE(recalls.at(i).second, numbers.at(i));
    }
}

void TestCycleMode::emptyListNeverRecalls()
{
    QVERIFY(run({}, 20).isEmpty());
}

// Three walls' lists, then a passing count of one and again three: walls 2 and 3 get their
// lists back, the monitor's and the matrix's stay theirs; a fourth wall never held gets none.
void TestCycleMode::wallsSetAsideKeepTheirLists()
{
    // Five records in file order: three walls, then the two pseudo-walls. The first entry's name
    // identifies a record after it has moved.
    QList<CycleWallInfo> walls;
    const QStringList names{"one", "two", "three", "monitor", "matrix"};
    for (int i = 0; i < names.size(); ++i) {
        CycleWallInfo w;
        w.cycleList = {entry(names.at(i), 5 + i, i + 1)};
        walls << w;
    }
    QVERIFY(CycleLists::save(walls));
    // Loads the file afresh at each call, so the comparisons see what followWallCount() left on
    // disk and not the local list.
    const auto listed = [] {
        QList<CycleWallInfo> now;
        QStringList out;
        if (!CycleLists::load(now))
            return QStringList{"unreadable"};
        for (const CycleWallInfo &w : now)
            out << (w.cycleList.isEmpty() ? QStringLiteral("-") : w.cycleList.first().name);
        return out;
    };
    // The arguments are the old and the new wall count. Going from 3 to 1 takes "two" and "three"
    // out of the file, and the pseudo-walls move up to directly follow wall 0.
    QVERIFY(CycleLists::followWallCount(3, 1));
    QCOMPARE(listed(), (QStringList{"one", "monitor", "matrix"}));
    QVERIFY(CycleLists::followWallCount(1, 3));
    QCOMPARE(listed(), (QStringList{"one", "two", "three", "monitor", "matrix"}));
    // The new wall's empty record goes in before the pseudo-walls, which have to remain the last
    // two.
    QVERIFY(CycleLists::followWallCount(3, 4));
    QCOMPARE(listed(), (QStringList{"one", "two", "three", "-", "monitor", "matrix"}));
    QVERIFY(CycleLists::followWallCount(4, 3));
}

void TestCycleMode::fileLayout()
{
    CycleWallInfo wall;
    wall.counter = 3;
    wall.cycleList = {entry("A", 5, 2)};
    QByteArray expected;
    expected += QByteArray::fromHex("00000001"); // walls
    expected += QByteArray::fromHex("00000001"); // entries
    expected += QByteArray::fromHex("00000002"); // number
    expected += QByteArray::fromHex("00000005"); // seconds
    expected += QByteArray::fromHex("00000002" "0041"); // name "A"
    expected += QByteArray::fromHex("00000003"); // counter
    // Integers are 32 bits, big-endian. A name is its length in bytes followed by UTF-16, so "A"
    // gives length 2 and 0041. The number comes before the seconds, and the wall's counter follows
    // its entries.
    QCOMPARE(fileBytes({wall}), expected);
}

void TestCycleMode::roundTrip()
{
    CycleWallInfo a;
    a.counter = 9;
    // A null name and a wait far above 16 bits, to test the edges of the fields.
    a.cycleList = {entry("A", 5, 1), entry(QString(), 100000, 32)};
    CycleWallInfo b;
    b.cycleList = {entry(QStringLiteral("场景"), 15, 3)};
    QVERIFY(CycleLists::save({a, b, CycleWallInfo()}));

    QList<CycleWallInfo> back;
    QVERIFY(CycleLists::load(back));
    // load() returns the three records that were saved, although five belong to three walls;
    // filling up is a separate step.
    QCOMPARE(back.size(), 3);
    QCOMPARE(back.at(0).counter, 9);
    QCOMPARE(back.at(0).cycleList.size(), 2);
    QCOMPARE(back.at(0).cycleList.at(1).seconds, 100000);
    QCOMPARE(back.at(0).cycleList.at(1).number, 32);
    QCOMPARE(back.at(1).cycleList.at(0).name, QStringLiteral("场景"));
    QVERIFY(back.at(2).cycleList.isEmpty());
    // Encoding the loaded lists again and comparing with the file also covers fields not checked
    // above, such as the first entry's name.
    QCOMPARE(fileBytes(back), root->read("AppInfo/AppCycleMode.info"));
}

void TestCycleMode::shortFileIsPadded()
{
    // Written while there was one wall: walls 1 and 2 and the two pseudo-walls are missing.
    CycleWallInfo only;
    only.cycleList = {entry("A", 5, 1)};
    QVERIFY(root->write("AppInfo/AppCycleMode.info", fileBytes({only})));

    CFGCirculatingModel dialog;
    dialog.setAllModeList(scenes);
    dialog.loadCycleListFile();
    const auto lists = dialog.cycleLists();
    // 3 + 2 = 5 records from a file that held one; the loaded one keeps index 0 and the added ones
    // are empty.
    QCOMPARE(lists.size(), Globals::spliceNumber + 2);
    QCOMPARE(lists.at(0).cycleList.size(), 1);
    for (int i = 1; i < lists.size(); ++i)
        QVERIFY(lists.at(i).cycleList.isEmpty());
    dialog.setCycleModeListInit(4); // the matrix pseudo-wall has a record now
}

void TestCycleMode::badFileLeavesListsUntouched()
{
    CycleWallInfo wall;
    wall.cycleList = {entry("A", 5, 1), entry("B", 10, 2)};
    const QByteArray whole = fileBytes({wall});
    // The last four bytes are the wall's counter, so cutting three breaks the file after both
    // entries have been read. A loader that filled the caller's list as it went would already have
    // changed it.
    QVERIFY(root->write("AppInfo/AppCycleMode.info", whole.left(whole.size() - 3)));

    // Two records, where the file claims one, so that even a partial replacement would show in the
    // size.
    QList<CycleWallInfo> lists = {wall, wall};
    QVERIFY(!CycleLists::load(lists));
    QCOMPARE(lists.size(), 2);
    QCOMPARE(lists.at(1).cycleList.size(), 2);

    // A count far past the data is refused before anything is reserved.
    QVERIFY(root->write("AppInfo/AppCycleMode.info", QByteArray::fromHex("7fffffff")));
    QVERIFY(!CycleLists::load(lists));
    QCOMPARE(lists.size(), 2);
}

void TestCycleMode::pruneByNumber()
{
    QList<CycleWallInfo> lists;
    // Creates the five empty records that the assignments below index into.
    CycleLists::pad(lists, 5);
    // Scene 1 renamed "A2" since: kept by number. Scenes 5 and 6 are gone, next to each other.
    lists[0].cycleList = {entry("A", 5, 1), entry("X", 5, 5), entry("Y", 5, 6), entry("C", 5, 7)};
    lists[2].cycleList = {entry("gone", 5, 1)};          // wall 2 has no scene at all
    lists[3].cycleList = {entry("monitor", 5, 9)};       // pseudo-walls are left alone
    lists[4].cycleList = {entry("matrix", 5, 9)};
    QList<QList<ModeInfo>> now = scenes;
    now[0][0].name = QStringLiteral("A2");
    // The wall count tells prune() where the real walls end: indices 0 to 2 are checked against
    // the scenes, 3 and 4 are not.
    CycleLists::prune(lists, now, Globals::spliceNumber);

    // Four entries become two. Removing number 5 moves number 6 into its place, so a loop that
    // steps on after a removal would skip it and leave three.
    QCOMPARE(lists.at(0).cycleList.size(), 2);
    // The entry keeps the name it was saved with; pruning does not take over "A2".
    QCOMPARE(lists.at(0).cycleList.at(0).name, QStringLiteral("A"));
    QCOMPARE(lists.at(0).cycleList.at(1).number, 7);
    QVERIFY(lists.at(2).cycleList.isEmpty());
    QCOMPARE(lists.at(3).cycleList.size(), 1);
    QCOMPARE(lists.at(4).cycleList.size(), 1);
}

void TestCycleMode::dialogRecallsOnTicks()
{
    CycleWallInfo wall;
    wall.cycleList = {entry("A", 5, 1), entry("B", 10, 2)};
    QVERIFY(CycleLists::save({wall}));

    CFGCirculatingModel dialog;
    dialog.setAllModeList(scenes);
    dialog.show();
    // Connected before the start, so a recall sent by the click itself would be recorded too and
    // upset the first checks.
    QSignalSpy spy(&dialog, &CFGCirculatingModel::sigCirculatingMode);
    WallTestKit::namedChild<QPushButton>(&dialog, "btnStartCycle")->click();
    QVERIFY(dialog.isCycling());
    QVERIFY(WallTestKit::namedChild<QPushButton>(&dialog, "btnStopCycle")->isEnabled());
    // The wall choice is locked while a cycle runs.
    QVERIFY(!WallTestKit::namedChild<QComboBox>(&dialog, "cmbScreenWall")->isEnabled());

    QList<int> at;
    for (int t = 1; t <= 21; ++t) {
        const int before = spy.size();
        // Each call stands for one second's tick, so the test needs no timer.
        dialog.handleSingleClick();
        if (spy.size() > before)
            at << t;
    }
    // The same ticks as in the first row of timing_data(): the dialog neither adds nor loses one.
    QCOMPARE(at, (QList<int>{6, 16, 21}));
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(spy.at(1).at(0).toInt(), 2);

    WallTestKit::namedChild<QPushButton>(&dialog, "btnStopCycle")->click();
    QVERIFY(!dialog.isCycling());
    QVERIFY(WallTestKit::namedChild<QPushButton>(&dialog, "btnStartCycle")->isEnabled());
}

void TestCycleMode::dialogSkipsDisabledWalls()
{
    WallInfo w = Globals::getWallInfo(0);
    // With wall 0 inactive, combo row 0 is wall 1. Row and wall index now differ, which the check
    // of chosenWall() relies on.
    w.active = false;
    Globals::setWallInfo(w, 0);

    CFGCirculatingModel dialog;
    dialog.setAllModeList(scenes);
    dialog.setCurrentWall(1);
    dialog.show();
    auto *combo = WallTestKit::namedChild<QComboBox>(&dialog, "cmbScreenWall");
    QCOMPARE(combo->count(), 2);
    // An item is the name, a "-" and the wall's 1-based number, so wall index 1 reads
    // "East-Hall-2".
    QCOMPARE(combo->itemText(0), QStringLiteral("East-Hall-2"));
    QCOMPARE(combo->itemText(1), QStringLiteral("Wall-3"));
    // The name's own "-" does not mislead the choice.
    QCOMPARE(dialog.chosenWall(), 1);
    QCOMPARE(WallTestKit::namedChild<QTableWidget>(&dialog, "ModeList")->rowCount(), 1);
    QCOMPARE(WallTestKit::namedChild<QTableWidget>(&dialog, "ModeList")->item(0, 1)->text(), QStringLiteral("3"));
}

void TestCycleMode::dialogButtonsFitBetweenTheLists_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("English") << "English.qm";
    QTest::newRow("Simplified Chinese") << "Simplified.qm";
}

void TestCycleMode::dialogButtonsFitBetweenTheLists()
{
    QFETCH(QString, catalogue);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/Translation/Translation/") + catalogue));
    // Installed only around the constructor, where the button texts have to be picked up, and
    // removed before any further check can leave the function, so later tests run untranslated.
    QCoreApplication::installTranslator(&translator);
    CFGCirculatingModel dialog;
    QCoreApplication::removeTranslator(&translator);
    // Applied before the window is shown, because a style sheet can change fonts and sizes and
    // with them the geometry measured below.
    dialog.setStyleSheet(Globals::getStyleSheet());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect modes = WallTestKit::namedChild<QTableWidget>(&dialog, "ModeList")->geometry();
    const QRect cycle = WallTestKit::namedChild<QTableWidget>(&dialog, "CycleList")->geometry();
    for (const char *name : {"btnAddItem", "btnDeleteItem"}) {
        auto *button = WallTestKit::namedChild<QPushButton>(&dialog, name);
        // Wholly between the two lists, and wide enough for its text.
        QVERIFY2(!button->geometry().intersects(modes) && !button->geometry().intersects(cycle),
                 name);
        // Asks for the text's width plus 4 pixels of room in the button, in both languages.
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 4 <= button->width(),
                 qPrintable(button->text()));
    }
}

void TestCycleMode::dialogAddAndDelete()
{
    CFGCirculatingModel dialog;
    dialog.setAllModeList(scenes);
    dialog.show();
    auto *modes = WallTestKit::namedChild<QTableWidget>(&dialog, "ModeList");
    auto *cycle = WallTestKit::namedChild<QTableWidget>(&dialog, "CycleList");
    auto *add = WallTestKit::namedChild<QPushButton>(&dialog, "btnAddItem");
    auto *del = WallTestKit::namedChild<QPushButton>(&dialog, "btnDeleteItem");
    QVERIFY(!add->isEnabled());
    QCOMPARE(modes->rowCount(), 3);

    WallTestKit::namedChild<QSpinBox>(&dialog, "spSeconds")->setValue(15);
    // Row 2 is scene 7 and row 0 is scene 1. The list below starts with 7, so entries do not
    // simply follow the order of the table.
    selectRows(modes, {2, 0});
    QVERIFY(add->isEnabled());
    add->click();
    add->click(); // the same scene may come twice
    QCOMPARE(cycle->rowCount(), 4);
    // A copy taken at this moment, which is why it is fetched again after the deletion.
    auto list = dialog.cycleLists().at(0).cycleList;
    QCOMPARE(list.size(), 4);
    QCOMPARE(list.at(0).number, 7);
    QCOMPARE(list.at(0).seconds, 15);
    QCOMPARE(list.at(1).number, 1);

    // Rows 1 and 2 go; table and list stay aligned.
    selectRows(cycle, {1, 2});
    QVERIFY(del->isEnabled());
    // The numbers go from 7, 1, 7, 1 to 7, 1. Removing index 1 and then index 2 of the shortened
    // list would leave 7, 7 instead, so this also tests the order of removal.
    del->click();
    list = dialog.cycleLists().at(0).cycleList;
    QCOMPARE(list.size(), 2);
    QCOMPARE(cycle->rowCount(), 2);
    QCOMPARE(list.at(0).number, 7);
    QCOMPARE(list.at(1).number, 1);
    QCOMPARE(cycle->item(1, 0)->text(), QStringLiteral("A"));
}

void TestCycleMode::startWithEmptyListChangesNothing()
{
    CFGCirculatingModel dialog;
    dialog.setAllModeList(scenes);
    dialog.show();
    WallTestKit::namedChild<QPushButton>(&dialog, "btnStartCycle")->click();
    QVERIFY(!dialog.isCycling());
    QVERIFY(WallTestKit::namedChild<QPushButton>(&dialog, "btnStartCycle")->isEnabled());
    QVERIFY(!WallTestKit::namedChild<QPushButton>(&dialog, "btnStopCycle")->isEnabled());
}

void TestCycleMode::otherWallCannotStart()
{
    CycleWallInfo wall1;
    wall1.cycleList = {entry("East", 5, 3)};
    // Wall 0 gets an empty record so that wall1 lands at index 1; a record's position is its wall.
    QVERIFY(CycleLists::save({CycleWallInfo(), wall1}));

    CFGCirculatingModel dialog;
    dialog.setAllModeList(scenes);
    dialog.setCurrentWall(0);
    dialog.show();
    QSignalSpy spy(&dialog, &CFGCirculatingModel::sigCirculatingMode);
    auto *combo = WallTestKit::namedChild<QComboBox>(&dialog, "cmbScreenWall");
    combo->setCurrentIndex(1);
    QCOMPARE(dialog.chosenWall(), 1);
    QCOMPARE(WallTestKit::namedChild<QTableWidget>(&dialog, "CycleList")->rowCount(), 1);
    // Wall 1 has an entry to run, yet Start is disabled, because the dialog was opened for wall 0
    // and the combo only shows another wall's list.
    QVERIFY(!WallTestKit::namedChild<QPushButton>(&dialog, "btnStartCycle")->isEnabled());

    // The slot is called directly, since click() does nothing on a disabled button; it has to
    // refuse by itself.
    dialog.on_btnStartCycle_clicked();
    QVERIFY(!dialog.isCycling());
    // Ten ticks are enough: a running 5 s entry would be recalled at tick 6.
    for (int t = 0; t < 10; ++t)
        dialog.handleSingleClick();
    QVERIFY(spy.isEmpty());
    combo->setCurrentIndex(0);
    // Wall 0's list is empty, so the button's state follows the chosen wall and not whether there
    // is anything to run.
    QVERIFY(WallTestKit::namedChild<QPushButton>(&dialog, "btnStartCycle")->isEnabled());
}

void TestCycleMode::exitWritesEscapeDiscards()
{
    CycleWallInfo wall;
    wall.cycleList = {entry("A", 5, 1)};
    QVERIFY(CycleLists::save({wall}));
    const QByteArray before = root->read("AppInfo/AppCycleMode.info");

    {
        CFGCirculatingModel dialog;
        dialog.setAllModeList(scenes);
        dialog.show();
        selectRows(WallTestKit::namedChild<QTableWidget>(&dialog, "ModeList"), {1});
        WallTestKit::namedChild<QPushButton>(&dialog, "btnAddItem")->click();
        WallTestKit::namedChild<QPushButton>(&dialog, "btnStartCycle")->click();
        // Escape has to hide the dialog and stop the running cycle, while the entry added above is
        // dropped.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.isCycling());
    }
    // Compared after the block, so the dialog's destructor has run too and must not have written
    // anything either.
    QCOMPARE(root->read("AppInfo/AppCycleMode.info"), before);

    CFGCirculatingModel dialog;
    dialog.setAllModeList(scenes);
    dialog.show();
    selectRows(WallTestKit::namedChild<QTableWidget>(&dialog, "ModeList"), {1});
    WallTestKit::namedChild<QPushButton>(&dialog, "btnAddItem")->click();
    WallTestKit::namedChild<QPushButton>(&dialog, "btnExit")->click();
    QVERIFY(!dialog.isVisible());
    QList<CycleWallInfo> back;
    QVERIFY(CycleLists::load(back));
    // Exit writes the padded set, so the file grows from one record to five.
    QCOMPARE(back.size(), Globals::spliceNumber + 2);
    QCOMPARE(back.at(0).cycleList.size(), 2);
    QCOMPARE(back.at(0).cycleList.at(1).number, 2);
}

void TestCycleMode::deletedScenesArePrunedAtShow()
{
    CycleWallInfo wall;
    // Numbers 20 and 21 are not among wall 0's scenes and stand side by side, so show() has to
    // remove neighbours as well.
    wall.cycleList = {entry("A", 5, 1), entry("old", 5, 20), entry("old", 5, 21)};
    QVERIFY(CycleLists::save({wall}));

    CFGCirculatingModel dialog;
    dialog.setAllModeList(scenes);
    dialog.show();
    QCOMPARE(dialog.cycleLists().at(0).cycleList.size(), 1);
    QCOMPARE(WallTestKit::namedChild<QTableWidget>(&dialog, "CycleList")->rowCount(), 1);
}

void TestCycleMode::unreadableFileKeptUntilEdited()
{
    // One empty wall takes 12 bytes: wall count, entry count and counter. Six bytes end in the
    // middle of the entry count.
    const QByteArray cut = fileBytes({CycleWallInfo()}).left(6);
    QVERIFY(root->write("AppInfo/AppCycleMode.info", cut));
    {
        CFGCirculatingModel dialog;
        dialog.setAllModeList(scenes);
        dialog.show();
        // After a failed load the dialog still works on five records.
        QCOMPARE(dialog.cycleLists().size(), Globals::spliceNumber + 2);
        // Exit without an edit must not save, or the empty lists would replace a file that could
        // not be read.
        WallTestKit::namedChild<QPushButton>(&dialog, "btnExit")->click();
    }
    QCOMPARE(root->read("AppInfo/AppCycleMode.info"), cut);

    CFGCirculatingModel dialog;
    dialog.setAllModeList(scenes);
    dialog.show();
    selectRows(WallTestKit::namedChild<QTableWidget>(&dialog, "ModeList"), {0});
    // The added entry is the edit that allows Exit to overwrite the file, which then loads again
    // with that one entry.
    WallTestKit::namedChild<QPushButton>(&dialog, "btnAddItem")->click();
    WallTestKit::namedChild<QPushButton>(&dialog, "btnExit")->click();
    QList<CycleWallInfo> back;
    QVERIFY(CycleLists::load(back));
    QCOMPARE(back.at(0).cycleList.size(), 1);
}

QTEST_MAIN(TestCycleMode)
#include "tst_cyclemode.moc"
