#include <QTest>

#include "tests/app/dialogwatch.h"
#include "tests/app/wallreadkit.h"
#include "app/wallread.h"
#include "model/programroot.h"
#include "wall/savemodedialog.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <memory>

// A wall's read while the operator and the processor go on: what the operator does during the
// read stands after it, the wall read follows the wall current, another wall's reports are kept,
// and a scene report lost on the way deletes nothing only the client holds.
class tst_ReadDuringWork : public QObject, private WallReadKit
{
    Q_OBJECT

public:
    enum Action { SaveScene, RenameScene, DeleteScene, RenameOtherWall, RenameInput, PressOtherWall, Discon };
    Q_ENUM(Action)

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void operatorActsDuringARead_data();
    void operatorActsDuringARead();
    void processorMakesAnotherWallCurrentDuringARead();
    void anotherWallsReportDuringACutRead_data();
    void anotherWallsReportDuringACutRead();
    void lostSceneReportDeletesNothing();

private:
    // Confirms the next scene-name dialog with `name`.
    void answerSceneName(const QString &name);
    void perform(Action action);
    QStringList processorScenes(int wall) const;

    std::unique_ptr<QObject> dialogScope;
    int renamedChannel = -1;
};

Q_DECLARE_METATYPE(tst_ReadDuringWork::Action)

namespace {

const QString kRaceName = QStringLiteral("Race1");
const QString kRenamed = QStringLiteral("Renamed");
const QString kInputName = QStringLiteral("Desk A");
const QString kWall0Name = QStringLiteral("Lobby");

QStringList sceneNames(const QList<ModeInfo> &scenes)
{
    QStringList out;
    for (const ModeInfo &m : scenes)
        out << QStringLiteral("%1 %2").arg(m.number).arg(m.name);
    return out;
}

} // namespace

void tst_ReadDuringWork::init()
{
    QVERIFY(startTwoWalls());
    dialogScope.reset(new QObject);
}

void tst_ReadDuringWork::cleanup()
{
    dialogScope.reset();
    // No event loop ran while a read was written.
    QVERIFY(tearDownChecked());
}

void tst_ReadDuringWork::answerSceneName(const QString &name)
{
    auto *poll = new QTimer(dialogScope.get());
    connect(poll, &QTimer::timeout, dialogScope.get(), [poll, name] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<SaveModeDialog *>(top); d && d->isVisible()) {
                poll->stop();
                d->findChild<QLineEdit *>(QStringLiteral("editModeName"))->setText(name);
                d->findChild<QPushButton *>(QStringLiteral("btnConfrim"))->click();
                return;
            }
        }
    });
    poll->start(5);
}

QStringList tst_ReadDuringWork::processorScenes(int wall) const
{
    QStringList out;
    for (const FakeDeviceConfig::Scene &s : device->config().walls.at(wall).scenes)
        out << QStringLiteral("%1 %2").arg(s.number + 1).arg(s.name);
    return out;
}

void tst_ReadDuringWork::perform(Action action)
{
    QTableWidget *table = w->findChild<QTableWidget *>(QStringLiteral("SpliceMode"));
    switch (action) {
    case SaveScene:
        answerSceneName(kRaceName);
        w->findChild<QAbstractButton *>(QStringLiteral("btnSaveMode"))->click();
        return;
    case RenameScene:
        answerSceneName(kRenamed);
        qobject_cast<QPushButton *>(table->cellWidget(0, 1))->click();
        return;
    case DeleteScene: {
        MsgBoxAnswerer boxes(true);
        qobject_cast<QPushButton *>(table->cellWidget(0, 3))->click();
        return;
    }
    case RenameOtherWall:
        // As the Function dialog names it.
        Globals::setWallName(0, kWall0Name);
        return;
    case RenameInput: {
        // The first input the Source tree lists, renamed in place.
        QTreeWidgetItem *item = nullptr;
        for (QTreeWidgetItemIterator it(w->findChild<QTreeWidget *>(QStringLiteral("SpliceInput"))); *it && !item; ++it) {
            if ((*it)->parent() && (*it)->text(1) != QLatin1String("-1"))
                item = *it;
        }
        QVERIFY(item);
        renamedChannel = item->text(1).toInt();
        item->setText(0, kInputName);
        return;
    }
    case PressOtherWall:
        pressWall(0);
        return;
    case Discon:
        w->findChild<QAbstractButton *>(QStringLiteral("btnDisconnect"))->click();
        return;
    }
}

void tst_ReadDuringWork::operatorActsDuringARead_data()
{
    QTest::addColumn<QByteArray>("holdAt");
    QTest::addColumn<int>("passed");
    QTest::addColumn<Action>("action");
    const struct
    {
        const char *name;
        const char *holdAt;
        int passed;
    } moments[] = {
        {"after websplitnum", "<webget,websplitnum", 1},
        {"after webscreennum", "<webget,webscreennum", 1},
        {"among the window answers", "<webget,windata", 1},
    };
    const QMetaEnum actions = QMetaEnum::fromType<Action>();
    for (const auto &m : moments) {
        for (int a = 0; a < actions.keyCount(); ++a)
            QTest::addRow("%s, %s", actions.key(a), m.name) << QByteArray(m.holdAt) << m.passed
                                                            << Action(actions.value(a));
    }
}

// VideoWall 2 is read while its processor is caught at a moment of its answers; the operator acts
// meanwhile. After the read, the action's effect is in the store and on the processor as sent,
// and the wall shown is the wall the processor has current.
void tst_ReadDuringWork::operatorActsDuringARead()
{
    QFETCH(QByteArray, holdAt);
    QFETCH(int, passed);
    QFETCH(Action, action);
    QVERIFY(connectAndReadBothWalls());
    const ModeInfo all = sceneNamed(1, QStringLiteral("All"));
    QCOMPARE(all.number, 1);
    const QStringList wall1Before = sceneNames(canvas()->getWallModeList().value(1));

    device->clearCommands();
    device->holdAnswersFrom(holdAt, passed);
    pressWall(1);
    QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000));
    QVERIFY(waitForRepliesSoFar());
    QCOMPARE(w->getWorkState(), 1);
    perform(action);
    if (action != Discon)
        QVERIFY(waitForRepliesSoFar());
    device->releaseAnswers();
    if (action == Discon) {
        QVERIFY(!readRunning());
        QCOMPARE(sceneNames(canvas()->getWallModeList().value(1)), wall1Before);
        return;
    }
    QVERIFY(settle());

    // The wall shown is the processor's, and the canvas shows its windows.
    QCOMPARE(w->getWorkState(), device->config().currentWall);
    QCOMPARE(canvas()->getWallInfo().workIndex, w->getWorkState());
    QVERIFY(Globals::isWallRead(w->getWorkState()));
    const FakeDeviceConfig::Wall &shown = device->config().walls.at(w->getWorkState());
    QCOMPARE(canvas()->windowList(true).size(), shown.windows.size());

    const QStringList scenes = sceneNames(canvas()->getWallModeList().value(1));
    switch (action) {
    case SaveScene: {
        QVERIFY2(scenes.contains(QStringLiteral("2 ") + kRaceName), qPrintable(scenes.join(", ")));
        QVERIFY(processorScenes(1).contains(QStringLiteral("2 ") + kRaceName));
        const ModeInfo race = sceneNamed(1, kRaceName);
        QCOMPARE(race.winList.size(), 2);
        QVERIFY(QFile::exists(ProgramRoot::filePath(race.picPath)));
        QCOMPARE(scenes, processorScenes(1));
        break;
    }
    case RenameScene: {
        QCOMPARE(scenes, QStringList{QStringLiteral("1 ") + kRenamed});
        QCOMPARE(processorScenes(1), scenes);
        // The same scene, renamed: it keeps its windows and picture.
        const ModeInfo renamed = sceneNamed(1, kRenamed);
        QCOMPARE(renamed.winList.size(), all.winList.size());
        QCOMPARE(renamed.picPath, all.picPath);
        break;
    }
    case DeleteScene:
        QCOMPARE(scenes, QStringList());
        QCOMPARE(processorScenes(1), QStringList());
        break;
    case RenameOtherWall:
        QCOMPARE(Globals::getWallInfo(0).name, kWall0Name);
        break;
    case RenameInput:
        QCOMPARE(Globals::getInputInfo(1, renamedChannel).name, kInputName);
        QCOMPARE(device->config().walls.at(1).inputs.at(renamedChannel).name, kInputName);
        break;
    case PressOtherWall: {
        // Wall 1 left, wall 0 read whole after the press.
        QCOMPARE(w->getWorkState(), 0);
        const QStringList asked = device->commandsFrom(QStringLiteral("<load,current,0>"));
        QVERIFY2(asked.contains(QStringLiteral("<webget,webscreennum,1,0>")), qPrintable(asked.join(" ")));
        QVERIFY2(asked.contains(QStringLiteral("<webget,windata,1,0>")), qPrintable(asked.join(" ")));
        break;
    }
    case Discon:
        break;
    }
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
}

// The processor makes VideoWall 2 current while VideoWall 1 is read: the read is dropped, VideoWall
// 2 is shown and read whole, and the canvas's windows are VideoWall 2's.
void tst_ReadDuringWork::processorMakesAnotherWallCurrentDuringARead()
{
    QVERIFY(connectAndReadBothWalls());
    device->holdAnswersFrom("<webget,webscreennum", 1);
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000));
    QVERIFY(readRunning());
    device->config().currentWall = 1;
    device->clearCommands();
    processor->reply("<webcurrensplit,1,1>");
    QVERIFY(device->waitForCommand(QStringLiteral("<webget,websplitnum,1>"), 20000));
    QCOMPARE(w->getWorkState(), 1);
    device->releaseAnswers();
    QVERIFY(settle());
    QCOMPARE(w->getWorkState(), 1);
    QCOMPARE(canvas()->getWallInfo().workIndex, 1);
    QVERIFY(device->commands().contains(QStringLiteral("<webget,windata,1,1>")));
    QList<int> ids;
    for (const StoreWinInfo &win : canvas()->storedWindows())
        ids << win.winInfo.winId;
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (QList<int>{3, 4}));
    // Nothing was sent that would change the current wall back.
    QVERIFY(!device->commands().contains(QStringLiteral("<load,current,0>")));
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
}

void tst_ReadDuringWork::anotherWallsReportDuringACutRead_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QString>("fact");
    const QString name = FakeDevice::hexName(QStringLiteral("W1-Cam B"));
    QTest::newRow("webinputmain") << QStringLiteral("<webinputmain,1,0,1,0,0,%1,1,1,5>").arg(name).toLatin1()
                                  << "input W1-Cam B";
    QTest::newRow("webscreennum") << QByteArray("<webscreennum,1,0,0,1,0,0,1,4,4,0,0,1,0,0>") << "layout 1x4";
    QTest::newRow("webpiccfg") << QByteArray("<webpiccfg,1,0,3,0,1,6,11,22,333,444>") << "picture mode 3 channel 6";
    QTest::newRow("webbannercfg") << QByteArray("<webbannercfg,1,0,2,1,7,0,0,0,1,5,10,20,300,40,0,0,800,60>")
                                  << "banner mode 2 speed 7";
    QTest::newRow("webcbdproperty") << QByteArray("<webcbdproperty,1,0,1,3,2,3,0,0,1,2,3,4>") << "area 1 board 3";
    QTest::newRow("matrix") << QByteArray("<matrix,1,0,5,4>") << "inputs 5";
    QTest::newRow("webmode") << QStringLiteral("<webmode,1,0,4,1,%1>").arg(FakeDevice::hexName("Noon")).toLatin1()
                             << "scene 5 Noon";
}

// While VideoWall 2 is read, the processor reports a fact of VideoWall 1; the read is then cut
// short by Discon. The fact is VideoWall 1's, in the store, whatever became of the read.
void tst_ReadDuringWork::anotherWallsReportDuringACutRead()
{
    QFETCH(QByteArray, report);
    QFETCH(QString, fact);
    FakeDeviceConfig c = twoWalls();
    c.walls[0].cbdAreas = 2;
    device.reset(new FakeDevice(c));
    device->serveUdp(processor.get());
    QVERIFY(connectAndReadBothWalls());
    const auto facts = [this] {
        const WallInfo wall = Globals::getWallInfo(0);
        QStringList out;
        for (const InputInfo &in : Globals::wallInputList.value(0).inputs)
            out << QStringLiteral("input ") + in.name;
        out << QStringLiteral("layout %1x%2").arg(wall.rows).arg(wall.columns);
        out << QStringLiteral("picture mode %1 channel %2").arg(wall.backpicMode).arg(wall.backpicInfo.matrixCh);
        out << QStringLiteral("banner mode %1 speed %2").arg(wall.osdMode).arg(wall.bannerInfo.rollSpeed);
        for (int i = 0; i < Globals::getCBDInfoCount(0); ++i)
            out << QStringLiteral("area %1 board %2").arg(i).arg(Globals::getCBDInfo(0, i).boardId);
        out << QStringLiteral("inputs %1").arg(Globals::getInputInfoLenght(0));
        for (const ModeInfo &m : canvas()->getWallModeList().value(0))
            out << QStringLiteral("scene %1 %2").arg(m.number).arg(m.name);
        return out;
    };
    QVERIFY2(!facts().contains(fact), qPrintable(facts().join(" | ")));

    device->holdAnswersFrom("<webget,webscreennum", 1);
    pressWall(1);
    QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000));
    QVERIFY(readRunning());
    processor->reply(report);
    QVERIFY(waitForRepliesSoFar());
    // Scene reports are taken in bursts.
    QTRY_VERIFY2(facts().contains(fact), qPrintable(facts().join(" | ")));
    w->findChild<QAbstractButton *>(QStringLiteral("btnDisconnect"))->click();
    QVERIFY(!readRunning());
    QVERIFY2(facts().contains(fact), qPrintable(facts().join(" | ")));
}

// One scene report lost on the way: the scene leaves the list, but its windows and picture wait,
// and come back with the next read that lists it.
void tst_ReadDuringWork::lostSceneReportDeletesNothing()
{
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(clickWall(1));
    QVERIFY(canvas()->saveMode(2, QStringLiteral("Keep1")));
    QTRY_COMPARE(device->config().walls.at(1).scenes.size(), 2);
    const ModeInfo kept = sceneNamed(1, QStringLiteral("Keep1"));
    QCOMPARE(kept.winList.size(), 2);
    QVERIFY(QFile::exists(ProgramRoot::filePath(kept.picPath)));

    device->dropNextFrame("<webmode,1,1,1,1,");
    QVERIFY(clickWall(0));
    QVERIFY(clickWall(1));
    QVERIFY(settle());
    QCOMPARE(device->framesDropped(), 1);
    QCOMPARE(sceneNamed(1, QStringLiteral("Keep1")).number, 0);
    QVERIFY(QFile::exists(ProgramRoot::filePath(kept.picPath)));

    QVERIFY(clickWall(0));
    QVERIFY(clickWall(1));
    QVERIFY(settle());
    const ModeInfo back = sceneNamed(1, QStringLiteral("Keep1"));
    QCOMPARE(back.number, 2);
    QCOMPARE(back.winList.size(), 2);
    QCOMPARE(back.picPath, kept.picPath);
}

QTEST_MAIN(tst_ReadDuringWork)
#include "tst_readduringwork.moc"
