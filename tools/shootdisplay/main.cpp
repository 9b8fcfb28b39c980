// Shows the display-unit dialogs, the external matrix and monitor wall pages and their dialogs
// one after another, in the program's skin and language, on 2 x 2 walls, and saves a picture of
// each:
//   shootdisplay OUTDIR LANG      (LANG: en or zh)
// The program folder is a fresh temporary one; nothing is sent anywhere.
#include "app/appsettings.h"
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
#include "model/programroot.h"
#include "resources/resources.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

bool shoot(QWidget *w, const QString &path)
{
    w->setStyleSheet(Globals::getStyleSheet());
    w->show();
    w->raise();
    QTest::qWait(400);
    return w->grab().save(path);
}

void tick(QTableWidget *t, int row, int column)
{
    if (QTableWidgetItem *item = t->item(row, column))
        item->setCheckState(Qt::Checked);
}

} // namespace

int main(int argc, char *argv[])
{
    initResources();
    QApplication app(argc, argv);
    if (argc < 3) {
        qWarning("usage: shootdisplay OUTDIR en|zh");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString lang = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    QTemporaryDir root;
    qputenv("WALLCLIENT_ROOT", root.path().toLocal8Bit());
    ProgramRoot::enter();
    QDir().mkpath(ProgramRoot::filePath(QStringLiteral("Document")));
    QDir().mkpath(ProgramRoot::filePath(QStringLiteral("AppInfo")));

    Globals::languageIndex = lang == QLatin1String("en") ? 2 : 0;
    QTranslator program;
    program.load(AppSettings::cataloguesFor(Globals::languageIndex).program);
    app.installTranslator(&program);

    Globals::spliceNumber = 1;
    Globals::setGlobalsInfoInit(true, false);
    WallInfo w = Globals::getWallInfo(0);
    w.columns = 2;
    w.rows = 2;
    Globals::setWallInfo(w, 0);
    Globals::setScreenInfoInit(0);
    Globals::currSWallIndex = 0;
    Globals::createScreenCtrlInfoFile();
    ScreenCtrlInfo s = Globals::getScreenCtrlInfo(0);
    s.expandName[0] = lang == QLatin1String("en") ? QStringLiteral("To HDMI") : QString::fromUtf8("切换HDMI");
    s.expandCmd[0] = QStringList{"aa 01", "aa 02", "aa 03", "aa 04"};
    s.expandName[1] = lang == QLatin1String("en") ? QStringLiteral("To DVI") : QString::fromUtf8("切换DVI");
    s.expandCmd[1] = QStringList{"bb 01", "bb 02", "bb 03", "bb 04"};
    Globals::setScreenCtrlInfo(s, 0);
    Globals::updateScreenCtrlInfoFile(s, QString::fromUtf8("自定义"));

    bool ok = true;
    {
        CFGScreenControl d;
        auto *t = d.findChild<QTableWidget *>("tviewScreen");
        tick(t, 0, 0);
        tick(t, 1, 2);
        ok = shoot(&d, out + "/screencontrol-" + lang + ".png") && ok;
    }
    {
        CFGAdvancedSettings d;
        ok = shoot(&d, out + "/advancedsettings-" + lang + ".png") && ok;
        d.findChild<QPushButton *>("btnShowProtocol")->click();
        QTest::qWait(200);
        ok = d.grab().save(out + "/advancedsettings-custom-" + lang + ".png") && ok;
    }
    {
        CFGThroughFog d;
        auto *t = d.findChild<QTableWidget *>("twScreenList");
        emit t->cellClicked(0, 1);
        emit t->cellClicked(1, 3);
        ok = shoot(&d, out + "/throughfog-" + lang + ".png") && ok;
    }
    {
        CFGCommonFunction d;
        ok = shoot(&d, out + "/commonfunction-" + lang + ".png") && ok;
    }
    // The matrix (the record after the splice wall) and the monitor wall, 2 x 2 each.
    for (int wall : {Globals::spliceNumber, Globals::spliceNumber + 1}) {
        WallInfo r = Globals::getWallInfo(wall);
        r.columns = 2;
        r.rows = 2;
        Globals::setWallInfo(r, wall);
    }
    for (int i = 0; i < Globals::getMatrixOutputCount(); ++i) {
        ExternInfo out = Globals::getMatrixOutputInfo(i);
        out.inputs[0] = 3 * i;
        Globals::setMatrixOutputInfo(i, out);
    }
    for (int i = 0; i < Globals::getMonitorCount(); ++i) {
        ExternInfo m = Globals::getMonitorInfo(i);
        m.inputs[0] = i;
        Globals::setMonitorInfo(i, m);
    }
    {
        MatrixModel page;
        page.resize(899, 521);
        ok = shoot(&page, out + "/matrixpage-" + lang + ".png") && ok;
    }
    {
        MonitorModel page;
        page.resize(715, 418);
        ok = shoot(&page, out + "/monitorpage-" + lang + ".png") && ok;
    }
    {
        CFGMatrixConfig d;
        ok = shoot(&d, out + "/matrixconfig-" + lang + ".png") && ok;
    }
    {
        Modifyname d;
        d.setName(Globals::getMatrixOutputInfo(0).name);
        ok = shoot(&d, out + "/modifyname-" + lang + ".png") && ok;
    }
    return ok ? 0 : 1;
}
