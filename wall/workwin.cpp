/*
 * Routes pictures of a window's input to an OpenGL player laid over a plain colour widget. The
 * first accepted frame or image creates the player, and later ones reuse it. Idle colour and input
 * kind are stored as they change, so a player made afterwards starts with the current values.
 */
#include "wall/workwin.h"

#include "model/globals.h"
#include "video/yzkimageplayer.h"

#include "ui_workwin.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace {

// The live view before its first picture: the idle colour, as the player clears to it.
class IdleView : public QWidget
{
public:
    // The colour is its window's, which exists only once the window's construction has begun.
    void follow(const QColor *windowColour) { colour = windowColour; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (colour)
            QPainter(this).fillRect(rect(), *colour);
    }

private:
    const QColor *colour = nullptr;
};

} // namespace

WorkWin::WorkWin(QWidget *parent)
    : WorkWin(parent, new IdleView)
{
    // The cast holds because the delegating call above passed an IdleView; the base needed that
    // widget before `idle` existed.
    static_cast<IdleView *>(liveView)->follow(&idle);
}

WorkWin::WorkWin(QWidget *parent, QWidget *view)
    : WorkWinFrame(parent, view)
    , liveView(view)
{
}

YZKImagePlayer *WorkWin::makePlayer()
{
    if (livePlayer)
        return livePlayer;
    livePlayer = new YZKImagePlayer(liveView, 400, 300);
    livePlayer->setAttribute(Qt::WA_TransparentForMouseEvents);
    livePlayer->setBackColor(idle);
    livePlayer->setInputTypeFlag(dpHdmiInput);
    // The base constructor put InputName in this same grid cell, so the name must be raised or the
    // player would cover it.
    ui->gridLayout->addWidget(livePlayer, 0, 0);
    ui->InputName->raise();
    livePlayer->show();
    return livePlayer;
}

void WorkWin::showIdleLiveView(const QColor &colour)
{
    // IdleView reads this member through its pointer, so a repaint is enough while there is no
    // player.
    idle = colour;
    if (livePlayer)
        livePlayer->setBackColor(colour);
    else
        liveView->update();
}

void WorkWin::setLiveViewInputKind(bool dpHdmi)
{
    dpHdmiInput = dpHdmi;
    if (livePlayer)
        livePlayer->setInputTypeFlag(dpHdmi);
}

void WorkWin::setSignalFrame(AVFrame *frame, int channel, int CapHStart, int CapVStart, int CapWidth,
                             int CapHeight)
{
    if (channel != windowInfo.inputINdex)
        return;
    hasFrame = true;
    makePlayer()->setMapFrame(frame, CapHStart, CapVStart, CapWidth, CapHeight);
}

void WorkWin::setSignalImage(QImage image, int channel)
{
    if (channel != windowInfo.inputINdex)
        return;
    hasFrame = true;
    makePlayer()->setImage(image);
}

void WorkWin::clearSignalFrame()
{
    // The player stays for the next picture; with the flag down, layout and state changes recolour
    // the view again.
    hasFrame = false;
    showIdleLiveView(windowColour);
    if (Globals::getInputInfo(winWallIndex, windowInfo.inputINdex).isIpStream())
        setWinCarveMode(true);
}
