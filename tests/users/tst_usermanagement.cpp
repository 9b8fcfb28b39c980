/*
 * Runs the user management dialog and the add-user dialog on a seeded list of seven accounts and
 * checks both what the widgets show and what Globals::userList holds afterwards. For the
 * management dialog a test builds a ManagementFixture, logs an account in by its index, and only
 * then constructs the dialog and looks up widgets by object name. Dialogs and tests share the
 * state in Globals, so stored rights are read back from there after a click. Answers to modal
 * boxes are queued in f.modals before the action that opens them. The last test also closes the
 * dialog and reloads the list from disk.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "model/rights.h"
#include "model/statefiles.h"
#include "tests/users/userfixture.h"
#include "users/cfgusermanagement.h"
#include "users/cfguserpermissionadd.h"

namespace {

// A name that is not found ends the run inside child(), so callers use the pointer without a null
// check.
QCheckBox *box(QWidget *w, const char *name)
{
    return child<QCheckBox>(w, QString::fromLatin1(name));
}

// Three splice walls, the middle one disabled; six accounts:
//   0 super  1 admin  2 user(admin)  3 boss(super)  4 ann(boss)  5 bob(admin)  6 cy(boss)
// boss holds About and CycleMode but not Shield; ann holds Shield (given before boss lost it).
struct ManagementFixture : UserFixture
{
    // The base is given 3 splice walls and must run first: it sets Globals::spliceNumber, from
    // which account() sizes the wall records (3 + 2 = 5 for each account), and it empties the user
    // list.
    ManagementFixture()
        : UserFixture(3)
    {
        // UserFixture's constructor does not reset this list, so without the clear the walls would
        // pile up from one test to the next.
        Globals::workinfo.clear();
        // Five walls match the five wall records of each account, but only 0 to 2 lie within the
        // splice wall count.
        for (int w = 0; w < 5; ++w) {
            WallInfo wall;
            wall.name = QStringLiteral("W%1").arg(w);
            // With wall 1 off, row 1 of the wall chooser stands for wall 2. Row and wall index
            // differ, so a mix-up between them shows in the tests.
            wall.active = w != 1;
            Globals::workinfo.append(wall);
        }
        // No account in the list is called ULTIMATE, so super has no parent and becomes the root
        // of the tree.
        Permission super = account(0, "ULTIMATE", "super", "s1");
        super.software = Permissions::builtinSoftware(Permissions::BuiltinAccount::Super, true);
        super.machine = Permissions::builtinMachine(Permissions::BuiltinAccount::Super, true);
        Permission admin = account(1, "super", "admin", "a1");
        admin.software = Permissions::builtinSoftware(Permissions::BuiltinAccount::Admin, true);
        admin.machine = Permissions::builtinMachine(Permissions::BuiltinAccount::Admin, true);
        Permission user = account(2, "admin", "user", "");
        Permission boss = account(1, "super", "boss", "b1");
        boss.software.About = true;
        boss.machine.CycleMode = true;
        // account() grants everything on all walls, so this is the one wall right boss lacks. It
        // makes the bounds on wall 2 differ from those on wall 0 for ann and cy, whom boss
        // created.
        boss.wallRights[2].SaveMode = false;
        Permission ann = account(2, "boss", "ann", "n1");
        ann.software.About = true;
        ann.machine.Shield = true;
        ann.machine.LedSyncLock = true;
        Permission bob = account(2, "admin", "bob", "o1");
        bob.software.About = true;
        Permission cy = account(2, "boss", "cy", "c1");
        cy.software.About = true;
        // The order is part of the fixture: tests log in and read accounts by these indices, and
        // the expected tree texts list children in this order. A new account belongs at the end.
        Globals::userList = {super, admin, user, boss, ann, bob, cy};
    }

    // The index is a position in the list as it is now, so it names another account once something
    // has been deleted. It must be in range, as QList::at does not accept a bad one.
    void loginAs(int index) { Globals::setCurrentUser(Globals::userList.at(index)); }
};

// The tree as text: name(children,...).
QString treeText(QTreeWidgetItem *item)
{
    // Works down the tree by recursion. A leaf gives its bare name and a parent adds its children
    // in brackets, so boss with ann and cy becomes boss(ann,cy).
    QString s = item->text(0);
    if (item->childCount() > 0) {
        QStringList children;
        for (int i = 0; i < item->childCount(); ++i)
            children << treeText(item->child(i));
        s += QLatin1Char('(') + children.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return s;
}

// Top-level items are joined with semicolons, so an account that wrongly became a second root
// would show in the text. An empty tree gives an empty string.
QString treeText(QTreeWidget *tree)
{
    QStringList roots;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        roots << treeText(tree->topLevelItem(i));
    return roots.join(QLatin1Char(';'));
}

QTreeWidget *tree(QWidget *dialog)
{
    return child<QTreeWidget>(dialog, QStringLiteral("treeUserList"));
}

// The search has to be recursive because most accounts sit below the top level. No match or a
// second match fails the test, but QCOMPARE returns from this helper alone, so the caller's next
// lines still run.
void select(QWidget *dialog, const QString &name)
{
    const QList<QTreeWidgetItem *> found =
        tree(dialog)->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    tree(dialog)->setCurrentItem(found.first());
}

// QPushButton::click does nothing on a disabled button, so the button must be enabled at this
// point for the test to have an effect.
void click(QWidget *dialog, const char *button)
{
    child<QPushButton>(dialog, QString::fromLatin1(button))->click();
}

// Sets the text from code, without key events. QLineEdit still cuts it to the field's maximum
// length, which is how a limit that is too short would come to light.
void setText(QWidget *dialog, const char *field, const QString &text)
{
    child<QLineEdit>(dialog, QString::fromLatin1(field))->setText(text);
}

// Compares names exactly, case included, and returns the first match or -1.
int indexOf(const QString &name)
{
    for (int i = 0; i < Globals::getUserCount(); ++i)
        if (Globals::getUserInfo(i).userName == name)
            return i;
    return -1;
}

// Returns a copy, so it has to be fetched again after each change. An unknown name gives a default
// Permission instead of a failure.
Permission userNamed(const QString &name)
{
    const int i = indexOf(name);
    return i < 0 ? Permission() : Globals::getUserInfo(i);
}

} // namespace

// Qt Test runs a slot once for each row of its _data partner. Each test builds its own fixture, so
// none depends on what another left in Globals.
class TestUserManagement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void visibleUsers_data();
    void visibleUsers();
    void ownEntryIsReadOnly();
    void rightsBoundedByCreator();
    void selectAllAndCancelAll();
    void withdrawalCascadesAtOnce();
    void wallChooserSkipsDisabledWalls();
    void contextMenu_data();
    void contextMenu();
    void addUser();
    void addUserRefusals_data();
    void addUserRefusals();
    void deleteRemovesCreatedUsers();
    void passwordChange_data();
    void passwordChange();
    void fileWrittenWhenClosed_data();
    void fileWrittenWhenClosed();
};

// The super user sees accounts nested under their creators. An administrator sees itself with the
// level 2 accounts directly below, whoever created them: boss also lists user and bob, which admin
// created. A common user sees itself alone.
void TestUserManagement::visibleUsers_data()
{
    QTest::addColumn<int>("login");
    QTest::addColumn<QString>("expected");
    QTest::newRow("super user") << 0 << "super(admin(user,bob),boss(ann,cy))";
    QTest::newRow("built-in administrator") << 1 << "admin(user,ann,bob,cy)";
    QTest::newRow("other administrator") << 3 << "boss(user,ann,bob,cy)";
    QTest::newRow("common user") << 4 << "ann";
}

void TestUserManagement::visibleUsers()
{
    QFETCH(int, login);
    QFETCH(QString, expected);
    ManagementFixture f;
    f.loginAs(login);
    CFGUserManagement dialog;
    dialog.show();
    QCOMPARE(treeText(tree(&dialog)), expected);
    // Nothing is selected on opening, and the rights and password groups stay disabled until an
    // account is chosen.
    QVERIFY(tree(&dialog)->selectedItems().isEmpty());
    QVERIFY(!child<QWidget>(&dialog, QStringLiteral("groupBox"))->isEnabled());
    QVERIFY(!child<QWidget>(&dialog, QStringLiteral("groupBoxModifyPassword"))->isEnabled());
    // Only the end of the label is compared, so the words before the name may change.
    QVERIFY(child<QLabel>(&dialog, QStringLiteral("lblLoginUserPrimit"))
                ->text()
                .endsWith(Globals::userList.at(login).userName));
}

void TestUserManagement::ownEntryIsReadOnly()
{
    ManagementFixture f;
    f.loginAs(4); // ann, a common user
    CFGUserManagement dialog;
    dialog.show();
    select(&dialog, QStringLiteral("ann"));

    // Walks over all check boxes found in the dialog, so a newly added one is covered without
    // touching this test. The object name tells which one failed.
    for (QCheckBox *b : dialog.findChildren<QCheckBox *>())
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    // Disabled boxes must still mirror the stored rights: About and Shield were given to ann,
    // CycleMode was not, and MoveWin comes from the full wall records.
    QVERIFY(box(&dialog, "cbSoftWareAbout")->isChecked());
    QVERIFY(box(&dialog, "cbShield")->isChecked());
    QVERIFY(!box(&dialog, "cbMacCycleMode")->isChecked());
    QVERIFY(box(&dialog, "cbOperationMoveWin")->isChecked());
    for (const char *b : {"btnSavePrimit", "btnSelectAll", "btnCannelAll"})
        QVERIFY(!child<QPushButton>(&dialog, QString::fromLatin1(b))->isEnabled());
    QVERIFY(!child<QComboBox>(&dialog, QStringLiteral("cmbScreenWall"))->isEnabled());
    // The password is the one thing ann may change on her own entry, and she has to give the old
    // one.
    QVERIFY(child<QLineEdit>(&dialog, QStringLiteral("OldPassword"))->isEnabled());
    QCOMPARE(child<QLabel>(&dialog, QStringLiteral("lblCurUserPrimit"))->text(),
             QStringLiteral("Active User:ann"));

    // Even when asked, its own rights do not change, and no menu is offered.
    const Permission before = Globals::getUserInfo(4);
    // The slot is called directly, past the disabled boxes, so the refusal has to come from the
    // slot itself.
    dialog.setUserPrimitChange(false);
    QCOMPARE(Globals::getUserInfo(4), before);
    emit tree(&dialog)->customContextMenuRequested(QPoint(5, 5));
    // Runs whatever the request posted, so that an empty list means no menu and not one still
    // waiting to open.
    QCoreApplication::processEvents();
    QVERIFY(f.modals.seen.isEmpty());
}

// The super user is logged in, yet the limits come from boss, who created ann: a box is enabled
// when boss holds that right, whether or not ann has it.
void TestUserManagement::rightsBoundedByCreator()
{
    ManagementFixture f;
    f.loginAs(0);
    CFGUserManagement dialog;
    dialog.show();
    select(&dialog, QStringLiteral("ann")); // created by boss

    QVERIFY(box(&dialog, "cbSoftWareAbout")->isEnabled());
    QVERIFY(box(&dialog, "cbMacCycleMode")->isEnabled());
    QVERIFY(!box(&dialog, "cbSoftWareFileImport")->isEnabled());
    // Held while the creator lacks it: shown, but not to be changed.
    QVERIFY(box(&dialog, "cbShield")->isChecked());
    QVERIFY(!box(&dialog, "cbShield")->isEnabled());

    // A click toggles: CycleMode goes from off to on here, and About goes from on to off two lines
    // below.
    box(&dialog, "cbMacCycleMode")->click();
    QVERIFY(userNamed("ann").machine.CycleMode); // stored at once
    box(&dialog, "cbSoftWareAbout")->click();
    QVERIFY(!userNamed("ann").software.About);
    // Storing other rights must not strip one that ann holds beyond her creator's bounds.
    QVERIFY(userNamed("ann").machine.Shield);
    QVERIFY(userNamed("ann").machine.LedSyncLock); // no check box: never touched
}

void TestUserManagement::selectAllAndCancelAll()
{
    ManagementFixture f;
    f.loginAs(0);
    CFGUserManagement dialog;
    dialog.show();
    select(&dialog, QStringLiteral("cy"));
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand. Row 1 is wall 2 because the disabled wall 1 has no row.
    child<QComboBox>(&dialog, QStringLiteral("cmbScreenWall"))->setCurrentIndex(1);
    emit child<QComboBox>(&dialog, QStringLiteral("cmbScreenWall"))->activated(1); // wall 2

    click(&dialog, "btnCannelAll");
    click(&dialog, "btnSavePrimit");
    Permission cy = userNamed("cy");
    // Clearing reaches the software rights, the machine rights and the chosen wall's record, and
    // no other wall.
    QCOMPARE(cy.software, SoftwarePermission());
    QCOMPARE(cy.machine, MachinePermission());
    QCOMPARE(cy.wallRights[2], WallPermission::all(false));
    QCOMPARE(cy.wallRights[0], WallPermission::all(true)); // another wall: untouched

    click(&dialog, "btnSelectAll");
    click(&dialog, "btnSavePrimit");
    cy = userNamed("cy");
    const Permission boss = userNamed("boss");
    // Selecting all grants what the creator holds, not everything there is: cy ends with the
    // software rights of boss, with CycleMode, and without Shield.
    QCOMPARE(cy.software, boss.software);
    QVERIFY(cy.machine.CycleMode);
    QVERIFY(!cy.machine.Shield);
    WallPermission expected = WallPermission::all(true);
    expected.SaveMode = false; // boss lacks it on wall 2
    QCOMPARE(cy.wallRights[2], expected);
}

// A right taken from an administrator is taken from the accounts it created as well, in the same
// click. ann and cy name boss as creator and lose About; bob names admin and keeps it.
void TestUserManagement::withdrawalCascadesAtOnce()
{
    ManagementFixture f;
    f.loginAs(0);
    CFGUserManagement dialog;
    dialog.show();
    select(&dialog, QStringLiteral("boss"));
    box(&dialog, "cbSoftWareAbout")->click(); // withdraw
    QVERIFY(!userNamed("boss").software.About);
    QVERIFY(!userNamed("ann").software.About);
    QVERIFY(!userNamed("cy").software.About);
    QVERIFY(userNamed("bob").software.About); // another administrator's user
    // The fixture never gives this right to boss, yet ann keeps it: withdrawing About removes
    // About, not everything boss lacks.
    QVERIFY(userNamed("ann").machine.LedSyncLock);

    box(&dialog, "cbSoftWareAbout")->click(); // give back: nothing comes back below
    QVERIFY(userNamed("boss").software.About);
    QVERIFY(!userNamed("ann").software.About);

    box(&dialog, "cbOperationCloseWin")->click(); // wall 0, the first entry
    QVERIFY(!userNamed("boss").wallRights[0].CloseWin);
    QVERIFY(!userNamed("ann").wallRights[0].CloseWin);
    // Wall rights are withdrawn wall by wall, so the same right on wall 2 survives.
    QVERIFY(userNamed("ann").wallRights[2].CloseWin);
}

void TestUserManagement::wallChooserSkipsDisabledWalls()
{
    ManagementFixture f;
    f.loginAs(0);
    CFGUserManagement dialog;
    dialog.show();
    auto *walls = child<QComboBox>(&dialog, QStringLiteral("cmbScreenWall"));
    // Five walls are configured but two are listed: W1 is disabled, and W3 and W4 lie beyond the
    // three splice walls.
    QCOMPARE(walls->count(), 2);
    QCOMPARE(walls->itemText(0), QStringLiteral("W0"));
    QCOMPARE(walls->itemText(1), QStringLiteral("W2"));

    select(&dialog, QStringLiteral("ann"));
    walls->setCurrentIndex(1);
    emit walls->activated(1);
    // Wall 2's bounds: boss lacks SaveMode there.
    QVERIFY(!box(&dialog, "cbOperationSaveMode")->isEnabled());
    QVERIFY(box(&dialog, "cbOperationOpenWin")->isEnabled());
    // The change has to land in record 2, the wall behind row 1. Using the row as the index would
    // clear record 1, which is checked below along with record 0.
    box(&dialog, "cbOperationOpenWin")->click();
    QVERIFY(!userNamed("ann").wallRights[2].OpenWin);
    QVERIFY(userNamed("ann").wallRights[1].OpenWin);
    QVERIFY(userNamed("ann").wallRights[0].OpenWin);
}

// Entries are joined with a bar in menu order. In these rows Add User appears on super, admin and
// boss but not on a level 2 account, and an administrator other than the built-in one gets no menu
// even on a user it created.
void TestUserManagement::contextMenu_data()
{
    QTest::addColumn<int>("login");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("entries"); // empty: no menu
    QTest::newRow("super on itself") << 0 << "super" << "Add User";
    QTest::newRow("super on an administrator") << 0 << "boss" << "Add User|Del User";
    QTest::newRow("super on a common user") << 0 << "ann" << "Del User";
    QTest::newRow("built-in administrator on itself") << 1 << "admin" << "Add User";
    QTest::newRow("built-in administrator on a user") << 1 << "ann" << "Del User";
    QTest::newRow("other administrator") << 3 << "ann" << "";
}

void TestUserManagement::contextMenu()
{
    QFETCH(int, login);
    QFETCH(QString, selected);
    QFETCH(QString, entries);
    ManagementFixture f;
    f.loginAs(login);
    CFGUserManagement dialog;
    dialog.show();
    select(&dialog, selected);
    // The signal stands in for a right click, and the account concerned is the one selected just
    // before.
    emit tree(&dialog)->customContextMenuRequested(QPoint(5, 5));
    QCoreApplication::processEvents();
    if (entries.isEmpty()) {
        QVERIFY(f.modals.seen.isEmpty());
        return;
    }
    QCOMPARE(f.modals.seen.size(), 1);
    QCOMPARE(f.modals.seen.at(0).title, QStringLiteral("TrayIconMenu"));
    QCOMPARE(f.modals.seen.at(0).text, entries);
}

// The new account goes below the selected one: boss has level 1, so dee gets level 2 and boss as
// creator. It starts without rights, even those boss could grant.
void TestUserManagement::addUser()
{
    ManagementFixture f;
    f.loginAs(0);
    CFGUserManagement dialog;
    dialog.show();
    select(&dialog, QStringLiteral("boss"));
    // Queued first because the call below opens the add dialog as a modal and does not return
    // until it has been answered.
    f.modals.then([](QDialog *add) {
        setText(add, "userName", QStringLiteral("dee"));
        setText(add, "password1", QStringLiteral("pw-dee"));
        setText(add, "password2", QStringLiteral("pw-dee"));
        click(add, "btnConfrim");
    });
    dialog.setUserManagementAddUser();

    QCOMPARE(f.modals.seen.size(), 1);
    QCOMPARE(f.modals.seen.at(0).className, QStringLiteral("CFGUserPermissionAdd"));
    // Seven seeded accounts plus one make eight, and the new one is appended at index 7.
    QCOMPARE(Globals::getUserCount(), 8);
    const Permission dee = Globals::getUserInfo(7);
    QCOMPARE(dee.userName, QStringLiteral("dee"));
    QCOMPARE(dee.level, 2);
    QCOMPARE(dee.creator, QStringLiteral("boss"));
    QCOMPARE(dee.software, SoftwarePermission());
    QCOMPARE(dee.machine, MachinePermission());
    // Three splice walls plus two, the same count that account() produces.
    QCOMPARE(dee.wallRights.size(), 5);
    for (const WallPermission &w : dee.wallRights)
        QCOMPARE(w, WallPermission::all(false));
    // The list holds a hash, so the typed password is checked with verify and not by comparing
    // texts.
    QVERIFY(PasswordHash::isHashed(dee.password));
    QVERIFY(PasswordHash::verify(QStringLiteral("pw-dee"), dee.password));
    QCOMPARE(treeText(tree(&dialog)), QStringLiteral("super(admin(user,bob),boss(ann,cy,dee))"));
    // Adding drops the selection, which is why boss is selected again before the next attempt.
    QVERIFY(tree(&dialog)->selectedItems().isEmpty());

    // Cancelled: nobody is added.
    select(&dialog, QStringLiteral("boss"));
    f.modals.thenClick("btnCannel");
    dialog.setUserManagementAddUser();
    QCOMPARE(Globals::getUserCount(), 8);
}

// A taken name empties the name field, while differing passwords leave the name in place. Names
// are compared with case, so Ann may join ann, and an empty name with an empty password is
// accepted.
void TestUserManagement::addUserRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pw1");
    QTest::addColumn<QString>("pw2");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QString>("nameAfter");
    const QString exists = QStringLiteral("This user already exists!");
    const QString differ = QStringLiteral("Password is not the same!");
    QTest::newRow("existing name") << "ann" << "x" << "x" << exists << "";
    QTest::newRow("existing name, any level") << "super" << "x" << "x" << exists << "";
    QTest::newRow("passwords differ") << "new" << "x" << "y" << differ << "new";
    QTest::newRow("name differs in case") << "Ann" << "x" << "x" << "" << "Ann";
    QTest::newRow("empty name and password") << "" << "" << "" << "" << "";
    // Twelve characters must come through whole; a length limit on the fields would shorten the
    // text and fail the comparison.
    QTest::newRow("long password") << "long" << "123456789abc" << "123456789abc" << ""
                                   << "long";
}

void TestUserManagement::addUserRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, pw1);
    QFETCH(QString, pw2);
    QFETCH(QString, message);
    QFETCH(QString, nameAfter);
    ManagementFixture f;
    // Shown without exec(), so the test keeps control and can inspect the dialog after the button
    // was clicked.
    CFGUserPermissionAdd add;
    add.show();
    setText(&add, "userName", name);
    setText(&add, "password1", pw1);
    setText(&add, "password2", pw2);
    // An answer is queued just for rows that expect a message, since an accepted entry opens no
    // box.
    if (!message.isEmpty())
        f.modals.thenConfirm();
    click(&add, "btnConfrim");

    // Accepted and closed, or refused and still open for another try: the two checks together rule
    // out any mixture.
    QCOMPARE(add.result() == QDialog::Accepted, message.isEmpty());
    QCOMPARE(add.isVisible(), !message.isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(add.userName, name);
        // The dialog hands over the password as typed.
        QCOMPARE(add.password, pw1);
        return;
    }
    QCOMPARE(f.modals.seen.size(), 1);
    QCOMPARE(f.modals.seen.at(0).title, QStringLiteral("Add User"));
    QCOMPARE(f.modals.seen.at(0).text, message);
    QCOMPARE(child<QLineEdit>(&add, QStringLiteral("userName"))->text(), nameAfter);
    // Both password fields are emptied after either refusal, so they have to be typed again.
    QVERIFY(child<QLineEdit>(&add, QStringLiteral("password1"))->text().isEmpty());
    QVERIFY(child<QLineEdit>(&add, QStringLiteral("password2"))->text().isEmpty());
    QCOMPARE(Globals::getUserCount(), 7);
}

// Deleting boss also removes ann and cy, the accounts it created, which leaves 7 - 3 = 4. bob
// remains because admin created it.
void TestUserManagement::deleteRemovesCreatedUsers()
{
    ManagementFixture f;
    f.loginAs(0);
    CFGUserManagement dialog;
    dialog.show();
    select(&dialog, QStringLiteral("boss"));
    // No answer is queued, and a box without one is rejected, so the deletion goes through without
    // a confirmation.
    dialog.setUserManagementDelUser();
    QStringList left;
    for (const Permission &p : Globals::userList)
        left << p.userName;
    QCOMPARE(left, QStringList({"super", "admin", "user", "bob"}));
    QCOMPARE(treeText(tree(&dialog)), QStringLiteral("super(admin(user,bob))"));
    // The label no longer names the deleted account: the logged-in one is shown.
    QCOMPARE(child<QLabel>(&dialog, QStringLiteral("lblCurUserPrimit"))->text(),
             QStringLiteral("Active User:super"));
    // The selection moves to the logged-in account as well, so label and tree agree.
    QCOMPARE(tree(&dialog)->selectedItems().size(), 1);
    QCOMPARE(tree(&dialog)->selectedItems().first()->text(0), QStringLiteral("super"));

    // A user the logged-in user may not delete stays, even when asked.
    f.loginAs(3);
    // After the deletion index 3 is bob, so a common user now tries to delete its own entry.
    CFGUserManagement other;
    other.show();
    select(&other, QStringLiteral("bob"));
    other.setUserManagementDelUser();
    QCOMPARE(Globals::getUserCount(), 4);
}

// The last column is the password that must verify afterwards; on a refusal it is still n1. An
// account changing its own password has to give the old one, while the super user changing ann's
// leaves that field empty.
void TestUserManagement::passwordChange_data()
{
    QTest::addColumn<int>("login");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("oldPw");
    QTest::addColumn<QString>("newPw");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("passwordAfter");
    const QString changed = QStringLiteral("Password changed successfully!");
    const QString differ = QStringLiteral("Password is not the same!");
    QTest::newRow("own, right old") << 4 << "ann" << "n1" << "new-pass-10" << "new-pass-10"
                                    << "Modify Password" << changed << "new-pass-10";
    QTest::newRow("own, wrong old") << 4 << "ann" << "n2" << "x" << "x" << "Modify Password"
                                    << "Password Error" << "n1";
    QTest::newRow("own, differing new") << 4 << "ann" << "n1" << "x" << "y"
                                        << "Modify Password" << differ << "n1";
    QTest::newRow("below, no old asked") << 0 << "ann" << "" << "z" << "z" << "Modify Password"
                                         << changed << "z";
    // A mismatch on somebody else's account uses another box title than a mismatch on one's own.
    QTest::newRow("below, differing new") << 0 << "ann" << "" << "z" << "q" << "Primit"
                                          << differ << "n1";
}

void TestUserManagement::passwordChange()
{
    QFETCH(int, login);
    QFETCH(QString, selected);
    QFETCH(QString, oldPw);
    QFETCH(QString, newPw);
    QFETCH(QString, confirm);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, passwordAfter);
    ManagementFixture f;
    f.loginAs(login);
    CFGUserManagement dialog;
    dialog.show();
    select(&dialog, selected);
    setText(&dialog, "OldPassword", oldPw);
    setText(&dialog, "NewPassword", newPw);
    setText(&dialog, "ConfrimPassword", confirm);
    // Queued before the click, because applying opens a message box in all five rows, on success
    // and on failure.
    f.modals.thenConfirm();
    click(&dialog, "btnApply");

    QCOMPARE(f.modals.seen.size(), 1);
    QCOMPARE(f.modals.seen.at(0).title, title);
    QCOMPARE(f.modals.seen.at(0).text, message);
    // Read back by name from the list, so a refused change is shown to have left the old hash in
    // place.
    const QString stored = userNamed(selected).password;
    QVERIFY(PasswordHash::isHashed(stored));
    QVERIFY(PasswordHash::verify(passwordAfter, stored));
    QCOMPARE(child<QLineEdit>(&dialog, QStringLiteral("NewPassword"))->echoMode(),
             QLineEdit::Password);
    // A password longer than 8 characters can be typed, so its owner can change it again.
    QVERIFY(child<QLineEdit>(&dialog, QStringLiteral("OldPassword"))->maxLength() > 8);
}

void TestUserManagement::fileWrittenWhenClosed_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("exit button") << "exit";
    QTest::newRow("escape key") << "escape";
    QTest::newRow("window closed") << "close";
}

void TestUserManagement::fileWrittenWhenClosed()
{
    QFETCH(QString, how);
    ManagementFixture f;
    // Index 5 is bob, who survives the deletion of boss below, so this password still has to be
    // written to the file.
    Globals::userList[5].password = QStringLiteral("legacy-plain"); // an older file's value
    f.loginAs(0);
    CFGUserManagement dialog;
    // The step runs inside exec() and receives the dialog under test. Capturing how by reference
    // holds because exec() returns before this function does.
    f.modals.then([&how](QDialog *d) {
        select(d, QStringLiteral("boss"));
        static_cast<CFGUserManagement *>(d)->setUserManagementDelUser();
        if (how == QLatin1String("exit"))
            click(d, "btnExit");
        else if (how == QLatin1String("escape"))
            QTest::keyClick(d, Qt::Key_Escape);
        else
            d->close();
    });
    dialog.exec();
    // The one modal seen is the dialog itself, so none of the three ways of closing asks a
    // question.
    QCOMPARE(f.modals.seen.size(), 1);
    QVERIFY(!dialog.isVisible());

    // As after a restart: the list comes from the file alone.
    const QList<Permission> before = Globals::userList;
    QVERIFY(QFile::exists(StateFiles::permissionsPath()));
    // The copy taken above keeps its contents when the list is emptied, so whatever is found
    // afterwards was read from the file.
    Globals::userList.clear();
    QVERIFY(Globals::loadPermissionsInfo());
    QCOMPARE(Globals::userList, before);
    QCOMPARE(Globals::getUserCount(), 4);
    QVERIFY(!f.root.read(QStringLiteral("AppInfo/AppPrimitInfo.data")).contains("legacy-plain"));
    // The plain text is gone from the file but still verifies, so it was replaced by its hash and
    // bob's password stays the same.
    QVERIFY(PasswordHash::verify(QStringLiteral("legacy-plain"), userNamed("bob").password));
}

QTEST_MAIN(TestUserManagement)
#include "tst_usermanagement.moc"
