#include "app/appproject.h"
#include "app/appsettings.h"
#include "app/common/yzk_msgbox.h"
#include "app/qsingleapplication.h"
#include "app/testdrive.h"
#include "link/commandlayer.h"
#include "model/globals.h"
#include "model/programroot.h"
#include "resources/resources.h"

#include <QMessageBox>
#include <QProcess>
#include <QTextCodec>
#include <QTranslator>
#include <QtDebug>

#include <memory>

int main(int argc, char *argv[])
{
    initResources();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);

    QSingleApplication app(argc, argv);
    TestDrive::installFromEnvironment();
    QApplication::setApplicationDisplayName(QString());

    if (app.isRunning()) {
        // No translator is installed yet: the notice shows as written.
        auto *box = new YZK_MsgBox;
        box->setMsgBoxInfo(QObject::tr("Warning:"), QObject::tr("The program is running!"),
                           QMessageBox::Yes, -1);
        box->exec();
        delete box;
        return 0;
    }

    ProgramRoot::enter();

    // The video libraries are loaded by the main window once someone has logged in.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("utf-8"));

    AppSettings::loadStartupSettings();
    AppSettings::clearLanguageChanged();
    qDebug() << "main" << "longuage index:" << Globals::languageIndex;

    QTranslator programTranslator;
    QTranslator qtTranslator;
    const AppSettings::Catalogues catalogues = AppSettings::cataloguesFor(Globals::languageIndex);
    programTranslator.load(catalogues.program);
    qtTranslator.load(catalogues.qt);
    app.installTranslator(&programTranslator);
    app.installTranslator(&qtTranslator);

    Commandlayer::setCommandLayerInit();

    const QString styleSheet = Globals::getStyleSheet();
    int exitCode = 0;
    {
        Appproject window;
        window.setStyleSheet(styleSheet);
        window.show();
        exitCode = app.exec();
        if (exitCode == Appproject::kRestartCode) {
            // The copy must find no server, or it would take this ending instance for a
            // running one.
            app.closeServer();
            QProcess::startDetached(QCoreApplication::applicationFilePath(), QStringList());
        }
    }
    return 0;
}
