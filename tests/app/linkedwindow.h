#pragma once

#include "tests/app/linkfixture.h"
#include "tests/support/linkquery.h"
#include "tests/app/windowfixture.h"
#include "tests/support/fakedevice.h"
#include "tests/support/fakeprocessor.h"
#include "tests/support/tempprogramroot.h"
#include "link/commandlayer.h"
#include "link/linkreach.h"
#include "model/globals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>

// A main window linked to a fake processor on 127.0.0.1 in a fresh program folder: the parts a
// test class of the window's link keeps between init() and cleanup(). The device that answers
// for the processor is the test's to make and to serve.
struct LinkedWindow
{
    // Once per test program: closing the window ends nothing, and each window's link socket
    // takes a free port (tests run side by side).
    static void prepareApplication()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        Appproject::linkLocalPort = 0;
    }

    // A link check that outlasts any test's wait: an answer a busy machine delivers late is
    // still the link confirmed, never "Connection Failed!!!". Cases of a failing check set
    // their own.
    static constexpr int kPatientCheckMs = 600000;

    // The link timings reset, with a short item delay and a link check that a slow scheduler
    // does not fail; then the program folder and the processor, listening.
    bool startProcessor()
    {
        Appproject::linkTimings = Appproject::LinkTimings{};
        Appproject::linkTimings.itemDelayPercent = 10;
        Appproject::linkTimings.connCheckMs = kPatientCheckMs;
        root.reset(new TempProgramRoot);
        processor.reset(new FakeProcessor);
        finished = 0;
        return processor->start();
    }

    // Points the link settings at the processor (and at serialPort), then builds the window
    // with its login answered by `plan`; `finished` counts the syncs it ends from then on.
    bool buildLinkedWindow(const QString &plan = QStringLiteral("login=user:"), const QString &serialPort = QString())
    {
        if (!writeLinkSettings(processor->port(), serialPort))
            return false;
        driven.reset(new DrivenWindow(plan));
        w = driven->window.get();
        QObject::connect(w, &Appproject::sgn_finishSyncDevInfo, w, [this] { ++finished; });
        return true;
    }

    // Waits until a sync has ended since `finished` was last zero. The bound only ends a test
    // whose sync never ends; a busy machine's sync takes what it takes.
    bool waitForSyncEnd(int timeoutMs = 120000)
    {
        return QTest::qWaitFor([this] { return finished > 0; }, timeoutMs);
    }

    // Clicks the button of splice wall `wall` and waits for the sync the switch starts.
    bool clickWall(int wall)
    {
        finished = 0;
        QTest::mouseClick(w->findChild<QWidget *>(QStringLiteral("widgetScreenWall"))
                              ->findChild<QAbstractButton *>(QStringLiteral("splice_%1").arg(wall)),
                          Qt::LeftButton);
        return waitForSyncEnd();
    }

    // The monitor page and the matrix page switched on, each two screens side by side.
    static void enableExternPages()
    {
        const int n = Globals::spliceNumber;
        for (int i = n; i <= n + 1; ++i) {
            WallInfo wall = Globals::getWallInfo(i);
            wall.active = true;
            wall.columns = 2;
            wall.rows = 1;
            Globals::setWallInfo(wall, i);
        }
    }

    // How a connected window's chosen link goes down, as the operator meets it.
    enum class LinkLoss {
        Discon,              // Operation -> Discon
        FailedLanPress,      // LAN pressed again after the processor stopped answering
        ProcessorDisconnect, // the processor reports "<linkstate,disconnect>"
    };

    // Takes the link down that way; true once the status bar says so. The notice of a failed
    // LAN press is the drive's or the test's to answer.
    bool takeLinkDown(LinkLoss loss)
    {
        switch (loss) {
        case LinkLoss::Discon:
            w->findChild<QAbstractButton *>(QStringLiteral("btnDisconnect"))->click();
            break;
        case LinkLoss::FailedLanPress:
            device->setBehaviour(FakeDevice::Silent);
            Appproject::linkTimings.connCheckMs = 200;
            w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
            if (!QTest::qWaitFor([] { return !LinkReach::awaiting(); }, 60000))
                return false;
            break;
        case LinkLoss::ProcessorDisconnect:
            processor->reply("<linkstate,disconnect>");
            break;
        }
        return QTest::qWaitFor([this] { return linkShownDown(); }, 60000);
    }

    // What reached the processor served by `device`, the link checks left out. A query the
    // processor does not know, sent the link's own way (the gate holds an operator's query while
    // the link is down, and forwards none under centralised control), shows by its arrival that
    // what was handed to the link before it has left; without a running link the loop drops
    // everything, so nothing can reach the processor.
    static QStringList reachedTheProcessor(const FakeDevice &device)
    {
        static const QString marker = QStringLiteral("<get,probe>");
        if (Commandlayer::getLinkState() != LinkDisconnected) {
            LinkQuery::sendPastTheGate(marker);
            if (!device.waitForCommand(marker))
                return {QStringLiteral("the query sent after the action did not arrive")};
        }
        QStringList got;
        for (const QString &c : device.commands()) {
            if (c != marker && !c.startsWith(QLatin1String("<get,controlsys,sysstate,")))
                got << c;
        }
        return got;
    }
    QStringList reachedTheProcessor() { return reachedTheProcessor(*device); }

    bool linkShownDown() const
    {
        return w->findChild<QLabel *>(QStringLiteral("labelstate"))->text()
            == QLatin1String("Communication disconnection");
    }

    // Closes the window, then drops it, the device, the processor and the folder, in that order.
    void tearDown()
    {
        if (w)
            w->close();
        driven.reset();
        w = nullptr;
        device.reset();
        processor.reset();
        root.reset();
    }

    std::unique_ptr<TempProgramRoot> root;
    std::unique_ptr<FakeProcessor> processor;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<DrivenWindow> driven;
    Appproject *w = nullptr;
    int finished = 0;
};
Q_DECLARE_METATYPE(LinkedWindow::LinkLoss)
