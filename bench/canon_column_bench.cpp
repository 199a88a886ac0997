// The canyon's costliest column (the anvil with its pillars, stair and vault, the bridges, the
// ledges and the widest canyon over the bowl), generated whole on one thread as a chunk worker
// does; see colossal_column_timing.h.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "colossal/colossal_definitions.h"
#include "colossal_column_timing.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

void BM_CanonAnvilColumn(benchmark::State& state)
{
    const auto bound = colossal_timing::TimedBound(kSeed, kShapeCanon, PlanAtFixedSite(kShapeCanon, kSeed));
    colossal_timing::RunWorstColumn(state, *bound);
}
BENCHMARK(BM_CanonAnvilColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
