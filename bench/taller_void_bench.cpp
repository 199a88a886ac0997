// The architect's workshop's costliest column: terrain, then the workshop's carver over the
// void, one thread; median, 99th percentile and the carver's share.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/taller.h"
#include "step_percentile.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

using Clock = std::chrono::steady_clock;

struct CarvedColumn {
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    ColumnSections sections{};
    std::array<std::int32_t, kColumnCellCount> heights{};
    double totalMs = 0.0;
    double carveMs = 0.0;

    // Generates column (cx, cz) with its surface heights, then carves the plan into it.
    CarvedColumn(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz)
    {
        for (int s = 0; s < kColumnSlotCount; ++s) {
            owned[static_cast<std::size_t>(s)] = std::make_unique<ChunkSection>(cx, s - 14, cz);
            sections[static_cast<std::size_t>(s)] = owned[static_cast<std::size_t>(s)].get();
        }
        const Clock::time_point start = Clock::now();
        generator.GenerateColumn(cx, cz, sections);
        for (std::int32_t i = 0; i < kColumnCellCount; ++i)
            heights[static_cast<std::size_t>(i)] = generator.SampleColumn(cx * 32 + i % 32, cz * 32 + i / 32).height;
        const Clock::time_point carving = Clock::now();
        CarveColossal(generator, plan, cx, cz, sections, kCarveLowestY, kCarveTopY, heights.data());
        const Clock::time_point end = Clock::now();
        benchmark::DoNotOptimize(owned[14]->blocks.data());
        totalMs = std::chrono::duration<double, std::milli>(end - start).count();
        carveMs = std::chrono::duration<double, std::milli>(end - carving).count();
    }
};

ColossalDefinition TallerDefinition()
{
    for (const ColossalDefinition& d : ColossalDefinitions())
        if (d.shape == kShapeTaller)
            return d;
    ColossalDefinition d;
    d.shape = kShapeTaller;
    d.site = kSiteValle;
    d.priority = 8;
    d.footprintRadius = 230;
    return d;
}

void BM_TallerVoidColumn(benchmark::State& state)
{
    static const ColossalDefinition definition = TallerDefinition();
    WorldGenerator generator(kSeed);
    const auto plan = PlanTaller(generator, definition, 0, 0, 5200, 3300, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    // The monolith and shaft (two spans), the compasses, the stairwell, the vault and a model.
    std::vector<ColumnCell> candidates = {frame.LocalToWorld(0, 8),    frame.LocalToWorld(0, -4),
                                          frame.LocalToWorld(44, 44),  frame.LocalToWorld(-30, 0),
                                          frame.LocalToWorld(0, 0),    frame.LocalToWorld(-20, 0),
                                          frame.LocalToWorld(200, 200)};
    for (std::int32_t i = 0; i < 6; ++i) {
        const TallerModelPoint m = TallerModelPosition(i);
        candidates.push_back(frame.LocalToWorld(static_cast<std::int32_t>(m.u), static_cast<std::int32_t>(m.v)));
    }
    ColumnCell worst{};
    double worstCarve = -1.0;
    for (const ColumnCell& cell : candidates) {
        const CarvedColumn once(generator, *plan, cell.x >> 5, cell.z >> 5);
        if (once.carveMs > worstCarve) {
            worstCarve = once.carveMs;
            worst = {cell.x >> 5, cell.z >> 5};
        }
    }
    std::vector<double> totals;
    double carveSum = 0.0;
    double totalSum = 0.0;
    for (auto _ : state) {
        const CarvedColumn column(generator, *plan, worst.x, worst.z);
        totals.push_back(column.totalMs);
        carveSum += column.carveMs;
        totalSum += column.totalMs;
    }
    state.counters["median_ms"] = Percentile(totals, 0.5);
    state.counters["p99_ms"] = Percentile(totals, 0.99);
    state.counters["carve_share"] = totalSum > 0.0 ? carveSum / totalSum : 0.0;
}
BENCHMARK(BM_TallerVoidColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
