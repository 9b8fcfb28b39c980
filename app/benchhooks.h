#pragma once

// Hooks the benchmarks turn on by environment; compiled in only when the benchmarks are built
// (WALL_BUILD_BENCHMARKS), empty otherwise.

#ifdef WALL_BENCH_HOOKS
#include <QtGlobal>

#include <chrono>
#endif

namespace BenchHooks {

// WALLCLIENT_BENCH_SLOW_APPLY_US: spins that many microseconds before each reply frame is applied
// (tools/bench-canvaslag-check.sh).
inline void slowApply()
{
#ifdef WALL_BENCH_HOOKS
    static const int us = qEnvironmentVariableIntValue("WALLCLIENT_BENCH_SLOW_APPLY_US");
    if (us <= 0)
        return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(us);
    while (std::chrono::steady_clock::now() < until) {
    }
#endif
}

} // namespace BenchHooks
