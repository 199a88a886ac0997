// The canyon's costliest column: terrain, surface heights and the canon's carver on one thread,
// as worst_colossal_column.h times it (median, 99th percentile, the carver's median).
#include "colossal/shapes/canon.h"
#include "worst_colossal_column.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

// The anvil with its pillars, stair and vault, a bridge, the menhir's landing, the causeway, the
// ledges and the widest canyon over the bowl: the column whose carve costs most is timed again
// and again.
void BM_CanonAnvilColumn(benchmark::State& state)
{
    static const ColossalDefinition definition = worst_column::ShippedOr(kShapeCanon, 6, 225);
    WorldGenerator generator(kSeed);
    const auto plan = PlanCanon(generator, definition, 0, 0, 6100, 4200, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    worst_column::Run(state, generator, *plan,
                      {frame.LocalToWorld(80, 13), frame.LocalToWorld(100, 13), frame.LocalToWorld(80, 60),
                       frame.LocalToWorld(-40, -9), frame.LocalToWorld(-30, -7), frame.LocalToWorld(55, 62),
                       frame.LocalToWorld(-115, 80), frame.LocalToWorld(-170, -60), frame.LocalToWorld(0, 0),
                       frame.LocalToWorld(-190, 40)});
}
BENCHMARK(BM_CanonAnvilColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
