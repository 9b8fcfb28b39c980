#include "app/appproject.h"
#include "app/appsettings.h"
#include "app/qsingleapplication.h"
#include "app/testdrive.h"
#include "link/commandlayer.h"
#include "model/globals.h"
#include "model/programroot.h"
#include "resources/resources.h"
#include "widgets/logcategory.h"
#include "widgets/yzk_msgbox.h"

#include <QLoggingCategory>
#include <QMessageBox>
#include <QProcess>
#include <QTextCodec>
#include <QTranslator>
#include <QtDebug>

#include <memory>

int main(int argc, char *argv[])
{
    // Debug lines without a category of their own ("default") are off like those of the
    // program's categories; QT_LOGGING_RULES switches them on ("default.debug=true").
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    initResources();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);

    QSingleApplication app(argc, argv);
    TestDrive::installFromEnvironment();
    QApplication::setApplicationDisplayName(QString());

    if (app.isRunning()) {
        // A second start writes no file: it only reads the chosen language, so the notice
        // speaks it and wears the program's skin.
        QTranslator programTranslator;
        QTranslator qtTranslator;
        AppSettings::installCatalogues(AppSettings::storedLanguage(), programTranslator, qtTranslator);
        auto *box = new YZK_MsgBox;
        box->setStyleSheet(Globals::getStyleSheet());
        box->setMsgBoxInfo(QObject::tr("Warning:"), QObject::tr("The program is running!"),
                           QMessageBox::Yes, -1);
        box->exec();
        delete box;
        return 0;
    }

    ProgramRoot::enter();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("utf-8"));

    AppSettings::loadStartupSettings();
    QTranslator programTranslator;
    QTranslator qtTranslator;
    AppSettings::installCatalogues(Globals::languageIndex, programTranslator, qtTranslator);
    const QString styleSheet = Globals::getStyleSheet();

    AppSettings::clearLanguageChanged();
    qCDebug(lcApp) << "main" << "longuage index:" << Globals::languageIndex;

    Commandlayer::setCommandLayerInit();

    int exitCode = 0;
    {
        Appproject window;
        if (window.loginWasCancelled()) {
            // Nothing was built past the login: the close routine stops the threads and saves
            // nothing, and the window is never styled or shown.
            window.close();
            return 0;
        }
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
