// Rebuilding a wall's windows on the canvas from the wall record: the clean-up of the pool, the
// rebuild under the send lock and the layout of every window, with the events that the rebuild
// posts (layout, polish, paint) processed, on a 1920 x 1080 canvas offscreen, inside a host that
// carries the program's skin as the main window does. 16 to 144 windows show how the cost grows
// with the count; the reference places, shows and paints 144 plain pooled widgets of the same
// sizes the same way. The first rebuild of a canvas (after the login) is timed on its own.
// A beat of window reports (BM_Beat): four windows moved a little, each report applied as the
// window applies the processor's (placed, then written to the store) and the canvas painted
// once, on a canvas of 16 windows and of 144: what it costs follows what changed, not the
// windows that stay. The canvas of 144 windows painted whole (BM_WindowsPaint): what a beat
// that moved every window costs to draw.
//
// At the end a table gives every figure as a ratio to its reference in the same run. With
// BENCH_CANVAS_ROUNDS=N the program runs each figure N times without timing it, for counting
// instructions under callgrind (tools/bench-canvas.sh).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QPalette>
#include <QVector>

#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>

#include "link/commandlayer.h"
#include "link/queuebytes.h"
#include "model/globals.h"
#include "resources/resources.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

namespace {

constexpr int kWindows = 144;

// The wall record of `columns` x `rows` full-HD screens, without windows.
WallInfo wallOfScreens(int columns, int rows)
{
    WallInfo w = Globals::getWallInfo(0);
    w.columns = columns;
    w.rows = rows;
    w.screenList.clear();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            ScreenInfo s;
            s.gridRect = QRect(c * 1920, r * 1080, 1920, 1080);
            w.screenList << s;
        }
    w.wallWidth = columns * 1920;
    w.wallHeight = rows * 1080;
    w.winList.clear();
    return w;
}

WallInfo wallWithWindows(int count, int firstInput = 0)
{
    WallInfo w = wallOfScreens(4, 2);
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

// The canvas as the main window holds it: built inside its host, which then takes the
// program's skin and is shown; what the showing posted is processed (the program is idle
// after the login before the first scene arrives).
struct SkinnedCanvas
{
    explicit SkinnedCanvas(int live)
    {
        WallInfo w = Globals::getWallInfo(0);
        w.screenParam = live;
        Globals::setWallInfo(w, 0);
        host.resize(1920, 1080);
        area = new WorkArea(&host);
        area->resize(1920, 1080);
        host.setStyleSheet(Globals::getStyleSheet());
        host.show();
        QApplication::processEvents();
    }
    QWidget host;
    WorkArea *area = nullptr;
};

// One rebuild and what it posted: the unit that every canvas figure times.
void rebuildAndSettle(WorkArea &area, const WallInfo &wall)
{
    area.setWallInfoInit(wall);
    QApplication::processEvents();
}

// Rebuilds the canvas from each wall in turn, once before timing (the first rebuild of a
// canvas is BM_FirstRebuild's) and then once an iteration.
void rebuildInTurn(benchmark::State &state, QVector<WallInfo> walls, int count)
{
    for (WallInfo &w : walls)
        w.screenParam = int(state.range(0));
    SkinnedCanvas canvas(int(state.range(0)));
    for (const WallInfo &w : qAsConst(walls))
        rebuildAndSettle(*canvas.area, w);
    int turn = 0;
    for (auto _ : state) {
        rebuildAndSettle(*canvas.area, walls.at(turn));
        turn = (turn + 1) % walls.size();
    }
    if (canvas.area->windowList(true).size() != count)
        state.SkipWithError("not every window was rebuilt");
    state.counters["per_window"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The first rebuild of a new canvas, as after the login; the canvas is built and destroyed
// outside the timing.
void BM_FirstRebuild(benchmark::State &state)
{
    const WallInfo wall = [&] {
        WallInfo w = wallWithWindows(int(state.range(1)));
        w.screenParam = int(state.range(0));
        return w;
    }();
    for (auto _ : state) {
        state.PauseTiming();
        auto canvas = std::make_unique<SkinnedCanvas>(int(state.range(0)));
        state.ResumeTiming();
        rebuildAndSettle(*canvas->area, wall);
        state.PauseTiming();
        if (canvas->area->windowList(true).size() != wall.winList.size())
            state.SkipWithError("not every window was rebuilt");
        canvas.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstRebuild)->Args({0, 144})->Args({1, 144})->Unit(benchmark::kMillisecond);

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

// A beat of reports: the windows numbered 1, 3, 5 and 7 (the top row, in every wall) moved 8
// wall pixels right on even beats and back on odd ones, each applied as the program applies a
// window report (the canvas places it, the store takes it), then the canvas painted.
constexpr int kBeatMoves = 4;

void applyBeat(WorkArea &area, const WallInfo &wall, int beat)
{
    for (int k = 0; k < kBeatMoves; ++k) {
        const WindowInfo &win = wall.winList.at(2 * k).winInfo;
        Reply::WinData r;
        r.winIndex = win.winId;
        r.input = win.inputINdex;
        r.rect = win.winRect.translated(beat % 2 == 0 ? 8 : 0, 0);
        area.setSplitWinInfo(r);
        area.storeWindowsNamed({r.winIndex});
    }
}

// The canvas of `count` windows, shown and settled, the first beat done.
struct BeatCanvas
{
    explicit BeatCanvas(int count) : wall(wallWithWindows(count))
    {
        Globals::setWallInfo(wall, 0);
        rebuildAndSettle(*canvas.area, wall);
        applyBeat(*canvas.area, wall, 0);
        QApplication::processEvents();
    }
    SkinnedCanvas canvas{0};
    WallInfo wall;
    int beat = 1;
};

// Arguments: the windows shown; whether the beat is painted (0: the reports applied alone).
void BM_Beat(benchmark::State &state)
{
    BeatCanvas c(int(state.range(0)));
    for (auto _ : state) {
        applyBeat(*c.canvas.area, c.wall, c.beat++);
        if (state.range(1))
            QApplication::processEvents();
    }
    if (c.canvas.area->windowList(true).size() != state.range(0))
        state.SkipWithError("windows lost");
}
BENCHMARK(BM_Beat)->Args({16, 0})->Args({144, 0})->Args({16, 1})->Args({144, 1})->Unit(benchmark::kMicrosecond);

// The canvas's own painting of the largest wall (12 x 12 screens: their outlines, guide lines and
// numbers; no windows), a window's place at a time (argument 0: what a window moved uncovers)
// and whole (1).
void BM_CanvasPaint(benchmark::State &state)
{
    const WallInfo wall = wallOfScreens(12, 12);
    Globals::setWallInfo(wall, 0);
    const bool fullFunction = Globals::appFullFunction;
    Globals::appFullFunction = true; // the canvas draws its screens in the full program
    SkinnedCanvas canvas(0);
    rebuildAndSettle(*canvas.area, wall);
    if (canvas.area->getScreenRects().size() != 144)
        state.SkipWithError("the wall's screens were not laid out");
    int i = 0;
    for (auto _ : state) {
        if (state.range(0)) {
            canvas.area->repaint();
        } else {
            canvas.area->repaint(QRect(100 + (i % 9) * 150, 100 + (i % 7) * 110, 140, 80));
            ++i;
        }
    }
    Globals::appFullFunction = fullFunction;
}
BENCHMARK(BM_CanvasPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The canvas with its 144 windows (half of them active) painted whole, as a beat that moved or
// renamed every window paints it.
struct PaintedCanvas
{
    PaintedCanvas() : wall(wallWithWindows(kWindows))
    {
        Globals::setWallInfo(wall, 0);
        rebuildAndSettle(*canvas.area, wall);
    }
    SkinnedCanvas canvas{0};
    WallInfo wall;
};

[[gnu::noipa]] void measureWindowsPaint(PaintedCanvas &c)
{
    c.canvas.area->repaint();
}

void BM_WindowsPaint(benchmark::State &state)
{
    PaintedCanvas c;
    if (c.canvas.area->windowList(true).size() != kWindows)
        state.SkipWithError("not every window was built");
    for (auto _ : state)
        measureWindowsPaint(c);
}
BENCHMARK(BM_WindowsPaint)->Unit(benchmark::kMicrosecond);

// The reference: 144 plain widgets from a pool, hidden, then placed, coloured and shown again,
// and painted, on the same canvas.
struct PlainPool
{
    PlainPool()
    {
        area.resize(1920, 1080);
        for (int i = 0; i < kWindows; ++i) {
            auto *w = new QWidget(&area);
            w->setAutoFillBackground(true);
            w->hide();
            pool << w;
        }
        area.show();
        QApplication::processEvents();
    }
    QWidget area;
    QList<QWidget *> pool;
    const WallInfo wall = wallWithWindows(kWindows);
};

[[gnu::noipa]] void measurePlain(PlainPool &p)
{
    for (QWidget *w : qAsConst(p.pool))
        w->hide();
    for (int i = 0; i < kWindows; ++i) {
        const QRect r = p.wall.winList.at(i).winInfo.winRect;
        QWidget *w = p.pool.at(i);
        w->setGeometry(r.x() / 4, r.y() / 2, r.width() / 4, r.height() / 2);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, QColor::fromHsv((i % 8) * 45, 120, 200));
        w->setPalette(pal);
        w->show();
    }
    QApplication::processEvents();
}

void BM_PlainWidgets144(benchmark::State &state)
{
    PlainPool p;
    for (auto _ : state)
        measurePlain(p);
}
BENCHMARK(BM_PlainWidgets144)->Unit(benchmark::kMillisecond);

// Prints the runs as usual and, at the end, each figure over its reference.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                cpu[r.benchmark_name()] = r.GetAdjustedCPUTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto at = [&](const std::string &name) {
            const auto it = cpu.find(name);
            return it == cpu.end() ? 0.0 : it->second;
        };
        const double plain = at("BM_PlainWidgets144");
        std::printf("\nratio of CPU time to the reference in this run\n");
        for (const auto &[name, time] : cpu) {
            if (name == "BM_PlainWidgets144")
                continue;
            if (plain > 0)
                std::printf("%-36s %8.1f x BM_PlainWidgets144\n", name.c_str(), time / plain);
        }
        for (const char *painted : {"0", "1"}) {
            const std::string few = std::string("BM_Beat/16/") + painted;
            const std::string many = std::string("BM_Beat/144/") + painted;
            if (at(few) > 0 && at(many) > 0)
                std::printf("%-36s %8.2f x %s\n", many.c_str(), at(many) / at(few), few.c_str());
        }
        for (const char *live : {"0", "1"}) {
            const std::string first = std::string("BM_FirstRebuild/") + live + "/144";
            const std::string later = std::string("BM_RebuildWall/") + live + "/144";
            const std::string recoloured = std::string("BM_RebuildWallRecoloured/") + live + "/144";
            for (const std::string &next : {later, recoloured})
                if (at(first) > 0 && at(next) > 0)
                    std::printf("%-36s %8.2f x %s\n", first.c_str(), at(first) / at(next), next.c_str());
        }
    }

private:
    std::map<std::string, double> cpu;
};

// BENCH_CANVAS_ROUNDS=N: each figure N times, untimed; under callgrind the instructions inside
// each measure* function are that figure's.
[[gnu::noipa]] void measureFirstRebuild(WorkArea &area, const WallInfo &wall)
{
    rebuildAndSettle(area, wall);
}

[[gnu::noipa]] void measureLaterRebuild(WorkArea &area, const WallInfo &wall)
{
    rebuildAndSettle(area, wall);
}

[[gnu::noipa]] void measureRecolouredRebuild(WorkArea &area, const WallInfo &wall)
{
    rebuildAndSettle(area, wall);
}

// The beat's figures, one function each for a canvas of Count windows.
template <int Count>
[[gnu::noipa]] void measureBeatApplied(BeatCanvas &c)
{
    applyBeat(*c.canvas.area, c.wall, c.beat++);
}

template <int Count>
[[gnu::noipa]] void measureBeatPainted(BeatCanvas &c)
{
    applyBeat(*c.canvas.area, c.wall, c.beat++);
    QApplication::processEvents();
}

template <int Count>
void countBeats(int rounds)
{
    BeatCanvas c(Count);
    for (int i = 0; i < rounds; ++i)
        measureBeatApplied<Count>(c);
    QApplication::processEvents();
    for (int i = 0; i < rounds; ++i)
        measureBeatPainted<Count>(c);
}

int countRounds(int rounds)
{
    const WallInfo a = wallWithWindows(kWindows, 0);
    const WallInfo b = wallWithWindows(kWindows, 1);
    for (int i = 0; i < rounds; ++i) {
        SkinnedCanvas canvas(0);
        measureFirstRebuild(*canvas.area, a);
    }
    {
        SkinnedCanvas canvas(0);
        rebuildAndSettle(*canvas.area, a);
        for (int i = 0; i < rounds; ++i)
            measureLaterRebuild(*canvas.area, a);
        for (int i = 0; i < rounds; ++i)
            measureRecolouredRebuild(*canvas.area, i % 2 ? a : b);
    }
    countBeats<16>(rounds);
    countBeats<144>(rounds);
    {
        PaintedCanvas c;
        for (int i = 0; i < rounds; ++i)
            measureWindowsPaint(c);
    }
    PlainPool p;
    for (int i = 0; i < rounds; ++i)
        measurePlain(p);
    return 0;
}

// With BENCH_CANVAS_GRAB=FILE.png the program only draws a wall of windows of several colours,
// states and sizes, some of them grouped, into that picture (for comparing the looks of two
// builds) and ends.
WallInfo grabbedWallRecord()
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
    return wall;
}

int grabWall(const QString &path)
{
    const WallInfo wall = grabbedWallRecord();
    Globals::setWallInfo(wall, 0);
    SkinnedCanvas canvas(0);
    WorkArea &area = *canvas.area;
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

// With BENCH_CANVAS_IDLE=SECONDS the program shows the wall of the grab (windows of many sizes,
// so names of many sizes), lets what the rebuild left settle for two seconds, then lets the
// event loop run that long with nothing changing and counts the timer events delivered and the
// CPU time taken (all threads). Qt's caches arm their timers while the canvas is built, so
// their first firings fall in the counted time.
class TimerCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            ++fired[watched->metaObject()->className()];
        return false;
    }
    std::map<std::string, int> fired;
};

int idleWall(int seconds)
{
    // Names in Chinese, as the program's own are in its default language: their glyphs come
    // from the CJK fallback fonts.
    if (qEnvironmentVariableIsSet("BENCH_CANVAS_CJK"))
        for (int n = 0; n < 8; ++n) {
            InputInfo in = Globals::getInputInfo(0, n);
            in.name = QString::fromUtf8("\u8f93\u5165\u901a\u9053") + QString::number(n + 1);
            Globals::setInputInfoItem(0, n, in);
        }
    WallInfo wall = grabbedWallRecord();
    Globals::setWallInfo(wall, 0);
    SkinnedCanvas canvas(0);
    canvas.area->setWallInfoInit(wall);
    QApplication::processEvents();
    {
        QEventLoop settle;
        QTimer::singleShot(2000, &settle, &QEventLoop::quit);
        settle.exec();
    }
    TimerCounter counter;
    qApp->installEventFilter(&counter);
    const std::clock_t start = std::clock();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = double(std::clock() - start) / CLOCKS_PER_SEC;
    qApp->removeEventFilter(&counter);
    std::printf("%d s idle with %d windows shown: %.3f CPU s (%.3f %% of a core)\n", seconds,
                int(canvas.area->windowList(true).size()), cpu, 100.0 * cpu / seconds);
    for (const auto &[name, count] : counter.fired)
        std::printf("  %d timer events to %s\n", count, name.c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    initResources();
    setQueueBytesInit();
    Globals::spliceNumber = 1;
    Globals::setWallInfoInit();
    Globals::setInputInfoInit(8);
    const QString grab = qEnvironmentVariable("BENCH_CANVAS_GRAB");
    if (!grab.isEmpty())
        return grabWall(grab);
    const int idle = qEnvironmentVariableIntValue("BENCH_CANVAS_IDLE");
    if (idle > 0)
        return idleWall(idle);
    const int rounds = qEnvironmentVariableIntValue("BENCH_CANVAS_ROUNDS");
    if (rounds > 0)
        return countRounds(rounds);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
