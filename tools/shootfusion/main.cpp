// Shows the edge-blend band settings with a band picked and saves a picture of it:
//
//   shootfusion OUTDIR en|zh
//
// writes OUTDIR/fusion-LANG.png (the first opening's three columns, the second band picked) and
// fusion-LANG-grid.png (a 3 x 2 layout in single mode read from the band file, a corner picked,
// where a column band and a row band meet). Nothing is sent; the band file goes into the program
// folder (WALLCLIENT_ROOT).
#include "config/output/cfgfusionseq.h"
#include "model/globals.h"
#include "model/programroot.h"
#include "model/safefile.h"
#include "resources/resources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTranslator>

#include <cstdio>

namespace {

// Clicks the view at picture point (x, y).
void pick(CFGFusionSeq &dialog, qint64 x, qint64 y)
{
    auto *view = dialog.findChild<QLabel *>(QStringLiteral("lblFusionModeView"));
    const FusionSpliceInfo &info = dialog.info();
    const QPoint at(FusionLayout::scaled(x, FusionLayout::totalWidth(info), view->width()),
                    FusionLayout::scaled(y, FusionLayout::totalHeight(info), view->height()));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
}

bool save(CFGFusionSeq &dialog, const QString &path, qint64 x, qint64 y)
{
    const QString style = Globals::getStyleSheet();
    dialog.setStyleSheet(style);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return false;
    QTest::qWait(200);
    pick(dialog, x, y);
    QTest::qWait(200);
    const bool ok = dialog.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    dialog.hide();
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3 || (qstrcmp(argv[2], "en") != 0 && qstrcmp(argv[2], "zh") != 0)) {
        std::fprintf(stderr, "usage: shootfusion OUTDIR en|zh\n");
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
    QDir().mkpath(ProgramRoot::filePath(QStringLiteral("AppInfo")));
    QFile::remove(FusionSpliceFile::path());
    bool ok = true;
    {
        CFGFusionSeq first;
        ok &= save(first, out + QStringLiteral("/fusion-%1.png").arg(lang), 3450, 540);
    }

    FusionSpliceInfo grid = FusionLayout::defaults();
    grid.fusionMode = FusionSpliceInfo::Single;
    grid.fusionCountV = 2;
    grid.bandWidths[1] = 400;
    FusionLayout::setBands(grid.bandHeights, 1, 200);
    FusionLayout::recomputeTotals(grid);
    ok &= SafeFile::writeStream(
        FusionSpliceFile::path(), [&grid](QDataStream &s) { FusionSpliceFile::write(s, grid); }, "shootfusion",
        QStringLiteral("Cannot open file for writing: "));
    {
        CFGFusionSeq second;
        // Where the first column band meets the row band.
        ok &= save(second, out + QStringLiteral("/fusion-%1-grid.png").arg(lang), 1800, 960);
    }
    QFile::remove(FusionSpliceFile::path());
    return ok ? 0 : 1;
}
