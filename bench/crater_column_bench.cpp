// The crater's costliest column: terrain, surface heights and the crater's carver on one
// thread; median, 99th percentile and the carver's share of the column.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/crater.h"
#include "step_percentile.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

using Clock = std::chrono::steady_clock;

// Does all its work in the constructor: it fills one new column, carves it and leaves the two
// times in the fields. The sections array holds plain pointers into owned, so those pointers are
// good for as long as the run itself lives.
struct CraterColumnRun {
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    ColumnSections sections{};
    std::array<std::int32_t, kColumnCellCount> heights{};
    double totalMs = 0.0;
    double carveMs = 0.0;

    CraterColumnRun(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz)
    {
        // Slot s holds the section at height s - 14, so slot 0 is section -14 and slot 14 is
        // section 0, the one handed to DoNotOptimize below. The allocation happens before the
        // clock starts and stays out of both times.
        for (int s = 0; s < kColumnSlotCount; ++s) {
            owned[static_cast<std::size_t>(s)] = std::make_unique<ChunkSection>(cx, s - 14, cz);
            sections[static_cast<std::size_t>(s)] = owned[static_cast<std::size_t>(s)].get();
        }
        const Clock::time_point start = Clock::now();
        generator.GenerateColumn(cx, cz, sections);
        // Heights are stored row by row as z * 32 + x, so cell x = 5, z = 2 goes to index 69.
        // Sampling them ends before the carve time is taken, so it counts towards the total but
        // not towards the carver.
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

// Copies the first crater in the list. Without one it falls back to a default definition with
// shape, priority and radius set, so there is still something to plan.
ColossalDefinition CraterDefinition()
{
    for (const ColossalDefinition& d : ColossalDefinitions())
        if (d.shape == kShapeCrater)
            return d;
    ColossalDefinition d;
    d.shape = kShapeCrater;
    d.priority = 7;
    d.footprintRadius = 224;
    return d;
}

// The shaft, dome, cavern, dais, stair, vault, doorway and a slope's spires: the column whose
// carve costs most is timed again and again.
void BM_CraterShaftColumn(benchmark::State& state)
{
    static const ColossalDefinition definition = CraterDefinition();
    WorldGenerator generator(kSeed);
    const auto plan = PlanCrater(generator, definition, 0, 0, 2700, 1900, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    const std::vector<ColumnCell> candidates = {frame.LocalToWorld(0, 0),    frame.LocalToWorld(8, 0),
                                                frame.LocalToWorld(-12, 0),  frame.LocalToWorld(20, 20),
                                                frame.LocalToWorld(-40, 20), frame.LocalToWorld(60, 0),
                                                frame.LocalToWorld(100, 60), frame.LocalToWorld(-120, -40)};
    std::array<std::int32_t, 2> worst{};
    // Below any real duration, so the first candidate is taken even if its carve measures 0 ms.
    double worstCarve = -1.0;
    for (const ColumnCell& cell : candidates) {
        // The shift by 5 divides by 32 and rounds down, also below zero: cell 2700 lies in column
        // 84, cell -1 in column -1.
        const CraterColumnRun run(generator, *plan, cell.x >> 5, cell.z >> 5);
        if (run.carveMs > worstCarve) {
            worstCarve = run.carveMs;
            worst = {cell.x >> 5, cell.z >> 5};
        }
    }
    std::vector<double> totals;
    double carveSum = 0.0;
    double totalSum = 0.0;
    for (auto _ : state) {
        const CraterColumnRun run(generator, *plan, worst[0], worst[1]);
        totals.push_back(run.totalMs);
        carveSum += run.carveMs;
        totalSum += run.totalMs;
    }
    state.counters["median_ms"] = Percentile(totals, 0.5);
    state.counters["p99_ms"] = Percentile(totals, 0.99);
    // A ratio of sums, so a slow run weighs more than it would in a mean of single shares. The
    // test avoids a division by zero.
    state.counters["carve_share"] = totalSum > 0.0 ? carveSum / totalSum : 0.0;
}
// The fixed count gives the two percentiles 60 samples to rest on.
BENCHMARK(BM_CraterShaftColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
