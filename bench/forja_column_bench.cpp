// The forge's costliest column on one thread: the nave's belts and hammers, the gallery, the
// shaft, the domed arena with its anvil, the mould, and the stair with its portal.
#include "colossal/shapes/forja.h"
#include "worst_colossal_column.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

void BM_ForjaColumn(benchmark::State& state)
{
    static const ColossalDefinition definition = worst_column::ShippedOr(kShapeForja, 20, 140);
    WorldGenerator generator(kSeed);
    const auto plan = PlanForja(generator, definition, 0, 0, 3600, 1200, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    worst_column::Run(state, generator, *plan,
                      {frame.LocalToWorld(-80, 0), frame.LocalToWorld(-50, 0), frame.LocalToWorld(-16, 0),
                       frame.LocalToWorld(-16, 16), frame.LocalToWorld(30, 0), frame.LocalToWorld(52, 0),
                       frame.LocalToWorld(78, 0), frame.LocalToWorld(88, 16), frame.LocalToWorld(112, 0)});
}
BENCHMARK(BM_ForjaColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
