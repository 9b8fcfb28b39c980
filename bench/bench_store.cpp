// Save and load of a full store: 32 splice walls, each with 144 open windows and 36 scenes of
// 144 windows. The configuration items and the scenes of all walls go to one data stream, as a
// backup holds them, beside the same bytes written and read as plain blocks; the scene file is
// loaded as the canvas loads it, beside a plain read of its bytes; the file benchmark writes and
// reads the configuration file itself.
//
// After the timed benchmarks the program reports each figure as a ratio to its reference
// measured in the same run: the warm times above; the first load in a fresh process ("cold"),
// child processes run in pairs, reference first; and the instructions each operation executes
// once, counted by valgrind's callgrind in a child process (BENCH_INSTRUCTIONS=0 skips them,
// BENCH_COLD_PAIRS sets the pairs, default 6).
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <time.h>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "model/globals.h"
#include "model/modeinfo.h"
#include "model/safefile.h"
#include "model/statefiles.h"
#include "model/streamutil.h"

namespace {

constexpr int kWalls = 32;
constexpr int kWindows = 144;
constexpr int kScenes = 36;

using WindowList = decltype(ModeInfo::winList);

WindowList windows()
{
    WindowList list;
    for (int i = 0; i < kWindows; ++i) {
        StoreWinInfo w;
        w.winInfo.inputINdex = i % 8;
        w.winInfo.winId = i + 1;
        w.winInfo.winRect = QRect((i % 12) * 320, (i / 12) * 90, 320, 90);
        w.winInfo.rectB = w.winInfo.winRect;
        list << w;
    }
    return list;
}

QList<QList<ModeInfo>> &scenes()
{
    static QList<QList<ModeInfo>> all = [] {
        QList<QList<ModeInfo>> walls;
        const WindowList wins = windows();
        for (int w = 0; w < kWalls; ++w) {
            QList<ModeInfo> list;
            for (int n = 1; n <= kScenes; ++n) {
                ModeInfo m;
                m.name = QStringLiteral("Scene %1").arg(n);
                m.number = n;
                m.picPath = QStringLiteral("/AppInfo/Snapshoot/%1_%2.png").arg(w).arg(n);
                m.winList = wins;
                list << m;
            }
            walls << list;
        }
        return walls;
    }();
    return all;
}

void fillStore()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Globals::spliceNumber = kWalls;
    Globals::setGlobalsInfoInit(true, false);
    const WindowList wins = windows();
    for (int w = 0; w < kWalls; ++w)
        Globals::workinfo[w].winList = wins;
}

QByteArray writeAll()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    StreamUtil::prepare(s);
    StateFiles::writeWorkInfo(s, StateFiles::WorkInfoData::fromStore());
    SceneLists::writeAllWalls(s, scenes());
    return bytes;
}

const QByteArray &storeBytes()
{
    static const QByteArray bytes = [] {
        fillStore();
        return writeAll();
    }();
    return bytes;
}

// The reference: the same bytes written and read as blocks of one window record's size through
// the same kind of stream and buffer, with no record code.
constexpr int kBlock = 103;

// --- The operations, shared by the timed benchmarks and the child processes -----------------

bool loadStore(const QByteArray &bytes)
{
    QDataStream s(bytes);
    StreamUtil::prepare(s);
    StateFiles::WorkInfoData data;
    StateFiles::readWorkInfo(s, data);
    QList<QList<ModeInfo>> walls;
    SceneLists::readAllWalls(s, walls);
    benchmark::DoNotOptimize(walls);
    return s.status() == QDataStream::Ok && s.atEnd() && walls.size() == kWalls;
}

void readRawBlocks(const QByteArray &source)
{
    char block[kBlock];
    QDataStream s(source);
    while (s.readRawData(block, kBlock) > 0)
        benchmark::DoNotOptimize(block);
}

QByteArray saveRawBlocks(const QByteArray &source)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    for (int at = 0; at < source.size(); at += kBlock)
        s.writeRawData(source.constData() + at, qMin(kBlock, source.size() - at));
    return bytes;
}

// A state file holding the whole store, loaded as the program loads its files.
bool loadStoreFile(const QString &path)
{
    StateFiles::WorkInfoData data;
    QList<QList<ModeInfo>> walls;
    const auto result = SafeFile::readStream(
        path,
        [&](QDataStream &s) {
            StateFiles::readWorkInfo(s, data);
            SceneLists::readAllWalls(s, walls);
        },
        "bench", QString());
    benchmark::DoNotOptimize(walls);
    return result == SafeFile::ReadResult::Ok && walls.size() == kWalls;
}

// The same file read in one block, then walked in blocks.
void readRawFile(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    readRawBlocks(f.readAll());
}

// The wall-scene file, loaded as the canvas loads it.
bool loadSceneFile(const QString &path)
{
    QList<QList<ModeInfo>> lists;
    const auto result = SceneLists::readSceneFile(path, lists, "bench", QString());
    benchmark::DoNotOptimize(lists);
    return result == SafeFile::ReadResult::Ok && lists.size() == kWalls;
}

// A plain read of the file's bytes into a buffer that the caller keeps.
void plainRead(const QString &path, QByteArray &buffer)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    buffer.resize(int(f.size()));
    f.read(buffer.data(), buffer.size());
    benchmark::DoNotOptimize(buffer.data());
}

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString storeFile()
{
    const QString path = workDir().filePath("store.data");
    if (!QFileInfo::exists(path)) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(storeBytes());
    }
    return path;
}

QString sceneFile()
{
    const QString path = workDir().filePath("scenes.mode");
    if (!QFileInfo::exists(path))
        SceneLists::writeSceneFile(path, scenes(), "bench", QString());
    return path;
}

// --- Timed benchmarks ------------------------------------------------------------------------

void BM_SaveFullStore(benchmark::State &state)
{
    fillStore();
    qint64 size = 0;
    for (auto _ : state) {
        const QByteArray bytes = writeAll();
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["bytes"] = double(size);
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_LoadFullStore(benchmark::State &state)
{
    const QByteArray &bytes = storeBytes();
    for (auto _ : state) {
        if (!loadStore(bytes))
            state.SkipWithError("stream not read back");
    }
    state.counters["bytes"] = double(bytes.size());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_SaveRawBlocks(benchmark::State &state)
{
    const QByteArray &source = storeBytes();
    for (auto _ : state) {
        const QByteArray bytes = saveRawBlocks(source);
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["bytes"] = double(source.size());
}

void BM_LoadRawBlocks(benchmark::State &state)
{
    const QByteArray &source = storeBytes();
    for (auto _ : state)
        readRawBlocks(source);
    state.counters["bytes"] = double(source.size());
}

// Per scene: the file holds the 36 scenes of each of the 32 walls.
void BM_SceneFileLoad(benchmark::State &state)
{
    const QString path = sceneFile();
    for (auto _ : state) {
        if (!loadSceneFile(path))
            state.SkipWithError("scene file not loaded");
    }
    state.counters["scenes"] = kWalls * kScenes;
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void BM_SceneFilePlainRead(benchmark::State &state)
{
    const QString path = sceneFile();
    QByteArray buffer;
    for (auto _ : state)
        plainRead(path, buffer);
    state.counters["bytes"] = double(QFileInfo(path).size());
}

// The configuration file alone, through the store's save and load (QSaveFile, whole-file read).
void BM_ConfigFileSaveLoad(benchmark::State &state)
{
    fillStore();
    QTemporaryDir dir;
    qputenv("WALLCLIENT_ROOT", dir.path().toLocal8Bit());
    QDir(dir.path()).mkpath("AppInfo");
    for (auto _ : state) {
        Globals::saveWorkInfo();
        if (!Globals::loadWorkInfo(false))
            state.SkipWithError("configuration file not loaded");
    }
    state.counters["bytes"] = double(QFileInfo(StateFiles::workInfoPath()).size());
}

BENCHMARK(BM_SaveFullStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFullStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveRawBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRawBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneFileLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneFilePlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfigFileSaveLoad)->Unit(benchmark::kMillisecond);

// --- Child processes: one operation, timed or counted ---------------------------------------

double nowNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) * 1e9 + double(ts.tv_nsec);
}

// Runs `op` `runs` times and prints the CPU and wall time of each; with `counted` set, callgrind
// counts the instructions of that run (1 = the first, in a fresh process).
int runChild(const QString &op, const QString &path, int runs, int counted)
{
    QByteArray buffer;
    QByteArray source;
    if (op == "load-memory" || op == "raw-memory" || op == "save-raw")
        source = storeBytes();
    if (op == "save-store")
        fillStore();
    const std::map<QString, std::function<void()>> ops = {
        {"load-memory", [&] { loadStore(source); }},
        {"raw-memory", [&] { readRawBlocks(source); }},
        {"save-store", [&] { benchmark::DoNotOptimize(writeAll().constData()); }},
        {"save-raw", [&] { benchmark::DoNotOptimize(saveRawBlocks(source).constData()); }},
        {"load-file", [&] { loadStoreFile(path); }},
        {"raw-file", [&] { readRawFile(path); }},
        {"scene-file", [&] { loadSceneFile(path); }},
        {"plain-read", [&] { plainRead(path, buffer); }},
        // The files themselves, for runs by hand.
        {"write-store-file", [&] { QFile f(path); f.open(QIODevice::WriteOnly); f.write(storeBytes()); }},
        {"write-scene-file", [&] { SceneLists::writeSceneFile(path, scenes(), "bench", QString()); }},
    };
    const auto it = ops.find(op);
    if (it == ops.end())
        return 2;
    for (int run = 1; run <= runs; ++run) {
        const double cpu0 = nowNs(CLOCK_PROCESS_CPUTIME_ID), wall0 = nowNs(CLOCK_MONOTONIC);
        if (run == counted)
            CALLGRIND_TOGGLE_COLLECT;
        it->second();
        if (run == counted)
            CALLGRIND_TOGGLE_COLLECT;
        std::printf("run %d %.0f %.0f\n", run, nowNs(CLOCK_PROCESS_CPUTIME_ID) - cpu0, nowNs(CLOCK_MONOTONIC) - wall0);
    }
    std::fflush(stdout);
    return 0;
}

struct ChildTimes
{
    double cpuMs = -1;
    double wallMs = -1;
};

// Times of the first run of `op` in a fresh process.
ChildTimes timeChild(const QString &op, const QString &path)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {"--op=" + op, "--runs=1", path});
    p.waitForFinished(-1);
    const QStringList fields = QString::fromLatin1(p.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
    ChildTimes t;
    if (fields.size() >= 4) {
        t.cpuMs = fields.at(2).toDouble() / 1e6;
        t.wallMs = fields.at(3).toDouble() / 1e6;
    }
    return t;
}

// Instructions of one run of `op`: the first of a fresh process or the second (warm).
double countChild(const QString &op, const QString &path, bool cold)
{
    const QString valgrind = QStandardPaths::findExecutable("valgrind");
    if (valgrind.isEmpty())
        return -1;
    QProcess p;
    p.start(valgrind, {"--tool=callgrind", "--collect-atstart=no", "--callgrind-out-file=/dev/null",
                       QCoreApplication::applicationFilePath(), "--op=" + op, cold ? "--runs=1" : "--runs=2",
                       cold ? "--count=1" : "--count=2", path});
    p.waitForFinished(-1);
    const QRegularExpressionMatch m =
        QRegularExpression("Collected : (\\d+)").match(QString::fromLatin1(p.readAllStandardError()));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Collects the CPU time of every timed run, in milliseconds, by benchmark name.
class Collector : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            double scale = 1;
            switch (r.time_unit) {
            case benchmark::kNanosecond: scale = 1e-6; break;
            case benchmark::kMicrosecond: scale = 1e-3; break;
            case benchmark::kMillisecond: scale = 1; break;
            case benchmark::kSecond: scale = 1e3; break;
            }
            cpuMs[r.run_name.function_name].push_back(r.GetAdjustedCPUTime() * scale);
        }
    }
    double medianMs(const std::string &name) const
    {
        const auto it = cpuMs.find(name);
        return it == cpuMs.end() ? -1 : median(it->second);
    }

private:
    std::map<std::string, std::vector<double>> cpuMs;
};

void printRatio(const char *figure, double value, double reference, const char *unit)
{
    if (value < 0 || reference <= 0)
        return;
    std::printf("%-46s %12.3f %-3s %12.3f %-3s %7.2f x\n", figure, value, unit, reference, unit, value / reference);
}

void printInstructions(const char *figure, double value, double reference)
{
    if (value < 0 || reference <= 0) {
        std::printf("%-46s (no instruction counts: valgrind missing or failed)\n", figure);
        return;
    }
    std::printf("%-46s %12.1f M  %12.1f M  %7.2f x\n", figure, value / 1e6, reference / 1e6, value / reference);
}

void report(const Collector &c)
{
    const double perScene = 1.0 / (kWalls * kScenes);
    std::printf("\nfigure (CPU time, medians)                     figure           reference        ratio\n");
    printRatio("full store load, warm / raw blocks", c.medianMs("BM_LoadFullStore"), c.medianMs("BM_LoadRawBlocks"), "ms");
    printRatio("full store save / raw blocks", c.medianMs("BM_SaveFullStore"), c.medianMs("BM_SaveRawBlocks"), "ms");
    const double scene = c.medianMs("BM_SceneFileLoad"), plain = c.medianMs("BM_SceneFilePlainRead");
    if (scene > 0 && plain > 0)
        printRatio("scene file load a scene / plain read", scene * perScene * 1e3, plain * perScene * 1e3, "us");

    const QString store = storeFile();
    const QString sceneFilePath = sceneFile();
    const int pairs = qEnvironmentVariableIsSet("BENCH_COLD_PAIRS") ? qEnvironmentVariableIntValue("BENCH_COLD_PAIRS") : 6;
    if (pairs > 0) {
        std::vector<double> load, raw, ratio, loadWall, rawWall;
        for (int i = 0; i < pairs; ++i) {
            const ChildTimes r = timeChild("raw-file", store);
            const ChildTimes l = timeChild("load-file", store);
            if (r.cpuMs <= 0 || l.cpuMs <= 0)
                continue;
            raw.push_back(r.cpuMs);
            load.push_back(l.cpuMs);
            rawWall.push_back(r.wallMs);
            loadWall.push_back(l.wallMs);
            ratio.push_back(l.cpuMs / r.cpuMs);
        }
        if (!ratio.empty()) {
            std::printf("full store file load, cold (first in a fresh process), %zu pairs:\n", ratio.size());
            std::printf("  CPU %.1f ms (wall %.1f ms) against reading the file and its blocks %.1f ms (wall %.1f ms);"
                        " ratio per pair: median %.2f, %.2f-%.2f\n",
                        median(load), median(loadWall), median(raw), median(rawWall), median(ratio),
                        *std::min_element(ratio.begin(), ratio.end()), *std::max_element(ratio.begin(), ratio.end()));
        }
    }

    if (qEnvironmentVariable("BENCH_INSTRUCTIONS") == "0")
        return;
    std::printf("\ninstructions of one run (callgrind)             figure           reference        ratio\n");
    printInstructions("full store load, warm / raw blocks", countChild("load-memory", QString(), false),
                      countChild("raw-memory", QString(), false));
    printInstructions("full store load, cold / file and raw blocks", countChild("load-file", store, true),
                      countChild("raw-file", store, true));
    printInstructions("full store save / raw blocks", countChild("save-store", QString(), false),
                      countChild("save-raw", QString(), false));
    // A plain read is the kernel's copy, which callgrind does not see: the reference walks the
    // bytes read in blocks as well.
    printInstructions("scene file load / read and walked in blocks", countChild("scene-file", sceneFilePath, false),
                      countChild("raw-file", sceneFilePath, false));
}

void silent(QtMsgType, const QMessageLogContext &, const QString &) {}

QString option(int argc, char **argv, const char *name)
{
    const size_t n = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, n) == 0)
            return QString::fromLocal8Bit(argv[i] + n);
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(silent); // the store's debug lines would swamp the timings
    const QString op = option(argc, argv, "--op=");
    if (!op.isEmpty()) {
        const QString runs = option(argc, argv, "--runs=");
        const QString counted = option(argc, argv, "--count=");
        return runChild(op, argc > 1 ? QString::fromLocal8Bit(argv[argc - 1]) : QString(),
                        runs.isEmpty() ? 1 : runs.toInt(), counted.isEmpty() ? 0 : counted.toInt());
    }
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    report(collector);
    return 0;
}
