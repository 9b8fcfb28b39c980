#include <QTest>

#include "tests/app/wallreadkit.h"
#include "app/wallread.h"

// A processor that answers slowly but steadily is read whole on the first try; one that goes
// silent in the middle of a read fails it once and is read whole when it answers again.
class tst_SlowProcessor : public QObject, private WallReadKit
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void slowProcessorIsReadWhole_data();
    void slowProcessorIsReadWhole();
    void silentProcessorFailsOnceThenIsRead();
};

void tst_SlowProcessor::init()
{
    QVERIFY(startTwoWalls());
}

void tst_SlowProcessor::cleanup()
{
    // No event loop ran while a read was written.
    QVERIFY(tearDownChecked());
}

void tst_SlowProcessor::slowProcessorIsReadWhole_data()
{
    QTest::addColumn<bool>("largest");
    QTest::addColumn<int>("paceMs");
    // The sync's wait is 100 steps of 20 ms (2 s, twice a reply slice's longest beat). The read's
    // last queries find about 150 frames (the largest wall) or 10 (two walls) ahead of their
    // answers: at these paces those frames last three and two and a half times the wait, and a
    // frame comes within a quarter of it.
    QTest::newRow("the largest wall, a frame every 40 ms") << true << 40;
    QTest::newRow("two walls, a frame every 0.48 s") << false << 480;
}

// A processor that answers slowly but steadily is read whole on the first try: the sync's wait
// counts the processor's silence, and every frame it sends restarts it. The wall reports its
// screens, picture and banner after its layout, so the answers to the read's last queries come
// after more than the whole wait of frames: a wait counted from those queries would fail it.
void tst_SlowProcessor::slowProcessorIsReadWhole()
{
    QFETCH(bool, largest);
    QFETCH(int, paceMs);
    Appproject::linkTimings.syncTickMs = 20;
    FakeDeviceConfig c = largest ? FakeDeviceConfig::largest() : twoWalls();
    c.walls[0].screenReport = true;
    device.reset(new FakeDevice(c));
    device->serveUdp(processor.get());
    // The frames still to leave ahead of the scene list's answer when its query comes.
    int ahead = -1;
    QObject scope;
    connect(device.get(), &FakeDevice::commandArrived, &scope, [&](const QString &command) {
        if (ahead < 0 && command.startsWith(QLatin1String("<webget,webmode,")))
            ahead = device->pacedFrames();
    });
    QVERIFY(buildSuperWindow());
    device->setPaceMs(paceMs);
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(waitForSyncEnd(600000));
    // The sync's wait: 100 of its steps.
    QVERIFY2(ahead * paceMs > 100 * Appproject::linkTimings.syncTickMs, qPrintable(QString::number(ahead)));
    QCOMPARE(finished, 1);
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 0);
    QVERIFY(Globals::isWallRead(0));
    QTRY_COMPARE(canvas()->windowList(true).size(), device->config().walls.at(0).windows.size());
    QCOMPARE(canvas()->getWallModeList().value(0).size(), device->config().walls.at(0).scenes.size());
}

// A processor that goes silent in the middle of a read fails it once; when it answers again, its
// late answers pass and the wall is read whole.
void tst_SlowProcessor::silentProcessorFailsOnceThenIsRead()
{
    Appproject::linkTimings.syncTickMs = 10;
    QVERIFY(buildSuperWindow());
    device->holdAnswersFrom("<webget,webscreennum", 1);
    w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
    QVERIFY(QTest::qWaitFor([this] { return watch->count(QStringLiteral("Sync Data Failed!!!")) == 1; }, 60000));
    QVERIFY(!readRunning());
    QVERIFY(!Globals::isWallRead(0));
    // The answers come, late, with a pace: the next read waits until they are over.
    device->setPaceMs(20);
    finished = 0;
    device->releaseAnswers();
    QVERIFY(waitForSyncEnd());
    QVERIFY(settle());
    QVERIFY(Globals::isWallRead(0));
    QTRY_COMPARE(canvas()->windowList(true).size(), device->config().walls.at(0).windows.size());
    QCOMPARE(watch->count(QStringLiteral("Sync Data Failed!!!")), 1);
    QCOMPARE(device->commands().count(QStringLiteral("<webget,websplitnum,1>")), 2);
}

QTEST_MAIN(tst_SlowProcessor)
#include "tst_slowprocessor.moc"
