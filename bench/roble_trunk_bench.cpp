// The giant oak's costliest column on one thread: the trunk with its spiral stair, hives and
// plug shaft, the buttress roots, the branch with its nest and ladder, the crown, the root den
// under it and the larder beside it.
#include "colossal/shapes/roble.h"
#include "worst_colossal_column.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

void BM_RobleTrunkColumn(benchmark::State& state)
{
    static const ColossalDefinition definition = worst_column::ShippedOr(kShapeRoble, 15, 100);
    WorldGenerator generator(kSeed);
    const auto plan = PlanRoble(generator, definition, 0, 0, 2400, -1800, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    worst_column::Run(state, generator, *plan,
                      {frame.LocalToWorld(0, 0), frame.LocalToWorld(-16, 0), frame.LocalToWorld(16, 0),
                       frame.LocalToWorld(0, 16), frame.LocalToWorld(0, -16), frame.LocalToWorld(24, 24),
                       frame.LocalToWorld(-24, -24), frame.LocalToWorld(44, 0), frame.LocalToWorld(-48, 0)});
}
BENCHMARK(BM_RobleTrunkColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
