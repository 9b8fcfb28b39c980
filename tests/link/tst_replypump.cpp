// The reply pump on its own: reply queue in, a bounded mailbox out, and the mailbox's rules.
#include "link/queuebytes.h"
#include "link/replymailbox.h"
#include "link/rscreatethread.h"

#include <QtTest>

#include <atomic>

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
    void floodWakesOnceAndStaysBounded();
    void mailbox_data();
    void mailbox();
    void wakeAgainOnlyAfterEmpty();

private:
    QThread *host = nullptr;
    RsCreateThread *pump = nullptr;
    QStringList got;
    int wakes = 0;
    QObject context;
};

void TestReplyPump::initTestCase()
{
    setQueueBytesInit();
}

void TestReplyPump::init()
{
    got.clear();
    wakes = 0;
    QByteArray scratch;
    while (replyQueue->pop(scratch)) {
    }
    host = new QThread;
    pump = new RsCreateThread;
    pump->moveToThread(host);
    connect(host, &QThread::started, pump, &RsCreateThread::Initialise);
    connect(pump, &RsCreateThread::repliesWaiting, &context, [this] {
        ++wakes;
        QString text;
        while (pump->mailbox().take(text))
            got.append(text);
    });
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

void TestReplyPump::floodWakesOnceAndStaysBounded()
{
    // Nobody takes while the flood comes: the signal is sent once and the box stays bounded.
    disconnect(pump, &RsCreateThread::repliesWaiting, &context, nullptr);
    std::atomic<int> signalled{0};
    connect(pump, &RsCreateThread::repliesWaiting, pump, [&] { ++signalled; }, Qt::DirectConnection);
    const int flood = 3 * ReplyMailbox::kMaxWaiting;
    for (int i = 0; i < flood; ++i)
        QVERIFY(pushReplyQueue(QByteArray("<windata,") + QByteArray::number(i) + ",1,0,0,0,0,9,9,0,0,0,0,1,0>"));
    QVERIFY(QTest::qWaitFor([] { return replyQueue->isEmpty(); }, 5000));
    QVERIFY(QTest::qWaitFor([&] {
        const ReplyMailbox::Losses l = pump->mailbox().losses();
        return l.dropped == quint64(flood - ReplyMailbox::kMaxWaiting);
    }, 5000));
    QCOMPARE(pump->mailbox().waiting(), ReplyMailbox::kMaxWaiting);
    QString first;
    QVERIFY(pump->mailbox().take(first));
    QVERIFY2(first.startsWith(QLatin1String("<windata,0,")), qPrintable(first));
    QCOMPARE(signalled.load(), 1);
    pump->stopThread();
    QVERIFY(pump->wait(1000)); // before `signalled` goes
}

void TestReplyPump::mailbox_data()
{
    QTest::addColumn<QStringList>("posted");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<int>("replaced");

    QTest::newRow("same frame again: the newer one only")
        << QStringList{"<webscreenctrl,0,1,9600,COM1>", "<webscreenctrl,0,1,9600,COM1>"}
        << QStringList{"<webscreenctrl,0,1,9600,COM1>"} << 1;
    QTest::newRow("a newer reply of the key takes the end of the line")
        << QStringList{"<webcurrensplit,1,0>", "<matrix,1,0,8,8>", "<webcurrensplit,1,2>"}
        << QStringList{"<matrix,1,0,8,8>", "<webcurrensplit,1,2>"} << 1;
    QTest::newRow("other scenes and walls are kept")
        << QStringList{"<webmode,1,0,3,1,41>", "<webmode,1,0,4,1,42>", "<webmode,1,1,3,1,43>",
                       "<webmode,1,0,3,1,44>"}
        << QStringList{"<webmode,1,0,4,1,42>", "<webmode,1,1,3,1,43>", "<webmode,1,0,3,1,44>"} << 1;
    QTest::newRow("temperature anywhere in the text")
        << QStringList{"<temperature,0,550>", "<temperature,0,600>"} << QStringList{"<temperature,0,600>"} << 1;
    QTest::newRow("two frames in one text only by the same text")
        << QStringList{"<winid,1><winid,1>", "<winid,2><winid,2>", "<winid,1><winid,1>"}
        << QStringList{"<winid,2><winid,2>", "<winid,1><winid,1>"} << 1;
    QTest::newRow("unknown key only by the same text")
        << QStringList{"<what,1>", "<what,2>"} << QStringList{"<what,1>", "<what,2>"} << 0;
}

void TestReplyPump::mailbox()
{
    QFETCH(QStringList, posted);
    QFETCH(QStringList, taken);
    QFETCH(int, replaced);
    ReplyMailbox box;
    for (const QString &p : posted)
        box.post(p);
    QStringList out;
    QString text;
    while (box.take(text))
        out << text;
    QCOMPARE(out, taken);
    QCOMPARE(box.losses().replaced, quint64(replaced));
    QCOMPARE(box.losses().dropped, quint64(0));
}

void TestReplyPump::wakeAgainOnlyAfterEmpty()
{
    ReplyMailbox box(2);
    QVERIFY(box.post("<inputstate,1,1>"));
    QVERIFY(!box.post("<inputstate,2,1>"));
    QVERIFY(!box.post("<inputstate,3,1>")); // full: dropped
    QCOMPARE(box.losses().dropped, quint64(1));
    QString text;
    QVERIFY(box.take(text));
    QVERIFY(!box.post("<inputstate,4,1>")); // the consumer has not found it empty yet
    QVERIFY(box.take(text));
    QVERIFY(box.take(text));
    QCOMPARE(text, QStringLiteral("<inputstate,4,1>"));
    // Emptied: the next post wakes, even while the consumer is still busy with the last one
    // (in a modal loop, say) and has not looked again.
    QVERIFY(box.post("<inputstate,5,1>"));
    QVERIFY(!box.post("<inputstate,6,1>"));
    QVERIFY(box.take(text));
    QVERIFY(box.take(text));
    QVERIFY(!box.take(text));
    QVERIFY(box.post("<inputstate,7,1>"));
}

QTEST_GUILESS_MAIN(TestReplyPump)
#include "tst_replypump.moc"
