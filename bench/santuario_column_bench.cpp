// The flooded sanctuary's costliest column on one thread: the lake over the tilted roof and
// nave, the shaft and the returning stair, the side hall, the repeating corridor, the ink hall
// with its pool and pillars, and the barred way to the straight hall.
#include "colossal/shapes/santuario.h"
#include "worst_colossal_column.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

void BM_SantuarioColumn(benchmark::State& state)
{
    static const ColossalDefinition definition = worst_column::ShippedOr(kShapeSantuario, 21, 150);
    WorldGenerator generator(kSeed);
    const auto plan = PlanSantuario(generator, definition, 0, 0, -2600, 3100, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    // Local x is the design coordinate less 40.
    worst_column::Run(state, generator, *plan,
                      {frame.LocalToWorld(-60, 0), frame.LocalToWorld(-40, 0), frame.LocalToWorld(-18, 0),
                       frame.LocalToWorld(2, 0), frame.LocalToWorld(30, 0), frame.LocalToWorld(50, 16),
                       frame.LocalToWorld(70, 0), frame.LocalToWorld(70, -16), frame.LocalToWorld(105, 0)});
}
BENCHMARK(BM_SantuarioColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
