// A hostile mix of distinct replies (bench/hostilemix.h) against the client synced with a
// processor of the largest size (12 x 12 screens, 144 inputs, 144 outputs, 32 scenes, 144
// windows).
//
// The flood (default): the main window synced with the fake processor over loopback UDP, a
// thread sends the mix at 3000 frames a second for BENCH_MIX_SECONDS (default 20; the goal's
// run is 120) and posts a click to a button of the benchmark's own every 100 ms. Measured: how
// late the clicks are answered, each from its own post, the growth of resident memory over the synced client, how soon
// after the last frame the process is idle, the notices shown (kept open: nobody presses OK),
// and what was lost on the way in (from the link's own log lines: the mailbox's byte bound
// apart from the socket, the ring and frames too long). Goals: at least 95 % of clicks within
// 0.3 s and none over 1 s, under +50 MB, idle within 2 s, nothing lost but by the byte bound,
// one notice. BENCH_MIX_FLIPS=0 leaves the preview-flag flips out.
//
// The slices (`--slices`): the same window without a link, fed the sync's answers, then the mix
// handed to the dispatcher in slices of 60 frames (20 ms of the flood) with the views refreshed
// at the end of each, as the drain does; GUI-thread CPU time of applying the frames and of the
// refresh, medians of BENCH_MIX_SLICES slices (default 200). Reference in the same run: the whole
// views rebuilt once (the input tree, the canvas from the wall's record, the wall buttons), as
// every slice did before. Instructions of the same, from callgrind in a child process
// (BENCH_INSTRUCTIONS=0 skips them). Offscreen, in a temporary program folder; loopback only.
#include "bench/benchprogram.h"
#include "bench/floodprobe.h"
#include "bench/hostilemix.h"
#include "bench/syncedwindow.h"
#include "model/globals.h"
#include "wall/workarea.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <vector>

using namespace FloodProbe;

namespace {

constexpr int kRate = 3000;
constexpr int kSliceFrames = kRate / 50;

// Losses on the way in, read from the link's warnings.
struct LossLog
{
    std::mutex lock;
    qint64 boxDropped = 0;   // the mailbox's byte bound
    qint64 replaced = 0;     // older copies of a reply replaced while waiting
    QStringList other;       // the socket, the ring, frames too long
};
LossLog *lossLog = nullptr;
QtMessageHandler previousHandler = nullptr;

void noteLosses(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (lossLog && type == QtWarningMsg) {
        std::lock_guard<std::mutex> guard(lossLog->lock);
        static const QRegularExpression box(QStringLiteral("(\\d+) dropped \\(box full\\), (\\d+) replaced"));
        const QRegularExpressionMatch m = box.match(text);
        if (m.hasMatch()) {
            lossLog->boxDropped += m.captured(1).toLongLong();
            lossLog->replaced += m.captured(2).toLongLong();
        } else if (text.contains(QLatin1String("noteKernelDrops")) || text.contains(QLatin1String("receive ring"))
                   || text.contains(QLatin1String("longer than"))) {
            lossLog->other << text;
        }
    }
    if (previousHandler && type != QtDebugMsg)
        previousHandler(type, context, text);
}

int runFlood()
{
    const int seconds = countFromEnv("BENCH_MIX_SECONDS", 20);
    const bool flips = qEnvironmentVariable("BENCH_MIX_FLIPS") != QLatin1String("0");
    Appproject::linkTimings.syncTickMs = 10;
    Appproject::linkTimings.noAnswerMs = 600000;

    SyncedWindow synced(FakeDeviceConfig::largest());
    if (!synced.start(120000))
        return 1;
    Appproject *w = synced.w;
    // The answers that follow the sync (scenes, windows) are in.
    QTest::qWait(3000);
    ClickProbe probe;
    if (!probe.show())
        return 1;
    HeldNotices held;
    qApp->installEventFilter(&held);
    LossLog losses;
    lossLog = &losses;
    previousHandler = qInstallMessageHandler(noteLosses);

    const HostileMix mix(synced.device.config(), flips);
    const double rssBefore = rssMb();
    qint64 n = 0;
    const FloodRun run = flood(synced.processor.clientPort(), seconds, probe, [&](ProcessorSender &sender, double t) {
        for (const qint64 due = qint64(t * kRate); n < due; ++n) {
            for (const QByteArray &f : mix.at(n))
                sender.send(f);
        }
        return n;
    });
    double rssPeak = run.rssPeak;
    const double idleAfter = secondsToIdle(30, rssPeak);
    QTest::qWait(300); // clicks still on their way
    const double rssAfter = rssMb();
    qInstallMessageHandler(previousHandler);
    lossLog = nullptr;

    const std::vector<double> ms = probe.sortedMs();
    const int posted = std::max(int(ms.size()), probe.posted());
    const auto within = [&ms](double limit) { return int(std::count_if(ms.begin(), ms.end(), [&](double v) { return v <= limit; })); };
    const double worst = ms.empty() ? -1.0 : ms.back();
    const double share = posted > 0 ? 100.0 * within(300) / posted : 0;
    std::printf("mix: %d s at %d distinct replies/s against the largest wall, %lld frames sent%s\n", seconds, kRate,
                static_cast<long long>(run.sent), flips ? ", preview flag flipped 4 times a second" : ", no preview flips");
    std::printf("clicks: %zu of %d answered, %d (%.1f %%) within 300 ms, %d over 1 s; median %.1f ms, p95 %.1f ms, "
                "worst %.1f ms (goal: >= 95 %% within 300 ms, none over 1 s)\n",
                ms.size(), posted, within(300), share, int(ms.size()) - within(1000), percentile(ms, 0.5),
                percentile(ms, 0.95), worst);
    std::printf("resident memory: %.1f MB synced, peak %.1f MB (+%.1f MB), %.1f MB after (goal: at most +50 MB)\n",
                rssBefore, rssPeak, rssPeak - rssBefore, rssAfter);
    if (idleAfter < 0)
        std::printf("CPU not idle within 30 s of the last frame (goal: within 2 s)\n");
    else
        std::printf("CPU idle %.1f s after the last frame (goal: within 2 s)\n", idleAfter);
    std::printf("notices shown: %d (goal: one at a time)\n", held.shown);
    std::printf("lost on the way in: %lld by the mailbox's byte bound (%lld replaced by newer copies), %d other "
                "loss reports%s\n",
                static_cast<long long>(losses.boxDropped), static_cast<long long>(losses.replaced),
                int(losses.other.size()), losses.other.isEmpty() ? "" : qPrintable(QLatin1String(": ") + losses.other.first()));
    const bool met = posted > 0 && share >= 95 && worst <= 1000 && int(ms.size()) == posted && rssPeak - rssBefore <= 50
        && idleAfter >= 0 && idleAfter <= 2 && losses.other.isEmpty() && held.shown <= 1;
    std::printf("goals %s\n", met ? "met" : "NOT met");
    w->close();
    return 0;
}

// The window of the largest processor without a link: fed the answers of a sync.
struct OfflineWindow
{
    OfflineWindow() : device(FakeDeviceConfig::largest()), driven(makeWindow(processor))
    {
        w = driven.window.get();
        w->show();
        exposed = QTest::qWaitForWindowExposed(w);
        for (const QByteArray &f : syncAnswers(device))
            w->slotsRecvFromAppServiceData(QString::fromLatin1(f));
        w->finishReplySlice();
        QTest::qWait(1000); // scenes wait for a quiet moment
        QApplication::processEvents();
    }
    bool ready() const
    {
        return exposed && Globals::getInputInfoLenght(0) == device.config().walls.at(0).inputs.size()
            && w->findChild<WorkArea *>()->windowList(true).size() == device.config().walls.at(0).windows.size();
    }
    // The whole views, as every slice once rebuilt them.
    void rebuildWhole()
    {
        w->setSpliceInputInit();
        w->findChild<WorkArea *>()->setWallInfoInit(Globals::getWallInfo(0));
        w->setGroupBoxScreenWallInit();
    }

    // The link settings aim at a fake processor on loopback before the window reads them; the
    // link is never pressed, so nothing is sent.
    static QString makeWindow(FakeProcessor &processor)
    {
        Appproject::linkLocalPort = 0;
        if (!processor.start() || !writeLinkSettings(processor.port()))
            std::fprintf(stderr, "the link settings were not written\n");
        return QStringLiteral("login=user:");
    }

    FakeProcessor processor;
    FakeDevice device;
    DrivenWindow driven;
    Appproject *w = nullptr;
    bool exposed = false;
};

// Applies slice `s` of the mix; its frames dispatched, then the refresh.
void applySlice(Appproject *w, const HostileMix &mix, int s, double *applyMs, double *refreshMs)
{
    const double t0 = threadCpuMs();
    for (qint64 n = qint64(s) * kSliceFrames; n < qint64(s + 1) * kSliceFrames; ++n) {
        for (const QByteArray &f : mix.at(n))
            w->slotsRecvFromAppServiceData(QString::fromLatin1(f));
    }
    const double t1 = threadCpuMs();
    w->finishReplySlice();
    const double t2 = threadCpuMs();
    if (applyMs)
        *applyMs = t1 - t0;
    if (refreshMs)
        *refreshMs = t2 - t1;
}

// In a child, under callgrind: `part` of `slices` slices (apply, refresh or whole) counted.
int runCounted(const QString &part, int slices)
{
    OfflineWindow offline;
    if (!offline.ready())
        return 1;
    const HostileMix mix(offline.device.config());
    for (int s = 0; s < slices; ++s) {
        if (part == QLatin1String("whole")) {
            CALLGRIND_TOGGLE_COLLECT;
            offline.rebuildWhole();
            CALLGRIND_TOGGLE_COLLECT;
            continue;
        }
        for (qint64 n = qint64(s) * kSliceFrames; n < qint64(s + 1) * kSliceFrames; ++n) {
            if (part == QLatin1String("apply"))
                CALLGRIND_TOGGLE_COLLECT;
            for (const QByteArray &f : mix.at(n))
                offline.w->slotsRecvFromAppServiceData(QString::fromLatin1(f));
            if (part == QLatin1String("apply"))
                CALLGRIND_TOGGLE_COLLECT;
        }
        if (part == QLatin1String("refresh"))
            CALLGRIND_TOGGLE_COLLECT;
        offline.w->finishReplySlice();
        if (part == QLatin1String("refresh"))
            CALLGRIND_TOGGLE_COLLECT;
    }
    return 0;
}

// Instructions of `part` over `slices` slices, -1 without valgrind.
double countInstructions(const QString &part, int slices)
{
    return callgrindCollected({QStringLiteral("--count=") + part, QStringLiteral("--slices=%1").arg(slices)});
}

int runSlices()
{
    const int slices = countFromEnv("BENCH_MIX_SLICES", 200);
    OfflineWindow offline;
    if (!offline.ready()) {
        std::fprintf(stderr, "the window did not take the largest wall\n");
        return 1;
    }
    const HostileMix mix(offline.device.config());
    std::vector<double> apply, refresh, whole;
    for (int s = 0; s < slices; ++s) {
        double a = 0, r = 0;
        applySlice(offline.w, mix, s, &a, &r);
        apply.push_back(a);
        refresh.push_back(r);
        QApplication::processEvents();
    }
    for (int s = 0; s < std::max(5, slices / 20); ++s) {
        const double t0 = threadCpuMs();
        offline.rebuildWhole();
        whole.push_back(threadCpuMs() - t0);
        QApplication::processEvents();
    }
    std::sort(refresh.begin(), refresh.end());
    std::printf("slices of %d mix frames (20 ms at %d/s) on the largest wall, %d slices, GUI-thread CPU\n",
                kSliceFrames, kRate, slices);
    std::printf("applying the frames: median %.2f ms a slice\n", median(apply));
    std::printf("refresh at the slice's end: median %.2f ms, p95 %.2f ms, worst %.2f ms\n", median(refresh),
                percentile(refresh, 0.95), refresh.back());
    std::printf("reference, the whole views rebuilt: median %.2f ms; refresh / whole: %.3f x\n", median(whole),
                median(refresh) / std::max(median(whole), 1e-6));

    if (qEnvironmentVariable("BENCH_INSTRUCTIONS") == QLatin1String("0"))
        return 0;
    constexpr int kCounted = 20;
    const double ia = countInstructions(QStringLiteral("apply"), kCounted);
    const double ir = countInstructions(QStringLiteral("refresh"), kCounted);
    const double iw = countInstructions(QStringLiteral("whole"), kCounted);
    if (ia < 0 || ir < 0 || iw < 0) {
        std::printf("no instruction counts (valgrind missing or failed)\n");
        return 0;
    }
    std::printf("instructions a slice (callgrind, %d slices): applying %.2f M, refresh %.2f M; whole views %.2f M; "
                "refresh / whole: %.3f x\n",
                kCounted, ia / kCounted / 1e6, ir / kCounted / 1e6, iw / kCounted / 1e6, ir / iw);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    BenchProgram program(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    for (const QString &a : args) {
        if (a.startsWith(QLatin1String("--count="))) {
            const int slices = args.filter(QStringLiteral("--slices=")).value(0).section(QLatin1Char('='), 1).toInt();
            return runCounted(a.section(QLatin1Char('='), 1), slices);
        }
    }
    if (args.contains(QStringLiteral("--slices")))
        return runSlices();
    return runFlood();
}
