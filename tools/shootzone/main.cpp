// Shows the edge-blend zone editor over sample walls and saves a picture of each state:
//
//   shootzone OUTDIR en|zh
//
// writes OUTDIR/zone-LANG.png (a 3 x 2 wall as it opens), zone-LANG-cross.png (after a press
// where the second column seam crosses the row seam) and zone-LANG-30.png (a 30 x 2 wall with
// its last seam picked). Nothing is sent: there is no link.
#include "config/output/cfgfusionconfig.h"
#include "model/globals.h"
#include "resources/resources.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTranslator>

#include <cstdio>

namespace {

void sampleWall(int columns, int rows, const QList<double> &widths)
{
    Globals::currSWallIndex = 0;
    WallInfo wall = Globals::getWallInfo(0);
    wall.columns = columns;
    wall.rows = rows;
    wall.spliceType = 1;
    Globals::setWallInfo(wall, 0);
    Globals::setScreenInfoInit(0);
    Globals::setFusionInfoInit(0);
    Globals::setWallSize(0);
    QList<FusionInfo> &seams = Globals::workinfo[0].fusionList;
    for (int i = 0; i < seams.size() && i < widths.size(); ++i)
        seams[i].fusionWidth = widths.at(i);
}

bool save(QWidget *w, const QString &path)
{
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

bool show(QWidget *w)
{
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    QTest::qWait(200);
    return true;
}

void pressView(QWidget *dialog, QPoint at)
{
    auto *view = dialog->findChild<QLabel *>(QStringLiteral("lblFusionModeView"));
    QTest::mousePress(view, Qt::LeftButton, {}, at);
    QTest::mouseRelease(view, Qt::LeftButton, {}, at);
    QTest::qWait(100);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3 || (qstrcmp(argv[2], "en") != 0 && qstrcmp(argv[2], "zh") != 0)) {
        std::fprintf(stderr, "usage: shootzone OUTDIR en|zh\n");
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
    Globals::spliceNumber = 2;
    Globals::setGlobalsInfoInit(true, false);
    const QString style = Globals::getStyleSheet();
    bool ok = true;

    // 3 x 2: cells of 248 x 210; H1 128, H2 1920 (the widest band), V1 64.
    sampleWall(3, 2, {128, 1920, 64});
    {
        CFGFusionConfig zone;
        zone.setStyleSheet(style);
        ok &= show(&zone);
        ok &= save(&zone, out + QStringLiteral("/zone-%1.png").arg(lang));
        pressView(&zone, QPoint(496, 210));
        ok &= save(&zone, out + QStringLiteral("/zone-%1-cross.png").arg(lang));
    }

    sampleWall(30, 2, {});
    {
        CFGFusionConfig zone;
        zone.setStyleSheet(style);
        ok &= show(&zone);
        pressView(&zone, QPoint(24 * 29, 100));
        ok &= save(&zone, out + QStringLiteral("/zone-%1-30.png").arg(lang));
    }
    return ok ? 0 : 1;
}
