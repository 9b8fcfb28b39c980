// Shows the edge shield, background colour, screen colour (both forms) and LED sync lock
// dialogs over a sample wall and saves a picture of each:
//
//   shootpicture OUTDIR en|zh
//
// writes OUTDIR/shield-LANG.png, backcolor-LANG.png, coloradjust-LANG.png,
// coloradjust-seq-LANG.png and ledsynclock-LANG.png. Nothing is sent; the LED dialog reads its
// state file from the program folder (WALLCLIENT_ROOT) and writes nothing.
#include "config/output/backcolorrgb.h"
#include "config/output/cfgcoloradjust.h"
#include "config/output/cfgledsynclock.h"
#include "config/output/cfgshield.h"
#include "model/globals.h"
#include "resources/resources.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTranslator>

#include <cstdio>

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

bool save(QWidget *w, const QString &path)
{
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    QTest::qWait(200);
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    w->hide();
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3 || (qstrcmp(argv[2], "en") != 0 && qstrcmp(argv[2], "zh") != 0)) {
        std::fprintf(stderr, "usage: shootpicture OUTDIR en|zh\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString lang = QString::fromLatin1(argv[2]);
    QDir().mkpath(out);
    initResources();
    Globals::languageIndex = lang == QLatin1String("zh") ? 0 : 2;
    QTranslator program;
    program.load(lang == QLatin1String("zh") ? QStringLiteral(":/Translation/Translation/Simplified.qm")
                                             : QStringLiteral(":/Translation/Translation/English.qm"));
    app.installTranslator(&program);
    sampleWall();
    const QString style = Globals::getStyleSheet();
    bool ok = true;

    CFGShield shield;
    shield.setStyleSheet(style);
    shield.setScreenWall(0);
    ok &= save(&shield, out + QStringLiteral("/shield-%1.png").arg(lang));

    BackColorRGB back;
    back.setStyleSheet(style);
    ok &= save(&back, out + QStringLiteral("/backcolor-%1.png").arg(lang));

    CFGColorAdjust colour;
    colour.setStyleSheet(style);
    colour.setScreenWallInit(0);
    ok &= save(&colour, out + QStringLiteral("/coloradjust-%1.png").arg(lang));

    CFGColorAdjust_Seq seq;
    seq.setStyleSheet(style);
    seq.setScreenWallInit(0);
    ok &= save(&seq, out + QStringLiteral("/coloradjust-seq-%1.png").arg(lang));

    CFGLEDSyncLock led;
    led.setStyleSheet(style);
    ok &= save(&led, out + QStringLiteral("/ledsynclock-%1.png").arg(lang));
    return ok ? 0 : 1;
}
