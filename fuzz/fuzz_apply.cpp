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

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <ftw.h>
#include <signal.h>
#include <unistd.h>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QApplication *application = nullptr;
Appproject *window = nullptr;
QByteArray *programFolder = nullptr;

int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    ::remove(path);
    return 0;
}

void removeTree(const char *path)
{
    nftw(path, removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// A run that ends with exit() removes the folder itself, before the caller looks at it.
void removeProgramFolder()
{
    removeTree(programFolder->constData());
}

// libFuzzer ends most runs with _Exit() (Ctrl-C, SIGTERM, a finding, a timeout) and a signal may
// end the process outright, so no handler of its own sees every end. A child process made with
// the folder waits on a pipe that only the fuzzer holds open, and removes the folder once the
// pipe closes, however the fuzzer ended. In a session of its own, it misses what is sent to the
// fuzzer's process group (Ctrl-C, a kill of the group).
bool watchProgramFolder(const char *folder)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return false;
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        setsid();
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            signal(sig, SIG_IGN);
        ::close(fds[1]);
        const int null = ::open("/dev/null", O_RDWR);
        for (int fd = 0; fd <= 2; ++fd)
            dup2(null, fd);
        char byte;
        ssize_t n;
        while ((n = ::read(fds[0], &byte, 1)) > 0 || (n < 0 && errno == EINTR)) {
        }
        removeTree(folder);
        _exit(0);
    }
    ::close(fds[0]);
    // Kept open, unread, until the process ends; exec'd children do not inherit it.
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QByteArray root = QDir::tempPath().toLocal8Bit() + "/wallclient-fuzz-apply-XXXXXX";
    // No signal between the folder and its watcher.
    sigset_t ends, before;
    sigemptyset(&ends);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&ends, sig);
    sigprocmask(SIG_BLOCK, &ends, &before);
    if (!mkdtemp(root.data()))
        abort();
    const bool watched = watchProgramFolder(root.constData());
    sigprocmask(SIG_SETMASK, &before, nullptr);
    if (!watched) {
        removeTree(root.constData());
        abort();
    }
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
    // The link socket takes a free port: the replay runs beside other tests.
    Appproject::linkLocalPort = 0;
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
