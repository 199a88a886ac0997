// The fosa's costliest column, generated whole on one thread as a chunk worker does (see
// colossal_column_timing.h): of every column of its box the worst, where the pit, the eye and
// the pearl chamber take it down to -442.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "colossal/colossal_definitions.h"
#include "colossal/shapes/fosa.h"
#include "colossal_column_timing.h"
#include "worldgen/world_generator.h"

namespace {

// A spot of open sea of this seed that the sea site search picks (region -1, -1).
constexpr std::int32_t kSeed = 1337;
constexpr std::int32_t kSiteX = -2081;
constexpr std::int32_t kSiteZ = -4577;

void BM_FosaPitColumn(benchmark::State& state)
{
    const auto bound = colossal_timing::TimedBound(kSeed, kShapeFosa, [](WorldGenerator& g, const ColossalDefinition& d) {
        return PlanFosa(g, d, -1, -1, kSiteX, kSiteZ, ColossalRollState(kSeed));
    });
    colossal_timing::RunWorstColumn(state, *bound);
}
BENCHMARK(BM_FosaPitColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
