#pragma once

// What the benchmarks that build the main window share: an offscreen application in a temporary
// program folder, counts read from the environment, medians.

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <time.h>

#include <algorithm>
#include <vector>

// The application of a benchmark: offscreen (see BENCH_QPA), closing its last window ends nothing, its program
// folder a temporary one that is also the working directory.
class BenchProgram
{
public:
    BenchProgram(int &argc, char **argv) : m_app(argc, argv)
    {
        QApplication::setQuitOnLastWindowClosed(false);
        qputenv("WALLCLIENT_ROOT", m_folder.path().toLocal8Bit());
        QDir::setCurrent(m_folder.path());
    }

private:
    // Set before the application reads it: offscreen, unless BENCH_QPA names another platform.
    struct Offscreen
    {
        Offscreen()
        {
            const QByteArray chosen = qgetenv("BENCH_QPA");
            qputenv("QT_QPA_PLATFORM", chosen.isEmpty() ? QByteArray("offscreen") : chosen);
        }
    } m_offscreen;
    QApplication m_app;
    QTemporaryDir m_folder;
};

// The positive number the variable `name` holds, else `fallback`.
inline int countFromEnv(const char *name, int fallback)
{
    const int n = qEnvironmentVariableIntValue(name);
    return n > 0 ? n : fallback;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.at(v.size() / 2);
}

// CPU time of the calling thread, in milliseconds.
inline double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The instructions this program collects between its callgrind toggles when it runs again, with
// `arguments`, under callgrind; -1 without valgrind or without a count.
inline double callgrindCollected(const QStringList &arguments)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty())
        return -1;
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(valgrind, QStringList{QStringLiteral("--tool=callgrind"), QStringLiteral("--collect-atstart=no"),
                                  QStringLiteral("--callgrind-out-file=/dev/null"),
                                  QCoreApplication::applicationFilePath()}
                          + arguments);
    p.waitForFinished(-1);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Collected : (\\d+)")).match(QString::fromLatin1(p.readAllStandardError()));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}
