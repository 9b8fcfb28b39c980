#include <QTest>

#include "tests/app/wallreadkit.h"
#include "tests/app/msgboxanswer.h"
#include "tests/support/factwait.h"
#include "tests/support/storesnapshot.h"
#include "app/backupflow.h"
#include "app/backupupload.h"
#include "model/wallnames.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

// A read dropped for another wall while its answers are still on the way, and a read whose answer
// went missing while the processor reports other things: what the processor says reaches only the
// wall it is about, and a read is whole or not taken.
class tst_ReadDrop : public QObject, private WallReadKit
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void droppedReadLeavesNothingBehind_data();
    void droppedReadLeavesNothingBehind();
    void stalledReadFailsWhileTheProcessorReports_data();
    void stalledReadFailsWhileTheProcessorReports();
    void cutReadsAnswersKeepTheNextReadWaiting();
    void cutReadsLostLayoutLeavesItsRestToNoWall();
};

namespace {

// The processor's VideoWall 2: inputs the client has never named so, a window, a scene, its
// screens reported after its layout.
FakeDeviceConfig secondWallNamed()
{
    FakeDeviceConfig c = WallReadKit::twoWalls();
    FakeDeviceConfig::Wall &b = c.walls[1];
    b.inputs = {{QStringLiteral("B-IP"), true, 3, 7},
                {QStringLiteral("B-Fiber"), true, 1, 4},
                {QStringLiteral("B-SDI"), true, 1, 4},
                {QStringLiteral("B-HDMI"), true, 1, 4}};
    b.screenReport = true;
    b.rows = 2;
    b.columns = 2;
    return c;
}

// The read queries that name splice wall `wall` ("<webget,KEY,MACHINE,WALL...>").
QStringList queriesOfWall(const QStringList &commands, int wall)
{
    QStringList out;
    for (const QString &c : commands) {
        const QStringList f = c.mid(1, c.size() - 2).split(QLatin1Char(','));
        if (f.value(0) == QLatin1String("webget") && f.size() > 3 && f.at(3).toInt() == wall)
            out << c;
    }
    return out;
}

} // namespace

void tst_ReadDrop::initTestCase()
{
    prepareApplication();
}

void tst_ReadDrop::init()
{
    QVERIFY(startTwoWalls());
    device->config() = secondWallNamed();
}

void tst_ReadDrop::cleanup()
{
    QVERIFY(tearDownChecked());
}

void tst_ReadDrop::droppedReadLeavesNothingBehind_data()
{
    QTest::addColumn<bool>("byProcessor");
    QTest::addColumn<QByteArray>("holdAt");
    QTest::addColumn<int>("passed");
    QTest::addColumn<QByteArray>("lose");
    // Where the processor is in VideoWall 2's answers when the read is dropped: the answer to
    // the command that starts with holdAt, of which `passed` frames went. Its four inputs are
    // asked from the last down. A late answer of the dropped read may be lost on the way: the
    // first frame that starts with `lose`.
    const struct
    {
        const char *name;
        const char *holdAt;
        int passed;
        const char *lose;
    } moments[] = {
        {"before the wall count", "<webget,websplitnum,", 0, ""},
        {"after 0 inputs", "<webget,webinputmain,1,1,3>", 0, ""},
        {"after 1 input", "<webget,webinputmain,1,1,2>", 0, ""},
        {"after 2 inputs", "<webget,webinputmain,1,1,1>", 0, ""},
        {"the layout late", "<webget,webscreennum,", 0, ""},
        {"the layout's screens late", "<webget,webscreennum,", 1, ""},
        {"the lists late", "<webget,webmode,", 0, ""},
        {"an input late and lost", "<webget,webinputmain,1,1,2>", 0, "<webinputmain,1,1,2,"},
        {"the layout late and lost", "<webget,webscreennum,", 0, "<webscreennum,1,1,"},
        {"a screen late and lost", "<webget,webscreennum,", 1, "<webscrproperty,"},
        {"the lists late, the fence's answer lost", "<webget,webmode,", 0, "<matrix,1,1,"},
    };
    for (const auto &m : moments) {
        QTest::addRow("processor makes VideoWall 1 current, %s", m.name)
            << true << QByteArray(m.holdAt) << m.passed << QByteArray(m.lose);
        QTest::addRow("operator presses VideoWall 1, %s", m.name)
            << false << QByteArray(m.holdAt) << m.passed << QByteArray(m.lose);
    }
}

// VideoWall 2, never read, is read while the processor is caught at a moment of its answers; the
// processor makes VideoWall 1 current, or the operator presses it. The answers the dropped read
// asked for still come, one of them perhaps lost on the way: no wall takes them. VideoWall 2 keeps what the client held and stays
// unread (an export names it, an import sends nothing of it); the canvas stays on VideoWall 1,
// which is read whole.
void tst_ReadDrop::droppedReadLeavesNothingBehind()
{
    QFETCH(bool, byProcessor);
    QFETCH(QByteArray, holdAt);
    QFETCH(int, passed);
    QFETCH(QByteArray, lose);
    QVERIFY(buildSuperWindow());
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd());
    QCOMPARE(w->getWorkState(), 0);
    QVERIFY(!Globals::isWallRead(1));
    const QByteArray secondBefore = StoreSnapshot::wallBytes(1);
    const QList<ModeInfo> secondScenes = canvas()->getWallModeList().value(1);

    device->holdAnswersFrom(holdAt, passed);
    pressWall(1);
    QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000));
    QVERIFY(waitForRepliesSoFar());
    QCOMPARE(w->getWorkState(), 1);
    QVERIFY(readRunning());

    QSignalSpy named(w, &Appproject::processorNamedWall);
    // From the moment the client knows of the change: a query it handed to the link before is no
    // fault. A mark handed to the link at that moment arrives after all of those.
    const QString mark = QStringLiteral("<get,probe,dropped>");
    QMetaObject::Connection marking;
    if (byProcessor) {
        marking = connect(w, &Appproject::processorNamedWall, this, [&] {
            disconnect(marking);
            LinkQuery::sendPastTheGate(mark);
        });
        device->config().currentWall = 0;
        processor->reply("<webcurrensplit,1,0>");
    } else {
        pressWall(0);
        LinkQuery::sendPastTheGate(mark);
    }
    QTRY_COMPARE_WITH_TIMEOUT(w->getWorkState(), 0, 60000);
    QVERIFY(device->waitForCommand(mark));
    disconnect(marking);
    const int dropAt = device->commands().indexOf(mark) + 1;
    QVERIFY(waitForRepliesSoFar());
    QCOMPARE(w->getWorkState(), 0);
    // The answers still owed come one by one: each is handled, and the read's clock ticks,
    // before the next.
    device->setPaceMs(150);
    if (!lose.isEmpty())
        device->dropNextFrame(lose);
    device->releaseAnswers();
    QVERIFY(settle());
    device->setPaceMs(0);
    QCOMPARE(device->framesDropped(), lose.isEmpty() ? 0 : 1);

    // The canvas stayed on VideoWall 1: nothing of VideoWall 2 was asked again, and the processor
    // named no other wall.
    QCOMPARE(w->getWorkState(), 0);
    QCOMPARE(canvas()->getWallInfo().workIndex, 0);
    const QStringList after = device->commands().mid(dropAt);
    QVERIFY2(queriesOfWall(after, 1).isEmpty(), qPrintable(after.join(QLatin1Char(' '))));
    for (const QList<QVariant> &args : qAsConst(named))
        QCOMPARE(args.value(0).toInt(), 0);
    // VideoWall 1 was read whole.
    QVERIFY(Globals::isWallRead(0));
    QCOMPARE(Globals::getInputInfoLenght(0), device->config().walls.at(0).inputs.size());
    QCOMPARE(canvas()->windowList(true).size(), device->config().walls.at(0).windows.size());

    // VideoWall 2 as the client held it: its records, its scenes, unread.
    QVERIFY(!Globals::isWallRead(1));
    QVERIFY(StoreSnapshot::wallBytes(1) == secondBefore);
    QCOMPARE(canvas()->getWallModeList().value(1).size(), secondScenes.size());

    // An export names it unread, and its backup leaves it unread.
    QStringList told;
    const BackupFile::BackupData backup = exportNow(&told);
    const QString secondName = WallNames::shown(Globals::getWallInfo(1).name, 1);
    QVERIFY2(told.join(QLatin1Char(' ')).contains(QStringLiteral("were not read from the processor")), qPrintable(told.join(" | ")));
    QVERIFY2(told.join(QLatin1Char(' ')).contains(secondName), qPrintable(told.join(" | ")));
    QVERIFY(!backup.readWalls.contains(1));
    QVERIFY(backup.readWalls.contains(0));

    // An import of it sends VideoWall 1 and nothing of VideoWall 2.
    const QString path = root->filePath(QStringLiteral("AppInfo/site.datbak"));
    BackupFlow::Hooks &hooks = w->backupFlow()->hooks;
    hooks.openFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return path; };
    hooks.runPreview = [](const BackupFile::BackupData &) { return 1; };
    hooks.showWaiting = [](const QString &) {};
    device->clearCommands();
    QSignalSpy uploaded(w->backupFlow()->upload(), &BackupUpload::finished);
    {
        MsgBoxAnswerer boxes(true);
        w->findChild<QAbstractButton *>(QStringLiteral("btnFileImport"))->click();
        QVERIFY(uploaded.count() == 1 || uploaded.wait(FactWait::bound(20000)));
    }
    // What the import handed to the link has reached the processor.
    const QStringList sent = reachedTheProcessor();
    QVERIFY2(!sent.filter(QStringLiteral("<webset,webinput,1,0,")).isEmpty(), qPrintable(sent.join(" ")));
    QCOMPARE(sent.filter(QStringLiteral("<webset,webinput,1,1,")), QStringList());
    QCOMPARE(sent.filter(QStringLiteral("<rset,1>")), QStringList());
}

void tst_ReadDrop::stalledReadFailsWhileTheProcessorReports_data()
{
    QTest::addColumn<QByteArray>("lostFrame");
    QTest::addColumn<int>("skip");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("beforeLists");
    // The answer lost twice (the frames that start with lostFrame, after `skip` of them went): an
    // input's, asked before the lists, or the fence's, asked after them; the query asked for it
    // and how often the read asks it.
    const struct
    {
        const char *name;
        const char *lostFrame;
        int skip;
        const char *query;
        int asked;
        const char *named;
        bool beforeLists;
    } stalls[] = {
        {"an input", "<webinputmain,1,1,1,", 0, "<webget,webinputmain,1,1,1>", 2, "input 2 of VideoWall 2", true},
        {"the fence", "<matrix,1,1,", 1, "<webget,matrix,1,1>", 3, "the end of the read of VideoWall 2", false},
    };
    // Every kind of window report the processor sends of its own while another operator works.
    const char *const reports[] = {"windata", "winstate", "wininfo", "winid"};
    for (const auto &stall : stalls) {
        for (const char *report : reports) {
            QTest::addRow("%s lost, %s reported", stall.name, report)
                << QByteArray(stall.lostFrame) << stall.skip << QString::fromLatin1(stall.query) << stall.asked
                << QString::fromLatin1(stall.named) << QString::fromLatin1(report) << stall.beforeLists;
        }
    }
}

// VideoWall 2 is read; one answer of it is lost, and lost again when asked again, while the
// processor reports a window of it every 100 ms (another operator at it: the window moved, on and
// off, its number and details). The reports do not keep the read alive: it asks again, then fails,
// and the operator is told what did not come. Meanwhile the canvas follows the reports.
void tst_ReadDrop::stalledReadFailsWhileTheProcessorReports()
{
    QFETCH(QByteArray, lostFrame);
    QFETCH(int, skip);
    QFETCH(QString, query);
    QFETCH(int, asked);
    QFETCH(QString, named);
    QFETCH(QString, report);
    QFETCH(bool, beforeLists);
    QVERIFY(buildSuperWindow());
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd());
    device->dropFrames(lostFrame, 2, skip);
    device->clearCommands();

    FakeDeviceConfig::Window moved = device->config().walls.at(1).windows.first();
    const int startX = moved.rect.left();
    int reported = 0;
    QTimer reports;
    QObject::connect(&reports, &QTimer::timeout, [&] {
        // Once the processor has VideoWall 2 current.
        if (device->config().currentWall != 1)
            return;
        ++reported;
        if (report == QLatin1String("windata")) {
            moved.rect.moveLeft(moved.rect.left() + 8);
            device->report(FakeDevice::windowData(moved));
        } else if (report == QLatin1String("winstate")) {
            device->report(FakeDevice::winState({{moved.id, reported % 2}}));
        } else {
            device->report(QStringLiteral("<%1,1,%2>").arg(report).arg(moved.id).toLatin1());
        }
    });
    reports.start(100);
    pressWall(1);

    // While the read waits for the lost answer, the processor's reports come and are handled;
    // before the read's lists, the canvas shows the window where the processor reported it.
    const auto shownX = [&] {
        for (WorkWinFrame *win : canvas()->windowList(true)) {
            if (win->getWindowInfo().winId == moved.id)
                return win->getWindowInfo().winRect.left();
        }
        return -1;
    };
    QVERIFY(QTest::qWaitFor([&] { return device->commands().count(query) >= asked - 1; }, 20000));
    const int reportedBefore = reported;
    QVERIFY(QTest::qWaitFor([&] { return reported >= reportedBefore + 3; }, 20000));
    QVERIFY(waitForRepliesSoFar());
    if (report == QLatin1String("windata") && beforeLists)
        QVERIFY2(QTest::qWaitFor([&] { return readRunning() && shownX() > startX; }, 20000),
                 qPrintable(QStringLiteral("shown at %1").arg(shownX())));

    // Asked again once, then the read fails, told by name.
    QVERIFY(QTest::qWaitFor([&] { return watch->count(QStringLiteral("Sync Data Failed!!!")) > 0; }, 60000));
    reports.stop();
    QCOMPARE(device->commands().count(query), asked);
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 1);
    const QString failed = watch->messages.filter(QStringLiteral("Sync Data Failed!!!")).first();
    QVERIFY2(failed.contains(named), qPrintable(failed));
    QVERIFY(!Globals::isWallRead(1));
    QVERIFY(!readRunning());
}

// VideoWall 2's read is cut by the operator's Discon while the processor is in the middle of its
// layout answer, and LAN is pressed at once. The cut read's answers still come, one each 60 ticks
// of the new read (whose wait is 100): each within a read's wait, all of them far longer. They go
// to no wall, and the new read waits behind them as behind a processor at work: it ends whole
// and asks nothing again; no box says the processor did not answer, and the status bar never
// shows it silent.
void tst_ReadDrop::cutReadsAnswersKeepTheNextReadWaiting()
{
    Appproject::linkTimings.syncTickMs = 10;
    QVERIFY(buildSuperWindow());
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd());

    device->holdAnswersFrom("<webget,webscreennum,", 0);
    pressWall(1);
    QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000));
    QVERIFY(readRunning());
    w->findChild<QAbstractButton *>(QStringLiteral("btnDisconnect"))->click();
    QVERIFY(!readRunning());
    // The layout, the screens and what the wall reports with them.
    const int cutFrames = device->heldFrames();
    QVERIFY2(cutFrames >= 4, qPrintable(QString::number(cutFrames)));
    const QString layout = QStringLiteral("<webget,webscreennum,1,1>");
    const int layoutsBefore = device->commands().count(layout);

    QStringList silentSeen;
    QObject sampling;
    const QLabel *bar = w->findChild<QLabel *>(QStringLiteral("labelstate"));
    QVERIFY(bar);
    const auto sampleBar = [&] {
        if (bar->text() == QLatin1String("The processor does not answer") && silentSeen.isEmpty())
            silentSeen << bar->text();
    };
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &sampling, sampleBar);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &sampling, sampleBar);
    int ticks = 0;
    int released = 0;
    connect(&w->reader, &WallReader::progress, &sampling, [&] {
        if (released >= cutFrames || ++ticks % 60 != 0)
            return;
        device->releaseOne();
        // The new read's answers, held behind them, go at once.
        if (++released == cutFrames)
            device->releaseAnswers();
    });
    watch->clear();
    finished = 0;
    const QString wallCount = QStringLiteral("<webget,websplitnum,1>");
    const int wallCountsBefore = device->commands().count(wallCount);
    const int sentBefore = device->commands().size();
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    // The link check reached the processor; the first cut answer answers it as any answer does,
    // and the new read asks, behind the rest.
    QVERIFY(QTest::qWaitFor([&] { return device->commands().size() > sentBefore; }, 20000));
    QVERIFY(device->releaseOne());
    ++released;
    QVERIFY(QTest::qWaitFor([&] { return device->commands().count(wallCount) > wallCountsBefore; }, 20000));
    QVERIFY(waitForSyncEnd());

    QCOMPARE(released, cutFrames);
    QVERIFY(Globals::isWallRead(1));
    QCOMPARE(w->getWorkState(), 1);
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
    QVERIFY2(silentSeen.isEmpty(), "the status bar said the processor does not answer");
    // The new read asked for the layout once.
    QCOMPARE(device->commands().count(layout), layoutsBefore + 1);
    QCOMPARE(Globals::getInputInfoLenght(1), device->config().walls.at(1).inputs.size());
    QCOMPARE(canvas()->windowList(true).size(), device->config().walls.at(1).windows.size());
}

// VideoWall 2's read is cut by the operator's Discon while the processor is about to send its
// layout answer; meanwhile the processor has VideoWall 1 current again, and LAN is pressed. The
// cut read's layout answer is lost on the way, and the rest of it still comes (its screens,
// picture, banner, CBD areas, timing and control): no wall takes it. VideoWall 1 is read whole,
// VideoWall 2 keeps what the client held and stays unread.
void tst_ReadDrop::cutReadsLostLayoutLeavesItsRestToNoWall()
{
    device->config().walls[1].cbdAreas = 2;
    QVERIFY(buildSuperWindow());
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd());
    QVERIFY(!Globals::isWallRead(1));
    const QByteArray secondBefore = StoreSnapshot::wallBytes(1);

    device->holdAnswersFrom("<webget,webscreennum,", 0);
    pressWall(1);
    QVERIFY(QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000));
    QVERIFY(readRunning());
    w->findChild<QAbstractButton *>(QStringLiteral("btnDisconnect"))->click();
    QVERIFY(!readRunning());
    // The layout, the screens, the picture, the banner, the CBD areas, the timing, the control.
    QVERIFY2(device->heldFrames() >= 10, qPrintable(QString::number(device->heldFrames())));
    device->config().currentWall = 0;
    device->dropNextFrame("<webscreennum,1,1,");
    watch->clear();
    finished = 0;
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    device->releaseAnswers();
    QVERIFY(waitForSyncEnd());
    QVERIFY(settle());
    QCOMPARE(device->framesDropped(), 1);

    QCOMPARE(w->getWorkState(), 0);
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
    QVERIFY(Globals::isWallRead(0));
    QCOMPARE(Globals::getScreenInfoCount(0), 4);
    QCOMPARE(canvas()->windowList(true).size(), device->config().walls.at(0).windows.size());
    QVERIFY(!Globals::isWallRead(1));
    QVERIFY(StoreSnapshot::wallBytes(1) == secondBefore);
}

QTEST_MAIN(tst_ReadDrop)
#include "tst_readdrop.moc"
