// Export and import of backups as the main window runs them, answered without a person.
#include "app/backupflow.h"
#include "model/backupfile.h"
#include "model/globals.h"
#include "model/passwordhash.h"
#include "tests/app/msgboxanswer.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"
#include "wall/yzkimportprev.h"

#include <QAbstractProxyModel>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Export and import refuse with the same text, and the tests compare it whole, so a changed
// wording fails both refusal cases.
const QString kRefused = "I'm sorry you do not have the function of operating authority!";

// The one flag sets the export and the import right together; no case here needs them to differ.
// Every account made this way has the same password.
Permission account(const QString &name, int level, bool fileRights)
{
    Permission p;
    p.userName = name;
    p.level = level;
    p.password = PasswordHash::hash("pw", 1000);
    p.software.FileExport = fileRights;
    p.software.FileImport = fileRights;
    return p;
}

} // namespace

// Runs BackupFlow with its hooks replaced by lambdas that append to events, so a case can compare
// what happened, and in which order, as plain strings. Message boxes are answered by
// MsgBoxAnswerer, which also keeps their texts. The store itself is the static Globals, shared by
// all cases, so init() clears and refills it each time. builtInPreviewRuns and
// fileDialogsFollowTheLanguage use a flow with its own hooks instead, to reach the real preview
// and the real file dialogs.
class TestBackupFlow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void exportRefusedWithoutRight();
    void exportCancelledWritesNothing();
    void exportWritesAndSaysSo_data();
    void exportWritesAndSaysSo();
    void exportAddsTheExtension_data();
    void exportAddsTheExtension();
    void exportFailureIsReported();

    void importRefusedWithoutRight();
    void importQuestionCancelled();
    void importCancelledDialogChangesNothing();
    void importBadFileChangesNothingAndSaysSo_data();
    void importBadFileChangesNothingAndSaysSo();
    void importAccounts_data();
    void importAccounts();
    void accountsQuestionAfterRestart_data();
    void accountsQuestionAfterRestart();
    void rejectedPreviewRestoresStore();
    void acceptedPreviewUploadsLater();
    void builtInPreviewRuns();
    void fileDialogsFollowTheLanguage_data();
    void fileDialogsFollowTheLanguage();

private:
    // Writes a backup of a store with three walls and its own accounts; the store is then
    // set back to the local installation (two walls).
    QString writeForeignBackup();
    void localStore(const Permission &current);

    // Declared first, so it is destroyed last: the temporary folder outlives the flow and the
    // answerer that work with it.
    QScopedPointer<TempProgramRoot> root;
    QScopedPointer<BackupFlow> flow;
    QScopedPointer<MsgBoxAnswerer> boxes;
    int saveDialogs = 0;
    int openDialogs = 0;
    // What both file dialog hooks return; empty stands for a cancelled dialog.
    QString chosenFile;
    // One entry per hook call, such as "save:caption|folder|filter" or "preview 3 walls, store 2".
    QStringList events;
    // Result of the preview hook: 1 accepts the import, 0 rejects it.
    int previewAnswer = 1;
    // The scene lists handed to the last preview, one list per wall.
    QList<QList<ModeInfo>> previewed;
};

void TestBackupFlow::init()
{
    // reset(new ...) alone would construct the new root before destroying the old one; emptying
    // the pointer first keeps two roots from existing at once.
    root.reset();
    root.reset(new TempProgramRoot);
    QDir(root->path()).mkpath("AppInfo");
    StoreSnapshot::clearStore();
    localStore(account("super", Permission::SuperUser, true));
    // Walls read from a processor, unless a case says otherwise.
    for (int wall = 0; wall < Globals::spliceNumber; ++wall)
        Globals::setWallRead(wall, true);
    saveDialogs = openDialogs = 0;
    chosenFile = root->filePath("AppInfo/site.datbak");
    events.clear();
    previewAnswer = 1;
    previewed.clear();

    flow.reset(new BackupFlow(nullptr));
    flow->hooks.saveFileName = [this](QWidget *, const QString &caption, const QString &folder,
                                      const QString &filter) {
        ++saveDialogs;
        events << "save:" + caption + "|" + folder + "|" + filter;
        return chosenFile;
    };
    flow->hooks.openFileName = [this](QWidget *, const QString &caption, const QString &folder,
                                      const QString &filter) {
        ++openDialogs;
        events << "open:" + caption + "|" + folder + "|" + filter;
        return chosenFile;
    };
    // One list per wall, to match the two walls of localStore(): the first wall has the scene
    // "Morning", the second has none.
    flow->hooks.sceneLists = [] {
        ModeInfo m;
        m.number = 1;
        m.name = "Morning";
        return QList<QList<ModeInfo>>{{m}, {}};
    };
    // Reads the wall count at the moment of the call, so the entry shows whether the store was
    // already replaced when the view is refreshed.
    flow->hooks.refreshView = [this] { events << QString("imported %1 walls").arg(Globals::spliceNumber); };
    // Logs the backup's wall count beside the store's, which lets a case see that the store is
    // still untouched while the preview is open.
    flow->hooks.runPreview = [this](const BackupFile::BackupData &backup) {
        previewed = backup.scenes;
        events << QString("preview %1 walls, store %2").arg(backup.spliceNumber).arg(Globals::spliceNumber);
        return previewAnswer;
    };
    flow->hooks.showWaiting = [this](const QString &text) { events << "waiting:" + text; };
    // Replaces the upload's pauses with nothing, so the cases that wait for finished do not sit
    // through them.
    flow->upload()->setPause([](int) {});
    // Answers OK to the boxes until a case calls setAnswer(false) or drops the answerer.
    boxes.reset(new MsgBoxAnswerer(true));
}

void TestBackupFlow::cleanup()
{
    boxes.reset();
    flow.reset();
}

// Sets up two walls and three accounts, with the given account logged in. The argument must not
// refer into Globals::userList: the list is replaced before the argument is read, so such a
// reference would dangle. Callers pass a copy or a temporary.
void TestBackupFlow::localStore(const Permission &current)
{
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, false);
    Globals::userList = {account("super", Permission::SuperUser, true),
                         account("admin", Permission::Administrator, true),
                         account("user", Permission::CommonUser, false)};
    Globals::currentUser = current;
    // Looked up in the list assigned above, so the list has to be filled first.
    Globals::userIndex = Permissions::indexForUser(Globals::userList, current);
}

// Borrows the global store: it fills Globals with the foreign installation, exports that, and lets
// localStore() put the local one back. Anything a case changes in the store beforehand, apart from
// the current user, can be lost, so cases adjust the store or take a snapshot after this call. An
// empty result means the export failed, and then the foreign store is left in place.
QString TestBackupFlow::writeForeignBackup()
{
    const Permission current = Globals::currentUser;
    Globals::spliceNumber = 3;
    Globals::setGlobalsInfoInit(true, false);
    Globals::userList = {account("super", Permission::SuperUser, true),
                         account("someone", Permission::SuperUser, true)};
    ModeInfo m;
    m.number = 2;
    m.name = "Imported";
    const QString path = root->filePath("AppInfo/foreign.datbak");
    // Three scene lists for three walls; only the first holds a scene, which
    // rejectedPreviewRestoresStore looks for at wall 0.
    if (!Globals::exportBackupToFile(path, {{m}, {}, {}}))
        return QString();
    localStore(current);
    return path;
}

void TestBackupFlow::exportRefusedWithoutRight()
{
    Globals::currentUser = account("user", Permission::CommonUser, false);
    flow->exportBackup();
    // The right is checked before the file dialog, so the user is not asked for a name in vain.
    QCOMPARE(saveDialogs, 0);
    QCOMPARE(boxes->texts, QStringList{kRefused});
    QCOMPARE(boxes->titles, QStringList{"Primit"});
}

void TestBackupFlow::exportCancelledWritesNothing()
{
    chosenFile.clear();
    flow->exportBackup();
    QCOMPARE(saveDialogs, 1);
    QVERIFY(boxes->texts.isEmpty());
    // The folder stays entirely empty: not even the accounts file, which a completed export writes
    // beside the backup, may appear.
    QCOMPARE(QDir(root->filePath("AppInfo")).entryList(QDir::Files), QStringList());
}

void TestBackupFlow::exportWritesAndSaysSo_data()
{
    QTest::addColumn<QList<int>>("unread");
    QTest::addColumn<QString>("told");
    const QString done = QStringLiteral("The file is exported successfully!!!");
    const QString names = QStringLiteral("\nThese walls were not read from the processor; the backup holds them as "
                                         "this client has them, and an import does not send them: %1");
    QTest::newRow("every wall read") << QList<int>{} << done;
    // Walls count from 0 in the store and from 1 in the text, so index 1 is named "VideoWall 2".
    QTest::newRow("the second wall never read") << QList<int>{1} << done + names.arg("VideoWall 2");
    QTest::newRow("no wall read") << QList<int>{0, 1} << done + names.arg("VideoWall 1, VideoWall 2");
}

void TestBackupFlow::exportWritesAndSaysSo()
{
    QFETCH(QList<int>, unread);
    QFETCH(QString, told);
    for (int wall : unread)
        Globals::setWallRead(wall, false);
    flow->exportBackup();
    QCOMPARE(events.first(), "save:Export backup|" + root->filePath("AppInfo") + "|bak(*.datbak)");
    QCOMPARE(boxes->texts, QStringList{told});
    // A notice: OK alone.
    QCOMPARE(boxes->cancelShown, QList<bool>{false});
    // Reads the file back instead of trusting the success box: two walls from the store, and the
    // scene that the sceneLists hook supplied.
    BackupFile::BackupData data;
    QCOMPARE(BackupFile::readFile(chosenFile, data), BackupFile::ReadResult::Ok);
    QCOMPARE(data.spliceNumber, 2);
    QCOMPARE(data.scenes.at(0).at(0).name, QString("Morning"));
}

void TestBackupFlow::exportAddsTheExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "site" << "site.datbak";
    // The extension is added, not swapped, so "site.bak" keeps its own ending inside the new name.
    QTest::newRow("another extension") << "site.bak" << "site.bak.datbak";
    QTest::newRow("already there") << "site.datbak" << "site.datbak";
}

void TestBackupFlow::exportAddsTheExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    chosenFile = root->filePath("AppInfo/" + chosen);
    flow->exportBackup();
    QCOMPARE(boxes->texts, QStringList{"The file is exported successfully!!!"});
    QStringList files = QDir(root->filePath("AppInfo")).entryList(QDir::Files);
    // The accounts file is written with every export.
    QVERIFY(files.removeOne("AppPrimitInfo.data"));
    // Comparing the complete rest of the folder also shows that nothing was left under the name as
    // it was typed.
    QCOMPARE(files, QStringList{written});
    // The import dialog's filter lists it.
    QCOMPARE(QDir(root->filePath("AppInfo")).entryList({"*.datbak"}, QDir::Files), QStringList{written});
}

void TestBackupFlow::exportFailureIsReported()
{
    chosenFile = root->filePath("no/such/folder/site.datbak");
    // ignoreMessage() does more than silence: the test fails if the warning never comes. Both must
    // be registered before the call that prints them.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot open file for writing"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("backup not written"));
    flow->exportBackup();
    QCOMPARE(boxes->texts, QStringList{"The file could not be exported!!!"});
    QVERIFY(!QFileInfo::exists(chosenFile));
}

void TestBackupFlow::importRefusedWithoutRight()
{
    Globals::currentUser = account("user", Permission::CommonUser, false);
    flow->importBackup();
    // The refusal is the only box, so the right is checked even before the "Are you sure"
    // question.
    QCOMPARE(boxes->texts, QStringList{kRefused});
    QCOMPARE(openDialogs, 0);
}

void TestBackupFlow::importQuestionCancelled()
{
    boxes->setAnswer(false);
    flow->importBackup();
    QCOMPARE(boxes->texts, QStringList{"Are you sure to import the file???"});
    // Declining the question ends the import before a file is asked for.
    QCOMPARE(openDialogs, 0);
}

void TestBackupFlow::importCancelledDialogChangesNothing()
{
    chosenFile.clear();
    // Taken before the call so that the whole store can be compared afterwards, not just a few
    // chosen values.
    const StoreSnapshot::Snapshot before = StoreSnapshot::take();
    flow->importBackup();
    QCOMPARE(openDialogs, 1);
    QCOMPARE(events.first(), "open:Import backup|" + root->filePath("AppInfo") + "|bak(*.datbak)");
    QCOMPARE(boxes->texts, QStringList{"Are you sure to import the file???"});
    QVERIFY(StoreSnapshot::differences(before, StoreSnapshot::take()).isEmpty());
}

void TestBackupFlow::importBadFileChangesNothingAndSaysSo_data()
{
    QTest::addColumn<QString>("damaged");
    QTest::newRow("cut short") << QString();
    // 53 bytes whose wall count is 2^31 - 1.
    QTest::newRow("huge wall count") << QFINDTESTDATA("../model/data/backup-hugewallcount.datbak");
}

void TestBackupFlow::importBadFileChangesNothingAndSaysSo()
{
    QFETCH(QString, damaged);
    QByteArray bytes;
    if (damaged.isEmpty()) {
        QFile file(writeForeignBackup());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The first 500 bytes of a real backup: the beginning is genuine and the end is missing,
        // so the reader runs out of data partway.
        bytes = file.readAll().left(500);
    } else {
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
        // Guards the test data itself; a replaced file of another size would no longer be the case
        // described above.
        QCOMPARE(bytes.size(), 53);
    }
    // This is the name init() put into chosenFile, so the open hook returns the damaged file.
    QVERIFY(root->write("AppInfo/site.datbak", bytes));
    // Has to come after writeForeignBackup(), which fills the store anew.
    const StoreSnapshot::Snapshot before = StoreSnapshot::take();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("file is short or damaged"));
    flow->importBackup();
    QCOMPARE(boxes->texts, (QStringList{"Are you sure to import the file???",
                                        "The file is not a readable backup: nothing was imported!"}));
    // A damaged file is turned away before the preview, so the user never sees half a backup.
    QVERIFY(events.filter("preview").isEmpty());
    QVERIFY(StoreSnapshot::differences(before, StoreSnapshot::take()).isEmpty());
    QCOMPARE(Globals::spliceNumber, 2);
}

void TestBackupFlow::importAccounts_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("answerOk");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("question");
    const QString ask = "The backup holds other user accounts. Replace the user accounts with them?";
    const QString refuse = "The user accounts of the backup are not imported: only the super user may replace them.";
    // The number is an index into the local user list, 0 for "super" and 1 for "admin". The
    // administrator gets a notice instead of a question, so his OK does not bring the accounts in.
    QTest::newRow("super user agrees") << 0 << true << true << ask;
    QTest::newRow("super user declines") << 0 << false << false << ask;
    QTest::newRow("administrator") << 1 << true << false << refuse;
}

void TestBackupFlow::importAccounts()
{
    QFETCH(int, level);
    QFETCH(bool, answerOk);
    QFETCH(bool, taken);
    QFETCH(QString, question);
    // A copy on purpose: localStore() replaces the list before it reads its argument, and a
    // reference into the list would dangle.
    const Permission current = Globals::userList.at(level);
    localStore(current);
    chosenFile = writeForeignBackup();
    // Taken after writeForeignBackup(), which builds the local accounts again; names and passwords
    // are compared with this copy below.
    const QList<Permission> localUsers = Globals::userList;

    // OK to "Are you sure", then the answer under test to the accounts question.
    boxes.reset();
    int asked = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<YZK_MsgBox *>(w);
            // A box stays visible until its click has been handled, and the timer fires every 5
            // ms. Without the mark one box could be counted twice, and the answer meant for the
            // second box would go to the first.
            if (!box || !box->isVisible() || box->property("answered").toBool())
                continue;
            box->setProperty("answered", true);
            const QString text = box->findChild<QLabel *>("lblMessage")->text();
            events << "box:" + text;
            // The first box gets OK whatever the row says. When the super user declines, box one
            // sees asked 0 and gives OK, box two sees asked 1 and gives answerOk, which is Cancel.
            const bool ok = asked++ == 0 || answerOk;
            // The click is posted, not made inside the timer's slot, and the box as context drops
            // it should the box be gone by then.
            QTimer::singleShot(0, box, [box, ok] {
                box->findChild<QPushButton *>(ok ? "btnMsgComfirm" : "btnMsgCancel")->click();
            });
        }
    });
    // Started before the import, because importBackup() blocks in its boxes and the timer fires
    // from the event loop they run.
    poll.start(5);
    flow->importBackup();
    poll.stop();

    QVERIFY2(events.contains("box:" + question), qPrintable(events.join('\n')));
    QCOMPARE(Globals::spliceNumber, 3); // the rest is imported either way
    if (taken) {
        QCOMPARE(Globals::userList.size(), 2);
        QCOMPARE(Globals::userList.at(1).userName, QString("someone"));
        QCOMPARE(Globals::currentUser.userName, QString("super"));
        // The logged-in user is found again in the imported list, where "super" comes first.
        QCOMPARE(Globals::userIndex, 0);
    } else {
        // The local accounts stay, their wall records fitted to the imported walls.
        QCOMPARE(Globals::userList.size(), localUsers.size());
        for (int i = 0; i < localUsers.size(); ++i) {
            QCOMPARE(Globals::userList.at(i).userName, localUsers.at(i).userName);
            QCOMPARE(Globals::userList.at(i).password, localUsers.at(i).password);
            // The 3 is the imported wall count: the accounts are local, but their records must
            // follow the new walls.
            QCOMPARE(Globals::userList.at(i).wallRights.size(), 3 + 2);
        }
    }
}

void TestBackupFlow::accountsQuestionAfterRestart_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("asked");
    QTest::newRow("same accounts") << "" << false;
    QTest::newRow("a password changed since") << "password" << true;
    QTest::newRow("an account added since") << "account" << true;
}

// A fresh program folder (the built-in accounts, no accounts file): the super user logs in and
// exports; the program starts again and the super user logs in again. Importing that backup
// asks about the accounts only when one changed in between.
void TestBackupFlow::accountsQuestionAfterRestart()
{
    QFETCH(QString, change);
    QFETCH(bool, asked);
    const QString question = "The backup holds other user accounts. Replace the user accounts with them?";
    // Stands for one program start with login: it empties the store, sets up two walls, reads the
    // accounts and logs the super user in. It returns false when the login finds no account, so
    // the caller can stop there.
    const auto startAndLogIn = [] {
        StoreSnapshot::clearStore();
        Globals::spliceNumber = 2;
        Globals::setGlobalsInfoInit(false, false);
        Globals::setWallRead(0, true);
        Globals::setWallRead(1, true);
        Globals::setPermissionsInfoInit();
        const int at = Permissions::findLogin(Globals::userList, "super", "Kelpa472");
        if (at < 0)
            return false;
        Globals::userIndex = at;
        Globals::currentUser = Globals::userList.at(at);
        return true;
    };
    // Without an accounts file the first start has to use the built-in accounts. The export then
    // writes that file, so the second start finds one.
    QFile::remove(root->filePath("AppInfo/AppPrimitInfo.data"));
    QVERIFY(startAndLogIn());
    flow->exportBackup();
    QCOMPARE(boxes->texts, QStringList{"The file is exported successfully!!!"});

    QVERIFY(startAndLogIn());
    // The change is made after the second login and before the import, so the accounts in the
    // store differ from those in the backup.
    if (change == "password")
        Globals::userList[1].password = PasswordHash::hash("changed", 1000);
    else if (change == "account")
        Globals::userList.append(account("guest", Permission::CommonUser, false));
    boxes->texts.clear();
    // Rejecting the preview keeps the import from being carried out; the question still has to be
    // asked where the accounts differ.
    previewAnswer = 0;
    flow->importBackup();
    // Shows that the import got as far as the preview, so a missing question cannot come from an
    // import that ended early.
    QVERIFY2(events.contains(QString("preview 2 walls, store 2")), qPrintable(events.join('\n')));
    QCOMPARE(boxes->texts.contains(question), asked);
}

void TestBackupFlow::rejectedPreviewRestoresStore()
{
    chosenFile = writeForeignBackup();
    // Set after writeForeignBackup() and different from 0, which is what an accepted import
    // leaves, so a lost wall selection would show.
    Globals::currSWallIndex = 1;
    const StoreSnapshot::Snapshot before = StoreSnapshot::take();
    previewAnswer = 0;

    flow->importBackup();
    QCOMPARE(previewed.size(), 3);
    QCOMPARE(previewed.at(0).at(0).name, QString("Imported"));
    // The preview shows the backup while the store stays as it was.
    QCOMPARE(events.mid(1), (QStringList{"preview 3 walls, store 2"}));
    const QStringList changed = StoreSnapshot::differences(before, StoreSnapshot::take());
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
    QCOMPARE(Globals::spliceNumber, 2);
    QCOMPARE(Globals::currSWallIndex, 1);
}

void TestBackupFlow::acceptedPreviewUploadsLater()
{
    chosenFile = writeForeignBackup();
    // Connected before the import, so a signal sent too early would be counted by the check for 0
    // below.
    QSignalSpy uploaded(flow->upload(), &BackupUpload::finished);
    QElapsedTimer clock;
    clock.start();
    flow->importBackup();
    // The order matters: the store is replaced and the view refreshed after the preview is
    // accepted, and the waiting notice comes last.
    QCOMPARE(events.mid(1), (QStringList{"preview 3 walls, store 2", "imported 3 walls",
                                         "waiting:Import to machine!!!"}));
    QCOMPARE(uploaded.count(), 0); // not before the delay
    QVERIFY(uploaded.wait(FactWait::bound(5000)));
    // The clock started before the import, so this is a lower bound only: the upload may come
    // later than the delay but not sooner.
    QVERIFY(clock.elapsed() >= BackupFlow::kUploadDelayMs);
    QCOMPARE(Globals::spliceNumber, 3);
    QCOMPARE(Globals::currSWallIndex, 0);
}

void TestBackupFlow::builtInPreviewRuns()
{
    // The preview the window uses: it opens with the backup's walls and its import button goes on.
    chosenFile = writeForeignBackup();
    // A new flow drops the hooks set in init(), which leaves the built-in preview in place. Only
    // the file choice is replaced below.
    flow.reset(new BackupFlow(nullptr));
    flow->hooks.openFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
        return chosenFile;
    };
    flow->upload()->setPause([](int) {});
    flow->uploadDelayMs = 0;
    // Stays -1 if no preview is ever seen, so the comparison with 3 fails in that case too.
    int walls = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *preview = qobject_cast<yzkImportPrev *>(w);
            if (!preview || !preview->isVisible())
                continue;
            // Stopped before the click, so that the button is pressed only once.
            poll.stop();
            walls = preview->findChild<QComboBox *>("cbxSpliceWall")->count();
            preview->findChild<QPushButton *>("btnAImportToM")->click();
        }
    });
    poll.start(5);
    QSignalSpy uploaded(flow->upload(), &BackupUpload::finished);
    flow->importBackup();
    QCOMPARE(walls, 3);
    QVERIFY(uploaded.wait(FactWait::bound(5000)));
}

void TestBackupFlow::fileDialogsFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QLocale>("locale");
    const QLocale simplified(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    const QLocale traditional(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("export, Simplified Chinese") << 0 << true << simplified;
    QTest::newRow("import, Simplified Chinese") << 0 << false << simplified;
    QTest::newRow("import, Traditional Chinese") << 1 << false << traditional;
    QTest::newRow("export, English") << 2 << true << english;
}

void TestBackupFlow::fileDialogsFollowTheLanguage()
{
    QFETCH(int, language);
    QFETCH(bool, save);
    QFETCH(QLocale, locale);
    // The locale of the dialogs must come from this index, not from the system the test runs on.
    Globals::languageIndex = language;
    const QString file = root->filePath("AppInfo/older.datbak");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // An afternoon time early in a month, chosen values that print differently by locale: US
    // English puts the month first and uses a 12-hour clock, Chinese starts with the year.
    const QDateTime when(QDate(2024, 3, 9), QTime(17, 45));
    {
        // The file is opened again because writing sets the modification time; the time is
        // therefore set after the writing handle is closed. ReadWrite does not truncate.
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    }

    // The dialog the default hook opens, as it lists the file; then cancelled.
    BackupFlow plain(nullptr);
    // Starts with the failing value, so a dialog that was never found cannot pass.
    bool native = true;
    QLocale shownLocale;
    QString shownDate;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(top);
            if (!dialog || !dialog->isVisible())
                continue;
            auto *files = qobject_cast<QFileSystemModel *>(dialog->proxyModel() ? dialog->proxyModel()->sourceModel()
                                                                                 : nullptr);
            // Column 3 of QFileSystemModel is the modification date.
            const QModelIndex at = files ? files->index(file, 3) : QModelIndex();
            // The model reads the folder in the background, so the dialog stays open for another
            // tick until the file is listed. Past the time limit it is closed anyway, and the
            // empty date fails the comparison instead of leaving the test hanging.
            if (!at.isValid() && waited.elapsed() < FactWait::bound(10000))
                return;
            native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
            shownLocale = dialog->locale();
            // Read through the proxy, since that is the model the dialog's view shows.
            if (at.isValid())
                shownDate = dialog->proxyModel()->mapFromSource(at).data().toString();
            // Ends the blocking hook call below, which then returns an empty name.
            dialog->reject();
        }
    });
    poll.start(20);
    const QString folder = root->filePath("AppInfo");
    const QString chosen = save ? plain.hooks.saveFileName(nullptr, "Export backup", folder, "*.datbak")
                                : plain.hooks.openFileName(nullptr, "Import backup", folder, "*.datbak");
    poll.stop();
    QCOMPARE(chosen, QString());
    QVERIFY(!native);
    QCOMPARE(shownLocale, locale);
    QCOMPARE(shownDate, locale.toString(when, QLocale::ShortFormat));
}

QTEST_MAIN(TestBackupFlow)
#include "tst_backupflow.moc"
