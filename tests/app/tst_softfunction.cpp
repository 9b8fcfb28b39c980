// The software-function dialog: options written at once, the wall count, the wall list and the
// restart question on leaving.
#include "app/cfgsoftfunction.h"
#include "link/commandlayer.h"
#include "link/linkstate.h"
#include "link/queuebytes.h"
#include "model/globals.h"
#include "model/passwordhash.h"
#include "tests/app/msgboxanswer.h"
#include "tests/support/linkcase.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"
#include "tests/widgets/modalanswer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Clicks the software-function dialog's widgets by object name and checks the effect in up to four
// places: Globals, the two ini files, the queue of outgoing commands and the dialog itself. init()
// rebuilds the shared state before each test, and a test then adjusts it before constructing the
// dialog, which takes its starting values from there. Tests about leaving go through leave() or
// runModal(), with a MsgBoxAnswerer created beforehand to answer and record the restart question.
// The wall-count tests set the link state first, since it decides whether a new count is accepted.
QString setting(const QString &file, const QString &key)
{
    QSettings s(file, QSettings::IniFormat);
    return s.value(key).toString();
}

// Pops until the queue reports nothing more, so reading also empties it: a second call straight
// after returns an empty list. init() uses that to throw commands away.
QStringList drainOutgoing()
{
    QStringList texts;
    QByteArray b;
    while (popOutgoingQueue(b) > 0)
        texts << QString::fromUtf8(b);
    return texts;
}

// Fields other than name and level keep the defaults of Permission.
Permission account(const QString &name, int level)
{
    Permission p;
    p.userName = name;
    p.level = level;
    return p;
}

} // namespace

// Globals, the link state and the outgoing queue are shared by the whole process, so a value one
// test changes reaches the next unless init() or clearLinkCase() resets it.
class TestSoftFunction : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void optionWritesAtOnce_data();
    void optionWritesAtOnce();
    void leavingUnchangedAsksNothing();
    void cancelPutsBackStoreAndFiles_data();
    void cancelPutsBackStoreAndFiles();
    void okWithNewModeRebuildsAndRestarts();
    void wallCountRebuildsStore();
    void wallCountRefusedWithoutLink_data();
    void wallCountRefusedWithoutLink();
    void launcherReportsRestart_data();
    void launcherReportsRestart();
    void loggedInUserFoundAgain_data();
    void loggedInUserFoundAgain();
    void wallListEditing();
    void previewFlagFromStore();

private:
    QString config() const { return root->filePath("Document/config.ini"); }
    QString spl() const { return root->filePath("AppInfo/SPLconfig.ini"); }
    // Clicks the exit button inside the dialog's modal run; returns the run's result.
    int leave(CFGSoftFunction &dialog);

    QScopedPointer<TempProgramRoot> root;
    // Made once in initTestCase() and written by init() under the three built-in password keys.
    QString cheapHash;
};

void TestSoftFunction::initTestCase()
{
    // Runs ahead of the first init(), which already reads from the queue.
    setQueueBytesInit();
    // Built-in accounts are re-created often here; cheap hashes keep that quick.
    cheapHash = PasswordHash::hash("pw", 1000);
}

void TestSoftFunction::init()
{
    root.reset();
    root.reset(new TempProgramRoot);
    QDir(root->path()).mkpath("AppInfo");
    QDir(root->path()).mkpath("Document");
    {
        // The inner scope ends the QSettings object, whose destructor writes the file, before the
        // accounts are set up further down.
        QSettings s(config(), QSettings::IniFormat);
        for (const char *key : {"/config/superPassword", "/config/adminPassword", "/config/userPassword"})
            s.setValue(key, cheapHash);
    }
    StoreSnapshot::clearStore();
    // The wall tests count on this value: 2 gives four walls, and 3 gives five.
    Globals::spliceNumber = 2;
    Globals::appFullFunction = true;
    clearLinkCase();
    Globals::mulitMachineSplice = false;
    Globals::isCBDShareInCh = false;
    Globals::isSwitchEffect = false;
    Globals::cbdSource = 0;
    Globals::appTitle = "Old title";
    Globals::bPreview = false;
    Globals::PreviewBoardNum = 1;
    Globals::setGlobalsInfoInit(true, false);
    // Has to come before the next lines, because at(0) needs a filled list. Entry 0 is the super
    // user.
    Globals::setUserPermissionInit();
    Globals::currentUser = Globals::userList.at(0);
    // Index and copy name the same account; the dialog's handling of the logged-in user is tested
    // against both.
    Globals::userIndex = 0;
    // Starts without a link, so a test that wants the wall count accepted has to raise it itself.
    Commandlayer::setLinkState(LinkDisconnected);
    // Last, so that commands queued by the setup are not mistaken for the dialog's.
    drainOutgoing();
}

// The click happens while exec() runs, so the returned value is the one the dialog closed with,
// after any restart question was answered.
int TestSoftFunction::leave(CFGSoftFunction &dialog)
{
    return execAnswered(&dialog, [](QDialog *d) { d->findChild<QPushButton *>("btnExit")->click(); });
}

void TestSoftFunction::optionWritesAtOnce_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("full function off") << "checkBoxFullFunction" << "config/appFullFunction" << "false";
    // The stored flag is false for centralized control and true for MCU control.
    QTest::newRow("centralized control") << "rbtnCCcontrol" << "config/appCtrlType" << "false";
    QTest::newRow("MCU control") << "rbtnMCUcontrol" << "config/appCtrlType" << "true";
    QTest::newRow("CBD share") << "ckbxCBDSpliceChShare" << "config/isCBDShareInCh" << "true";
    QTest::newRow("CBD from VGA") << "rbtnCBDVGA" << "config/cbdSource" << "1";
    QTest::newRow("CBD from DVI") << "rbtnCBDDVI" << "config/cbdSource" << "0";
    QTest::newRow("multi-machine") << "chckbxMutilSplice" << "config/mulitMachineSplice" << "true";
    QTest::newRow("switching effects") << "ckbxSwitchEffect" << "config/isSwitchEffect" << "true";
    QTest::newRow("title") << "pbtnSetTitle" << "config/appTitle" << "Control room";
}

void TestSoftFunction::optionWritesAtOnce()
{
    QFETCH(QString, widget);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // The option starts at the opposite of what the row clicks, since clicking a radio button that
    // is already checked changes nothing. The DVI row therefore starts at 1 and the others at 0.
    Globals::cbdSource = widget == "rbtnCBDDVI" ? 1 : 0;
    // Same idea: the MCU row starts from false, the centralized row from true.
    Globals::appCtrlType = widget != "rbtnMCUcontrol";
    CFGSoftFunction dialog;
    // Filled in for each row, but it is the title button that stores it.
    dialog.findChild<QLineEdit *>("editSoftTitle")->setText("Control room");
    // QAbstractButton covers the check boxes, radio buttons and push buttons of the table in one
    // lookup.
    auto *button = dialog.findChild<QAbstractButton *>(widget);
    QVERIFY(button);
    button->click();

    // Read before the dialog is left, which shows that the click alone stores the value.
    QCOMPARE(setting(config(), key), value);
    // This option also goes into a second file, as 1 rather than "true".
    if (widget == "chckbxMutilSplice") {
        QCOMPARE(setting(spl(), "tz4mCom/multMachine"), QString("1"));
        QVERIFY(Globals::mulitMachineSplice);
    }
    if (widget == "checkBoxFullFunction")
        QVERIFY(!Globals::appFullFunction);
    if (widget == "rbtnCCcontrol")
        QVERIFY(!Globals::appCtrlType);
    if (widget == "rbtnCBDVGA")
        QCOMPARE(Globals::cbdSource, 1);
    if (widget == "pbtnSetTitle")
        QCOMPARE(Globals::appTitle, QString("Control room"));
}

// Switching effects, CBD sharing and the title take effect without a restart. Full function does
// need one, but only its value on leaving counts, not that it was touched.
void TestSoftFunction::leavingUnchangedAsksNothing()
{
    CFGSoftFunction dialog;
    dialog.findChild<QAbstractButton *>("ckbxSwitchEffect")->click();
    dialog.findChild<QAbstractButton *>("ckbxCBDSpliceChShare")->click();
    dialog.findChild<QAbstractButton *>("pbtnSetTitle")->click();
    // Toggled twice: back where it started.
    dialog.findChild<QAbstractButton *>("checkBoxFullFunction")->click();
    dialog.findChild<QAbstractButton *>("checkBoxFullFunction")->click();

    MsgBoxAnswerer answerer(true);
    QCOMPARE(leave(dialog), int(QDialog::Accepted));
    // The answerer would have said OK, so an empty list means no question came up at all.
    QVERIFY(answerer.texts.isEmpty());
    QVERIFY(!dialog.restartRequested);
    // Leaving keeps the immediate options: this one started as false in init().
    QVERIFY(Globals::isSwitchEffect);
}

// The three settings that lead to the restart question, one at a time and then together.
void TestSoftFunction::cancelPutsBackStoreAndFiles_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("control type") << QStringList{"rbtnCCcontrol"};
    QTest::newRow("multi-machine") << QStringList{"chckbxMutilSplice"};
    QTest::newRow("full function") << QStringList{"checkBoxFullFunction"};
    QTest::newRow("all three") << QStringList{"rbtnCCcontrol", "chckbxMutilSplice", "checkBoxFullFunction"};
}

void TestSoftFunction::cancelPutsBackStoreAndFiles()
{
    QFETCH(QStringList, clicks);
    {
        // Starting values are written out because init() stores only the passwords; a missing key
        // would read back as an empty string, not as "true" or "false".
        QSettings s(config(), QSettings::IniFormat);
        s.setValue("/config/appCtrlType", true);
        s.setValue("/config/mulitMachineSplice", false);
        s.setValue("/config/appFullFunction", true);
    }
    // A value copy: QList detaches on change, so this stays as it was even if the dialog alters
    // the global list.
    const QList<Permission> users = Globals::userList;
    const int presets = Globals::getPixelInfoCount();

    CFGSoftFunction dialog;
    for (const QString &name : clicks)
        dialog.findChild<QAbstractButton *>(name)->click();
    // The clicks reached the file at once.
    QVERIFY(setting(config(), "config/appCtrlType") == "false" || !clicks.contains("rbtnCCcontrol"));

    // false answers Cancel.
    MsgBoxAnswerer answerer(false);
    // Cancelling the question still closes the dialog as accepted, so restartRequested, not the
    // result, tells whether to restart.
    QCOMPARE(leave(dialog), int(QDialog::Accepted));
    QCOMPARE(answerer.texts, QStringList{"Restart to complete the set! Now restart it?"});
    QCOMPARE(answerer.titles, QStringList{"Warning"});
    QVERIFY(!dialog.restartRequested);

    QVERIFY(Globals::appCtrlType);
    QVERIFY(!Globals::mulitMachineSplice);
    QVERIFY(Globals::appFullFunction);
    QCOMPARE(setting(config(), "config/appCtrlType"), QString("true"));
    QCOMPARE(setting(config(), "config/mulitMachineSplice"), QString("false"));
    QCOMPARE(setting(config(), "config/appFullFunction"), QString("true"));
    // Checked just for rows that clicked the option, since the click is what puts the key into
    // this file.
    if (clicks.contains("chckbxMutilSplice"))
        QCOMPARE(setting(spl(), "tz4mCom/multMachine"), QString("0"));
    // Accounts and presets must survive a cancelled mode change; compare the next test, where OK
    // replaces them.
    QVERIFY(Globals::userList == users);
    QCOMPARE(Globals::getPixelInfoCount(), presets);
}

void TestSoftFunction::okWithNewModeRebuildsAndRestarts()
{
    // The added preset and the account "bob" act as markers: the rebuild for the new mode has to
    // drop both.
    PanelInfo custom;
    custom.name = "1600x600 60.00Hz";
    Globals::setPixelInfoAdd(custom);
    Globals::setUserInfoAdd(account("bob", 2));
    // Confirms that there are presets besides the added one, so its later absence is not just an
    // empty list.
    QVERIFY(Globals::getPixelInfoCount() > 1);
    Globals::spliceNumber = 2;

    CFGSoftFunction dialog;
    dialog.findChild<QAbstractButton *>("checkBoxFullFunction")->click();
    MsgBoxAnswerer answerer(true);
    QCOMPARE(leave(dialog), int(QDialog::Accepted));
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(dialog.restartRequested);

    QVERIFY(!Globals::appFullFunction);
    // Four accounts before, with bob; three after.
    QCOMPARE(Globals::userList.size(), 3); // the built-in accounts of the new mode
    // Entry 1 is the admin account, which has no file import right once full function is off.
    QVERIFY(!Globals::userList.at(1).software.FileImport);
    for (int i = 0; i < Globals::getPixelInfoCount(); ++i)
        QVERIFY(Globals::getPixelInfo(i).name != custom.name);
    QVERIFY(QFileInfo::exists(root->filePath("AppInfo/AppPrimitInfo.data")));
    QVERIFY(QFileInfo::exists(root->filePath("AppInfo/AppConfigInfo.data")));
    QCOMPARE(setting(config(), "config/appFullFunction"), QString("false"));
    // The super user was logged in before the rebuild and still is afterwards.
    QCOMPARE(Globals::currentUser.userName, QString("super"));
}

void TestSoftFunction::launcherReportsRestart_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<bool>("answerOk");
    QTest::addColumn<bool>("restart");
    QTest::newRow("change and OK") << true << true << true;
    QTest::newRow("change and Cancel") << true << false << false;
    // OK is on offer here too, so a false result shows that no restart is requested without a
    // change.
    QTest::newRow("no change") << false << true << false;
}

void TestSoftFunction::launcherReportsRestart()
{
    QFETCH(bool, change);
    QFETCH(bool, answerOk);
    QFETCH(bool, restart);
    // Has to exist before runModal(), which does not return until the dialog has closed.
    MsgBoxAnswerer answerer(answerOk);
    QString title;
    // Runs inside the dialog's modal loop, as the user would.
    QTimer::singleShot(0, [&] {
        // The timer may fire before the dialog has become the active modal widget; the macro keeps
        // events running while it waits.
        QTRY_VERIFY(qobject_cast<CFGSoftFunction *>(QApplication::activeModalWidget()));
        auto *dialog = QApplication::activeModalWidget();
        // Read here because the dialog is reachable only while runModal() runs.
        title = dialog->findChild<QLineEdit *>("editSoftTitle")->text();
        if (change)
            dialog->findChild<QAbstractButton *>("rbtnCCcontrol")->click();
        dialog->findChild<QAbstractButton *>("btnExit")->click();
    });
    const bool requested = CFGSoftFunction::runModal(nullptr, "Current title");
    QCOMPARE(title, QString("Current title"));
    QCOMPARE(requested, restart);
}

void TestSoftFunction::wallCountRebuildsStore()
{
    // The new name is a marker: if wall 0 still carried it afterwards, the walls would not have
    // been rebuilt.
    WallInfo w = Globals::getWallInfo(0);
    w.name = "Renamed";
    Globals::setWallInfo(w, 0);
    // init() leaves the link down, and in that state a new count is refused.
    Commandlayer::setLinkState(LinkNetwork);
    CFGSoftFunction dialog;
    dialog.findChild<QSpinBox *>("spinBox")->setValue(3);
    dialog.findChild<QAbstractButton *>("pbtnSetting")->click();

    QCOMPARE(Globals::spliceNumber, 3);
    // The list holds two walls more than the count: 2 gives 4, 3 gives 5.
    QCOMPARE(Globals::workinfo.size(), 5);
    QVERIFY(Globals::getWallInfo(0).name != "Renamed");
    QCOMPARE(setting(config(), "config/spliceNumber"), QString("3"));
    // The last number of the command is the new count. contains() allows for other commands in the
    // queue.
    QVERIFY(drainOutgoing().contains("<webset,websplitnum,1,3>"));
    // Each account carries one right per wall, so these lists have to grow along with the walls.
    for (const Permission &p : Globals::userList)
        QCOMPARE(p.wallRights.size(), 5);
    // The open dialog shows the new walls without being reopened.
    QCOMPARE(dialog.findChild<QTableWidget *>("twSpliceList")->rowCount(), 5);
}

void TestSoftFunction::wallCountRefusedWithoutLink_data()
{
    QTest::addColumn<LinkCase>("link");
    QTest::newRow("link down") << LinkCase::Down;
    QTest::newRow("demo") << LinkCase::Demo;
    QTest::newRow("centralised control") << LinkCase::Centralised;
}

// With the chosen link down the processor cannot take the new count: the operator is told, and
// the walls, the file and the accounts stay as they were. In the demonstration and in
// centralised control the count is stored, written and the walls rebuilt, then handed to the
// gate (which forwards nothing in centralised control).
void TestSoftFunction::wallCountRefusedWithoutLink()
{
    QFETCH(LinkCase, link);
    WallInfo w = Globals::getWallInfo(0);
    w.name = "Renamed";
    Globals::setWallInfo(w, 0);
    // Kept to prove that a refusal leaves the accounts' wall rights alone as well.
    const QList<Permission> users = Globals::userList;
    setLinkCase(link);
    // Drops whatever selecting the link case may have queued, so the empty queue expected below
    // concerns the dialog alone.
    drainOutgoing();
    MsgBoxAnswerer answer;
    CFGSoftFunction dialog;
    dialog.findChild<QSpinBox *>("spinBox")->setValue(3);
    dialog.findChild<QAbstractButton *>("pbtnSetting")->click();

    if (link != LinkCase::Down) {
        QCOMPARE(answer.texts, QStringList());
        QCOMPARE(Globals::spliceNumber, 3);
        QCOMPARE(Globals::workinfo.size(), 5);
        QCOMPARE(setting(config(), "config/spliceNumber"), QString("3"));
        // Compares two truth values: the command must be queued in the demonstration and must be
        // absent in centralised control.
        QCOMPARE(drainOutgoing().contains("<webset,websplitnum,1,3>"), link == LinkCase::Demo);
        for (const Permission &p : Globals::userList)
            QCOMPARE(p.wallRights.size(), 5);
        QCOMPARE(dialog.findChild<QTableWidget *>("twSpliceList")->rowCount(), 5);
        clearLinkCase();
        return;
    }
    QCOMPARE(answer.texts, QStringList{"Communication disconnection"});
    QCOMPARE(Globals::spliceNumber, 2);
    QCOMPARE(Globals::workinfo.size(), 4);
    QCOMPARE(Globals::getWallInfo(0).name, QString("Renamed"));
    // init() writes no wall count, so an empty string means the key was never stored.
    QCOMPARE(setting(config(), "config/spliceNumber"), QString());
    QCOMPARE(drainOutgoing(), QStringList());
    QVERIFY(Globals::userList == users);
    QCOMPARE(dialog.findChild<QTableWidget *>("twSpliceList")->rowCount(), 4);
    // The count box shows the walls' count again, not the refused one.
    QCOMPARE(dialog.findChild<QSpinBox *>("spinBox")->value(), 2);
    clearLinkCase();
}

// After the rebuild the logged-in user is looked for again. Accounts the users created are gone,
// so bob, level 1 at index 3, ends up as the built-in admin at index 1, and carol, level 2 at
// index 4, as user at index 2.
void TestSoftFunction::loggedInUserFoundAgain_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("oldIndex");
    QTest::addColumn<int>("newIndex");
    QTest::addColumn<QString>("newName");
    // Before: super, admin, user, then bob (1) and carol (2) created by the users.
    QTest::newRow("built-in admin") << "admin" << 1 << 1 << 1 << "admin";
    QTest::newRow("created administrator") << "bob" << 1 << 3 << 1 << "admin";
    QTest::newRow("created common user") << "carol" << 2 << 4 << 2 << "user";
    QTest::newRow("super user") << "super" << 0 << 0 << 0 << "super";
}

void TestSoftFunction::loggedInUserFoundAgain()
{
    QFETCH(QString, name);
    QFETCH(int, level);
    QFETCH(int, oldIndex);
    QFETCH(int, newIndex);
    QFETCH(QString, newName);
    // The order matters: behind the three built-in accounts bob becomes index 3 and carol index 4,
    // as the rows expect.
    Globals::setUserInfoAdd(account("bob", 1));
    Globals::setUserInfoAdd(account("carol", 2));
    Globals::currentUser = Globals::getUserInfo(oldIndex);
    QCOMPARE(Globals::currentUser.userName, name);
    QCOMPARE(Globals::currentUser.level, level);
    Globals::userIndex = oldIndex;
    Commandlayer::setLinkState(LinkNetwork);

    CFGSoftFunction dialog;
    // The count is left at 2; pressing the button rebuilds walls and accounts even so.
    dialog.findChild<QAbstractButton *>("pbtnSetting")->click();
    QCOMPARE(Globals::userIndex, newIndex);
    QCOMPARE(Globals::currentUser.userName, newName);
    // The level never changes: the replacement account has the same rank as the one that was lost.
    QCOMPARE(Globals::currentUser.level, level);
    // The current user must match the rebuilt entry in full, not only by name.
    QVERIFY(Globals::currentUser == Globals::userList.at(newIndex));
}

void TestSoftFunction::wallListEditing()
{
    CFGSoftFunction dialog;
    auto *table = dialog.findChild<QTableWidget *>("twSpliceList");
    auto *name = dialog.findChild<QLineEdit *>("leSpliceName");
    auto *active = dialog.findChild<QCheckBox *>("chckbxActivate");
    QCOMPARE(table->rowCount(), 4);
    // Column 1 shows the wall number, which is the row plus one: row 2 reads "3". Column 2 holds
    // the name and column 3 the state.
    QCOMPARE(table->item(2, 1)->text(), QString("3"));
    QCOMPARE(table->item(3, 1)->text(), QString("4"));
    QCOMPARE(table->item(0, 3)->text(), QString("activate"));

    // Nothing chosen: typing changes no wall.
    const QString before = Globals::getWallInfo(0).name;
    // setText() emits textChanged just as typing does, so the dialog's handler can run although no
    // wall is selected.
    name->setText("Nobody's");
    QCOMPARE(Globals::getWallInfo(0).name, before);

    table->setCurrentCell(1, 1);
    // Moving the current cell by code emits no clicked signal, so the slot is called by name;
    // renaming it or changing its parameter would break this call. In the same thread it runs at
    // once, and the next line can check the result.
    QMetaObject::invokeMethod(&dialog, "on_twSpliceList_clicked", Q_ARG(QModelIndex, table->model()->index(1, 1)));
    QCOMPARE(name->text(), Globals::getWallInfo(1).name);
    name->setText("Hall");
    QCOMPARE(Globals::getWallInfo(1).name, QString("Hall"));
    QCOMPARE(table->item(1, 2)->text(), QString("Hall"));
    // Updating the table after a rename must keep the row current, since the next edit applies to
    // the same wall.
    QCOMPARE(table->currentRow(), 1);
    // The wall starts active, so one click turns it off.
    active->click();
    QVERIFY(!Globals::getWallInfo(1).active);
    QCOMPARE(table->item(1, 3)->text(), QString("Inactive"));
}

void TestSoftFunction::previewFlagFromStore()
{
    Globals::setPreviewBox(true);
    // Cleared after the store was set, so a true value afterwards must come from constructing the
    // dialog.
    Globals::bPreview = false;
    CFGSoftFunction dialog;
    QVERIFY(Globals::bPreview);
    QVERIFY(dialog.findChild<QCheckBox *>("ckbxPreview")->isChecked());
}

QTEST_MAIN(TestSoftFunction)
#include "tst_softfunction.moc"
