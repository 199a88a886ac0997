// The architect's workshop's costliest column (the void, monolith and shaft), generated whole
// on one thread as a chunk worker does; see colossal_column_timing.h.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "colossal/colossal_definitions.h"
#include "colossal_column_timing.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

void BM_TallerVoidColumn(benchmark::State& state)
{
    const auto bound = colossal_timing::TimedBound(kSeed, kShapeTaller, PlanAtFixedSite(kShapeTaller, kSeed));
    colossal_timing::RunWorstColumn(state, *bound);
}
BENCHMARK(BM_TallerVoidColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
