// Rebuilding a wall's 144 windows on the canvas from the wall record: the clean-up of the
// pool, the rebuild under the send lock and the layout of every window, with the events that
// the rebuild posts (layout, polish, paint) processed, on a 1920 x 1080 canvas offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "link/commandlayer.h"
#include "link/queuebytes.h"
#include "model/globals.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

namespace {

constexpr int kWindows = 144;

WallInfo wallWith144Windows()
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
    // 18 x 8 windows, a quarter screen each.
    for (int i = 0; i < kWindows; ++i) {
        StoreWinInfo s;
        s.winInfo.winId = i + 1;
        s.winInfo.inputINdex = i % 8;
        s.winInfo.infoState = i % 2;
        s.winInfo.winRect = QRect((i % 18) * 420, (i / 18) * 270, 420, 270);
        w.winList << s;
    }
    return w;
}

// Argument: the wall's live-preview flag (1: the first 64 windows have a live view).
void BM_RebuildWall144(benchmark::State &state)
{
    WallInfo wall = wallWith144Windows();
    wall.screenParam = int(state.range(0));
    Globals::setWallInfo(wall, 0);
    WorkArea area;
    area.resize(1920, 1080);
    area.show();
    QApplication::processEvents();
    for (auto _ : state) {
        area.setWallInfoInit(wall);
        QApplication::processEvents();
    }
    if (area.windowList(true).size() != kWindows)
        state.SkipWithError("not every window was rebuilt");
}
BENCHMARK(BM_RebuildWall144)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
