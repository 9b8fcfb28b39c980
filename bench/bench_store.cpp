// Save and load of a full store: 32 splice walls, each with 144 open windows and 36 scenes of
// 144 windows. The configuration items and the scenes of all walls go to one data stream, as a
// backup holds them, beside the same bytes written and read as plain blocks; the file benchmark
// writes and reads the configuration file itself.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QTemporaryDir>

#include "model/globals.h"
#include "model/modeinfo.h"
#include "model/statefiles.h"
#include "model/streamutil.h"

namespace {

constexpr int kWalls = 32;
constexpr int kWindows = 144;
constexpr int kScenes = 36;

QList<StoreWinInfo> windows()
{
    QList<StoreWinInfo> list;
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
        const QList<StoreWinInfo> wins = windows();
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
    const QList<StoreWinInfo> wins = windows();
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
    fillStore();
    const QByteArray bytes = writeAll();
    for (auto _ : state) {
        QDataStream s(bytes);
        StreamUtil::prepare(s);
        StateFiles::WorkInfoData data;
        StateFiles::readWorkInfo(s, data);
        QList<QList<ModeInfo>> walls;
        SceneLists::readAllWalls(s, walls);
        if (s.status() != QDataStream::Ok || !s.atEnd() || walls.size() != kWalls)
            state.SkipWithError("stream not read back");
        benchmark::DoNotOptimize(walls);
    }
    state.counters["bytes"] = double(bytes.size());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The reference: the same bytes written and read as blocks of one window record's size through
// the same kind of stream and buffer, with no record code.
constexpr int kBlock = 103;

void BM_SaveRawBlocks(benchmark::State &state)
{
    fillStore();
    const QByteArray source = writeAll();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream s(&buffer);
        for (int at = 0; at < source.size(); at += kBlock)
            s.writeRawData(source.constData() + at, qMin(kBlock, source.size() - at));
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["bytes"] = double(source.size());
}

void BM_LoadRawBlocks(benchmark::State &state)
{
    fillStore();
    const QByteArray source = writeAll();
    char block[kBlock];
    for (auto _ : state) {
        QDataStream s(source);
        while (s.readRawData(block, kBlock) > 0)
            benchmark::DoNotOptimize(block);
    }
    state.counters["bytes"] = double(source.size());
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
BENCHMARK(BM_ConfigFileSaveLoad)->Unit(benchmark::kMillisecond);

void silent(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(silent); // the store's debug lines would swamp the timings
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
