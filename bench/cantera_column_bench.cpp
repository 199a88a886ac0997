// The magnet quarry's costliest column on one thread: the columns of the pit floor where the
// iron rods stand and lie, with the benches, the mound and the floating rocks over them.
#include "colossal/shapes/cantera.h"
#include "worst_colossal_column.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

void BM_CanteraRodsColumn(benchmark::State& state)
{
    static const ColossalDefinition definition = worst_column::ShippedOr(kShapeCantera, 19, 100);
    WorldGenerator generator(kSeed);
    const auto plan = PlanCantera(generator, definition, 0, 0, 1800, 2600, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    worst_column::Run(state, generator, *plan,
                      {frame.LocalToWorld(0, 0), frame.LocalToWorld(24, 0), frame.LocalToWorld(-24, 0),
                       frame.LocalToWorld(0, 24), frame.LocalToWorld(0, -24), frame.LocalToWorld(38, 30),
                       frame.LocalToWorld(-38, -30), frame.LocalToWorld(50, -18), frame.LocalToWorld(-76, 0)});
}
BENCHMARK(BM_CanteraRodsColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
