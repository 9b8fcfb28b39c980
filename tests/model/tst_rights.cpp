/*
 * Checks the rules for what an account may see, add, delete, grant and lose, and how its wall
 * records follow the number of walls. Several tests start from the seven accounts of fixture(),
 * whose list positions are the indexes used in trees, menu rows and deletion orders. A function
 * ending in _data fills a table, and its namesake runs once per row and fetches the columns by
 * name. Accounts are linked by the creator's user name, not by position. Tests work on local
 * copies, except the last one, which writes the account list, current user and wall count in
 * Globals.
 */
#include <QTest>

#include "model/globals.h"
#include "model/passwordhash.h"
#include "model/permission.h"
#include "model/rights.h"

class TestRights : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void requirementMet_data();
    void requirementMet();
    void wallRightOfWall_data();
    void wallRightOfWall();
    void visibilityTree_data();
    void visibilityTree();
    void menuActions_data();
    void menuActions();
    void newUserHoldsNoRight();
    void deleteRemovesCreatedUsersByName_data();
    void deleteRemovesCreatedUsersByName();
    void grantStaysWithinCreator();
    void grantWithCreatorGone();
    void withdrawalCascadesAndIsNotUndone();
    void cascadeOnlyFromAdministrators();
    void passwordChange_data();
    void passwordChange();
    void fitWallRights_data();
    void fitWallRights();
    void storeKeepsAccountsOnWallCountChange();
};

namespace {

// Gives every right on each wall record and leaves software and device rights at their defaults,
// so a test only sets or clears the rights it is about. The default of four records stands for two
// splice walls followed by the monitor wall and the external matrix. With walls = 0 the account
// has no records and the caller appends its own.
Permission account(int level, const char *creator, const char *name, int walls = 4)
{
    Permission p;
    p.level = level;
    p.creator = QString::fromLatin1(creator);
    p.userName = QString::fromLatin1(name);
    for (int w = 0; w < walls; ++w)
        p.wallRights.append(WallPermission::all(true));
    return p;
}

// Two administrators, each with common users, mixed in list order as users get created.
//   0 super  1 admin  2 user(admin)  3 boss(super)  4 ann(boss)  5 bob(admin)  6 cy(boss)
QList<Permission> fixture()
{
    // The tables below use these positions directly, so inserting or reordering accounts changes
    // what their rows mean. Even appending one matters: index 7 serves as the first position
    // outside the list.
    return {
        account(0, "ULTIMATE", "super"),
        account(1, "super", "admin"),
        account(2, "admin", "user"),
        account(1, "super", "boss"),
        account(2, "boss", "ann"),
        account(2, "admin", "bob"),
        account(2, "boss", "cy"),
    };
}

// Nested calls spell out an expected tree: node(3, {node(4), node(6)}) is boss with ann and cy
// below it. The children are a QList, so their order is part of the expectation.
Rights::TreeNode node(int index, const QList<Rights::TreeNode> &children = {})
{
    Rights::TreeNode n;
    n.index = index;
    n.children = children;
    return n;
}

// Reduces accounts to their names in list order, so that a comparison checks who is left and in
// which order, but not their rights.
QStringList names(const QList<Permission> &list)
{
    QStringList out;
    for (const Permission &p : list)
        out << p.userName;
    return out;
}

// Reads the rights through tables of member pointers, so a right added to one of these tables is
// covered without a change here. A right outside both tables does not count.
bool anyGrantable(const Permission &p)
{
    for (auto r : Rights::kGrantableSoftware)
        if (p.software.*r)
            return true;
    for (auto r : Rights::kGrantableMachine)
        if (p.machine.*r)
            return true;
    return false;
}

} // namespace

// QTest::addColumn and QFETCH carry values through the meta-type system, which needs these
// declarations. They have to stand at global scope and before the first use as a column type.
Q_DECLARE_METATYPE(QList<Rights::TreeNode>)
Q_DECLARE_METATYPE(Rights::Requirement)

void TestRights::requirementMet_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<Rights::Requirement>("requirement");
    QTest::addColumn<bool>("met");

    // A requirement is built from a pointer to the member it asks for. The type of the pointer
    // tells a software right from a device right.
    const Rights::Requirement about(&SoftwarePermission::About);
    const Rights::Requirement shield(&MachinePermission::Shield);
    const Rights::Requirement admin = Rights::Requirement::administrator();
    // A user holding every right or none, at each level.
    QTest::newRow("nothing, common user without rights") << 2 << false << Rights::Requirement() << true;
    QTest::newRow("software right held") << 2 << true << about << true;
    // Level does not stand in for a right: even level 0 is refused when the flag itself is off.
    QTest::newRow("software right missing, super user") << 0 << false << about << false;
    QTest::newRow("device right held") << 2 << true << shield << true;
    QTest::newRow("device right missing, administrator") << 1 << false << shield << false;
    QTest::newRow("administrator level: super user") << 0 << false << admin << true;
    QTest::newRow("administrator level: administrator") << 1 << false << admin << true;
    QTest::newRow("administrator level: common user with every right") << 2 << true << admin << false;
    // Levels -1 and 3 lie on either side of the range 0 to 2. A bare check for level <= 1 would
    // accept -1, which this row rules out.
    QTest::newRow("administrator level: level out of range") << -1 << true << admin << false;
    QTest::newRow("administrator level: level 3") << 3 << true << admin << false;
}

void TestRights::requirementMet()
{
    QFETCH(int, level);
    QFETCH(bool, granted);
    QFETCH(Rights::Requirement, requirement);
    QFETCH(bool, met);
    Permission user = account(level, "super", "someone");
    // account() sets no software or device right, so each flag that a row may ask for is set here.
    // The four pointers share one type and fit in one loop, while Shield belongs to another struct
    // and is set on its own.
    for (auto r : {&SoftwarePermission::FileImport, &SoftwarePermission::FileExport,
                   &SoftwarePermission::About, &SoftwarePermission::SoftFunction})
        user.software.*r = granted;
    user.machine.Shield = granted;
    QCOMPARE(Rights::meets(user, requirement), met);
}

void TestRights::wallRightOfWall_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<bool>("expected");
    // Wall 1 grants MoveWin, wall 0 does not, the user holds records for walls 0 to 3.
    QTest::newRow("granted") << 1 << true;
    QTest::newRow("withheld") << 0 << false;
    QTest::newRow("last record") << 3 << true;
    // Records exist at 0 to 3, so 4 is the first wall without one. This row and the negative one
    // expect a plain refusal instead of an access outside the list.
    QTest::newRow("no record past the end") << 4 << false;
    QTest::newRow("negative wall") << -1 << false;
}

void TestRights::wallRightOfWall()
{
    QFETCH(int, wall);
    QFETCH(bool, expected);
    Permission p = account(2, "admin", "u");
    // Everything is granted by account(), so clearing this one flag is what sets the withheld row
    // apart from the granted ones.
    p.wallRights[0].MoveWin = false;
    p.wallRights[2].MoveWin = true;
    p.wallRights[3].MoveWin = true;
    QCOMPARE(Rights::hasWall(p, wall, &WallPermission::MoveWin), expected);
}

void TestRights::visibilityTree_data()
{
    // Position in fixture() of the account that looks at the list. The numbers in the expected
    // nodes are positions in the same list.
    QTest::addColumn<int>("login");
    QTest::addColumn<QList<Rights::TreeNode>>("expected");
    // The super user: every administrator, each with the common users it created.
    QTest::newRow("super user") << 0
                                << QList<Rights::TreeNode>{node(0, {node(1, {node(2), node(5)}),
                                                                    node(3, {node(4), node(6)})})};
    // An administrator: every common user, also those of other administrators.
    QTest::newRow("administrator") << 3
                                   << QList<Rights::TreeNode>{node(3, {node(2), node(4),
                                                                       node(5), node(6)})};
    // ann sees only itself, not even cy, which has the same creator.
    QTest::newRow("common user") << 4 << QList<Rights::TreeNode>{node(4)};
}

void TestRights::visibilityTree()
{
    QFETCH(int, login);
    QFETCH(QList<Rights::TreeNode>, expected);
    const QList<Permission> list = fixture();
    QCOMPARE(Rights::visibleTree(list, list.at(login)), expected);
}

void TestRights::menuActions_data()
{
    QTest::addColumn<int>("login");
    // Both columns are positions in fixture(). The outcome depends on the pair: the super user may
    // add while itself or an administrator is selected, but not while a common user is.
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("remove");
    QTest::newRow("super on itself") << 0 << 0 << true << false;
    QTest::newRow("super on an administrator") << 0 << 3 << true << true;
    QTest::newRow("super on a common user") << 0 << 4 << false << true;
    // Accounts 1 and 3 share level 1 and the creator super and differ only in their user name. The
    // different results for admin and boss therefore cannot come from the level.
    QTest::newRow("built-in admin on itself") << 1 << 1 << true << false;
    QTest::newRow("built-in admin on a common user") << 1 << 6 << false << true;
    // Any other administrator manages nobody, whatever its level.
    QTest::newRow("other administrator on itself") << 3 << 3 << false << false;
    QTest::newRow("other administrator on its user") << 3 << 4 << false << false;
    QTest::newRow("common user on itself") << 2 << 2 << false << false;
}

void TestRights::menuActions()
{
    QFETCH(int, login);
    QFETCH(int, selected);
    QFETCH(bool, add);
    QFETCH(bool, remove);
    const QList<Permission> list = fixture();
    const Rights::UserActions a = Rights::actionsFor(list.at(login), list.at(selected));
    QCOMPARE(a.add, add);
    QCOMPARE(a.remove, remove);
}

void TestRights::newUserHoldsNoRight()
{
    // The creator gets five wall records and the built-in super user's rights, so any right copied
    // from creator to new account would show up in the checks below.
    Permission creator = account(0, "ULTIMATE", "super", 5);
    creator.software = Permissions::builtinSoftware(Permissions::BuiltinAccount::Super, true);
    creator.machine = Permissions::builtinMachine(Permissions::BuiltinAccount::Super, true);

    // The account created by the super user gets level 1 and the creator's user name. The password
    // text is stored exactly as passed in, and the last argument sets the number of wall records.
    const Permission p = Rights::newUser(creator, QStringLiteral("boss"),
                                         QStringLiteral("hash-text"), 5);
    QCOMPARE(p.level, 1);
    QCOMPARE(p.creator, QStringLiteral("super"));
    QCOMPARE(p.userName, QStringLiteral("boss"));
    QCOMPARE(p.password, QStringLiteral("hash-text"));
    // Nothing at all: also the rights without a check box and the two pseudo-wall records.
    QCOMPARE(p.software, SoftwarePermission());
    QCOMPARE(p.machine, MachinePermission());
    QVERIFY(!p.machine.SettingFusion && !p.machine.SettingBandRH4 && !p.machine.AdjustColor_2
            && !p.machine.LedSyncLock && !p.machine.ReturnBoardInfo);
    QCOMPARE(p.wallRights.size(), 5);
    for (const WallPermission &w : p.wallRights)
        QCOMPARE(w, WallPermission::all(false));
}

void TestRights::deleteRemovesCreatedUsersByName_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("remaining");
    // boss created ann and cy, which stand after other users: positions shift while deleting.
    QTest::newRow("administrator with users") << 3 << QStringList{"super", "admin", "user", "bob"};
    // Deleting admin also takes user at 2 and bob at 5, which it created, and leaves boss with its
    // own users.
    QTest::newRow("built-in administrator") << 1 << QStringList{"super", "boss", "ann", "cy"};
    QTest::newRow("common user") << 4 << QStringList{"super", "admin", "user", "boss", "bob", "cy"};
    // The list ends at 6, so 7 is just past it. Nothing may be removed for an index outside the
    // list.
    QTest::newRow("index outside the list") << 7 << names(fixture());
    QTest::newRow("negative index") << -1 << names(fixture());
}

void TestRights::deleteRemovesCreatedUsersByName()
{
    QFETCH(int, index);
    QFETCH(QStringList, remaining);
    QList<Permission> list = fixture();
    // All indexes are worked out on the full list but applied one by one to the shrinking list, so
    // their order matters. For boss, 6, 4, 3 works, whereas removing 3 first would move ann from 4
    // to 3 and cy from 6 to 5, and later removals would hit the wrong accounts.
    const QList<int> order = Rights::removalOrder(list, index);
    for (int i : order)
        QVERIFY(Permissions::removeAt(list, i));
    QCOMPARE(names(list), remaining);
}

void TestRights::grantStaysWithinCreator()
{
    const QList<Permission> list = fixture();
    // A changed copy of boss serves as the limit for what ann can be given. It holds SpliceConfig
    // but lacks Shield, and it lacks SaveMode on wall 1.
    Permission boss = list.at(3);
    boss.machine.SpliceConfig = true;
    boss.machine.Shield = false;
    boss.wallRights[1].SaveMode = false;

    Permission ann = list.at(4);
    ann.machine.Shield = true;        // held while the creator lacks it
    ann.machine.SettingFusion = true; // no check box: never touched
    ann.wallRights[1].SaveMode = false;

    // Starts as ann's present rights, so only the lines below count as requested changes.
    Permission wanted = ann;
    wanted.machine.SpliceConfig = true;
    wanted.machine.Shield = true;
    wanted.machine.SettingFusion = false;
    wanted.wallRights[1].SaveMode = true; // the creator lacks it on wall 1
    wanted.wallRights[1].LoadMode = false;
    wanted.wallRights[2].LoadMode = false; // not the wall being edited

    // Takes the present account, the requested one, the creator as limit and the wall being
    // edited. SpliceConfig is added because boss holds it, and SaveMode on wall 1 is refused
    // because boss does not. LoadMode goes on wall 1 but stays on wall 2, which is not being
    // edited.
    Permission out = Rights::applyRequest(ann, wanted, boss, 1);
    QVERIFY(out.machine.SpliceConfig);
    QVERIFY(out.machine.Shield); // kept: may only be withdrawn
    QVERIFY(out.machine.SettingFusion);
    QVERIFY(!out.wallRights[1].SaveMode);
    QVERIFY(!out.wallRights[1].LoadMode);
    QVERIFY(out.wallRights[2].LoadMode);

    wanted.machine.Shield = false;
    // The second request starts from the first result, where ann still holds Shield. Withdrawing
    // works even though the creator lacks the right, but after that it could not be granted again
    // within the same limit.
    out = Rights::applyRequest(out, wanted, boss, 1);
    QVERIFY(!out.machine.Shield);
}

void TestRights::grantWithCreatorGone()
{
    QList<Permission> list = fixture();
    const Permission ann = list.at(4);
    QVERIFY(Permissions::removeAt(list, 3)); // boss
    // ann still names boss as its creator, but no account of that name is left, which is reported
    // as -1.
    QCOMPARE(Rights::creatorIndex(list, ann), -1);

    Permission wanted = ann;
    wanted.software.About = true;
    wanted.wallRights[0].OpenWin = false;
    // Without a creator in the list, the limits from grantBounds() let nothing be added, so About
    // is refused. Withdrawing needs no such backing, so OpenWin on wall 0 still goes.
    const Permission out = Rights::applyRequest(ann, wanted, Rights::grantBounds(list, ann), 0);
    QVERIFY(!out.software.About);
    QVERIFY(!out.wallRights[0].OpenWin);
}

void TestRights::withdrawalCascadesAndIsNotUndone()
{
    QList<Permission> list = fixture();
    for (Permission &p : list) {
        p.software.About = true;
        p.machine.CycleMode = true;
        p.machine.LedSyncLock = true;
    }
    // The changes are made on a copy, so the entry at 3 keeps its rights. The accounts below are
    // measured against the copy.
    Permission boss = list.at(3);
    boss.software.About = false;
    boss.machine.LedSyncLock = false; // no check box: never cascades
    boss.wallRights[2].CloseWin = false;

    // Selecting by creator name finds ann at 4 and cy at 6 and passes over bob at 5, which admin
    // created.
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).creator == boss.userName)
            list[i] = Rights::withdrawBeyond(list.at(i), boss);
    }
    // The cut works per right and per wall. About and CloseWin on wall 2 are gone, while CycleMode
    // and CloseWin on wall 1, which boss still holds, remain.
    for (int i : {4, 6}) {
        QVERIFY(!list.at(i).software.About);
        QVERIFY(list.at(i).machine.CycleMode);
        QVERIFY(list.at(i).machine.LedSyncLock);
        QVERIFY(!list.at(i).wallRights[2].CloseWin);
        QVERIFY(list.at(i).wallRights[1].CloseWin);
    }
    QVERIFY(list.at(5).software.About); // another administrator's user

    // Giving the right back to the administrator gives nothing back below it.
    boss.software.About = true;
    // withdrawBeyond() takes rights away but does not add them, so ann, which lost About in the
    // loop, stays without it.
    QVERIFY(!Rights::withdrawBeyond(list.at(4), boss).software.About);
}

void TestRights::cascadeOnlyFromAdministrators()
{
    const QList<Permission> list = fixture();
    // Of the three levels only 1 cascades: the super user at 0 and the common user at 4 do not.
    QVERIFY(!Rights::cascades(list.at(0)));
    QVERIFY(Rights::cascades(list.at(3)));
    QVERIFY(!Rights::cascades(list.at(4)));
    // A creator with every wall record but fewer walls: records past its list are kept.
    Permission creator = account(1, "super", "boss", 2);
    creator.wallRights[0] = WallPermission::all(false);
    // The creator has records for walls 0 and 1, ann for 0 to 3. Wall 0 is cut to nothing, while
    // wall 3 has no counterpart to be measured against and stays fully granted.
    const Permission out = Rights::withdrawBeyond(list.at(4), creator);
    QCOMPARE(out.wallRights[0], WallPermission::all(false));
    QCOMPARE(out.wallRights[3], WallPermission::all(true));
    // Neither account had a software or device right set, so this checks that the cut does not
    // bring one in.
    QVERIFY(!anyGrantable(out));
}

void TestRights::passwordChange_data()
{
    // True when users change their own password, false when the password belongs to an account
    // below them.
    QTest::addColumn<bool>("own");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("oldPw");
    QTest::addColumn<QString>("newPw");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<int>("expected");
    const QString hashed = PasswordHash::hash(QStringLiteral("tulip"), 1000);
    // Results are carried as int, so the enum needs no meta-type declaration to be a column.
    const int changed = int(Rights::PasswordChange::Changed);
    const int wrongOld = int(Rights::PasswordChange::WrongOld);
    const int mismatch = int(Rights::PasswordChange::Mismatch);
    QTest::newRow("own, right old") << true << hashed << "tulip" << "n1" << "n1" << changed;
    // The old password differs only in the case of its first letter, so the comparison has to be
    // case-sensitive.
    QTest::newRow("own, wrong old") << true << hashed << "Tulip" << "n1" << "n1" << wrongOld;
    // The stored value is the password itself rather than a hash. It still has to match, or
    // accounts stored that way could not change their password.
    QTest::newRow("own, legacy stored") << true << "plain" << "plain" << "n1" << "n1" << changed;
    QTest::newRow("own, differing new") << true << hashed << "tulip" << "n1" << "n2" << mismatch;
    // Two equal entries are enough: an empty new password counts as a change, not as a mismatch.
    QTest::newRow("own, empty new twice") << true << hashed << "tulip" << "" << "" << changed;
    // The empty old password does not match the hash, yet the change goes through, because the old
    // one is not checked for an account below.
    QTest::newRow("below, no old asked") << false << hashed << "" << "n1" << "n1" << changed;
    QTest::newRow("below, differing new") << false << hashed << "" << "n1" << "n" << mismatch;
}

void TestRights::passwordChange()
{
    QFETCH(bool, own);
    QFETCH(QString, stored);
    QFETCH(QString, oldPw);
    QFETCH(QString, newPw);
    QFETCH(QString, confirm);
    QFETCH(int, expected);
    QCOMPARE(int(Rights::checkPasswordChange(own, stored, oldPw, newPw, confirm)), expected);
}

void TestRights::fitWallRights_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("records"); // before: splice walls + 2
    QTest::addColumn<int>("after");   // splice walls after
    QTest::addColumn<bool>("builtin"); // the built-in account of that level
    QTest::newRow("administrator, more walls") << 1 << 4 << 4 << false;
    QTest::newRow("super user, more walls") << 0 << 4 << 4 << false;
    // Five records are three splice walls and the two special ones. With one splice wall left,
    // record 0 stays, records 1 and 2 are dropped, and 3 and 4 move to 1 and 2.
    QTest::newRow("common user, fewer walls") << 2 << 5 << 1 << false;
    QTest::newRow("same count") << 2 << 4 << 2 << false;
    // A single record is less than the two special ones, so there is no splice wall to keep and
    // both splice walls come out new.
    QTest::newRow("short list") << 1 << 1 << 2 << false;
    QTest::newRow("built-in administrator, more walls") << 1 << 3 << 3 << true;
    QTest::newRow("built-in common user, more walls") << 2 << 3 << 2 << true;
}

void TestRights::fitWallRights()
{
    QFETCH(int, level);
    QFETCH(int, records);
    QFETCH(int, after);
    QFETCH(bool, builtin);
    // Each record grants one right, a different one per position, so that moved records show.
    static const char *const builtins[][2] = {{"ULTIMATE", "super"}, {"super", "admin"}, {"admin", "user"}};
    // The table is indexed by level and supplies the creator and name of the built-in account.
    // Name and creator are what separate the built-in rows from the others, as both kinds occur at
    // levels 1 and 2.
    Permission p = builtin ? account(level, builtins[level][0], builtins[level][1], 0) : account(level, "x", "u", 0);
    for (int w = 0; w < records; ++w) {
        WallPermission r;
        // The modulo keeps the index inside the table of rights should there be more records than
        // rights.
        r.*Rights::kWallRights[w % Rights::kWallRightCount] = true;
        p.wallRights.append(r);
    }
    // fitWallRights() changes the account in place, so the former records are saved for
    // comparison.
    const QList<WallPermission> old = p.wallRights;
    Rights::fitWallRights(p, after);

    QCOMPARE(p.wallRights.size(), after + 2);
    // New walls are granted to the super user and the built-in accounts, as their built-in rights.
    const WallPermission fresh = WallPermission::all(level == 0 || builtin);
    const int oldSplice = qMax(0, records - 2);
    // Splice walls that existed before keep their record at the same position, and those added get
    // the fresh one. With 4 records and 4 walls after, walls 0 and 1 are old and 2 and 3 are
    // fresh.
    for (int w = 0; w < after; ++w)
        QCOMPARE(p.wallRights.at(w), w < oldSplice ? old.at(w) : fresh);
    // The two special records stay at the end of the list instead of at their old index. With 4
    // records and 4 walls after, positions 2 and 3 become 4 and 5.
    if (records >= 2) {
        QCOMPARE(p.wallRights.at(after), old.at(records - 2));     // monitor wall
        QCOMPARE(p.wallRights.at(after + 1), old.at(records - 1)); // external matrix
    } else {
        // A lone record is taken as the monitor wall's and the matrix gets a fresh one. For an
        // empty list, value() would fall back to the fresh record here too.
        QCOMPARE(p.wallRights.at(after), old.value(0, fresh));
        QCOMPARE(p.wallRights.at(after + 1), fresh);
    }
}

void TestRights::storeKeepsAccountsOnWallCountChange()
{
    // Two splice walls plus the two special ones match the four records per account, so the store
    // is consistent before the count changes.
    Globals::spliceNumber = 2;
    Globals::userList = fixture(); // four wall records each
    Globals::userList[3].wallRights[3].LoadMode = false; // boss, external matrix
    // Taken after the change above, so the current user carries the cleared LoadMode as well.
    Globals::setCurrentUser(Globals::userList.at(3));

    Globals::spliceNumber = 3;
    // The call has no argument, so the new count must already be in Globals. It has to bring both
    // the list and the current user to 3 + 2 = 5 records.
    Globals::fitUserWallRights();

    QCOMPARE(names(Globals::userList), names(fixture()));
    for (const Permission &p : Globals::userList)
        QCOMPARE(p.wallRights.size(), 5);
    QCOMPARE(Globals::getCurrentUser().wallRights.size(), 5);
    // The matrix record moved from index 3 to 4 and brought its cleared LoadMode along.
    QVERIFY(!Globals::getCurrentUser().wallRights[4].LoadMode);
    // Index 2 used to be the monitor wall's record, with every right granted. Adding a record at
    // the end instead of before the special ones would leave those rights on the new splice wall,
    // and this check would fail.
    QVERIFY(!Rights::hasWall(Globals::getCurrentUser(), 2, &WallPermission::LoadMode));
    QVERIFY(Rights::hasWall(Globals::userList.at(0), 2, &WallPermission::LoadMode));
}

QTEST_APPLESS_MAIN(TestRights)
#include "tst_rights.moc"
