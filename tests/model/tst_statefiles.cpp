/*
 * Tests how the global store is saved to its state files and loaded again: configuration,
 * accounts, preview boards and decoder lists. Every test runs in a fresh temporary program folder
 * with a cleared store, because the store is static and would carry over. Most tests fill the
 * store, go through save() and load() by file kind, and compare snapshots taken before and after.
 * A load must either bring back everything or change nothing, and a failed save must leave the
 * previous file as it was. Further tests cover the record of walls read, the decoder file of each
 * wall, the hashing of passwords and the camera list.
 */
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include "model/safefile.h"

#include "model/globals.h"
#include "model/passwordhash.h"
#include "model/statefiles.h"
#include "tests/support/debuglines.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"

namespace {

// Data rows carry these as int. badFileLoadsNothing_data() also uses them as indexes into its
// array of names, so the order of both must agree.
enum FileKind { Config, Accounts, PreviewBoards, Decoders };

// Path below the program root. For decoders it is the file of wall 0, so the shared tests need
// wall 0 to be the current one.
const char *relativePath(int kind)
{
    switch (kind) {
    case Config: return "AppInfo/AppConfigInfo.data";
    case Accounts: return "AppInfo/AppPrimitInfo.data";
    case PreviewBoards: return "AppInfo/AppPrevEcho.data";
    default: return "Document/IPCSreamInfo/AppSreamDec_0.data";
    }
}

// Gives no result back; the tests judge a save by the file it leaves.
void save(int kind)
{
    switch (kind) {
    case Config: Globals::saveWorkInfo(); break;
    case Accounts: Globals::savePermissionsInfo(); break;
    case PreviewBoards: Globals::savePrevEchoInfo(); break;
    default: Globals::saveStreamDecInfo(); break;
    }
}

bool load(int kind)
{
    switch (kind) {
    // False asks for a real load; with true the file is skipped, see skipLoadLeavesFile().
    case Config: return Globals::loadWorkInfo(false);
    case Accounts: return Globals::loadPermissionsInfo();
    case PreviewBoards: return Globals::loadPrevEchoInfo();
    default: return Globals::loadStreamDecInfo();
    }
}

// The password goes in exactly as given, clear or hashed, so a test can choose either. The two
// wall rights are opposites, so a swap of the walls would show.
Permission user(const QString &name, const QString &password)
{
    Permission p;
    p.userName = name;
    p.creator = "super";
    p.level = 2;
    p.password = password;
    p.machine.CycleMode = true;
    p.wallRights = {WallPermission::all(true), WallPermission::all(false)};
    return p;
}

// A store whose every list holds something other than the defaults.
void fillStore()
{
    StoreSnapshot::clearStore();
    // Set before the init call, which has to set up both walls: wall 1 is read and changed just
    // below.
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, false);
    WallInfo w = Globals::getWallInfo(1);
    w.name = "Lobby";
    StoreWinInfo win;
    win.winInfo.winId = 3;
    win.winInfo.winRect = QRect(10, 20, 300, 200);
    SubWindowInfo child;
    child.childIndex = 1;
    child.childRect = QRect(0, 0, 960, 540);
    win.subWinList << child;
    w.winList << win << win;
    w.fusionList[0].fusionWidth = 12.5;
    // w is a copy, so nothing reaches the store until it is set back here. The same holds for the
    // input record below.
    Globals::setWallInfo(w, 1);
    Globals::setCBDInfoInit(0, 2);
    Globals::setSwitcherInfoInit(1, 1, 1, 2, 3, 4, 5, 6);
    Globals::setIPBox(true);
    Globals::setPreviewBox(true);
    Globals::setTotalInputChannels(72);
    Globals::setTotalOutputChannels(36);
    Globals::isInputInfoType = false;
    InputInfo in = Globals::getInputInfo(1, 3);
    in.name = "Camera";
    in.boardInfo.ddc[7] = 7;
    Globals::setInputInfoItem(1, 3, in);
    Globals::outputBoardInfoList[5].basic.data[0] = 5;
    PanelInfo custom;
    custom.name = "1600x600 60.00Hz";
    custom.resolutionCode = 31;
    custom.refresh = 59.5f;
    Globals::setPixelInfoAdd(custom);
    Globals::userList = {user("a", PasswordHash::hash("pa", 1000)), user("b", PasswordHash::hash("pb", 1000))};
    Globals::prevEchoList = PrevEchoInfo::defaultList() << PrevEchoInfo{};
    Globals::prevEchoList[1].ip = "127.0.0.1";
    Globals::streamDecList = StreamDec::buildList(Globals::wallInputList.at(0).inputs, 3);
    Globals::streamDecList[2].streams[4].url = "rtsp://127.0.0.1/a";
}

// A leading list count as the state files hold it. QDataStream writes big-endian by default, so 1
// becomes 00 00 00 01.
QByteArray quint32Bytes(quint32 v)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s << v;
    return b;
}

} // namespace

class TestStateFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void paths();
    void firstStartThenSaveAndLoad();
    void skipLoadLeavesFile();
    void readWallsOutliveARestart_data();
    void readWallsOutliveARestart();
    void failedSaveKeepsPreviousFile_data();
    void failedSaveKeepsPreviousFile();
    void missingFolderWritesNothing();
    void badFileLoadsNothing_data();
    void badFileLoadsNothing();
    void countsAreBounded();
    void decoderListStaysWithItsWall();
    void passwordsHashedAtSave();
    void builtInPasswordsInSettingsHashedAtSave();
    void builtInAccountsWithoutFile();
    void cameraList();

private:
    QScopedPointer<TempProgramRoot> m_root;
};

void TestStateFiles::init()
{
    m_root.reset(); // the old folder restores the environment before the new one sets it
    m_root.reset(new TempProgramRoot);
    QDir root(m_root->path());
    // Saving does not have to create these folders: a save into a missing one is a case of its
    // own.
    root.mkpath("AppInfo");
    root.mkpath("Document/IPCSreamInfo");
    // Otherwise a test would start with what the one before it left in memory.
    StoreSnapshot::clearStore();
}

// The decoder path carries the wall number, so each wall has a file of its own; the other paths
// are the same for all walls.
void TestStateFiles::paths()
{
    QCOMPARE(StateFiles::workInfoPath(), m_root->filePath("AppInfo/AppConfigInfo.data"));
    QCOMPARE(StateFiles::permissionsPath(), m_root->filePath("AppInfo/AppPrimitInfo.data"));
    QCOMPARE(StateFiles::prevEchoPath(), m_root->filePath("AppInfo/AppPrevEcho.data"));
    QCOMPARE(StateFiles::streamDecPath(0), m_root->filePath("Document/IPCSreamInfo/AppSreamDec_0.data"));
    QCOMPARE(StateFiles::streamDecPath(1), m_root->filePath("Document/IPCSreamInfo/AppSreamDec_1.data"));
    QCOMPARE(StateFiles::exitedIPCPath(), m_root->filePath("Document/exitedIPC.txt"));
    QCOMPARE(StateFiles::backboardPath(), m_root->filePath("platforms/machineBackboard.txt"));
}

// With no file the init call returns false and builds defaults for 6 walls. After a load the same
// call returns true and must leave the loaded content alone, which the snapshot taken after it
// confirms.
void TestStateFiles::firstStartThenSaveAndLoad()
{
    QVERIFY(!Globals::setGlobalsInfoInit(false, false));
    QCOMPARE(Globals::workinfo.size(), 6);

    fillStore();
    for (int kind : {Config, Accounts, PreviewBoards, Decoders})
        save(kind);
    // Taken after the saves, because saving the accounts can itself change the store by hashing
    // clear passwords.
    const StoreSnapshot::Snapshot saved = StoreSnapshot::take();

    StoreSnapshot::clearStore();
    for (int kind : {Config, Accounts, PreviewBoards, Decoders})
        QVERIFY2(load(kind), relativePath(kind));
    QVERIFY(Globals::setGlobalsInfoInit(false, false));

    const QStringList changed = StoreSnapshot::differences(saved, StoreSnapshot::take());
    // The names of the differing parts go into the failure message.
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
    QCOMPARE(Globals::getWallInfo(1).winList.size(), 2);
    QCOMPARE(Globals::getInputInfo(1, 3).name, QString("Camera"));
    QCOMPARE(Globals::getTotalOutputChannels(), 36);
    QVERIFY(!Globals::isInputInfoType);

    // A second save of the loaded store writes the same bytes.
    const QByteArray first = m_root->read(relativePath(Config));
    Globals::saveWorkInfo();
    QCOMPARE(m_root->read(relativePath(Config)), first);
}

// The file on disk is a good one, so the false result and the empty store come from the argument
// alone.
void TestStateFiles::skipLoadLeavesFile()
{
    fillStore();
    Globals::saveWorkInfo();
    StoreSnapshot::clearStore();
    QVERIFY(!Globals::loadWorkInfo(true));
    QVERIFY(Globals::workinfo.isEmpty());
}

void TestStateFiles::readWallsOutliveARestart_data()
{
    QTest::addColumn<QList<int>>("read");
    QTest::addColumn<int>("wallsAtLoad");
    QTest::addColumn<bool>("sideRecord");
    QTest::addColumn<QList<int>>("expected");
    // fillStore() holds two walls.
    QTest::newRow("the second") << QList<int>{1} << 2 << true << QList<int>{1};
    QTest::newRow("none") << QList<int>{} << 2 << true << QList<int>{};
    QTest::newRow("both") << QList<int>{0, 1} << 2 << true << QList<int>{0, 1};
    // A file of an older version has no side record: nothing counts as read until reported.
    QTest::newRow("no side record") << QList<int>{1} << 2 << false << QList<int>{};
    // The file holds two walls, but spliceNumber is 1 when it is loaded. The mark of wall 1 is
    // then out of range and must be dropped.
    QTest::newRow("fewer walls at load") << QList<int>{0, 1} << 1 << true << QList<int>{0};
}

// Which walls were read from a processor is kept beside the configuration file and read back
// with it; the configuration file itself keeps its layout.
void TestStateFiles::readWallsOutliveARestart()
{
    QFETCH(QList<int>, read);
    QFETCH(int, wallsAtLoad);
    QFETCH(bool, sideRecord);
    QFETCH(QList<int>, expected);
    fillStore();
    for (int wall : read)
        Globals::setWallRead(wall, true);
    Globals::saveWorkInfo();
    const QByteArray config = m_root->read(relativePath(Config));
    // Saved again without any marks, the configuration must have the same bytes as before, which
    // proves that the marks are not stored in it.
    Globals::readWalls.clear();
    Globals::saveWorkInfo();
    QCOMPARE(m_root->read(relativePath(Config)), config);
    // The save just made recorded no wall as read, so the marks have to be set and saved once
    // more.
    for (int wall : read)
        Globals::setWallRead(wall, true);
    Globals::saveWorkInfo();
    if (!sideRecord)
        QVERIFY(QFile::remove(m_root->filePath("AppInfo/AppWallsRead.data")));

    StoreSnapshot::clearStore();
    // Set after clearStore() and before the load, since the load measures the marks against it.
    Globals::spliceNumber = wallsAtLoad;
    QVERIFY(Globals::loadWorkInfo(false));
    QList<int> back = Globals::readWalls.values();
    // The values come in no fixed order, so they are sorted to be compared with the expected list.
    std::sort(back.begin(), back.end());
    QCOMPARE(back, expected);
}

void TestStateFiles::failedSaveKeepsPreviousFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("configuration") << int(Config);
    QTest::newRow("accounts") << int(Accounts);
    QTest::newRow("preview boards") << int(PreviewBoards);
    QTest::newRow("decoders") << int(Decoders);
}

// The write is cut off part way by a size limit. The old file must keep its bytes and no
// half-written file may stay beside it.
void TestStateFiles::failedSaveKeepsPreviousFile()
{
    QFETCH(int, kind);
    fillStore();
    // Enough records that every file outgrows the limit below.
    for (int i = 0; i < 40; ++i) {
        Globals::userList << Globals::userList.first();
        Globals::prevEchoList << PrevEchoInfo{};
    }
    Globals::streamDecList = StreamDec::buildList(Globals::wallInputList.at(0).inputs, 8);
    // Need not be a valid state file, as only its bytes are compared afterwards.
    const QByteArray previous("previous content");
    QVERIFY(m_root->write(relativePath(kind), previous));

    {
        // Writes past 1 KiB fail as on a full disk, also for root.
        FileSizeLimit limit(1024);
        // If the limit is not in force the save would succeed and the test would prove nothing.
        // The block ends the limit before the files are looked at again.
        QVERIFY(limit.ok());
        // Has to be announced before the save; QTest fails the test when an expected message does
        // not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("write failed, previous file kept|Cannot open file"));
        save(kind);
    }
    QCOMPARE(m_root->read(relativePath(kind)), previous);
    const QFileInfo target(m_root->filePath(relativePath(kind)));
    // Only this kind was saved, so its file must be the only one in the folder. A leftover
    // temporary file would appear here.
    QCOMPARE(target.dir().entryList(QDir::Files), QStringList{target.fileName()});
}

void TestStateFiles::missingFolderWritesNothing()
{
    fillStore();
    // A parent that is a regular file cannot hold the file, whoever runs the program.
    QDir(m_root->filePath("AppInfo")).removeRecursively();
    QVERIFY(m_root->write("AppInfo", "not a folder"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::saveWorkInfo -> Cannot open file for writing: "));
    Globals::saveWorkInfo();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Globals::savePrevEchoInfo -> Cannot open file AppPrevEcho for writing: "));
    Globals::savePrevEchoInfo();
    QCOMPARE(m_root->read("AppInfo"), QByteArray("not a folder"));
    // The load has to cope with the same obstacle and report failure.
    QVERIFY(!Globals::loadWorkInfo(false));
}

// Four kinds with five sorts of damage, and one more for the configuration, make 21 rows.
void TestStateFiles::badFileLoadsNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("damage");
    const char *kinds[] = {"configuration", "accounts", "preview boards", "decoders"};
    for (int kind : {Config, Accounts, PreviewBoards, Decoders}) {
        for (const char *damage : {"empty", "cut in half", "cut by one byte", "foreign", "trailing bytes"})
            QTest::newRow(qPrintable(QString("%1, %2").arg(kinds[kind], damage))) << kind << QString(damage);
    }
    // The walls come first in the configuration. Cut right after them, the file holds one complete
    // list, and the load must still refuse it rather than take the walls alone.
    QTest::newRow("configuration cut after the walls") << int(Config) << QString("walls only");
}

void TestStateFiles::badFileLoadsNothing()
{
    QFETCH(int, kind);
    QFETCH(QString, damage);

    fillStore();
    save(kind);
    const QByteArray good = m_root->read(relativePath(kind));
    // Makes sure that both the half and the file short of one byte still have content and differ
    // from the good one.
    QVERIFY(good.size() > 8);

    // Stays empty for the "empty" damage, which is why no branch below names it.
    QByteArray bad;
    if (damage == "cut in half")
        bad = good.left(good.size() / 2);
    else if (damage == "cut by one byte")
        bad = good.left(good.size() - 1);
    else if (damage == "foreign")
        bad = QByteArray("[General]\nkey=value\n").repeated(20);
    else if (damage == "trailing bytes")
        bad = good + QByteArray(3, '\0');
    else if (damage == "walls only") {
        // Built with the stream helpers and not cut at a position, so the end falls exactly behind
        // the last wall.
        QByteArray walls;
        QDataStream s(&walls, QIODevice::WriteOnly);
        StreamUtil::prepare(s);
        StreamUtil::writeList(s, Globals::workinfo);
        bad = walls;
    }
    QVERIFY(m_root->write(relativePath(kind), bad));

    // The store holds other content than the file, and keeps it.
    Globals::spliceNumber = 1;
    // Run after the good file was saved, so the defaults set here differ from it and a partial
    // load would show in the snapshot.
    Globals::setGlobalsInfoInit(true, false);
    Globals::userList = {user("kept", "x")};
    Globals::prevEchoList = {PrevEchoInfo{}};
    Globals::streamDecList.clear();
    const StoreSnapshot::Snapshot before = StoreSnapshot::take();

    // Either message may come, depending on the damage. In the configuration the foreign text
    // starts with "[Gen", which read as a count is 1531405678 and so above the limit.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nothing loaded|above limit"));
    QVERIFY(!load(kind));
    const QStringList changed = StoreSnapshot::differences(before, StoreSnapshot::take());
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
    QCOMPARE(m_root->read(relativePath(kind)), bad);
    // A copy is kept beside it, once however often it is read, and noted for the operator.
    QVERIFY(!load(kind));
    const QFileInfo file(m_root->filePath(relativePath(kind)));
    const QStringList copies = file.dir().entryList({file.fileName() + ".damaged-*"}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QCOMPARE(m_root->read(QFileInfo(relativePath(kind)).path() + "/" + copies.first()), bad);
    // One note for the two loads, as with the copy.
    const QList<SafeFile::DamagedFile> noted = SafeFile::takeDamagedFiles();
    QCOMPARE(noted.size(), 1);
    // Compared as canonical paths, because a temporary folder may be reached through a symbolic
    // link.
    QCOMPARE(QFileInfo(noted.first().path).canonicalFilePath(), file.canonicalFilePath());
}

void TestStateFiles::countsAreBounded()
{
    // Counts far above any real list are refused before anything is reserved.
    fillStore();
    const StoreSnapshot::Snapshot before = StoreSnapshot::take();
    // The largest count, the largest signed one, and the first value over the limit. The 64 bytes
    // behind it are far too few for any of them.
    for (quint32 count : {0xFFFFFFFFu, 0x7FFFFFFFu, StateFiles::kMaxWalls + 1}) {
        QVERIFY(m_root->write(relativePath(Config), quint32Bytes(count) + QByteArray(64, 'x')));
        // Each refused configuration logs two warnings, the count and then the outcome, so both
        // are expected in every round.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString("count %1 above limit").arg(count)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nothing loaded"));
        QVERIFY(!Globals::loadWorkInfo(false));
    }
    // The count alone is enough here, since it must be refused before any record is read.
    QVERIFY(m_root->write(relativePath(Accounts), quint32Bytes(StateFiles::kMaxUsers + 1)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("above limit"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nothing loaded"));
    QVERIFY(!Globals::loadPermissionsInfo());
    // One comparison covers all the loads, as none of them may change the store.
    QVERIFY(StoreSnapshot::differences(before, StoreSnapshot::take()).isEmpty());
}

// The list in memory belongs to the wall it was built or loaded for, which getStreamDecWall()
// tells. Saves follow that wall and not currSWallIndex, or changes for one wall would end up in
// the file of another.
void TestStateFiles::decoderListStaysWithItsWall()
{
    fillStore();
    const QString file0 = "Document/IPCSreamInfo/AppSreamDec_0.data";
    const QString file1 = "Document/IPCSreamInfo/AppSreamDec_1.data";

    // Wall 1 is current: no file yet, so its list is built and saved under wall 1.
    currSWallIndex = 1;
    QVERIFY(!Globals::loadStreamDecInfo());
    // Builds the list for the current wall and writes its file at once, as the checks below show.
    Globals::initStreamDecInfo(Globals::getInputInfoLenght(1));
    QCOMPARE(Globals::getStreamDecInfoCount(), 8);
    QCOMPARE(Globals::getStreamDecWall(), 1);
    QVERIFY(QFile::exists(m_root->filePath(file1)));
    QVERIFY(!QFile::exists(m_root->filePath(file0)));

    // The current wall changes without a reload: saves still go to wall 1's file.
    currSWallIndex = 0;
    IPCStreamInfo slot;
    slot.url = "rtsp://127.0.0.1/b";
    slot.streamName = "b";
    // The setters save without a separate call. Decoder 5 and decoder 6 are both looked up again
    // after the reload.
    Globals::setIPCStreamInfo(5, 2, slot);
    StreamDecInfo rec = Globals::getStreamDecInfo(6);
    rec.splitMode = 4;
    Globals::setStreamDecInfo(6, rec);
    QVERIFY(!QFile::exists(m_root->filePath(file0)));

    // Wall 0 has no file: the list in memory stays wall 1's until wall 0's is built.
    QVERIFY(!Globals::loadStreamDecInfo());
    QCOMPARE(Globals::getStreamDecWall(), 1);
    // From here on the memory holds wall 0's shorter list, so what is found later for wall 1 can
    // only come from its file.
    Globals::initStreamDecInfo(2);
    QCOMPARE(Globals::getStreamDecWall(), 0);
    QVERIFY(QFile::exists(m_root->filePath(file0)));

    currSWallIndex = 1;
    QVERIFY(Globals::loadStreamDecInfo());
    // Back to 8 decoders, with the changes made while currSWallIndex was already 0.
    QCOMPARE(Globals::getStreamDecInfoCount(), 8);
    QCOMPARE(Globals::getIPCStreamInfo(5, 2), slot);
    QCOMPARE(Globals::getStreamDecInfo(6).splitMode, 4);

    // Slots outside 0 .. 15 change nothing and the file is still written.
    QFile::remove(m_root->filePath(file1));
    // 16 is the first slot out of range. The file was removed just before, so its return shows
    // that the call still saved.
    Globals::setIPCStreamInfo(5, 16, IPCStreamInfo{});
    QVERIFY(QFile::exists(m_root->filePath(file1)));
    QCOMPARE(Globals::getIPCStreamInfo(5, 2), slot);
}

// Clear passwords are accepted when loading and are replaced by hashes at the next save, in the
// file and in memory alike.
void TestStateFiles::passwordsHashedAtSave()
{
    // A file of an older version holds the passwords as written.
    Globals::userList = {user("old", "plain-secret"), user("new", PasswordHash::hash("other", 1000))};
    {
        // Written with the stream helpers directly, because savePermissionsInfo() would hash the
        // password on the way.
        QByteArray bytes;
        QDataStream s(&bytes, QIODevice::WriteOnly);
        StreamUtil::prepare(s);
        StreamUtil::writeList(s, Globals::userList);
        QVERIFY(m_root->write(relativePath(Accounts), bytes));
    }
    // An entry that is already hashed must come through the save unchanged; hashing it a second
    // time would lock the user out.
    const QString keptHash = Globals::userList.at(1).password;
    StoreSnapshot::clearStore();

    QVERIFY(Globals::loadPermissionsInfo());
    QCOMPARE(Globals::getUserInfo(0).password, QString("plain-secret"));
    // Verification also works against a password still in clear, so such an account can log in
    // before the first save.
    QVERIFY(PasswordHash::verify("plain-secret", Globals::getUserInfo(0).password));

    Globals::savePermissionsInfo();
    const QByteArray file = m_root->read(relativePath(Accounts));
    const QString plain = "plain-secret";
    // Looked for in two forms: as 16-bit characters, 24 bytes for the 12 letters, and in the line
    // below as 8-bit text.
    QVERIFY(!file.contains(QByteArray(reinterpret_cast<const char *>(plain.utf16()), plain.size() * 2)));
    QVERIFY(!file.contains(QStringLiteral("plain-secret").toUtf8()));
    QVERIFY(PasswordHash::isHashed(Globals::getUserInfo(0).password));

    StoreSnapshot::clearStore();
    QVERIFY(Globals::loadPermissionsInfo());
    QVERIFY(PasswordHash::isHashed(Globals::getUserInfo(0).password));
    QVERIFY(PasswordHash::verify("plain-secret", Globals::getUserInfo(0).password));
    QVERIFY(!PasswordHash::verify("wrong", Globals::getUserInfo(0).password));
    QCOMPARE(Globals::getUserInfo(1).password, keptHash);
}

// The passwords of the built-in accounts live in the settings file, so saving the accounts must
// hash them there too and narrow the file's permissions.
void TestStateFiles::builtInPasswordsInSettingsHashedAtSave()
{
    // An older settings file with the built-in accounts' passwords in clear, readable by all.
    const QString ini = m_root->filePath("Document/config.ini");
    QVERIFY(QDir().mkpath(m_root->filePath("Document")));
    {
        // The block ends the settings object, which writes the file when it is destroyed; the
        // permissions below can only be set on an existing file.
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("/config/superPassword"), QStringLiteral("s-clear"));
        s.setValue(QStringLiteral("/config/adminPassword"), QStringLiteral("a-clear"));
        s.setValue(QStringLiteral("/config/cameraUser"), QStringLiteral("admin"));
    }
    QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup));
    // It still loads: the built-in accounts take the clear values.
    QCOMPARE(PasswordHash::builtinPasswords().admin, QStringLiteral("a-clear"));

    Globals::spliceNumber = 1;
    Globals::setPermissionsInfoInit();
    // This one call writes the account file and also rewrites the passwords in config.ini.
    Globals::savePermissionsInfo();
    const QByteArray text = m_root->read("Document/config.ini");
    QVERIFY2(!text.contains("s-clear") && !text.contains("a-clear"), text.constData());
    const PasswordHash::BuiltinPasswords now = PasswordHash::builtinPasswords();
    QVERIFY(PasswordHash::verify(QStringLiteral("s-clear"), now.super));
    QVERIFY(PasswordHash::verify(QStringLiteral("a-clear"), now.admin));
    QVERIFY(PasswordHash::isHashed(now.super) && PasswordHash::isHashed(now.admin));
    // Absent keys stay absent, other keys stay as they were.
    QVERIFY(!QSettings(ini, QSettings::IniFormat).contains(QStringLiteral("/config/userPassword")));
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("/config/cameraUser")).toString(),
             QStringLiteral("admin"));
    // Both credential files are the owner's alone.
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    QVERIFY(QFile::permissions(ini) & ownerOnly);
    // Only the bits of group and others are compared. Qt also reports the rights of the current
    // user, so the whole value would not equal the owner's bits.
    QCOMPARE(QFile::permissions(ini) & others, QFileDevice::Permissions());
    QCOMPARE(QFile::permissions(m_root->filePath(relativePath(Accounts))) & others, QFileDevice::Permissions());
}

// Without a file there are three accounts, whose passwords stay unhashed until the save; the
// reloaded ones must be hashed and still verify.
void TestStateFiles::builtInAccountsWithoutFile()
{
    Globals::spliceNumber = 3;
    Globals::setPermissionsInfoInit();
    QCOMPARE(Globals::getUserCount(), 3);
    QCOMPARE(Globals::getUserInfo(0).userName, QString("super"));
    QCOMPARE(Globals::getUserInfo(2).userName, QString("user"));
    for (const Permission &p : Globals::userList) {
        // The list of rights is longer than spliceNumber: 5 entries against 3.
        QCOMPARE(p.wallRights.size(), 5);
        // No key stretching before the login: hashed when first written.
        QVERIFY(!PasswordHash::isHashed(p.password));
    }
    Globals::savePermissionsInfo();
    Globals::userList.clear();
    QVERIFY(Globals::loadPermissionsInfo());
    QCOMPARE(Globals::getUserCount(), 3);
    for (const Permission &p : Globals::userList)
        QVERIFY(PasswordHash::isHashed(p.password));
    QVERIFY(PasswordHash::verify(QStringLiteral("tulip"), Globals::getUserInfo(1).password));
}

// A missing file and an empty one both give a list with the single text "null", not an empty list,
// so callers cannot test with isEmpty().
void TestStateFiles::cameraList()
{
    // Must come first: the expected debug messages below count as not received if debug output is
    // off.
    showDebugLines();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Globals::loadExitedIPCList .* NULLPATH"));
    QCOMPARE(Globals::loadExitedIPCList(), QStringList{"null"});

    QVERIFY(m_root->write("Document/exitedIPC.txt", QByteArray()));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("NULLPATH"));
    QCOMPARE(Globals::loadExitedIPCList(), QStringList{"null"});

    QVERIFY(m_root->write("Document/exitedIPC.txt", "cam one\ncam two\n\ncam four"));
    // The blank line stays as an empty entry, so later cameras keep their position, and the last
    // line counts without a line break after it.
    QCOMPARE(Globals::loadExitedIPCList(), (QStringList{"cam one", "cam two", "", "cam four"}));
}

QTEST_GUILESS_MAIN(TestStateFiles)
#include "tst_statefiles.moc"
