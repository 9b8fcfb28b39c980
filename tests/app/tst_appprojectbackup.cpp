// The main window's backup buttons, the import's undo and upload, and the restart.
#include "app/backupflow.h"
#include "model/backupfile.h"
#include "tests/app/msgboxanswer.h"
#include "tests/app/windowfixture.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"
#include "widgets/yzkwaiting.h"

#include <QSettings>
#include <QToolButton>
#include <QtTest>

class TestAppprojectBackup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void exportButtonWritesBackup();
    void importTurnedDownRestoresAndDisconnects();
    void importAcceptedUploadsBehindWaitingBox();
    void importAcceptedStoresScenes();
    void restartRunsCloseRoutineThenEndsWith771();

private:
    // A window logged in as the super user; the drive that logged in is gone afterwards, so the
    // message boxes are answered by the test.
    Appproject &window();
    QAbstractButton *button(const char *name);
    QString foreignBackup(int walls, const QList<QList<ModeInfo>> &scenes = {});

    QScopedPointer<TempProgramRoot> root;
    std::unique_ptr<DrivenWindow> driven;
    QString chosen;
};

void TestAppprojectBackup::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestAppprojectBackup::init()
{
    root.reset();
    root.reset(new TempProgramRoot);
    chosen.clear();
}

void TestAppprojectBackup::cleanup()
{
    if (driven && driven->window)
        driven->window->close();
    driven.reset();
}

Appproject &TestAppprojectBackup::window()
{
    driven.reset(new DrivenWindow(QStringLiteral("login=super:Kelpa472")));
    driven->drive.reset();
    Appproject &w = *driven->window;
    w.backupFlow()->hooks.saveFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
        return chosen;
    };
    w.backupFlow()->hooks.openFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
        return chosen;
    };
    w.backupFlow()->upload()->setPause([](int) {});
    w.show();
    return w;
}

QAbstractButton *TestAppprojectBackup::button(const char *name)
{
    return driven->window->findChild<QAbstractButton *>(QLatin1String(name));
}

QString TestAppprojectBackup::foreignBackup(int walls, const QList<QList<ModeInfo>> &scenes)
{
    // Written from a store built for another wall count; the window's store is kept aside.
    const BackupFile::StoreState mine = BackupFile::StoreState::capture();
    Globals::spliceNumber = walls;
    Globals::setGlobalsInfoInit(true, false);
    const QString path = root->filePath("AppInfo/other.datbak");
    const bool ok = Globals::exportBackupToFile(path, scenes);
    mine.restore();
    return ok ? path : QString();
}

void TestAppprojectBackup::exportButtonWritesBackup()
{
    Appproject &w = window();
    QCOMPARE(Globals::getCurrentUser().userName, QString("super"));
    chosen = root->filePath("AppInfo/site.datbak");
    MsgBoxAnswerer boxes(true);
    button("btnExportFile")->click();
    QCOMPARE(boxes.texts, QStringList{"The file is exported successfully!!!"});
    BackupFile::BackupData data;
    QCOMPARE(BackupFile::readFile(chosen, data), BackupFile::ReadResult::Ok);
    QCOMPARE(data.spliceNumber, Globals::spliceNumber);
    QCOMPARE(data.scenes.size(), w.backupFlow()->hooks.sceneLists().size());
}

void TestAppprojectBackup::importTurnedDownRestoresAndDisconnects()
{
    Appproject &w = window();
    chosen = foreignBackup(Globals::spliceNumber + 2);
    QVERIFY(!chosen.isEmpty());
    button("btnNetwork")->setChecked(true);
    const StoreSnapshot::Snapshot before = StoreSnapshot::take();
    const int walls = Globals::spliceNumber;
    int shownWalls = -1;
    w.backupFlow()->hooks.runPreview = [&](const QList<QList<ModeInfo>> &) {
        shownWalls = Globals::spliceNumber;
        return 0;
    };
    MsgBoxAnswerer boxes(true);
    button("btnFileImport")->click();

    QCOMPARE(shownWalls, walls + 2); // the preview saw the imported store
    const QStringList changed = StoreSnapshot::differences(before, StoreSnapshot::take());
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
    QCOMPARE(Globals::spliceNumber, walls);
    QVERIFY(button("btnDisconnect")->isChecked());
    QCOMPARE(Commandlayer::getLinkState(), LinkDisconnected);
}

void TestAppprojectBackup::importAcceptedUploadsBehindWaitingBox()
{
    Appproject &w = window();
    chosen = foreignBackup(2);
    w.backupFlow()->hooks.runPreview = [](const QList<QList<ModeInfo>> &) { return 1; };
    QSignalSpy finished(&w, &Appproject::sgn_finishSyncDevInfo);
    QString waitText;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<YZKWaiting *>(top) && top->isVisible())
                waitText = top->findChild<QLabel *>("TitleName")->text();
        }
    });
    poll.start(5);
    MsgBoxAnswerer boxes(true);
    // Returns once the waiting box closed at the end of the upload.
    button("btnFileImport")->click();
    poll.stop();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(waitText, QString("Import to machine!!!"));
    QCOMPARE(Globals::spliceNumber, 2);
}

void TestAppprojectBackup::importAcceptedStoresScenes()
{
    Appproject &w = window();
    ModeInfo lobby;
    lobby.number = 3;
    lobby.name = QStringLiteral("Lobby");
    const QList<QList<ModeInfo>> scenes{{lobby}, {}, {}, {}};
    chosen = foreignBackup(2, scenes);
    QVERIFY(!chosen.isEmpty());
    w.backupFlow()->hooks.runPreview = [](const QList<QList<ModeInfo>> &) { return 1; };
    w.backupFlow()->hooks.showWaiting = [](const QString &) {};
    MsgBoxAnswerer boxes(true);
    button("btnFileImport")->click();

    const QList<QList<ModeInfo>> stored = w.backupFlow()->hooks.sceneLists();
    QCOMPARE(stored.size(), 4);
    QCOMPARE(stored.at(0).size(), 1);
    QCOMPARE(stored.at(0).at(0).name, QStringLiteral("Lobby"));
    // ... and in the scene file, for the next start.
    QByteArray bytes = root->read("Document/AppScreenWall.mode");
    QDataStream in(bytes);
    QList<QList<ModeInfo>> fromFile;
    QVERIFY(SceneLists::readAllWalls(in, fromFile));
    QCOMPARE(fromFile.at(0).at(0).number, 3);
}

void TestAppprojectBackup::restartRunsCloseRoutineThenEndsWith771()
{
    Appproject &w = window();
    QEventLoop loop;
    QTimer::singleShot(0, &w, &Appproject::restartProgram);
    QCOMPARE(loop.exec(), Appproject::kRestartCode);
    QCOMPARE(Appproject::kRestartCode, 771);
    // The close routine ran: the settings and the store were saved.
    QVERIFY(QFile::exists(root->filePath("Document/config.ini")));
    QVERIFY(QFile::exists(root->filePath("AppInfo/AppConfigInfo.data")));
}

QTEST_MAIN(TestAppprojectBackup)
#include "tst_appprojectbackup.moc"
