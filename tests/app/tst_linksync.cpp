#include <QTest>

#include "app/answerwatch.h"
#include "app/syncanswers.h"
#include "tests/app/dialogwatch.h"
#include "tests/support/linkquery.h"
#include "tests/app/linkedwindow.h"
#include "tests/app/linkfixture.h"
#include "tests/app/windowfixture.h"
#include "tests/support/fakedevice.h"
#include "tests/support/fakeprocessor.h"
#include "tests/support/searchpeers.h"
#include "tests/support/tempprogramroot.h"
#include "link/sendchecks.h"
#include "link/linkreach.h"
#include "link/queuebytes.h"
#include "link/replytext.h"
#include "ui_appproject.h"
#include "users/cfgconnection.h"
#include "wall/workarea.h"

#include <QScopeGuard>
#include <QTimer>
#include <QTranslator>

namespace {

const QString kLinkNetwork = QStringLiteral("<get,controlsys,sysstate,network>");

} // namespace

// The connect buttons, the link check, the processor's link confirmation and the steps of the
// data sync queue. The queue is stepped by hand here, with the replies' effects on it applied
// as the reply handlers apply them; the sync against a whole fake processor is in
// tst_syncendtoend.
class tst_LinkSync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void networkRequestChecksTheSegment_data();
    void networkRequestChecksTheSegment();
    void refusedLinkFailsOnce();
    void lateConfirmationReadsTheProcessor();
    void linkstateWhileNothingPending_data();
    void linkstateWhileNothingPending();
    void reSyncRequest_data();
    void reSyncRequest();
    void confirmationStartsTheSync();
    void syncOrder_data();
    void syncOrder();
    void answerKnownByItsQuery_data();
    void answerKnownByItsQuery();
    void waitLimitFailsTheSync();
    void delayedQueryReleasedAfter70Ticks();
    void noWallsEndsWithoutFailure();
    void disconnectEndsASyncQuietly();
    void linkConfirmedWhileReadsCannotGo_data();
    void linkConfirmedWhileReadsCannotGo();
    void waitingDialogText_data();
    void waitingDialogText();
    void refreshButtons_data();
    void refreshButtons();
    void checkReportsInEnglish_data();
    void checkReportsInEnglish();
    void linkSettingsDialogRebindsTheLink();
    void silentProcessorShowsInTheStatusBar();

private:
    struct Indicators
    {
        QString mod, state2, text, textStyle;
    };
    Indicators indicators() const
    {
        return {w->ui->labelmod->styleSheet(), w->ui->labelstate2->styleSheet(), w->ui->labelstate->text(),
                w->ui->labelstate->styleSheet()};
    }
    // A sync as the confirmation starts it, without its timer and wait box: the test ticks.
    void beginSyncByHand()
    {
        w->reader.course.started();
    }
    // The link taken up to the fake processor without the check (the device stays silent):
    // what the window sends from here on is read back from the device.
    void linkUp()
    {
        Commandlayer::setLinkState(LinkNetwork);
        emit w->sigMainSetLinkState();
        QVERIFY(device->waitForCommand(kLinkNetwork));
        device->clearCommands();
    }
    // Whether the watch over the processor's answers times a silence once the event loop has
    // turned (it counts the queries sent at each turn).
    bool silenceTimed() const
    {
        QCoreApplication::processEvents();
        return w->answerWatch->isTiming();
    }
    // Whether the last step handed a query to the link.
    bool queried(quint64 &count) const
    {
        const quint64 now = SendChecks::queriesSent();
        const bool more = now > count;
        count = now;
        return more;
    }

    TempProgramRoot *root = nullptr;
    FakeProcessor *processor = nullptr;
    FakeDevice *device = nullptr;
    DrivenWindow *driven = nullptr;
    Appproject *w = nullptr;
    DialogWatch *watch = nullptr;
    int finished = 0;
};

void tst_LinkSync::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    Appproject::linkLocalPort = 0;
    root = new TempProgramRoot;
    processor = new FakeProcessor;
    QVERIFY(processor->start());
    device = new FakeDevice;
    device->serveUdp(processor);
    QVERIFY(writeLinkSettings(processor->port()));
    driven = new DrivenWindow(QStringLiteral("login=user:"));
    w = driven->window.get();
    QCOMPARE(Commandlayer::getNetworkInfo().ip, QStringLiteral("127.0.0.1"));
    watch = new DialogWatch;
    connect(w, &Appproject::sgn_finishSyncDevInfo, this, [this] { ++finished; });
}

void tst_LinkSync::cleanupTestCase()
{
    delete watch;
    w->close();
    delete driven;
    delete device;
    delete processor;
    delete root;
}

void tst_LinkSync::init()
{
    Appproject::linkTimings = Appproject::LinkTimings{};
    Appproject::linkTimings.connCheckMs = 200;
    Appproject::linkTimings.syncTickMs = 5;
    Appproject::linkTimings.itemDelayPercent = 10;
    w->on_btnDisconnect_clicked();
    Globals::setNetCard(QString());
    NetworkInfo net = Commandlayer::getNetworkInfo();
    net.ip = QStringLiteral("127.0.0.1");
    Commandlayer::sendNetworkInfo(net);
    device->setBehaviour(FakeDevice::Silent);
    device->clearCommands();
    // What the last case handed to the link has left or been dropped (the loop drops all once
    // the link is down), and what left has been read, before the record is cleared.
    QVERIFY(QTest::qWaitFor([] { return outgoingQueueIsEmpty(); }));
    QCoreApplication::processEvents();
    device->clearCommands();
    watch->clear();
    finished = 0;
    w->workState = 0;
}

void tst_LinkSync::networkRequestChecksTheSegment_data()
{
    QTest::addColumn<QString>("deviceAddress");
    QTest::addColumn<QString>("card");
    QTest::addColumn<bool>("proceeds");
    // Every address that would be sent to is the fake processor's.
    QTest::newRow("no card chosen") << "127.0.0.1" << "" << true;
    QTest::newRow("same segment") << "127.0.0.1" << "127.0.0.9" << true;
    QTest::newRow("third part differs") << "127.0.3.1" << "127.0.1.20" << false;
    QTest::newRow("only the third part agrees") << "127.0.3.1" << "10.0.3.5" << false;
    QTest::newRow("short card address") << "127.0.0.1" << "127.0" << true;
}

void tst_LinkSync::networkRequestChecksTheSegment()
{
    QFETCH(QString, deviceAddress);
    QFETCH(QString, card);
    QFETCH(bool, proceeds);
    NetworkInfo net = Commandlayer::getNetworkInfo();
    net.ip = deviceAddress;
    Commandlayer::sendNetworkInfo(net);
    Globals::setNetCard(card);

    w->ui->btnNetwork->click();
    const int warnings =
        watch->count(QStringLiteral("The control device and the splicer are not in the same LAN segment!!!"));
    if (proceeds) {
        QCOMPARE(warnings, 0);
        QCOMPARE(Commandlayer::getLinkState(), LinkNetwork);
        QVERIFY(LinkReach::awaiting());
        QVERIFY(w->connStateTimer->isActive());
        QCOMPARE(w->connStateTimer->interval(), 200);
        QVERIFY(device->waitForCommand(kLinkNetwork));
    } else {
        QCOMPARE(warnings, 1);
        QCOMPARE(Commandlayer::getLinkState(), LinkDisconnected);
        QVERIFY(!LinkReach::awaiting());
        QVERIFY(!w->connStateTimer->isActive());
        QVERIFY(w->ui->btnDisconnect->isChecked());
        QCOMPARE(LinkedWindow::reachedTheProcessor(*device), QStringList());
    }
}

void tst_LinkSync::refusedLinkFailsOnce()
{
    device->setBehaviour(FakeDevice::RefuseLink);
    w->ui->btnNetwork->click();
    QTRY_COMPARE(watch->count(QStringLiteral("Connection Failed!!!")), 1);
    QVERIFY(!LinkReach::awaiting());
    // The check was stopped by the answer: its time running out reports nothing more.
    QVERIFY(!w->connStateTimer->isActive());
    QCOMPARE(int(LinkReach::confirmed()), int(LinkDisconnected));
    QVERIFY(w->ui->btnDisconnect->isChecked());
    QCOMPARE(indicators().text, QStringLiteral("Communication disconnection"));
    QCOMPARE(indicators().textStyle, QStringLiteral("QLabel{color: #B20000;}"));
    QCOMPARE(watch->messages.size(), 1);
    QCOMPARE(watch->waitBoxes, 0);
}

void tst_LinkSync::lateConfirmationReadsTheProcessor()
{
    // No answer in time: the check fails; the answer coming afterwards shows the link up and
    // reads the processor, as an answer in time does.
    w->ui->btnNetwork->click();
    QTRY_COMPARE(watch->count(QStringLiteral("Connection Failed!!!")), 1);
    QVERIFY(!LinkReach::awaiting());
    w->slotsCcsmRecvStrMsg(QStringLiteral("<linkstate,network>"));
    QCOMPARE(int(LinkReach::confirmed()), int(LinkNetwork));
    QVERIFY(w->ui->btnNetwork->isChecked());
    QVERIFY(w->reader.course.isRunning());
    QCOMPARE(watch->messages.size(), 1);
    // A second confirmation while the link shows up starts nothing more.
    w->endDataSync("test");
    w->slotsCcsmRecvStrMsg(QStringLiteral("<linkstate,network>"));
    QVERIFY(!w->reader.course.isRunning());
}

void tst_LinkSync::linkstateWhileNothingPending_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("confirmed");
    QTest::addColumn<QString>("mod");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("textStyle");
    QTest::newRow("serial port") << "serialport" << "btnSerialport" << 2
                                 << "QLabel{image: url(:/image/image/Port.png)}" << "Serial port connection"
                                 << "QLabel{color: #197C00;}";
    QTest::newRow("network") << "network" << "btnNetwork" << 1 << "QLabel{image: url(:/image/image/network.png)}"
                             << "Network has been connected" << "QLabel{color: #197C00;}";
    QTest::newRow("disconnect") << "disconnect" << "btnDisconnect" << 0
                                << "QLabel{image: url(:/image/image/Link.png)}" << "Communication disconnection"
                                << "QLabel{color: #B20000;}";
}

void tst_LinkSync::linkstateWhileNothingPending()
{
    QFETCH(QString, kind);
    QFETCH(QString, checked);
    QFETCH(int, confirmed);
    QFETCH(QString, mod);
    QFETCH(QString, text);
    QFETCH(QString, textStyle);

    // A kind the handler does not know changes nothing at all.
    const Indicators before = indicators();
    w->ui->btnSerialport->setChecked(true);
    w->slotsCcsmRecvStrMsg(QStringLiteral("<linkstate,bogus>"));
    QVERIFY(w->ui->btnSerialport->isChecked());
    QCOMPARE(indicators().text, before.text);
    QCOMPARE(int(LinkReach::confirmed()), int(LinkDisconnected));

    w->slotsCcsmRecvStrMsg(QStringLiteral("<linkstate,") + kind + QLatin1Char('>'));
    QVERIFY(w->findChild<QAbstractButton *>(checked)->isChecked());
    QCOMPARE(int(LinkReach::confirmed()), confirmed);
    const Indicators now = indicators();
    QCOMPARE(now.mod, mod);
    QCOMPARE(now.state2, confirmed ? QStringLiteral("QLabel{image: url(:/image/image/Connection.png)}")
                                   : QStringLiteral("QLabel{image: url(:/image/image/Disconnect.png)}"));
    QCOMPARE(now.text, text);
    QCOMPARE(now.textStyle, textStyle);
    // Nothing was pending: no sync, no notice, nothing sent.
    QVERIFY(!w->reader.course.isRunning());
    QCOMPARE(watch->waitBoxes, 0);
    QCOMPARE(watch->messages, QStringList());
    QCOMPARE(LinkedWindow::reachedTheProcessor(*device), QStringList());
    LinkReach::setConfirmed(LinkDisconnected);
}

void tst_LinkSync::reSyncRequest_data()
{
    QTest::addColumn<int>("confirmed");
    QTest::addColumn<int>("linkState");
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("no confirmed link") << 0 << int(LinkDisconnected) << QStringList();
    QTest::newRow("network") << 1 << int(LinkNetwork) << QStringList{kLinkNetwork};
}

void tst_LinkSync::reSyncRequest()
{
    QFETCH(int, confirmed);
    QFETCH(int, linkState);
    QFETCH(QStringList, commands);
    LinkReach::setConfirmed(LinkState(confirmed));
    w->slot_setScnWallSync();
    QVERIFY(LinkReach::awaiting());
    QCOMPARE(int(Commandlayer::getLinkState()), linkState);
    // No check: an unanswered re-sync reports nothing. What it sent has reached the processor
    // before a query sent after it.
    QVERIFY(!w->connStateTimer->isActive());
    QCOMPARE(LinkedWindow::reachedTheProcessor(*device), QStringList());
    QCOMPARE(device->commands().filter(QStringLiteral("<get,controlsys,sysstate,")), commands);
    QCOMPARE(watch->messages, QStringList());
}

void tst_LinkSync::confirmationStartsTheSync()
{
    // Scenes with IP-stream assignments before the sync; their list is re-read by it.
    ModeInfo first;
    first.name = QStringLiteral("A");
    first.number = 1;
    StreamDecInfo dec;
    dec.inputIndex = 2;
    first.decList = {dec};
    ModeInfo second;
    second.name = QStringLiteral("B");
    second.number = 4;
    w->workArea->setModelListClear();
    w->workArea->setModelListAdd(first);
    w->workArea->setModelListAdd(second);

    // A long tick, so that the queue is seen as the start left it.
    Appproject::linkTimings.syncTickMs = 2000;
    LinkReach::setAwaiting(true);
    w->connStateTimer->start(Appproject::linkTimings.connCheckMs);
    bool looked = false;
    QTimer::singleShot(0, this, [&] {
        // While the wait box is open.
        looked = true;
        QVERIFY(w->reader.course.isRunning());
        QVERIFY(!LinkReach::awaiting());
        QVERIFY(!w->connStateTimer->isActive());
        QVERIFY(w->reader.tickTimer.isActive());
        QCOMPARE(w->reader.tickTimer.interval(), 2000);
        // The scenes stay until the sync reads the list of the wall it reads.
        QCOMPARE(w->workArea->getModeListCount(), 2);
        // The split count first, then the placeholder that the "matrix" reply removes.
        QCOMPARE(w->reader.course.queue().size(), 2);
        QCOMPARE(w->reader.course.queue().at(1).command, QStringLiteral("<blank,cmd>"));
        // The scenes' streams are kept once the processor names the wall read, not before.
        QCOMPARE(w->savedSceneStreams.size(), 0);
        QCOMPARE(w->savedSceneStreamsWall, -1);
        w->on_btnDisconnect_clicked();
    });
    // The wait box runs no loop of its own: the reply returns, the sync goes on behind it.
    w->slotsCcsmRecvStrMsg(QStringLiteral("<linkstate,network>"));
    QTRY_VERIFY(looked);
    QCOMPARE(watch->waitBoxes, 1);
    QCOMPARE(finished, 1);
    QVERIFY(!w->reader.course.isRunning());
    QVERIFY(!w->reader.tickTimer.isActive());
    QCOMPARE(watch->messages, QStringList());
}

void tst_LinkSync::syncOrder_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<int>("inputs");
    QTest::newRow("no inputs") << 0 << 0;
    QTest::newRow("one input") << 0 << 1;
    QTest::newRow("eight inputs on wall 1") << 1 << 8;
}

void tst_LinkSync::answerKnownByItsQuery_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("sibling"); // the same key asked of another thing
    QTest::newRow("websplitnum") << Commandlayer::querySplitCount(1).command << QStringLiteral("<webget,websplitnum,2>");
    QTest::newRow("matrix") << Commandlayer::querySplitMatrixInfo(1, 0).command
                            << Commandlayer::querySplitMatrixInfo(1, 1).command;
    QTest::newRow("webinputmain") << Commandlayer::querySplitInputInfoByIndex(1, 0, 2).command
                                  << Commandlayer::querySplitInputInfoByIndex(1, 0, 1).command;
    QTest::newRow("webscreennum") << Commandlayer::querySplitInfo(1, 0).command
                                  << Commandlayer::querySplitInfo(1, 1).command;
}

// A sync knows the answer to each of its queries by the fields the answer repeats from it, as the
// processor writes them: it takes that answer once, and not the answer to the same key asked of
// another machine, wall or input.
void tst_LinkSync::answerKnownByItsQuery()
{
    QFETCH(QString, query);
    QFETCH(QString, sibling);
    const auto answerTo = [this](const QString &q) {
        const QList<QByteArray> frames = device->answer(q.toLatin1());
        return frames.isEmpty() ? ReplyText::Frame() : ReplyText::splitFrames(QString::fromLatin1(frames.first())).value(0);
    };
    const ReplyText::Frame answer = answerTo(query);
    const ReplyText::Frame other = answerTo(sibling);
    QVERIFY(!answer.key.isEmpty());
    QCOMPARE(other.key, answer.key);
    SyncAnswers owed;
    owed.asked(query);
    QVERIFY(!owed.take(other.key, other.fields));
    QVERIFY(owed.take(answer.key, answer.fields));
    QVERIFY(!owed.take(answer.key, answer.fields));
}

void tst_LinkSync::syncOrder()
{
    QFETCH(int, wall);
    QFETCH(int, inputs);
    linkUp();
    beginSyncByHand();
    QCOMPARE(w->reader.course.queue().size(), 2);
    QCOMPARE(w->reader.course.queue().at(1).command, QStringLiteral("<blank,cmd>"));
    QVERIFY(!w->reader.course.queue().at(1).ready);

    w->timer_queryDevInfo();
    QCOMPARE(w->reader.course.state(), ReadSync::State::Waiting);
    // "websplitnum": the matrix and wall queries of the device's current wall in front.
    w->workState = wall;
    w->reader.course.queueWallQueries(wall);
    w->reader.course.saw(ReadSync::Event::Answered);
    w->timer_queryDevInfo();
    // "matrix": the input queries in front, the placeholder gone.
    w->reader.course.queueInputQueries(wall, inputs);
    w->reader.course.saw(ReadSync::Event::Answered);
    if (inputs == 0) {
        QCOMPARE(w->reader.course.queue().size(), 1);
        QCOMPARE(w->reader.course.queue().at(0).command, QStringLiteral("<webget,webscreennum,1,%1>").arg(wall));
    }

    // Each input query waits for its delay (fired here by hand) and its answer.
    for (int guard = 0; guard < 10 * (inputs + 2) && finished == 0; ++guard) {
        // A step sends the head of the queue, if anything.
        const QString head = w->reader.course.queue().isEmpty() ? QString() : w->reader.course.queue().first().command;
        quint64 queries = SendChecks::queriesSent();
        w->timer_queryDevInfo();
        if (w->reader.course.delayArmed())
            w->timer_queryInputMainInfo();
        if (queried(queries) && head.startsWith(QLatin1String("<webget,webinputmain")))
            w->reader.course.saw(ReadSync::Event::Answered); // "webinputmain"
    }

    QStringList expected = {"<webget,websplitnum,1>", QStringLiteral("<webget,matrix,1,%1>").arg(wall)};
    for (int ch = inputs - 1; ch >= 0; --ch)
        expected.append(QStringLiteral("<webget,webinputmain,1,%1,%2>").arg(wall).arg(ch));
    expected << QStringLiteral("<webget,webscreennum,1,%1>").arg(wall) << QStringLiteral("<webget,webmode,1,%1>").arg(wall)
             << QStringLiteral("<webget,windata,1,%1>").arg(wall) << QStringLiteral("<webget,matrix,1,%1>").arg(wall);
    // The scene and window queries after the last item, then the fence; its answer ends the read.
    QTRY_COMPARE(device->commands(), expected);
    QCOMPARE(finished, 0);
    // A scene the client holds of the wall that the lists (unanswered here) did not name is asked
    // for once more, with another fence, before it goes.
    const bool held = !w->workArea->getWallModeList().value(wall).isEmpty() || !w->workArea->windowList(true).isEmpty();
    const QString fence = QStringLiteral("<matrix,1,%1,%2,4>").arg(wall).arg(inputs);
    processor->reply(fence.toLatin1());
    if (held) {
        QTRY_COMPARE(device->commands(), expected + expected.mid(expected.size() - 3));
        QCOMPARE(finished, 0);
        processor->reply(fence.toLatin1());
    }
    QTRY_COMPARE(finished, 1);
    QVERIFY(!w->reader.course.isRunning());
    QCOMPARE(w->reader.course.state(), ReadSync::State::Idle);
    QVERIFY(w->reader.course.queue().isEmpty());
    // What the lists left out twice went with the read, and the operator was told so.
    if (held) {
        QCOMPARE(watch->messages.size(), 1);
        QVERIFY2(watch->messages.first().contains(QStringLiteral("so they were taken off")),
                 qPrintable(watch->messages.first()));
    } else {
        QCOMPARE(watch->messages, QStringList());
    }
}

void tst_LinkSync::waitLimitFailsTheSync()
{
    linkUp();
    beginSyncByHand();
    w->timer_queryDevInfo(); // sends the split count
    for (int tick = 0; tick < 100; ++tick)
        w->timer_queryDevInfo();
    QCOMPARE(finished, 0);
    QCOMPARE(w->reader.course.waitTicks(), 100);
    w->timer_queryDevInfo();
    QCOMPARE(finished, 1);
    QCOMPARE(watch->messages.size(), 1);
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 1);
    QVERIFY(!w->reader.course.isRunning());
    QVERIFY(w->reader.course.queue().isEmpty());
    QVERIFY(!w->reader.tickTimer.isActive());
    QCOMPARE(LinkedWindow::reachedTheProcessor(*device), QStringList{"<webget,websplitnum,1>"});
}

void tst_LinkSync::delayedQueryReleasedAfter70Ticks()
{
    // Events are not processed here, so the delay timer never fires: the tick count frees it.
    linkUp();
    beginSyncByHand();
    w->timer_queryDevInfo();
    w->reader.course.queueWallQueries(0);
    w->reader.course.saw(ReadSync::Event::Answered);
    w->timer_queryDevInfo();
    w->reader.course.queueInputQueries(0, 2);
    w->reader.course.saw(ReadSync::Event::Answered);
    w->timer_queryDevInfo(); // arms the delay
    QVERIFY(w->reader.course.delayArmed());
    QVERIFY(w->reader.delayTimer.isActive());
    w->timer_queryDevInfo(); // armed: waits
    QCOMPARE(w->reader.course.state(), ReadSync::State::Waiting);
    for (int tick = 0; tick < 70; ++tick)
        w->timer_queryDevInfo();
    QVERIFY(!w->reader.course.queue().first().ready);
    w->timer_queryDevInfo();
    QVERIFY(w->reader.course.queue().first().ready);
    QVERIFY(!w->reader.course.delayArmed());
    QVERIFY(!w->reader.delayTimer.isActive());
    quint64 queries = SendChecks::queriesSent();
    w->timer_queryDevInfo();
    QVERIFY(queried(queries));
    QTRY_VERIFY(device->commands().contains(QStringLiteral("<webget,webinputmain,1,0,1>")));
    QCOMPARE(device->commands().constLast(), QStringLiteral("<webget,webinputmain,1,0,1>"));
    w->on_btnDisconnect_clicked();
}

void tst_LinkSync::noWallsEndsWithoutFailure()
{
    beginSyncByHand();
    w->timer_queryDevInfo();
    w->reader.course.saw(ReadSync::Event::NoWalls); // "websplitnum" with no walls
    w->timer_queryDevInfo();
    QCOMPARE(finished, 1);
    QVERIFY(!w->reader.course.isRunning());
    QCOMPARE(watch->messages, QStringList());
}

void tst_LinkSync::disconnectEndsASyncQuietly()
{
    beginSyncByHand();
    w->reader.tickTimer.start(Appproject::linkTimings.syncTickMs);
    w->timer_queryDevInfo();
    w->on_btnDisconnect_clicked();
    QCOMPARE(finished, 1);
    QVERIFY(!w->reader.course.isRunning());
    // The sync's clock is stopped: its limit never comes, so no late failure.
    QVERIFY(!w->reader.tickTimer.isActive());
    QCOMPARE(watch->messages, QStringList());
}

void tst_LinkSync::linkConfirmedWhileReadsCannotGo_data()
{
    QTest::addColumn<bool>("centralised");
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("finishedReads");
    QTest::addColumn<QStringList>("boxes");
    const QString down = QStringLiteral("Communication disconnection");
    // The processor confirms the link, then says it is down while its read runs: the read ends
    // at once and its box says so in the past, true also once the link is back.
    QTest::newRow("link down during the read")
        << false << QStringList{QStringLiteral("<linkstate,network>"), QStringLiteral("<linkstate,disconnect>")} << down
        << 1
        << QStringList{QStringLiteral(
               "Primit | Sync Data Failed!!!\nThe processor reported the link down: VideoWall 1 was not read.")};
    // Centralised control: the gate forwards none of a read's queries, so none starts and
    // nothing is told of a processor never asked.
    QTest::newRow("centralised control")
        << true << QStringList{QStringLiteral("<linkstate,network>")} << QStringLiteral("Network has been connected")
        << 0 << QStringList();
}

void tst_LinkSync::linkConfirmedWhileReadsCannotGo()
{
    QFETCH(bool, centralised);
    QFETCH(QStringList, replies);
    QFETCH(QString, status);
    QFETCH(int, finishedReads);
    QFETCH(QStringList, boxes);
    linkUp();
    Globals::appCtrlType = !centralised;
    const auto restore = qScopeGuard([] { Globals::appCtrlType = true; });
    // A long tick: the read stands as its start left it while the replies come.
    Appproject::linkTimings.syncTickMs = 2000;
    LinkReach::setAwaiting(true);
    w->connStateTimer->start(Appproject::linkTimings.connCheckMs);
    // The wait box runs no loop of its own: each reply returns as the read stands.
    for (const QString &reply : replies)
        w->slotsCcsmRecvStrMsg(reply);
    QTRY_COMPARE(w->ui->labelstate->text(), status);
    QVERIFY(!w->reader.course.isRunning());
    QVERIFY(!w->reader.tickTimer.isActive());
    QCOMPARE(finished, finishedReads);
    QTRY_COMPARE(watch->messages, boxes);
}

void tst_LinkSync::waitingDialogText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("sync") << QString();
    QTest::newRow("import") << QStringLiteral("Import to machine!!!");
}

void tst_LinkSync::waitingDialogText()
{
    QFETCH(QString, text);
    QString shown;
    bool modal = false;
    QTimer::singleShot(0, this, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *waiting = qobject_cast<YZKWaiting *>(top)) {
                if (waiting->isVisible()) {
                    shown = waiting->findChild<QLabel *>(QStringLiteral("TitleName"))->text();
                    modal = waiting->isModal();
                }
            }
        }
        emit w->sgn_finishSyncDevInfo();
    });
    w->showWaitingDialog(text);
    QVERIFY(modal);
    if (!text.isEmpty())
        QCOMPARE(shown, text);
    QVERIFY(!shown.isEmpty());
}

void tst_LinkSync::refreshButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("clearsScenes");
    QTest::addColumn<bool>("clearsWindows");
    QTest::newRow("wall data") << "pbtnUpdateWallInfo" << "<webget,websplitnum,1>" << false << false;
    QTest::newRow("input data") << "pbtnUpdateCh" << "<webget,matrix,1,0>" << false << false;
    // The scene and window lists are followed by the read's fence, and the scenes and windows
    // stay until two lists leave them out.
    QTest::newRow("mode data") << "pbtnUpdateModel" << "<webget,webmode,1,0> <webget,matrix,1,0>" << false << false;
    QTest::newRow("win data") << "pbtnUpdateWin" << "<webget,windata,1,0> <webget,matrix,1,0>" << false << false;
}

void tst_LinkSync::refreshButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(bool, clearsScenes);
    QFETCH(bool, clearsWindows);
    w->workArea->setModelListClear();
    ModeInfo scene;
    scene.name = QStringLiteral("S");
    scene.number = 1;
    w->workArea->setModelListAdd(scene);
    w->slotsCcsmRecvStrMsg(QStringLiteral("<windata,5,0,0,0,0,0,100,100,0,0,0,0,0,0>"));
    QVERIFY(!w->workArea->windowList(true).isEmpty());

    linkUp();
    // The link shows up: the refresh buttons are the operator's queries.
    LinkReach::setConfirmed(LinkNetwork);
    w->findChild<QAbstractButton *>(button)->click();
    QTRY_COMPARE(device->commands(), text.split(QLatin1Char(' ')));
    QCOMPARE(w->workArea->getModeListCount(), clearsScenes ? 0 : 1);
    QCOMPARE(w->workArea->windowList(true).isEmpty(), clearsWindows);
    // Outside a sync the queue is not stepped.
    QVERIFY(!w->reader.tickTimer.isActive());
    w->workArea->setCleanAllWin(false);
    // Nothing answers the refresh here: the next row's press does not wait for it.
    w->reader.refresh.cancel();
}

void tst_LinkSync::checkReportsInEnglish_data()
{
    QTest::addColumn<bool>("pending");
    QTest::addColumn<QString>("text");
    QTest::newRow("still pending") << true << "Connection Failed!!!";
    QTest::newRow("confirmed meanwhile") << false << "Connect Successfully!!!";
}

void tst_LinkSync::checkReportsInEnglish()
{
    QFETCH(bool, pending);
    QFETCH(QString, text);
    QTranslator english;
    QVERIFY(english.load(AppSettings::cataloguesFor(2).program));
    QApplication::installTranslator(&english);
    LinkReach::setAwaiting(pending);
    w->connStateTimer->start(Appproject::linkTimings.connCheckMs);
    w->setConnState();
    QApplication::removeTranslator(&english);
    QVERIFY(!w->connStateTimer->isActive());
    QVERIFY(!LinkReach::awaiting());
    QCOMPARE(watch->messages.size(), 1);
    // The box's title reads "Caution" in English.
    QCOMPARE(watch->messages.at(0), QStringLiteral("Caution | ") + text);
}

void tst_LinkSync::linkSettingsDialogRebindsTheLink()
{
    // The dialog searches the LAN when it opens: aimed at loopback peers here.
    LoopbackSearchRig rig;
    // The link socket takes a free port: a new socket is told by its port.
    linkUp();
    const quint16 portBefore = processor->clientPort();
    QVERIFY(portBefore != 0);
    bool shown = false;
    QTimer::singleShot(0, this, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<CFGConnection *>(top);
            if (!dialog || !dialog->isVisible())
                continue;
            shown = true;
            QVERIFY(dialog->isModal());
            QCOMPARE(dialog->styleSheet(), Globals::getStyleSheet());
            // The card choice reaches the link object in its thread.
            emit dialog->sigSendNetCard(QStringLiteral("127.0.0.1"));
            dialog->accept();
        }
    });
    // The dialog also sets the processor's own address: it opens for an administrator.
    const Permission loggedIn = Globals::getCurrentUser();
    Permission admin = loggedIn;
    admin.level = Permission::Administrator;
    Globals::setCurrentUser(admin);
    w->ui->btnCommunication->click();
    Globals::setCurrentUser(loggedIn);
    QVERIFY(shown);
    QVERIFY(rig.guard.violations.isEmpty());
    // Nothing is sent to the processor and the link state is unchanged: what is sent next
    // arrives alone, and leaves from the socket bound anew.
    QCOMPARE(Commandlayer::getLinkState(), LinkNetwork);
    // The socket thread binds anew in the order it was asked: a call queued behind the card's
    // choice returns once the new socket stands.
    QMetaObject::invokeMethod(w->linkLoop, [] {}, Qt::BlockingQueuedConnection);
    LinkQuery::sendPastTheGate(kLinkNetwork);
    QVERIFY(device->waitForCommand(kLinkNetwork));
    QCOMPARE(device->commands(), QStringList{kLinkNetwork});
    QVERIFY(processor->clientPort() != portBefore);
}

// Queries unanswered for the set time turn the status bar to the processor's silence; the next
// answer brings the link's look back, not the processor's own reports. Nothing owed, nothing shown.
void tst_LinkSync::silentProcessorShowsInTheStatusBar()
{
    Appproject::linkTimings.noAnswerMs = 200;
    w->slotsCcsmRecvStrMsg(QStringLiteral("<linkstate,network>"));
    QCOMPARE(w->ui->labelstate->text(), QStringLiteral("Network has been connected"));
    // The watch times a silence only while a query is owed: no time runs, nothing can be shown.
    QVERIFY(w->answerWatch->isWatching());
    QVERIFY(!silenceTimed());
    QCOMPARE(w->ui->labelstate->text(), QStringLiteral("Network has been connected"));

    // A board query may be answered by nothing (a processor without boards): not owed.
    device->setBehaviour(FakeDevice::Silent);
    Commandlayer::sendGetBoardBasicInfo(0);
    QVERIFY(!silenceTimed());
    QCOMPARE(w->ui->labelstate->text(), QStringLiteral("Network has been connected"));

    Commandlayer::getSplitsCntInfo(1);
    QTRY_COMPARE(w->ui->labelstate->text(), QStringLiteral("The processor does not answer"));
    QCOMPARE(w->ui->labelstate->styleSheet(), QStringLiteral("QLabel{color: #B20000;}"));

    // The processor's own report answers nothing; an answer ends the silence.
    w->slotsCcsmRecvStrMsg(QStringLiteral("<temperature,40>"));
    QCOMPARE(w->ui->labelstate->text(), QStringLiteral("The processor does not answer"));
    w->slotsCcsmRecvStrMsg(QStringLiteral("<linkstate,network>"));
    QCOMPARE(w->ui->labelstate->text(), QStringLiteral("Network has been connected"));
    QCOMPARE(w->ui->labelstate->styleSheet(), QStringLiteral("QLabel{color: #197C00;}"));

    // A link taken down is not watched.
    w->on_btnDisconnect_clicked();
    LinkQuery::sendPastTheGate(QStringLiteral("<webget,websplitnum,1>"));
    QVERIFY(!w->answerWatch->isWatching());
    QVERIFY(!silenceTimed());
    QCOMPARE(w->ui->labelstate->text(), QStringLiteral("Communication disconnection"));
    device->setBehaviour(FakeDevice::Answer);
}

QTEST_MAIN(tst_LinkSync)
#include "tst_linksync.moc"
