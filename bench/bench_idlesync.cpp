// Idle with the link up: the main window synced with the fake processor over loopback UDP (a
// wall of named windows, Chinese and Latin names on the canvas, the input tree and the scene
// table), then left alone with nothing owed to it. The window wears the program's skin and
// speaks the language of BENCH_IDLE_LANGUAGE (0 Simplified Chinese, the program's default; 1
// Traditional; 2 English); BENCH_IDLE_SKIN=0 leaves the skin off. Counted over
// BENCH_IDLE_SECONDS (default 100) after BENCH_IDLE_SETTLE seconds (default 2) for the last
// answers to settle: the GUI thread's wake-ups (each time its event loop is about to sleep
// again), the timer events it delivers by receiver, the context switches of every thread of the
// process and its CPU time. The instructions of the same idle time are counted by valgrind's
// callgrind in a child process (BENCH_INSTRUCTIONS=0 skips them). Reference, in the same run: a
// bare window showing the same names in labels, idle as long in a process of its own; its loop's
// start and end are two wake-ups, as the client's are. Goal: at most 5 wake-ups in 100 s and
// 0.02 % of a core. Offscreen unless QT_QPA_PLATFORM says otherwise; loopback only.
#include "bench/benchprogram.h"
#include "bench/syncedwindow.h"
#include "app/appsettings.h"
#include "model/globals.h"
#include "wall/workarea.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <time.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// What one idle stretch cost.
struct Idle
{
    int wakeups = 0;                   // the GUI thread about to sleep again
    std::map<std::string, int> timers; // timer events by receiver
    long long switches = 0;            // context switches of every thread
    double cpuSeconds = 0;
};

double cpuNow()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

long long threadSwitches()
{
    long long total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.contains("ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return total;
}

class TimerCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            std::string name = watched->metaObject()->className();
            if (!watched->objectName().isEmpty())
                name += " " + watched->objectName().toStdString();
            ++fired[name];
        }
        return false;
    }
    std::map<std::string, int> fired;
};

void runEventLoop(int seconds)
{
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets the event loop run `seconds` with nothing changing and counts what it did; under
// callgrind only that time is collected. The loop's own end is one wake-up and one timer.
Idle measureIdle(int seconds)
{
    Idle idle;
    TimerCounter counter;
    qApp->installEventFilter(&counter);
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    const QMetaObject::Connection sleeps =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&idle] { ++idle.wakeups; });
    const long long switches = threadSwitches();
    const double cpu = cpuNow();
    CALLGRIND_TOGGLE_COLLECT;
    runEventLoop(seconds);
    CALLGRIND_TOGGLE_COLLECT;
    idle.cpuSeconds = cpuNow() - cpu;
    idle.switches = threadSwitches() - switches;
    QObject::disconnect(sleeps);
    qApp->removeEventFilter(&counter);
    idle.timers = counter.fired;
    return idle;
}

void printIdle(const char *who, const Idle &idle, int seconds)
{
    std::printf("%s: %d wake-ups of the GUI thread, %lld context switches of all threads, %.3f CPU s "
                "(%.4f %% of a core) in %d s\n",
                who, idle.wakeups, idle.switches, idle.cpuSeconds, 100.0 * idle.cpuSeconds / seconds, seconds);
    for (const auto &[name, count] : idle.timers)
        std::printf("  %d timer events to %s\n", count, name.c_str());
    std::fflush(stdout);
}

// The names the synced window shows, for the reference window's labels.
QStringList shownNames(const FakeDeviceConfig &config)
{
    QStringList names;
    for (const FakeDeviceConfig::Wall &wall : config.walls) {
        for (const FakeDeviceConfig::Input &in : wall.inputs)
            names << in.name;
        for (const FakeDeviceConfig::Scene &s : wall.scenes)
            names << s.name;
        for (const FakeDeviceConfig::StreamDecoder &d : wall.decoders)
            names << d.names;
    }
    names.removeAll(QString());
    return names;
}

FakeDeviceConfig deviceConfig()
{
    return qgetenv("BENCH_IDLE_DEVICE") == "largest" ? FakeDeviceConfig::largest() : FakeDeviceConfig::canvasShow();
}

int settleSeconds()
{
    return qEnvironmentVariableIsSet("BENCH_IDLE_SETTLE") ? qEnvironmentVariableIntValue("BENCH_IDLE_SETTLE") : 2;
}

// The client: synced, settled, then idle.
int runClient(int seconds)
{
    const FakeDeviceConfig config = deviceConfig();
    // A slow process (callgrind) still confirms the link and syncs; the watch keeps its own time.
    Appproject::linkTimings.connCheckMs = 600000;
    // The program's language (0 Simplified Chinese, 1 Traditional, 2 English) and its skin,
    // as the program starts.
    Globals::languageIndex = qEnvironmentVariableIntValue("BENCH_IDLE_LANGUAGE");
    QTranslator programCatalogue;
    QTranslator qtCatalogue;
    AppSettings::installCatalogues(Globals::languageIndex, programCatalogue, qtCatalogue);
    SyncedWindow synced(config);
    synced.skinned = qgetenv("BENCH_IDLE_SKIN") != "0";
    if (!synced.start(600000))
        return 1;
    const FakeDeviceConfig::Wall &wall = config.walls.at(config.currentWall);
    WorkArea *canvas = synced.w->findChild<WorkArea *>();
    QElapsedTimer waited;
    waited.start();
    while ((canvas->windowList(true).size() != wall.windows.size()
            || canvas->getModeListCount() != wall.scenes.size())
           && waited.elapsed() < 600000)
        QTest::qWait(50);
    if (canvas->windowList(true).size() != wall.windows.size()) {
        std::fprintf(stderr, "the canvas did not show the processor's windows\n");
        return 1;
    }
    runEventLoop(settleSeconds());
    printIdle("synced main window, link up", measureIdle(seconds), seconds);
    return 0;
}

// The reference: a bare window with the same names in labels.
int runReference(int seconds)
{
    QWidget bare;
    auto *layout = new QVBoxLayout(&bare);
    for (const QString &name : shownNames(deviceConfig()))
        layout->addWidget(new QLabel(name));
    bare.show();
    runEventLoop(settleSeconds());
    printIdle("bare window with the same names", measureIdle(seconds), seconds);
    return 0;
}

QStringList childArguments(const QString &mode, int seconds)
{
    return {QStringLiteral("--%1").arg(mode), QString::number(seconds)};
}

// Instructions of the idle time of `mode` in a child process under callgrind; -1 without valgrind.
double countInstructions(const QString &mode, int seconds)
{
    return callgrindCollected(childArguments(mode, seconds));
}

} // namespace

int main(int argc, char **argv)
{
    BenchProgram program(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int seconds = countFromEnv("BENCH_IDLE_SECONDS", 100);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 3 && args.at(1) == QLatin1String("--client"))
        return runClient(args.at(2).toInt());
    if (args.size() >= 3 && args.at(1) == QLatin1String("--reference"))
        return runReference(args.at(2).toInt());

    // The client and the reference idle side by side, each in a process of its own: a child
    // ending while the client is measured would wake the client's event loop for its pipes.
    QProcess clientRun;
    QProcess referenceRun;
    clientRun.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    clientRun.start(QCoreApplication::applicationFilePath(), childArguments(QStringLiteral("client"), seconds));
    referenceRun.start(QCoreApplication::applicationFilePath(), childArguments(QStringLiteral("reference"), seconds));
    clientRun.waitForFinished(-1);
    referenceRun.waitForFinished(-1);
    std::printf("%s", clientRun.readAllStandardOutput().constData());
    std::printf("%s", referenceRun.readAllStandardOutput().constData());
    std::fflush(stdout);
    if (clientRun.exitStatus() != QProcess::NormalExit || clientRun.exitCode() != 0)
        return 1;

    if (qgetenv("BENCH_INSTRUCTIONS") == "0")
        return 0;
    const double client = countInstructions(QStringLiteral("client"), seconds);
    const double bare = countInstructions(QStringLiteral("reference"), seconds);
    if (client < 0 || bare < 0) {
        std::printf("(no instruction counts: valgrind missing or failed)\n");
        return 0;
    }
    std::printf("instructions in %d s idle (callgrind): synced main window %.3f M, bare window %.3f M\n", seconds,
                client / 1e6, bare / 1e6);
    return 0;
}
