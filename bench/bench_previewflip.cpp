// The preview flag of the largest wall flipped while the operator clicks: the main window synced
// over loopback UDP with the fake processor of the largest size (one 12 x 12 wall, 144 inputs,
// 144 outputs, 32 scenes, 144 windows), then the wall's report with the preview flag set and the
// closing panel reply, and the same with the flag cleared, four times a second for
// BENCH_FLIP_SECONDS (default 10), the first flip included. Measured: how late a click is
// answered (a press and release posted to a button from the sending thread every 50 ms, each
// timed from its own post), the resident memory over the synced client, and the GUI thread's CPU
// time from each flip's arrival to the end of what it started (work left for idle moments
// included). Goals: no click over 0.3 s, at most 50 MB over the synced client.
//
// BENCH_FLIP_DIRECT=N hands the same replies to the dispatcher instead, as the drain does, and
// runs each flip to its end in measureFlip* functions: the first flip on, the first off, then N
// later flips on and off, and N flips that change nothing (the reference: the replies' own
// cost). tools/bench-previewflip.sh runs that under callgrind for the instructions.
//
// The platform is offscreen unless BENCH_QPA names another (xcb under xvfb-run draws the live
// views with OpenGL). Loopback only.
#include "bench/benchprogram.h"
#include "bench/floodprobe.h"
#include "bench/syncedwindow.h"
#include "wall/workarea.h"
#include "wall/workwinframe.h"

#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using namespace FloodProbe;

// The wall report of the largest wall with the preview flag as given, as a processor of that size
// sends it, and the panel reply that closes it.
QByteArray wallReport(int preview)
{
    return "<webscreennum,1,0,0,2,0,0,12,12,1,0," + QByteArray::number(preview) + ",1,0,0,0>";
}
const QByteArray kPanel = "<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1920,1080>";

// The GUI thread's CPU time while the program runs until nothing is left to do.
double runToIdle()
{
    const double start = threadCpuMs();
    // Work left for idle moments goes on in zero-time timers; a quiet 100 ms ends it.
    double last = -1;
    for (int i = 0; i < 200; ++i) {
        QTest::qWait(20);
        const double now = threadCpuMs();
        if (last >= 0 && now - last < 0.2 && i >= 5)
            break;
        last = now;
    }
    return threadCpuMs() - start;
}

double applyFlip(Appproject *w, int preview)
{
    const double start = threadCpuMs();
    w->slotsRecvFromAppServiceData(QString::fromLatin1(wallReport(preview)));
    w->slotsRecvFromAppServiceData(QString::fromLatin1(kPanel));
    w->finishReplySlice();
    const double applied = threadCpuMs() - start;
    return applied + runToIdle();
}

// Kept apart so that callgrind can count each one.
[[gnu::noipa]] double measureFlipFirstOn(Appproject *w) { return applyFlip(w, 1); }
[[gnu::noipa]] double measureFlipFirstOff(Appproject *w) { return applyFlip(w, 0); }
[[gnu::noipa]] double measureFlipLaterOn(Appproject *w) { return applyFlip(w, 1); }
[[gnu::noipa]] double measureFlipLaterOff(Appproject *w) { return applyFlip(w, 0); }
[[gnu::noipa]] double measureFlipUnchanged(Appproject *w) { return applyFlip(w, 0); }

int shownWindows(Appproject *w)
{
    return int(w->findChild<WorkArea *>()->windowList(true).size());
}

int directRun(Appproject *w, int rounds, double rssSynced)
{
    std::printf("GUI-thread CPU of each flip to its end (replies handed to the dispatcher):\n");
    const double firstOn = measureFlipFirstOn(w);
    std::printf("first on   %8.1f ms, RSS +%.1f MB, %d windows shown\n", firstOn, rssMb() - rssSynced, shownWindows(w));
    const double firstOff = measureFlipFirstOff(w);
    std::printf("first off  %8.1f ms, RSS +%.1f MB, %d windows shown\n", firstOff, rssMb() - rssSynced,
                shownWindows(w));
    std::vector<double> on;
    std::vector<double> off;
    std::vector<double> same;
    for (int r = 0; r < rounds; ++r) {
        on.push_back(measureFlipLaterOn(w));
        off.push_back(measureFlipLaterOff(w));
        same.push_back(measureFlipUnchanged(w));
    }
    std::printf("later on   %8.1f ms (median of %d)\nlater off  %8.1f ms\nunchanged  %8.1f ms (reference)\n",
                median(on), rounds, median(off), median(same));
    std::printf("RSS %.1f MB over the synced client; %d windows shown\n", rssMb() - rssSynced, shownWindows(w));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    BenchProgram program(argc, argv);
    const int seconds = countFromEnv("BENCH_FLIP_SECONDS", 10);
    const int direct = qEnvironmentVariableIntValue("BENCH_FLIP_DIRECT");

    // 144 input queries one after another; room for a slow machine (and callgrind).
    Appproject::linkTimings.syncTickMs = direct > 0 ? 50 : 10;
    Appproject::linkTimings.noAnswerMs = 600000;
    SyncedWindow synced(FakeDeviceConfig::largest());
    if (!synced.start(600000))
        return 1;
    Appproject *w = synced.w;
    if (!QTest::qWaitFor([w] { return shownWindows(w) == 144; }, 600000)) {
        std::fprintf(stderr, "the 144 windows did not come\n");
        return 1;
    }
    QTest::qWait(1000);
    const double rssSynced = rssMb();
    std::printf("synced client: %.1f MB resident, %d windows shown\n", rssSynced, shownWindows(w));
    if (direct > 0)
        return directRun(w, direct, rssSynced);

    ClickProbe probe;
    if (!probe.show())
        return 1;
    const double cpuBefore = threadCpuMs();
    int flips = 0;
    const FloodRun run = flood(
        synced.processor.clientPort(), seconds, probe,
        [&flips](ProcessorSender &sender, double t) {
            if (t * 4 >= flips) {
                sender.send(wallReport(flips % 2 == 0 ? 1 : 0));
                sender.send(kPanel);
                ++flips;
            }
            return qint64(flips);
        },
        std::chrono::milliseconds(50));
    double rssPeak = std::max(rssSynced, run.rssPeak);
    runToIdle();
    QTest::qWait(300); // clicks still on their way
    rssPeak = std::max(rssPeak, rssMb());
    const double cpuMs = threadCpuMs() - cpuBefore;

    const std::vector<double> sorted = probe.sortedMs();
    const double worst = sorted.empty() ? -1 : sorted.back();
    std::printf("flips: %d in %d s (four a second, the first included), each the wall report and the panel reply\n",
                flips, seconds);
    std::printf("clicks answered: %zu of %d; median %.1f ms, worst %.1f ms, over 300 ms: %ld (goal: none)\n",
                sorted.size(), probe.posted(), median(sorted), worst,
                long(std::count_if(sorted.begin(), sorted.end(), [](double v) { return v > 300; })));
    std::printf("resident memory: synced %.1f MB, peak %.1f MB (+%.1f MB), after %.1f MB (goal: at most +50 MB)\n",
                rssSynced, rssPeak, rssPeak - rssSynced, rssMb());
    std::printf("GUI-thread CPU during the flips: %.0f ms; %d windows shown after\n", cpuMs, shownWindows(w));
    const bool met = worst >= 0 && worst <= 300 && int(sorted.size()) >= probe.posted() - 1
        && rssPeak - rssSynced <= 50 && shownWindows(w) == 144;
    std::printf("goals %s\n", met ? "met" : "NOT met");
    w->close();
    return 0;
}
