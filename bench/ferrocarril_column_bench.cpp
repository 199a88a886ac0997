// The mountain railway's costliest column (the helix with its stations, the ribs' windows, the
// shaft and the descent), generated whole on one thread as a chunk worker does; see
// colossal_column_timing.h.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "colossal/colossal_definitions.h"
#include "colossal_column_timing.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

void BM_FerrocarrilHelixColumn(benchmark::State& state)
{
    const auto bound =
        colossal_timing::TimedBound(kSeed, kShapeFerrocarril, PlanAtFixedSite(kShapeFerrocarril, kSeed));
    colossal_timing::RunWorstColumn(state, *bound);
}
BENCHMARK(BM_FerrocarrilHelixColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
