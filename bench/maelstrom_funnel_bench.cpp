// The maelstrom's costliest column, generated whole on one thread as a chunk worker does (see
// colossal_column_timing.h): of every column of its box, the funnel's, ramp's and hold's worst.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "colossal/colossal_definitions.h"
#include "colossal/shapes/maelstrom.h"
#include "colossal_column_timing.h"
#include "worldgen/world_generator.h"

namespace {

// A spot of open sea of this seed that the sea site search picks (region -1, -1).
constexpr std::int32_t kSeed = 1337;
constexpr std::int32_t kSiteX = -2081;
constexpr std::int32_t kSiteZ = -4577;

void BM_MaelstromFunnelColumn(benchmark::State& state)
{
    const auto bound = colossal_timing::TimedBound(kSeed, kShapeMaelstrom, [](WorldGenerator& g, const ColossalDefinition& d) {
        return PlanMaelstrom(g, d, -1, -1, kSiteX, kSiteZ, ColossalRollState(kSeed));
    });
    colossal_timing::RunWorstColumn(state, *bound);
}
BENCHMARK(BM_MaelstromFunnelColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
