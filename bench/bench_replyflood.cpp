// A flood of valid replies from the processor's address against the whole client: the main
// window, synced with the fake processor over loopback UDP, while a thread sends a mix of
// reply frames at 3000 per second for BENCH_FLOOD_SECONDS (default 10; the goal's run is 120).
// Measured: how late a click is answered during the flood (a press and release posted to a
// button from another thread, every 100 ms, each timed from its own post), how far the resident memory grows, and how long
// after the flood the process's CPU use falls to idle. Goals: clicks within 0.3 s, growth
// under 50 MB, idle within 2 s. With BENCH_FLOOD_HOSTILE=1 the mix also names a new serial port
// the computer lacks every 100 frames, says the device has no walls, flips the preview flag four
// times a second, and the notices stay open (nobody presses OK). Offscreen, in a temporary
// program folder; loopback only.
#include "bench/benchprogram.h"
#include "bench/floodprobe.h"
#include "bench/syncedwindow.h"

#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace FloodProbe;

namespace {

// The mix: frames a processor sends after a wall query and on its own, several of them
// repeating what the client already knows.
QList<QByteArray> mixedFrames()
{
    QList<QByteArray> frames;
    for (int i = 0; i < 8; ++i)
        frames << QByteArray("<temperature,0,") + QByteArray::number(540 + i) + '>';
    frames << "<webscreenctrl,0,1,9600,COM1>"
           << "<websplitnum,1,2,0>"
           << "<webcurrensplit,1,0>"
           << "<webmode,1,0,4,1,0041>"
           << "<webmode,1,0,5,1,0042>"
           << "<windata,1,1,0,0,0,0,959,539,0,0,0,0,0,0>"
           << "<windata,2,2,0,0,960,0,1919,539,0,0,0,0,0,0>"
           << "<inputstate,0,1>"
           << "<inputstate,1,0>"
           << "<winstate,2,1,1,2,0>"
           << "<webbannercfg,1,0,2,1,7,0,0,0,1,4,1,2,30,40,5,6,700,80>"
           << "<webpiccfg,1,0,2,0,1,3,0,0,100,50>"
           << "<matrix,1,0,3,4>"
           << "<webinputmain,0,0,1,0,0,00410042,1,2,5>"
           << "<webscrproperty,2,0,1,1,2,1,5,2,6,0,0,0,0,1,0,0,959,539>"
           << "<winid,1>";
    return frames;
}

// The wall answer of the fake device's first wall with the preview flag set or not.
QByteArray screenNum(int preview)
{
    FakeDeviceConfig c = FakeDeviceConfig::sample();
    c.walls[0].preview = preview;
    return FakeDevice(c).answer("<webget,webscreennum,1,0>").value(0);
}

} // namespace

int main(int argc, char **argv)
{
    BenchProgram program(argc, argv);
    const int seconds = countFromEnv("BENCH_FLOOD_SECONDS", 10);
    constexpr int kRate = 3000;

    SyncedWindow synced;
    if (!synced.start(60000))
        return 1;
    Appproject *w = synced.w;
    const FakeProcessor &processor = synced.processor;
    QTest::qWait(500);

    ClickProbe probe;
    if (!probe.show())
        return 1;

    const QList<QByteArray> frames = mixedFrames();
    const bool hostile = qEnvironmentVariableIntValue("BENCH_FLOOD_HOSTILE") > 0;
    const QByteArray previewOn = screenNum(1);
    const QByteArray previewOff = screenNum(0);
    HeldNotices held;
    if (hostile)
        qApp->installEventFilter(&held);

    const double rssBefore = rssMb();
    qint64 n = 0;
    int flips = 0;
    const FloodRun run = flood(processor.clientPort(), seconds, probe, [&](ProcessorSender &sender, double t) {
        for (const qint64 due = qint64(t * kRate); n < due; ++n) {
            if (hostile && n % 100 == 0)
                sender.send("<webscreenctrl,1,0,9600,ttyNEW" + QByteArray::number(n) + '>');
            else if (hostile && n % 100 == 1)
                sender.send("<websplitnum,1,0,0>");
            else
                sender.send(frames.at(int(n % frames.size())));
        }
        if (hostile && t * 4 >= flips + 1) {
            ++flips;
            sender.send(flips % 2 ? previewOn : previewOff);
            sender.send("<webuserpanel,2200,1125,6000,44,5,192,41,1,0,1920,1080>");
        }
        return n;
    });
    double rssPeak = run.rssPeak;

    // Idle: the first 200 ms window after the flood with under 2 % of a core in use.
    const double idleAfter = secondsToIdle(10, rssPeak);
    QTest::qWait(300); // clicks still on their way
    const double rssAfter = rssMb();

    const std::vector<double> sorted = probe.sortedMs();
    const int clicksPosted = std::max(int(sorted.size()), probe.posted());
    const double worst = sorted.empty() ? -1.0 : sorted.back();
    std::printf("flood: %d s at %d replies/s from the processor's address, %lld sent%s\n", seconds, kRate,
                static_cast<long long>(run.sent),
                hostile ? " (hostile: new ports, no walls, preview flips, notices held open)" : "");
    if (hostile)
        std::printf("notices shown: %d\n", held.shown);
    std::printf("clicks answered: %zu of %d; median %.1f ms, p99 %.1f ms, worst %.1f ms (goal: all within 300 ms)\n",
                sorted.size(), clicksPosted, percentile(sorted, 0.5), percentile(sorted, 0.99), worst);
    std::printf("resident memory: %.1f MB before, peak %.1f MB (+%.1f MB), %.1f MB after (goal: under +50 MB)\n",
                rssBefore, rssPeak, rssPeak - rssBefore, rssAfter);
    if (idleAfter < 0)
        std::printf("CPU not idle within 10 s after the flood (goal: within 2 s)\n");
    else
        std::printf("CPU idle %.1f s after the flood (goal: within 2 s)\n", idleAfter);
    const bool met = !sorted.empty() && worst <= 300 && int(sorted.size()) >= seconds * 10 - 1
        && rssPeak - rssBefore < 50 && idleAfter >= 0 && idleAfter <= 2;
    std::printf("goals %s\n", met ? "met" : "NOT met");
    w->close();
    return 0;
}
