// Shows the edge-blend band settings with a band picked and saves a picture of it:
//
//   shootfusion OUTDIR en|zh
//
// writes OUTDIR/fusion-LANG.png (the first opening's three columns, the second band picked) and
// fusion-LANG-grid.png (a 3 x 2 layout in single mode read from the band file, a corner picked,
// where a column band and a row band meet). Nothing is sent; the band file goes into the
// session's temporary program folder.
#include "config/output/cfgfusionseq.h"
#include "model/globals.h"
#include "model/safefile.h"
#include "tools/shootcommon/shootsession.h"

#include <QLabel>
#include <QTest>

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

// The dialog shown with picture point (x, y) picked, saved as fusion-LANG[-VARIANT].png.
bool save(const ShootSession &shoot, CFGFusionSeq &dialog, qint64 x, qint64 y, const QString &variant)
{
    if (!shoot.show(&dialog))
        return false;
    pick(dialog, x, y);
    QTest::qWait(200);
    const bool ok = shoot.grab(&dialog, QStringLiteral("fusion"), variant);
    dialog.hide();
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    return ShootSession::run(argc, argv, [](const ShootSession &shoot) {
        Globals::spliceNumber = 2;
        Globals::setGlobalsInfoInit(true, false);
        bool ok = true;
        {
            CFGFusionSeq first;
            ok &= save(shoot, first, 3450, 540, QString());
        }

        FusionSpliceInfo grid = FusionLayout::defaults();
        grid.fusionMode = FusionSpliceInfo::Single;
        grid.fusionCountV = 2;
        grid.bandWidths[1] = 400;
        FusionLayout::setBands(grid.bandHeights, 1, 200);
        FusionLayout::recomputeTotals(grid);
        ok &= SafeFile::writeStream(
            FusionSpliceFile::path(), [&grid](QDataStream &s) { FusionSpliceFile::write(s, grid); },
            "shootfusion", QStringLiteral("Cannot open file for writing: "));
        {
            CFGFusionSeq second;
            // Where the first column band meets the row band.
            ok &= save(shoot, second, 1800, 960, QStringLiteral("grid"));
        }
        return ok;
    });
}
