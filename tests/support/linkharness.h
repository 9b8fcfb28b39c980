#pragma once

// The two link threads set up as the main window sets them up: the link object and the reply
// pump each moved to an event-loop thread of their own, started through Initialise(). Replies
// and acknowledgements are collected on the test's thread. Header-only: include it only from
// tests that link the link library.

#include "link/commandlayer.h"
#include "link/queuebytes.h"
#include "link/rscreatethread.h"
#include "link/rsmachinethread.h"
#include "model/globals.h"
#include "tests/support/factwait.h"
#include "tests/support/fakeprocessor.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QStringList>
#include <QTest>
#include <QThread>

class LinkHarness
{
public:
    LinkHarness()
    {
        setQueueBytesInit();
        drainQueues();
        loop = new RsMachineThread;
        loop->setLocalPort(0); // tests run side by side: no fixed port
        loop->moveToThread(&socketThread);
        QObject::connect(&socketThread, &QThread::started, loop, &RsMachineThread::Initialise);
        pump = new RsCreateThread;
        pump->moveToThread(&pumpHostThread);
        QObject::connect(&pumpHostThread, &QThread::started, pump, &RsCreateThread::Initialise);
        QObject::connect(pump, &RsCreateThread::repliesWaiting, &context, [this] {
            QString text;
            while (pump && pump->mailbox().take(text))
                replies.append(text);
        });
        QObject::connect(loop, &RsMachineThread::sigFlashPacketReturn, &context,
                         [this](const QByteArray &frame) { acks.append(frame); });
        pumpHostThread.start(QThread::InheritPriority);
        socketThread.start(QThread::InheritPriority);
    }

    ~LinkHarness()
    {
        stop();
        // Back to no link for the next test; the loop is gone, so its control text is dropped.
        Commandlayer::setLinkState(LinkDisconnected);
        drainQueues();
    }

    LinkHarness(const LinkHarness &) = delete;
    LinkHarness &operator=(const LinkHarness &) = delete;

    // Stops the pump and the loop, then their host threads, as the close routine does; true when
    // all four ended within timeoutMs (a second in a build without sanitizers). However long it
    // takes, all four are joined and the objects deleted before it returns.
    bool stop(int timeoutMs = FactWait::bound(1000))
    {
        if (!pump)
            return true;
        QElapsedTimer t;
        t.start();
        auto left = [&] { return qMax<qint64>(1, timeoutMs - t.elapsed()); };
        pump->stopThread();
        bool ok = pump->wait(left());
        loop->stopThread();
        ok = loop->wait(left()) && ok;
        socketThread.quit();
        pumpHostThread.quit();
        ok = socketThread.wait(left()) && ok;
        ok = pumpHostThread.wait(left()) && ok;
        // Late or not (the test fails on ok), nothing is left running or undeleted.
        pump->wait();
        loop->wait();
        socketThread.wait();
        pumpHostThread.wait();
        delete loop;
        delete pump;
        loop = nullptr;
        pump = nullptr;
        return ok;
    }

    // Points the link at ip:port and switches to the network link (the socket is bound to
    // 127.0.0.1); the loop then sends its link-state text there.
    static void switchToNetwork(const QString &ip, quint16 port, int interval = 1)
    {
        Globals::setNetCard(QStringLiteral("127.0.0.1"));
        NetworkInfo net;
        net.ip = ip;
        net.port = port;
        net.interval = interval;
        Commandlayer::sendNetworkInfo(net);
        Commandlayer::setLinkState(LinkNetwork);
    }

    // Switches to the serial link on the port at path.
    static void switchToSerial(const QString &path, int interval = 1)
    {
        SerialInfo serial;
        serial.portName = path;
        serial.baudRate = 115200;
        serial.interval = interval;
        Commandlayer::sendSerialInfo(serial);
        Commandlayer::setLinkState(LinkSerialPort);
    }

    // Points the link at the fake processor and switches to the network link; true once the
    // processor has seen the loop's own link-state text.
    bool connectNetwork(FakeProcessor &processor, int interval = 1)
    {
        const int before = processor.datagrams().size();
        switchToNetwork(processor.address().toString(), processor.port(), interval);
        if (!processor.waitForDatagrams(before + 1))
            return false;
        return processor.datagrams().at(before).payload == "<get,controlsys,sysstate,network>";
    }

    bool waitForReplies(int count, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return replies.size() >= count; }, timeoutMs);
    }

    bool waitForAcks(int count, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return acks.size() >= count; }, timeoutMs);
    }

    static void drainQueues()
    {
        QByteArray scratch;
        for (auto pop : {popControlQueue, popReplyQueue, popOutgoingQueue}) {
            while (pop(scratch) > 0) {
            }
        }
    }

    QThread socketThread;
    QThread pumpHostThread;
    RsMachineThread *loop = nullptr;
    RsCreateThread *pump = nullptr;
    QObject context; // receiver on the test's thread
    QStringList replies;
    QList<QByteArray> acks;
};
