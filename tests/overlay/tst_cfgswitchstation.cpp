/*
 * Drives the switcher dialog by clicking its real controls and checks two results after each
 * click: the switcher records stored for wall 0 in Globals, and the command texts waiting in the
 * send queue. Each test starts from an empty list and a network link set up in init(), usually
 * fills the list through add(), and reads the queue with takeSent(), which also empties it. A
 * takeSent() whose result is dropped therefore marks the point from which texts count. The last
 * test repeats the storing actions under each link case.
 */
#include <QTest>

#include "model/programroot.h"
#include "overlay/cfgswitchstation.h"
#include "tests/app/msgboxanswer.h"
#include "tests/support/linkcase.h"
#include "tests/wall/walltestkit.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

using namespace WallTestKit;

// The switcher list of wall 0 edited through the dialog: what it stores and what it sends.
class TestCfgSwitchStation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void addSendsSizePropertiesAndSave();
    void addReplacesTheList();
    void addOfNoneStillSendsSizeAndSave();
    void clearSendsNothing();
    void effectButtonStoresAndSends();
    void effectNames_data();
    void effectNames();
    void nothingSelectedNothingApplies();
    void confirmAfterTheSelectionEmptiedDoesNothing();
    void switchersSurviveSaveAndReload();
    void storedUnlessTheLinkIsDown_data();
    void storedUnlessTheLinkIsDown();

private:
    // Declared before the dialog so that, even without cleanup(), the dialog is destroyed first
    // and the temporary root last.
    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<CFGSwitchStation> dialog;

    void open();
    // Finds a control by its object name. The names are matched as strings at run time, so odd
    // spellings such as "tabSwticherList" must stay the same as in the dialog.
    template <class T>
    T *child(const char *name) { return namedChild<T>(dialog.get(), name); }
    QTableWidget *table() { return child<QTableWidget>("tabSwticherList"); }
    void add(int count)
    {
        child<QSpinBox>("spSwitcherLength")->setValue(count);
        child<QPushButton>("btnADD")->click();
    }
};

// The order matters: the store is set up inside the temporary root, and the list is emptied before
// open(), because the dialog shows what is stored when it opens.
void TestCfgSwitchStation::init()
{
    root.reset(new TempProgramRoot);
    setUpStore();
    Commandlayer::setLinkState(LinkNetwork);
    Globals::setSwitcherInfoInit(0, 0, 0, 0, 0, 0, 0, 0);
    open();
}

// Queue and link case are shared by the whole program, so both are reset here; otherwise texts
// left by one test would show up in the next one's takeSent().
void TestCfgSwitchStation::cleanup()
{
    dialog.reset();
    clearLinkCase();
    takeSent();
    root.reset();
}

// Also called in the middle of a test to reopen the dialog. A failed QVERIFY here returns from
// this helper only, not from the test that called it.
void TestCfgSwitchStation::open()
{
    dialog.reset(new CFGSwitchStation);
    dialog->setScreenWall(0);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

void TestCfgSwitchStation::addSendsSizePropertiesAndSave()
{
    QCOMPARE(child<QSpinBox>("spSwitcherLength")->value(), 0);
    QCOMPARE(table()->rowCount(), 0);
    add(3);
    // Switchers are numbered from 0 in the commands but from 1 in the table: the text with
    // property,2 belongs to the row showing "3" and "Switcher 3". The size goes first and the save
    // last.
    QCOMPARE(takeSent(), (QStringList{"<config,switcher,size,3>", "<config,switcher,property,0,1,32,4,4,3,1,8,0>",
                                      "<config,switcher,property,1,1,32,4,4,3,1,8,0>",
                                      "<config,switcher,property,2,1,32,4,4,3,1,8,0>", "<save,current,0>"}));
    QCOMPARE(table()->rowCount(), 3);
    QCOMPARE(table()->item(2, 0)->text(), QStringLiteral("3"));
    QCOMPARE(table()->item(2, 1)->text(), QStringLiteral("Switcher 3"));
}

void TestCfgSwitchStation::addReplacesTheList()
{
    add(3);
    table()->selectRow(1);
    // Effect buttons count from 1 and stored codes from 0, so switcherType_5 stores 4.
    child<QPushButton>("switcherType_5")->click();
    QCOMPARE(Globals::getSwitcherInfo(0, 1).switcherType, 4);
    add(2);
    // Two, not five: Add builds a new list instead of appending, and row 1 loses the effect 4
    // chosen above and is back at 0.
    QCOMPARE(Globals::getSwitcherInfoCount(0), 2);
    QCOMPARE(Globals::getSwitcherInfo(0, 1).switcherType, 0);
    // The refill empties the selection: the panels show zeros and are disabled.
    QCOMPARE(child<QSpinBox>("spRingIn")->value(), 0);
    QVERIFY(!child<QWidget>("widget")->isEnabled());
}

void TestCfgSwitchStation::addOfNoneStillSendsSizeAndSave()
{
    add(2);
    takeSent();
    add(0);
    QCOMPARE(Globals::getSwitcherInfoCount(0), 0);
    QCOMPARE(takeSent(), (QStringList{"<config,switcher,size,0>", "<save,current,0>"}));
}

void TestCfgSwitchStation::clearSendsNothing()
{
    add(2);
    takeSent();
    child<QPushButton>("btnClear")->click();
    QCOMPARE(Globals::getSwitcherInfoCount(0), 0);
    QCOMPARE(table()->rowCount(), 0);
    QCOMPARE(child<QSpinBox>("spSwitcherLength")->value(), 0);
    QCOMPARE(takeSent(), QStringList{});
}

void TestCfgSwitchStation::effectButtonStoresAndSends()
{
    add(3);
    takeSent();
    table()->selectRow(2);
    QVERIFY(child<QWidget>("widget3")->isEnabled());
    QCOMPARE(child<QSpinBox>("spRingIn")->value(), 32);
    // Editing a field alone sends nothing. The value waits in the control until an effect button
    // or Confirm takes all the fields together, which is why the effect click below also stores
    // board id 9.
    child<QSpinBox>("SwticherBID")->setValue(9);
    QCOMPARE(takeSent(), QStringList{});
    child<QPushButton>("switcherType_10")->click();
    const SwitcherInfo s = Globals::getSwitcherInfo(0, 2);
    QCOMPARE(s.id, 2);
    QCOMPARE(s.switcherType, 9);
    QCOMPARE(s.switcherBoardId, 9);
    QCOMPARE(takeSent(), (QStringList{"<config,switcher,property,2,1,32,4,4,3,1,9,9>", "<save,current,0>"}));

    child<QSpinBox>("CurDisplyaCh")->setValue(6);
    child<QPushButton>("pbtsend")->click();
    // Only the channel differs from the previous text, 1 becoming 6; the effect chosen earlier is
    // kept by Confirm.
    QCOMPARE(takeSent(), (QStringList{"<config,switcher,property,2,1,32,4,4,3,6,9,9>", "<save,current,0>"}));
}

void TestCfgSwitchStation::effectNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("Level Curtain") << "Level Curtain" << 0;
    QTest::newRow("right2") << "right2" << 3;
    QTest::newRow("right") << "right" << 8;
    QTest::newRow("left2") << "left2" << 9;
    // An unknown name gives -1, for which no button exists, so the button check is skipped for
    // this row.
    QTest::newRow("unknown") << "sideways" << -1;
}

void TestCfgSwitchStation::effectNames()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QCOMPARE(CFGSwitchStation::effectCode(name), code);
    if (code >= 0) {
        // The button of that code carries the name.
        QCOMPARE(child<QPushButton>(qPrintable(QStringLiteral("switcherType_%1").arg(code + 1)))->text(), name);
    }
}

void TestCfgSwitchStation::nothingSelectedNothingApplies()
{
    add(2);
    takeSent();
    QVERIFY(!child<QWidget>("widget")->isEnabled());
    QVERIFY(!child<QWidget>("widget3")->isEnabled());
    child<QPushButton>("pbtsend")->click();
    QCOMPARE(takeSent(), QStringList{});
}

void TestCfgSwitchStation::confirmAfterTheSelectionEmptiedDoesNothing()
{
    add(2);
    table()->selectRow(1);
    table()->clearSelection();
    QCOMPARE(child<QSpinBox>("spRingIn")->value(), 0);
    takeSent();
    child<QPushButton>("pbtsend")->click();
    QCOMPARE(takeSent(), QStringList{});
    // The panel shows 0 by now while the record keeps 32. Had Confirm still written to the row
    // selected last, the zeros would have overwritten it.
    QCOMPARE(Globals::getSwitcherInfo(0, 1).ringIn, 32);
}

void TestCfgSwitchStation::switchersSurviveSaveAndReload()
{
    add(3);
    table()->selectRow(2);
    child<QPushButton>("switcherType_10")->click();
    dialog.reset();
    QVERIFY(QDir(ProgramRoot::path()).mkpath(QStringLiteral("AppInfo")));
    Globals::saveWorkInfo();
    // Empties the list in memory, so that the three switchers found below can only come from the
    // saved file.
    Globals::setSwitcherInfoInit(0, 0, 0, 0, 0, 0, 0, 0);
    QVERIFY(Globals::loadWorkInfo(false));
    QCOMPARE(Globals::getSwitcherInfoCount(0), 3);
    QCOMPARE(Globals::getSwitcherInfo(0, 2).switcherType, 9);
    QCOMPARE(Globals::getSwitcherInfo(0, 2).name, QStringLiteral("Switcher 3"));
    open();
    QCOMPARE(table()->rowCount(), 3);
}

// With the chosen link down Add, an effect and Confirm are refused once, before anything is
// stored: the list and the selected switcher's controls show what is stored, and nothing reaches
// the queue. In the demonstration and in centralised control they store as with the link up; the
// texts go to the gate, which forwards none in centralised control.
void TestCfgSwitchStation::storedUnlessTheLinkIsDown_data()
{
    // One row for each pairing of the three storing buttons with a link case.
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<LinkCase>("link");
    for (const LinkCaseRow &l : kLinkCaseRows) {
        QTest::addRow("add, %s", l.name) << QByteArray("btnADD") << l.link;
        QTest::addRow("effect, %s", l.name) << QByteArray("switcherType_10") << l.link;
        QTest::addRow("confirm, %s", l.name) << QByteArray("pbtsend") << l.link;
    }
}

void TestCfgSwitchStation::storedUnlessTheLinkIsDown()
{
    QFETCH(QByteArray, button);
    QFETCH(LinkCase, link);
    add(3);
    table()->selectRow(1);
    takeSent();
    const SwitcherInfo stored = Globals::getSwitcherInfo(0, 1);
    // Both values differ from what is stored (3 switchers, board id 8), so a refused click and an
    // accepted one leave different results.
    child<QSpinBox>("spSwitcherLength")->setValue(5);
    child<QSpinBox>("SwticherBID")->setValue(9);
    setLinkCase(link);
    // Drops whatever the change of link may have queued; only the click's own texts are compared
    // below.
    takeSent();
    MsgBoxAnswerer boxes(true);
    child<QPushButton>(button.constData())->click();
    const SwitcherInfo now = Globals::getSwitcherInfo(0, 1);
    if (link == LinkCase::Down) {
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Communication disconnection")});
        QCOMPARE(takeSent(), QStringList{});
        QCOMPARE(Globals::getSwitcherInfoCount(0), 3);
        QCOMPARE(table()->rowCount(), 3);
        QCOMPARE(now.switcherType, stored.switcherType);
        QCOMPARE(now.switcherBoardId, stored.switcherBoardId);
        if (button != "btnADD") {
            // The control returns from the typed 9 to the stored 8. Add is left out because this
            // check concerns the selected switcher's controls.
            QCOMPARE(child<QSpinBox>("SwticherBID")->value(), stored.switcherBoardId);
            QVERIFY(!child<QPushButton>("switcherType_10")->isChecked());
        }
        return;
    }
    QCOMPARE(boxes.texts, QStringList());
    if (button == "btnADD") {
        QCOMPARE(Globals::getSwitcherInfoCount(0), 5);
        QCOMPARE(table()->rowCount(), 5);
    } else if (button == "pbtsend") {
        QCOMPARE(now.switcherBoardId, 9);
    } else {
        QVERIFY(now.switcherType != stored.switcherType);
    }
    // Checks both directions: the queue must be empty in centralised control and must hold
    // something in the other cases that store.
    QCOMPARE(takeSent().isEmpty(), link == LinkCase::Centralised);
}

QTEST_MAIN(TestCfgSwitchStation)
#include "tst_cfgswitchstation.moc"
