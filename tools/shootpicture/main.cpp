// Shows the edge shield, background colour, screen colour (both forms) and LED sync lock
// dialogs over a sample wall and saves a picture of each:
//
//   shootpicture OUTDIR en|zh
//
// writes OUTDIR/shield-LANG.png, backcolor-LANG.png, coloradjust-LANG.png,
// coloradjust-seq-LANG.png and ledsynclock-LANG.png. Nothing is sent; the LED dialog finds no
// state file in the fresh program folder.
#include "config/output/backcolorrgb.h"
#include "config/output/cfgcoloradjust.h"
#include "config/output/cfgledsynclock.h"
#include "config/output/cfgshield.h"
#include "model/globals.h"
#include "tools/shootcommon/shootsession.h"


namespace {

// Wall 0 with four screens and a shield of 40 x 20.
void sampleWall()
{
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, false);
    WallInfo wall = Globals::getWallInfo(0);
    wall.shieldHWidth = 40;
    wall.shieldVWidth = 20;
    if (wall.screenList.isEmpty()) {
        for (int i = 0; i < 4; ++i)
            wall.screenList << ScreenInfo();
    }
    wall.screenList[0].colorValues[ColorContrast] = 60;
    Globals::setWallInfo(wall, 0);
}

} // namespace

int main(int argc, char **argv)
{
    return ShootSession::run(argc, argv, [](const ShootSession &shoot) {
        sampleWall();
        bool ok = true;

        CFGShield shield;
        shield.setScreenWall(0);
        ok &= shoot.save(&shield, QStringLiteral("shield"));

        BackColorRGB back;
        ok &= shoot.save(&back, QStringLiteral("backcolor"));

        CFGColorAdjust colour;
        colour.setScreenWallInit(0);
        ok &= shoot.save(&colour, QStringLiteral("coloradjust"));

        CFGColorAdjust_Seq seq;
        seq.setScreenWallInit(0);
        ok &= shoot.save(&seq, QStringLiteral("coloradjust-seq"));

        CFGLEDSyncLock led;
        ok &= shoot.save(&led, QStringLiteral("ledsynclock"));
        return ok;
    });
}
