// How far past its deadline WaitPrecise returns, at common frame rates.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "platform/frame_pacing.h"

namespace {

// Times each wait from outside with the steady clock and reports the mean and the largest
// overshoot as counters, once per frame rate given as the argument.
void BM_WaitPreciseError(benchmark::State& state)
{
    const double framesPerSecond = static_cast<double>(state.range(0));
    const double frameSeconds = 1.0 / framesPerSecond;
    // The cast drops the fraction: at 60 frames per second the deadline is 16,666,666 ns.
    const auto frameNanoseconds = static_cast<std::int64_t>(frameSeconds * 1e9);
    double totalErrorUs = 0.0;
    double maxErrorUs = 0.0;
    std::int64_t waits = 0;
    for (auto _ : state) {
        const std::int64_t start = platform::SteadyNanoseconds();
        platform::WaitPrecise(frameSeconds);
        // Signed, so a wait that returned early would lower the mean, while the maximum never
        // falls below its starting 0.
        const std::int64_t late = platform::SteadyNanoseconds() - start - frameNanoseconds;
        const double errorUs = static_cast<double>(late) / 1000.0;
        totalErrorUs += errorUs;
        maxErrorUs = std::max(maxErrorUs, errorUs);
        ++waits;
    }
    state.counters["mean_error_us"] = waits > 0 ? totalErrorUs / static_cast<double>(waits) : 0.0;
    state.counters["max_error_us"] = maxErrorUs;
}

BENCHMARK(BM_WaitPreciseError)->Arg(60)->Arg(144)->Arg(240)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
