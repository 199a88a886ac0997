// The nido's costliest column on one thread, through the tower, its ledge, cave, chamber and
// nest: generated whole (terrain, every pass), then carved, as worst_colossal_column.h times it.
#include "colossal/shapes/nido.h"
#include "worst_colossal_column.h"

namespace {

constexpr std::int32_t kSeed = 20261220;
// A site the siting search finds for this seed with the shipped definition.
constexpr std::int32_t kSiteX = -3129;
constexpr std::int32_t kSiteZ = -10182;

void BM_NidoTowerColumn(benchmark::State& state)
{
    static const ColossalDefinition definition = worst_column::ShippedOr(kShapeNido, 17, 150);
    WorldGenerator generator(kSeed);
    const auto plan = PlanNido(generator, definition, -1, -2, kSiteX, kSiteZ);
    if (plan == nullptr) {
        state.SkipWithError("the nido does not plan at its site");
        return;
    }
    const ColossalPlan& frame = *plan->colossal;
    worst_column::Run(state, generator, *plan,
                      {frame.LocalToWorld(0, 0), frame.LocalToWorld(15, 0), frame.LocalToWorld(-20, 0),
                       frame.LocalToWorld(0, 20), frame.LocalToWorld(0, -20), frame.LocalToWorld(30, 0),
                       frame.LocalToWorld(44, 0), frame.LocalToWorld(-30, 10)});
}
BENCHMARK(BM_NidoTowerColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
