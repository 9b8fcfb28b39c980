#include <QTest>

#include "tests/support/spywait.h"

#include <QTcpServer>

#include "tests/support/rtsppeer.h"
#include "video/streamcheck.h"

// The stream check opens a served address and refuses a closed port within its time-outs,
// on the calling thread and through its task.
class TestStreamCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void servedAndClosed();
    void taskReportsOnTheGuiThread();

private:
    RtspPeer rtsp;
    QString closedAddress;
};

void TestStreamCheck::initTestCase()
{
    QVERIFY2(rtsp.start(), qPrintable(rtsp.errorText()));
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    closedAddress = QStringLiteral("rtsp://127.0.0.1:%1/mjpg0").arg(closed.serverPort());
}

void TestStreamCheck::servedAndClosed()
{
    QVERIFY(StreamCheck::verifyStreamUrl(rtsp.url("/mjpg0")));
    QVERIFY(StreamCheck::verifyStreamUrl(rtsp.url("/h264")));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!StreamCheck::verifyStreamUrl(closedAddress));
    QVERIFY(!StreamCheck::verifyStreamUrl(rtsp.url("/nothing")));
    // Seven tries of at most 0.8 s socket time-out each, with room for a loaded machine.
    QVERIFY2(clock.elapsed() < FactWait::bound(60000), qPrintable(QString::number(clock.elapsed())));
}

void TestStreamCheck::taskReportsOnTheGuiThread()
{
    StreamCheckTask task;
    ThreadSpy checked(&task, &StreamCheckTask::checked);
    QVERIFY(task.check(rtsp.url("/mjpg1")));
    QVERIFY(!task.check(closedAddress));   // one at a time
    QVERIFY(waitForSignals(checked, 1, 30000));
    QCOMPARE(checked.at(0).at(0).toString(), rtsp.url("/mjpg1"));
    QVERIFY(checked.at(0).at(1).toBool());
    task.wait();
    QVERIFY(task.check(closedAddress));
    QVERIFY(waitForSignals(checked, 2, 30000));
    QVERIFY(!checked.at(1).at(1).toBool());
}

QTEST_GUILESS_MAIN(TestStreamCheck)
#include "tst_streamcheck.moc"
