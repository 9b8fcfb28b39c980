// The link loop and the reply pump over a real UDP socket against the fake processor.
#include "link/linkreach.h"
#include "link/queuebytes_p.h"
#include "tests/support/fakeprocessor.h"
#include "tests/support/linkharness.h"
#include "tests/support/logcapture.h"
#include "tests/support/stampedreceiver.h"

#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUdpSocket>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

using Bytes = QList<QByteArray>;
Q_DECLARE_METATYPE(Bytes)

namespace {

const QByteArray kMarker = "<get,probe>";

// Pushes a short query behind what was queued and waits until `count` datagrams, the query last,
// have arrived: what was queued before it has arrived, and nothing more follows it.
bool markerEndsAt(FakeProcessor &at, int count)
{
    return pushOutgoingQueue(kMarker) && at.waitForDatagrams(count)
        && at.datagrams().last().payload.startsWith(kMarker);
}

QByteArray ack(quint8 sequence, bool badSum = false)
{
    // Packet-written acknowledgement (low bits of data byte 1 are 3), accepted (data byte 2).
    return FakeProcessor::ackFrame(0x5A, QByteArray::fromHex("0301") + char(sequence), badSum);
}

// Context switches so far of one thread of this process (-1: no such thread).
qint64 switchesOfTask(const QString &tid)
{
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(tid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    qint64 total = 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.contains("ctxt_switches:"))
            total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return total;
}

// The thread's context switches once it sleeps: it is not running and they stay the same for
// 10 ms (-1 when that never happens).
qint64 switchesAsleep(const QString &tid)
{
    qint64 last = -1;
    for (int i = 0; i < FactWait::bound(500); ++i) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray fields = stat.readAll();
        const int state = fields.lastIndexOf(')') + 2; // after the name, which may hold spaces
        const qint64 now = switchesOfTask(tid);
        if (now == last && state > 1 && state < fields.size() && fields.at(state) == 'S')
            return now;
        last = now;
        // Time itself: asleep is unchanged over this span.
        QTest::qWait(10);
    }
    return -1;
}

// Context switches so far of this process's threads named `name` (Qt names a thread after its
// class).
qint64 switchesOf(const QByteArray &name)
{
    qint64 total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            total += qMax<qint64>(0, switchesOfTask(tid));
    }
    return total;
}

// The id of this process's thread named `name` ("": none).
QString tidNamed(const QByteArray &name)
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            return tid;
    }
    return QString();
}

std::atomic<qint64> askedTid{0};

// Through an atomic: the blocking call's own hand-back is not seen by the race checker.
qint64 socketThreadTid(LinkHarness &link)
{
    askedTid = 0;
    QMetaObject::invokeMethod(link.loop, [] { askedTid = gettid(); }, Qt::BlockingQueuedConnection);
    return askedTid;
}

// The datagrams of one message as the processor at `address` (127.0.0.1 unless told otherwise)
// must see them, written out here rather than by the framing code.
Bytes datagramsOf(const QByteArray &message, const QByteArray &address = QByteArray::fromHex("7f000001"))
{
    if (message.size() < 254)
        return {QByteArray::fromHex("00040000") + address + message
                + QByteArray(qMax(0, 15 - message.size()), '\0')};
    Bytes out;
    for (int offset = 0; offset < message.size(); offset += 1300) {
        const QByteArray at = QByteArray(1, char(offset >> 8)) + char(offset & 0xFF);
        out.append(QByteArray::fromHex("0008") + at + address + message.mid(offset, 1300));
    }
    return out;
}

} // namespace

class TestLinkLoop : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void datagramShapes_data();
    void datagramShapes();
    void pacingHoldsTheSendInterval();
    void commandsQueuedTogetherKeepTheInterval_data();
    void commandsQueuedTogetherKeepTheInterval();
    void idleThreadsSleep();
    void commandOnAnIdleLinkLeavesAtOnce();
    void bulkChunksGoOnePerPass();
    void linkSwitchWaitsTenPasses();
    void linkTextLeavesInTheOrderHanded();
    void nothingLeavesOnceTheProcessorSaidDown();
    void theWordNamesWhatItDropped();
    void disconnectSendsNothing();
    void headerFollowsTheLinkSetting();
    void theLoopSendsItself_data();
    void theLoopSendsItself();
    void socketReplacedWhileSending_data();
    void socketReplacedWhileSending();
    void idleCommandWakesNoLinkThread();
    void concurrentProducers_data();
    void concurrentProducers();
    void commandWaitsForTheBulkMessageOnItsWay();
    void stoppedLoopTakesNothing();

    void receiving_data();
    void receiving();
    void ackSignalCarriesCopies();
    void linkWordKnownAtTheAcksBehindIt_data();
    void linkWordKnownAtTheAcksBehindIt();

    void foreignSenderIgnored();
    void eachDatagramOnItsOwn();
    void overflowAndOverlongFrameDropped();
    void burstArrivesWholeAndInOrder();

    void stopsWithinASecond();
    void destructorJoinsARunningLoop();

private:
    FakeProcessor *processor = nullptr;
};

void TestLinkLoop::init()
{
    processor = new FakeProcessor;
    QVERIFY(processor->start());
}

void TestLinkLoop::cleanup()
{
    delete processor;
    processor = nullptr;
}

void TestLinkLoop::datagramShapes_data()
{
    QTest::addColumn<int>("messageBytes");
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<QList<int>>("sizes");

    QTest::newRow("10-byte command") << 10 << 0x0004 << QList<int>{0} << QList<int>{23};
    QTest::newRow("253-byte command") << 253 << 0x0004 << QList<int>{0} << QList<int>{261};
    QTest::newRow("254 bytes bulk") << 254 << 0x0008 << QList<int>{0} << QList<int>{262};
    QTest::newRow("2601 bytes bulk")
        << 2601 << 0x0008 << QList<int>{0, 1300, 2600} << QList<int>{1308, 1308, 9};
}

void TestLinkLoop::datagramShapes()
{
    QFETCH(int, messageBytes);
    QFETCH(int, type);
    QFETCH(QList<int>, offsets);
    QFETCH(QList<int>, sizes);

    LinkHarness link;
    QVERIFY(link.connectNetwork(*processor));
    processor->clear();
    const QByteArray message = FakeProcessor::pattern(messageBytes);
    QVERIFY(pushOutgoingQueue(message));
    QVERIFY(processor->waitForDatagrams(offsets.size()));
    QVERIFY(markerEndsAt(*processor, offsets.size() + 1));
    QCOMPARE(processor->datagrams().size(), offsets.size() + 1);
    QCOMPARE(processor->badHeaderCount(), 0);
    QByteArray carried;
    for (int i = 0; i < offsets.size(); ++i) {
        const FakeProcessor::Datagram &d = processor->datagrams().at(i);
        QCOMPARE(int(d.type), type);
        QCOMPARE(int(d.offset), offsets.at(i));
        QCOMPARE(d.raw.size(), sizes.at(i));
        carried += d.payload;
    }
    if (messageBytes == 10) {
        QCOMPARE(processor->datagrams().first().raw,
                 QByteArray::fromHex("000400007f000001") + message + QByteArray(5, '\0'));
    } else {
        QCOMPARE(carried, message);
    }
}

void TestLinkLoop::pacingHoldsTheSendInterval()
{
    // The interval is counted in passes of at least 1 ms each, so it is a lower bound. Arrival
    // times are read by the test's own event loop; the margin covers a late read of the first
    // datagram on a busy machine.
    const int interval = 200;
    LinkHarness link;
    QVERIFY(link.connectNetwork(*processor, interval));
    processor->clear();
    for (int i = 0; i < 3; ++i)
        QVERIFY(pushOutgoingQueue("<set,paced," + QByteArray::number(i) + ">"));
    QVERIFY(processor->waitForDatagrams(3));
    const auto &d = processor->datagrams();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(d.at(i).payload, "<set,paced," + QByteArray::number(i) + ">" + QByteArray(2, '\0'));
    for (int i = 1; i < 3; ++i) {
        const qint64 gapMs = (d.at(i).arrivedNs - d.at(i - 1).arrivedNs) / 1000000;
        QVERIFY2(gapMs >= interval - 60, qPrintable(QString::number(gapMs)));
    }
}

void TestLinkLoop::commandsQueuedTogetherKeepTheInterval_data()
{
    QTest::addColumn<int>("interval");
    QTest::newRow("1 ms") << 1;
    QTest::newRow("3 ms") << 3;
    QTest::newRow("25 ms") << 25;
}

void TestLinkLoop::commandsQueuedTogetherKeepTheInterval()
{
    // The kernel stamps each datagram as it arrives, so the gaps are the link's own, whenever
    // this thread reads them.
    QFETCH(int, interval);
    StampedReceiver rx;
    QVERIFY(rx.isValid());
    LinkHarness link;
    LinkHarness::switchToNetwork(QStringLiteral("127.0.0.1"), rx.port(), interval);
    QVERIFY(rx.read().bytes.endsWith("<get,controlsys,sysstate,network>"));

    const QByteArray bulk = FakeProcessor::pattern(1500);
    const QList<QByteArray> sent{"<a,1>", "<b,2>", bulk, "<c,3>", "<d,4>"};
    for (const QByteArray &m : sent)
        QVERIFY(pushOutgoingQueue(m));
    const QList<StampedReceiver::Datagram> got = rx.read(6, 5000);
    QCOMPARE(got.size(), 6);
    QVERIFY(got.at(0).bytes.mid(8).startsWith("<a,1>"));
    QVERIFY(got.at(1).bytes.mid(8).startsWith("<b,2>"));
    QCOMPARE(got.at(2).bytes.mid(8) + got.at(3).bytes.mid(8), bulk);
    QVERIFY(got.at(4).bytes.mid(8).startsWith("<c,3>"));
    QVERIFY(got.at(5).bytes.mid(8).startsWith("<d,4>"));
    // After a command the interval; after a bulk chunk one pass.
    const QList<int> leastMs{interval, interval, 1, 1, interval};
    for (int i = 1; i < got.size(); ++i) {
        const qint64 gapNs = got.at(i).arrivedNs - got.at(i - 1).arrivedNs;
        QVERIFY2(gapNs >= qint64(leastMs.at(i - 1)) * 1000000,
                 qPrintable(QStringLiteral("datagram %1 came %2 us after the one before")
                                .arg(i).arg(gapNs / 1000)));
    }
}

void TestLinkLoop::idleThreadsSleep()
{
    // A loop that polled would switch hundreds of times in half a second; a sleeping one not
    // at all (a few switches allow for the machine).
    LinkHarness link;
    QVERIFY(link.connectNetwork(*processor));
    QVERIFY(processor->reply("<linkstate,network>"));
    QVERIFY(link.waitForReplies(1));
    // Both have gone to sleep after the reply.
    QVERIFY(switchesAsleep(tidNamed("RsMachineThread")) >= 0);
    QVERIFY(switchesAsleep(tidNamed("RsCreateThread")) >= 0);
    const qint64 loopBefore = switchesOf("RsMachineThread");
    const qint64 pumpBefore = switchesOf("RsCreateThread");
    QVERIFY(loopBefore > 0);
    QVERIFY(pumpBefore > 0);
    // Time itself: what an idle half second costs them.
    QTest::qWait(500);
    QVERIFY2(switchesOf("RsMachineThread") - loopBefore <= 3,
             qPrintable(QString::number(switchesOf("RsMachineThread") - loopBefore)));
    QVERIFY2(switchesOf("RsCreateThread") - pumpBefore <= 3,
             qPrintable(QString::number(switchesOf("RsCreateThread") - pumpBefore)));
}

void TestLinkLoop::commandOnAnIdleLinkLeavesAtOnce()
{
    // The interval runs from the previous command, not from the new one: once it has passed,
    // a command does not wait another interval.
    const int interval = 1000;
    StampedReceiver rx;
    QVERIFY(rx.isValid());
    LinkHarness link;
    LinkHarness::switchToNetwork(QStringLiteral("127.0.0.1"), rx.port(), interval);
    QVERIFY(rx.read().bytes.endsWith("<get,controlsys,sysstate,network>"));
    QVERIFY(pushOutgoingQueue("<a,1>"));
    QVERIFY(!rx.read().bytes.isEmpty());
    // Time itself: the interval has passed.
    QTest::qWait(interval + 100);
    const qint64 pushed = StampedReceiver::nowNs();
    QVERIFY(pushOutgoingQueue("<b,2>"));
    const StampedReceiver::Datagram b = rx.read();
    QVERIFY(b.bytes.mid(8).startsWith("<b,2>"));
    QVERIFY2(b.arrivedNs - pushed < qint64(interval / 2) * 1000000,
             qPrintable(QString::number((b.arrivedNs - pushed) / 1000000)));
}

void TestLinkLoop::bulkChunksGoOnePerPass()
{
    // Chunks carry no interval of their own: a bulk message between two commands arrives whole
    // and in order, the chunks in offset order.
    LinkHarness link;
    QVERIFY(link.connectNetwork(*processor));
    processor->clear();
    const QByteArray bulk = FakeProcessor::pattern(3000);
    QVERIFY(pushOutgoingQueue("<a,1>"));
    QVERIFY(pushOutgoingQueue(bulk));
    QVERIFY(pushOutgoingQueue("<b,2>"));
    QVERIFY(processor->waitForDatagrams(5));
    const auto p = processor->payloads();
    QCOMPARE(p.at(0), QByteArray("<a,1>") + QByteArray(10, '\0'));
    QCOMPARE(p.at(1) + p.at(2) + p.at(3), bulk);
    QCOMPARE(p.at(4), QByteArray("<b,2>") + QByteArray(10, '\0'));
}

void TestLinkLoop::linkSwitchWaitsTenPasses()
{
    // Ten passes of at least 1 ms each lie between the switch and the loop's own link text.
    LinkHarness link;
    const qint64 t0 = FakeProcessor::nowNs();
    QVERIFY(link.connectNetwork(*processor));
    QVERIFY(processor->datagrams().first().arrivedNs - t0 >= 10 * 1000000);

    // A command pushed right after a switch on an idle link waits for it, and leaves after the
    // link text, whether the loop took the switch before the push or after it. Time itself: the
    // link idle, its interval past.
    QTest::qWait(5);
    processor->clear();
    const qint64 t1 = FakeProcessor::nowNs();
    Commandlayer::setLinkState(LinkNetwork);
    QVERIFY(pushOutgoingQueue("<after,switch>"));
    QVERIFY(processor->waitForDatagrams(2));
    Bytes payloads;
    for (const FakeProcessor::Datagram &d : processor->datagrams()) {
        payloads.append(d.payload);
        QVERIFY(d.arrivedNs - t1 >= 10 * 1000000);
    }
    QCOMPARE(payloads, (Bytes{"<get,controlsys,sysstate,network>", QByteArray("<after,switch>") + '\0'}));
}

void TestLinkLoop::linkTextLeavesInTheOrderHanded()
{
    // A long interval holds what is handed after the first command in the queue: the switch
    // is taken before it, and the link text leaves between what was handed before the switch
    // and what was handed after it.
    StampedReceiver rx;
    QVERIFY(rx.isValid());
    LinkHarness link;
    LinkHarness::switchToNetwork(QStringLiteral("127.0.0.1"), rx.port(), 200);
    QVERIFY(rx.read().bytes.endsWith("<get,controlsys,sysstate,network>"));
    QVERIFY(pushOutgoingQueue("<first>"));
    QVERIFY(pushOutgoingQueue("<before,switch>"));
    Commandlayer::setLinkState(LinkNetwork);
    QVERIFY(pushOutgoingQueue("<after,switch>"));
    const QList<StampedReceiver::Datagram> got = rx.read(4, 5000);
    QCOMPARE(got.size(), 4);
    const QList<QByteArray> order{"<first>", "<before,switch>", "<get,controlsys,sysstate,network>",
                                  "<after,switch>"};
    for (int i = 0; i < order.size(); ++i)
        QVERIFY2(got.at(i).bytes.mid(8).startsWith(order.at(i)), got.at(i).bytes.mid(8).constData());
}

void TestLinkLoop::nothingLeavesOnceTheProcessorSaidDown()
{
    // A long interval keeps the commands waiting; the processor says the link is down as the
    // first arrives. What waited then is dropped; what is handed after the word is known is
    // the gate's to judge, and leaves.
    LinkHarness link;
    QVERIFY(link.connectNetwork(*processor, 25));
    processor->clear();
    for (int i = 0; i < 40; ++i)
        QVERIFY(pushOutgoingQueue(QByteArray("<cmd,") + QByteArray::number(i) + '>'));
    QVERIFY(processor->waitForDatagrams(1));
    QVERIFY(processor->reply("<linkstate,disconnect>"));
    QVERIFY(QTest::qWaitFor([] { return LinkReach::processorSaidDown(); }, 5000));
    const QString after = QStringLiteral("<after,the,word>");
    QVERIFY(pushOutgoingQueue(after.toLatin1()));
    QVERIFY(QTest::qWaitFor([&] { return processor->payloadTexts().contains(after); }, 5000));
    const QStringList texts = processor->payloadTexts();
    const QStringList before = texts.mid(0, texts.indexOf(after));
    QVERIFY2(before.size() <= 2 && before.value(0) == QStringLiteral("<cmd,0>"), qPrintable(before.join(' ')));
}

// The processor says the link is down while two messages wait for the pacing: those two, by
// the numbers they were queued under, are known never to leave; the one sent before them and one
// handed after the word are not among them.
void TestLinkLoop::theWordNamesWhatItDropped()
{
    LinkHarness link;
    // A pacing longer than any wait of the test keeps what is handed after the link text waiting.
    QVERIFY(link.connectNetwork(*processor, FactWait::bound(120000)));
    const quint64 sent = LinkReach::handedMark();
    const quint64 notSent = LinkReach::notSent();
    QVERIFY(pushOutgoingQueue("<cmd,first>"));
    const quint64 first = LinkReach::handedMark();
    QVERIFY(pushOutgoingQueue("<cmd,second>"));
    const quint64 second = LinkReach::handedMark();
    QCOMPARE(first, sent + 1);
    QCOMPARE(second, sent + 2);
    QVERIFY(processor->reply("<linkstate,disconnect>"));
    QVERIFY(QTest::qWaitFor([] { return LinkReach::processorSaidDown(); }, 5000));
    QVERIFY(pushOutgoingQueue("<after,the,word>"));
    const quint64 after = LinkReach::handedMark();
    QVERIFY(LinkReach::droppedAtWord(first));
    QVERIFY(LinkReach::droppedAtWord(second));
    QVERIFY(!LinkReach::droppedAtWord(sent));
    QVERIFY(!LinkReach::droppedAtWord(after));
    QCOMPARE(LinkReach::notSent() - notSent, quint64(2));
}

void TestLinkLoop::disconnectSendsNothing()
{
    LinkHarness link;
    QVERIFY(link.connectNetwork(*processor));
    processor->clear();

    Commandlayer::setLinkState(LinkDisconnected);
    QVERIFY(QTest::qWaitFor([] { return controlQueue->isEmpty(); }, 5000));
    QVERIFY(pushOutgoingQueue("<cmd,lost>"));
    // Popped and dropped while there is no link.
    QVERIFY(QTest::qWaitFor([] { return outgoingQueue->isEmpty(); }, 5000));

    // The next thing the processor sees is the next link switch, not the dropped command.
    QVERIFY(link.connectNetwork(*processor));
    QCOMPARE(processor->datagrams().size(), 1);
}

// The header carries the address of the processor the link is set to, for commands sent by the
// pushing thread and by the loop alike, after every switch.
void TestLinkLoop::headerFollowsTheLinkSetting()
{
    FakeProcessor second;
    QVERIFY(second.start(QHostAddress(QStringLiteral("127.0.0.2"))));
    LinkHarness link;
    const QList<QByteArray> sent{"<a,1>", FakeProcessor::pattern(1400), "<b,22>"};
    for (FakeProcessor *at : {&second, processor, &second}) {
        QVERIFY(link.connectNetwork(*at));
        at->clear();
        const QByteArray address = QByteArray::fromHex(QByteArray::number(at->address().toIPv4Address(), 16));
        Bytes expected;
        for (const QByteArray &m : sent) {
            // Idle (the pushing thread sends), then a bulk message and a command behind it (the loop).
            // Time itself: idle is the interval past.
            if (m == sent.first())
                QTest::qWait(5);
            QVERIFY(pushOutgoingQueue(m));
            expected += datagramsOf(m, address);
        }
        QVERIFY(at->waitForDatagrams(expected.size()));
        QVERIFY(markerEndsAt(*at, expected.size() + 1));
        QCOMPARE(at->badHeaderCount(), 0);
        QCOMPARE(at->datagrams().size(), expected.size() + 1);
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(at->datagrams().at(i).raw, expected.at(i));
    }
}

void TestLinkLoop::theLoopSendsItself_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("idle"); // each message after the link has been idle
    QTest::newRow("idle commands, 1 ms") << 1 << true;
    QTest::newRow("back to back, 1 ms") << 1 << false;
    QTest::newRow("back to back, 4 ms") << 4 << false;
}

// With nothing handed over on its way, the loop sends on the socket's descriptor itself: the
// socket thread sleeps throughout, and every datagram still has its header, its padding, its
// place and its interval.
void TestLinkLoop::theLoopSendsItself()
{
    QFETCH(int, interval);
    QFETCH(bool, idle);
    StampedReceiver rx;
    QVERIFY(rx.isValid());
    LinkHarness link;
    LinkHarness::switchToNetwork(QStringLiteral("127.0.0.1"), rx.port(), interval);
    QVERIFY(rx.read().bytes.endsWith("<get,controlsys,sysstate,network>"));
    const QString tid = QString::number(socketThreadTid(link));
    QVERIFY(tid != QLatin1String("0"));
    const qint64 before = switchesAsleep(tid);
    QVERIFY(before >= 0);

    const QList<QByteArray> sent{"<a,1>", "<b,22>", FakeProcessor::pattern(2700), "<c,333>",
                                 FakeProcessor::pattern(253), "<d,4444>"};
    Bytes expected;
    for (const QByteArray &m : sent)
        expected += datagramsOf(m);
    QList<StampedReceiver::Datagram> got;
    for (const QByteArray &m : sent) {
        QVERIFY(pushOutgoingQueue(m));
        if (idle) {
            got += rx.read(datagramsOf(m).size(), 5000);
            QTest::qWait(interval + 5); // time itself: idle, the interval past
        }
    }
    if (!idle)
        got = rx.read(expected.size(), 5000);
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(got.at(i).bytes == expected.at(i), qPrintable(QString::number(i)));
    if (!idle) {
        // After a command the interval, after a bulk chunk one pass.
        for (int i = 1; i < got.size(); ++i) {
            const bool afterCommand = expected.at(i - 1).startsWith(QByteArray::fromHex("0004"));
            const qint64 leastNs = qint64(afterCommand ? interval : 1) * 1000000;
            const qint64 gapNs = got.at(i).arrivedNs - got.at(i - 1).arrivedNs;
            QVERIFY2(gapNs >= leastNs, qPrintable(QStringLiteral("datagram %1 came %2 us after the one before")
                                                      .arg(i).arg(gapNs / 1000)));
        }
    }
    // A sleeping thread is neither woken nor preempted.
    QCOMPARE(switchesOfTask(tid) - before, 0);
}

void TestLinkLoop::socketReplacedWhileSending_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::newRow("socket made again") << "rebind";
    QTest::newRow("network card chosen") << "card";
    QTest::newRow("link switched to the network again") << "switch";
}

// The socket thread replaces the socket (or the link switches) while the loop sends on it:
// every datagram arrives once, whole and in order. Each round's replacement is made after the
// round's first datagram has reached the processor and before the round's second half is
// handed over, whatever the machine's speed: the first half leaves before it or as it is made,
// the second half after it.
void TestLinkLoop::socketReplacedWhileSending()
{
    QFETCH(QString, replacement);
    const bool switching = replacement == QLatin1String("switch");
    LinkHarness link;
    QVERIFY(link.connectNetwork(*processor));
    processor->clear();

    const QByteArray switchText = "<get,controlsys,sysstate,network>";
    Bytes expected;
    // Where each round's second half starts among the datagrams, and the round's first.
    QList<int> roundStarts;
    QList<int> secondHalves;
    int sequence = 0;
    const auto handOver = [&](int from, int to, int round) {
        for (int i = from; i < to; ++i) {
            const QByteArray m = i == 10 ? FakeProcessor::pattern(1500 + round)
                                         : "<seq," + QByteArray::number(++sequence) + ">";
            if (!pushOutgoingQueue(m))
                return false;
            expected += datagramsOf(m);
        }
        return true;
    };
    for (int round = 0; round < 12; ++round) {
        roundStarts << expected.size();
        QVERIFY(handOver(0, 10, round));
        // The loop sends the round: its first datagram has arrived.
        QVERIFY(processor->waitForDatagrams(roundStarts.last() + 1, 10000));
        if (switching) {
            Commandlayer::setLinkState(LinkNetwork);
            // The link text leaves where it was handed: after the first half.
            expected += datagramsOf(switchText);
            // Taken by the loop.
            QVERIFY(QTest::qWaitFor([] { return controlQueue->isEmpty(); }, 10000));
        } else {
            if (replacement == QLatin1String("rebind"))
                QMetaObject::invokeMethod(link.loop, "slotReUDPSocket", Qt::QueuedConnection);
            else
                QMetaObject::invokeMethod(link.loop, "slotSendNetCard", Qt::QueuedConnection,
                                          Q_ARG(QString, QStringLiteral("127.0.0.1")));
            // Made: a call queued behind it in the socket thread has run.
            QMetaObject::invokeMethod(link.loop, [] {}, Qt::BlockingQueuedConnection);
        }
        secondHalves << expected.size();
        QVERIFY(handOver(10, 20, round));
    }
    QVERIFY(processor->waitForDatagrams(expected.size(), 10000));
    QVERIFY(markerEndsAt(*processor, expected.size() + 1));
    const QList<FakeProcessor::Datagram> got = processor->datagrams().mid(0, processor->datagrams().size() - 1);
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(got.at(i).raw == expected.at(i), qPrintable(QString::number(i)));
    if (!switching) {
        // The second half of every round left on the socket made again, not on the one its
        // round started on.
        for (int r = 0; r < roundStarts.size(); ++r) {
            const quint16 old = got.at(roundStarts.at(r)).senderPort;
            const int end = r + 1 < roundStarts.size() ? roundStarts.at(r + 1) : got.size();
            for (int i = secondHalves.at(r); i < end; ++i)
                QVERIFY2(got.at(i).senderPort != old, qPrintable(QStringLiteral("round %1, datagram %2").arg(r).arg(i)));
        }
    }
}

// A command on an idle network link leaves from the pushing thread: neither the loop nor the
// socket thread is woken for it, and it still arrives whole, in order and paced.
void TestLinkLoop::idleCommandWakesNoLinkThread()
{
    const int interval = 3;
    StampedReceiver rx;
    QVERIFY(rx.isValid());
    LinkHarness link;
    LinkHarness::switchToNetwork(QStringLiteral("127.0.0.1"), rx.port(), interval);
    QVERIFY(rx.read().bytes.endsWith("<get,controlsys,sysstate,network>"));
    const QString socketTid = QString::number(socketThreadTid(link));
    const QString loopTid = tidNamed("RsMachineThread");
    QVERIFY(!loopTid.isEmpty());
    const qint64 socketBefore = switchesAsleep(socketTid);
    const qint64 loopBefore = switchesAsleep(loopTid);
    QVERIFY(socketBefore >= 0);
    QVERIFY(loopBefore >= 0);

    for (int i = 0; i < 5; ++i) {
        QTest::qWait(interval + 2); // time itself: idle, the interval past
        const QByteArray m = "<idle," + QByteArray::number(i) + ">";
        QVERIFY(pushOutgoingQueue(m));
        QCOMPARE(rx.read(1000).bytes, datagramsOf(m).first());
    }
    QCOMPARE(switchesOfTask(loopTid) - loopBefore, 0);
    QCOMPARE(switchesOfTask(socketTid) - socketBefore, 0);

    // The pacing counts from the command sent by the pushing thread: one pushed at once after
    // it waits for the loop, the interval later. Time itself: idle first.
    QTest::qWait(interval + 2);
    QVERIFY(pushOutgoingQueue("<first>"));
    QVERIFY(pushOutgoingQueue("<second>"));
    const QList<StampedReceiver::Datagram> got = rx.read(2, 5000);
    QCOMPARE(got.size(), 2);
    QCOMPARE(got.at(0).bytes, datagramsOf("<first>").first());
    QCOMPARE(got.at(1).bytes, datagramsOf("<second>").first());
    QVERIFY2(got.at(1).arrivedNs - got.at(0).arrivedNs >= qint64(interval) * 1000000,
             qPrintable(QString::number((got.at(1).arrivedNs - got.at(0).arrivedNs) / 1000)));
    QVERIFY(switchesOfTask(loopTid) > loopBefore);
}

void TestLinkLoop::concurrentProducers_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("replacement"); // what happens to the link mid-stream
    QTest::newRow("1 ms") << 1 << "";
    QTest::newRow("3 ms") << 3 << "";
    QTest::newRow("1 ms, socket made again") << 1 << "rebind";
    QTest::newRow("2 ms, link switched to the network again") << 2 << "switch";
}

// Threads push commands (and now and then a bulk message) at once and after idle pauses, so
// that some leave from the pushing thread and some through the loop, while the socket may be
// replaced: each message arrives once and whole, each thread's in its order, every datagram
// the interval after a command before it (one pass after a chunk), by the kernel's stamps.
// Each replacement is made once every thread has handed over its next few messages, and no
// thread hands over more until it is made, whatever the machine's speed.
void TestLinkLoop::concurrentProducers()
{
    QFETCH(int, interval);
    QFETCH(QString, replacement);
    constexpr int kThreads = 4;
    constexpr int kPerThread = 24;
    StampedReceiver rx;
    QVERIFY(rx.isValid());
    LinkHarness link;
    LinkHarness::switchToNetwork(QStringLiteral("127.0.0.1"), rx.port(), interval);
    QVERIFY(rx.read().bytes.endsWith("<get,controlsys,sysstate,network>"));

    // The replacements, each after every thread's kEvery more messages.
    constexpr int kReplacements = 6;
    constexpr int kEvery = 3;
    const int replacements = replacement.isEmpty() ? 0 : kReplacements;
    std::mutex stepLock;
    std::condition_variable stepChanged;
    int made = 0;                            // replacements made so far
    QVector<int> reached(kReplacements + 1); // threads at each replacement's point
    bool stuck = false;
    const auto stepWait = [&](std::unique_lock<std::mutex> &lock, const std::function<bool()> &done) {
        if (!stepChanged.wait_for(lock, std::chrono::milliseconds(FactWait::bound(30000)), done)) {
            stuck = true;
            stepChanged.notify_all();
        }
        return !stuck;
    };

    std::atomic<bool> go{false};
    std::atomic<int> refused{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            while (!go)
                std::this_thread::yield();
            for (int n = 0; n < kPerThread; ++n) {
                const int point = n / kEvery;
                if (n % kEvery == 0 && point >= 1 && point <= replacements) {
                    std::unique_lock<std::mutex> lock(stepLock);
                    ++reached[point];
                    stepChanged.notify_all();
                    if (!stepWait(lock, [&] { return made >= point || stuck; }))
                        break;
                }
                QByteArray m = "<p," + QByteArray::number(t) + "," + QByteArray::number(n) + ">";
                if (t == 0 && n % 8 == 4)
                    m += FakeProcessor::pattern(1400); // bulk: two chunks
                if (!pushOutgoingQueue(m))
                    ++refused;
                if (n % 3 == t % 3)
                    std::this_thread::sleep_for(std::chrono::milliseconds(interval * (1 + t)));
            }
        });
    }
    go = true;
    int switches = 0;
    for (int i = 1; i <= replacements; ++i) {
        {
            std::unique_lock<std::mutex> lock(stepLock);
            if (!stepWait(lock, [&] { return reached[i] == kThreads || stuck; }))
                break;
        }
        if (replacement == QLatin1String("rebind")) {
            QMetaObject::invokeMethod(link.loop, "slotReUDPSocket", Qt::QueuedConnection);
            // Made: a call queued behind it in the socket thread has run.
            QMetaObject::invokeMethod(link.loop, [] {}, Qt::BlockingQueuedConnection);
        } else {
            Commandlayer::setLinkState(LinkNetwork);
            ++switches;
        }
        std::lock_guard<std::mutex> lock(stepLock);
        made = i;
        stepChanged.notify_all();
    }
    for (std::thread &p : producers)
        p.join();
    QVERIFY(!stuck);
    QCOMPARE(refused.load(), 0);

    const int expected = kThreads * kPerThread + kPerThread / 8 + switches; // + second chunks
    QList<StampedReceiver::Datagram> got = rx.read(expected, 10000);
    QCOMPARE(got.size(), expected);
    // Nothing more follows: a query pushed now is the next to arrive.
    QVERIFY(pushOutgoingQueue(kMarker));
    QCOMPARE(rx.read().bytes, datagramsOf(kMarker).first());
    QVector<int> next(kThreads, 0);
    for (int i = 0; i < got.size(); ++i) {
        const QByteArray &d = got.at(i).bytes;
        if (i > 0) {
            const bool afterCommand = got.at(i - 1).bytes.startsWith(QByteArray::fromHex("0004"));
            const qint64 leastNs = qint64(afterCommand ? interval : 1) * 1000000;
            const qint64 gapNs = got.at(i).arrivedNs - got.at(i - 1).arrivedNs;
            QVERIFY2(gapNs >= leastNs, qPrintable(QStringLiteral("datagram %1 came %2 us after the one before")
                                                      .arg(i).arg(gapNs / 1000)));
        }
        if (d.mid(8) == datagramsOf("<get,controlsys,sysstate,network>").first().mid(8)) {
            --switches;
            continue;
        }
        if (d.startsWith(QByteArray::fromHex("0008"))) {
            // A bulk message's first chunk opens the message; the second follows it at once.
            if (d.mid(2, 2) != QByteArray::fromHex("0000"))
                continue;
            QVERIFY(i + 1 < got.size());
            const QByteArray bulk = d.mid(8) + got.at(i + 1).bytes.mid(8);
            const int n = next[0]++;
            QCOMPARE(bulk, "<p,0," + QByteArray::number(n) + ">" + FakeProcessor::pattern(1400));
            QCOMPARE(got.at(i + 1).bytes.mid(0, 4), QByteArray::fromHex("00080514"));
            continue;
        }
        const QList<QByteArray> fields = d.mid(8).split('>').first().split(',');
        QCOMPARE(fields.size(), 3);
        const int t = fields.at(1).toInt();
        QVERIFY(t >= 0 && t < kThreads);
        const QByteArray m = "<p," + fields.at(1) + "," + QByteArray::number(next[t]++) + ">";
        QVERIFY2(d == datagramsOf(m).first(), d.constData() + 8);
    }
    QCOMPARE(switches, 0);
    QCOMPARE(next, QVector<int>(kThreads, kPerThread));
}

// A command pushed just as the pass after a bulk chunk ends, before the loop is back for the
// next chunk, still goes after the message's last chunk.
void TestLinkLoop::commandWaitsForTheBulkMessageOnItsWay()
{
    StampedReceiver rx;
    QVERIFY(rx.isValid());
    LinkHarness link;
    LinkHarness::switchToNetwork(QStringLiteral("127.0.0.1"), rx.port(), 1);
    QVERIFY(rx.read().bytes.endsWith("<get,controlsys,sysstate,network>"));
    const QByteArray bulk = FakeProcessor::pattern(2700);
    const Bytes chunks = datagramsOf(bulk);
    QCOMPARE(chunks.size(), 3);
    for (int i = 0; i < 60; ++i) {
        QVERIFY(pushOutgoingQueue(bulk));
        const StampedReceiver::Datagram first = rx.read(1000);
        QCOMPARE(first.bytes, chunks.at(0));
        // The pass ends 1 ms after the chunk left; the loop wakes some tens of microseconds later.
        const qint64 at = first.arrivedNs + 1000000 + 5000 * (4 + i % 9);
        while (StampedReceiver::nowNs() < at) {
        }
        const QByteArray m = "<cmd," + QByteArray::number(i) + ">";
        QVERIFY(pushOutgoingQueue(m));
        const QList<StampedReceiver::Datagram> rest = rx.read(3, 1000);
        QCOMPARE(rest.size(), 3);
        QVERIFY2(rest.at(0).bytes == chunks.at(1), qPrintable(QString::number(i)));
        QVERIFY2(rest.at(1).bytes == chunks.at(2), qPrintable(QString::number(i)));
        QVERIFY2(rest.at(2).bytes == datagramsOf(m).first(), qPrintable(QString::number(i)));
        QTest::qWait(3); // time itself: idle again before the next message
    }
}

// Once the loop has ended nothing is sent on its behalf: a push is only queued.
void TestLinkLoop::stoppedLoopTakesNothing()
{
    StampedReceiver rx;
    QVERIFY(rx.isValid());
    LinkHarness link;
    LinkHarness::switchToNetwork(QStringLiteral("127.0.0.1"), rx.port(), 1);
    QVERIFY(rx.read().bytes.endsWith("<get,controlsys,sysstate,network>"));
    QVERIFY(pushOutgoingQueue("<before,stop>"));
    QCOMPARE(rx.read().bytes, datagramsOf("<before,stop>").first());
    // Time itself: the link idle, its interval past, so a running loop would let the push leave
    // from the pushing thread at once.
    QTest::qWait(5);
    link.loop->stopThread();
    QVERIFY(link.loop->wait(FactWait::bound(5000)));
    QVERIFY(pushOutgoingQueue("<after,stop>"));
    QCOMPARE(outgoingQueue->count(), 1);
    // A datagram sent to the receiver now comes behind anything the push sent.
    QUdpSocket behind;
    QCOMPARE(behind.writeDatagram("<behind>", QHostAddress::LocalHost, rx.port()), qint64(8));
    QCOMPARE(rx.read().bytes, QByteArray("<behind>"));
}

void TestLinkLoop::receiving_data()
{
    QTest::addColumn<Bytes>("payloads"); // one datagram each, header 00 04 + processor
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Bytes>("acks");

    QTest::newRow("garbage around frames")
        << Bytes{"xx<linkstate,network>yy"} << QStringList{"<linkstate,network>"} << Bytes{};
    QTest::newRow("second < before >") << Bytes{"<ab<cd>"} << QStringList{"<cd>"} << Bytes{};
    QTest::newRow("frames of 3 and 4 bytes") << Bytes{"<a>", "<ab>"} << QStringList{"<ab>"} << Bytes{};
    QTest::newRow("frame split across datagrams")
        << Bytes{"<input", "state,1,", "2>"} << QStringList{"<inputstate,1,2>"} << Bytes{};
    QTest::newRow("bad checksum, then good ack")
        << Bytes{ack(7, true), ack(8)} << QStringList{} << Bytes{ack(8).mid(2)};
    QTest::newRow("ack inside one datagram with text")
        << Bytes{"<a,1>" + ack(9) + "<b,2>"} << QStringList{"<a,1>", "<b,2>"} << Bytes{ack(9).mid(2)};
}

void TestLinkLoop::receiving()
{
    QFETCH(Bytes, payloads);
    QFETCH(QStringList, texts);
    QFETCH(Bytes, acks);

    LinkHarness link;
    QVERIFY(link.connectNetwork(*processor));
    for (const QByteArray &p : payloads)
        QVERIFY(processor->reply(p));
    // A closing frame marks the end: whatever came before it has been delivered.
    QVERIFY(processor->reply("<end,0>"));
    QVERIFY(link.waitForReplies(texts.size() + 1));
    QCOMPARE(link.replies, texts + QStringList{"<end,0>"});
    QVERIFY(link.waitForAcks(acks.size()));
    QCOMPARE(link.acks, acks);
}

void TestLinkLoop::ackSignalCarriesCopies()
{
    LinkHarness link;
    QVERIFY(link.connectNetwork(*processor));
    // Sent together: a receiver that read a shared buffer late would see the last one twice.
    QVERIFY(processor->reply(ack(1) + ack(2) + ack(3)));
    QVERIFY(link.waitForAcks(3));
    QCOMPARE(link.acks, (Bytes{ack(1).mid(2), ack(2).mid(2), ack(3).mid(2)}));
}

void TestLinkLoop::linkWordKnownAtTheAcksBehindIt_data()
{
    QTest::addColumn<Bytes>("payloads"); // one datagram each
    QTest::addColumn<bool>("saidDown");  // the word as the acknowledgement is signalled
    QTest::addColumn<bool>("oneDatagram");

    QTest::newRow("disconnect and the ack behind it, one datagram")
        << Bytes{"<linkstate,disconnect>" + ack(1)} << true << true;
    QTest::newRow("disconnect, then the ack in the next datagram")
        << Bytes{"<linkstate,disconnect>", ack(1)} << true << false;
    QTest::newRow("disconnect, then up again before the ack")
        << Bytes{"<linkstate,disconnect>", "<linkstate,network>" + ack(1)} << false << false;
    QTest::newRow("an unknown word changes nothing")
        << Bytes{"<linkstate,disconnect>", "<linkstate,elsewhere>" + ack(1)} << true << false;
    QTest::newRow("other replies say nothing of the link")
        << Bytes{"<temperature,40><winstate,0>" + ack(1)} << false << true;
}

// The processor's word on the link is noted at the edge, as the loop cuts the bytes: when an
// acknowledgement is signalled, every "linkstate" sent before it is known, and the texts of its
// datagram are not yet on their way to the window. A link switch forgets the word.
void TestLinkLoop::linkWordKnownAtTheAcksBehindIt()
{
    QFETCH(Bytes, payloads);
    QFETCH(bool, saidDown);
    QFETCH(bool, oneDatagram);

    LinkReach::reset();
    LinkHarness link;
    QVERIFY(link.connectNetwork(*processor));
    // Looked at on the loop's own thread, as it signals.
    std::mutex lock;
    QList<bool> found;
    QList<int> textsOnTheirWay;
    QObject::connect(
        link.loop, &RsMachineThread::sigFlashPacketReturn, &link.context,
        [&] {
            const int texts = replyQueue->count() + link.pump->mailbox().waiting();
            std::lock_guard<std::mutex> guard(lock);
            found << LinkReach::processorSaidDown();
            textsOnTheirWay << texts;
        },
        Qt::DirectConnection);
    for (const QByteArray &p : payloads)
        QVERIFY(processor->reply(p));
    QVERIFY(QTest::qWaitFor([&] {
        std::lock_guard<std::mutex> guard(lock);
        return !found.isEmpty();
    }));
    {
        std::lock_guard<std::mutex> guard(lock);
        QCOMPARE(found, QList<bool>{saidDown});
        if (oneDatagram)
            QCOMPARE(textsOnTheirWay, QList<int>{0});
    }
    // A link switch: what was said was of the link left.
    QVERIFY(link.connectNetwork(*processor));
    QVERIFY(!LinkReach::processorSaidDown());
}

void TestLinkLoop::foreignSenderIgnored()
{
    LinkHarness link;
    QVERIFY(link.connectNetwork(*processor));

    // Another host on loopback forges the processor's header.
    QUdpSocket intruder;
    QVERIFY(intruder.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    const QByteArray forged = FakeProcessor::header(0x0004, 0, processor->address()) + "<linkstate,disconnect>";
    QCOMPARE(intruder.writeDatagram(forged, processor->clientAddress(), processor->clientPort()),
             qint64(forged.size()));
    // The processor's own datagram with another address in its header is refused too.
    QVERIFY(processor->replyRaw(FakeProcessor::header(0x0004, 0, QHostAddress("127.0.0.9")) + "<x,1>"));
    QVERIFY(processor->reply("<linkstate,network>"));
    QVERIFY(link.waitForReplies(1));
    // A reply sent after all of them: what came before it has been judged once it is in.
    QVERIFY(processor->reply("<mark,1>"));
    QVERIFY(link.waitForReplies(2));
    QCOMPARE(link.replies, (QStringList{"<linkstate,network>", "<mark,1>"}));
}

void TestLinkLoop::eachDatagramOnItsOwn()
{
    LinkHarness link;
    QVERIFY(link.connectNetwork(*processor));
    // Back to back, so they are likely pending together: the chunk-typed second one must not
    // ride on the first one's header.
    QVERIFY(processor->reply("<a,1>"));
    QVERIFY(processor->replyRaw(FakeProcessor::header(0x0008, 0, processor->address()) + "<evil,1>"));
    QVERIFY(processor->replyRaw(FakeProcessor::header(0x0004, 0, processor->address()).left(6)));
    QVERIFY(processor->reply("<b,2>"));
    QVERIFY(processor->reply("<mark,1>"));
    QVERIFY(link.waitForReplies(3));
    QCOMPARE(link.replies, (QStringList{"<a,1>", "<b,2>", "<mark,1>"}));
}

void TestLinkLoop::overflowAndOverlongFrameDropped()
{
    LogCapture log;
    LinkHarness link;
    QVERIFY(link.connectNetwork(*processor));

    // More bytes in one datagram than a reply may be: taken whole by the ring, then dropped as
    // one frame, counted and told.
    QSignalSpy lost(link.loop, &RsMachineThread::receiveLost);
    QVERIFY(processor->reply('<' + QByteArray(9000, 'o') + '>'));
    QVERIFY(processor->reply("<ok,1>"));
    QVERIFY(link.waitForReplies(1));
    QVERIFY(!log.contains("receive ring full"));
    QVERIFY(log.contains("longer than"));
    QTRY_COMPARE(lost.count(), 1);

    // Another one: counted, told again only after the count was read.
    QVERIFY(processor->reply('<' + QByteArray(5000, 'l') + '>'));
    QVERIFY(processor->reply("<ok,2>"));
    QVERIFY(link.waitForReplies(2));
    QCOMPARE(link.replies, (QStringList{"<ok,1>", "<ok,2>"}));
    QCOMPARE(lost.count(), 1);
    const RsMachineThread::ReceiveLosses l = link.loop->receiveLosses();
    QCOMPARE(l.longFrames, quint64(2));
    QCOMPARE(l.ringRuns, quint64(0));
    QCOMPARE(l.total(), quint64(2));
    QVERIFY(processor->reply('<' + QByteArray(5000, 'm') + '>'));
    QVERIFY(processor->reply("<ok,3>"));
    QVERIFY(link.waitForReplies(3));
    QTRY_COMPARE(lost.count(), 2);
}

void TestLinkLoop::burstArrivesWholeAndInOrder()
{
    // A processor's answer set at full speed, far more than the system's default socket buffer:
    // every frame reaches the reply queue, in order.
    LinkHarness link;
    QVERIFY(link.connectNetwork(*processor));
    QStringList sent;
    for (int i = 0; i < 3000; ++i) {
        const QByteArray f = "<board,input," + QByteArray::number(i) + ",100,1,1,1,6,7,8,9,10,11,12,13"
                             + QByteArray(120, '0') + '>';
        QVERIFY(processor->reply(f));
        sent << QString::fromLatin1(f);
    }
    QVERIFY(link.waitForReplies(sent.size(), 20000));
    QCOMPARE(link.replies, sent);
    QCOMPARE(link.loop->receiveLosses().total(), quint64(0));
}

void TestLinkLoop::stopsWithinASecond()
{
    LogCapture log;
    {
        LinkHarness link;
        QVERIFY(link.connectNetwork(*processor));
        QVERIFY(processor->reply("<linkstate,network>"));
        QVERIFY(link.waitForReplies(1));
        QVERIFY(link.stop());
    }
    QVERIFY(!log.contains("Destroyed while thread"));
    QVERIFY(!log.contains("from another thread"));
}

void TestLinkLoop::destructorJoinsARunningLoop()
{
    LogCapture log;
    QThread host;
    auto *loop = new RsMachineThread;
    loop->setLocalPort(0);
    loop->moveToThread(&host);
    QObject::connect(&host, &QThread::started, loop, &RsMachineThread::Initialise);
    host.start();
    QVERIFY(QTest::qWaitFor([&] { return loop->isRunning(); }, 5000));
    host.quit();
    QVERIFY(host.wait(FactWait::bound(1000)));
    delete loop; // still running: the destructor stops and joins it
    QVERIFY(!log.contains("Destroyed while thread"));
}

QTEST_GUILESS_MAIN(TestLinkLoop)
#include "tst_linkloop.moc"
