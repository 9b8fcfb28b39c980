// The main window's backup buttons, the import's undo and upload, and the restart.
#include "app/backupflow.h"
#include "model/backupfile.h"
#include "tests/app/dialogwatch.h"
#include "tests/app/linkedwindow.h"
#include "tests/app/msgboxanswer.h"
#include "tests/app/windowfixture.h"
#include "tests/wall/walltestkit.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"
#include "wall/yzkimportprev.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"
#include "widgets/yzkwaiting.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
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
    void importTurnedDownRestoresAndKeepsTheLink();
    void importAcceptedUploadsBehindWaitingBox();
    void importAcceptedStoresScenes();
    void restartRunsCloseRoutineThenEndsWith771();

private:
    // A window logged in as the super user; the drive that logged in is gone afterwards, so the
    // message boxes are answered by the test.
    Appproject &window();
    QAbstractButton *button(const char *name);
    // Written to `path` (by default AppInfo/other.datbak in the program folder).
    QString foreignBackup(int walls, const QList<QList<ModeInfo>> &scenes = {}, QString path = QString());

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

QString TestAppprojectBackup::foreignBackup(int walls, const QList<QList<ModeInfo>> &scenes, QString path)
{
    // Written from a store built for another wall count; the window's store is kept aside.
    const BackupFile::StoreState mine = BackupFile::StoreState::capture();
    Globals::spliceNumber = walls;
    Globals::setGlobalsInfoInit(true, false);
    if (path.isEmpty())
        path = root->filePath("AppInfo/other.datbak");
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

// Linked to a processor and synced, the operator imports a backup of another installation and
// leaves its preview with the exit button: the store, the canvas (its output groups too) and the
// link are as before, nothing reached the processor and nothing was said but the import's own
// question.
void TestAppprojectBackup::importTurnedDownRestoresAndKeepsTheLink()
{
    root.reset(); // the linked window's folder stands in
    LinkedWindow linked;
    Appproject::linkLocalPort = 0;
    QVERIFY(linked.startProcessor());
    linked.device.reset(new FakeDevice(FakeDeviceConfig::canvasShow()));
    linked.device->serveUdp(linked.processor.get());
    QVERIFY(linked.buildLinkedWindow(QStringLiteral("login=super:Kelpa472")));
    Appproject &w = *linked.w;
    w.show();
    w.findChild<QAbstractButton *>("btnNetwork")->click();
    QVERIFY(linked.waitForSyncEnd());
    WorkArea *canvas = w.findChild<WorkArea *>();
    const int windows = linked.device->config().walls.at(0).windows.size();
    QTRY_COMPARE(canvas->windowList(true).size(), windows);
    const auto shownWindows = [canvas] {
        QStringList shown;
        for (WorkWinFrame *win : canvas->windowList(true)) {
            const WindowInfo info = win->getWindowInfo();
            shown << QStringLiteral("%1:%2:%3,%4 %5x%6").arg(info.winId).arg(info.inputINdex)
                         .arg(info.winRect.x()).arg(info.winRect.y()).arg(info.winRect.width())
                         .arg(info.winRect.height())
                  + (win->isWindowGroup() ? QStringLiteral(" group %1").arg(info.splitMode) : QString());
        }
        return shown;
    };
    const QStringList windowsBefore = shownWindows();
    QVERIFY2(windowsBefore.filter(QStringLiteral(" group ")).size() > 0, qPrintable(windowsBefore.join(", ")));
    linked.driven->drive.reset();

    const int walls = Globals::spliceNumber;
    chosen = foreignBackup(walls + 2, QVector<QList<ModeInfo>>(walls + 2).toList(), linked.root->filePath("AppInfo/other.datbak"));
    QVERIFY(!chosen.isEmpty());
    w.backupFlow()->hooks.openFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
        return chosen;
    };
    const StoreSnapshot::Snapshot before = StoreSnapshot::take();
    int previewWalls = -1;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *preview = qobject_cast<yzkImportPrev *>(top);
            if (!preview || !preview->isVisible())
                continue;
            poll.stop();
            previewWalls = preview->findChild<QComboBox *>("cbxSpliceWall")->count();
            preview->findChild<QPushButton *>("btnExit")->click();
        }
    });
    poll.start(5);
    DialogWatch watch;
    MsgBoxAnswerer boxes(true);
    linked.device->clearCommands();
    linked.finished = 0;
    w.findChild<QAbstractButton *>("btnFileImport")->click();
    poll.stop();

    QCOMPARE(previewWalls, walls + 2);
    const QStringList changed = StoreSnapshot::differences(before, StoreSnapshot::take());
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
    QCOMPARE(shownWindows(), windowsBefore);
    QCOMPARE(boxes.texts, QStringList{"Are you sure to import the file???"});
    QTest::qWait(200);
    QCOMPARE(watch.messages.size(), 1);
    QCOMPARE(Commandlayer::getLinkState(), LinkNetwork);
    QVERIFY(w.findChild<QAbstractButton *>("btnNetwork")->isChecked());
    QCOMPARE(w.findChild<QLabel *>("labelstate")->text(), QStringLiteral("Network has been connected"));
    QCOMPARE(linked.device->commands(), QStringList());
    QCOMPARE(linked.finished, 0);

    // The link still carries what the operator asks.
    w.findChild<QAbstractButton *>("pbtnUpdateWin")->click();
    QVERIFY(linked.device->waitForCommand(QStringLiteral("<webget,windata,1,0>")));
    QTRY_COMPARE(shownWindows(), windowsBefore);
    w.close();
    linked.tearDown();
}

void TestAppprojectBackup::importAcceptedUploadsBehindWaitingBox()
{
    Appproject &w = window();
    const int walls = Globals::spliceNumber;
    chosen = foreignBackup(walls + 1);
    // Scene cycles by position: the splice walls', then the monitor wall's and the matrix's.
    QVERIFY(CycleLists::save(WallTestKit::numberedCycles(walls + 2)));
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
    QCOMPARE(Globals::spliceNumber, walls + 1);
    // One wall more: a new empty list before the monitor's and the matrix's, which kept theirs.
    QList<CycleWallInfo> back;
    QVERIFY(CycleLists::load(back));
    QCOMPARE(back.size(), walls + 3);
    QVERIFY(back.at(walls).cycleList.isEmpty());
    QCOMPARE(back.at(walls + 1).cycleList.value(0).number, walls + 1);
    QCOMPARE(back.at(walls + 2).cycleList.value(0).number, walls + 2);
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
