// The temple's costliest column on one thread: the domed hall with its orbs and chains over the
// well, the spiral stair, the crypt and corridor, the nave, the façade's horns and the wings.
#include "colossal/shapes/templo.h"
#include "worst_colossal_column.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

void BM_TemploColumn(benchmark::State& state)
{
    static const ColossalDefinition definition = worst_column::ShippedOr(kShapeTemplo, 11, 120);
    WorldGenerator generator(kSeed);
    const auto plan = PlanTemplo(generator, definition, 0, -1, 1616, -2400, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    worst_column::Run(state, generator, *plan,
                      {frame.LocalToWorld(0, 0), frame.LocalToWorld(-16, -16), frame.LocalToWorld(8, 0),
                       frame.LocalToWorld(38, 0), frame.LocalToWorld(-40, 0), frame.LocalToWorld(-80, 12),
                       frame.LocalToWorld(-80, -12), frame.LocalToWorld(0, -50), frame.LocalToWorld(50, 0),
                       frame.LocalToWorld(-40, -40)});
}
BENCHMARK(BM_TemploColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
