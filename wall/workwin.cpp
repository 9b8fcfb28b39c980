#include "wall/workwin.h"

#include "video/yzkimageplayer.h"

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
