// The nido's costliest column (tower, ledge, cave, chamber, nest), generated whole on one thread
// as a chunk worker does; see colossal_column_timing.h.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "colossal/colossal_definitions.h"
#include "colossal/shapes/nido.h"
#include "colossal_column_timing.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 20261220;
// A site the siting search finds for this seed with the shipped definition.
constexpr std::int32_t kSiteX = -3129;
constexpr std::int32_t kSiteZ = -10182;

void BM_NidoTowerColumn(benchmark::State& state)
{
    const auto bound = colossal_timing::TimedBound(
        kSeed, kShapeNido, [](WorldGenerator& g, const ColossalDefinition& d) { return PlanNido(g, d, -1, -2, kSiteX, kSiteZ); });
    colossal_timing::RunWorstColumn(state, *bound);
}
BENCHMARK(BM_NidoTowerColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
