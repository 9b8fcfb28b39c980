// The window's handling of replies after parsing: arbitrary reply text into the main window's
// dispatcher, which parses each frame with the key's parser and hands what it accepts to the
// window's appliers (store, canvas, scene list, form). Offscreen, in a program folder of its
// own; the test drive logs in and closes every message box.
#include "app/appproject.h"
#include "app/appsettings.h"
#include "app/testdrive.h"
#include "link/linkreach.h"
#include "link/commandlayer.h"
#include "link/linkstate.h"
#include "resources/resources.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QApplication *application = nullptr;
Appproject *window = nullptr;
QByteArray *programFolder = nullptr;

// libFuzzer ends a run with exit(): the program folder goes with it.
void removeProgramFolder()
{
    QDir(QString::fromLocal8Bit(*programFolder)).removeRecursively();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QByteArray root = QDir::tempPath().toLocal8Bit() + "/wallclient-fuzz-apply-XXXXXX";
    if (!mkdtemp(root.data()))
        abort();
    // Before anything that may write into the folder: at exit it is removed after them.
    programFolder = new QByteArray(root);
    std::atexit(removeProgramFolder);
    qputenv("WALLCLIENT_ROOT", root);
    QDir::setCurrent(QString::fromLocal8Bit(root));
    static int argc = 1;
    static char name[] = "fuzz_apply";
    static char *argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    qInstallMessageHandler(quiet);

    initResources();
    AppSettings::loadStartupSettings();
    LinkReach::setLoginChoice(LinkDisconnected);
    Commandlayer::setCommandLayerInit();
    TestDrive::install(QStringLiteral("login=user:"));
    window = new Appproject;
    window->show();
    QElapsedTimer shown;
    shown.start();
    while (!window->isVisible() && shown.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window->isVisible())
        abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    window->slotsCcsmRecvStrMsg(text);
    // What the handlers posted (repaints, deferred refreshes) runs before the next input.
    QCoreApplication::processEvents();
    return 0;
}
