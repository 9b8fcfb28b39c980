#include <QMimeData>
#include <QRegularExpression>
#include <QTest>

#include "tests/app/dialogwatch.h"
#include "tests/support/linkquery.h"
#include "tests/app/linkedwindow.h"
#include "tests/support/ptypair.h"
#include "tests/support/searchpeers.h"
#include "tests/support/storesnapshot.h"
#include "ui_appproject.h"
#include "link/serialline.h"
#include "link/linkreach.h"
#include "link/queuebytes.h"
#include "link/replytext.h"
#include "matrix/matrixmodel.h"
#include "matrix/matrixwidget.h"
#include "matrix/monitormodel.h"
#include "matrix/monitorwidget.h"
#include "users/cfgconnection.h"
#include "wall/savemodedialog.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QSet>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTimer>

#include <functional>
#include <memory>

// The main window against a scripted processor on loopback (UDP) and on the far end of a pty
// pair (serial): connecting, the whole data sync, and a device that stays silent.
class tst_SyncEndToEnd : public QObject, private LinkedWindow
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void networkSyncFillsStoreAndCanvas();
    void serialSyncFillsStoreAndCanvas();
    void repeatedAnswersChangeNothing_data();
    void repeatedAnswersChangeNothing();
    void copiesAheadOfTheListKeepItsOrder_data();
    void copiesAheadOfTheListKeepItsOrder();
    void wallSwitchKeepsWaitingScenes_data();
    void wallSwitchKeepsWaitingScenes();
    void silentDeviceFailsTheConnection();
    void lateAnswerAfterAFailedCheckReadsTheProcessor();
    void disconnectStopsTheCheck();
    void deviceSilentAfterTheLinkFailsTheSync();
    void deviceWithoutWallsNeedsConfiguring();
    void setUpInTheConnectionDialogShowsTheLinkDown();
    void canvasShowsTheReportedWallOnly();
    void recalledScenesShowTheirWindowsAgain();
    void sameWallsKeepTheWallShown_data();
    void sameWallsKeepTheWallShown();
    void otherWallNamedShowsItsStoredPicture_data();
    void otherWallNamedShowsItsStoredPicture();
    void processorNamingAWallGetsNothingBack_data();
    void processorNamingAWallGetsNothingBack();
    void dialogOpenWhenTheProcessorNamesAnotherWall_data();
    void dialogOpenWhenTheProcessorNamesAnotherWall();
    void monitorAndMatrixOutliveResyncs();
    void takenLocalPortFailsTheConnectAtOnce_data();
    void takenLocalPortFailsTheLoginsLink();
    void takenLocalPortFailsTheConnectAtOnce();

private:
    // A window whose link settings point at the fake processor (and at serialPort).
    void buildWindow(const QString &serialPort = QString());
    // A window linked over UDP to a device that answers nothing; the check takes 300 ms.
    void buildWindowOfSilentDevice();
    // Serves the device, builds the window and presses LAN: the sync ends with the canvas
    // showing wall 0's windows as the device has them.
    void connectOnWall0();
    // With queriesOnly, the commands the window sends beside the queries (a group window's
    // open) are left out of the comparison.
    void verifySynced(const QString &linkText, bool queriesOnly = false);

    // What the processor's reports of its walls leave.
    enum class WallOutcome {
        Kept,      // every wall's records and the canvas's windows as they were
        NewLayout, // the wall shown's screens built in for its new layout
        NewCount,  // every wall built in, the current one read again
    };

    std::unique_ptr<DialogWatch> watch;
};

void tst_SyncEndToEnd::initTestCase()
{
    prepareApplication();
}

void tst_SyncEndToEnd::init()
{
    // A device that answers is not failed by a slow scheduler; the silent case sets its own
    // link check.
    QVERIFY(startProcessor());
    // The sync steps at its real 50 ms pace: 100 ticks (5 s) per answer leave room for a busy
    // machine. Only the failure case shortens the tick.
    Appproject::linkTimings.syncTickMs = 50;
    device.reset(new FakeDevice);
}

void tst_SyncEndToEnd::cleanup()
{
    watch.reset();
    tearDown();
}

void tst_SyncEndToEnd::buildWindow(const QString &serialPort)
{
    QVERIFY(buildLinkedWindow(QStringLiteral("login=user:"), serialPort));
    QCOMPARE(Commandlayer::getNetworkInfo().ip, QStringLiteral("127.0.0.1"));
    QCOMPARE(Commandlayer::getNetworkInfo().port, int(processor->port()));
    watch.reset(new DialogWatch);
}

void tst_SyncEndToEnd::buildWindowOfSilentDevice()
{
    Appproject::linkTimings.connCheckMs = 300;
    device->serveUdp(processor.get());
    device->setBehaviour(FakeDevice::Silent);
    buildWindow();
}

void tst_SyncEndToEnd::verifySynced(const QString &linkText, bool queriesOnly)
{
    const FakeDeviceConfig &c = device->config();
    const FakeDeviceConfig::Wall &wall = c.walls.at(c.currentWall);
    const int cur = c.currentWall;

    // The queries on the wire, in the order of the sync.
    QStringList expected = {linkText, QStringLiteral("<webget,websplitnum,1>"),
                            QStringLiteral("<webget,matrix,1,%1>").arg(cur)};
    for (int ch = wall.inputs.size() - 1; ch >= 0; --ch)
        expected.append(QStringLiteral("<webget,webinputmain,1,%1,%2>").arg(cur).arg(ch));
    expected << QStringLiteral("<webget,webscreennum,1,%1>").arg(cur) << QStringLiteral("<webget,webmode,1,%1>").arg(cur)
             << QStringLiteral("<webget,windata,1,%1>").arg(cur) << QStringLiteral("<webget,matrix,1,%1>").arg(cur);
    const auto sent = [&] {
        QStringList commands = device->commandsFrom(linkText);
        if (queriesOnly)
            commands = commands.filter(QRegularExpression(QStringLiteral("^<(web)?get,")));
        return commands;
    };
    QTRY_COMPARE(sent(), expected);
    // Answers the processor sends again have all come and been applied before what they could
    // change is read: a query sent now reaches it behind the last (and the fake sends the copies
    // it keeps before it reads a command), a reply sent behind that is shown, and the scenes
    // among them have left their wait.
    if (c.repeat != FakeDeviceConfig::Repeat::None) {
        const QString probe = QStringLiteral("<get,probe,copies>");
        LinkQuery::sendPastTheGate(probe);
        QVERIFY(device->waitForCommand(probe));
        QVERIFY(!device->lateCopiesWaiting());
        constexpr int kMarkerRaw = 517;
        QVERIFY(processor->reply("<temperature,0," + QByteArray::number(kMarkerRaw) + '>'));
        const QString shown = QString::number(double(ReplyText::temperatureCelsius(kMarkerRaw)), 'f', 2);
        QTRY_VERIFY2(w->ui->labDevTemp->text().contains(shown), qPrintable(w->ui->labDevTemp->text()));
        QTRY_VERIFY(!w->sceneRepliesPending());
    }
    QCOMPARE(finished, 1);
    QCOMPARE(watch->waitBoxes, 1);
    QCOMPARE(watch->messages, QStringList());
    QVERIFY(!w->readSync.isRunning());
    QVERIFY(!LinkReach::awaiting());

    // The store: the device's walls, the current wall's layout and inputs.
    QCOMPARE(Globals::spliceNumber, c.walls.size());
    QCOMPARE(w->workState, cur);
    // The wall query's answer is not awaited by the sync; it is applied when it comes.
    QTRY_COMPARE(Globals::getWallInfo(cur).rows, wall.rows);
    const WallInfo stored = Globals::getWallInfo(cur);
    QCOMPARE(stored.columns, wall.columns);
    QCOMPARE(stored.windowsPerScreen, wall.windowsPerScreen);
    QCOMPARE(stored.startChannel, wall.startChannel);
    QCOMPARE(Globals::getInputInfoLenght(cur), wall.inputs.size());
    for (int ch = 0; ch < wall.inputs.size(); ++ch) {
        const InputInfo in = Globals::getInputInfo(cur, ch);
        QCOMPARE(in.name, wall.inputs.at(ch).name);
        QCOMPARE(in.state, wall.inputs.at(ch).signal);
        QCOMPARE(in.source, wall.inputs.at(ch).source);
    }

    // The input tree of the window lists those the device reports switched on.
    QStringList listed;
    for (int g = 0; g < w->ui->SpliceInput->topLevelItemCount(); ++g) {
        const QTreeWidgetItem *group = w->ui->SpliceInput->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i)
            listed << group->child(i)->text(0);
    }
    for (const FakeDeviceConfig::Input &in : wall.inputs)
        QCOMPARE(listed.contains(in.name), in.signal);

    // The canvas: the scenes and windows, once their answers (sent after the sync ended) are in.
    QTRY_COMPARE(w->workArea->getModeListCount(), wall.scenes.size());
    for (int i = 0; i < wall.scenes.size(); ++i) {
        const ModeInfo scene = w->workArea->getModeList(i);
        QCOMPARE(scene.name, wall.scenes.at(i).name);
        QCOMPARE(scene.number, wall.scenes.at(i).number + 1);
    }
    QTRY_COMPARE(w->workArea->windowList(true).size(), wall.windows.size());
    const QList<WorkWinFrame *> shown = w->workArea->windowList(true);
    for (int i = 0; i < wall.windows.size(); ++i) {
        const WindowInfo info = shown.at(i)->getWindowInfo();
        QCOMPARE(info.winId, wall.windows.at(i).id);
        QCOMPARE(info.inputINdex, wall.windows.at(i).input);
        QCOMPARE(info.winRect, wall.windows.at(i).rect);
    }
}

void tst_SyncEndToEnd::networkSyncFillsStoreAndCanvas()
{
    device->serveUdp(processor.get());
    buildWindow();
    w->ui->btnNetwork->click();
    QVERIFY(waitForSyncEnd());
    verifySynced(QStringLiteral("<get,controlsys,sysstate,network>"));
    QCOMPARE(int(LinkReach::confirmed()), int(LinkNetwork));
    QVERIFY(w->ui->btnNetwork->isChecked());
    QCOMPARE(w->ui->labelstate->text(), QStringLiteral("Network has been connected"));
    // Nothing went out with a header other than the processor's.
    QCOMPARE(processor->badHeaderCount(), 0);
}

void tst_SyncEndToEnd::serialSyncFillsStoreAndCanvas()
{
    PtyPair pty;
    QVERIFY2(pty.start(), qPrintable(pty.errorText()));
    QVERIFY(device->serveSerial(pty.endB()));
    buildWindow(pty.endA());
    w->ui->btnSerialport->click();
    QVERIFY(waitForSyncEnd());
    verifySynced(QStringLiteral("<get,controlsys,sysstate,serialport>"));
    QCOMPARE(int(LinkReach::confirmed()), int(LinkSerialPort));
    QVERIFY(w->ui->btnSerialport->isChecked());
    QCOMPARE(w->ui->labelstate->text(), QStringLiteral("Serial port connection"));
    // The serial link carries no UDP traffic.
    QCOMPARE(processor->datagrams().size(), 0);
    w->on_btnDisconnect_clicked();
}

void tst_SyncEndToEnd::repeatedAnswersChangeNothing_data()
{
    QTest::addColumn<int>("device"); // 0 the sample, 1 the canvas show, 2 the largest
    QTest::addColumn<int>("repeat");
    const int eachFrame = int(FakeDeviceConfig::Repeat::EachFrame);
    const int lateCopy = int(FakeDeviceConfig::Repeat::LateCopy);
    QTest::newRow("sample, each frame twice") << 0 << eachFrame;
    QTest::newRow("sample, every answer again late") << 0 << lateCopy;
    QTest::newRow("groups and areas, each frame twice") << 1 << eachFrame;
    QTest::newRow("groups and areas, every answer again late") << 1 << lateCopy;
    QTest::newRow("largest, each frame twice") << 2 << eachFrame;
    QTest::newRow("largest, every answer again late") << 2 << lateCopy;
}

// Every answer of the processor arrives twice: the sync asks each query once, ends without a
// failure, and the store and the canvas hold what the processor reported, once.
void tst_SyncEndToEnd::repeatedAnswersChangeNothing()
{
    QFETCH(int, device);
    QFETCH(int, repeat);
    FakeDeviceConfig config = device == 0 ? FakeDeviceConfig::sample()
        : device == 1                    ? FakeDeviceConfig::canvasShow()
                                         : FakeDeviceConfig::largest();
    config.repeat = FakeDeviceConfig::Repeat(repeat);
    if (device == 2)
        Appproject::linkTimings.syncTickMs = 10; // 144 input queries
    this->device.reset(new FakeDevice(config));
    this->device->serveUdp(processor.get());
    buildWindow();
    w->ui->btnNetwork->click();
    QVERIFY(waitForSyncEnd(60000));
    const FakeDeviceConfig::Wall &wall = config.walls.at(config.currentWall);
    QTRY_COMPARE_WITH_TIMEOUT(w->workArea->windowList(true).size(), wall.windows.size(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(w->workArea->getModeListCount(), wall.scenes.size(), 20000);
    verifySynced(QStringLiteral("<get,controlsys,sysstate,network>"), true);
    QCOMPARE(Globals::getScreenInfoCount(config.currentWall), wall.rows * wall.columns);
    QCOMPARE(Globals::getCBDInfoCount(config.currentWall), wall.cbdAreas);

    // The copies that come late change nothing either, and ask nothing more; a group window the
    // processor reported is opened once at most. The fake sends the copies it keeps before it
    // reads the next command, so the first probe sends the last of them; what the client sent
    // on reading them has reached the processor once a second probe has.
    reachedTheProcessor();
    QVERIFY(!this->device->lateCopiesWaiting());
    if (config.repeat == FakeDeviceConfig::Repeat::LateCopy)
        QVERIFY(this->device->lateCopiesSent() > 0);
    const QStringList sent = this->device->commands();
    const QString second = QStringLiteral("<get,probe,again>");
    LinkQuery::sendPastTheGate(second);
    QVERIFY(this->device->waitForCommand(second));
    QCOMPARE(this->device->commands(), sent + QStringList{second});
    const QStringList opened = sent.filter(QRegularExpression(QStringLiteral("^<open,")));
    QCOMPARE(QSet<QString>(opened.begin(), opened.end()).size(), opened.size());
    QCOMPARE(w->workArea->windowList(true).size(), wall.windows.size());
    QCOMPARE(watch->messages, QStringList());
    QCOMPARE(finished, 1);
}

void tst_SyncEndToEnd::copiesAheadOfTheListKeepItsOrder_data()
{
    QTest::addColumn<QList<int>>("ahead"); // windows whose answer comes again before the list
    QTest::newRow("none") << QList<int>{};
    QTest::newRow("the last") << QList<int>{6};
    QTest::newRow("the last two") << QList<int>{5, 6};
    QTest::newRow("one in the middle") << QList<int>{3};
    QTest::newRow("the first") << QList<int>{1};
    QTest::newRow("every one, reversed") << QList<int>{6, 5, 4, 3, 2, 1};
}

// Copies of some window answers come during the read before the processor's window list (a
// late copy of an earlier answer): the canvas stacks the windows as the list does, and stores
// them so. A window the operator brings to front afterwards stays there through the
// processor's later reports; a window the processor reports changed comes to front as before.
void tst_SyncEndToEnd::copiesAheadOfTheListKeepItsOrder()
{
    QFETCH(QList<int>, ahead);
    FakeDeviceConfig &config = device->config();
    QList<FakeDeviceConfig::Window> &windows = config.walls[config.currentWall].windows;
    windows.clear();
    QList<int> listed;
    for (int k = 0; k < 6; ++k) {
        windows.append({k + 1, k % 2, QRect(k * 300, k * 200, 800, 600), 0});
        listed << k + 1;
    }
    for (const int id : ahead)
        config.extraAnswers.append(qMakePair(QByteArray("<webget,webmode,"), FakeDevice::windowData(windows.at(id - 1))));
    // The list waits until the copies before it were taken: copies still waiting together with
    // the list's answers would be merged with them on the way in.
    device->holdAnswersFrom("<webget,windata,", 0);
    device->serveUdp(processor.get());
    buildWindow();
    w->ui->btnNetwork->click();
    QTRY_VERIFY(device->heldFrames() > 0);
    QTRY_COMPARE(w->wallRead.reportedWindows().size(), ahead.size());
    device->releaseAnswers();
    QVERIFY(waitForSyncEnd());
    const auto stacked = [this] {
        QList<int> ids;
        for (WorkWinFrame *f : w->workArea->windowList(true))
            ids << f->getWindowInfo().winId;
        return ids;
    };
    QTRY_COMPARE(stacked().size(), listed.size());
    QCOMPARE(stacked(), listed);
    QList<int> stored;
    for (const StoreWinInfo &win : Globals::getWallInfo(config.currentWall).winList)
        stored << win.winInfo.winId;
    QCOMPARE(stored, listed);

    // The operator brings window 2 to front; the processor reports window 3 as it is and
    // window 5 moved.
    w->workArea->windowList(true).at(1)->raise();
    FakeDeviceConfig::Window moved = windows.at(4);
    moved.rect.translate(40, 40);
    processor->reply(FakeDevice::windowData(windows.at(2)));
    processor->reply(FakeDevice::windowData(moved));
    QTRY_COMPARE(w->workArea->windowList(true).last()->getWindowInfo().winRect, moved.rect);
    QCOMPARE(stacked(), (QList<int>{1, 3, 4, 6, 2, 5}));
}

void tst_SyncEndToEnd::wallSwitchKeepsWaitingScenes_data()
{
    QTest::addColumn<int>("repeat");
    QTest::newRow("each answer once") << int(FakeDeviceConfig::Repeat::None);
    QTest::newRow("each frame twice") << int(FakeDeviceConfig::Repeat::EachFrame);
    QTest::newRow("every answer again late") << int(FakeDeviceConfig::Repeat::LateCopy);
}

// The operator switches to the second wall while the first wall's scene replies still wait for
// their pause: both walls end up with all their scenes.
void tst_SyncEndToEnd::wallSwitchKeepsWaitingScenes()
{
    QFETCH(int, repeat);
    FakeDeviceConfig config = FakeDeviceConfig::sample();
    config.repeat = FakeDeviceConfig::Repeat(repeat);
    device.reset(new FakeDevice(config));
    device->serveUdp(processor.get());
    buildWindow();
    // The replies wait for as long as the switch takes, however fast the machine is.
    auto held = std::make_unique<QSignalBlocker>(w->sceneReplyTimer);
    w->ui->btnNetwork->click();
    QVERIFY(waitForSyncEnd());
    // A sync's scenes are the wall's at its end, whatever waits for a pause.
    QCOMPARE(w->workArea->getWallModeList().value(0).size(), config.walls.at(0).scenes.size());

    finished = 0;
    QToolButton *second = w->findChild<QToolButton *>(QStringLiteral("splice_1"));
    QVERIFY(second);
    second->click();
    // The second wall's sync has begun; the replies then take their pause again.
    QTRY_COMPARE(watch->waitBoxes, 2);
    held.reset();
    QVERIFY(waitForSyncEnd());
    QCOMPARE(w->workState, 1);

    const auto listed = [this](int wall) {
        QStringList out;
        for (const ModeInfo &m : w->workArea->getWallModeList().value(wall))
            out << QStringLiteral("%1 %2").arg(m.number).arg(m.name);
        return out;
    };
    const auto reported = [&config](int wall) {
        QStringList out;
        for (const FakeDeviceConfig::Scene &s : config.walls.at(wall).scenes)
            out << QStringLiteral("%1 %2").arg(s.number + 1).arg(s.name);
        return out;
    };
    QTRY_COMPARE(listed(1), reported(1));
    QCOMPARE(listed(0), reported(0));
    QVERIFY(w->pendingScenes.isEmpty());
    QCOMPARE(watch->messages, QStringList());
}

void tst_SyncEndToEnd::silentDeviceFailsTheConnection()
{
    buildWindowOfSilentDevice();
    QElapsedTimer t;
    t.start();
    w->ui->btnNetwork->click();
    QTRY_COMPARE_WITH_TIMEOUT(watch->count(QStringLiteral("Connection Failed!!!")), 1, 10000);
    // Not before the check's interval; a coarse timer may fire up to 5 % early.
    QVERIFY(t.elapsed() >= 285);
    QVERIFY(device->waitForCommand(QStringLiteral("<get,controlsys,sysstate,network>")));
    QVERIFY(w->ui->btnDisconnect->isChecked());
    QCOMPARE(w->ui->labelstate->text(), QStringLiteral("Communication disconnection"));
    QCOMPARE(w->ui->labelmod->styleSheet(), QStringLiteral("QLabel{image: url(:/image/image/Link.png)}"));
    // One report only: the check's timer is stopped and no answer is awaited, so nothing is
    // left to report it again.
    QVERIFY(!LinkReach::awaiting());
    QVERIFY(!w->connStateTimer->isActive());
    QCOMPARE(watch->waitBoxes, 0);
    QCOMPARE(watch->messages.size(), 1);
}

void tst_SyncEndToEnd::disconnectStopsTheCheck()
{
    buildWindowOfSilentDevice();
    // The check must still be pending when the disconnect comes, however slow the machine.
    Appproject::linkTimings.connCheckMs = 60000;
    w->ui->btnNetwork->click();
    QVERIFY(device->waitForCommand(QStringLiteral("<get,controlsys,sysstate,network>"), 60000));
    QVERIFY(w->connStateTimer->isActive());
    w->ui->btnDisconnect->click();
    QCOMPARE(Commandlayer::getLinkState(), LinkDisconnected);
    // Neither the check's time nor a late answer can report: the timer is stopped and no
    // answer is awaited.
    QVERIFY(!w->connStateTimer->isActive());
    QVERIFY(!LinkReach::awaiting());
    QCOMPARE(watch->messages, QStringList());
    QCOMPARE(int(LinkReach::confirmed()), int(LinkDisconnected));
}

void tst_SyncEndToEnd::deviceSilentAfterTheLinkFailsTheSync()
{
    Appproject::linkTimings.syncTickMs = 10;
    device->serveUdp(processor.get());
    device->setBehaviour(FakeDevice::LinkOnly);
    buildWindow();
    QElapsedTimer t;
    t.start();
    w->ui->btnNetwork->click();
    QVERIFY(waitForSyncEnd());
    // 100 ticks without an answer to the split count, asked again, and 100 more.
    QVERIFY(t.elapsed() >= 200 * Appproject::linkTimings.syncTickMs);
    QTRY_COMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 1);
    QCOMPARE(watch->count(QStringLiteral("the number of walls")), 1);
    QCOMPARE(watch->messages.size(), 1);
    QCOMPARE(watch->waitBoxes, 1);
    QCOMPARE(finished, 1);
    QVERIFY(!w->readSync.isRunning());
    QCOMPARE(device->commandsFrom(QStringLiteral("<get,controlsys,sysstate,network>")),
             (QStringList{"<get,controlsys,sysstate,network>", "<webget,websplitnum,1>", "<webget,websplitnum,1>"}));
    // The link itself was confirmed.
    QCOMPARE(int(LinkReach::confirmed()), int(LinkNetwork));
}

void tst_SyncEndToEnd::deviceWithoutWallsNeedsConfiguring()
{
    FakeDeviceConfig empty;
    device.reset(new FakeDevice(empty));
    device->serveUdp(processor.get());
    buildWindow();
    const int walls = Globals::spliceNumber;
    w->ui->btnNetwork->click();
    QVERIFY(waitForSyncEnd());
    QTRY_COMPARE(watch->messages.size(), 1);
    QVERIFY2(watch->messages.at(0).endsWith(QStringLiteral("Need to config first!!!")),
             qPrintable(watch->messages.at(0)));
    QCOMPARE(watch->waitBoxes, 1);
    QVERIFY(!w->readSync.isRunning());
    // The sync ended at the tick after the answer: its timers are stopped, so nothing more is
    // asked; what it asked has reached the processor before a query sent now. Nothing rebuilt.
    QVERIFY(!w->syncTimer->isActive());
    QVERIFY(!w->syncDelayTimer->isActive());
    QCOMPARE(reachedTheProcessor(), QStringList{"<webget,websplitnum,1>"});
    QCOMPARE(Globals::spliceNumber, walls);
    QCOMPARE(watch->messages.size(), 1);
}

namespace {

// The canvas draws exactly a columns x rows grid of screens, and its outline is that grid's.
void verifyCanvasGrid(WorkArea *area, int columns, int rows)
{
    QCOMPARE(area->getWallInfo().columns, columns);
    QCOMPARE(area->getWallInfo().rows, rows);
    const QVector<QRect> screens = area->getScreenRects();
    QCOMPARE(screens.size(), columns * rows);
    QSet<int> lefts;
    QSet<int> tops;
    QRect bounds;
    qint64 covered = 0;
    for (const QRect &s : screens) {
        lefts.insert(s.left());
        tops.insert(s.top());
        bounds = bounds.united(s);
        covered += qint64(s.width()) * s.height();
    }
    QCOMPARE(lefts.size(), columns);
    QCOMPARE(tops.size(), rows);
    QCOMPARE(area->getWorkAreaRect(), bounds);
    QCOMPARE(covered, qint64(bounds.width()) * bounds.height());
}

// One window as a line "id input x,y wxh".
QString windowLine(int id, int input, const QRect &r)
{
    return QStringLiteral("%1 %2 %3,%4 %5x%6").arg(id).arg(input).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The canvas's windows and the processor's as such lines, sorted.
QStringList shownWindows(WorkArea *area)
{
    QStringList out;
    for (WorkWinFrame *f : area->windowList(true)) {
        const WindowInfo info = f->getWindowInfo();
        out << windowLine(info.winId, info.inputINdex, info.winRect);
    }
    out.sort();
    return out;
}

QStringList listedWindows(const QList<FakeDeviceConfig::Window> &windows)
{
    QStringList out;
    for (const FakeDeviceConfig::Window &win : windows)
        out << windowLine(win.id, win.input, win.rect);
    out.sort();
    return out;
}

QStringList storedWindowLines(const StoreWinList &windows)
{
    QStringList out;
    for (const StoreWinInfo &win : windows)
        out << windowLine(win.winInfo.winId, win.winInfo.inputINdex, win.winInfo.winRect);
    out.sort();
    return out;
}

// A wall's scenes as lines "number name", in the store's order and in the processor's.
QStringList storedScenes(WorkArea *area, int wall)
{
    QStringList out;
    for (const ModeInfo &m : area->getWallModeList().value(wall))
        out << QStringLiteral("%1 %2").arg(m.number).arg(m.name);
    out.sort();
    return out;
}

QStringList listedScenes(const QList<FakeDeviceConfig::Scene> &scenes)
{
    QStringList out;
    for (const FakeDeviceConfig::Scene &sc : scenes)
        out << QStringLiteral("%1 %2").arg(sc.number + 1).arg(sc.name);
    out.sort();
    return out;
}

// The queries of a sync that reads wall `cur` of the processor, in their order.
QStringList syncQueries(const FakeDeviceConfig::Wall &wall, int cur)
{
    QStringList out = {QStringLiteral("<webget,websplitnum,1>"), QStringLiteral("<webget,matrix,1,%1>").arg(cur)};
    for (int ch = wall.inputs.size() - 1; ch >= 0; --ch)
        out.append(QStringLiteral("<webget,webinputmain,1,%1,%2>").arg(cur).arg(ch));
    out << QStringLiteral("<webget,webscreennum,1,%1>").arg(cur) << QStringLiteral("<webget,webmode,1,%1>").arg(cur)
        << QStringLiteral("<webget,windata,1,%1>").arg(cur) << QStringLiteral("<webget,matrix,1,%1>").arg(cur);
    return out;
}

// Saves a picture of the canvas when WALL_TEST_SHOTS names a folder, to be looked at.
void shoot(QWidget *w, const QString &name)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("WALL_TEST_SHOTS"));
    if (!folder.isEmpty())
        w->grab().save(QDir(folder).filePath(name));
}

} // namespace

void tst_SyncEndToEnd::canvasShowsTheReportedWallOnly()
{
    // The sample device: wall 0 is 2 x 2 screens, wall 1 one row of 3; the start-up wall differs.
    device->serveUdp(processor.get());
    buildWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->ui->btnNetwork->click();
    QVERIFY(waitForSyncEnd());
    QTRY_COMPARE(w->workArea->getWallInfo().rows, 2);
    QCoreApplication::processEvents();
    verifyCanvasGrid(w->workArea, 2, 2);
    shoot(w->workArea, QStringLiteral("canvas-2x2.png"));

    // The operator switches to wall 1: the processor loads it and the client reads it.
    QToolButton *wall1 = w->findChild<QToolButton *>(QStringLiteral("splice_1"));
    QVERIFY(wall1);
    finished = 0;
    wall1->click();
    QVERIFY(waitForSyncEnd());
    QTRY_COMPARE(w->workArea->getWallInfo().columns, 3);
    QCoreApplication::processEvents();
    verifyCanvasGrid(w->workArea, 3, 1);
    shoot(w->workArea, QStringLiteral("canvas-1x3.png"));
}

// The first run of the demonstration: an input dropped on a screen, the canvas saved as a scene
// and the scenes recalled from the scene page. The processor opens a recalled scene's windows
// and reports them; the canvas shows them again, the device's own scenes as well.
void tst_SyncEndToEnd::recalledScenesShowTheirWindowsAgain()
{
    device->serveUdp(processor.get());
    buildWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->ui->btnNetwork->click();
    QVERIFY(waitForSyncEnd());
    const FakeDeviceConfig::Wall sample = device->config().walls.at(0);
    QTRY_COMPARE(w->workArea->windowList(true).size(), sample.windows.size());
    QTRY_COMPARE(w->workArea->getModeListCount(), sample.scenes.size());

    const auto shown = [this] { return shownWindows(w->workArea); };
    const auto listed = listedWindows;
    // The "Load" button of the scene page's row that shows scene number.
    const auto recall = [this](int number) {
        QTableWidget *table = w->ui->SpliceMode;
        w->slogSetCanLMode();
        for (int row = 0; row < table->rowCount(); ++row) {
            QWidget *load = table->cellWidget(row, 2);
            if (load && load->objectName().section(QLatin1Char('_'), 0, 0).toInt() == number) {
                qobject_cast<QPushButton *>(load)->click();
                return true;
            }
        }
        return false;
    };

    // The device's own "Night" (number 3 here), then "Morning".
    QVERIFY(recall(3));
    QTRY_COMPARE(shown(), listed(sample.scenes.at(1).windows));
    QVERIFY(recall(1));
    QTRY_COMPARE(shown(), listed(sample.scenes.at(0).windows));

    // An input dropped on the screen no window covers (the lower left one).
    const QRect screen = w->workArea->getScreenRects().value(2);
    QVERIFY(!screen.isEmpty());
    QMimeData data;
    data.setData(QStringLiteral("Input/channel"), QByteArray("1_0"));
    data.setText(QStringLiteral("1_0"));
    QDragEnterEvent enter(screen.center(), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(w->workArea, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(screen.center(), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->workArea, &drop);
    QTRY_COMPARE(w->workArea->windowList(true).size(), sample.windows.size() + 1);
    const QStringList dropped = shown();

    // Saved as the next free number, 2, with the dialog's proposal.
    QTimer confirm;
    connect(&confirm, &QTimer::timeout, this, [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *d = qobject_cast<SaveModeDialog *>(top);
            if (d && d->isVisible())
                d->findChild<QPushButton *>(QStringLiteral("btnConfrim"))->click();
        }
    });
    confirm.start(5);
    device->clearCommands();
    w->findChild<QToolButton *>(QStringLiteral("btnSaveMode"))->click();
    confirm.stop();
    QVERIFY(device->waitForCommand(QStringLiteral("<save,mode,0,1,005300630065006e0065005f0032>")));
    QTRY_COMPARE(w->workArea->getModeListCount(), sample.scenes.size() + 1);

    // Another scene, then the saved one: its windows come back.
    QVERIFY(recall(3));
    QTRY_COMPARE(shown(), listed(sample.scenes.at(1).windows));
    QVERIFY(recall(2));
    QTRY_COMPARE(shown(), dropped);
    QCOMPARE(watch->messages, QStringList());
}

void tst_SyncEndToEnd::sameWallsKeepTheWallShown_data()
{
    // Bursts of reports, each handled before the next: "count" the same wall count, "layout"
    // the same layout of the wall shown, "newLayout" another one, "countMore" a wall more,
    // joined by "+" when they come together; "sync" the answers of a sync.
    QTest::addColumn<int>("shown");
    QTest::addColumn<QStringList>("bursts");
    QTest::addColumn<int>("outcome");
    const int kept = int(WallOutcome::Kept);
    for (const int wall : {0, 1}) {
        const char *shown = wall == 0 ? "wall 0 shown" : "wall 1 shown";
        QTest::addRow("%s, the wall count alone", shown) << wall << QStringList{"count"} << kept;
        QTest::addRow("%s, the wall count, later its layout", shown) << wall << QStringList{"count", "layout"} << kept;
        QTest::addRow("%s, the wall count and its layout", shown) << wall << QStringList{"count+layout"} << kept;
        QTest::addRow("%s, in a sync", shown) << wall << QStringList{"sync"} << kept;
        QTest::addRow("%s, the wall count, then a new layout", shown)
            << wall << QStringList{"count", "newLayout"} << int(WallOutcome::NewLayout);
    }
    QTest::newRow("a wall more, then the layout of the wall shown")
        << 0 << QStringList{"countMore", "layout"} << int(WallOutcome::NewCount);
    QTest::newRow("a wall more while another wall is shown")
        << 1 << QStringList{"countMore"} << int(WallOutcome::NewCount);
}

// The processor reports its walls again, unasked or in a sync: the same walls keep the windows
// the canvas shows and every wall's records, the values the processor never reports included.
// A new layout of the wall shown starts its screens from the built-in ones; a new wall count
// starts every wall from them, and a sync reads the processor's current wall whole: the canvas
// ends as the processor's.
void tst_SyncEndToEnd::sameWallsKeepTheWallShown()
{
    QFETCH(int, shown);
    QFETCH(QStringList, bursts);
    QFETCH(int, outcome);
    device->serveUdp(processor.get());
    buildWindow();
    w->ui->btnNetwork->click();
    QVERIFY(waitForSyncEnd());
    if (shown != 0)
        QVERIFY(clickWall(shown));
    const FakeDeviceConfig::Wall wall = device->config().walls.at(shown);
    QTRY_COMPARE(shownWindows(w->workArea), listedWindows(wall.windows));
    QTRY_COMPARE(w->workArea->getModeListCount(), wall.scenes.size());

    // What the operator set that the processor does not report.
    WallInfo record = Globals::getWallInfo(shown);
    record.shieldHWidth = 7;
    record.shieldVWidth = 9;
    Globals::setWallInfo(record, shown);
    for (int s = 0; s < Globals::getScreenInfoCount(shown); ++s) {
        ScreenInfo screen = Globals::getScreenInfo(shown, s);
        std::fill(std::begin(screen.colorValues), std::end(screen.colorValues), 33);
        Globals::setScreenInfoItem(shown, s, screen);
    }
    const QList<QByteArray> before = StoreSnapshot::everyWall();

    // Each burst is handled when a temperature sent after it shows.
    int mark = 300;
    const auto deliver = [&](const QList<QByteArray> &frames) {
        const QString label = w->ui->labDevTemp->text();
        for (const QByteArray &f : frames)
            processor->reply(f);
        processor->reply("<temperature,0," + QByteArray::number(++mark) + ">");
        return QTest::qWaitFor([&] { return w->ui->labDevTemp->text() != label; }, 5000);
    };
    const QByteArray query = "<webget,webscreennum,1," + QByteArray::number(shown) + ">";
    FakeDeviceConfig changed = device->config();
    changed.walls[shown].rows += 1;
    const QHash<QString, QList<QByteArray>> reports = {
        {QStringLiteral("count"), device->answer("<webget,websplitnum,1>")},
        {QStringLiteral("layout"), device->answer(query)},
        {QStringLiteral("newLayout"), FakeDevice(changed).answer(query)},
        {QStringLiteral("countMore"),
         {"<websplitnum,1," + QByteArray::number(device->config().walls.size() + 1) + ",0>"}}};
    for (const QString &burst : bursts) {
        if (burst == QLatin1String("sync")) {
            finished = 0;
            w->ui->btnNetwork->click();
            QVERIFY(waitForSyncEnd());
            QTRY_COMPARE(shownWindows(w->workArea), listedWindows(wall.windows));
            QVERIFY(deliver({}));
            continue;
        }
        QList<QByteArray> frames;
        for (const QString &name : burst.split(QLatin1Char('+')))
            frames += reports.value(name);
        // A wall more is the processor's: it holds it when asked.
        const bool countChanged = burst.contains(QLatin1String("countMore"));
        if (countChanged) {
            device->config().walls.append(device->config().walls.at(1));
            device->config().currentWall = 0;
            finished = 0;
        }
        QVERIFY(deliver(frames));
        if (countChanged)
            QVERIFY(waitForSyncEnd());
    }

    // The sync's end is told before the canvas has drawn the wall it read.
    const int current = WallOutcome(outcome) == WallOutcome::NewCount ? device->config().currentWall : shown;
    QTRY_COMPARE(w->workState, current);
    QTRY_COMPARE(w->workArea->getWallInfo().workIndex, current);
    if (WallOutcome(outcome) == WallOutcome::Kept) {
        QCOMPARE(shownWindows(w->workArea), listedWindows(wall.windows));
        const QList<QByteArray> after = StoreSnapshot::everyWall();
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            QVERIFY2(after.at(i) == before.at(i), qPrintable(QStringLiteral("wall %1 changed").arg(i)));
    } else if (WallOutcome(outcome) == WallOutcome::NewCount) {
        // Every wall held keeps what it held, the values the processor never reports included;
        // the wall new to the client is built in and unread; the canvas the processor's.
        const FakeDeviceConfig::Wall &read = device->config().walls.at(current);
        QCOMPARE(Globals::spliceNumber, device->config().walls.size());
        QSet<int> readBefore{0, shown};
        readBefore.insert(current);
        QCOMPARE(Globals::readWalls, readBefore);
        QTRY_COMPARE(shownWindows(w->workArea), listedWindows(read.windows));
        QCOMPARE(Globals::getWallInfo(shown).shieldHWidth, 7);
        QCOMPARE(Globals::getWallInfo(shown).shieldVWidth, 9);
        if (current != shown) {
            QCOMPARE(Globals::getWallInfo(current).shieldHWidth, 0);
            QVERIFY(StoreSnapshot::wallBytes(shown) == before.at(shown));
        }
        QCOMPARE(w->workArea->getWallInfo().rows, read.rows);
        QCOMPARE(w->workArea->getWallInfo().columns, read.columns);
        QTRY_COMPARE(storedScenes(w->workArea, current), listedScenes(read.scenes));
    } else {
        // The canvas lays its windows out on the new layout; the wall's screens are the
        // built-in ones of that layout; the other wall is as it was.
        QCOMPARE(shownWindows(w->workArea), listedWindows(wall.windows));
        const WallInfo now = Globals::getWallInfo(shown);
        QCOMPARE(now.rows, wall.rows + 1);
        QCOMPARE(w->workArea->getWallInfo().rows, wall.rows + 1);
        QCOMPARE(now.shieldHWidth, 0);
        QCOMPARE(now.shieldVWidth, 0);
        QCOMPARE(Globals::getScreenInfoCount(shown), (wall.rows + 1) * wall.columns);
        for (int s = 0; s < Globals::getScreenInfoCount(shown); ++s)
            QCOMPARE(Globals::getScreenInfo(shown, s).colorValues[0], ScreenInfo().colorValues[0]);
        const int other = 1 - shown;
        QCOMPARE(StoreSnapshot::wallBytes(other), before.at(other));
    }
    QCOMPARE(watch->messages, QStringList());
}

void tst_SyncEndToEnd::otherWallNamedShowsItsStoredPicture_data()
{
    QTest::addColumn<QByteArray>("naming");
    QTest::addColumn<bool>("readBefore");
    QTest::addColumn<bool>("linkDown");
    QTest::addColumn<bool>("windowClosed");
    const QByteArray count = "<websplitnum,1,2,1>";
    const QByteArray current = "<webcurrensplit,1,1>";
    QTest::newRow("the wall count, wall 1 read before") << count << true << false << false;
    QTest::newRow("the wall count, wall 1 never read") << count << false << false << false;
    QTest::newRow("the current wall, wall 1 read before") << current << true << false << false;
    QTest::newRow("the current wall, wall 1 never read") << current << false << false << false;
    QTest::newRow("the current wall, a window closed there") << current << true << false << true;
    QTest::newRow("the wall count, a window closed there") << count << true << false << true;
    QTest::newRow("the wall count, the link shown down") << count << true << true << false;
    QTest::newRow("the current wall, the link shown down") << current << true << true << false;
}

// The processor makes wall 1 current on its own while wall 0 is shown: the canvas shows wall 1
// as last read (the built-in wall when never read) at once, then a sync reads wall 1 whole,
// sending nothing but its queries: layout, inputs, scenes and windows end as the processor's.
// Wall 0 keeps what it showed. While the link shows down nothing is sent; the sync of the next
// connection reads the processor's current wall and keeps every other wall's scenes.
void tst_SyncEndToEnd::otherWallNamedShowsItsStoredPicture()
{
    QFETCH(QByteArray, naming);
    QFETCH(bool, readBefore);
    QFETCH(bool, linkDown);
    QFETCH(bool, windowClosed);
    device->serveUdp(processor.get());
    buildWindow();
    w->ui->btnNetwork->click();
    QVERIFY(waitForSyncEnd());
    const QList<FakeDeviceConfig::Wall> walls = device->config().walls;
    QTRY_COMPARE(shownWindows(w->workArea), listedWindows(walls.at(0).windows));
    if (readBefore) {
        QVERIFY(clickWall(1));
        QTRY_COMPARE(shownWindows(w->workArea), listedWindows(walls.at(1).windows));
        QTRY_COMPARE(storedScenes(w->workArea, 1), listedScenes(walls.at(1).scenes));
        QVERIFY(clickWall(0));
        QTRY_COMPARE(shownWindows(w->workArea), listedWindows(walls.at(0).windows));
    }
    QTRY_COMPARE(storedScenes(w->workArea, 0), listedScenes(walls.at(0).scenes));
    QCOMPARE(Globals::isWallRead(1), readBefore);
    const WallInfo stored1 = Globals::getWallInfo(1);
    QCOMPARE(storedWindowLines(stored1.winList).isEmpty(), !readBefore);
    const QByteArray record1 = StoreSnapshot::wallBytes(1);
    const QStringList scenes1 = storedScenes(w->workArea, 1);
    // Wall 0 as left: its records, with the windows the canvas shows of it.
    const auto wall0 = [] {
        return QList<QByteArray>{StoreSnapshot::valueBytes(Globals::getWallInfo(0)),
                                 StoreSnapshot::valueBytes(Globals::wallInputList.value(0)),
                                 StoreSnapshot::valueBytes(Globals::isWallRead(0))};
    };
    QList<QByteArray> record0 = wall0();
    WallInfo left0 = Globals::getWallInfo(0);
    left0.winList = w->workArea->storedWindows();
    record0[0] = StoreSnapshot::valueBytes(left0);

    // On the processor wall 1 has changed since: window 3 moved (or closed), window 4 opened.
    FakeDeviceConfig &c = device->config();
    c.currentWall = 1;
    c.walls[1].windows = {{4, 1, QRect(1920, 0, 1920, 1080), 0}};
    if (!windowClosed)
        c.walls[1].windows.prepend({3, 0, QRect(0, 0, 1920, 1080), 0});
    if (linkDown)
        QVERIFY(takeLinkDown(LinkLoss::ProcessorDisconnect));
    device->setBehaviour(FakeDevice::Silent);
    device->clearCommands();
    finished = 0;
    const QString countQuery = QStringLiteral("<webget,websplitnum,1>");
    QVERIFY(processor->reply(naming));
    if (linkDown) {
        // Handled, then a query of the test's own, sent the link's own way (the gate holds an
        // operator's query while the link is down), shows what went out before it.
        QTRY_COMPARE(w->workState, 1);
        LinkQuery::sendPastTheGate(countQuery);
        QVERIFY(device->waitForCommand(countQuery));
    } else {
        // The sync's first query waits unanswered.
        QVERIFY(device->waitForCommand(countQuery));
    }
    QCOMPARE(device->commands(), QStringList{countQuery});

    // At once: wall 1 as the store holds it; the store as it was.
    QCOMPARE(w->workState, 1);
    QCOMPARE(w->workArea->getWallInfo().workIndex, 1);
    QCOMPARE(w->workArea->getWallInfo().rows, stored1.rows);
    QCOMPARE(w->workArea->getWallInfo().columns, stored1.columns);
    QCOMPARE(shownWindows(w->workArea), storedWindowLines(stored1.winList));
    QVERIFY(StoreSnapshot::wallBytes(1) == record1);
    QVERIFY(wall0() == record0);
    QCOMPARE(storedScenes(w->workArea, 1), scenes1);

    device->setBehaviour(FakeDevice::Answer);
    if (linkDown) {
        // The processor went back to wall 0; the next connection's sync reads it, and wall 1
        // keeps the scenes last read of it.
        c.currentWall = 0;
        device->clearCommands();
        w->ui->btnNetwork->click();
        QVERIFY(waitForSyncEnd());
        QTRY_COMPARE(shownWindows(w->workArea), listedWindows(c.walls.at(0).windows));
        QCOMPARE(w->workState, 0);
        QTRY_COMPARE(storedScenes(w->workArea, 0), listedScenes(c.walls.at(0).scenes));
        QCOMPARE(storedScenes(w->workArea, 1), scenes1);
        QCOMPARE(watch->messages, QStringList());
        return;
    }

    // The answers: wall 1 read whole, the canvas the processor's wall 1.
    for (const QByteArray &f : device->answer(countQuery.toLatin1()))
        QVERIFY(processor->reply(f));
    QVERIFY(waitForSyncEnd());
    const FakeDeviceConfig::Wall &named = c.walls.at(1);
    // A window the canvas showed that the processor's list does not name is asked for again
    // before it goes.
    QStringList queries = syncQueries(named, 1);
    if (windowClosed)
        queries << queries.mid(queries.size() - 3);
    QTRY_COMPARE(device->commands(), queries);
    QTRY_COMPARE(shownWindows(w->workArea), listedWindows(named.windows));
    QTRY_COMPARE(storedScenes(w->workArea, 1), listedScenes(named.scenes));
    QTRY_COMPARE(w->workArea->getModeListCount(), named.scenes.size());
    QTRY_COMPARE(Globals::getWallInfo(1).rows, named.rows);
    QCOMPARE(Globals::getWallInfo(1).columns, named.columns);
    QCOMPARE(w->workArea->getWallInfo().rows, named.rows);
    QCOMPARE(w->workArea->getWallInfo().columns, named.columns);
    QCOMPARE(Globals::getInputInfoLenght(1), named.inputs.size());
    for (int ch = 0; ch < named.inputs.size(); ++ch)
        QCOMPARE(Globals::getInputInfo(1, ch).name, named.inputs.at(ch).name);
    QVERIFY(Globals::isWallRead(1));
    QVERIFY(wall0() == record0);
    QCOMPARE(storedScenes(w->workArea, 0), listedScenes(walls.at(0).scenes));
    QCOMPARE(device->commands(), queries);
    // The window closed there went once the lists asked again left it out too, and the operator
    // was told which.
    if (windowClosed) {
        QCOMPARE(watch->messages.size(), 1);
        QVERIFY2(watch->messages.first().contains(QStringLiteral("so they were taken off")),
                 qPrintable(watch->messages.first()));
    } else {
        QCOMPARE(watch->messages, QStringList());
    }
}

void tst_SyncEndToEnd::connectOnWall0()
{
    device->serveUdp(processor.get());
    buildWindow();
    w->ui->btnNetwork->click();
    QVERIFY(waitForSyncEnd());
    QTRY_COMPARE(shownWindows(w->workArea), listedWindows(device->config().walls.at(0).windows));
}

// The processor answers the link check after it was given up ("Connection Failed!!!" told):
// the link shows up and the processor is read as after an answer in time; until then nothing
// but the check went out.
void tst_SyncEndToEnd::lateAnswerAfterAFailedCheckReadsTheProcessor()
{
    buildWindowOfSilentDevice();
    w->ui->btnNetwork->click();
    QTRY_COMPARE_WITH_TIMEOUT(watch->count(QStringLiteral("Connection Failed!!!")), 1, 10000);
    QVERIFY(device->waitForCommand(QStringLiteral("<get,controlsys,sysstate,network>")));
    QCOMPARE(device->commands(), QStringList{QStringLiteral("<get,controlsys,sysstate,network>")});
    device->clearCommands();
    device->setBehaviour(FakeDevice::Answer);
    finished = 0;
    for (const QByteArray &f : device->answer("<get,controlsys,sysstate,network>"))
        QVERIFY(processor->reply(f));
    QVERIFY(waitForSyncEnd());
    QTRY_COMPARE(w->ui->labelstate->text(), QStringLiteral("Network has been connected"));
    QVERIFY(device->waitForCommand(QStringLiteral("<webget,windata,1,0>")));
    QTRY_COMPARE(shownWindows(w->workArea), listedWindows(device->config().walls.at(0).windows));
    QCOMPARE(Globals::spliceNumber, device->config().walls.size());
    for (const QString &command : device->commands())
        QVERIFY2(command.startsWith(QLatin1String("<webget,")) || command.startsWith(QLatin1String("<get,")),
                 qPrintable(command));
    QCOMPARE(watch->messages.size(), 1);
}

void tst_SyncEndToEnd::processorNamingAWallGetsNothingBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the wall shown named") << QStringLiteral("shown");
    QTest::newRow("the wall shown, then the other named") << QStringLiteral("shown, other");
    QTest::newRow("the other wall named during a sync") << QStringLiteral("during a sync");
}

// The processor names its current wall on its own: the client sends nothing back (a switch
// command could undo the processor's own later switch), only the queries that read the wall
// named; the canvas ends on the wall the processor named last, as the processor has it.
void tst_SyncEndToEnd::processorNamingAWallGetsNothingBack()
{
    QFETCH(QString, how);
    connectOnWall0();
    if (QTest::currentTestFailed())
        return;
    FakeDeviceConfig &c = device->config();
    QVERIFY(device->waitForCommand(QStringLiteral("<webget,windata,1,0>")));
    device->clearCommands();
    finished = 0;
    int last = 0;
    if (how == QLatin1String("shown")) {
        QVERIFY(processor->reply("<webcurrensplit,1,0>"));
    } else if (how == QLatin1String("shown, other")) {
        c.currentWall = last = 1;
        QVERIFY(processor->reply("<webcurrensplit,1,0>"));
        QVERIFY(processor->reply("<temperature,0,512>"));
        QVERIFY(processor->reply("<webcurrensplit,1,1>"));
    } else {
        // A sync of wall 0 is under way when the processor names wall 1: the read of wall 0 is
        // dropped and wall 1 is read at once; the sync that ends is wall 1's.
        const QMetaObject::Connection hook
            = connect(device.get(), &FakeDevice::commandArrived, this, [&](const QString &command) {
                  if (command.startsWith(QLatin1String("<webget,webscreennum,")) && last == 0) {
                      last = 1;
                      c.currentWall = 1;
                      processor->reply("<webcurrensplit,1,1>");
                  }
              });
        w->ui->btnNetwork->click();
        QVERIFY(waitForSyncEnd());
        disconnect(hook);
        QCOMPARE(last, 1);
        QCOMPARE(finished, 1);
    }
    if (last != 0) {
        QVERIFY(waitForSyncEnd());
        QVERIFY(device->waitForCommand(QStringLiteral("<webget,windata,1,1>")));
    }
    // A reply after them, applied, shows that they were.
    const QString temperature = w->ui->labDevTemp->text();
    QVERIFY(processor->reply("<temperature,0,577>"));
    QTRY_VERIFY(w->ui->labDevTemp->text() != temperature);
    QTRY_COMPARE(w->workState, last);
    QTRY_COMPARE(shownWindows(w->workArea), listedWindows(c.walls.at(last).windows));
    for (const QString &command : reachedTheProcessor())
        QVERIFY2(command.startsWith(QLatin1String("<webget,")) || command.startsWith(QLatin1String("<get,")),
                 qPrintable(command));
    QCOMPARE(watch->messages, QStringList());
}

namespace {
// Calls `seen` with each widget as it is shown, before filters installed earlier (the test
// drive's answer to a message box) see it; those see no widget for which `seen` returns true.
class ShowHook : public QObject
{
public:
    explicit ShowHook(std::function<bool(QWidget *)> seen) : seen(std::move(seen)) { qApp->installEventFilter(this); }
    ~ShowHook() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::Show && watched->isWidgetType() && seen(static_cast<QWidget *>(watched));
    }

private:
    std::function<bool(QWidget *)> seen;
};
} // namespace

void tst_SyncEndToEnd::dialogOpenWhenTheProcessorNamesAnotherWall_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Save Scene") << QStringLiteral("Save Scene");
    QTest::newRow("a scene renamed") << QStringLiteral("Rename");
    QTest::newRow("a scene deleted") << QStringLiteral("Delete");
    QTest::newRow("Settings, VideoWall: another wall chosen") << QStringLiteral("Video Wall combo");
}

// A dialog opened on wall 0 is still open when the processor makes wall 1 current. What it
// does at the end is for the wall the processor has now: a scene saved, renamed or deleted
// from wall 0's table does nothing and says so (the scene lists are wall 1's now); the
// controller configuration follows wall 1, so choosing wall 0 saves wall 1 and loads wall 0.
void tst_SyncEndToEnd::dialogOpenWhenTheProcessorNamesAnotherWall()
{
    QFETCH(QString, dialog);
    connectOnWall0();
    if (QTest::currentTestFailed())
        return;
    FakeDeviceConfig &c = device->config();
    QTRY_COMPARE(storedScenes(w->workArea, 0), listedScenes(c.walls.at(0).scenes));
    const QStringList scenes0 = storedScenes(w->workArea, 0);

    // Run while the dialog is open: the processor names wall 1, and its sync ends.
    const auto processorNamesWall1 = [&] {
        finished = 0;
        c.currentWall = 1;
        QVERIFY(processor->reply("<webcurrensplit,1,1>"));
        QTRY_COMPARE(w->workState, 1);
        QVERIFY(waitForSyncEnd());
        // The scenes and the window list are asked last.
        QVERIFY(device->waitForCommand(QStringLiteral("<webget,windata,1,1>")));
        device->clearCommands();
    };
    QStringList sent;
    if (dialog != QLatin1String("Video Wall combo")) {
        // The dialog (the name, or the question before a delete) is answered once wall 1 is
        // shown. Seen when it shows, before the test drive's own answer to a message box.
        bool named = false;
        ShowHook hook([&](QWidget *top) {
            auto *name = qobject_cast<SaveModeDialog *>(top);
            auto *question = qobject_cast<YZK_MsgBox *>(top);
            if ((!name && !question) || named)
                return false;
            named = true;
            processorNamesWall1();
            QPushButton *ok = top->findChild<QPushButton *>(name ? QStringLiteral("btnConfrim") : QStringLiteral("btnMsgComfirm"));
            QTimer::singleShot(0, ok, &QPushButton::click);
            return question != nullptr;
        });
        QTableWidget *table = w->ui->SpliceMode;
        if (dialog == QLatin1String("Save Scene"))
            w->findChild<QToolButton *>(QStringLiteral("btnSaveMode"))->click();
        else
            qobject_cast<QPushButton *>(table->cellWidget(0, dialog == QLatin1String("Rename") ? 1 : 3))->click();
        QTRY_VERIFY(named);
        QTRY_VERIFY(!watch->messages.isEmpty());
        QCOMPARE(watch->messages.join(QLatin1Char('/')),
                 QStringLiteral("Tips | The video wall shown changed while the dialog was open; nothing was changed."));
    } else {
        Permission user = Globals::getCurrentUser();
        user.machine.SpliceConfig = true;
        Globals::setCurrentUser(user);
        int shownInDialog = -1;
        w->launcherRun = [&](QDialog *d) -> int {
            d->show();
            auto *walls = d->findChild<QComboBox *>(QStringLiteral("cmbxScnWall"));
            processorNamesWall1();
            // The dialog shows the wall the processor has now.
            if (!QTest::qWaitFor([&] { return walls->currentIndex() == 1; }, 5000))
                return int(QDialog::Rejected);
            shownInDialog = walls->currentIndex();
            walls->setCurrentIndex(0);
            if (!device->waitForCommand(QStringLiteral("<load,current,0>")))
                return int(QDialog::Rejected);
            sent = device->commands();
            return int(QDialog::Rejected);
        };
        w->findChild<QAbstractButton *>(QStringLiteral("btnSpliceConfig"))->click();
        w->launcherRun = nullptr;
        QCOMPARE(shownInDialog, 1);
        QCOMPARE(sent.mid(0, 2).join(QLatin1Char(' ')), QStringLiteral("<save,current,1> <load,current,0>"));
        QCOMPARE(watch->messages, QStringList());
    }
    for (const QString &command : device->commands())
        QVERIFY2(!command.startsWith(QLatin1String("<save,mode,")) && !command.startsWith(QLatin1String("<websave,"))
                     && !command.startsWith(QLatin1String("<webdel,")) && !command.startsWith(QLatin1String("<delete,")),
                 qPrintable(command));
    // Each wall's scenes as the processor reported them.
    QCOMPARE(storedScenes(w->workArea, 0), scenes0);
    QTRY_COMPARE(storedScenes(w->workArea, 1), listedScenes(c.walls.at(1).scenes));
}

// The monitor wall and the external matrix are configured here, never by the processor: two
// syncs and the switches to their pages leave names, card types, serial settings, enable flags
// and scenes as they were, and a matrix switch still goes out on the matrix's serial line.
void tst_SyncEndToEnd::monitorAndMatrixOutliveResyncs()
{
    PtyPair pty;
    QVERIFY2(pty.start(), qPrintable(pty.errorText()));
    QSerialPort far;
    QVERIFY(SerialLine::open(far, pty.endB(), 9600));
    device->serveUdp(processor.get());
    buildWindow();
    auto *matrix = w->findChild<MatrixModel *>();
    auto *monitor = w->findChild<MonitorModel *>();
    QVERIFY(matrix && monitor);

    // Both pages enabled, the matrix on the pty, a renamed MOUT output and a renamed monitor.
    enableExternPages();
    const int n = Globals::spliceNumber;
    MatrixCtrlInfo ctrl = Globals::getMatrixCtrlInfo(n);
    ctrl.useSerialPort = true;
    ctrl.COM = pty.endA();
    ctrl.BaudRate = 9600;
    Globals::setMatrixCtrlInfo(ctrl, n);
    ExternInfo out = Globals::getMatrixOutputInfo(0);
    out.name = QStringLiteral("Lobby Projector Left");
    out.boardType = 130;
    Globals::setMatrixOutputInfo(0, out);
    ExternInfo mon = Globals::getMonitorInfo(0);
    mon.name = QStringLiteral("Desk");
    Globals::setMonitorInfo(0, mon);
    w->followSoftFunction();
    matrix->setMatrixModelInit();
    monitor->setMonitorModelInit();
    matrix->saveMatrixMode(QStringLiteral("Before"));
    monitor->saveMonitorMode(QStringLiteral("Before"));

    w->ui->btnNetwork->click();
    QVERIFY(waitForSyncEnd());
    finished = 0;
    w->slot_setScnWallSync();
    QVERIFY(waitForSyncEnd());
    // The device has walls of its own: the two pages follow them in the wall list.
    const int m = Globals::spliceNumber;
    QCOMPARE(m, int(device->config().walls.size()));

    const auto verifyKept = [&] {
        QVERIFY(Globals::getWallInfo(m).active);
        QVERIFY(Globals::getWallInfo(m + 1).active);
        QCOMPARE(Globals::getMatrixCtrlInfo(m).COM, pty.endA());
        QVERIFY(Globals::getMatrixCtrlInfo(m).useSerialPort);
        QCOMPARE(Globals::getMatrixOutputInfo(0).name, QStringLiteral("Lobby Projector Left"));
        QCOMPARE(Globals::getMatrixOutputInfo(0).boardType, 130);
        QCOMPARE(Globals::getMonitorInfo(0).name, QStringLiteral("Desk"));
        QCOMPARE(matrix->getModeListCount(), 1);
        QCOMPARE(monitor->getModeListCount(), 1);
        QVERIFY(w->findChild<QToolButton *>(QStringLiteral("splice_%1").arg(m)));
        QVERIFY(w->findChild<QToolButton *>(QStringLiteral("splice_%1").arg(m + 1)));
    };
    verifyKept();

    // The page switches send their page commands and start no sync.
    for (int page : {m + 1, m}) {
        device->clearCommands();
        QToolButton *button = w->findChild<QToolButton *>(QStringLiteral("splice_%1").arg(page));
        QVERIFY(button);
        button->click();
        QVERIFY(device->waitForCommand(QStringLiteral("<load,current,%1>").arg(page)));
        // No sync runs, and what was queued before a query sent now has reached the processor.
        QVERIFY(!w->readSync.isRunning());
        LinkQuery::sendPastTheGate(QStringLiteral("<get,probe>"));
        QVERIFY(device->waitForCommand(QStringLiteral("<get,probe>")));
        QVERIFY2(!device->commands().join(QString()).contains(QLatin1String("websplitnum")),
                 qPrintable(device->commands().join(QLatin1Char(' '))));
        QCOMPARE(w->workState, page);
        QVERIFY(w->ui->SpliceSpace->isHidden());
        verifyKept();
    }

    // On the matrix page the renamed tile switches over the pty, not through the processor.
    w->findChild<QToolButton *>(QStringLiteral("splice_%1").arg(m + 1))->click();
    MatrixWidget *tile = matrix->tiles().value(0);
    QVERIFY(tile);
    QCOMPARE(tile->outputName(), QStringLiteral("Lobby Projector Left"));
    device->clearCommands();
    tile->setMatrixInputIndex(1);
    QCOMPARE(PtyPair::read(far, 14).left(4).toHex(), QByteArray("f00f0309"));
    QVERIFY(!device->commands().join(QString()).contains(QLatin1String("set,matrix,channel")));

    // A sync that starts while a page is shown takes the window back to the splice wall it
    // reports, with its page: Save then works on what is shown.
    finished = 0;
    w->slot_setScnWallSync();
    QVERIFY(waitForSyncEnd());
    QCOMPARE(w->workState, device->config().currentWall);
    QVERIFY(!w->ui->SpliceSpace->isHidden());
    QVERIFY(w->ui->MatrixSpace->isHidden());
    QVERIFY(w->findChild<QToolButton *>(QStringLiteral("splice_%1").arg(w->workState))->isChecked());
    verifyKept();
}

void tst_SyncEndToEnd::setUpInTheConnectionDialogShowsTheLinkDown()
{
    device->serveUdp(processor.get());
    buildWindow();
    w->ui->btnNetwork->click();
    QVERIFY(waitForSyncEnd());
    verifySynced(QStringLiteral("<get,controlsys,sysstate,network>"));
    QCOMPARE(w->ui->labelstate->text(), QStringLiteral("Network has been connected"));

    // The dialog's network "Set up" takes the link down, as its confirmation does. The dialog
    // searches the LAN when it opens: aimed at loopback peers.
    LoopbackSearchRig rig;
    bool shown = false;
    QTimer::singleShot(0, this, [&shown] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<CFGConnection *>(top);
            if (!dialog || !dialog->isVisible())
                continue;
            shown = true;
            Commandlayer::setLinkState(LinkDisconnected);
            dialog->accept();
        }
    });
    const Permission loggedIn = Globals::getCurrentUser();
    Permission admin = loggedIn;
    admin.level = Permission::Administrator;
    Globals::setCurrentUser(admin);
    w->ui->btnCommunication->click();
    Globals::setCurrentUser(loggedIn);
    QVERIFY(shown);

    QCOMPARE(w->ui->labelstate->text(), QStringLiteral("Communication disconnection"));
    QVERIFY(w->ui->btnDisconnect->isChecked());
    QVERIFY(!w->ui->btnNetwork->isChecked());
    QCOMPARE(int(LinkReach::confirmed()), int(LinkDisconnected));
    QVERIFY(rig.guard.violations.isEmpty());

    // Clear would be dropped at the gate: the canvas keeps the processor's windows and the
    // operator is told; nothing reaches the processor.
    QTRY_VERIFY(!w->workArea->windowList(true).isEmpty());
    const int windows = w->workArea->windowList(true).size();
    device->clearCommands();
    watch->clear();
    w->ui->btnRefresh->click();
    QCOMPARE(watch->messages, QStringList{"Primit | Communication disconnection"});
    QCOMPARE(w->workArea->windowList(true).size(), windows);
    QCOMPARE(reachedTheProcessor(), QStringList());

    // Under centralized control this client sends nothing anyway: Clear works on the canvas.
    Globals::appCtrlType = false;
    watch->clear();
    w->ui->btnRefresh->click();
    Globals::appCtrlType = true;
    QCOMPARE(watch->messages, QStringList());
    QVERIFY(w->workArea->windowList(true).isEmpty());
}

void tst_SyncEndToEnd::takenLocalPortFailsTheConnectAtOnce_data()
{
    QTest::addColumn<bool>("holderShares");
    QTest::newRow("holder does not share") << false;
    QTest::newRow("holder offers to share") << true;
}

// The login's network link meets a taken port as the LAN button does: told, nothing sent.
void tst_SyncEndToEnd::takenLocalPortFailsTheLoginsLink()
{
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress));
    const quint16 port = holder.localPort();
    Appproject::linkLocalPort = port;
    device->serveUdp(processor.get());
    buildWindow();
    Appproject::linkLocalPort = 0;
    // As a login in communication mode leaves it (the drive logs in in demo mode).
    LinkReach::setLoginChoice(LinkNetwork);
    w->show();

    QTRY_COMPARE(watch->count(QStringLiteral("in use")), 1);
    QVERIFY2(watch->messages.first().contains(QString::number(port)), qPrintable(watch->messages.first()));
    QVERIFY(!LinkReach::awaiting());
    QVERIFY(w->ui->btnDisconnect->isChecked());
    QCOMPARE(Commandlayer::getLinkState(), LinkDisconnected);
    // No link runs and nothing waits for one: nothing can reach the processor.
    QVERIFY(outgoingQueueIsEmpty());
    QVERIFY(processor->datagrams().isEmpty());
}

void tst_SyncEndToEnd::takenLocalPortFailsTheConnectAtOnce()
{
    QFETCH(bool, holderShares);
    // Another program holds a port; the client is set to take the same one.
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, 0,
                        holderShares ? QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint
                                     : QAbstractSocket::DontShareAddress));
    const quint16 port = holder.localPort();
    Appproject::linkLocalPort = port;
    Appproject::linkTimings.connCheckMs = 60000;
    device->serveUdp(processor.get());
    buildWindow();
    Appproject::linkLocalPort = 0;

    w->ui->btnNetwork->click();
    // Told at once, with the port, and nothing went out.
    QCOMPARE(watch->messages.size(), 1);
    QVERIFY2(watch->messages.first().contains(QString::number(port)), qPrintable(watch->messages.first()));
    QVERIFY(watch->messages.first().contains(QStringLiteral("in use")));
    QVERIFY(!w->connStateTimer->isActive());
    QVERIFY(!LinkReach::awaiting());
    QVERIFY(w->ui->btnDisconnect->isChecked());
    QCOMPARE(w->ui->labelstate->text(), QStringLiteral("Communication disconnection"));
    // No link runs and nothing waits for one: nothing can reach the processor.
    QCOMPARE(Commandlayer::getLinkState(), LinkDisconnected);
    QVERIFY(outgoingQueueIsEmpty());
    QVERIFY(processor->datagrams().isEmpty());
    QCOMPARE(watch->messages.size(), 1);

    // Once the port is free again, the same button connects.
    holder.close();
    Appproject::linkTimings.connCheckMs = kPatientCheckMs;
    w->ui->btnNetwork->click();
    QVERIFY(waitForSyncEnd());
    QCOMPARE(int(LinkReach::confirmed()), int(LinkNetwork));
}

QTEST_MAIN(tst_SyncEndToEnd)
#include "tst_syncendtoend.moc"
