// Shows the edge-blend zone editor over sample walls and saves a picture of each state:
//
//   shootzone OUTDIR en|zh
//
// writes OUTDIR/zone-LANG.png (a 3 x 2 wall as it opens), zone-LANG-cross.png (after a press
// where the second column seam crosses the row seam) and zone-LANG-30.png (a 30 x 2 wall with
// its last seam picked). Nothing is sent: there is no link.
#include "config/output/cfgfusionconfig.h"
#include "model/globals.h"
#include "tools/shootcommon/shootsession.h"

#include <QLabel>
#include <QTest>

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
    return ShootSession::run(argc, argv, [](const ShootSession &shoot) {
        Globals::spliceNumber = 2;
        Globals::setGlobalsInfoInit(true, false);
        bool ok = true;

        // 3 x 2: cells of 248 x 210; H1 128, H2 1920 (the widest band), V1 64.
        sampleWall(3, 2, {128, 1920, 64});
        {
            CFGFusionConfig zone;
            ok &= shoot.show(&zone);
            ok &= shoot.grab(&zone, QStringLiteral("zone"));
            pressView(&zone, QPoint(496, 210));
            ok &= shoot.grab(&zone, QStringLiteral("zone"), QStringLiteral("cross"));
        }

        sampleWall(30, 2, {});
        {
            CFGFusionConfig zone;
            ok &= shoot.show(&zone);
            pressView(&zone, QPoint(24 * 29, 100));
            ok &= shoot.grab(&zone, QStringLiteral("zone"), QStringLiteral("30"));
        }
        return ok;
    });
}
