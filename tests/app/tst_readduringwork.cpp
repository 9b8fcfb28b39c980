#include <QTest>

#include "tests/app/dialogwatch.h"
#include "tests/app/wallreadkit.h"
#include "app/wallread.h"
#include "model/programroot.h"
#include "wall/savemodedialog.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWindow>

#include <algorithm>
#include <memory>

// A wall's read while the operator and the processor go on: what the operator does during the
// read stands after it, the wall read follows the wall current, another wall's reports are kept,
// and a scene report lost on the way deletes nothing only the client holds.
class tst_ReadDuringWork : public QObject, private WallReadKit
{
    Q_OBJECT

public:
    enum Action {
        SaveScene,
        RenameScene,
        DeleteScene,
        RenameOtherWall,
        RenameInput,
        PressOtherWall,
        MonitorPageAndBack,
        ColorDialog,
        FunctionDialog,
        Discon
    };
    Q_ENUM(Action)

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void operatorActsDuringARead_data();
    void operatorActsDuringARead();
    void processorMakesAnotherWallCurrentDuringARead();
    void reportDuringAReadStands_data();
    void reportDuringAReadStands();
    void anotherWallsReportDuringACutRead_data();
    void anotherWallsReportDuringACutRead();
    void anotherWallsSceneTakesNoStreamsOfARead();
    void lostSceneReportDeletesNothing();
    void dragAcrossAReadsCommit_data();
    void dragAcrossAReadsCommit();

private:
    // Confirms the next scene-name dialog with `name`.
    void answerSceneName(const QString &name);
    void perform(Action action);
    QStringList processorScenes(int wall) const;
    // The walls marked read whose record does not hold the processor's windows of them (the
    // canvas's, for the wall it shows).
    QStringList readWallsWithoutTheirWindows() const;

    std::unique_ptr<QObject> dialogScope;
    int renamedChannel = -1;
};

Q_DECLARE_METATYPE(tst_ReadDuringWork::Action)

namespace {

const QString kRaceName = QStringLiteral("Race1");
const QString kRenamed = QStringLiteral("Renamed");
const QString kInputName = QStringLiteral("Desk A");
const QString kWall0Name = QStringLiteral("Lobby");

QList<int> windowIds(const StoreWinList &windows)
{
    QList<int> ids;
    for (const StoreWinInfo &win : windows)
        ids << win.winInfo.winId;
    std::sort(ids.begin(), ids.end());
    return ids;
}

QList<int> windowIds(const QList<FakeDeviceConfig::Window> &windows)
{
    QList<int> ids;
    for (const FakeDeviceConfig::Window &win : windows)
        ids << win.id;
    std::sort(ids.begin(), ids.end());
    return ids;
}

void mouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// Pressed inside, moved by `by` and released, as the operator drags a window.
void drag(QWidget *target, QPoint by)
{
    const QPoint grab(20, 20);
    mouse(target, QEvent::MouseMove, grab, Qt::NoButton, Qt::NoButton);
    mouse(target, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    mouse(target, QEvent::MouseMove, grab + by / 2, Qt::NoButton, Qt::LeftButton);
    mouse(target, QEvent::MouseMove, grab + by, Qt::NoButton, Qt::LeftButton);
    mouse(target, QEvent::MouseButtonRelease, grab + by, Qt::LeftButton, Qt::NoButton);
}

// The windows as (number, rectangle) texts, by number.
QStringList placed(QList<QPair<int, QRect>> windows)
{
    std::sort(windows.begin(), windows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList out;
    for (const auto &win : windows)
        out << QStringLiteral("%1 at %2,%3 %4x%5")
                   .arg(win.first)
                   .arg(win.second.x())
                   .arg(win.second.y())
                   .arg(win.second.width())
                   .arg(win.second.height());
    return out;
}

QStringList placed(const StoreWinList &windows)
{
    QList<QPair<int, QRect>> out;
    for (const StoreWinInfo &win : windows)
        out.append({win.winInfo.winId, win.winInfo.winRect});
    return placed(out);
}

QStringList placed(const QList<FakeDeviceConfig::Window> &windows)
{
    QList<QPair<int, QRect>> out;
    for (const FakeDeviceConfig::Window &win : windows)
        out.append({win.id, win.rect});
    return placed(out);
}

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

QStringList tst_ReadDuringWork::readWallsWithoutTheirWindows() const
{
    QStringList out;
    for (int wall = 0; wall < Globals::spliceNumber; ++wall) {
        if (!Globals::isWallRead(wall))
            continue;
        const QList<int> held = windowIds(wall == canvas()->getWallInfo().workIndex ? canvas()->storedWindows()
                                                                                  : Globals::getWallInfo(wall).winList);
        const QList<int> there = windowIds(device->config().walls.at(wall).windows);
        if (held != there)
            out << QStringLiteral("wall %1 holds %2 of the processor's %3").arg(wall).arg(held.size()).arg(there.size());
    }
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
    case MonitorPageAndBack:
        w->findChild<QAbstractButton *>(QStringLiteral("splice_%1").arg(Globals::spliceNumber))->click();
        QCOMPARE(w->getWorkState(), Globals::spliceNumber);
        pressWall(1);
        return;
    case ColorDialog:
    case FunctionDialog: {
        int runs = 0;
        w->launcherRun = [&runs, action](QDialog *) {
            ++runs;
            return int(action == ColorDialog ? QDialog::Accepted : QDialog::Rejected);
        };
        w->findChild<QAbstractButton *>(action == ColorDialog ? QStringLiteral("btnColorAdjust")
                                                              : QStringLiteral("btnFunction"))
            ->click();
        w->launcherRun = nullptr;
        QCOMPARE(runs, 1);
        return;
    }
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
    if (action == MonitorPageAndBack) {
        enableExternPages();
        w->followSoftFunction();
    }
    const ModeInfo all = sceneNamed(1, QStringLiteral("All"));
    QCOMPARE(all.number, 1);
    const QStringList wall1Before = sceneNames(canvas()->getWallModeList().value(1));
    // A preview board the client holds besides the built-in ones: a wall count the read gathered
    // would rebuild them, at its end only.
    PrevEchoInfo board;
    board.boardID = 9;
    Globals::addPrevEchoInfo(board);
    const int previewBoards = Globals::getPrevEchoCount();

    device->clearCommands();
    device->holdAnswersFrom(holdAt, passed);
    pressWall(1);
    QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000));
    QVERIFY(waitForRepliesSoFar());
    QCOMPARE(w->getWorkState(), 1);
    const int sentBefore = device->commands().size();
    perform(action);
    if (action != Discon)
        QVERIFY(waitForRepliesSoFar());
    device->releaseAnswers();
    if (action == Discon) {
        QVERIFY(!readRunning());
        QCOMPARE(sceneNames(canvas()->getWallModeList().value(1)), wall1Before);
        // Nothing of the read cut short was written: the preview boards stand.
        QCOMPARE(Globals::getPrevEchoCount(), previewBoards);
        QCOMPARE(Globals::getPrevEchoInfo(previewBoards - 1).boardID, 9);
        return;
    }
    QVERIFY(settle());

    // The wall shown is the processor's, read whole: the canvas shows its windows, and no wall
    // is marked read without them.
    QCOMPARE(w->getWorkState(), device->config().currentWall);
    QCOMPARE(canvas()->getWallInfo().workIndex, w->getWorkState());
    QVERIFY(Globals::isWallRead(w->getWorkState()));
    const FakeDeviceConfig::Wall &shown = device->config().walls.at(w->getWorkState());
    QCOMPARE(canvas()->windowList(true).size(), shown.windows.size());
    QCOMPARE(windowIds(canvas()->storedWindows()), windowIds(shown.windows));
    QVERIFY2(readWallsWithoutTheirWindows().isEmpty(), qPrintable(readWallsWithoutTheirWindows().join("; ")));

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
    case MonitorPageAndBack:
    case ColorDialog: {
        // VideoWall 2 read again after the page or the dialog left it.
        QCOMPARE(w->getWorkState(), 1);
        const QStringList asked = device->commands().mid(sentBefore);
        QVERIFY2(asked.contains(QStringLiteral("<webget,windata,1,1>")), qPrintable(asked.join(" ")));
        break;
    }
    case FunctionDialog: {
        // The dialog works on VideoWall 1: it is shown, and read whole after the switch.
        QCOMPARE(w->getWorkState(), 0);
        const QStringList asked = device->commands().mid(sentBefore);
        const int load = asked.indexOf(QStringLiteral("<load,current,0>"));
        QVERIFY2(load >= 0 && asked.indexOf(QStringLiteral("<webget,windata,1,0>"), load) > load,
                 qPrintable(asked.join(" ")));
        break;
    }
    case Discon:
        break;
    }
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
}

// The processor makes VideoWall 2 current while VideoWall 1 is read: the read is dropped, VideoWall
// 2 is shown and read whole, and the canvas's windows are VideoWall 2's. A drag of a window then
// moves that window of VideoWall 2 on the processor, in VideoWall 2's coordinates.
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

    WorkWinFrame *frame = nullptr;
    for (WorkWinFrame *f : canvas()->windowList(true)) {
        if (f->getWindowInfo().winId == 3)
            frame = f;
    }
    QVERIFY(frame);
    const QRect before = frame->getWindowInfo().winRect;
    QCOMPARE(before, device->config().walls.at(1).windows.at(0).rect);
    const QList<FakeDeviceConfig::Window> wall0 = device->config().walls.at(0).windows;
    device->clearCommands();
    drag(frame, QPoint(30, 20));
    QTRY_VERIFY_WITH_TIMEOUT(!device->commands().filter(QStringLiteral("<move,3,")).isEmpty(), 20000);
    QCOMPARE(device->config().currentWall, 1);
    const QRect moved = frame->getWindowInfo().winRect;
    QVERIFY2(moved.x() > before.x() && moved.y() > before.y(), qPrintable(QStringLiteral("%1,%2").arg(moved.x()).arg(moved.y())));
    QCOMPARE(device->config().walls.at(1).windows.at(0).id, 3);
    QCOMPARE(device->config().walls.at(1).windows.at(0).rect, moved);
    QCOMPARE(device->config().walls.at(0).windows.size(), wall0.size());
    for (int i = 0; i < wall0.size(); ++i)
        QCOMPARE(device->config().walls.at(0).windows.at(i).rect, wall0.at(i).rect);
}

void tst_ReadDuringWork::reportDuringAReadStands_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QStringList>("facts");
    QTest::addColumn<bool>("atOnce");
    // The identity block of input 1: board 31, class 3, source code 0 (HDMI), state 60.
    QTest::newRow("board") << QByteArray("<board,input,1,31,32,3,0,60,61,62,63,64,65,66,67,0,0,0,0,0,0>")
                           << QStringList{"board 31", "class 3", "source 5", "state 60"} << true;
    // Names no wall: the wall read's, taken at the read's end.
    QTest::newRow("inputstate") << QByteArray("<inputstate,1,7>") << QStringList{"state 7"} << false;
}

// A report of input 1 comes while VideoWall 2 is read (after its input answers): a board answer
// is applied at once, an input state at the read's end; either stands after the read (the input
// reports the read wrote do not undo it), and is VideoWall 2's.
void tst_ReadDuringWork::reportDuringAReadStands()
{
    QFETCH(QByteArray, report);
    QFETCH(QStringList, facts);
    QFETCH(bool, atOnce);
    QVERIFY(connectAndReadBothWalls());
    const auto input = [](int wall) {
        const InputInfo in = Globals::getInputInfo(wall, 1);
        return QStringList{QStringLiteral("board %1").arg(in.boardID), QStringLiteral("class %1").arg(in.type),
                           QStringLiteral("source %1").arg(in.source),
                           QStringLiteral("state %1").arg(in.boardInfo.basic.data[7])};
    };
    const auto holds = [&](int wall) {
        const QStringList now = input(wall);
        return std::all_of(facts.begin(), facts.end(), [&](const QString &f) { return now.contains(f); });
    };
    const QStringList wall0 = input(0);
    QVERIFY2(!holds(1), qPrintable(input(1).join(", ")));
    device->holdAnswersFrom("<webget,webscreennum", 1);
    pressWall(1);
    QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000));
    QVERIFY(readRunning());
    QVERIFY(waitForRepliesSoFar());
    processor->reply(report);
    QVERIFY(waitForRepliesSoFar());
    QCOMPARE(holds(1), atOnce);
    device->releaseAnswers();
    QVERIFY(settle());
    QCOMPARE(w->getWorkState(), 1);
    QVERIFY(Globals::isWallRead(1));
    QVERIFY2(holds(1), qPrintable(input(1).join(", ")));
    QCOMPARE(input(0), wall0);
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

// The streams of the scenes kept for a read are the read wall's: a scene another wall's report
// brings takes none of the streams of the wall that was shown when the read began.
void tst_ReadDuringWork::anotherWallsSceneTakesNoStreamsOfARead()
{
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(clickWall(1));
    QCOMPARE(sceneNamed(1, QStringLiteral("All")).number, 1);
    QList<QList<ModeInfo>> lists = canvas()->getWallModeList();
    StreamDecInfo decoder;
    decoder.inputIndex = 1;
    decoder.splitMode = 2;
    lists[1][0].decList = {decoder};
    canvas()->setImportWallModeList(lists);

    // The processor has made VideoWall 1 current: LAN reads it, from VideoWall 2 shown.
    device->config().currentWall = 0;
    finished = 0;
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd());
    QVERIFY(settle());
    QCOMPARE(w->getWorkState(), 0);

    // VideoWall 2's scene 1 gone from the client; the processor then lists another there.
    lists = canvas()->getWallModeList();
    lists[1].clear();
    canvas()->setImportWallModeList(lists);
    processor->reply(QStringLiteral("<webmode,1,1,0,1,%1>").arg(FakeDevice::hexName("Noon")).toLatin1());
    QVERIFY(waitForRepliesSoFar());
    QTRY_COMPARE(sceneNamed(1, QStringLiteral("Noon")).number, 1);
    QCOMPARE(sceneNamed(1, QStringLiteral("Noon")).decList.size(), 0);
}

// One scene report lost on the way: the lists are asked again and the scene stays whole. Not
// listed by the processor at all: it leaves the list, but its windows and picture wait, and come
// back with the next read that lists it.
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
    QCOMPARE(sceneNamed(1, QStringLiteral("Keep1")).number, 2);
    QCOMPARE(sceneNamed(1, QStringLiteral("Keep1")).winList.size(), 2);

    FakeDeviceConfig::Wall &there = device->config().walls[1];
    const FakeDeviceConfig::Scene keep1 = there.scenes.takeLast();
    QVERIFY(clickWall(0));
    QVERIFY(clickWall(1));
    QVERIFY(settle());
    QCOMPARE(sceneNamed(1, QStringLiteral("Keep1")).number, 0);
    QVERIFY(QFile::exists(ProgramRoot::filePath(kept.picPath)));

    there.scenes.append(keep1);
    QVERIFY(clickWall(0));
    QVERIFY(clickWall(1));
    QVERIFY(settle());
    const ModeInfo back = sceneNamed(1, QStringLiteral("Keep1"));
    QCOMPARE(back.number, 2);
    QCOMPARE(back.winList.size(), 2);
    QCOMPARE(back.picPath, kept.picPath);
}

void tst_ReadDuringWork::dragAcrossAReadsCommit_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<bool>("held");
    for (const char *read : {"unchanged", "moved", "gone"}) {
        QTest::addRow("window %s by the read, button held", read) << QString::fromLatin1(read) << true;
        QTest::addRow("window %s by the read, released, move owed", read) << QString::fromLatin1(read) << false;
    }
}

// The operator drags window 3 of VideoWall 2 by its title bar while a read of that wall commits:
// with the button still held, or released with its move not yet sent. Where the read keeps the
// window (in place or moved by the processor), the drag goes on with it and its move names it;
// where the window is gone, the drag ends and nothing is sent for it. No command names a window
// the processor does not hold, and the canvas ends as the processor: the read's facts, then
// the drag.
void tst_ReadDuringWork::dragAcrossAReadsCommit()
{
    QFETCH(QString, read);
    QFETCH(bool, held);
    // Answers the box that tells a drag lost.
    MsgBoxAnswerer boxes(true);
    QVERIFY(connectAndReadBothWalls());
    QVERIFY(clickWall(1));
    QVERIFY(settle());
    QCOMPARE(windowIds(canvas()->storedWindows()), (QList<int>{3, 4}));

    // What the processor holds of the window before the read asks.
    QList<FakeDeviceConfig::Window> &there = device->config().walls[1].windows;
    QCOMPARE(there.at(0).id, 3);
    if (read == QLatin1String("moved"))
        there[0].rect = QRect(1000, 300, 800, 600);
    else if (read == QLatin1String("gone"))
        there.removeFirst();
    const QStringList readWindows = placed(there);

    WorkWinFrame *frame = nullptr;
    for (WorkWinFrame *f : canvas()->windowList(true)) {
        if (f->getWindowInfo().winId == 3)
            frame = f;
    }
    QVERIFY(frame);
    // A release's move waits for the read's commit.
    const int clickDelay = WorkWinFrame::singleClickDelayMs;
    if (!held)
        WorkWinFrame::singleClickDelayMs = 3600000;
    struct Restore
    {
        int ms;
        ~Restore() { WorkWinFrame::singleClickDelayMs = ms; }
    } restore{clickDelay};

    finished = 0;
    device->clearCommands();
    device->holdAnswersFrom("<webget,windata", 0);
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000));
    // The operator closes the wait box and drags the window by its title bar, as the platform
    // delivers the mouse.
    if (QWidget *box = HeldWallRead::waitBox())
        box->close();
    QWidget *top = w->window();
    QVERIFY(QTest::qWaitForWindowExposed(top));
    QWindow *handle = top->windowHandle();
    QVERIFY(handle);
    const QPoint grab = frame->mapTo(top, QPoint(frame->width() / 2, 10));
    QTest::mouseMove(handle, grab);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grab);
    QTest::mouseMove(handle, grab + QPoint(10, 5));
    QTest::mouseMove(handle, grab + QPoint(20, 10));
    if (!held)
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, grab + QPoint(20, 10));
    QVERIFY(device->waitForCommand(QStringLiteral("<TorB,3,1>")));
    device->releaseAnswers();
    QVERIFY(waitForSyncEnd());
    QVERIFY(Globals::isWallRead(1));
    const int atCommit = device->commands().size();

    if (held) {
        QTest::mouseMove(handle, grab + QPoint(30, 15));
        QTest::mouseMove(handle, grab + QPoint(40, 20));
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, grab + QPoint(40, 20));
    } else {
        for (WorkWinFrame *f : canvas()->windowList(false)) {
            if (f->clickTimer()->isActive())
                f->clickTimer()->start(0);
        }
    }
    const auto clicksOwed = [this] {
        const QList<WorkWinFrame *> pool = canvas()->windowList(false);
        return std::any_of(pool.begin(), pool.end(), [](WorkWinFrame *f) { return f->clickTimer()->isActive(); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(!clicksOwed(), 20000);
    QVERIFY(settle());
    const QStringList sent = reachedTheProcessor();
    const QStringList afterCommit = device->commands().mid(atCommit);

    // Every window a command names is one the client held when it was sent.
    const QRegularExpression named(QStringLiteral("^<(move|TorB|open|shut),(\\d+),"));
    const QList<int> heldIds = windowIds(device->config().walls.at(1).windows);
    for (const QString &c : sent) {
        const QRegularExpressionMatch m = named.match(c);
        QVERIFY2(!m.hasMatch() || m.captured(2).toInt() != 0, qPrintable(sent.join(QLatin1Char(' '))));
    }
    for (const QString &c : afterCommit) {
        const QRegularExpressionMatch m = named.match(c);
        QVERIFY2(!m.hasMatch() || heldIds.contains(m.captured(2).toInt()), qPrintable(afterCommit.join(QLatin1Char(' '))));
    }

    // The canvas shows what the processor holds; the drag stands where the window stayed.
    QCOMPARE(placed(canvas()->storedWindows()), placed(device->config().walls.at(1).windows));
    QCOMPARE(windowIds(Globals::getWallInfo(1).winList), windowIds(canvas()->storedWindows()));
    const QStringList moves = afterCommit.filter(QRegularExpression(QStringLiteral("^<move,")));
    const QString lostDrag = QStringLiteral("Window 3 was closed or replaced on the canvas during the drag: its move was not sent.");
    if (read == QLatin1String("gone")) {
        QCOMPARE(placed(device->config().walls.at(1).windows), readWindows);
        QVERIFY2(moves.isEmpty(), qPrintable(moves.join(QLatin1Char(' '))));
        // The drag that sent nothing is told, once.
        QTRY_COMPARE_WITH_TIMEOUT(watch->count(lostDrag), 1, 20000);
        QVERIFY(settle());
        QCOMPARE(watch->count(lostDrag), 1);
    } else {
        QCOMPARE(watch->count(lostDrag), 0);
        QVERIFY2(!moves.isEmpty() && moves.last().startsWith(QLatin1String("<move,3,")),
                 qPrintable(sent.join(QLatin1Char(' '))));
        QVERIFY2(placed(device->config().walls.at(1).windows) != readWindows,
                 qPrintable(placed(device->config().walls.at(1).windows).join(QLatin1String("; "))));
        // Window 4 as the read gave it.
        QCOMPARE(placed(device->config().walls.at(1).windows).last(), readWindows.last());
    }
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
}

QTEST_MAIN(tst_ReadDuringWork)
#include "tst_readduringwork.moc"
