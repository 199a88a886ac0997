// The canyon's costliest column: terrain, surface heights and the canon's carver on one thread;
// median, 99th percentile and the carver's share of the column.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/canon.h"
#include "step_percentile.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

using Clock = std::chrono::steady_clock;

struct CanonColumnRun {
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    ColumnSections sections{};
    std::array<std::int32_t, kColumnCellCount> heights{};
    double totalMs = 0.0;
    double carveMs = 0.0;

    CanonColumnRun(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz)
    {
        for (int s = 0; s < kColumnSlotCount; ++s) {
            owned[static_cast<std::size_t>(s)] = std::make_unique<ChunkSection>(cx, s - 14, cz);
            sections[static_cast<std::size_t>(s)] = owned[static_cast<std::size_t>(s)].get();
        }
        const Clock::time_point start = Clock::now();
        generator.GenerateColumn(cx, cz, sections);
        for (std::int32_t z = 0; z < 32; ++z)
            for (std::int32_t x = 0; x < 32; ++x)
                heights[static_cast<std::size_t>(z * 32 + x)] = generator.SampleColumn(cx * 32 + x, cz * 32 + z).height;
        const Clock::time_point carve = Clock::now();
        CarveColossal(generator, plan, cx, cz, sections, kCarveLowestY, kCarveTopY, heights.data());
        const Clock::time_point end = Clock::now();
        benchmark::DoNotOptimize(owned[14]->blocks.data());
        totalMs = std::chrono::duration<double, std::milli>(end - start).count();
        carveMs = std::chrono::duration<double, std::milli>(end - carve).count();
    }
};

ColossalDefinition CanonDefinition()
{
    for (const ColossalDefinition& d : ColossalDefinitions())
        if (d.shape == kShapeCanon)
            return d;
    ColossalDefinition d;
    d.shape = kShapeCanon;
    d.priority = 6;
    d.footprintRadius = 225;
    return d;
}

// The anvil with its pillars, stair and vault, a bridge, the menhir's landing, the causeway, the
// ledges and the widest canyon over the bowl: the column whose carve costs most is timed again
// and again.
void BM_CanonAnvilColumn(benchmark::State& state)
{
    static const ColossalDefinition definition = CanonDefinition();
    WorldGenerator generator(kSeed);
    const auto plan = PlanCanon(generator, definition, 0, 0, 6100, 4200, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    const std::vector<ColumnCell> candidates = {
        frame.LocalToWorld(80, 13),   frame.LocalToWorld(100, 13),  frame.LocalToWorld(80, 60),
        frame.LocalToWorld(-40, -9),  frame.LocalToWorld(-30, -7),  frame.LocalToWorld(55, 62),
        frame.LocalToWorld(-115, 80), frame.LocalToWorld(-170, -60), frame.LocalToWorld(0, 0),
        frame.LocalToWorld(-190, 40)};
    std::array<std::int32_t, 2> worst{};
    double worstCarve = -1.0;
    for (const ColumnCell& cell : candidates) {
        const CanonColumnRun run(generator, *plan, cell.x >> 5, cell.z >> 5);
        if (run.carveMs > worstCarve) {
            worstCarve = run.carveMs;
            worst = {cell.x >> 5, cell.z >> 5};
        }
    }
    std::vector<double> totals;
    double carveSum = 0.0;
    double totalSum = 0.0;
    for (auto _ : state) {
        const CanonColumnRun run(generator, *plan, worst[0], worst[1]);
        totals.push_back(run.totalMs);
        carveSum += run.carveMs;
        totalSum += run.totalMs;
    }
    state.counters["median_ms"] = Percentile(totals, 0.5);
    state.counters["p99_ms"] = Percentile(totals, 0.99);
    state.counters["carve_share"] = totalSum > 0.0 ? carveSum / totalSum : 0.0;
}
BENCHMARK(BM_CanonAnvilColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
