#include "wall/workwin.h"

#include "model/globals.h"
#include "video/yzkimageplayer.h"

#include "ui_workwin.h"

WorkWin::WorkWin(QWidget *parent)
    : WorkWin(parent, new YZKImagePlayer(nullptr, 400, 300))
{
}

WorkWin::WorkWin(QWidget *parent, YZKImagePlayer *player)
    : WorkWinFrame(parent, player)
    , livePlayer(player)
{
}

void WorkWin::showIdleLiveView(const QColor &colour)
{
    livePlayer->setBackColor(colour);
}

void WorkWin::setLiveViewInputKind(bool dpHdmi)
{
    livePlayer->setInputTypeFlag(dpHdmi);
}

void WorkWin::setSignalFrame(AVFrame *frame, int channel, int CapHStart, int CapVStart, int CapWidth,
                             int CapHeight)
{
    if (channel != windowInfo.inputINdex)
        return;
    hasFrame = true;
    livePlayer->setMapFrame(frame, CapHStart, CapVStart, CapWidth, CapHeight);
}

void WorkWin::setSignalImage(QImage image, int channel)
{
    if (channel != windowInfo.inputINdex)
        return;
    hasFrame = true;
    livePlayer->setImage(image);
}

void WorkWin::clearSignalFrame()
{
    hasFrame = false;
    livePlayer->setBackColor(windowColour);
    if (Globals::getInputInfo(currSWallIndex, windowInfo.inputINdex).isIpStream())
        setWinCarveMode(true);
}
