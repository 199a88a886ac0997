// The den's costliest column: terrain, surface heights and the guarida's carver on one thread,
// as worst_colossal_column.h times it (median, 99th percentile, the carver's median).
#include "colossal/shapes/guarida.h"
#include "worst_colossal_column.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

// The frozen lake with its rune ice, the ice cave, the barred corridor and the lair under the
// cliff, a clearing with the howling stone, and the pine woods along the valley. The column
// whose carve costs most is timed again and again.
void BM_GuaridaColumn(benchmark::State& state)
{
    static const ColossalDefinition definition = worst_column::ShippedOr(kShapeGuarida, 16, 216);
    WorldGenerator generator(kSeed);
    const auto plan = PlanGuarida(generator, definition, 0, 0, 1700, 2900, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    worst_column::Run(state, generator, *plan,
                      {frame.LocalToWorld(0, 80), frame.LocalToWorld(0, 115), frame.LocalToWorld(0, 140),
                       frame.LocalToWorld(0, 155), frame.LocalToWorld(-11, -54), frame.LocalToWorld(40, -80),
                       frame.LocalToWorld(-50, 0), frame.LocalToWorld(60, 100), frame.LocalToWorld(0, -200)});
}
BENCHMARK(BM_GuaridaColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
