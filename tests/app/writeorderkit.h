#pragma once

#include "tests/app/wallreadkit.h"
#include "model/safefile.h"
#include "model/statefiles.h"

#include <QStringList>

// What the write-order tests share: two walls, wall 1 reporting every fact a read brings, and a
// read of wall 1 held at an answer.
struct WriteOrderKit : WallReadKit
{
    // Wall 1 reports its screens, picture, banner and a CBD area; the display units' control
    // follows every layout answer.
    bool startWriteOrderWalls()
    {
        if (!startTwoWalls())
            return false;
        FakeDeviceConfig &c = device->config();
        c.walls[1].screenReport = true;
        c.walls[1].cbdAreas = 1;
        c.screenControl = QStringList{"0", "0", "38400", "COM1"};
        c.extraAnswers.append(qMakePair(QByteArray("<webget,webscreennum,1,1>"),
                                        QByteArray("<webcbdproperty,0,1,1,5,4,15,0,1,0,0,0,0>")));
        return true;
    }

    bool stopWriteOrderWalls()
    {
        if (w)
            w->launcherRun = nullptr;
        return tearDownChecked();
    }

    // Wall 1 pressed, its answers held from the answer to `holdAt` on, after `passing` of its
    // frames.
    bool readWallOneHeld(const QByteArray &holdAt, int passing = 1)
    {
        device->holdAnswersFrom(holdAt, passing);
        pressWall(1);
        return QTest::qWaitFor([this] { return device->heldFrames() > 0; }, 20000) && waitForRepliesSoFar()
            && w->getWorkState() == 1;
    }
};

// The configuration file as the program folder holds it.
inline StateFiles::WorkInfoData stateFile()
{
    StateFiles::WorkInfoData data;
    if (SafeFile::readStream(StateFiles::workInfoPath(), [&](QDataStream &s) { StateFiles::readWorkInfo(s, data); },
                             "test", QString())
        != SafeFile::ReadResult::Ok)
        qWarning() << "no configuration file";
    return data;
}

// Each window of a list in its order: number, input, place and state.
inline QString windowsText(const StoreWinList &windows)
{
    QStringList out;
    for (const StoreWinInfo &s : windows) {
        const QRect &r = s.winInfo.winRect;
        out << QStringLiteral("%1: %2 %3,%4 %5x%6 %7")
                   .arg(s.winInfo.winId)
                   .arg(s.winInfo.inputINdex)
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height())
                   .arg(s.winInfo.infoState ? "active" : "idle");
    }
    return out.join(QStringLiteral("; "));
}
