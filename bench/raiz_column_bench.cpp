// The raiz's costliest column (the shaft's axis: crown, halls, shaft, cavern and mound), generated
// whole on one thread as a chunk worker does; see colossal_column_timing.h.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "colossal/colossal_definitions.h"
#include "colossal_column_timing.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

void BM_RaizShaftColumn(benchmark::State& state)
{
    const auto bound = colossal_timing::TimedBound(kSeed, kShapeRaiz, PlanAtFixedSite(kShapeRaiz, kSeed));
    colossal_timing::RunWorstColumn(state, *bound);
}
BENCHMARK(BM_RaizShaftColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
