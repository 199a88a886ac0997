// The nido's costliest column on one thread, through the tower, its ledge, cave, chamber and
// nest: generated whole (terrain, every pass), carved and cleaned up as the generator's colossal
// pass does. Reports the median and 99th percentile of the whole column (processor time) and
// the colossal passes' share of it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "colossal_column_timing.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/nido.h"
#include "step_percentile.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 20261220;
// A site the siting search finds for this seed with the shipped definition.
constexpr std::int32_t kSiteX = -3129;
constexpr std::int32_t kSiteZ = -10182;

const ColossalDefinition* ShippedNido()
{
    for (const ColossalDefinition& d : ColossalDefinitions())
        if (d.shape == kShapeNido)
            return &d;
    return nullptr;
}

// The chunk columns over the tower's axis, its ledge, the needle and the bridge: the one whose
// carve costs most is timed again and again.
void BM_NidoTowerColumn(benchmark::State& state)
{
    const ColossalDefinition* definition = ShippedNido();
    if (definition == nullptr) {
        state.SkipWithError("no shipped nido definition");
        return;
    }
    WorldGenerator generator(kSeed);
    const auto plan = PlanNido(generator, *definition, -1, -2, kSiteX, kSiteZ);
    if (plan == nullptr) {
        state.SkipWithError("the nido does not plan at its site");
        return;
    }
    const ColossalPlan& frame = *plan->colossal;
    const std::vector<ColumnCell> candidates = {frame.LocalToWorld(0, 0),   frame.LocalToWorld(15, 0),
                                                frame.LocalToWorld(-20, 0), frame.LocalToWorld(0, 20),
                                                frame.LocalToWorld(0, -20), frame.LocalToWorld(30, 0),
                                                frame.LocalToWorld(44, 0),  frame.LocalToWorld(-30, 10)};
    std::array<std::int32_t, 2> worst{};
    double worstColossal = -1.0;
    for (const ColumnCell& cell : candidates) {
        const ColossalColumnTimes run = TimeColossalColumn(generator, plan, cell.x >> 5, cell.z >> 5);
        if (run.colossalMs > worstColossal) {
            worstColossal = run.colossalMs;
            worst = {cell.x >> 5, cell.z >> 5};
        }
    }
    std::vector<double> whole;
    std::vector<double> colossal;
    std::vector<double> cleanup;
    for (auto _ : state) {
        const ColossalColumnTimes run = TimeColossalColumn(generator, plan, worst[0], worst[1]);
        whole.push_back(run.wholeMs);
        colossal.push_back(run.colossalMs);
        cleanup.push_back(run.cleanupMs);
    }
    state.counters["median_ms"] = Percentile(whole, 0.5);
    state.counters["p99_ms"] = Percentile(whole, 0.99);
    state.counters["colossal_median_ms"] = Percentile(colossal, 0.5);
    state.counters["cleanup_median_ms"] = Percentile(cleanup, 0.5);
    state.counters["colossal_share"] = Percentile(colossal, 0.5) / std::max(Percentile(whole, 0.5), 1e-9);
}
BENCHMARK(BM_NidoTowerColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
