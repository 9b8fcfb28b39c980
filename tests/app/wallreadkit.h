#pragma once

// A super user's window linked to a fake processor of two walls that differ, for the tests of a
// wall's read, through what the window shows: its buttons, canvas, scenes and wait box.
#include "tests/app/heldwallread.h"
#include "tests/app/linkedwindow.h"
#include "tests/app/msgboxanswer.h"
#include "app/backupflow.h"
#include "app/backupupload.h"
#include "model/backupfile.h"
#include "wall/workarea.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>

struct WallReadKit : LinkedWindow
{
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

    // Linked as the super user, on wall 0; wall 1 read once, then wall 0 shown again.
    bool connectAndReadBothWalls()
    {
        if (!buildSuperWindow())
            return false;
        w->findChild<QAbstractButton *>(QStringLiteral("btnNetwork"))->click();
        if (!waitForSyncEnd() || !clickWall(1))
            return false;
        if (!QTest::qWaitFor([this] { return canvas()->windowList(true).size() == 2; }, 10000))
            return false;
        if (!clickWall(0) || w->getWorkState() != 0)
            return false;
        const FakeDeviceConfig::Wall &shown = device->config().walls.at(0);
        return QTest::qWaitFor([&] {
            return canvas()->windowList(true).size() == shown.windows.size()
                && canvas()->getWallModeList().value(0).size() == shown.scenes.size();
        }, 10000);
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
        return QTest::qWaitFor([&] { return label->text() != before; }, 20000);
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
};
