// The controller and video-wall configuration dialog: walls, tabs, key sequence, panel editor,
// Create and the wall count. The commands are read off the outgoing queue.
#include "config/output/cfgoutputconfig.h"
#include "config/output/screenpanelbutton.h"
#include "model/globals.h"
#include "model/programroot.h"
#include "tests/app/msgboxanswer.h"
#include "tests/support/buildertable.h"
#include "tests/support/linkcase.h"
#include "tests/support/logcapture.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QValidator>

#include <memory>

namespace {

// A splice wall of `columns` x `rows` screens built by the store's own numbering.
void setWall(int wall, int columns, int rows, int windows, int start)
{
    // The record comes out as a copy, so none of the edits below count until setWallInfo writes it
    // back.
    WallInfo w = Globals::getWallInfo(wall);
    w.columns = columns;
    w.rows = rows;
    w.windowsPerScreen = windows;
    w.startChannel = start;
    Globals::setWallInfo(w, wall);
    // Both calls get only the wall's index and read the geometry from the store, so they must
    // follow setWallInfo. Called earlier, they would number the screens of the old grid.
    Globals::setScreenInfoInit(wall);
    Globals::setWallSize(wall);
}

} // namespace

// QTest runs initTestCase() once and init() and cleanup() around each test function and each of
// its data rows. A slot ending in _data supplies the rows for the slot of the same name. Since the
// store is global static state, every test relies on init() to start from the same walls and
// accounts, and on open() for its dialog.
class TestOutputConfig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wallCombo_data();
    void wallCombo();
    void wallSwitchOrder();
    void tabsFollowEnabledRecords_data();
    void tabsFollowEnabledRecords();
    void keySequenceTogglesServiceWidgets();
    void escapeDoesNotClose();

    void tilesShowOutputs();
    void dropSwapsOutputsOfThePanelsWall();
    void selectingLoadsTheCard();
    void cardEditsAreStored();
    void autoConfigurationExample();
    void dragModeEnablesTheCard();
    void tilesFitTheirCells_data();
    void tilesFitTheirCells();
    void damagedWallsAreRefused_data();
    void damagedWallsAreRefused();

    void createRefusals_data();
    void createRefusals();
    void createBuildsTheWall();
    void createCancelledChangesNothing();
    void rowAndColumnLimits();
    void wallCountNeedsAdministrator();
    void wallCountKeepsAccounts();
    void wallCountCancelled();
    void wallCountRefusedWithoutLink_data();
    void wallCountRefusedWithoutLink();
    void wallListFollowsTheStore();

private:
    CFGOutputConfig *open();
    // Looks a widget up by its object name in the dialog, so the names in the tests must match
    // those set in the dialog. A wrong name or type gives null, which callers use at once; the
    // warning then names the culprit just before the crash.
    template <typename T>
    T *child(const char *name) const
    {
        T *w = m_dialog->findChild<T *>(QLatin1String(name));
        if (!w)
            qWarning() << "no widget" << name;
        return w;
    }
    // Only direct children count, so buttons nested deeper are left out. Qt keeps children in
    // creation order, and the tests rely on this: entry i is taken to be screen i of the wall.
    QList<ScreenPanelButton *> tiles(const char *panel = "WdgtSpliceEditPanel") const
    {
        return child<QWidget>(panel)->findChildren<ScreenPanelButton *>(QString(), Qt::FindDirectChildrenOnly);
    }
    // The labels in screen order, so that a whole panel can be compared with one list.
    QStringList tileTexts() const
    {
        QStringList out;
        for (const ScreenPanelButton *t : tiles())
            out << t->text();
        return out;
    }
    void typeServiceKeys();

    // The built-in accounts, hashed once: hashing their passwords takes a while.
    QList<Permission> m_accounts;
    // Declared before the dialog, so it also outlives it when the members are destroyed in reverse
    // order.
    std::unique_ptr<TempProgramRoot> m_root;
    std::unique_ptr<CFGOutputConfig> m_dialog;
    std::unique_ptr<MsgBoxAnswerer> m_boxes;
};

void TestOutputConfig::initTestCase()
{
    // The wall count is set before the accounts are made, the same count that init() sets for each
    // test.
    Globals::spliceNumber = 4;
    Globals::setUserPermissionInit();
    // Kept as a copy, because tests change the global list; wallCountKeepsAccounts() adds a user,
    // for example.
    m_accounts = Globals::userList;
}

// Puts all shared state back to four walls, the built-in accounts, account 0 logged in and wall 0
// current, whatever the previous test left behind. The temporary program root comes first, so that
// files are looked up there from the start.
void TestOutputConfig::init()
{
    m_root = std::make_unique<TempProgramRoot>();
    StoreSnapshot::clearStore();
    // Tests change this count, and setGlobalsInfoInit() builds the records for it, so it has to be
    // reset before that call.
    Globals::spliceNumber = 4;
    Globals::setGlobalsInfoInit(true, false);
    Globals::userList = m_accounts;
    // Runs after both the wall count and the account list are in place, since it matches the one
    // to the other.
    Globals::fitUserWallRights();
    Globals::setCurrentUser(Globals::getUserInfo(0));
    Globals::currSWallIndex = 0;
    BuilderTable::openGate();
    // Answers message boxes with yes by default; without it a test that raises a question would
    // wait for a user. Tests of the refused question switch it with setAnswer(false).
    m_boxes = std::make_unique<MsgBoxAnswerer>(true);
}

// QTest calls this after a failed test too, so nothing leaks into the next one. The dialog goes
// first, while the answerer, the link state and the program root it may still use exist; the root
// goes last.
void TestOutputConfig::cleanup()
{
    m_dialog.reset();
    m_boxes.reset();
    clearLinkCase();
    m_root.reset();
}

// Builds and shows the dialog from the store as it is now, so walls, current wall and user must be
// set up before the call. The member keeps ownership; the returned pointer is valid until
// cleanup().
CFGOutputConfig *TestOutputConfig::open()
{
    m_dialog = std::make_unique<CFGOutputConfig>();
    m_dialog->show();
    // Empties the queue, so that later comparisons see only the commands caused by the test's own
    // steps.
    BuilderTable::takeOutgoingTexts();
    return m_dialog.get();
}

// Types the whole sequence into the dialog itself. Each full run toggles the service widgets, so a
// second call hides them again.
void TestOutputConfig::typeServiceKeys()
{
    for (int key : CFGOutputConfig::kServiceKeys)
        QTest::keyClick(m_dialog.get(), Qt::Key(key));
}

void TestOutputConfig::wallCombo_data()
{
    QTest::addColumn<int>("walls");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selected");
    QTest::newRow("four walls") << 4 << 2 << QStringList{"VideoWall 1", "VideoWall 2", "VideoWall 3", "VideoWall 4"} << 2;
    QTest::newRow("one wall") << 1 << 0 << QStringList{"VideoWall 1"} << 0;
    // With two walls the valid indexes are 0 and 1, so a current index of 3 falls back to the last
    // wall, 1.
    QTest::newRow("current beyond the walls") << 2 << 3 << QStringList{"VideoWall 1", "VideoWall 2"} << 1;
}

void TestOutputConfig::wallCombo()
{
    QFETCH(int, walls);
    QFETCH(int, current);
    QFETCH(QStringList, items);
    QFETCH(int, selected);
    // The count must be set before the records are built for it; the current wall is set last and
    // may deliberately lie outside them.
    Globals::spliceNumber = walls;
    Globals::setGlobalsInfoInit(true, false);
    Globals::currSWallIndex = current;
    // Capturing starts before open(), since the warnings looked for would come while the dialog is
    // built.
    LogCapture log;
    open();
    // Opening warns of nothing (no completer on a combo that cannot be edited).
    QVERIFY(!log.contains(QStringLiteral("QCompleter")));
    auto *combo = child<QComboBox>("cmbxScnWall");
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, items);
    QCOMPARE(combo->currentIndex(), selected);
    QCOMPARE(m_dialog->currentWall(), selected);
    // Opening sends nothing.
    QCOMPARE(BuilderTable::takeOutgoingTexts(), QStringList());
}

// The canvas is cleared, the old wall saved, the new one loaded, then the sync asked for.
void TestOutputConfig::wallSwitchOrder()
{
    // Wall 1 gets values that differ from what the dialog shows for wall 0, so that the loaded row
    // count and resolution can be told apart.
    WallInfo w1 = Globals::getWallInfo(1);
    w1.resolutionIndex = 4;
    w1.rows = 2;
    Globals::setWallInfo(w1, 1);
    // Rebuilds the screen list for two rows. A list that does not fit the grid would be refused,
    // and the panel would have no tiles.
    Globals::setScreenInfoInit(1);
    open();
    QStringList events;
    // Moves the queued commands into the event list. Each signal handler drains before adding its
    // own entry, so commands sent before a signal stand before it. Here "clean" finds an empty
    // queue, while "sync" first brings in the save and the load.
    auto drain = [&] { events << BuilderTable::takeOutgoingTexts(); };
    connect(m_dialog.get(), &CFGOutputConfig::setCleanAllWin, this, [&] { drain(); events << "clean"; });
    connect(m_dialog.get(), &CFGOutputConfig::setScnWallSync, this, [&] { drain(); events << "sync"; });
    child<QComboBox>("cmbxScnWall")->setCurrentIndex(1);
    drain();
    QCOMPARE(events, (QStringList{"clean", "<save,current,0>", "<load,current,1>", "sync"}));
    QCOMPARE(m_dialog->currentWall(), 1);
    // The dialog edits wall 1 while the global current wall is still 0; only the sync is to move
    // it.
    QCOMPARE(Globals::currSWallIndex, 0);
    QCOMPARE(child<QSpinBox>("spScreenLines")->value(), 2);
    QCOMPARE(tiles().size(), 4);
    // The resolution shows its first entry until the sync completes.
    QCOMPARE(child<QComboBox>("cmbResolution")->currentIndex(), 0);
    Globals::currSWallIndex = 1; // as the sync finds the processor
    m_dialog->slot_scnSyncComplete();
    QCOMPARE(child<QComboBox>("cmbResolution")->currentIndex(), 4);
    QCOMPARE(BuilderTable::takeOutgoingTexts(), QStringList());
}

// The two flags enable the two records after the walls, and each one adds a tab of its own behind
// the splice tab, which is always there.
void TestOutputConfig::tabsFollowEnabledRecords_data()
{
    QTest::addColumn<bool>("recordN");
    QTest::addColumn<bool>("recordN1");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("neither") << false << false << QStringList{"tabSplice"};
    QTest::newRow("record n") << true << false << QStringList{"tabSplice", "tabMonitor"};
    QTest::newRow("record n + 1") << false << true << QStringList{"tabSplice", "tabMatrix"};
    QTest::newRow("both") << true << true << QStringList{"tabSplice", "tabMonitor", "tabMatrix"};
}

void TestOutputConfig::tabsFollowEnabledRecords()
{
    QFETCH(bool, recordN);
    QFETCH(bool, recordN1);
    QFETCH(QStringList, tabs);
    // With four walls the store holds six records: 0 to 3 are the walls, 4 and 5 the two extra
    // ones. The flags must be set before open(), as the tabs are chosen from them.
    Globals::setWallActive(4, recordN);
    Globals::setWallActive(5, recordN1);
    open();
    // Shown a second time, it removes nothing more.
    m_dialog->hide();
    m_dialog->show();
    auto *tabWidget = child<QTabWidget>("tabWidgetMain");
    QStringList shown;
    for (int i = 0; i < tabWidget->count(); ++i)
        shown << tabWidget->widget(i)->objectName();
    QCOMPARE(shown, tabs);
    QCOMPARE(tabWidget->currentIndex(), 0);
}

void TestOutputConfig::keySequenceTogglesServiceWidgets()
{
    open();
    auto *count = child<QGroupBox>("screenWallNum");
    auto *cbd = child<QPushButton>("btnConfigCBD");
    auto *fusion = child<QRadioButton>("rbFusion_1");
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false when
    // just its tab or parent is not shown, and could not prove the toggle.
    QVERIFY(count->isHidden() && cbd->isHidden() && fusion->isHidden());

    typeServiceKeys();
    QVERIFY(!count->isHidden() && !cbd->isHidden() && !fusion->isHidden());
    typeServiceKeys();
    QVERIFY(count->isHidden() && cbd->isHidden() && fusion->isHidden());

    // A wrong key in between starts the count again.
    const int *k = CFGOutputConfig::kServiceKeys;
    // After the wrong key the progress is back at zero, and k[2], k[3], k[4] cannot begin a new
    // run, so the widgets stay hidden.
    for (int key : {k[0], k[1], int(Qt::Key_X), k[2], k[3], k[4]})
        QTest::keyClick(m_dialog.get(), Qt::Key(key));
    QVERIFY(count->isHidden());
    // The first key restarts from any state.
    for (int key : {k[0], k[1], k[0], k[1], k[2], k[3], k[4]})
        QTest::keyClick(m_dialog.get(), Qt::Key(key));
    // Trace: k[0], k[1] reach two, the second k[0] sets the progress to one instead of zero, and
    // the four keys after it complete the sequence.
    QVERIFY(!count->isHidden());
    // The keys only show the widgets.
    QCOMPARE(BuilderTable::takeOutgoingTexts(), QStringList());
}

// A QDialog normally closes on Escape and presses its default button on Return. The keys also go
// to a line edit and a spin box, because keys that such fields leave unhandled travel up to the
// dialog.
void TestOutputConfig::escapeDoesNotClose()
{
    open();
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    QTest::keyClick(child<QLineEdit>("Input1"), Qt::Key_Escape);
    QTest::keyClick(child<QSpinBox>("spInitChannel"), Qt::Key_Escape);
    QTest::keyClick(m_dialog.get(), Qt::Key_Return);
    QVERIFY(m_dialog->isVisible());
    // Zero is both the initial result and QDialog::Rejected, so the visibility check before it is
    // what shows that the dialog did not close.
    QCOMPARE(m_dialog->result(), 0);
    child<QPushButton>("btnExit")->click();
    QVERIFY(!m_dialog->isVisible());
    // The exit button is the way out tested here, and it ends the dialog as accepted.
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

// Two windows per screen: two outputs per board, numbered left to right.
void TestOutputConfig::tilesShowOutputs()
{
    setWall(0, 4, 1, 2, 1);
    setWall(1, 1, 1, 4, 9);
    open();
    QCOMPARE(tileTexts(), (QStringList{"1", "2", "3", "4"}));
    // Object names count the screens from 1, so the tile at index 2 ends in _3.
    QCOMPARE(tiles().at(2)->objectName(), QStringLiteral("WdgtSpliceEditPanel_3"));
    // The tiles lie side by side, within the panel.
    const QRect panel = child<QWidget>("WdgtSpliceEditPanel")->rect();
    for (int i = 0; i < 4; ++i) {
        // Tile geometry is relative to the panel, as is the panel's own rect(), so the two can be
        // compared directly.
        QVERIFY(panel.contains(tiles().at(i)->geometry()));
        // QRect::right() is the last pixel inside the rectangle, so the neighbour starts at
        // right() + 1 when there is neither gap nor overlap.
        if (i > 0)
            QCOMPARE(tiles().at(i)->x(), tiles().at(i - 1)->geometry().right() + 1);
    }
    // Four windows per screen: the board, from 0; start channel 9 is board 2.
    child<QComboBox>("cmbxScnWall")->setCurrentIndex(1);
    // The label shows the board counted from 1: start channel 9 with four windows gives board (9 -
    // 1) / 4 = 2, shown as 3.
    QCOMPARE(tileTexts(), (QStringList{"3"}));
}

void TestOutputConfig::dropSwapsOutputsOfThePanelsWall()
{
    // Both walls are built alike on purpose. A swap written to the wrong wall would show up on
    // wall 0, and the values saved from wall 1 also serve to check wall 0.
    setWall(0, 4, 1, 2, 1);
    setWall(1, 4, 1, 2, 1);
    const ScreenInfo before0 = Globals::getScreenInfo(1, 0);
    const ScreenInfo before2 = Globals::getScreenInfo(1, 2);
    open();
    // The dialog shows wall 1 while the main window stays on wall 0.
    child<QComboBox>("cmbxScnWall")->setCurrentIndex(1);
    BuilderTable::takeOutgoingTexts();
    const QList<ScreenPanelButton *> t = tiles();
    // The method is called on the target and gets the source and its drag text. Screen 0 is
    // dropped on screen 2, so labels 1 and 3 change places.
    QVERIFY(t.at(2)->takeDrop(t.at(0), t.at(0)->dragText()));
    QCOMPARE(tileTexts(), (QStringList{"3", "2", "1", "4"}));

    const ScreenInfo after0 = Globals::getScreenInfo(1, 0);
    const ScreenInfo after2 = Globals::getScreenInfo(1, 2);
    QCOMPARE(after0.cardIndex, before2.cardIndex);
    QCOMPARE(after2.cardIndex, before0.cardIndex);
    QCOMPARE(after0.subMode, before2.subMode);
    QCOMPARE(after2.subMode, before0.subMode);
    QCOMPARE(after0.machineId, before2.machineId);
    // All four channel slots travel with the board, including those the two windows of a screen do
    // not use.
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(after0.channels[k].global, before2.channels[k].global);
        QCOMPARE(after0.channels[k].local, before2.channels[k].local);
        QCOMPARE(after2.channels[k].global, before0.channels[k].global);
    }
    // The rectangle belongs to the position on the wall, not to the output, so it must stay where
    // it was.
    QCOMPARE(after0.gridRect, before0.gridRect);
    QCOMPARE(after2.gridRect, before2.gridRect);
    // The main window's wall is untouched; the card shows the target screen.
    QCOMPARE(Globals::getScreenInfo(0, 0).cardIndex, before0.cardIndex);
    QCOMPARE(Globals::getScreenInfo(0, 2).cardIndex, before2.cardIndex);
    // The drop selects its target, so later card edits go to screen 2 and not to the source.
    QCOMPARE(m_dialog->selectedScreen(), 2);

    // On itself, or with a damaged text, nothing happens.
    QVERIFY(!t.at(1)->takeDrop(t.at(1), t.at(1)->dragText()));
    QVERIFY(!t.at(1)->takeDrop(t.at(3), QStringLiteral("ScreenIndex_9_1")));
    QVERIFY(!t.at(1)->takeDrop(t.at(3), QStringLiteral("nonsense")));
    QCOMPARE(tileTexts(), (QStringList{"3", "2", "1", "4"}));
    QCOMPARE(BuilderTable::takeOutgoingTexts(), QStringList());
}

void TestOutputConfig::selectingLoadsTheCard()
{
    setWall(0, 2, 1, 2, 1);
    open();
    // A click on a tile selects its screen even in drag mode, which is on when the dialog opens.
    QTest::mouseClick(tiles().at(1), Qt::LeftButton);
    QCOMPARE(m_dialog->selectedScreen(), 1);
    // Screen 1: board 0, levels 3 and 4 with channels 3 and 4 in slots 3 and 4, mask 2.
    QCOMPARE(child<QSpinBox>("sbBoardID")->value(), 0);
    QCOMPARE(child<QSpinBox>("sbMachineID")->value(), 1);
    QCOMPARE(child<QLineEdit>("Input3")->text(), QStringLiteral("3"));
    QCOMPARE(child<QLineEdit>("Input4")->text(), QStringLiteral("4"));
    QCOMPARE(child<QLineEdit>("Input1")->text(), QStringLiteral("0"));
    QVERIFY(child<QCheckBox>("Level3")->isChecked() && child<QCheckBox>("Level4")->isChecked());
    QVERIFY(!child<QCheckBox>("Level1")->isChecked());
    QVERIFY(child<QCheckBox>("Output2")->isChecked());
    QVERIFY(!child<QCheckBox>("Output4")->isChecked());
    // Screen 1 is the second column, so its left edge is 1 x 1920 and its width 1920.
    QCOMPARE(child<QLineEdit>("screenLeft")->text(), QStringLiteral("1920"));
    QCOMPARE(child<QLineEdit>("screenWidth")->text(), QStringLiteral("1920"));
    // Loading stores nothing.
    const ScreenInfo s = Globals::getScreenInfo(0, 1);
    // Filling the card changes its widgets, and those changes must not be taken for edits.
    // Otherwise a selection could overwrite the screen with a half-filled card.
    QCOMPARE(s.windowsPerScreen, 2);
    QCOMPARE(s.channels[2].local, 3);
    QCOMPARE(s.channels[2].global, 3);
}

void TestOutputConfig::cardEditsAreStored()
{
    setWall(0, 2, 1, 2, 1);
    open();
    // Drag mode is on at the start and locks the card; switching it off opens the fields as for a
    // user.
    child<QCheckBox>("checkBoxDragPanel")->click();
    QTest::mouseClick(tiles().at(0), Qt::LeftButton);
    child<QSpinBox>("sbBoardID")->setValue(120);
    child<QLineEdit>("Input2")->setText(QStringLiteral("77"));
    child<QCheckBox>("Level4")->setChecked(true);
    child<QCheckBox>("Output1")->setChecked(true);
    const ScreenInfo s = Globals::getScreenInfo(0, 0);
    // Each edit is in the store as soon as the field changes, with no Create or Confirm in
    // between.
    QCOMPARE(s.cardIndex, 120);
    QCOMPARE(s.channels[1].global, 77);
    // Level 4 is the third level ticked and lands in the third slot, index 2. A slot's index
    // therefore does not give its level; the number is held in the slot's local value.
    QCOMPARE(s.channels[2].local, 4);
    // The window count follows the ticks: two levels were set, and Level4 makes it three.
    QCOMPARE(s.windowsPerScreen, 3);
    QCOMPARE(s.subMode, 8 + 1);
    // The tile follows its board: 2 x 120 + 1.
    QCOMPARE(tiles().at(0)->text(), QStringLiteral("241"));

    // Typed channels and coordinates take digits only: "a-b" leaves nothing, "12x" gives 12.
    auto *input3 = child<QLineEdit>("Input3");
    input3->clear();
    // Key clicks are needed here, because setText() on a QLineEdit does not ask the validator.
    QTest::keyClicks(input3, QStringLiteral("a-b"));
    QCOMPARE(input3->text(), QString());
    QTest::keyClicks(input3, QStringLiteral("12x"));
    QCOMPARE(input3->text(), QStringLiteral("12"));
    QCOMPARE(Globals::getScreenInfo(0, 0).channels[2].global, 12);
    // The coordinates (open on LED walls only) take numbers alike.
    for (const char *name : {"screenLeft", "screenTop", "screenWidth", "screenHeight"}) {
        // These fields are locked on this wall, so the validator is asked directly instead of
        // typing into them.
        const QValidator *v = child<QLineEdit>(name)->validator();
        QVERIFY(v);
        QString text = QStringLiteral("12x");
        int pos = 0;
        // Invalid is the state that makes a line edit reject the key; Intermediate would still let
        // the text in.
        QCOMPARE(v->validate(text, pos), QValidator::Invalid);
    }
    QCOMPARE(BuilderTable::takeOutgoingTexts(), QStringList());
}

// Four windows per screen, card ID 2 and channel 5 on the second screen of a 1 x 3 wall.
void TestOutputConfig::autoConfigurationExample()
{
    setWall(0, 3, 1, 4, 1);
    const ScreenInfo first = Globals::getScreenInfo(0, 0);
    open();
    child<QCheckBox>("checkBoxDragPanel")->click();
    // Ticked before the edits, since it is the edits that pass their values on to the following
    // screens.
    child<QCheckBox>("checkBoxAuto")->click();
    QTest::mouseClick(tiles().at(1), Qt::LeftButton);
    child<QSpinBox>("sbBoardID")->setValue(2);
    child<QLineEdit>("Input1")->setText(QStringLiteral("5"));
    const ScreenInfo s1 = Globals::getScreenInfo(0, 1);
    const ScreenInfo s2 = Globals::getScreenInfo(0, 2);
    QCOMPARE(s1.cardIndex, 2);
    QCOMPARE(s2.cardIndex, 3);
    for (int k = 0; k < 4; ++k) {
        // Four windows take four channels per screen: screen 1 gets 5 to 8 and screen 2 goes on
        // with 9 to 12, on the next board.
        QCOMPARE(s1.channels[k].global, 5 + k);
        QCOMPARE(s2.channels[k].global, 9 + k);
    }
    const ScreenInfo s0 = Globals::getScreenInfo(0, 0);
    // Numbering runs only forward from the edited screen, so screen 0 keeps its board and
    // channels.
    QCOMPARE(s0.cardIndex, first.cardIndex);
    QCOMPARE(s0.channels[0].global, first.channels[0].global);
    QCOMPARE(tileTexts(), (QStringList{"1", "3", "4"}));
}

// Three of the grids have 144 screens, the most Create accepts: 48 x 3, 3 x 48 and 12 x 12. The
// single row and column make extreme cell shapes, and 2 x 2 has room for whole labels.
void TestOutputConfig::tilesFitTheirCells_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("1 x 25") << 1 << 25;
    QTest::newRow("25 x 1") << 25 << 1;
    QTest::newRow("48 x 3") << 48 << 3;
    QTest::newRow("3 x 48") << 3 << 48;
    QTest::newRow("12 x 12") << 12 << 12;
    QTest::newRow("2 x 2") << 2 << 2;
}

// At every size Create accepts the tiles stay inside the panel, none covers another, and each
// label is at least 8 pixels high; a label its cell cuts says so by a tool tip of its own that
// tells the number, a whole one has the number as its tool tip.
void TestOutputConfig::tilesFitTheirCells()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    // With four windows each screen has a board of its own, so the labels run from 1 up to 144 and
    // reach three digits.
    setWall(0, columns, rows, 4, 1);
    open();
    const QWidget *panel = child<QWidget>("WdgtSpliceEditPanel");
    const QList<ScreenPanelButton *> all = tiles();
    QCOMPARE(all.size(), columns * rows);
    for (int i = 0; i < all.size(); ++i) {
        const QRect r = all.at(i)->geometry();
        QVERIFY2(panel->rect().contains(r), qPrintable(QStringLiteral("tile %1 outside").arg(i + 1)));
        QVERIFY(r.width() > 0 && r.height() > 0);
        QVERIFY(all.at(i)->font().pixelSize() >= ScreenPanelButton::kMinLabelPixels);
        const QFontMetrics fm(all.at(i)->font());
        // Measured with the tile's own font, as its size may differ with the cell. The label
        // counts as whole only if two pixels remain free in both width and height.
        const bool whole = fm.horizontalAdvance(all.at(i)->text()) <= r.width() - 2 && fm.height() <= r.height() - 2;
        QCOMPARE(all.at(i)->toolTip(), whole ? all.at(i)->text() : QStringLiteral("No. ") + all.at(i)->text());
        // These two conditions pin the expected outcome at both ends. Without them the tool tip
        // check would pass even if every label were cut, or none.
        if (columns * rows <= 4)
            QVERIFY2(whole, qPrintable(QStringLiteral("tile %1 cut").arg(i + 1)));
        if (columns == 48)
            QVERIFY2(!whole, qPrintable(QStringLiteral("tile %1 whole").arg(i + 1)));
        // Starting at i + 1 tests each pair once: 144 tiles make 144 x 143 / 2 = 10296 pairs.
        for (int j = i + 1; j < all.size(); ++j)
            QVERIFY2(!r.intersects(all.at(j)->geometry()), qPrintable(QStringLiteral("tiles %1 and %2").arg(i + 1).arg(j + 1)));
    }
}

// Drag mode on: the fields are locked and the tiles drag; off: the fields open, the
// coordinates only on an LED wall.
void TestOutputConfig::dragModeEnablesTheCard()
{
    setWall(0, 2, 1, 2, 1);
    open();
    auto *drag = child<QCheckBox>("checkBoxDragPanel");
    QVERIFY(drag->isChecked());
    QVERIFY(!child<QGroupBox>("groupBox_39")->isEnabled());
    QVERIFY(tiles().at(0)->dragEnabled());
    drag->click();
    QVERIFY(child<QGroupBox>("groupBox_39")->isEnabled());
    QVERIFY(child<QGroupBox>("groupBox_41")->isEnabled());
    QVERIFY(child<QGroupBox>("groupBoxInputChannel")->isEnabled());
    // Leaving drag mode is not enough for the coordinates, because this wall is not an LED wall.
    QVERIFY(!child<QGroupBox>("screenCoordinate")->isEnabled());
    QVERIFY(!tiles().at(0)->dragEnabled());

    WallInfo led = Globals::getWallInfo(0);
    led.spliceType = WallInfo::LedSplice;
    Globals::setWallInfo(led, 0);
    // Writing to the store does not notify the open dialog. Drag mode goes on and off again, so
    // that the fields are enabled anew from the changed wall type.
    drag->click();
    drag->click();
    QVERIFY(child<QGroupBox>("screenCoordinate")->isEnabled());
}

void TestOutputConfig::damagedWallsAreRefused_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("screens");
    QTest::newRow("no rows") << 2 << 0 << 2;
    QTest::newRow("no columns") << 0 << 2 << 2;
    // Here 3 x 2 needs six screens but the list has four. The two rows above have an empty grid
    // beside a list that is not empty.
    QTest::newRow("screen list shorter than the grid") << 3 << 2 << 4;
}

// A wall record as a damaged file or reply could leave it: no tiles, a log line, no crash, and
// edits and alignment write nothing.
void TestOutputConfig::damagedWallsAreRefused()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, screens);
    // The wall is first built sound and then damaged directly in the record. Running the screen
    // setup after that would make the list fit the grid again.
    setWall(0, 2, 2, 2, 1);
    WallInfo w = Globals::getWallInfo(0);
    w.columns = columns;
    w.rows = rows;
    w.screenList = w.screenList.mid(0, screens);
    Globals::setWallInfo(w, 0);
    LogCapture log;
    open();
    QVERIFY(tiles().isEmpty());
    // Checks that the refusal is logged, not just silently skipped; capturing began before open()
    // for this reason.
    QVERIFY(log.contains(QStringLiteral("refused")));

    // A record that breaks after the tiles were made: the edits find no screen to write.
    setWall(1, 2, 2, 2, 5);
    child<QComboBox>("cmbxScnWall")->setCurrentIndex(1);
    QCOMPARE(tiles().size(), 4);
    child<QCheckBox>("checkBoxDragPanel")->click();
    QTest::mouseClick(tiles().at(3), Qt::LeftButton);
    WallInfo broken = Globals::getWallInfo(1);
    broken.columns = columns;
    broken.rows = rows;
    // The selected screen is index 3, so at most three entries may remain. With the third row's
    // four screens the list would still hold it, and the edit would have a place to go.
    broken.screenList = broken.screenList.mid(0, qMin(screens, 3));
    Globals::setWallInfo(broken, 1);
    // Drops the refusal logged while opening, so that the next check can be met only by the edits.
    log.clear();
    child<QCheckBox>("cbAutoCalculate")->setChecked(true);
    child<QSpinBox>("sbBoardID")->setValue(9);
    QVERIFY(log.contains(QStringLiteral("has no screen")));
    // Nine stands for the attempted edit: it must not end up on a neighbouring screen either.
    for (const ScreenInfo &s : Globals::getWallInfo(1).screenList)
        QVERIFY(s.cardIndex != 9);
    Globals::currSWallIndex = 1; // as the sync finds the processor
    m_dialog->slot_scnSyncComplete();
    // The sync builds the panel again from the damaged record, so the four tiles made from the
    // sound one must go as well.
    QVERIFY(tiles().isEmpty());
}

void TestOutputConfig::createRefusals_data()
{
    QTest::addColumn<int>("windowsIndex");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QString>("message");
    const QString channels =
        QStringLiteral("The initial number of channels should correspond to the maximum number of windows!!!");
    // Screens take whole groups of channels. With two windows the groups are 1-2, 3-4, and start 2
    // falls inside the first; with four they are 1-4, 5-8, and start 7 falls inside the second.
    QTest::newRow("2 windows from 2") << 0 << 2 << 2 << 1 << 0 << channels;
    QTest::newRow("4 windows from 7") << 1 << 7 << 2 << 1 << 0 << channels;
    // Index -1 leaves a QComboBox without a selection.
    QTest::newRow("no resolution") << 0 << 1 << 2 << 1 << -1 << QStringLiteral("Please select resolution!!!");
    // The boxes allow 5 x 29: rows up to 144 / 5 rounded up.
    QTest::newRow("145 screens") << 0 << 1 << 5 << 29 << 0 << QStringLiteral("A video wall has at most 144 screens!!!");
    // 144 screens are allowed, but start channel 5 is board (5 - 1) / 4 = 1 counted from 0. The
    // last screen would need board 1 + 143 = 144, while the last one is 143.
    QTest::newRow("board 144") << 1 << 5 << 12 << 12 << 0
                               << QStringLiteral("The screens would need output boards beyond the last board (144)!!!");
}

void TestOutputConfig::createRefusals()
{
    QFETCH(int, windowsIndex);
    QFETCH(int, start);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, resolution);
    QFETCH(QString, message);
    setWall(0, 2, 1, 2, 1);
    const QList<ScreenInfo> before = Globals::getWallInfo(0).screenList;
    open();
    child<QComboBox>("cmbWindowNumber")->setCurrentIndex(windowsIndex);
    child<QSpinBox>("spInitChannel")->setValue(start);
    child<QSpinBox>("spScreenColumns")->setValue(columns);
    child<QSpinBox>("spScreenLines")->setValue(rows);
    // A spin box clamps values to its range. If the rows had been cut, the row would test another
    // wall than its name says.
    QCOMPARE(child<QSpinBox>("spScreenLines")->value(), rows);
    child<QComboBox>("cmbResolution")->setCurrentIndex(resolution);
    QSignalSpy rebuilt(m_dialog.get(), &CFGOutputConfig::setModelListInit);
    child<QPushButton>("btnCreatNewScreenInfo")->click();
    // Comparing the whole list shows that exactly one box appeared, and so no confirmation
    // question before or after the refusal.
    QTRY_COMPARE(m_boxes->texts, QStringList{message});
    QCOMPARE(rebuilt.count(), 0);
    const WallInfo after = Globals::getWallInfo(0);
    QCOMPARE(after.columns, 2);
    QCOMPARE(after.screenList.size(), before.size());
}

void TestOutputConfig::createBuildsTheWall()
{
    // Wall 1 on chassis "3U 2Wins" (channels 25, 26, 27, 28): its picture and banner use slots 2 and 3.
    WallInfo w1 = Globals::getWallInfo(1);
    // Create is to replace each of these: another chassis, a changed screenParam and an emptied
    // window list, all checked below.
    w1.chassisIndex = 2;
    w1.screenParam = 0;
    w1.winList << StoreWinInfo{};
    Globals::setWallInfo(w1, 1);
    Globals::currSWallIndex = 1;
    open();
    child<QComboBox>("cbMachineBackboard")->setCurrentIndex(3); // "4U 2Wins": 17, 18, 19, 20
    child<QComboBox>("cmbWindowNumber")->setCurrentIndex(0);
    child<QSpinBox>("spInitChannel")->setValue(9);
    child<QSpinBox>("spScreenColumns")->setValue(3);
    child<QSpinBox>("spScreenLines")->setValue(2);
    child<QComboBox>("cmbResolution")->setCurrentIndex(1); // "1280x720 60.00Hz"
    child<QCheckBox>("checkBoxOsdEn")->setChecked(true);
    child<QCheckBox>("checkBoxPreEn")->setChecked(true);
    child<QRadioButton>("rbBackGroundTwoPic")->setChecked(true);
    QSignalSpy rebuilt(m_dialog.get(), &CFGOutputConfig::setModelListInit);
    child<QPushButton>("btnCreatNewScreenInfo")->click();
    // Create goes on only after the question is answered, so the test waits for the signal, which
    // carries the wall's index.
    QTRY_COMPARE(rebuilt.count(), 1);
    QCOMPARE(rebuilt.at(0).at(0).toInt(), 1);
    QCOMPARE(m_boxes->titles.size(), 1); // the question

    const WallInfo w = Globals::getWallInfo(1);
    QCOMPARE(w.chassisIndex, 3);
    QCOMPARE(w.columns, 3);
    QCOMPARE(w.rows, 2);
    QCOMPARE(w.startChannel, 9);
    QCOMPARE(w.windowsPerScreen, 2);
    QCOMPARE(w.resolutionIndex, 1);
    QCOMPARE(w.outputWidth, 1280);
    QCOMPARE(w.outputHeight, 720);
    QCOMPARE(w.backpicMode, 1);
    // The new chassis has channels 17, 18, 19, 20. Slot 2 is 19 for the picture and slot 3 is 20
    // for the banner below.
    QCOMPARE(w.backpicInfo.matrixCh, 19);
    QCOMPARE(w.osdMode, 5);
    QCOMPARE(w.bannerInfo.matrixCh, 20);
    QCOMPARE(w.screenParam, 1);
    QVERIFY(w.winList.isEmpty());
    QCOMPARE(w.screenList.size(), 6);
    // Screens are numbered row by row. Index 5 of a 3 x 2 wall is column 2, row 1, so it starts at
    // x = 2 x 1280 and y = 1 x 720.
    QCOMPARE(w.screenList.at(5).gridRect, QRect(2 * 1280, 720, 1280, 720));
    QCOMPARE(w.fusionList.size(), 3);
    // Three columns of 1280 and two rows of 720.
    QCOMPARE(QSize(w.wallWidth, w.wallHeight), QSize(3840, 1440));
    QCOMPARE(tiles().size(), 6);
    // Create changes the store and the panel only; the commands wait for Confirm.
    QCOMPARE(BuilderTable::takeOutgoingTexts(), QStringList());
    // Confirm then closes the picture and the banner on the channels of the chassis stored
    // before (27 and 28), not on those of the new one.
    child<QPushButton>("Confirm")->click();
    const QStringList sent = BuilderTable::takeOutgoingTexts();
    // Must come before the two at() calls, which need both entries to exist.
    QVERIFY2(sent.size() >= 2, qPrintable(sent.join(' ')));
    QCOMPARE(sent.at(0), QStringLiteral("<config,board,output,backpic,close,1,27>"));
    QVERIFY2(sent.at(1).startsWith(QLatin1String("<config,board,output,banner,close,28,")), qPrintable(sent.at(1)));
}

void TestOutputConfig::createCancelledChangesNothing()
{
    open();
    // From here on questions are answered with no.
    m_boxes->setAnswer(false);
    const WallInfo before = Globals::getWallInfo(0);
    child<QSpinBox>("spScreenColumns")->setValue(5);
    QSignalSpy rebuilt(m_dialog.get(), &CFGOutputConfig::setModelListInit);
    child<QPushButton>("btnCreatNewScreenInfo")->click();
    // Waiting for the question first matters: without it the checks below would also pass if
    // Create had done nothing at all.
    QTRY_COMPARE(m_boxes->titles.size(), 1);
    QCOMPARE(rebuilt.count(), 0);
    QCOMPARE(Globals::getWallInfo(0).columns, before.columns);
}

// Each box limits the other to 144 divided by its value, rounded up: 144 / 3 = 48, 144 / 100 gives
// 2 and 144 / 7 gives 21. Rounding up lets products such as 7 x 21 = 147 through, which is why
// Create checks the total itself.
void TestOutputConfig::rowAndColumnLimits()
{
    open();
    auto *rows = child<QSpinBox>("spScreenLines");
    auto *columns = child<QSpinBox>("spScreenColumns");
    columns->setValue(3);
    QCOMPARE(rows->maximum(), 48);
    columns->setValue(1);
    QCOMPARE(rows->maximum(), 144);
    rows->setValue(100);
    QCOMPARE(columns->maximum(), 2);
    rows->setValue(7);
    QCOMPARE(columns->maximum(), 21);
}

void TestOutputConfig::wallCountNeedsAdministrator()
{
    Permission clerk = Globals::getUserInfo(2);
    // Guards the precondition: if account 2 were an administrator, the refusal below would not be
    // tested.
    QCOMPARE(clerk.level, int(Permission::CommonUser));
    Globals::setCurrentUser(clerk);
    open();
    typeServiceKeys();
    child<QSpinBox>("spinBox_WallNum")->setValue(2);
    child<QPushButton>("pbtnSetting")->click();
    QTRY_COMPARE(m_boxes->texts.size(), 1);
    QCOMPARE(m_boxes->texts.first(), QStringLiteral("I'm sorry you do not have the function of operating authority!"));
    QCOMPARE(Globals::spliceNumber, 4);
    // The refusal must come before the settings file is written, or the new count would apply at
    // the next start.
    QVERIFY(!QFile::exists(ProgramRoot::filePath(QStringLiteral("Document/config.ini"))));
    child<QPushButton>("btnConfigCBD")->click();
    // The second service button is refused in the same way, which makes two boxes, and neither
    // attempt queues a command.
    QTRY_COMPARE(m_boxes->texts.size(), 2);
    QCOMPARE(BuilderTable::takeOutgoingTexts(), QStringList());
}

void TestOutputConfig::wallCountKeepsAccounts()
{
    Permission extra = Globals::getUserInfo(2);
    extra.userName = QStringLiteral("operator");
    Globals::setUserInfoAdd(extra);
    // Counted after the addition, so users - 1 is the index of the added account.
    const int users = Globals::getUserCount();
    // Wall 3 will not exist with two walls, so the change must also move the current wall.
    Globals::currSWallIndex = 3;
    open();
    typeServiceKeys();
    child<QSpinBox>("spinBox_WallNum")->setValue(2);
    QSignalSpy cleaned(m_dialog.get(), &CFGOutputConfig::setCleanAllWin);
    child<QPushButton>("pbtnSetting")->click();
    QTRY_COMPARE(Globals::spliceNumber, 2);
    QCOMPARE(m_boxes->titles.size(), 1); // the question

    QSettings ini(m_root->filePath(QStringLiteral("Document/config.ini")), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("/config/spliceNumber")).toInt(), 2);
    // Two walls plus the two extra records.
    QCOMPARE(Globals::workinfo.size(), 4);
    QCOMPARE(Globals::getUserCount(), users);
    QCOMPARE(Globals::getUserInfo(users - 1).userName, QStringLiteral("operator"));
    QCOMPARE(Globals::getCurrentUser().userName, Globals::getUserInfo(0).userName);
    // Both the global current wall and the dialog's own wall fall back to 0, so neither points
    // past the new list.
    QCOMPARE(Globals::currSWallIndex, 0);
    QCOMPARE(m_dialog->currentWall(), 0);
    auto *combo = child<QComboBox>("cmbxScnWall");
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("VideoWall 2"));
    QVERIFY(cleaned.count() >= 1);
    // Wall 3 is gone with the new count: nothing is saved of it.
    QCOMPARE(BuilderTable::takeOutgoingTexts(), (QStringList{"<load,current,0>", "<webset,websplitnum,1,2>"}));
}

void TestOutputConfig::wallCountCancelled()
{
    open();
    typeServiceKeys();
    m_boxes->setAnswer(false);
    child<QSpinBox>("spinBox_WallNum")->setValue(3);
    child<QPushButton>("pbtnSetting")->click();
    QTRY_COMPARE(m_boxes->titles.size(), 1);
    QCOMPARE(Globals::spliceNumber, 4);
    // Still four walls plus two extra records, so the records were not rebuilt either.
    QCOMPARE(Globals::workinfo.size(), 6);
    QCOMPARE(BuilderTable::takeOutgoingTexts(), QStringList());
}

void TestOutputConfig::wallCountRefusedWithoutLink_data()
{
    QTest::addColumn<LinkCase>("link");
    QTest::newRow("link down") << LinkCase::Down;
    QTest::newRow("demo") << LinkCase::Demo;
    QTest::newRow("centralised control") << LinkCase::Centralised;
}

// With the chosen link down the new count is refused once, before the question: nothing is
// stored or written, the walls stay, and the box shows the count in force again. In the
// demonstration and in centralised control the count is stored, written and the walls rebuilt.
void TestOutputConfig::wallCountRefusedWithoutLink()
{
    QFETCH(LinkCase, link);
    open();
    typeServiceKeys();
    // Taken before the link changes, so the comparison at the end covers everything the attempt
    // could store.
    const auto before = StoreSnapshot::take();
    setLinkCase(link);
    // Removes whatever the change of link queued, so that only the attempt's own commands are
    // compared.
    BuilderTable::takeOutgoingTexts();
    child<QSpinBox>("spinBox_WallNum")->setValue(2);
    child<QPushButton>("pbtnSetting")->click();
    if (link != LinkCase::Down) {
        QTRY_COMPARE(Globals::spliceNumber, 2);
        QCOMPARE(m_boxes->texts.size(), 1); // the question
        QSettings ini(m_root->filePath(QStringLiteral("Document/config.ini")), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("/config/spliceNumber")).toInt(), 2);
        QCOMPARE(child<QComboBox>("cmbxScnWall")->count(), 2);
        const QStringList sent = BuilderTable::takeOutgoingTexts();
        // In centralised control the count is stored and written, but this command is not queued;
        // in the demonstration it is.
        QCOMPARE(sent.contains(QStringLiteral("<webset,websplitnum,1,2>")), link == LinkCase::Demo);
        return;
    }
    // One text only: the refusal came without the question that the other two cases show.
    QCOMPARE(m_boxes->texts, QStringList{QStringLiteral("Communication disconnection")});
    QCOMPARE(Globals::spliceNumber, 4);
    QCOMPARE(StoreSnapshot::differences(before, StoreSnapshot::take()), QStringList());
    QVERIFY(!QFile::exists(ProgramRoot::filePath(QStringLiteral("Document/config.ini"))));
    QCOMPARE(child<QSpinBox>("spinBox_WallNum")->value(), 4);
    QCOMPARE(child<QComboBox>("cmbxScnWall")->count(), 4);
    QCOMPARE(BuilderTable::takeOutgoingTexts(), QStringList());
}

// The processor keeps two walls after the dialog opened with four: the list follows the store
// after the sync, and a wall that is gone cannot be chosen before it.
void TestOutputConfig::wallListFollowsTheStore()
{
    Globals::currSWallIndex = 1;
    open();
    auto *combo = child<QComboBox>("cmbxScnWall");
    QCOMPARE(combo->count(), 4);
    // Shrinks the store behind the open dialog, whose list still offers four walls.
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, true);
    BuilderTable::takeOutgoingTexts();

    // Choosing "VideoWall 3" before the sync: back to the wall being edited, nothing sent.
    QSignalSpy cleaned(m_dialog.get(), &CFGOutputConfig::setCleanAllWin);
    combo->setCurrentIndex(2);
    // The list may be refilled only once control is back in the event loop, so the test waits for
    // it.
    QTRY_COMPARE(combo->count(), 2);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(m_dialog->currentWall(), 1);
    // The main window must not be cleared for a switch that does not take place.
    QCOMPARE(cleaned.count(), 0);
    QCOMPARE(BuilderTable::takeOutgoingTexts(), QStringList());

    // After a sync the list is the store's again, also when it was refilled meanwhile.
    Globals::spliceNumber = 3;
    Globals::setGlobalsInfoInit(true, true);
    m_dialog->slot_scnSyncComplete();
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(2), QStringLiteral("VideoWall 3"));
    // The refill keeps wall 1 selected, since it still exists among the three.
    QCOMPARE(combo->currentIndex(), 1);
    Globals::spliceNumber = 1;
    Globals::setGlobalsInfoInit(true, true);
    // Wall 1 is gone with a count of one, so the current wall is moved to 0 before the sync is
    // reported, and the dialog follows it.
    Globals::currSWallIndex = 0; // as the sync finds the processor
    m_dialog->slot_scnSyncComplete();
    QCOMPARE(combo->count(), 1);
    QCOMPARE(m_dialog->currentWall(), 0);
    QCOMPARE(BuilderTable::takeOutgoingTexts(), QStringList());
}

// Supplies main() with the application object that widgets need and runs the slots. The moc output
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestOutputConfig)
#include "tst_outputconfig.moc"
