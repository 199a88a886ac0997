// The sky fortress's costliest column (the islands over the valley), generated whole on one
// thread as a chunk worker does; see colossal_column_timing.h.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "colossal/colossal_definitions.h"
#include "colossal_column_timing.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

void BM_CieloIslandsColumn(benchmark::State& state)
{
    const auto bound = colossal_timing::TimedBound(kSeed, kShapeCielo, PlanAtFixedSite(kShapeCielo, kSeed));
    colossal_timing::RunWorstColumn(state, *bound);
}
BENCHMARK(BM_CieloIslandsColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
