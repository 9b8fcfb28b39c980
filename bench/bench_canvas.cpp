// Rebuilding a wall's windows on the canvas from the wall record: the clean-up of the pool, the
// rebuild under the send lock and the layout of every window, with the events that the rebuild
// posts (layout, polish, paint) processed, on a 1920 x 1080 canvas offscreen. 16 to 144 windows
// show how the cost grows with the count; the reference places, shows and paints 144 plain
// pooled widgets of the same sizes the same way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPalette>

#include "link/commandlayer.h"
#include "link/queuebytes.h"
#include "model/globals.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

namespace {

constexpr int kWindows = 144;

WallInfo wallWithWindows(int count)
{
    WallInfo w = Globals::getWallInfo(0);
    w.columns = 4;
    w.rows = 2;
    w.screenList.clear();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            ScreenInfo s;
            s.gridRect = QRect(c * 1920, r * 1080, 1920, 1080);
            w.screenList << s;
        }
    w.wallWidth = 7680;
    w.wallHeight = 2160;
    w.winList.clear();
    // Up to 18 x 8 windows, a quarter screen each.
    for (int i = 0; i < count; ++i) {
        StoreWinInfo s;
        s.winInfo.winId = i + 1;
        s.winInfo.inputINdex = i % 8;
        s.winInfo.infoState = i % 2;
        s.winInfo.winRect = QRect((i % 18) * 420, (i / 18) * 270, 420, 270);
        w.winList << s;
    }
    return w;
}

// Arguments: the wall's live-preview flag (1: the first 64 windows have a live view) and the
// number of windows.
void BM_RebuildWall(benchmark::State &state)
{
    const int count = int(state.range(1));
    WallInfo wall = wallWithWindows(count);
    wall.screenParam = int(state.range(0));
    Globals::setWallInfo(wall, 0);
    WorkArea area;
    area.resize(1920, 1080);
    area.show();
    QApplication::processEvents();
    // The first rebuild also polishes the pool's windows (once per program); it is left out.
    area.setWallInfoInit(wall);
    QApplication::processEvents();
    for (auto _ : state) {
        area.setWallInfoInit(wall);
        QApplication::processEvents();
    }
    if (area.windowList(true).size() != count)
        state.SkipWithError("not every window was rebuilt");
    state.counters["per_window"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RebuildWall)
    ->Args({0, 16})
    ->Args({0, 36})
    ->Args({0, 64})
    ->Args({0, 144})
    ->Args({1, 144})
    ->Unit(benchmark::kMillisecond);

// The reference: 144 plain widgets from a pool, hidden, then placed, coloured and shown again,
// and painted, on the same canvas.
void BM_PlainWidgets144(benchmark::State &state)
{
    const WallInfo wall = wallWithWindows(kWindows);
    QWidget area;
    area.resize(1920, 1080);
    QList<QWidget *> pool;
    for (int i = 0; i < kWindows; ++i) {
        auto *w = new QWidget(&area);
        w->setAutoFillBackground(true);
        w->hide();
        pool << w;
    }
    area.show();
    QApplication::processEvents();
    for (auto _ : state) {
        for (QWidget *w : qAsConst(pool))
            w->hide();
        for (int i = 0; i < kWindows; ++i) {
            const QRect r = wall.winList.at(i).winInfo.winRect;
            QWidget *w = pool.at(i);
            w->setGeometry(r.x() / 4, r.y() / 2, r.width() / 4, r.height() / 2);
            QPalette p = w->palette();
            p.setColor(QPalette::Window, QColor::fromHsv((i % 8) * 45, 120, 200));
            w->setPalette(p);
            w->show();
        }
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PlainWidgets144)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    setQueueBytesInit();
    Globals::spliceNumber = 1;
    Globals::setWallInfoInit();
    Globals::setInputInfoInit(8);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
