/*
 * Exports the store to a backup file, imports it again and compares snapshots of the store from
 * both sides. Between the two, fillStore usually runs with another wall count, so that a value the
 * import failed to replace would show. Damaged and older files are built with the same stream
 * writers in the order of the format: work info, number of splice walls, scenes by wall, accounts,
 * and last the record of the walls read. Warnings a test expects have to be announced before the
 * call that raises them.
 */
#include <QDataStream>
#include <QRegularExpression>
#include <QTest>

#include "model/backupfile.h"
#include "model/globals.h"
#include "model/passwordhash.h"
#include "model/streamutil.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/memorylimit.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

namespace {

// The password is "pw-" and the name, already hashed. The rights always cover two walls, whatever
// the store holds, which is what lets accountsKeptWithoutConsent() see them being fitted to
// another number of walls.
Permission account(const QString &name, int level)
{
    Permission p;
    p.userName = name;
    p.creator = "super";
    p.level = level;
    p.password = PasswordHash::hash("pw-" + name, 1000);
    p.software.FileImport = level == 0;
    p.wallRights = {WallPermission::all(true), WallPermission::all(false)};
    return p;
}

// The number is used as the window's id too, so two scenes differ in their windows and not only in
// their heading.
ModeInfo scene(int number, const QString &name, const QString &pic = QString())
{
    ModeInfo m;
    m.number = number;
    m.name = name;
    m.picPath = pic;
    StoreWinInfo win;
    win.winInfo.winId = number;
    win.winInfo.inputINdex = 2;
    win.winInfo.winRect = QRect(0, 0, 1920, 1080);
    m.winList << win;
    return m;
}

// A store whose lists hold something other than the defaults.
void fillStore(int walls)
{
    // Tests call this more than once; clearing first keeps anything of the earlier store from
    // surviving into the next.
    StoreSnapshot::clearStore();
    // Has to come before the defaults, whose wall list depends on it: 3 splice walls give 5
    // records, as the matrix and monitor walls are added.
    Globals::spliceNumber = walls;
    Globals::setGlobalsInfoInit(true, false);
    WallInfo w = Globals::getWallInfo(0);
    w.name = "Lobby";
    w.winList << StoreWinInfo{};
    Globals::setWallInfo(w, 0);
    InputInfo in = Globals::getInputInfo(0, 1);
    in.name = "Camera";
    Globals::setInputInfoItem(0, 1, in);
    Globals::setIPBox(true);
    Globals::setTotalInputChannels(72);
    Globals::isInputInfoType = false;
    Globals::userList = {account("super", 0), account("admin", 1), account("bob", 1)};
    // The current user is held twice, as a record and as an index into userList. Both must name
    // the same account, here "bob" at index 2.
    Globals::currentUser = Globals::userList.at(2);
    Globals::userIndex = 2;
}

// Lists for three walls, the middle one empty. If empty lists were dropped on the way, "Alarm"
// would come back at index 1 instead of 2.
QList<QList<ModeInfo>> someScenes()
{
    return {{scene(1, "Morning", "/AppInfo/Snapshoot/0_1.png"), scene(2, "Evening")}, {}, {scene(1, "Alarm")}};
}

// Two sets of scenes count as equal when these bytes are equal, which covers whatever
// writeAllWalls() stores of them.
QByteArray sceneBytes(const QList<QList<ModeInfo>> &scenes)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    StreamUtil::prepare(s);
    SceneLists::writeAllWalls(s, scenes);
    return b;
}

// The complete backup in memory, from which tests take prefixes, add tails or work out the
// expected file.
QByteArray backupBytes(const BackupFile::BackupData &d)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    StreamUtil::prepare(s);
    BackupFile::write(s, d);
    return b;
}

} // namespace

class TestBackupFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void exportThenImportGivesEqualStore();
    void importAppendsToCallerList();
    void exportCarriesHashesOnly();
    void wallCountComesFromBackup();
    void exportOverLongerFileHasNewLength();
    void bytesAfterBackupAreIgnored();
    void readWallsTravel_data();
    void readWallsTravel();
    void failedExportKeepsTarget_data();
    void failedExportKeepsTarget();
    void badBackupChangesNothing_data();
    void badBackupChangesNothing();
    void hugeWallCountRefusedWithinMemory();
    void picturePaths_data();
    void picturePaths();
    void importConfinesPicturePaths();
    void accountsKeptWithoutConsent();
    void accountForUser_data();
    void accountForUser();
    void capturedStoreComesBack();

private:
    QString backupPath() const { return m_root->filePath("AppInfo/all.datbak"); }
    QScopedPointer<TempProgramRoot> m_root;
};

void TestBackupFile::init()
{
    // Removes the old folder before the new one is made, so that the two never exist side by side.
    m_root.reset();
    m_root.reset(new TempProgramRoot);
    // The export does not create a missing folder but fails, as the first row of
    // failedExportKeepsTarget_data() expects, so AppInfo must be there beforehand.
    QDir(m_root->path()).mkpath("AppInfo");
    StoreSnapshot::clearStore();
}

void TestBackupFile::exportThenImportGivesEqualStore()
{
    fillStore(2);
    const QList<QList<ModeInfo>> scenes = someScenes();
    QVERIFY(Globals::exportBackupToFile(backupPath(), scenes));
    // Taken after the export, because exporting can itself change the store: plain passwords are
    // replaced by their hashes.
    const StoreSnapshot::Snapshot exported = StoreSnapshot::take();

    // Another installation receives it.
    fillStore(4);
    QList<QList<ModeInfo>> imported;
    QVERIFY(Globals::importBackupFromFile(backupPath(), imported, true));

    const QStringList changed = StoreSnapshot::differences(exported, StoreSnapshot::take());
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
    // The store had four splice walls just before the import; the count in the backup wins.
    QCOMPARE(Globals::spliceNumber, 2);
    QCOMPARE(sceneBytes(imported), sceneBytes(scenes));
    QCOMPARE(imported.at(0).at(0).picPath, QString("/AppInfo/Snapshoot/0_1.png"));
}

// The export hashes what is still plain. The text put in at index 1 must come back as a hash that
// verifies against it, and the store must end up with that same hash.
void TestBackupFile::exportCarriesHashesOnly()
{
    // A built-in account not yet logged in or saved still holds its plain password.
    fillStore(2);
    Globals::userList[1].password = QStringLiteral("plain-admin");
    QVERIFY(Globals::exportBackupToFile(backupPath(), someScenes()));
    BackupFile::BackupData data;
    QCOMPARE(BackupFile::readFile(backupPath(), data), BackupFile::ReadResult::Ok);
    QCOMPARE(data.users.size(), 3);
    for (const Permission &p : data.users)
        QVERIFY(PasswordHash::isHashed(p.password));
    QVERIFY(PasswordHash::verify(QStringLiteral("plain-admin"), data.users.at(1).password));
    QCOMPARE(data.users, Globals::userList); // the store keeps the hashes
}

void TestBackupFile::importAppendsToCallerList()
{
    fillStore(2);
    QVERIFY(Globals::exportBackupToFile(backupPath(), someScenes()));
    // The caller's list already holds two walls. The three from the backup go behind them, so wall
    // 0 of the backup is found at index 2 and wall 2 at index 4.
    QList<QList<ModeInfo>> list{{scene(5, "Old")}, {}};
    QVERIFY(Globals::importBackupFromFile(backupPath(), list, true));
    QCOMPARE(list.size(), 2 + 3);
    QCOMPARE(list.at(0).at(0).name, QString("Old"));
    QCOMPARE(list.at(2).at(1).name, QString("Evening"));
    QCOMPARE(list.at(4).at(0).name, QString("Alarm"));
}

void TestBackupFile::wallCountComesFromBackup()
{
    fillStore(3);
    QVERIFY(Globals::exportBackupToFile(backupPath(), {}));
    fillStore(1);
    QList<QList<ModeInfo>> list;
    QVERIFY(Globals::importBackupFromFile(backupPath(), list, true));
    QCOMPARE(Globals::spliceNumber, 3);
    // Three splice walls plus the matrix and the monitor wall.
    QCOMPARE(Globals::workinfo.size(), 5);
    QVERIFY(list.isEmpty());
}

void TestBackupFile::exportOverLongerFileHasNewLength()
{
    fillStore(1);
    const QByteArray expected = backupBytes(BackupFile::BackupData::fromStore(someScenes()));
    // The old file is 5000 bytes longer than the new backup. Writing over it in place would leave
    // a tail of 'x' after the new data.
    QVERIFY(m_root->write("AppInfo/all.datbak", QByteArray(expected.size() + 5000, 'x')));
    QVERIFY(Globals::exportBackupToFile(backupPath(), someScenes()));
    QCOMPARE(m_root->read("AppInfo/all.datbak"), expected);
}

void TestBackupFile::bytesAfterBackupAreIgnored()
{
    // Exports of older versions overwrote in place and could leave such a tail.
    fillStore(2);
    QByteArray bytes = backupBytes(BackupFile::BackupData::fromStore(someScenes()));
    const StoreSnapshot::Snapshot exported = StoreSnapshot::take();
    bytes += QByteArray(300, '\x7f');
    QVERIFY(m_root->write("AppInfo/all.datbak", bytes));
    fillStore(1);
    QList<QList<ModeInfo>> list;
    QVERIFY(Globals::importBackupFromFile(backupPath(), list, true));
    QVERIFY(StoreSnapshot::differences(exported, StoreSnapshot::take()).isEmpty());
    QCOMPARE(list.size(), 3);
}

void TestBackupFile::readWallsTravel_data()
{
    QTest::addColumn<QList<int>>("read");
    QTest::addColumn<QByteArray>("tail");    // what follows the accounts instead of the record
    QTest::addColumn<bool>("withRecord");
    // In ascending order, because the test sorts what it finds before comparing.
    QTest::addColumn<QList<int>>("expected");
    const QByteArray none;
    QTest::newRow("first and third read") << QList<int>{0, 2} << none << true << QList<int>{0, 2};
    QTest::newRow("none read") << QList<int>{} << none << true << QList<int>{};
    QTest::newRow("all read") << QList<int>{0, 1, 2} << none << true << QList<int>{0, 1, 2};
    // Files written before the record existed: every splice wall counts as read.
    QTest::newRow("older file") << QList<int>{1} << none << false << QList<int>{0, 1, 2};
    QTest::newRow("older file with an old tail") << QList<int>{1} << QByteArray(300, '\x7f') << false
                                                 << QList<int>{0, 1, 2};
    QTest::newRow("older file with a short tail") << QList<int>{1} << QByteArray(3, '\0') << false
                                                  << QList<int>{0, 1, 2};
}

// Which walls were read from a processor goes with the backup and comes back with it; a file
// without that record (an older export) is still a backup.
void TestBackupFile::readWallsTravel()
{
    QFETCH(QList<int>, read);
    QFETCH(QByteArray, tail);
    QFETCH(bool, withRecord);
    QFETCH(QList<int>, expected);
    fillStore(3);
    // Marked before the data is taken from the store, so that the marks are part of the backup.
    for (int wall : read)
        Globals::setWallRead(wall, true);
    const BackupFile::BackupData data = BackupFile::BackupData::fromStore(someScenes());
    QByteArray bytes;
    if (withRecord) {
        bytes = backupBytes(data);
    } else {
        // The older layout, written piece by piece: the same parts in the same order, ending after
        // the accounts.
        QDataStream s(&bytes, QIODevice::WriteOnly);
        StreamUtil::prepare(s);
        StateFiles::writeWorkInfo(s, data.work);
        s << qint32(data.spliceNumber);
        SceneLists::writeAllWalls(s, data.scenes);
        StreamUtil::writeList(s, data.users);
    }
    QVERIFY(m_root->write("AppInfo/all.datbak", bytes + tail));
    const StoreSnapshot::Snapshot exported = StoreSnapshot::take();

    fillStore(1);
    // Wall 0 is marked as read in the receiving store as well. The import must replace the marks
    // and not add to them; the row "none read" would otherwise come back with wall 0.
    Globals::setWallRead(0, true);
    QList<QList<ModeInfo>> list;
    QVERIFY(Globals::importBackupFromFile(backupPath(), list, true));
    // The values of a set come in no fixed order, hence the sort.
    QList<int> back = Globals::readWalls.values();
    std::sort(back.begin(), back.end());
    QCOMPARE(back, expected);
    QStringList changed = StoreSnapshot::differences(exported, StoreSnapshot::take());
    // In the rows without a record this entry does differ: wall 1 was marked, and all three come
    // back. The marks have been compared with "expected" just above, so here they are left out.
    changed.removeAll(QStringLiteral("readWalls"));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
    QCOMPARE(list.size(), 3);
}

// Only the last row has an earlier backup to lose. In the other two the file cannot be opened for
// writing in the first place.
void TestBackupFile::failedExportKeepsTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("missing folder") << "nowhere/all.datbak" << false;
    QTest::newRow("target is a folder") << "AppInfo" << false;
    QTest::newRow("disk full") << "AppInfo/all.datbak" << true;
}

void TestBackupFile::failedExportKeepsTarget()
{
    QFETCH(QString, target);
    QFETCH(bool, fullDisk);
    fillStore(4);
    const QString path = m_root->filePath(target);
    const QByteArray previous("an older backup");
    if (fullDisk)
        QVERIFY(m_root->write(target, previous));

    // An announced message that does not appear fails the test, so both warnings are required: one
    // about the file itself and one from the export that gives up.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot open file for writing|write failed"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("backup not written"));
    // Starts as true, so that only the export's own answer can let the check below pass.
    bool written = true;
    {
        // Files may grow to 1024 bytes in the "disk full" row, too few for this store, and without
        // limit in the others. The block ends the limit before the results are read back.
        FileSizeLimit limit(fullDisk ? 1024 : RLIM_INFINITY);
        QVERIFY(limit.ok());
        written = Globals::exportBackupToFile(path, someScenes());
    }
    QVERIFY(!written);
    if (fullDisk)
        QCOMPARE(m_root->read(target), previous);
    else
        QVERIFY(!QFileInfo(path).isFile());
}

void TestBackupFile::badBackupChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // A data function runs before init(), so it has to clear the store itself, here and again at
    // its end.
    StoreSnapshot::clearStore();
    fillStore(2);
    BackupFile::BackupData good = BackupFile::BackupData::fromStore(someScenes());
    const QByteArray full = backupBytes(good);
    QByteArray configOnly;
    {
        // The work info is the first part of a backup, so these bytes are also the beginning of
        // the full file. Their length tells where the next part starts.
        QDataStream s(&configOnly, QIODevice::WriteOnly);
        StreamUtil::prepare(s);
        StateFiles::writeWorkInfo(s, good.work);
    }

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("cut in the walls") << full.left(200);
    QTest::newRow("configuration file only") << configOnly;
    // Past the work info come 4 bytes for the wall count; the cut falls 40 bytes into the scenes.
    QTest::newRow("cut in the scenes") << full.left(configOnly.size() + 4 + 40);
    QTest::newRow("one byte short") << full.left(full.size() - 1);
    QTest::newRow("text file") << QByteArray("this is not a backup\n").repeated(50);
    QTest::newRow("zeros") << QByteArray(8192, '\0');

    BackupFile::BackupData shape = good;
    shape.spliceNumber = 3; // the wall list holds two splice walls
    QTest::newRow("wall count disagrees") << backupBytes(shape);
    shape = good;
    shape.spliceNumber = 0;
    // The wall list is shortened to the two records that belong to a count of 0, so count and list
    // agree. What refuses the file is that at least one splice wall is required.
    shape.work.walls = shape.work.walls.mid(0, 2);
    shape.work.wallInputs.clear();
    QTest::newRow("no splice wall") << backupBytes(shape);

    QByteArray hugeCount = configOnly;
    {
        // Appends to a good beginning: the wall count 2 matches the wall list, so the reader gets
        // as far as the number that follows, which announces 2147483647 entries.
        QDataStream s(&hugeCount, QIODevice::Append);
        StreamUtil::prepare(s);
        s << qint32(2) << quint32(0x7fffffff);
    }
    QTest::newRow("huge scene count") << hugeCount;
    StoreSnapshot::clearStore();
}

void TestBackupFile::badBackupChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(m_root->write("AppInfo/all.datbak", bytes));
    fillStore(4);
    const StoreSnapshot::Snapshot before = StoreSnapshot::take();
    // The caller's list is not empty, so the test can tell a list left alone from one that was
    // cleared or added to.
    const QList<QList<ModeInfo>> callerBefore{{scene(1, "Kept")}};
    QList<QList<ModeInfo>> caller = callerBefore;

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::importBackupFromFile -> (file is short|not a backup)"));
    QVERIFY(!Globals::importBackupFromFile(backupPath(), caller, true));
    const QStringList changed = StoreSnapshot::differences(before, StoreSnapshot::take());
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
    QCOMPARE(Globals::spliceNumber, 4);
    QCOMPARE(sceneBytes(caller), sceneBytes(callerBefore));
}

// A damaged backup of 53 bytes whose wall count is 2^31 - 1: refused before anything that count
// sizes is read, in a child whose memory may grow by 64 MB only; then in this process, where
// it changes nothing and says why.
void TestBackupFile::hugeWallCountRefusedWithinMemory()
{
    const QString fixture = QFINDTESTDATA("data/backup-hugewallcount.datbak");
    QVERIFY(!fixture.isEmpty());
    // Pins the fixture, so that a file changed by accident is noticed here and not as a puzzling
    // result further down.
    QCOMPARE(QFileInfo(fixture).size(), 53);
    QVERIFY(QFile::copy(fixture, backupPath()));
    fillStore(2);

    // 64 << 20 is 64 MB in bytes, and the import's false arrives as 0. Whatever the child does to
    // its store stays in the child, so the import below starts from the store filled above.
    const int imported = MemoryLimit::runWithin(64 << 20, [this] {
        QList<QList<ModeInfo>> list;
        return Globals::importBackupFromFile(backupPath(), list, true);
    });
    QCOMPARE(imported, 0);

    const StoreSnapshot::Snapshot before = StoreSnapshot::take();
    QList<QList<ModeInfo>> list;
    // The upper bound is left open in the pattern, so it can be changed without touching this
    // test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("BackupFile::read -> wall count 2147483647 outside 1 .. \\d+"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::importBackupFromFile -> file is short or damaged"));
    QVERIFY(!Globals::importBackupFromFile(backupPath(), list, true));
    QVERIFY(StoreSnapshot::differences(before, StoreSnapshot::take()).isEmpty());
    QVERIFY(list.isEmpty());
    QCOMPARE(Globals::spliceNumber, 2);
}

// Allowed are an empty path, meaning a scene without a picture, and a plain file name directly
// inside AppInfo/Snapshoot. One leading slash may be there or not; two are refused.
void TestBackupFile::picturePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("none") << "" << true;
    QTest::newRow("as saved") << "/AppInfo/Snapshoot/0_3.png" << true;
    QTest::newRow("without leading slash") << "AppInfo/Snapshoot/2_12.png" << true;
    QTest::newRow("folder itself") << "/AppInfo/Snapshoot/" << false;
    QTest::newRow("up and out") << "/AppInfo/Snapshoot/../AppConfigInfo.data" << false;
    QTest::newRow("dot dot only") << "/AppInfo/Snapshoot/.." << false;
    QTest::newRow("sub folder") << "/AppInfo/Snapshoot/a/0_1.png" << false;
    // On Windows the backslash separates folders too, so this name would climb out of the folder
    // there.
    QTest::newRow("backslash") << "/AppInfo/Snapshoot/..\\..\\x.png" << false;
    QTest::newRow("other folder") << "/Document/0_1.png" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("drive") << "C:/AppInfo/Snapshoot/0_1.png" << false;
    QTest::newRow("double slash") << "//AppInfo/Snapshoot/0_1.png" << false;
    // The folder name must be compared together with the slash after it; "AppInfo/Snapshoot" alone
    // would also match this path.
    QTest::newRow("similar prefix") << "/AppInfo/SnapshootX/0_1.png" << false;
    QTest::newRow("control character") << "/AppInfo/Snapshoot/0_1\n.png" << false;
}

void TestBackupFile::picturePaths()
{
    QFETCH(QString, path);
    QFETCH(bool, allowed);
    QCOMPARE(BackupFile::isPicturePathAllowed(path), allowed);
}

void TestBackupFile::importConfinesPicturePaths()
{
    fillStore(1);
    const QList<QList<ModeInfo>> scenes{{scene(1, "a", "/AppInfo/Snapshoot/0_1.png"),
                                         scene(2, "b", "/AppInfo/Snapshoot/../../../etc/shadow"),
                                         scene(3, "c", "/home/x/0_3.png")}};
    // The export writes the paths as they are. It is the import that drops the two outside the
    // folder, so a file made elsewhere is held to the same rule.
    QVERIFY(Globals::exportBackupToFile(backupPath(), scenes));
    QList<QList<ModeInfo>> list;
    // Each call covers a single message, and two of the three pictures are dropped, hence the same
    // line twice.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("scene picture outside AppInfo/Snapshoot/ dropped"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("scene picture outside AppInfo/Snapshoot/ dropped"));
    QVERIFY(Globals::importBackupFromFile(backupPath(), list, true));
    QCOMPARE(list.at(0).size(), 3);
    QCOMPARE(list.at(0).at(0).picPath, QString("/AppInfo/Snapshoot/0_1.png"));
    QCOMPARE(list.at(0).at(1).picPath, QString());
    QCOMPARE(list.at(0).at(2).picPath, QString());
    QCOMPARE(list.at(0).at(1).winList.size(), 1); // the scene itself stays
}

void TestBackupFile::accountsKeptWithoutConsent()
{
    fillStore(2);
    // The backup brings an account of level 0 that the receiving store does not have. Without
    // consent, the third argument of the import, it must not get in.
    Globals::userList = {account("super", 0), account("intruder", 0)};
    QVERIFY(Globals::exportBackupToFile(backupPath(), {}));

    fillStore(1);
    const QList<Permission> users = Globals::userList;
    const Permission current = Globals::currentUser;
    QList<QList<ModeInfo>> list;
    QVERIFY(Globals::importBackupFromFile(backupPath(), list, false));
    QCOMPARE(Globals::spliceNumber, 2); // the rest is taken
    QCOMPARE(Globals::userList.size(), users.size());
    for (int i = 0; i < users.size(); ++i) {
        QCOMPARE(Globals::userList.at(i).userName, users.at(i).userName);
        QCOMPARE(Globals::userList.at(i).password, users.at(i).password);
        // The accounts kept here came with rights for two walls. The backup has two splice walls,
        // and with the matrix and monitor walls that makes four entries.
        QCOMPARE(Globals::userList.at(i).wallRights.size(), 2 + 2); // fitted to the backup's walls
    }
    QCOMPARE(Globals::currentUser.userName, current.userName);
    QCOMPARE(Globals::currentUser.wallRights.size(), 4);
    QCOMPARE(Globals::userIndex, 2);

    // The same file with consent: now its two accounts replace the three in the store.
    QVERIFY(Globals::importBackupFromFile(backupPath(), list, true));
    QCOMPARE(Globals::userList.size(), 2);
    QCOMPARE(Globals::userList.at(1).userName, QString("intruder"));
}

// The order of preference is an account with the same name and level, then the first one of that
// level, then none. "bob" at level 2 is therefore index 4 and not 2, and "carol" at level 1 falls
// back to "admin" at index 1.
void TestBackupFile::accountForUser_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("expected");
    // List: super(0), admin(1), bob(1), user(2), bob(2)
    QTest::newRow("same name and level") << "bob" << 1 << 2;
    QTest::newRow("name at another level") << "bob" << 2 << 4;
    QTest::newRow("gone: first of its level") << "carol" << 1 << 1;
    QTest::newRow("gone: common user") << "dave" << 2 << 3;
    QTest::newRow("no such level") << "eve" << 7 << -1;
}

void TestBackupFile::accountForUser()
{
    QFETCH(QString, name);
    QFETCH(int, level);
    QFETCH(int, expected);
    const QList<Permission> list{account("super", 0), account("admin", 1), account("bob", 1),
                                 account("user", 2), account("bob", 2)};
    // The search is checked on a plain list first, then through the store, where the record and
    // the index of the current user must follow it.
    QCOMPARE(Permissions::indexForUser(list, account(name, level)), expected);

    StoreSnapshot::clearStore();
    Globals::userList = list;
    Globals::currentUser = account(name, level);
    // A value to recognise: when no account fits, the index must still be 3 afterwards.
    Globals::userIndex = 3;
    if (expected < 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::reselectCurrentUser -> no account"));
    QCOMPARE(Globals::reselectCurrentUser(), expected >= 0);
    QCOMPARE(Globals::userIndex, expected >= 0 ? expected : 3);
    if (expected >= 0)
        QVERIFY(Globals::currentUser == list.at(expected));
}

void TestBackupFile::capturedStoreComesBack()
{
    fillStore(1);
    QVERIFY(Globals::exportBackupToFile(backupPath(), someScenes()));
    fillStore(3);
    // Valid only while there are three splice walls. The backup has one, so restoring must bring
    // back the count and the selected wall together.
    Globals::currSWallIndex = 2;
    const StoreSnapshot::Snapshot before = StoreSnapshot::take();
    const BackupFile::StoreState state = BackupFile::StoreState::capture();

    QList<QList<ModeInfo>> list;
    QVERIFY(Globals::importBackupFromFile(backupPath(), list, true));
    // Changed by hand so that restore() has something to undo here, whatever the import does with
    // the selected wall.
    Globals::currSWallIndex = 0;
    QCOMPARE(Globals::spliceNumber, 1);

    state.restore();
    const QStringList changed = StoreSnapshot::differences(before, StoreSnapshot::take());
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
    QCOMPARE(Globals::spliceNumber, 3);
    QCOMPARE(Globals::currSWallIndex, 2);
    QCOMPARE(Globals::userIndex, 2);
}

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestBackupFile)
#include "tst_backupfile.moc"
