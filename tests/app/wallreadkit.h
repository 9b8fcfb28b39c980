#pragma once

// A super user's window linked to a fake processor of two walls that differ, for the tests of a
// wall's read, through what the window shows: its buttons, canvas, scenes and wait box.
#include "tests/app/dialogwatch.h"
#include "tests/app/heldwallread.h"
#include "tests/app/linkedwindow.h"
#include "tests/app/msgboxanswer.h"
#include "tests/support/linkquery.h"
#include "app/backupflow.h"
#include "app/backupupload.h"
#include "app/wallread.h"
#include "model/backupfile.h"
#include "wall/workarea.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>

#include <memory>

struct WallReadKit : LinkedWindow
{
    // The fake processor of two walls served, a watch on the boxes, the loops counted from here.
    bool startTwoWalls()
    {
        if (!startProcessor())
            return false;
        Appproject::linkTimings.syncTickMs = 50;
        device.reset(new FakeDevice(twoWalls()));
        device->serveUdp(processor.get());
        watch.reset(new DialogWatch);
        loopsAtStart = WallRead::WriteGuard::nestedLoops();
        return true;
    }

    // Closes everything; false when an event loop ran while a read was written.
    bool tearDownChecked()
    {
        watch.reset();
        tearDown();
        return WallRead::WriteGuard::nestedLoops() == loopsAtStart;
    }

    // Two walls that differ: wall 1 (1 x 3) holds two windows and a scene.
    static FakeDeviceConfig twoWalls()
    {
        FakeDeviceConfig c = FakeDeviceConfig::sample();
        c.walls[1].windows = {{3, 1, QRect(100, 100, 800, 600), 0}, {4, 0, QRect(2000, 100, 800, 600), 0}};
        c.walls[1].scenes[0].windows = c.walls[1].windows;
        return c;
    }

    // A window of the super user whose export writes AppInfo/site.datbak.
    bool buildSuperWindow()
    {
        if (!buildLinkedWindow(QStringLiteral("login=super:Kelpa472")))
            return false;
        driven->drive.reset();
        w->backupFlow()->hooks.saveFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
            return root->filePath(QStringLiteral("AppInfo/site.datbak"));
        };
        w->backupFlow()->upload()->setPause([](int) {});
        w->show();
        return true;
    }

    // The window closed and built again, then linked: the processor's current wall is read.
    bool restartAndRead()
    {
        w->close();
        driven.reset();
        w = nullptr;
        if (!buildSuperWindow())
            return false;
        finished = 0;
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
        return waitForSyncEnd();
    }

    // Linked as the super user, on wall 0; wall 1 read once, then wall 0 shown again.
    bool connectAndReadBothWalls()
    {
        if (!buildSuperWindow())
            return false;
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
        if (!waitForSyncEnd() || !clickWall(1))
            return false;
        if (!QTest::qWaitFor([this] { return canvas()->windowList(true).size() == 2; }, 60000))
            return false;
        if (!clickWall(0) || w->getWorkState() != 0)
            return false;
        const FakeDeviceConfig::Wall &shown = device->config().walls.at(0);
        return QTest::qWaitFor([&] {
            return canvas()->windowList(true).size() == shown.windows.size()
                && canvas()->getWallModeList().value(0).size() == shown.scenes.size();
        }, 60000);
    }

    // The backup written through the export button, read back; the notice's text in `told`.
    BackupFile::BackupData exportNow(QStringList *told = nullptr)
    {
        const QString path = root->filePath(QStringLiteral("AppInfo/site.datbak"));
        QFile::remove(path);
        MsgBoxAnswerer boxes(true);
        w->findChild<QAbstractButton *>(QStringLiteral("btnExportFile"))->click();
        if (told)
            *told = boxes.texts;
        BackupFile::BackupData b;
        if (BackupFile::readFile(path, b) != BackupFile::ReadResult::Ok)
            qWarning() << "no backup written:" << boxes.texts;
        return b;
    }

    // A temperature sent after the fake's last reply has been shown: everything the processor
    // sent before it has been handled too. Each marker reads a new value (below the sensor's
    // clamp), so it shows every time.
    bool waitForRepliesSoFar()
    {
        auto *label = w->findChild<QLabel *>(QStringLiteral("labDevTemp"));
        const QString before = label->text();
        if (++temperatureRaw > 540)
            temperatureRaw = 300;
        processor->reply(QStringLiteral("<temperature,0,%1>").arg(temperatureRaw).toLatin1());
        return QTest::qWaitFor([&] { return label->text() != before; }, 60000);
    }

    // Twice: what the window asked has reached the processor and its answers are handled, and so
    // has what it asked on them (a refresh's list asked again at its fence).
    bool askedAndItsAnswersHandled()
    {
        for (int round = 0; round < 2; ++round) {
            const QString probe = QStringLiteral("<get,probe,%1>").arg(round);
            LinkQuery::sendPastTheGate(probe);
            if (!device->waitForCommand(probe) || !waitForRepliesSoFar())
                return false;
        }
        return true;
    }

    ModeInfo sceneNamed(int wall, const QString &name) const
    {
        for (const ModeInfo &m : canvas()->getWallModeList().value(wall)) {
            if (m.name == name)
                return m;
        }
        return ModeInfo();
    }

    // Presses the button of splice wall `wall` without waiting for anything.
    void pressWall(int wall)
    {
        QTest::mouseClick(w->findChild<QWidget *>(QStringLiteral("widgetScreenWall"))
                              ->findChild<QAbstractButton *>(QStringLiteral("splice_%1").arg(wall)),
                          Qt::LeftButton);
    }

    int temperatureRaw = 300;

    // A command that acts on a window of the processor's current wall.
    static bool isWindowCommand(const QString &c)
    {
        for (const char *verb : {"<move,", "<shut,", "<TorB,", "<open,"}) {
            if (c.startsWith(QLatin1String(verb)))
                return true;
        }
        return false;
    }

    // The windows the processor holds on `wall`: number, place and size, in its order.
    QString processorWindows(int wall) const
    {
        QStringList out;
        for (const FakeDeviceConfig::Window &win : device->config().walls.at(wall).windows) {
            out << QStringLiteral("%1 %2,%3 %4x%5")
                       .arg(win.id)
                       .arg(win.rect.x())
                       .arg(win.rect.y())
                       .arg(win.rect.width())
                       .arg(win.rect.height());
        }
        return out.join(QLatin1String("; "));
    }

    WorkArea *canvas() const { return w->findChild<WorkArea *>(QStringLiteral("workArea")); }

    // A read runs while its wait box stands.
    static bool readRunning() { return HeldWallRead::waitBox() != nullptr; }

    // Until no read runs, no link check waits and the replies sent so far are handled.
    bool settle()
    {
        for (int round = 0; round < 20; ++round) {
            if (!QTest::qWaitFor([] { return !readRunning() && !LinkReach::awaiting(); }, 60000))
                return false;
            if (!waitForRepliesSoFar())
                return false;
            if (!readRunning() && !LinkReach::awaiting() && device->heldFrames() == 0 && device->pacedFrames() == 0)
                return true;
        }
        return false;
    }

    std::unique_ptr<DialogWatch> watch;
    int loopsAtStart = 0;
};
