#pragma once

// Hooks the benchmarks turn on by environment; compiled in only when the benchmarks are built
// (WALL_BUILD_BENCHMARKS), empty otherwise. tools/bench-canvaslag-check.sh uses them to show that
// the canvas-lag figure moves as it should.

#ifdef WALL_BENCH_HOOKS
#include "app/threadcpu.h"

#include <QtGlobal>

#include <chrono>
#endif

namespace BenchHooks {

// While one lives, one reply frame is applied, slowed:
// WALLCLIENT_BENCH_SLOW_APPLY_US spins that many microseconds before it (a stall of every frame);
// WALLCLIENT_BENCH_SLOW_APPLY_SHARE spins that share of the thread's CPU time the frame took
// (0.2: every frame a fifth slower).
class SlowApply
{
public:
#ifdef WALL_BENCH_HOOKS
    SlowApply()
    {
        static const int us = qEnvironmentVariableIntValue("WALLCLIENT_BENCH_SLOW_APPLY_US");
        if (us > 0) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(us);
            while (std::chrono::steady_clock::now() < until) {
            }
        }
        m_started = share() > 0 ? threadCpuNs() : -1;
    }
    ~SlowApply()
    {
        if (m_started < 0)
            return;
        const qint64 now = threadCpuNs();
        const qint64 until = now + qint64(double(now - m_started) * share());
        while (threadCpuNs() < until) {
        }
    }

private:
    static double share()
    {
        static const double s = qEnvironmentVariable("WALLCLIENT_BENCH_SLOW_APPLY_SHARE").toDouble();
        return s;
    }
    qint64 m_started = -1;
#else
    // Not trivial, so that the holder is not taken for an unused variable.
    SlowApply() {}
#endif
    SlowApply(const SlowApply &) = delete;
    SlowApply &operator=(const SlowApply &) = delete;
};

// WALLCLIENT_BENCH_HOLD_DRAW_MS: how long each reply waits in the mailbox at least before a slice on
// the beat takes it, so that what it changes is drawn that much later; 0: not held.
inline int holdDrawMs()
{
#ifdef WALL_BENCH_HOOKS
    static const int ms = qMax(0, qEnvironmentVariableIntValue("WALLCLIENT_BENCH_HOLD_DRAW_MS"));
    return ms;
#else
    return 0;
#endif
}

} // namespace BenchHooks
