// The giants' hall's costliest column on one thread: the glacier over the throne hall's dome,
// the hall of echoes, the stairs, the gate towers and the treasure chamber; terrain, surface
// heights and the jotunn's carver as worst_colossal_column.h times them.
#include "colossal/shapes/jotunn.h"
#include "worst_colossal_column.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

void BM_JotunnColumn(benchmark::State& state)
{
    static const ColossalDefinition definition = worst_column::ShippedOr(kShapeJotunn, 22, 160);
    WorldGenerator generator(kSeed);
    const auto plan = PlanJotunn(generator, definition, 0, 0, 2400, -3000, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    worst_column::Run(state, generator, *plan,
                      {frame.LocalToWorld(100, 0), frame.LocalToWorld(100, 20), frame.LocalToWorld(20, 0),
                       frame.LocalToWorld(-20, 0), frame.LocalToWorld(-56, 0), frame.LocalToWorld(-72, -18),
                       frame.LocalToWorld(65, 0), frame.LocalToWorld(145, 0), frame.LocalToWorld(40, 60)});
}
BENCHMARK(BM_JotunnColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
