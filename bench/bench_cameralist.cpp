// Reading the saved camera list ("Document/exitedIPC.txt") into the main window's camera tree,
// for lists where every camera has a group of its own (the worst case for finding groups):
// the file read and parsed, then the tree filled.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "app/inputpanels.h"
#include "model/cameralist.h"

namespace {

QString writeList(const QTemporaryDir &dir, int cameras)
{
    QList<CameraList::Record> records;
    records.reserve(cameras);
    for (int i = 0; i < cameras; ++i) {
        const QString n = QString::number(i);
        records << CameraList::Record{"Camera-" + n, QStringLiteral("rtsp://10.%1.%2.%3/live").arg(i >> 16).arg((i >> 8) & 255).arg(i & 255),
                                      "admin", "tulip", QString(), QString(), QString(), "Group-" + n};
    }
    const QString path = dir.filePath(QStringLiteral("exitedIPC.txt"));
    CameraList::save(path, records);
    return path;
}

void BM_CameraTree(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeList(dir, int(state.range(0)));
    QTreeWidget tree;
    for (auto _ : state) {
        const QList<CameraList::Record> records = CameraList::load(path, QString());
        InputPanels::fillIPCamera(&tree, records, true);
        benchmark::DoNotOptimize(tree.topLevelItem(0)->childCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CameraTree)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

// The file alone: read and parsed.
void BM_CameraListLoad(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeList(dir, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CameraList::load(path, QString()).size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CameraListLoad)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
