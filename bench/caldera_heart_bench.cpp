// The caldera's costliest column: terrain, surface heights and the caldera's carver on one
// thread, as worst_colossal_column.h times it (median, 99th percentile, the carver's median).
#include "colossal/shapes/caldera.h"
#include "worst_colossal_column.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

// The heart of the volcano: the hall under the rift and its islands, the pit and its rocks, the
// wall, the tunnel with its plug, the heart shaft, the heart chamber, and the lava tube over the
// magma chamber. The column whose carve costs most is timed again and again.
void BM_CalderaHeartColumn(benchmark::State& state)
{
    static const ColossalDefinition definition = worst_column::ShippedOr(kShapeCaldera, 13, 215);
    WorldGenerator generator(kSeed);
    const auto plan = PlanCaldera(generator, definition, 0, 0, 3000, 2000, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    worst_column::Run(state, generator, *plan,
                      {frame.LocalToWorld(0, 0), frame.LocalToWorld(-30, 0), frame.LocalToWorld(30, 0),
                       frame.LocalToWorld(40, 20), frame.LocalToWorld(-65, 0), frame.LocalToWorld(-84, 0),
                       frame.LocalToWorld(0, 84), frame.LocalToWorld(-150, 0), frame.LocalToWorld(-150, 34),
                       frame.LocalToWorld(-118, 0)});
}
BENCHMARK(BM_CalderaHeartColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
