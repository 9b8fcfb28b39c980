/*
 * Exercises QueueBytes directly and through the push and pop functions of the shared control,
 * reply and outgoing queues. Those queues are created once before the tests and emptied before
 * each run, so the tests on them do not depend on each other's leftovers. The taker tests build
 * their own local queue, attach a taker and check which side each message ends up on. The two
 * threaded tests number their messages per producer, so a loss, a duplicate or a change of order
 * shows when the threads have finished.
 */
#include <QRegularExpression>
#include <QTest>

#include "link/queuebytes_p.h"

#include <atomic>
#include <thread>
#include <vector>

class TestQueueBytes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void emptyPopLeavesDestination();
    void fifoAndReuseAfterDrain();
    void sizeLimit_data();
    void sizeLimit();
    void controlQueueSkipsEmptyText();
    void queuesAreSeparate();
    void severalProducersOneConsumer();
    void takerIsOfferedWhatTheQueueAccepts_data();
    void takerIsOfferedWhatTheQueueAccepts();
    void takerAndQueueLoseNothing();
};

namespace {
// Stops at the first pop that returns 0. That can only mean an empty queue, since pop returns the
// message length and push refuses empty messages.
void drain(QueueBytes *q)
{
    QByteArray scratch;
    while (q->pop(scratch)) {
    }
}
} // namespace

// QtTest calls this once before the other tests. The second setQueueBytesInit call must keep the
// existing queue, or pointers and messages held from the first call would be lost.
void TestQueueBytes::initTestCase()
{
    setQueueBytesInit();
    QVERIFY(controlQueue && replyQueue && outgoingQueue && spareQueue);
    QueueBytes *before = outgoingQueue;
    setQueueBytesInit();
    QCOMPARE(outgoingQueue, before);
}

// Runs before every test function and every data row. A failing QCOMPARE returns at once and may
// leave messages behind, which would otherwise reach the next test.
void TestQueueBytes::init()
{
    drain(controlQueue);
    drain(replyQueue);
    drain(outgoingQueue);
    drain(spareQueue);
}

// An empty queue answers 0 and leaves the caller's buffer as it was, so callers must go by the
// return value and not by the buffer.
void TestQueueBytes::emptyPopLeavesDestination()
{
    QByteArray dest("untouched");
    QCOMPARE(popOutgoingQueue(dest), 0);
    QCOMPARE(popReplyQueue(dest), 0);
    QCOMPARE(popControlQueue(dest), 0);
    QCOMPARE(dest, QByteArray("untouched"));
    QVERIFY(outgoingQueue->isEmpty());
}

void TestQueueBytes::fifoAndReuseAfterDrain()
{
    QVERIFY(pushOutgoingQueue("<a>", 3));
    QVERIFY(pushOutgoingQueue(QByteArray("<bb>")));
    // The explicit length matters: the first byte is zero, so building the array from a plain C
    // string would give an empty message.
    QVERIFY(pushOutgoingQueue(QByteArray("\x00\x01\x02", 3))); // binary bytes pass whole
    QCOMPARE(outgoingQueue->count(), 3);

    QByteArray dest;
    QCOMPARE(popOutgoingQueue(dest), 3);
    QCOMPARE(dest, QByteArray("<a>"));
    QCOMPARE(popOutgoingQueue(dest), 4);
    QCOMPARE(dest, QByteArray("<bb>"));
    QCOMPARE(popOutgoingQueue(dest), 3);
    QCOMPARE(dest, QByteArray("\x00\x01\x02", 3));
    QVERIFY(outgoingQueue->isEmpty());

    // The drained queue takes the next message at once.
    QVERIFY(pushOutgoingQueue("<c>", 3));
    QCOMPARE(popOutgoingQueue(dest), 3);
    QCOMPARE(dest, QByteArray("<c>"));
    QCOMPARE(popOutgoingQueue(dest), 0);
}

// The limit is inclusive: 4100 bytes are queued and 4101 are refused.
void TestQueueBytes::sizeLimit_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("queued");
    QTest::newRow("one byte") << 1 << true;
    QTest::newRow("picture packet") << 3804 << true;
    QTest::newRow("exactly the limit") << 4100 << true;
    QTest::newRow("one above") << 4101 << false;
    QTest::newRow("longest reply frame") << 8192 << false;
}

void TestQueueBytes::sizeLimit()
{
    QFETCH(int, length);
    QFETCH(bool, queued);
    QByteArray msg(length, 'x');
    // Distinct first and last bytes make a message cut at either end fail the comparison below.
    msg[0] = '<';
    msg[length - 1] = '>';
    // Has to be registered before the push that logs it. QtTest also fails the row if the
    // announced warning never comes, so this checks the warning as well.
    if (!queued)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^QueueBytes::push -> message of \\d+ bytes refused"));
    QCOMPARE(pushReplyQueue(msg), queued);
    QCOMPARE(replyQueue->isEmpty(), !queued);

    QByteArray dest("keep");
    QCOMPARE(popReplyQueue(dest), queued ? length : 0);
    QCOMPARE(dest, queued ? msg : QByteArray("keep"));
}

void TestQueueBytes::controlQueueSkipsEmptyText()
{
    // A null and an empty array are both refused, and nothing is queued for them.
    QVERIFY(!pushControlQueue(QByteArray()));
    QVERIFY(!pushControlQueue(QByteArray("")));
    QVERIFY(controlQueue->isEmpty());
    QVERIFY(pushControlQueue("<get,controlsys,sysstate,network>"));
    QByteArray dest;
    // 33 is the length of the text without its terminating zero.
    QCOMPARE(popControlQueue(dest), 33);
    QCOMPARE(dest, QByteArray("<get,controlsys,sysstate,network>"));
}

// Popped in the reverse of the push order: if two of the functions shared one queue, the older
// message would come out first and the comparison would fail.
void TestQueueBytes::queuesAreSeparate()
{
    QVERIFY(pushControlQueue("ctl"));
    QVERIFY(pushOutgoingQueue("out", 3));
    QVERIFY(pushReplyQueue("rep", 3));
    QVERIFY(spareQueue->isEmpty());
    QByteArray dest;
    QCOMPARE(popReplyQueue(dest), 3);
    QCOMPARE(dest, QByteArray("rep"));
    QCOMPARE(popOutgoingQueue(dest), 3);
    QCOMPARE(dest, QByteArray("out"));
    QCOMPARE(popControlQueue(dest), 3);
    QCOMPARE(dest, QByteArray("ctl"));
}

// Several threads push onto the outgoing queue while one consumer polls it: every message
// arrives once, whole, and each producer's messages keep their order.
void TestQueueBytes::severalProducersOneConsumer()
{
    constexpr int producers = 4;
    constexpr int perProducer = 2000;
    std::atomic<bool> producersDone{false};
    std::vector<QByteArray> received;
    received.reserve(producers * perProducer);

    // Only this thread touches received until it is joined, so the vector needs no lock.
    std::thread consumer([&] {
        QByteArray buf;
        for (;;) {
            // The flag is read before draining. Read afterwards, it could turn true just after a
            // last message arrived behind the final empty pop, and that message would be left in
            // the queue.
            const bool last = producersDone.load();
            bool any = false;
            while (popOutgoingQueue(buf) > 0) {
                received.push_back(buf);
                any = true;
            }
            if (last && !any && outgoingQueue->isEmpty())
                break;
            if (!any)
                std::this_thread::yield();
        }
    });

    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p) {
        // p is captured by value, because the loop variable changes while the threads run.
        threads.emplace_back([p] {
            for (int i = 0; i < perProducer; ++i) {
                // Lengths vary so that a message cut or joined with another would show.
                QByteArray msg = "<p," + QByteArray::number(p) + "," + QByteArray::number(i) + ","
                                 + QByteArray(i % 37, 'a' + p) + ">";
                while (!pushOutgoingQueue(msg)) {
                }
            }
        });
    }
    for (auto &t : threads)
        t.join();
    // Set only after all producers are joined, so a consumer that sees true knows that no further
    // push can come.
    producersDone = true;
    consumer.join();

    // The checks wait until every thread is joined: a failing check returns from the function, and
    // destroying a std::thread that is still joinable ends the program.
    QCOMPARE(int(received.size()), producers * perProducer);
    std::vector<int> next(producers, 0);
    for (const QByteArray &msg : received) {
        QVERIFY(msg.startsWith("<p,") && msg.endsWith(">"));
        // Producer 2, message 38 is "<p,2,38,c>": 38 % 37 = 1 letter, 'a' + 2. Message 37 has no
        // letters, but split keeps the empty part, so there are still four.
        const QList<QByteArray> parts = msg.mid(1, msg.size() - 2).split(',');
        QCOMPARE(parts.size(), 4);
        const int p = parts[1].toInt();
        const int i = parts[2].toInt();
        QVERIFY(p >= 0 && p < producers);
        // Demanding exactly the next number catches a lost, repeated or overtaken message at the
        // first place it shows.
        QCOMPARE(i, next[p]);
        QCOMPARE(parts[3], QByteArray(i % 37, 'a' + p));
        ++next[p];
    }
}

namespace {

// Takes every message it is offered when `accept`, else declines it; keeps what it took.
class RecordingTaker : public QueueBytes::Taker
{
public:
    explicit RecordingTaker(bool accept) : accept(accept) {}
    bool takeNow(const char *bytes, int length) override
    {
        // Counts declined offers too, so a test can tell "offered and declined" from "never
        // offered".
        ++offers;
        if (accept)
            taken.push_back(QByteArray(bytes, length));
        return accept;
    }
    bool accept;
    int offers = 0;
    std::vector<QByteArray> taken;
};

} // namespace

// In the rows the queue must refuse, the taker would accept, so a message wrongly offered would
// show up in taken.
void TestQueueBytes::takerIsOfferedWhatTheQueueAccepts_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("valid");
    QTest::newRow("taken") << 5 << true << true;
    QTest::newRow("declined, queued") << 5 << false << true;
    QTest::newRow("exactly the limit, taken") << 4100 << true << true;
    QTest::newRow("one above the limit") << 4101 << true << false;
    QTest::newRow("empty") << 0 << true << false;
}

// A message the queue refuses is never offered, and one the taker declines is queued.
void TestQueueBytes::takerIsOfferedWhatTheQueueAccepts()
{
    QFETCH(int, length);
    QFETCH(bool, accept);
    QFETCH(bool, valid);
    QueueBytes queue;
    RecordingTaker taker(accept);
    queue.attachTaker(&taker);
    const QByteArray msg(length, 'x');
    // Only the over-long row announces a warning; the empty message is refused as well, but none
    // is awaited for it.
    if (length > QueueBytes::kMaxMessageBytes)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("message of \\d+ bytes refused"));
    QCOMPARE(queue.push(msg), valid);
    // For "declined, queued" this means one offer, one message in the queue and none taken; for
    // "taken", one offer, an empty queue and one taken.
    QCOMPARE(taker.offers, valid ? 1 : 0);
    QCOMPARE(queue.count(), valid && !accept ? 1 : 0);
    QCOMPARE(int(taker.taken.size()), valid && accept ? 1 : 0);

    // Queued behind whatever waits, never offered.
    if (valid) {
        // pushToQueue bypasses the taker even while it is attached, so the offer count stays at 1
        // and the queue grows by one.
        QVERIFY(queue.pushToQueue(msg));
        QCOMPARE(taker.offers, 1);
        QCOMPARE(queue.count(), accept ? 1 : 2);
    }
}

// Producers push while a taker takes every other message it is offered and is detached half way:
// every message is either taken or queued, once, each producer's in its order on each side, and
// the detached taker is offered nothing more.
void TestQueueBytes::takerAndQueueLoseNothing()
{
    constexpr int producers = 4;
    constexpr int perProducer = 2000;
    class AlternateTaker : public QueueBytes::Taker
    {
    public:
        bool takeNow(const char *bytes, int length) override
        {
            // The first offer makes the count 1, which is odd, and is declined; the second is
            // taken, and so on in turn.
            if (++offers % 2)
                return false;
            taken.push_back(QByteArray(bytes, length));
            return true;
        }
        int offers = 0; // under the queue's taker lock
        std::vector<QByteArray> taken;
    } taker;
    QueueBytes queue;
    queue.attachTaker(&taker);
    std::atomic<int> pushed{0};
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p) {
        threads.emplace_back([&, p] {
            for (int i = 0; i < perProducer; ++i) {
                if (!queue.push("<p," + QByteArray::number(p) + "," + QByteArray::number(i) + ">"))
                    ++refused;
                // Counts refused pushes as well, so the wait for the half-way mark ends even if
                // the queue refuses messages.
                ++pushed;
            }
        });
    }
    while (pushed < producers * perProducer / 2)
        std::this_thread::yield();
    // Detached while the producers may still be pushing. Reading offers right afterwards without a
    // lock relies on no takeNow call running once detachTaker has returned.
    queue.detachTaker(&taker);
    const int offersAtDetach = taker.offers;
    for (auto &t : threads)
        t.join();
    QCOMPARE(refused.load(), 0);
    QCOMPARE(taker.offers, offersAtDetach);
    // At least 4000 pushes were counted before the detach, each offered once, so about half of
    // those must have been taken.
    QVERIFY(!taker.taken.empty());

    std::vector<QByteArray> queued;
    QByteArray item;
    while (queue.pop(item))
        queued.push_back(item);
    QCOMPARE(int(taker.taken.size() + queued.size()), producers * perProducer);
    // Shared by both sides, so a message both taken and queued fails. With the total of 8000 and
    // the range checks, no repeats also means no losses.
    std::vector<std::vector<bool>> seen(producers, std::vector<bool>(perProducer, false));
    for (const std::vector<QByteArray> *side : {&taker.taken, &queued}) {
        // Starts afresh for each side, because order is only promised within a side: one
        // producer's messages 1 and 3 may be taken while 0 and 2 are queued.
        std::vector<int> last(producers, -1);
        for (const QByteArray &msg : *side) {
            const QList<QByteArray> parts = msg.mid(1, msg.size() - 2).split(',');
            QCOMPARE(parts.size(), 3);
            const int p = parts[1].toInt();
            const int i = parts[2].toInt();
            QVERIFY(p >= 0 && p < producers && i >= 0 && i < perProducer);
            QVERIFY(!seen[size_t(p)][size_t(i)]);
            seen[size_t(p)][size_t(i)] = true;
            // Larger than the last, not exactly one more, since the numbers in between may be on
            // the other side.
            QVERIFY(i > last[size_t(p)]);
            last[size_t(p)] = i;
        }
    }
}

QTEST_GUILESS_MAIN(TestQueueBytes)
#include "tst_queuebytes.moc"
