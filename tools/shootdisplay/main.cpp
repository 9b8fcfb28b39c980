// Shows the display-unit dialogs, the external matrix and monitor wall pages and their dialogs
// one after another, in the program's skin and language, on 2 x 2 walls, and saves a picture of
// each:
//   shootdisplay OUTDIR LANG      (LANG: en or zh)
// The program folder is a fresh temporary one; nothing is sent anywhere.
#include "display/cfgadvancedsettings.h"
#include "display/cfgcommonfunction.h"
#include "display/cfgscreencontrol.h"
#include "display/cfgthroughfog.h"
#include "matrix/cfgmatrixconfig.h"
#include "matrix/matrixmodel.h"
#include "matrix/matrixwidget.h"
#include "matrix/modifyname.h"
#include "matrix/monitormodel.h"
#include "model/globals.h"
#include "tools/shootcommon/shootsession.h"

#include <QPushButton>
#include <QTableWidget>

namespace {

// Sets the check state on the item itself, which raises the table's itemChanged signal but no
// click. A cell without an item is left alone.
void tick(QTableWidget *t, int row, int column)
{
    if (QTableWidgetItem *item = t->item(row, column))
        item->setCheckState(Qt::Checked);
}

} // namespace

int main(int argc, char **argv)
{
    return ShootSession::run(argc, argv, [](const ShootSession &shoot) {
        const bool en = shoot.english();

        // One splice wall, set before the globals are initialised; sampleExternWalls() later
        // counts from this number to find the matrix at record 1 and the monitor wall at record 2.
        Globals::spliceNumber = 1;
        Globals::setGlobalsInfoInit(true, false);
        WallInfo w = Globals::getWallInfo(0);
        w.columns = 2;
        w.rows = 2;
        Globals::setWallInfo(w, 0);
        // Follows setWallInfo(), so the screens are set up with the 2 x 2 size already stored.
        Globals::setScreenInfoInit(0);
        Globals::currSWallIndex = 0;
        Globals::createScreenCtrlInfoFile();
        ScreenCtrlInfo s = Globals::getScreenCtrlInfo(0);
        s.expandName[0] = en ? QStringLiteral("To HDMI") : QString::fromUtf8("切换HDMI");
        // Four commands, as many as the 2 x 2 wall has screens.
        s.expandCmd[0] = QStringList{"aa 01", "aa 02", "aa 03", "aa 04"};
        s.expandName[1] = en ? QStringLiteral("To DVI") : QString::fromUtf8("切换DVI");
        s.expandCmd[1] = QStringList{"bb 01", "bb 02", "bb 03", "bb 04"};
        Globals::setScreenCtrlInfo(s, 0);
        // The same record goes into Globals and into the file created above, so the two agree when
        // the dialogs open.
        Globals::updateScreenCtrlInfoFile(s, QString::fromUtf8("自定义"));

        bool ok = true;
        {
            // Each dialog has its own block and is destroyed before the next one is built.
            CFGScreenControl d;
            auto *t = d.findChild<QTableWidget *>("tviewScreen");
            tick(t, 0, 0);
            tick(t, 1, 2);
            // save() stands left of && on purpose: with ok first, one failed picture would skip
            // all the later ones.
            ok = shoot.save(&d, QStringLiteral("screencontrol")) && ok;
        }
        {
            CFGAdvancedSettings d;
            ok = shoot.save(&d, QStringLiteral("advancedsettings")) && ok;
            // click() works although save() has just hidden the dialog, so the second picture
            // shows the state after the button was pressed.
            d.findChild<QPushButton *>("btnShowProtocol")->click();
            ok = shoot.save(&d, QStringLiteral("advancedsettings-custom")) && ok;
        }
        {
            CFGThroughFog d;
            auto *t = d.findChild<QTableWidget *>("twScreenList");
            // Emitting the signal runs the slots connected to it as a click on that cell would,
            // without moving the table's current cell.
            emit t->cellClicked(0, 1);
            emit t->cellClicked(1, 3);
            ok = shoot.save(&d, QStringLiteral("throughfog")) && ok;
        }
        {
            CFGCommonFunction d;
            ok = shoot.save(&d, QStringLiteral("commonfunction")) && ok;
        }
        // Comes before the matrix and monitor pages are built, so that they find the 2 x 2 walls
        // and chosen inputs.
        ShootSession::sampleExternWalls();
        {
            MatrixModel page;
            page.resize(899, 521);
            ok = shoot.save(&page, QStringLiteral("matrixpage")) && ok;
        }
        {
            MonitorModel page;
            page.resize(715, 418);
            ok = shoot.save(&page, QStringLiteral("monitorpage")) && ok;
        }
        {
            CFGMatrixConfig d;
            ok = shoot.save(&d, QStringLiteral("matrixconfig")) && ok;
        }
        {
            Modifyname d;
            d.setName(Globals::getMatrixOutputInfo(0).name);
            ok = shoot.save(&d, QStringLiteral("modifyname")) && ok;
        }
        return ok;
    });
}
