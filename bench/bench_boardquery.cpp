// The board query of a processor of the largest size against the whole client: the main window,
// synced with the fake processor over loopback UDP, receives the 576 answers (2 x (144 inputs +
// 144 outputs)) sent back to back, as the processor sends them. Measured: the time from the last
// answer sent to the last one applied (the window's board signal for the 576th answer), and the
// instructions the GUI thread spent meanwhile. Reference, in the same run and alternating with it:
// 575 replies that change nothing and one "matrix" reply, sent and timed the same way, the floor
// of the path from the socket to the dispatcher. Goal: all 576 applied within 0.5 s. Offscreen,
// in a temporary program folder; loopback only. BENCH_ROUNDS sets the rounds (default 5).
#include "bench/benchprogram.h"
#include "bench/syncedwindow.h"
#include "model/globals.h"

#include <QTest>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Instructions of the calling thread in user space; -1 when the system does not count them.
class InstructionCounter
{
public:
    InstructionCounter()
    {
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof attr);
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_HARDWARE;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        m_fd = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    void start()
    {
        if (m_fd < 0)
            return;
        ioctl(m_fd, PERF_EVENT_IOC_RESET, 0);
        ioctl(m_fd, PERF_EVENT_IOC_ENABLE, 0);
    }
    long long stop()
    {
        if (m_fd < 0)
            return -1;
        ioctl(m_fd, PERF_EVENT_IOC_DISABLE, 0);
        long long n = 0;
        return read(m_fd, &n, sizeof n) == sizeof n ? n : -1;
    }

private:
    int m_fd = -1;
};

struct Sample
{
    double ms = 0;
    long long instructions = 0;
};

} // namespace

int main(int argc, char **argv)
{
    BenchProgram program(argc, argv);
    const int rounds = countFromEnv("BENCH_ROUNDS", 5);

    // 144 input queries one after another: a short sync tick.
    Appproject::linkTimings.syncTickMs = 10;
    Appproject::linkTimings.itemDelayPercent = 10;
    Appproject::linkTimings.connCheckMs = 5000;
    Appproject::linkTimings.noAnswerMs = 600000;

    SyncedWindow synced(FakeDeviceConfig::largest());
    if (!synced.start(120000))
        return 1;
    Appproject *w = synced.w;
    FakeProcessor &processor = synced.processor;
    const FakeDevice &device = synced.device;
    // The answers that follow the sync (scenes, windows) are in.
    QTest::qWait(3000);

    const QList<QByteArray> answers = FakeDevice::boardAnswers(device.config().walls.at(0));
    QList<QByteArray> reference;
    for (int i = 0; i < answers.size() - 1; ++i)
        reference << "<winid," + QByteArray::number(i) + '>';
    // Not the sync's last answer byte for byte: a copy of a wall read's last answer with no query
    // sent since is a repeated datagram and dropped. The machine field is not read.
    reference << "<matrix,2,0,144,144>";

    InstructionCounter counter;
    Clock::time_point done;
    long long doneInstructions = 0;
    int boards = 0;
    int totals = 0;
    QObject::connect(w, &Appproject::updataReturnInfo, [&] {
        if (++boards == answers.size()) {
            doneInstructions = counter.stop();
            done = Clock::now();
        }
    });
    QObject::connect(w, &Appproject::setTotalChannels, [&] {
        ++totals;
        doneInstructions = counter.stop();
        done = Clock::now();
    });
    const auto run = [&](const QList<QByteArray> &frames, const std::function<bool()> &applied) {
        for (const QByteArray &f : frames)
            processor.reply(f);
        const Clock::time_point sent = Clock::now();
        counter.start();
        if (!QTest::qWaitFor(applied, 60000))
            return Sample{-1, -1};
        return Sample{std::chrono::duration<double, std::milli>(done - sent).count(), doneInstructions};
    };

    std::vector<double> refMs, boardMs, ratios, refIns, boardIns;
    bool complete = true;
    for (int r = 0; r < rounds; ++r) {
        totals = 0;
        const Sample ref = run(reference, [&] { return totals > 0; });
        QTest::qWait(200);
        boards = 0;
        Globals::clearReturnBoardCount();
        const Sample board = run(answers, [&] { return boards >= answers.size(); });
        complete = complete && Globals::getReturnBoardCount() == answers.size();
        QTest::qWait(200);
        if (ref.ms < 0 || board.ms < 0) {
            std::printf("round %d: not all replies applied within 60 s (reference: \"matrix\" %s; board query: "
                        "%d of %d answers applied)\n",
                        r + 1, ref.ms < 0 ? "not applied" : "applied", boards, int(answers.size()));
            complete = false;
            continue;
        }
        if (ref.instructions < 0)
            std::printf("round %d: reference %.1f ms, board query %.1f ms, %.1f x (no instruction counter on this "
                        "machine)\n",
                        r + 1, ref.ms, board.ms, board.ms / std::max(ref.ms, 0.01));
        else
            std::printf("round %d: reference %.1f ms (%lld instructions), board query %.1f ms (%lld instructions), "
                        "%.1f x\n",
                        r + 1, ref.ms, ref.instructions, board.ms, board.instructions, board.ms / std::max(ref.ms, 0.01));
        refMs.push_back(ref.ms);
        boardMs.push_back(board.ms);
        ratios.push_back(board.ms / std::max(ref.ms, 0.01));
        refIns.push_back(double(ref.instructions));
        boardIns.push_back(double(board.instructions));
    }
    std::printf("board query of 576 answers, last sent to last applied: median %.1f ms, reference %.1f ms, "
                "ratio %.1f x; GUI-thread instructions %.3g (reference %.3g); all stored: %s (goal: within 500 ms)\n",
                median(boardMs), median(refMs), median(ratios), median(boardIns), median(refIns),
                complete ? "yes" : "NO");
    std::printf("goal %s\n", complete && !boardMs.empty() && median(boardMs) <= 500 ? "met" : "NOT met");
    w->close();
    return 0;
}
