// The drowned city's costliest column, generated whole on one thread as a chunk worker does (see
// colossal_column_timing.h): every column of its box is tried; the core under the sun dome, with
// the tide chamber, corridor and shaft below the terraces, is the one expected to cost most.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "colossal/colossal_definitions.h"
#include "colossal/shapes/atlantida.h"
#include "colossal_column_timing.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

void BM_AtlantidaCoreColumn(benchmark::State& state)
{
    const auto plan = [](WorldGenerator& g, const ColossalDefinition& d) {
        return PlanAtlantida(g, d, 0, 0, 2900, 3300, ColossalRollState(kSeed));
    };
    const auto bound = colossal_timing::TimedBound(kSeed, kShapeAtlantida, plan);
    colossal_timing::RunWorstColumn(state, *bound);
}
BENCHMARK(BM_AtlantidaCoreColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
