#include <QTest>

#include "tests/app/wallreadkit.h"
#include "tests/app/msgboxanswer.h"
#include "app/wallread.h"
#include "link/linkreach.h"
#include "matrix/matrixmodel.h"
#include "matrix/monitormodel.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "model/scenepictures.h"
#include "model/statefiles.h"
#include "model/streamutil.h"
#include "wall/workarea.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QVector>
#include <QTableWidget>

// What only the client holds of a scene (its windows, its picture and the picture's file) against
// the processor's word: the scene list's refresh button, a scene set aside by a read and reported
// again on its own, a scene deleted on any page. Every picture file is named by a stored scene and
// every picture a scene names is there. After a restart the canvas shows the wall's stored windows
// until the read replaces them.
class tst_HeldScenes : public QObject, private WallReadKit
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init() { QVERIFY(startTwoWalls()); }
    void cleanup() { QVERIFY(tearDownChecked()); }

    void refreshButtonKeepsWhatTheClientHolds_data();
    void refreshButtonKeepsWhatTheClientHolds();
    void sceneRefreshTakesASceneOffOnTwoLists_data();
    void sceneRefreshTakesASceneOffOnTwoLists();
    void setAsideSceneReportedLive_data();
    void setAsideSceneReportedLive();
    void deletedSceneTakesItsPicture_data();
    void deletedSceneTakesItsPicture();
    void restartShowsTheStoredWindowsUntilTheRead();

private:
    // Linked, both walls read, wall 0 shown; scene 6 "Late" saved with the canvas's two windows and
    // a picture, and the processor holds it.
    bool withLateScene();
    ModeInfo late;
};

namespace {

const QString kLate = QStringLiteral("Late");

QList<QList<ModeInfo>> wallSceneFile(const char *file)
{
    QList<QList<ModeInfo>> lists;
    SceneLists::readSceneFile(ProgramRoot::filePath(QLatin1String(file)), lists, "test", QString());
    return lists;
}

QList<ExternModeInfo> pageSceneFile(const char *file)
{
    QList<ExternModeInfo> scenes;
    SafeFile::readStream(ProgramRoot::filePath(QLatin1String(file)), [&](QDataStream &in) {
        in.setVersion(QDataStream::Qt_5_2);
        StreamUtil::readList(in, scenes);
    }, "test", QString());
    return scenes;
}

// Wall `wall`'s scene `number` in a file of the wall-scene form; number 0 when there is none.
ModeInfo storedScene(const char *file, int wall, int number)
{
    for (const ModeInfo &m : wallSceneFile(file).value(wall)) {
        if (m.number == number)
            return m;
    }
    return ModeInfo();
}

QStringList storedNames(int wall)
{
    QStringList names;
    for (const ModeInfo &m : wallSceneFile(ScenePictures::kWallSceneFile).value(wall))
        names << m.name;
    return names;
}

QString fileName(const QString &picture)
{
    return picture.mid(picture.lastIndexOf(QLatin1Char('/')) + 1).toLower();
}

// The picture files in the program folder.
QSet<QString> pictureFiles()
{
    QSet<QString> files;
    for (const QString &f : QDir(ProgramRoot::filePath(QStringLiteral("AppInfo/Snapshoot"))).entryList(QDir::Files))
        files << f.toLower();
    return files;
}

// The pictures the stored scenes name: the walls', those set aside, the monitor's and the matrix's.
QSet<QString> namedPictures()
{
    QSet<QString> named;
    for (const char *file : {ScenePictures::kWallSceneFile, ScenePictures::kAsideSceneFile})
        for (const QList<ModeInfo> &wall : wallSceneFile(file))
            for (const ModeInfo &m : wall)
                if (!m.picPath.isEmpty())
                    named << fileName(m.picPath);
    for (const char *file : {ScenePictures::kMonitorSceneFile, ScenePictures::kMatrixSceneFile})
        for (const ExternModeInfo &m : pageSceneFile(file))
            if (!m.picPath.isEmpty())
                named << fileName(m.picPath);
    return named;
}

// The names on the scene table's buttons, row by row.
QStringList tableNames(QWidget *window)
{
    QStringList names;
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("SpliceMode"));
    for (int row = 0; row < table->rowCount(); ++row) {
        if (auto *name = qobject_cast<QPushButton *>(table->cellWidget(row, 1)))
            names << name->text();
    }
    return names;
}

QByteArray liveSceneReport(int wall, int number, const QString &name)
{
    return QStringLiteral("<webmode,0,%1,%2,1,%3>").arg(wall).arg(number - 1).arg(FakeDevice::hexName(name)).toLatin1();
}

} // namespace

bool tst_HeldScenes::withLateScene()
{
    if (!connectAndReadBothWalls() || !w->findChild<WorkArea *>()->saveMode(6, kLate))
        return false;
    // Its name is the save's last text.
    const QString named = QStringLiteral("<websave,webmodename,1,0,5,%1>").arg(FakeDevice::hexName(kLate));
    if (!device->waitForCommand(named, 10000) || device->config().walls.at(0).scenes.size() != 3)
        return false;
    w->setSpliceModeInit();
    late = storedScene(ScenePictures::kWallSceneFile, 0, 6);
    return late.name == kLate && late.winList.size() == 2 && !late.picPath.isEmpty()
        && QFile::exists(ProgramRoot::filePath(late.picPath)) && pictureFiles() == namedPictures();
}

void tst_HeldScenes::refreshButtonKeepsWhatTheClientHolds_data()
{
    QTest::addColumn<QString>("listedAs");
    QTest::newRow("listed again") << kLate;
    QTest::newRow("not listed") << QString();
    QTest::newRow("another scene under its number") << QStringLiteral("Other");
}

// The refresh button asks the processor for the wall's scenes again: each scene it lists under
// the same number and name keeps its windows and picture; one it does not list is set aside whole
// and comes back when it is listed again; another scene under the number replaces it, and the
// picture goes with it.
void tst_HeldScenes::refreshButtonKeepsWhatTheClientHolds()
{
    QFETCH(QString, listedAs);
    QVERIFY(withLateScene());
    const ModeInfo morning = storedScene(ScenePictures::kWallSceneFile, 0, 1);
    QList<FakeDeviceConfig::Scene> &scenes = device->config().walls[0].scenes;
    const FakeDeviceConfig::Scene held = scenes.last();
    if (listedAs.isEmpty())
        scenes.removeLast();
    else
        scenes.last().name = listedAs;
    QStringList listed;
    for (const FakeDeviceConfig::Scene &s : scenes)
        listed << s.name;

    auto *refresh = w->findChild<QAbstractButton *>(QStringLiteral("pbtnUpdateModel"));
    const QStringList before = storedNames(0);
    refresh->click();
    // The list stays while the processor answers; it follows the lists at their end.
    QCOMPARE(storedNames(0), before);
    QCOMPARE(tableNames(w), before);
    QVERIFY(askedAndItsAnswersHandled());
    QCOMPARE(storedNames(0), listed);
    QCOMPARE(tableNames(w), listed);

    const ModeInfo now = storedScene(ScenePictures::kWallSceneFile, 0, 6);
    const ModeInfo aside = storedScene(ScenePictures::kAsideSceneFile, 0, 6);
    if (listedAs == kLate) {
        QCOMPARE(now.winList.size(), 2);
        QCOMPARE(now.picPath, late.picPath);
        QCOMPARE(aside.number, 0);
    } else if (listedAs.isEmpty()) {
        QCOMPARE(now.number, 0);
        QCOMPARE(aside.name, kLate);
        QCOMPARE(aside.winList.size(), 2);
        QCOMPARE(aside.picPath, late.picPath);
    } else {
        QCOMPARE(now.name, listedAs);
        QCOMPARE(now.winList.size(), 0);
        QVERIFY(now.picPath.isEmpty());
        QCOMPARE(aside.number, 0);
    }
    QCOMPARE(QFile::exists(ProgramRoot::filePath(late.picPath)), listedAs != QStringLiteral("Other"));
    // The scenes the processor lists as before keep what the client held of them.
    QCOMPARE(storedScene(ScenePictures::kWallSceneFile, 0, 1).winList.size(), morning.winList.size());
    QCOMPARE(pictureFiles(), namedPictures());

    if (listedAs.isEmpty()) {
        // Listed again: it comes back whole at the next press.
        scenes.append(held);
        refresh->click();
        listed << kLate;
        QVERIFY(askedAndItsAnswersHandled());
        QCOMPARE(storedNames(0), listed);
        QCOMPARE(storedScene(ScenePictures::kWallSceneFile, 0, 6).winList.size(), 2);
        QCOMPARE(storedScene(ScenePictures::kWallSceneFile, 0, 6).picPath, late.picPath);
        QCOMPARE(storedScene(ScenePictures::kAsideSceneFile, 0, 6).number, 0);
        QCOMPARE(pictureFiles(), namedPictures());
    }
}

void tst_HeldScenes::sceneRefreshTakesASceneOffOnTwoLists_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("lists");
    QTest::addColumn<QStringList>("kept");
    const QStringList all{QStringLiteral("Morning"), QStringLiteral("Night"), kLate};
    const QStringList withoutLate{QStringLiteral("Morning"), QStringLiteral("Night")};
    QTest::newRow("every report came") << QString() << 1 << all;
    QTest::newRow("one report lost") << QStringLiteral("lose Late") << 2 << all;
    QTest::newRow("the report lost from both lists") << QStringLiteral("lose Late twice") << 2 << withoutLate;
    QTest::newRow("deleted at the processor") << QStringLiteral("deleted at the processor") << 2 << withoutLate;
    QTest::newRow("saved by the operator meanwhile") << QStringLiteral("operator saves Night as Evening") << 1
                                                    << QStringList{QStringLiteral("Morning"), QStringLiteral("Evening"), kLate};
    QTest::newRow("deleted by the operator meanwhile") << QStringLiteral("operator deletes Late") << 1 << withoutLate;
    QTest::newRow("lost, then deleted by the operator") << QStringLiteral("lose Late, operator deletes it") << 1
                                                        << withoutLate;
}

// The scene list's refresh button keeps a read's list rule: a scene goes only when two lists
// leave it out, and then what the client holds of it (its windows and picture) is set aside; a
// scene the operator saved or deleted while the processor answered stays as the operator left it.
void tst_HeldScenes::sceneRefreshTakesASceneOffOnTwoLists()
{
    QFETCH(QString, fault);
    QFETCH(int, lists);
    QFETCH(QStringList, kept);
    QVERIFY(withLateScene());
    QVERIFY(settle());
    device->clearCommands();
    const QByteArray lateReport = "<webmode,1,0,5,";
    const bool operatorActs = fault.contains(QLatin1String("operator"));
    if (fault.startsWith(QLatin1String("lose Late twice")))
        device->dropFrames(lateReport, 2);
    else if (fault.startsWith(QLatin1String("lose Late")))
        device->dropNextFrame(lateReport);
    else if (fault == QLatin1String("deleted at the processor"))
        device->config().walls[0].scenes.removeLast();
    if (operatorActs)
        device->holdAnswersFrom("<webget,webmode,1,0>", 0);
    w->findChild<QAbstractButton *>(QStringLiteral("pbtnUpdateModel"))->click();
    if (operatorActs) {
        QVERIFY(device->waitForCommand(QStringLiteral("<webget,webmode,1,0>")));
        // The operator's edit reaches the processor after the list was answered.
        if (fault.contains(QLatin1String("saves"))) {
            MsgBoxAnswerer replace(true);
            QVERIFY(canvas()->saveMode(3, QStringLiteral("Evening")));
            QVERIFY(device->waitForCommand(
                QStringLiteral("<websave,webmodename,1,0,2,%1>").arg(FakeDevice::hexName(QStringLiteral("Evening"))), 10000));
        } else {
            auto *table = w->findChild<QTableWidget *>(QStringLiteral("SpliceMode"));
            const int row = tableNames(w).indexOf(kLate);
            QVERIFY(row >= 0);
            MsgBoxAnswerer yes(true);
            qobject_cast<QPushButton *>(table->cellWidget(row, 3))->click();
            QVERIFY(QTest::qWaitFor([this] { return device->config().walls.at(0).scenes.size() == 2; }, 10000));
        }
        device->releaseAnswers();
    }
    QVERIFY(askedAndItsAnswersHandled());
    QCOMPARE(storedNames(0), kept);
    QCOMPARE(tableNames(w), kept);
    // The list, each time followed by the read's fence.
    QCOMPARE(device->commands().count(QStringLiteral("<webget,webmode,1,0>")), lists);
    QCOMPARE(device->commands().count(QStringLiteral("<webget,matrix,1,0>")), lists);
    // What only the client holds is kept: with the scene, or set aside when the processor left it
    // out of two lists; the operator's delete takes it.
    const ModeInfo now = storedScene(ScenePictures::kWallSceneFile, 0, 6);
    const ModeInfo aside = storedScene(ScenePictures::kAsideSceneFile, 0, 6);
    if (kept.contains(kLate)) {
        QCOMPARE(now.winList.size(), 2);
        QCOMPARE(now.picPath, late.picPath);
    } else if (!operatorActs) {
        QCOMPARE(aside.name, kLate);
        QCOMPARE(aside.winList.size(), 2);
        QCOMPARE(aside.picPath, late.picPath);
    } else {
        QCOMPARE(aside.number, 0);
    }
    QCOMPARE(QFile::exists(ProgramRoot::filePath(late.picPath)), !operatorActs || kept.contains(kLate));
    QCOMPARE(storedScene(ScenePictures::kWallSceneFile, 0, 1).name, QStringLiteral("Morning"));
    QCOMPARE(pictureFiles(), namedPictures());
}

void tst_HeldScenes::setAsideSceneReportedLive_data()
{
    QTest::addColumn<QString>("reportedAs");
    QTest::newRow("the same scene") << kLate;
    QTest::newRow("another scene under its number") << QStringLiteral("Other");
}

// A scene a read set aside, reported again by the processor on its own (outside a read): under its
// name it comes back with its windows and picture, and the next read keeps them; another scene
// under the number replaces it, and its picture goes.
void tst_HeldScenes::setAsideSceneReportedLive()
{
    QFETCH(QString, reportedAs);
    QVERIFY(withLateScene());
    FakeDeviceConfig::Scene held = device->config().walls[0].scenes.takeLast();
    QVERIFY(clickWall(1));
    QVERIFY(clickWall(0));
    QTRY_COMPARE(storedNames(0), QStringList({QStringLiteral("Morning"), QStringLiteral("Night")}));
    QCOMPARE(storedScene(ScenePictures::kAsideSceneFile, 0, 6).winList.size(), 2);
    QVERIFY(QFile::exists(ProgramRoot::filePath(late.picPath)));

    // The processor has it again, and says so on its own.
    held.name = reportedAs;
    device->config().walls[0].scenes.append(held);
    processor->reply(liveSceneReport(0, 6, reportedAs));
    QTRY_COMPARE(storedNames(0), QStringList({QStringLiteral("Morning"), QStringLiteral("Night"), reportedAs}));
    QTRY_COMPARE(tableNames(w), storedNames(0));
    const bool same = reportedAs == kLate;
    QCOMPARE(storedScene(ScenePictures::kWallSceneFile, 0, 6).winList.size(), same ? 2 : 0);
    QCOMPARE(storedScene(ScenePictures::kWallSceneFile, 0, 6).picPath, same ? late.picPath : QString());
    QCOMPARE(storedScene(ScenePictures::kAsideSceneFile, 0, 6).number, 0);
    QCOMPARE(QFile::exists(ProgramRoot::filePath(late.picPath)), same);
    QCOMPARE(pictureFiles(), namedPictures());

    // The next read lists it: nothing changes.
    QVERIFY(clickWall(1));
    QVERIFY(clickWall(0));
    QVERIFY(settle());
    QCOMPARE(storedNames(0), QStringList({QStringLiteral("Morning"), QStringLiteral("Night"), reportedAs}));
    QCOMPARE(storedScene(ScenePictures::kWallSceneFile, 0, 6).winList.size(), same ? 2 : 0);
    QCOMPARE(storedScene(ScenePictures::kWallSceneFile, 0, 6).picPath, same ? late.picPath : QString());
    QCOMPARE(QFile::exists(ProgramRoot::filePath(late.picPath)), same);
    QCOMPARE(pictureFiles(), namedPictures());
}

void tst_HeldScenes::deletedSceneTakesItsPicture_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("namedByMonitor");
    QTest::newRow("a wall's scene") << QStringLiteral("wall") << false;
    QTest::newRow("a wall's scene whose picture a monitor scene names") << QStringLiteral("wall") << true;
    QTest::newRow("the monitor page's scene") << QStringLiteral("monitor") << false;
    QTest::newRow("the matrix page's scene") << QStringLiteral("matrix") << false;
    QTest::newRow("a wall's scenes, its screens rebuilt by a dialog") << QStringLiteral("rebuilt") << false;
}

// A scene deleted takes its picture file with it, on the wall (also when a dialog rebuilt the
// wall's screens and its scenes go) and on the monitor and matrix pages, each of which names its
// own pictures; a picture another stored scene still names stays.
void tst_HeldScenes::deletedSceneTakesItsPicture()
{
    QFETCH(QString, page);
    QFETCH(bool, namedByMonitor);
    QVERIFY(withLateScene());
    enableExternPages();
    Globals::monitorList = {ExternInfo()};
    auto *monitor = w->findChild<MonitorModel *>();
    auto *matrix = w->findChild<MatrixModel *>();
    QVERIFY(monitor && matrix);
    // Each page's picture is taken of the page as it is laid out.
    monitor->resize(320, 180);
    matrix->resize(320, 180);
    monitor->saveMonitorMode(2, QStringLiteral("Desk"));
    matrix->saveMatrixMode(QStringLiteral("Patch"));
    const ExternModeInfo desk = pageSceneFile(ScenePictures::kMonitorSceneFile).value(0);
    const ExternModeInfo patch = pageSceneFile(ScenePictures::kMatrixSceneFile).value(0);
    QCOMPARE(desk.name, QStringLiteral("Desk"));
    QCOMPARE(patch.name, QStringLiteral("Patch"));
    QVERIFY(!desk.picPath.isEmpty() && !patch.picPath.isEmpty());
    QCOMPARE(pictureFiles().size(), 3);
    QCOMPARE(pictureFiles(), namedPictures());
    if (namedByMonitor) {
        // A monitor scene names the wall scene's picture (as after the wall count changed).
        QList<ExternModeInfo> scenes = pageSceneFile(ScenePictures::kMonitorSceneFile);
        ExternModeInfo second = scenes.first();
        second.number = 3;
        second.picPath = late.picPath;
        scenes << second;
        QVERIFY(SafeFile::writeStream(ProgramRoot::filePath(QLatin1String(ScenePictures::kMonitorSceneFile)),
                                      [&](QDataStream &out) {
                                          out.setVersion(QDataStream::Qt_5_2);
                                          StreamUtil::writeList(out, scenes);
                                      }, "test", QString()));
        monitor->loadModeFile();
    }

    QString gone;
    if (page == QLatin1String("wall")) {
        auto *table = w->findChild<QTableWidget *>(QStringLiteral("SpliceMode"));
        const int row = tableNames(w).indexOf(kLate);
        QVERIFY(row >= 0);
        MsgBoxAnswerer boxes(true);
        qobject_cast<QPushButton *>(table->cellWidget(row, 3))->click();
        QCOMPARE(storedScene(ScenePictures::kWallSceneFile, 0, 6).number, 0);
        gone = late.picPath;
    } else if (page == QLatin1String("rebuilt")) {
        w->setNewWorkSpace(0);
        QCOMPARE(storedNames(0), QStringList());
        gone = late.picPath;
    } else if (page == QLatin1String("monitor")) {
        monitor->deleteMode(desk.number);
        QCOMPARE(pageSceneFile(ScenePictures::kMonitorSceneFile).size(), 0);
        gone = desk.picPath;
    } else {
        matrix->deleteMode(patch.number);
        QCOMPARE(pageSceneFile(ScenePictures::kMatrixSceneFile).size(), 0);
        gone = patch.picPath;
    }
    QCOMPARE(QFile::exists(ProgramRoot::filePath(gone)), namedByMonitor);
    for (const QString &other : {late.picPath, desk.picPath, patch.picPath}) {
        if (other != gone)
            QVERIFY2(QFile::exists(ProgramRoot::filePath(other)), qPrintable(other));
    }
    QCOMPARE(pictureFiles(), namedPictures());
}

// After a restart the canvas shows the windows the state files hold of the wall shown, all
// through a slow first read, until the read's own replace them.
void tst_HeldScenes::restartShowsTheStoredWindowsUntilTheRead()
{
    QVERIFY(connectAndReadBothWalls());
    const int stored = canvas()->windowList(true).size();
    QCOMPARE(stored, 2);
    // The processor's wall 0 has one window by now.
    device->config().walls[0].windows = {{5, 1, QRect(0, 0, 1920, 1080), 0}};

    w->close();
    driven.reset();
    w = nullptr;
    StateFiles::WorkInfoData data;
    QCOMPARE(SafeFile::readStream(StateFiles::workInfoPath(), [&](QDataStream &s) { StateFiles::readWorkInfo(s, data); },
                                  "test", QString()),
             SafeFile::ReadResult::Ok);
    QCOMPARE(data.walls.value(0).winList.size(), stored);
    QVERIFY(buildSuperWindow());
    QCOMPARE(canvas()->windowList(true).size(), stored);

    // Each query of the read is a moment of it: what the canvas shows then.
    QList<int> shown;
    QObject scope;
    connect(device.get(), &FakeDevice::commandArrived, &scope, [&](const QString &) {
        if (w && readRunning())
            shown << canvas()->windowList(true).size();
    });
    device->setPaceMs(150);
    finished = 0;
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd(600000));
    QVERIFY(shown.size() > 5);
    QCOMPARE(shown, QVector<int>(shown.size(), stored).toList());
    QTRY_COMPARE(canvas()->windowList(true).size(), 1);
    QVERIFY(Globals::isWallRead(0));
}

QTEST_MAIN(tst_HeldScenes)
#include "tst_heldscenes.moc"
