// Rebuilding a wall's windows on the canvas from the wall record: the clean-up of the pool, the
// rebuild under the send lock and the layout of every window, with the events that the rebuild
// posts (layout, polish, paint) processed, on a 1920 x 1080 canvas offscreen. 16 to 144 windows
// show how the cost grows with the count; the reference places, shows and paints 144 plain
// pooled widgets of the same sizes the same way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPalette>
#include <QVector>

#include "link/commandlayer.h"
#include "link/queuebytes.h"
#include "model/globals.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

namespace {

constexpr int kWindows = 144;

WallInfo wallWithWindows(int count, int firstInput = 0)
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
        s.winInfo.inputINdex = (i + firstInput) % 8;
        s.winInfo.infoState = i % 2;
        s.winInfo.winRect = QRect((i % 18) * 420, (i / 18) * 270, 420, 270);
        w.winList << s;
    }
    return w;
}

// Rebuilds the canvas from each wall in turn, once before timing (the first rebuild also
// polishes the pool's windows, once per program) and then once an iteration.
void rebuildInTurn(benchmark::State &state, QVector<WallInfo> walls, int count)
{
    for (WallInfo &w : walls)
        w.screenParam = int(state.range(0));
    Globals::setWallInfo(walls.first(), 0);
    WorkArea area;
    area.resize(1920, 1080);
    area.show();
    QApplication::processEvents();
    for (const WallInfo &w : qAsConst(walls)) {
        area.setWallInfoInit(w);
        QApplication::processEvents();
    }
    int turn = 0;
    for (auto _ : state) {
        area.setWallInfoInit(walls.at(turn));
        QApplication::processEvents();
        turn = (turn + 1) % walls.size();
    }
    if (area.windowList(true).size() != count)
        state.SkipWithError("not every window was rebuilt");
    state.counters["per_window"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Arguments: the wall's live-preview flag (1: the first 64 windows have a live view) and the
// number of windows.
void BM_RebuildWall(benchmark::State &state)
{
    const int count = int(state.range(1));
    rebuildInTurn(state, {wallWithWindows(count)}, count);
}
BENCHMARK(BM_RebuildWall)
    ->Args({0, 16})
    ->Args({0, 36})
    ->Args({0, 64})
    ->Args({0, 144})
    ->Args({1, 144})
    ->Unit(benchmark::kMillisecond);

// Two walls of the same windows whose inputs differ, rebuilt in turn: every window changes its
// colour and its name with each rebuild, as when another scene is called.
void BM_RebuildWallRecoloured(benchmark::State &state)
{
    const int count = int(state.range(1));
    rebuildInTurn(state, {wallWithWindows(count, 0), wallWithWindows(count, 1)}, count);
}
BENCHMARK(BM_RebuildWallRecoloured)
    ->Args({0, 16})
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

// With BENCH_CANVAS_GRAB=FILE.png the program only draws a wall of windows of several colours,
// states and sizes, some of them grouped, into that picture (for comparing the looks of two
// builds) and ends.
int grabWall(const QString &path)
{
    WallInfo wall = wallWithWindows(0);
    const int widths[] = {1900, 1200, 800, 600, 420, 300, 220, 160, 120, 90};
    const int heights[] = {1000, 700, 500, 330, 270, 200, 150, 100, 60, 45};
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (int i = 0; i < 40; ++i) {
        const int w = widths[i % 10];
        const int h = heights[(i * 3) % 10];
        if (x + w > 7680) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        StoreWinInfo s;
        s.winInfo.winId = i + 1;
        s.winInfo.inputINdex = i % 8;
        s.winInfo.infoState = (i / 8) % 2 == 0;
        s.winInfo.winRect = QRect(x, y, w, h);
        wall.winList << s;
        x += w;
        rowHeight = qMax(rowHeight, h);
    }
    Globals::setWallInfo(wall, 0);
    WorkArea area;
    area.resize(1920, 1080);
    area.show();
    QApplication::processEvents();
    area.setWallInfoInit(wallWithWindows(16, 3));
    QApplication::processEvents();
    area.setWallInfoInit(wall);
    QApplication::processEvents();
    const QList<WorkWinFrame *> windows = area.windowList(true);
    for (int i = 3; i < windows.size(); i += 7) {
        windows.at(i)->setWindowGroupState(true);
        windows.at(i)->setWorkWinLayout();
    }
    QApplication::processEvents();
    return area.grab().save(path) ? 0 : 1;
}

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
    const QString grab = qEnvironmentVariable("BENCH_CANVAS_GRAB");
    if (!grab.isEmpty())
        return grabWall(grab);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
