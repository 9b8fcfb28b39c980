// The main window's backup buttons, the import's undo and upload, and the restart.
#include "app/backupflow.h"
#include <QMimeData>
#include <QDrag>
#include <QTreeWidgetItemIterator>
#include "app/treewidget.h"
#include "model/backupfile.h"
#include "tests/app/dialogwatch.h"
#include "tests/app/linkedwindow.h"
#include "tests/support/fakedevice.h"
#include "tests/app/msgboxanswer.h"
#include "tests/app/windowfixture.h"
#include "tests/wall/walltestkit.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"
#include "wall/yzkimportprev.h"
#include "tests/support/storesnapshot.h"
#include "tests/support/tempprogramroot.h"
#include "widgets/yzkwaiting.h"

#include "wall/savemodedialog.h"
#include "config/output/cfgcoloradjust.h"
#include "config/output/cfgshield.h"
#include "link/replytext.h"

#include <QComboBox>
#include <QDataStream>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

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
    void cancelledPreviewKeepsTheWallShownAndItsScenes();
    void repliesDuringPreviewAreKept();
    void previewDrawsTheBackupsWalls();
    void roundTripLeavesTheProcessorAsItWas();
    void roundTripOfTheWallShownKeepsItsWindows();
    void actionsOnOneWallLeaveTheOthers();
    void unreadWallIsNeitherSentNorCleared_data();
    void unreadWallIsNeitherSentNorCleared();
    void skippedWallShownKeepsItsPicture_data();
    void skippedWallShownKeepsItsPicture();
    void wallSwitchKeepsWhatIsNotReported();
    void inputNamesOfBothWallsDuringASwitch();
    void importKeepsColourAndShields_data();
    void importKeepsColourAndShields();
    void restartRunsCloseRoutineThenEndsWith771();

private:
    // The window of `linked` connected to its processor (VideoWall 1 at 2 x 2, VideoWall 2 at
    // 1 x 3 unless `config` says otherwise), synced, with the boxes left to the test.
    Appproject &linkToProcessor(LinkedWindow &linked, const FakeDeviceConfig &config = FakeDeviceConfig::sample());
    // Until the scene table lists the processor's scenes of the wall shown.
    void waitForScenes(LinkedWindow &linked);
    // The wall button of `wall` clicked; the sync it starts has ended.
    void switchWall(LinkedWindow &linked, int wall);
    // The import button clicked and every box answered with OK; `inPreview` runs once the
    // preview shows and must end it through one of its buttons. The texts of the boxes, once one
    // holding `awaitedBox` was shown (when given).
    QStringList importWith(Appproject &w, const std::function<void(yzkImportPrev *)> &inPreview,
                           const QString &awaitedBox = QString(),
                           const std::function<void(const QString &)> &whileBoxShown = nullptr);
    // The names in the scene table of the window.
    static QStringList sceneRows(Appproject &w);
    // The input `name` of the Source tree dragged and dropped at `at` on `target` (by default
    // the canvas).
    static void dropInput(Appproject &w, const QString &name, const QPoint &at, QWidget *target = nullptr);
    // The scene button of the window pressed and its dialog confirmed.
    static void saveScene(Appproject &w);
    // What a processor keeps of its walls: layout, input names and open windows.
    static QStringList deviceWalls(const FakeDeviceConfig &config);
    // The processor of the sample with eight inputs on each wall.
    static FakeDeviceConfig eightInputs();
    // The input names the processor holds of one wall, and those the store holds, in order; or
    // (treeOnly) those of the store's inputs that are on, as the Source tree lists them, sorted.
    static QStringList deviceInputs(const FakeDeviceConfig &config, int wall);
    static QStringList storedInputs(int wall, bool treeOnly = false);
    // The input names the Source tree lists, sorted.
    static QStringList sourceTree(Appproject &w);
    // Waits until every reply the processor sent before now has been handled: the temperature it
    // reports next shows. `raw` must differ from the last one sent.
    static bool repliesHandled(LinkedWindow &linked, int raw);
    // Where the colour values and shield widths of the client's walls differ from the processor's.
    static QStringList colourAndShieldDifferences(const FakeDeviceConfig &config);
    // The backup of the linked window written through its export button; the notice it gave.
    QString exportThroughButton(LinkedWindow &linked);
    // A window logged in as the super user; the drive that logged in is gone afterwards, so the
    // message boxes are answered by the test.
    Appproject &window();
    QAbstractButton *button(const char *name);
    // Written to `path` (by default AppInfo/other.datbak in the program folder).
    QString foreignBackup(int walls, const QList<QList<ModeInfo>> &scenes = {}, QString path = QString());
    // A backup of two walls of which only VideoWall 2 was read, in the linked window's folder.
    static QString halfReadBackup(LinkedWindow &linked);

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
    // No processor was read: the notice names the wall.
    QCOMPARE(boxes.texts, QStringList{"The file is exported successfully!!!\nThese walls were not read from the "
                                      "processor; the backup holds them as this client has them, and an import "
                                      "does not send them: VideoWall 1"});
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
    // What the sync sent (the group windows' opens) has arrived before the count starts.
    linked.reachedTheProcessor();
    linked.device->clearCommands();
    linked.finished = 0;
    w.findChild<QAbstractButton *>("btnFileImport")->click();
    poll.stop();

    QCOMPARE(previewWalls, walls + 2);
    const QStringList changed = StoreSnapshot::differences(before, StoreSnapshot::take());
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
    QCOMPARE(shownWindows(), windowsBefore);
    QCOMPARE(boxes.texts, QStringList{"Are you sure to import the file???"});
    // A query sent after the preview closed arrives with nothing before it.
    QCOMPARE(linked.reachedTheProcessor(), QStringList());
    QCOMPARE(watch.messages.size(), 1);
    QCOMPARE(Commandlayer::getLinkState(), LinkNetwork);
    QVERIFY(w.findChild<QAbstractButton *>("btnNetwork")->isChecked());
    QCOMPARE(w.findChild<QLabel *>("labelstate")->text(), QStringLiteral("Network has been connected"));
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
    w.backupFlow()->hooks.runPreview = [](const BackupFile::BackupData &) { return 1; };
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
    w.backupFlow()->hooks.runPreview = [](const BackupFile::BackupData &) { return 1; };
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

Appproject &TestAppprojectBackup::linkToProcessor(LinkedWindow &linked, const FakeDeviceConfig &config)
{
    root.reset(); // the linked window's folder stands in
    Appproject::linkLocalPort = 0;
    [&] { QVERIFY(linked.startProcessor()); }();
    Appproject::linkTimings.syncTickMs = 50;
    linked.device.reset(new FakeDevice(config));
    linked.device->serveUdp(linked.processor.get());
    [&] { QVERIFY(linked.buildLinkedWindow(QStringLiteral("login=super:Kelpa472"))); }();
    Appproject &w = *linked.w;
    w.backupFlow()->hooks.openFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
        return chosen;
    };
    w.backupFlow()->hooks.saveFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
        return chosen;
    };
    w.backupFlow()->upload()->setPause([](int) {});
    w.show();
    w.findChild<QAbstractButton *>("btnNetwork")->click();
    [&] { QVERIFY(linked.waitForSyncEnd()); }();
    linked.driven->drive.reset();
    waitForScenes(linked);
    return w;
}

QString TestAppprojectBackup::halfReadBackup(LinkedWindow &linked)
{
    const BackupFile::StoreState mine = BackupFile::StoreState::capture();
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, false);
    Globals::setWallRead(1, true);
    const QString path = linked.root->filePath("AppInfo/half.datbak");
    const bool ok = Globals::exportBackupToFile(path, {{}, {}, {}, {}});
    mine.restore();
    return ok ? path : QString();
}

void TestAppprojectBackup::waitForScenes(LinkedWindow &linked)
{
    QStringList names;
    for (const FakeDeviceConfig::Scene &scene : linked.device->config().walls.at(linked.w->getWorkState()).scenes)
        names << scene.name;
    QTRY_COMPARE(sceneRows(*linked.w), names);
}

void TestAppprojectBackup::switchWall(LinkedWindow &linked, int wall)
{
    linked.finished = 0;
    QToolButton *button = linked.w->findChild<QWidget *>("widgetScreenWall")
                              ->findChild<QToolButton *>(QStringLiteral("splice_%1").arg(wall));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(linked.waitForSyncEnd());
    QCOMPARE(linked.w->getWorkState(), wall);
    waitForScenes(linked);
}

QStringList TestAppprojectBackup::importWith(Appproject &w, const std::function<void(yzkImportPrev *)> &inPreview,
                                             const QString &awaitedBox,
                                             const std::function<void(const QString &)> &whileBoxShown)
{
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *preview = qobject_cast<yzkImportPrev *>(top);
            if (!preview || !preview->isVisible())
                continue;
            poll.stop();
            inPreview(preview);
            return;
        }
    });
    poll.start(5);
    MsgBoxAnswerer boxes(true);
    boxes.whileShown = whileBoxShown;
    w.findChild<QAbstractButton *>("btnFileImport")->click();
    poll.stop();
    if (!awaitedBox.isEmpty() && !QTest::qWaitFor([&] { return !boxes.texts.filter(awaitedBox).isEmpty(); }))
        qWarning() << "no box with" << awaitedBox;
    return boxes.texts;
}

QStringList TestAppprojectBackup::sceneRows(Appproject &w)
{
    QStringList names;
    auto *table = w.findChild<QTableWidget *>("SpliceMode");
    for (int row = 0; row < table->rowCount(); ++row) {
        if (auto *name = qobject_cast<QPushButton *>(table->cellWidget(row, 1)))
            names << name->text();
    }
    return names;
}

void TestAppprojectBackup::dropInput(Appproject &w, const QString &name, const QPoint &at, QWidget *target)
{
    auto *tree = w.findChild<TreeWidget *>("SpliceInput");
    QTreeWidgetItem *item = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->parent() && (*it)->text(0) == name)
            item = *it;
    }
    QVERIFY2(item, qPrintable(name));
    if (!target)
        target = w.findChild<WorkArea *>();
    bool dropped = false;
    tree->setDragRunner([&](QDrag *drag) {
        QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::MoveAction | Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        dropped = enter.isAccepted();
        return Qt::MoveAction;
    });
    tree->setCurrentItem(item);
    tree->startSignalTreeDrag();
    tree->setDragRunner(nullptr);
    QVERIFY(dropped);
}

void TestAppprojectBackup::saveScene(Appproject &w)
{
    QTimer confirm;
    QObject::connect(&confirm, &QTimer::timeout, [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *d = qobject_cast<SaveModeDialog *>(top);
            if (d && d->isVisible())
                d->findChild<QPushButton *>("btnConfrim")->click();
        }
    });
    confirm.start(5);
    w.findChild<QToolButton *>("btnSaveMode")->click();
}

QStringList TestAppprojectBackup::deviceWalls(const FakeDeviceConfig &config)
{
    QStringList out;
    for (int w = 0; w < config.walls.size(); ++w) {
        const FakeDeviceConfig::Wall &wall = config.walls.at(w);
        QStringList names;
        for (const FakeDeviceConfig::Input &in : wall.inputs)
            names << in.name;
        QStringList windows;
        for (const FakeDeviceConfig::Window &win : wall.windows)
            windows << QStringLiteral("%1:%2@%3,%4 %5x%6").arg(win.id).arg(win.input).arg(win.rect.x())
                           .arg(win.rect.y()).arg(win.rect.width()).arg(win.rect.height());
        windows.sort();
        out << QStringLiteral("wall %1: %2 x %3; inputs %4; windows %5").arg(w).arg(wall.rows).arg(wall.columns)
                   .arg(names.join('|'), windows.join(' '));
    }
    return out;
}

FakeDeviceConfig TestAppprojectBackup::eightInputs()
{
    FakeDeviceConfig config = FakeDeviceConfig::sample();
    for (const char *name : {"Desk 4", "Desk 5", "Desk 6", "Desk 7", "Desk 8"})
        config.walls[0].inputs.append({QString::fromLatin1(name), true, 1, 4});
    for (const char *name : {"Camera 3", "Camera 4", "Camera 5", "DP Workstation", "HDMI Laptop", "Camera 8"})
        config.walls[1].inputs.append({QString::fromLatin1(name), true, 1, 4});
    return config;
}

// Read at login, VideoWall 2 chosen with the mouse, two inputs dropped on its screens, a scene
// saved, the device exported and imported again: the processor's walls, input names and windows
// are as they were before the import, and the backup holds each wall as it was read.
void TestAppprojectBackup::roundTripLeavesTheProcessorAsItWas()
{
    LinkedWindow linked;
    Appproject &w = linkToProcessor(linked, eightInputs());
    switchWall(linked, 1);
    WorkArea *canvas = w.findChild<WorkArea *>();
    QTRY_COMPARE(canvas->windowList(true).size(), 1);
    const QVector<QRect> screens = canvas->getScreenRects();
    QCOMPARE(screens.size(), 3);
    dropInput(w, QStringLiteral("DP Workstation"), screens.at(1).center());
    QTRY_COMPARE(canvas->windowList(true).size(), 2);
    dropInput(w, QStringLiteral("HDMI Laptop"), screens.at(2).center());
    QTRY_COMPARE(canvas->windowList(true).size(), 3);
    saveScene(w);
    QTRY_COMPARE(sceneRows(w).size(), 2);
    QTRY_COMPARE(linked.device->config().walls.at(1).windows.size(), 3);
    const QStringList device = deviceWalls(linked.device->config());
    QCOMPARE(exportThroughButton(linked), QStringLiteral("The file is exported successfully!!!"));

    // The backup: both walls read, VideoWall 1 as read at login (its windows were saved by the
    // switch).
    BackupFile::BackupData backup;
    QCOMPARE(BackupFile::readFile(chosen, backup), BackupFile::ReadResult::Ok);
    QCOMPARE(backup.readWalls, (QSet<int>{0, 1}));
    QCOMPARE(backup.work.walls.at(0).rows, 2);
    QCOMPARE(backup.work.walls.at(0).columns, 2);
    QStringList firstNames;
    for (const InputInfo &in : backup.work.wallInputs.at(0).inputs)
        firstNames << in.name;
    QCOMPARE(firstNames, (QStringList{"Camera 1", "PC", QString(QChar(0x5927)) + QChar(0x5385), "Desk 4", "Desk 5",
                                      "Desk 6", "Desk 7", "Desk 8"}));
    QCOMPARE(backup.work.walls.at(0).winList.size(), 2);

    linked.device->clearCommands();
    QSignalSpy uploaded(w.backupFlow()->upload(), &BackupUpload::finished);
    QStringList notes;
    const QStringList boxes = importWith(w, [&](yzkImportPrev *preview) {
        auto *walls = preview->findChild<QComboBox *>("cbxSpliceWall");
        auto *note = preview->findChild<QLabel *>("lblNotRead");
        for (int i = 0; i < Globals::spliceNumber; ++i) {
            walls->setCurrentIndex(i);
            notes << walls->currentText() + (note->isVisible() ? " unread" : " read");
        }
        preview->findChild<QPushButton *>("btnAImportToM")->click();
    });
    QTRY_COMPARE(uploaded.count(), 1);
    QCOMPARE(notes, (QStringList{"Video Wall 1 read", "Video Wall 2 read"}));
    QVERIFY2(boxes.filter(QStringLiteral("Not imported")).isEmpty(), qPrintable(boxes.join(" | ")));
    // A query after the upload, answered: everything before it has reached the processor.
    w.findChild<QAbstractButton *>("pbtnUpdateWin")->click();
    QVERIFY(linked.device->waitForCommand(QStringLiteral("<webget,windata,1,%1>").arg(w.getWorkState())));
    const QStringList sent = linked.device->commands();
    QVERIFY2(!sent.filter(QStringLiteral("<webset,webinput,1,0,8>")).isEmpty(), qPrintable(sent.join(' ')));
    QVERIFY2(!sent.filter(QStringLiteral("<webset,webinput,1,1,8>")).isEmpty(), qPrintable(sent.join(' ')));
    QVERIFY2(sent.filter(QStringLiteral("Channel")).isEmpty(), qPrintable(sent.join(' ')));
    QCOMPARE(deviceWalls(linked.device->config()), device);
    // The wall shown before stays shown, the processor's current one; the first as read.
    QCOMPARE(w.getWorkState(), 1);
    QCOMPARE(linked.device->config().currentWall, 1);
    QCOMPARE(Globals::getWallInfo(0).rows, 2);
    QCOMPARE(Globals::getWallInfo(0).columns, 2);
    w.close();
    linked.tearDown();
}

// A window opened on the wall shown at login, the device exported without leaving that wall and
// imported again: the upload closes that wall's windows and opens the same ones again.
void TestAppprojectBackup::roundTripOfTheWallShownKeepsItsWindows()
{
    LinkedWindow linked;
    Appproject &w = linkToProcessor(linked, eightInputs());
    WorkArea *canvas = w.findChild<WorkArea *>();
    const int before = canvas->windowList(true).size();
    QVERIFY(before > 0);
    const QVector<QRect> screens = canvas->getScreenRects();
    QCOMPARE(screens.size(), 4);
    dropInput(w, QStringLiteral("Desk 4"), screens.at(2).center());
    QTRY_COMPARE(canvas->windowList(true).size(), before + 1);
    QTRY_COMPARE(linked.device->config().walls.at(0).windows.size(), before + 1);
    const QStringList device = deviceWalls(linked.device->config());
    // Only the wall shown was read.
    QCOMPARE(exportThroughButton(linked), QStringLiteral("The file is exported successfully!!!\nThese walls were "
                                                         "not read from the processor; the backup holds them as "
                                                         "this client has them, and an import does not send "
                                                         "them: VideoWall 2"));

    linked.device->clearCommands();
    QSignalSpy uploaded(w.backupFlow()->upload(), &BackupUpload::finished);
    importWith(w, [](yzkImportPrev *preview) {
        // The operator looks at the other wall before accepting.
        preview->findChild<QComboBox *>("cbxSpliceWall")->setCurrentIndex(1);
        preview->findChild<QPushButton *>("btnAImportToM")->click();
    });
    QTRY_COMPARE(uploaded.count(), 1);
    w.findChild<QAbstractButton *>("pbtnUpdateWin")->click();
    QVERIFY(linked.device->waitForCommand(QStringLiteral("<webget,windata,1,0>")));
    const QStringList sent = linked.device->commands();
    QVERIFY2(!sent.filter(QStringLiteral("<rset,0>")).isEmpty(), qPrintable(sent.join(' ')));
    QCOMPARE(deviceWalls(linked.device->config()), device);
    QTRY_COMPARE(canvas->windowList(true).size(), before + 1);
    w.close();
    linked.tearDown();
}

// The canvas's actions on VideoWall 2 (drops on screens and on a window, a close, a save, a
// recall) write VideoWall 2's records only: VideoWall 1's stay as they were, byte for byte.
void TestAppprojectBackup::actionsOnOneWallLeaveTheOthers()
{
    LinkedWindow linked;
    Appproject &w = linkToProcessor(linked, eightInputs());
    switchWall(linked, 1);
    WorkArea *canvas = w.findChild<WorkArea *>();
    QTRY_COMPARE(canvas->windowList(true).size(), 1);
    const int shown = w.getWorkState();
    QList<QByteArray> others;
    const auto otherWalls = [&] {
        QList<QByteArray> walls = StoreSnapshot::everyWall();
        walls.removeAt(shown);
        return walls;
    };
    others = otherWalls();
    QVERIFY(!others.isEmpty());
    const QVector<QRect> screens = canvas->getScreenRects();
    const auto unchanged = [&](const char *after) {
        const QList<QByteArray> now = otherWalls();
        for (int i = 0; i < now.size(); ++i) {
            if (now.at(i) != others.at(i))
                return QStringLiteral("after %1: wall %2 changed").arg(after).arg(i >= shown ? i + 1 : i);
        }
        return QString();
    };
    QStringList changes;
    dropInput(w, QStringLiteral("DP Workstation"), screens.at(1).center());
    QTRY_COMPARE(canvas->windowList(true).size(), 2);
    changes << unchanged("a drop on a screen");
    dropInput(w, QStringLiteral("HDMI Laptop"), screens.at(2).center());
    QTRY_COMPARE(canvas->windowList(true).size(), 3);
    changes << unchanged("a second drop");
    // On the window of the first screen.
    WorkWinFrame *first = canvas->windowList(true).first();
    dropInput(w, QStringLiteral("Camera 8"), first->rect().center(), first);
    changes << unchanged("a drop on a window");
    // The window's own buttons: over the whole wall, then closed.
    linked.device->clearCommands();
    QTest::mouseClick(canvas->windowList(true).last()->findChild<QWidget *>("winMaximum"), Qt::LeftButton);
    QTRY_VERIFY(!linked.device->commands().filter(QStringLiteral("<move,")).isEmpty());
    changes << unchanged("a move");
    saveScene(w);
    QTRY_COMPARE(sceneRows(w).size(), 2);
    changes << unchanged("a save");
    QTest::mouseClick(canvas->windowList(true).last()->findChild<QWidget *>("winClose"), Qt::LeftButton);
    QTRY_COMPARE(canvas->windowList(true).size(), 2);
    changes << unchanged("a close");
    auto *table = w.findChild<QTableWidget *>("SpliceMode");
    qobject_cast<QPushButton *>(table->cellWidget(0, 2))->click();
    QVERIFY(linked.device->waitForCommand(QStringLiteral("<load,mode,1,0>")));
    changes << unchanged("a recall");
    changes.removeAll(QString());
    QVERIFY2(changes.isEmpty(), qPrintable(changes.join("; ")));
    w.close();
    linked.tearDown();
}

void TestAppprojectBackup::unreadWallIsNeitherSentNorCleared_data()
{
    QTest::addColumn<int>("shown");
    QTest::newRow("VideoWall 1 shown") << 0;
    QTest::newRow("VideoWall 2 shown") << 1;
}

// A backup whose VideoWall 1 was never read: the import neither sends it nor closes its
// windows on the processor; VideoWall 2, read, is sent. The wall shown stays shown, as the
// backup holds it: the processor keeps it current.
void TestAppprojectBackup::unreadWallIsNeitherSentNorCleared()
{
    QFETCH(int, shown);
    LinkedWindow linked;
    Appproject &w = linkToProcessor(linked);
    if (shown != 0)
        switchWall(linked, shown);
    chosen = halfReadBackup(linked);
    QVERIFY(!chosen.isEmpty());
    const QStringList device = deviceWalls(linked.device->config());

    linked.device->clearCommands();
    QSignalSpy uploaded(w.backupFlow()->upload(), &BackupUpload::finished);
    const QStringList boxes = importWith(w, [](yzkImportPrev *preview) {
        preview->findChild<QPushButton *>("btnAImportToM")->click();
    }, QStringLiteral("Not imported to the machine"));
    QCOMPARE(uploaded.count(), 1);
    QVERIFY2(!boxes.filter(QStringLiteral("hold no data read from a processor: VideoWall 1")).isEmpty(),
             qPrintable(boxes.join(" | ")));
    QCOMPARE(w.getWorkState(), shown);
    QCOMPARE(Globals::currSWallIndex, shown);
    QCOMPARE(w.findChild<WorkArea *>()->getWallInfo().workIndex, shown);
    // Shown unread, the wall is read from the processor (queries only): its layout and windows,
    // not the backup's unread picture.
    QTRY_VERIFY_WITH_TIMEOUT(Globals::isWallRead(shown), 20000);
    const FakeDeviceConfig::Wall &held = linked.device->config().walls.at(shown);
    QTRY_COMPARE(w.findChild<WorkArea *>()->getWallInfo().rows, held.rows);
    QTRY_COMPARE(w.findChild<WorkArea *>()->getWallInfo().columns, held.columns);
    QTRY_COMPARE(w.findChild<WorkArea *>()->windowList(true).size(), held.windows.size());
    QCOMPARE(Globals::getWallInfo(shown).rows, held.rows);
    w.findChild<QAbstractButton *>("pbtnUpdateWin")->click();
    QVERIFY(linked.device->waitForCommand(QStringLiteral("<webget,windata,1,%1>").arg(shown)));
    const QStringList sent = linked.device->commands();
    QVERIFY2(sent.filter(QStringLiteral("<rset,0>")).isEmpty(), qPrintable(sent.join(' ')));
    QVERIFY2(sent.filter(QStringLiteral("<load,current,0>")).isEmpty() || shown == 0, qPrintable(sent.join(' ')));
    QVERIFY2(sent.filter(QStringLiteral("<webset,webinput,1,0,")).isEmpty(), qPrintable(sent.join(' ')));
    QVERIFY2(!sent.filter(QStringLiteral("<webset,webinput,1,1,")).isEmpty(), qPrintable(sent.join(' ')));
    QCOMPARE(deviceWalls(linked.device->config()).value(0), device.value(0));
    w.close();
    linked.tearDown();
}

void TestAppprojectBackup::skippedWallShownKeepsItsPicture_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("named");
    QTest::newRow("English") << "English" << "VideoWall 1";
    QTest::newRow("Simplified") << "Simplified" << QString::fromUtf8("拼接墙 1");
}

// A backup (written in English) whose VideoWall 1 was never read, imported while VideoWall 1 is
// shown: while the notice that it was not imported stands, the canvas and the Source tree show
// the wall as the client held it (the processor's layout, windows and input names), and the
// notice names it in the language of the run.
void TestAppprojectBackup::skippedWallShownKeepsItsPicture()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, named);
    LinkedWindow linked;
    Appproject &w = linkToProcessor(linked);
    auto *canvas = w.findChild<WorkArea *>();
    const WallInfo held = canvas->getWallInfo();
    const FakeDeviceConfig::Wall &device = linked.device->config().walls.at(0);
    QCOMPARE(held.rows, device.rows);
    QTRY_COMPARE(canvas->windowList(true).size(), device.windows.size());
    const auto windowRects = [canvas] {
        QStringList rects;
        for (WorkWinFrame *win : canvas->windowList(true)) {
            const QRect r = win->getWindowInfo().winRect;
            rects << QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
        rects.sort();
        return rects;
    };
    const QStringList windowsHeld = windowRects();
    QStringList inputsHeld;
    for (const InputInfo &input : Globals::wallInputList.at(0).inputs)
        inputsHeld << input.name;
    chosen = halfReadBackup(linked);
    QVERIFY(!chosen.isEmpty());

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/Translation/Translation/%1.qm").arg(catalogue)));
    QCoreApplication::installTranslator(&translator);
    QStringList tips;
    WallInfo underTips;
    QStringList windowsUnderTips;
    QStringList inputsUnderTips;
    const QStringList boxes = importWith(w, [](yzkImportPrev *preview) {
        preview->findChild<QPushButton *>("btnAImportToM")->click();
    }, named, [&](const QString &text) {
        if (!text.contains(named))
            return;
        tips << text;
        underTips = canvas->getWallInfo();
        windowsUnderTips = windowRects();
        for (const InputInfo &input : Globals::wallInputList.value(0).inputs)
            inputsUnderTips << input.name;
    });
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(tips.size() == 1, qPrintable(boxes.join(" | ")));
    QVERIFY2(!tips.first().contains("VideoWall") || catalogue == "English", qPrintable(tips.first()));
    QCOMPARE(underTips.workIndex, 0);
    QCOMPARE(underTips.rows, held.rows);
    QCOMPARE(underTips.columns, held.columns);
    QCOMPARE(underTips.screenList.size(), held.screenList.size());
    QCOMPARE(windowsUnderTips, windowsHeld);
    QCOMPARE(inputsUnderTips, inputsHeld);
    w.close();
    linked.tearDown();
}

// The processor reports neither the screens' colours nor the shield widths nor the seams' blend
// widths: switching to VideoWall 2 and back with the mouse keeps VideoWall 1's, and VideoWall 2
// keeps its inputs and layout as read.
void TestAppprojectBackup::wallSwitchKeepsWhatIsNotReported()
{
    LinkedWindow linked;
    Appproject &w = linkToProcessor(linked, eightInputs());
    WallInfo first = Globals::getWallInfo(0);
    first.shieldVWidth = 12;
    first.shieldHWidth = 9;
    QVERIFY(!first.fusionList.isEmpty());
    for (int i = 0; i < first.fusionList.size(); ++i)
        first.fusionList[i].fusionWidth = 40 + 8 * i;
    QCOMPARE(first.screenList.size(), 4);
    for (ScreenInfo &screen : first.screenList)
        std::fill(std::begin(screen.colorValues), std::end(screen.colorValues), 33);
    Globals::setWallInfo(first, 0);
    switchWall(linked, 1);
    const WallInputInfo secondInputs = Globals::wallInputList.at(1);
    switchWall(linked, 0);
    const WallInfo back = Globals::getWallInfo(0);
    QCOMPARE(back.shieldVWidth, 12);
    QCOMPARE(back.shieldHWidth, 9);
    QCOMPARE(back.fusionList.size(), first.fusionList.size());
    for (int i = 0; i < back.fusionList.size(); ++i)
        QCOMPARE(back.fusionList.at(i).fusionWidth, 40.0 + 8 * i);
    QCOMPARE(back.screenList.size(), 4);
    for (const ScreenInfo &screen : back.screenList)
        QCOMPARE(QList<int>(std::begin(screen.colorValues), std::end(screen.colorValues)),
                 QVector<int>(ScreenInfo::kColorValues, 33).toList());
    QVERIFY(Globals::wallInputList.at(1) == secondInputs);
    QCOMPARE(Globals::wallInputList.at(1).inputs.value(5).name, QStringLiteral("DP Workstation"));
    QCOMPARE(Globals::getWallInfo(1).rows, 1);
    QCOMPARE(Globals::getWallInfo(1).columns, 3);
    QVERIFY(Globals::isWallRead(0));
    QVERIFY(Globals::isWallRead(1));
    w.close();
    linked.tearDown();
}

QStringList TestAppprojectBackup::deviceInputs(const FakeDeviceConfig &config, int wall)
{
    QStringList names;
    for (const FakeDeviceConfig::Input &in : config.walls.at(wall).inputs)
        names << in.name;
    return names;
}

QStringList TestAppprojectBackup::storedInputs(int wall, bool treeOnly)
{
    QStringList names;
    for (const InputInfo &in : Globals::wallInputList.at(wall).inputs) {
        if (in.state || !treeOnly)
            names << in.name;
    }
    if (treeOnly)
        names.sort();
    return names;
}

QStringList TestAppprojectBackup::sourceTree(Appproject &w)
{
    QStringList names;
    for (QTreeWidgetItemIterator it(w.findChild<TreeWidget *>("SpliceInput")); *it; ++it) {
        if ((*it)->parent())
            names << (*it)->text(0);
    }
    names.sort();
    return names;
}

bool TestAppprojectBackup::repliesHandled(LinkedWindow &linked, int raw)
{
    linked.processor->reply("<temperature,0," + QByteArray::number(raw) + '>');
    const QString shown = QStringLiteral("Temp: ") + QString::number(double(ReplyText::temperatureCelsius(raw)), 'f', 2);
    return QTest::qWaitFor([&] { return linked.w->findChild<QLabel *>("labDevTemp")->text().startsWith(shown); });
}

QStringList TestAppprojectBackup::colourAndShieldDifferences(const FakeDeviceConfig &config)
{
    QStringList out;
    for (int wall = 0; wall < config.walls.size(); ++wall) {
        const FakeDeviceConfig::Wall &held = config.walls.at(wall);
        const WallInfo mine = Globals::getWallInfo(wall);
        if (mine.shieldHWidth != held.shieldH || mine.shieldVWidth != held.shieldV)
            out << QStringLiteral("wall %1 shields %2 / %3, processor %4 / %5").arg(wall).arg(mine.shieldHWidth)
                       .arg(mine.shieldVWidth).arg(held.shieldH).arg(held.shieldV);
        if (mine.screenList.size() != held.rows * held.columns) {
            out << QStringLiteral("wall %1 has %2 screens, processor %3").arg(wall).arg(mine.screenList.size())
                       .arg(held.rows * held.columns);
            continue;
        }
        for (int screen = 0; screen < mine.screenList.size(); ++screen) {
            const int *values = mine.screenList.at(screen).colorValues;
            const QVector<int> client(values, values + ScreenInfo::kColorValues);
            const QVector<int> processor = held.colours.value(screen, QVector<int>(ScreenInfo::kColorValues, 50));
            const auto text = [](const QVector<int> &v) {
                QStringList parts;
                for (int value : v)
                    parts << QString::number(value);
                return parts.join('/');
            };
            if (client != processor)
                out << QStringLiteral("wall %1 screen %2 colours %3, processor %4").arg(wall).arg(screen)
                           .arg(text(client), text(processor));
        }
    }
    return out;
}

// VideoWall 1 shown, the processor reports an input of VideoWall 2; then, while the switch to
// VideoWall 2 reads it, it reports an input of VideoWall 1 after every answer about VideoWall 2's
// inputs. Each name ends in its own wall's inputs, and the Source tree lists the names of the
// wall shown only.
void TestAppprojectBackup::inputNamesOfBothWallsDuringASwitch()
{
    FakeDeviceConfig config = eightInputs();
    config.walls[0].inputs[2].name = QStringLiteral("W1-Cam 20");
    config.walls[1].inputs[3].name = QStringLiteral("W2-Cam 6");
    const QByteArray firstWall = "<webinputmain,1,0,2,0,0," + FakeDevice::hexName(QStringLiteral("W1-Cam 20")).toLatin1()
        + ",1,1,4>";
    const QByteArray secondWall = "<webinputmain,1,1,3,0,0," + FakeDevice::hexName(QStringLiteral("W2-Cam 6")).toLatin1()
        + ",1,1,4>";
    config.extraAnswers.append({"<webget,webinputmain,1,1,", firstWall});
    LinkedWindow linked;
    Appproject &w = linkToProcessor(linked, config);
    // Renamed on the processor after the login's read: the store holds the old names.
    linked.device->config().walls[0].inputs[2].name = QStringLiteral("W1-Cam 20");
    QCOMPARE(w.getWorkState(), 0);
    const QStringList firstBefore = storedInputs(0);
    QVERIFY(!firstBefore.contains(QStringLiteral("W2-Cam 6")));

    linked.processor->reply(secondWall);
    QVERIFY(repliesHandled(linked, 500));
    QCOMPARE(storedInputs(0), firstBefore);
    QCOMPARE(storedInputs(1).value(3), QStringLiteral("W2-Cam 6"));
    QCOMPARE(sourceTree(w), storedInputs(0, true));

    switchWall(linked, 1);
    QVERIFY(repliesHandled(linked, 510));
    QStringList firstNow = firstBefore;
    firstNow[2] = QStringLiteral("W1-Cam 20");
    QCOMPARE(storedInputs(0), firstNow);
    QCOMPARE(storedInputs(1), deviceInputs(linked.device->config(), 1));
    QCOMPARE(sourceTree(w), storedInputs(1, true));

    switchWall(linked, 0);
    QVERIFY(repliesHandled(linked, 520));
    QCOMPARE(storedInputs(0), deviceInputs(linked.device->config(), 0));
    QCOMPARE(storedInputs(1), deviceInputs(linked.device->config(), 1));
    QCOMPARE(sourceTree(w), storedInputs(0, true));
    w.close();
    linked.tearDown();
}

void TestAppprojectBackup::importKeepsColourAndShields_data()
{
    QTest::addColumn<bool>("newLayout");
    QTest::newRow("backup of the same layouts") << false;
    QTest::newRow("backup laying VideoWall 2 out anew") << true;
}

// A backup exported before the operator set colours and shields on VideoWall 1, imported and
// accepted: the upload sends neither, and every wall's colours and shields in the client are
// what the processor holds. A wall the backup lays out anew starts both again on the processor.
void TestAppprojectBackup::importKeepsColourAndShields()
{
    QFETCH(bool, newLayout);
    LinkedWindow linked;
    Appproject &w = linkToProcessor(linked);
    // Both walls read.
    switchWall(linked, 1);
    switchWall(linked, 0);
    const BackupFile::StoreState mine = BackupFile::StoreState::capture();
    if (newLayout) {
        // Colours and shields of both walls in the backup; VideoWall 2 in two rows of two.
        WallInfo second = Globals::getWallInfo(1);
        second.rows = 2;
        second.columns = 2;
        Globals::setWallInfo(second, 1);
        Globals::setScreenInfoInit(1);
        for (int wall = 0; wall < 2; ++wall) {
            WallInfo rec = Globals::getWallInfo(wall);
            rec.shieldHWidth = 5 + wall;
            rec.shieldVWidth = 7 + wall;
            for (ScreenInfo &screen : rec.screenList)
                std::fill(std::begin(screen.colorValues), std::end(screen.colorValues), 70 + wall);
            Globals::setWallInfo(rec, wall);
        }
    }
    chosen = linked.root->filePath("AppInfo/before.datbak");
    QVERIFY(Globals::exportBackupToFile(chosen, {{}, {}, {}, {}}));
    mine.restore();

    // VideoWall 1: Brightness 33 on screen 1, Dark-Red 44 on screen 2, shields 20 / 10, sent.
    {
        CFGColorAdjust colour;
        colour.setScreenWallInit(0);
        colour.findChild<QSpinBox *>("spBrightness")->setValue(33);
        colour.findChild<QComboBox *>("cmbScreen")->setCurrentIndex(1);
        colour.findChild<QSpinBox *>("spDark_Red")->setValue(44);
        CFGShield shield;
        shield.setScreenWall(0);
        shield.findChild<QSpinBox *>("spShieldHWidth")->setValue(20);
        shield.findChild<QSpinBox *>("spShieldVWidth")->setValue(10);
        shield.findChild<QPushButton *>("btnScreenShieldOK")->click();
    }
    QVERIFY(linked.device->waitForCommand(QStringLiteral("<config,screen,shield,2,20,10>")));
    QCOMPARE(linked.device->config().walls.at(0).colours.value(1).value(3), 44);
    QCOMPARE(colourAndShieldDifferences(linked.device->config()), QStringList());

    linked.device->clearCommands();
    QSignalSpy uploaded(w.backupFlow()->upload(), &BackupUpload::finished);
    importWith(w, [](yzkImportPrev *preview) { preview->findChild<QPushButton *>("btnAImportToM")->click(); });
    QTRY_COMPARE(uploaded.count(), 1);
    w.findChild<QAbstractButton *>("pbtnUpdateWin")->click();
    QVERIFY(linked.device->waitForCommand(QStringLiteral("<webget,windata,1,%1>").arg(w.getWorkState())));
    const QStringList sent = linked.device->commands();
    QVERIFY2(!sent.filter(QStringLiteral("<config,screen,size,")).isEmpty(), qPrintable(sent.join(' ')));
    QCOMPARE(linked.device->config().walls.at(1).rows, newLayout ? 2 : 1);
    QCOMPARE(colourAndShieldDifferences(linked.device->config()), QStringList());
    QCOMPARE(Globals::getWallInfo(0).shieldHWidth, 20);
    QCOMPARE(Globals::getScreenInfo(0, 0).colorValues[ColorBrightness], 33);
    w.close();
    linked.tearDown();
}

QString TestAppprojectBackup::exportThroughButton(LinkedWindow &linked)
{
    chosen = linked.root->filePath("AppInfo/site.datbak");
    MsgBoxAnswerer boxes(true);
    linked.w->findChild<QAbstractButton *>("btnExportFile")->click();
    return boxes.texts.value(0);
}

// On VideoWall 2 of a processor the operator imports a backup, whose preview opens on Video
// Wall 1, and cancels it: the scene page lists VideoWall 2's scenes, and Load recalls the one of
// VideoWall 2 it names.
void TestAppprojectBackup::cancelledPreviewKeepsTheWallShownAndItsScenes()
{
    LinkedWindow linked;
    Appproject &w = linkToProcessor(linked);
    QCOMPARE(sceneRows(w), (QStringList{"Morning", "Night"}));
    switchWall(linked, 1);
    QCOMPARE(exportThroughButton(linked), QStringLiteral("The file is exported successfully!!!"));

    QString openedOn;
    importWith(w, [&](yzkImportPrev *preview) {
        openedOn = preview->findChild<QComboBox *>("cbxSpliceWall")->currentText();
        preview->findChild<QPushButton *>("pushButton_2")->click();
    });
    QCOMPARE(openedOn, QStringLiteral("Video Wall 1"));

    w.findChild<QAbstractButton *>("btnSpliceMode")->click();
    QCOMPARE(w.getWorkState(), 1);
    QCOMPARE(w.findChild<WorkArea *>()->getWallInfo().workIndex, 1);
    QCOMPARE(sceneRows(w), QStringList{"All"});
    linked.device->clearCommands();
    auto *table = w.findChild<QTableWidget *>("SpliceMode");
    qobject_cast<QPushButton *>(table->cellWidget(table->rowCount() - 1, 2))->click();
    QVERIFY(linked.device->waitForCommand(QStringLiteral("<load,mode,1,0>")));
    QCOMPARE(linked.device->commands().filter(QStringLiteral("<load,mode,")), QStringList{"<load,mode,1,0>"});
    w.close();
    linked.tearDown();
}

// What the processor reports while the preview is open (a window, an input's name) is on the
// canvas and in the store after the preview was cancelled.
void TestAppprojectBackup::repliesDuringPreviewAreKept()
{
    LinkedWindow linked;
    Appproject &w = linkToProcessor(linked);
    switchWall(linked, 1);
    WorkArea *canvas = w.findChild<WorkArea *>();
    QTRY_COMPARE(canvas->windowList(true).size(), 1);
    chosen = foreignBackup(3, {}, linked.root->filePath("AppInfo/other.datbak"));
    QVERIFY(!chosen.isEmpty());

    const QString renamed = QStringLiteral("Lobby camera");
    bool seen = false;
    importWith(w, [&](yzkImportPrev *preview) {
        linked.processor->reply("<windata,7,1,0,0,2000,100,2999,899,0,0,0,0,0,0>");
        linked.processor->reply("<webinputmain,1,1,0,0,0," + FakeDevice::hexName(renamed).toLatin1() + ",1,3,7>");
        linked.processor->reply("<temperature,0,550>");
        seen = QTest::qWaitFor([&] { return w.findChild<QLabel *>("labDevTemp")->text().startsWith("Temp: 42.40"); });
        preview->findChild<QPushButton *>("pushButton_2")->click();
    });
    QVERIFY(seen);

    QStringList ids;
    for (WorkWinFrame *win : canvas->windowList(true))
        ids << QString::number(win->getWindowInfo().winId);
    ids.sort();
    QCOMPARE(ids, (QStringList{"3", "7"}));
    QCOMPARE(Globals::getInputInfo(1, 0).name, renamed);
    QCOMPARE(Globals::spliceNumber, 2);
    w.close();
    linked.tearDown();
}

// A backup exported on VideoWall 2 of a processor with VideoWall 1 at 2 x 2 and VideoWall 2 at
// 1 x 3, with a scene of three windows saved on VideoWall 1 and one of two on VideoWall 2: the
// preview draws VideoWall 1 as read at login, two rows of two screens, and VideoWall 2 as one
// row of three screens with its scene's two windows; the import sends both walls.
void TestAppprojectBackup::previewDrawsTheBackupsWalls()
{
    FakeDeviceConfig config = FakeDeviceConfig::sample();
    config.walls[0].windows.append({4, 1, QRect(0, 1080, 1920, 1080), 0});
    config.walls[1].windows.append({5, 0, QRect(1920, 0, 3840, 1080), 0});
    LinkedWindow linked;
    Appproject &w = linkToProcessor(linked, config);
    WorkArea *canvas = w.findChild<WorkArea *>();
    QTRY_COMPARE(canvas->windowList(true).size(), 3);
    saveScene(w);
    switchWall(linked, 1);
    QTRY_COMPARE(canvas->windowList(true).size(), 2);
    saveScene(w);
    const QStringList secondWallScenes = sceneRows(w);
    QCOMPARE(secondWallScenes.size(), 2);
    QCOMPARE(exportThroughButton(linked), QStringLiteral("The file is exported successfully!!!"));
    linked.device->clearCommands();

    QStringList seen;
    const QStringList boxes = importWith(w, [&](yzkImportPrev *preview) {
        auto *walls = preview->findChild<QComboBox *>("cbxSpliceWall");
        auto *scenes = preview->findChild<QListWidget *>("listvModeView");
        auto *dash = preview->findChild<QLabel *>("lblDashBox");
        auto *note = dash->findChild<QLabel *>("lblNotRead");
        const auto shown = [&] {
            QList<QRect> rects;
            for (QWidget *box : dash->findChildren<QWidget *>("previewwin", Qt::FindDirectChildrenOnly)) {
                if (!box->isHidden())
                    rects << box->geometry();
            }
            return rects;
        };
        // Solid lines (the frame and the screen borders), counted across and down.
        const auto lines = [&] {
            const QImage picture = dash->pixmap(Qt::ReturnByValue).toImage();
            const auto dark = [&](int x, int y) {
                const QRgb p = picture.pixel(x, y);
                return qAlpha(p) > 128 && qGray(p) < 64;
            };
            int across = 0;
            int down = 0;
            for (int x = 0; x < picture.width(); ++x) {
                int n = 0;
                for (int y = 0; y < picture.height(); ++y)
                    n += dark(x, y);
                across += n == picture.height();
            }
            for (int y = 0; y < picture.height(); ++y) {
                int n = 0;
                for (int x = 0; x < picture.width(); ++x)
                    n += dark(x, y);
                down += n == picture.width();
            }
            return QStringLiteral("solid lines across %1, down %2").arg(across).arg(down);
        };
        // Video Wall 1: read at login, two rows of two screens.
        seen << walls->currentText();
        if (note && note->isVisible())
            seen << "wall 1 said to be unread";
        seen << lines();
        // Video Wall 2: three screens in a row, and the saved scene's two windows.
        walls->setCurrentIndex(1);
        seen << walls->currentText();
        if (note && note->isVisible())
            seen << "wall 2 said to be unread";
        seen << lines();
        QListWidgetItem *saved = scenes->item(1);
        QTest::mouseClick(scenes->viewport(), Qt::LeftButton, {}, scenes->visualItemRect(saved).center());
        const int W = dash->width();
        const int H = dash->height();
        const QList<QRect> expected = {QRect(QPoint(100 * W / 5760, 100 * H / 1080), QPoint(899 * W / 5760, 699 * H / 1080)),
                                       QRect(QPoint(1920 * W / 5760, 0), QPoint(5759 * W / 5760, 1079 * H / 1080))};
        seen << saved->text() + (shown() == expected ? " drawn" : " not drawn");
        preview->findChild<QPushButton *>("btnAImportToM")->click();
    });

    // Across: the frame's two edges and the borders between the columns; down: the frame's
    // edges and the borders between the rows.
    QCOMPARE(seen, (QStringList{"Video Wall 1", "solid lines across 3, down 3", "Video Wall 2",
                                "solid lines across 4, down 2", secondWallScenes.at(1) + " drawn"}));
    QVERIFY2(boxes.filter(QStringLiteral("Not imported")).isEmpty(), qPrintable(boxes.join(" | ")));
    w.findChild<QAbstractButton *>("pbtnUpdateWin")->click();
    QVERIFY(linked.device->waitForCommand(QStringLiteral("<webget,windata,1,%1>").arg(w.getWorkState())));
    const QStringList sent = linked.device->commands();
    QVERIFY2(!sent.filter(QStringLiteral("<webset,webinput,1,1,")).isEmpty(), qPrintable(sent.join(' ')));
    QVERIFY2(!sent.filter(QStringLiteral("<webset,webinput,1,0,")).isEmpty(), qPrintable(sent.join(' ')));
    w.close();
    linked.tearDown();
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
