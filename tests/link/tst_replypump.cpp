// The reply pump on its own: reply queue in, one queued signal per frame out.
#include "link/queuebytes.h"
#include "link/rscreatethread.h"

#include <QtTest>

class TestReplyPump : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void frames_data();
    void frames();
    void emptyQueueGivesNoSignal();

private:
    QThread *host = nullptr;
    RsCreateThread *pump = nullptr;
    QStringList got;
    QObject context;
};

void TestReplyPump::initTestCase()
{
    setQueueBytesInit();
}

void TestReplyPump::init()
{
    got.clear();
    QByteArray scratch;
    while (replyQueue->pop(scratch)) {
    }
    host = new QThread;
    pump = new RsCreateThread;
    pump->moveToThread(host);
    connect(host, &QThread::started, pump, &RsCreateThread::Initialise);
    connect(pump, &RsCreateThread::StrFromServiceReturnToUI, &context,
            [this](const QString &text) { got.append(text); });
    host->start();
}

void TestReplyPump::cleanup()
{
    pump->stopThread();
    QVERIFY(pump->wait(1000));
    host->quit();
    QVERIFY(host->wait(1000));
    delete pump;
    delete host;
}

void TestReplyPump::frames_data()
{
    QTest::addColumn<QList<QByteArray>>("pushed");
    QTest::addColumn<QStringList>("emitted");

    const QByteArray longest = '<' + QByteArray(4097, 'w') + '>';
    QTest::newRow("two frames in order")
        << QList<QByteArray>{"<linkstate,network>", "<inputstate,1>"}
        << QStringList{"<linkstate,network>", "<inputstate,1>"};
    QTest::newRow("zero byte ends the text")
        << QList<QByteArray>{QByteArray("<ab\0cd>", 7)} << QStringList{"<ab"};
    QTest::newRow("4099-byte frame whole") << QList<QByteArray>{longest}
                                           << QStringList{QString::fromLatin1(longest)};
}

void TestReplyPump::frames()
{
    QFETCH(QList<QByteArray>, pushed);
    QFETCH(QStringList, emitted);
    for (const QByteArray &f : pushed)
        QVERIFY(pushReplyQueue(f));
    QVERIFY(QTest::qWaitFor([&] { return got.size() >= emitted.size(); }, 5000));
    QCOMPARE(got, emitted);
}

void TestReplyPump::emptyQueueGivesNoSignal()
{
    // Let the pump make many passes, then mark the end with one frame.
    QTest::qWait(20);
    QVERIFY(pushReplyQueue("<end,0>"));
    QVERIFY(QTest::qWaitFor([&] { return !got.isEmpty(); }, 5000));
    QCOMPARE(got, QStringList{"<end,0>"});
}

QTEST_GUILESS_MAIN(TestReplyPump)
#include "tst_replypump.moc"
