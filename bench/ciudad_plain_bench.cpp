// The city's costliest column of its plain on one thread: streets, buildings with their windows
// and glowing roofs, leaning towers and their rubble, and the refuges.
#include "colossal/shapes/ciudad.h"
#include "worst_colossal_column.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

void BM_CiudadPlain(benchmark::State& state)
{
    static const ColossalDefinition definition = worst_column::ShippedOr(kShapeCiudad, 14, 224);
    WorldGenerator generator(kSeed);
    const auto plan = PlanCiudad(generator, definition, -1, 0, -2800, 3000, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    std::vector<ColumnCell> candidates;
    for (std::int32_t u = -128; u <= 128; u += 32)
        for (std::int32_t v = -128; v <= 128; v += 32)
            if (const std::int32_t r2 = u * u + v * v; r2 > 80 * 80 && r2 < 140 * 140)
                candidates.push_back(frame.LocalToWorld(u, v));
    candidates.push_back(frame.LocalToWorld(0, 144));
    worst_column::Run(state, generator, *plan, candidates);
}
BENCHMARK(BM_CiudadPlain)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
