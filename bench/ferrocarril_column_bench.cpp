// The mountain railway's costliest column: terrain, surface heights, the railway's carver and
// the clean-up after it on one thread; median, 99th percentile and the two colossal passes'
// shares of the column.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_cleanup.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/ferrocarril.h"
#include "step_percentile.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

using Clock = std::chrono::steady_clock;

struct RailColumnRun {
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    ColumnSections sections{};
    std::array<std::int32_t, kColumnCellCount> heights{};
    double totalMs = 0.0;
    double carveMs = 0.0;
    double cleanUpMs = 0.0;

    RailColumnRun(WorldGenerator& generator, const std::shared_ptr<const DungeonPlan>& plan, std::int32_t cx,
                  std::int32_t cz)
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
        CarveColossal(generator, *plan, cx, cz, sections, kCarveLowestY, kCarveTopY, heights.data());
        const Clock::time_point cleanUp = Clock::now();
        CleanUpAfterColossalCarve(generator, {plan}, cx, cz, sections, kCarveLowestY, kCarveTopY, heights.data());
        const Clock::time_point end = Clock::now();
        benchmark::DoNotOptimize(owned[14]->blocks.data());
        totalMs = std::chrono::duration<double, std::milli>(end - start).count();
        carveMs = std::chrono::duration<double, std::milli>(cleanUp - carve).count();
        cleanUpMs = std::chrono::duration<double, std::milli>(end - cleanUp).count();
    }
};

ColossalDefinition RailDefinition()
{
    for (const ColossalDefinition& d : ColossalDefinitions())
        if (d.shape == kShapeFerrocarril)
            return d;
    ColossalDefinition d;
    d.shape = kShapeFerrocarril;
    d.priority = 4;
    d.footprintRadius = 240;
    return d;
}

// The helix with its six turns, the stations, the ribs' windows, the shaft and the descent: the
// chunk column whose carve costs most is timed again and again.
void BM_FerrocarrilHelixColumn(benchmark::State& state)
{
    static const ColossalDefinition definition = RailDefinition();
    WorldGenerator generator(kSeed);
    const auto plan = PlanFerrocarril(generator, definition, 0, 0, 4300, -1500, 220, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    std::vector<ColumnCell> candidates = {frame.LocalToWorld(0, 0), frame.LocalToWorld(-60, -40),
                                          frame.LocalToWorld(-33, -51), frame.LocalToWorld(-60, 0)};
    for (std::int32_t k = 0; k < 16; ++k) {
        const float a = 6.2831853f * static_cast<float>(k) / 16.0f;
        candidates.push_back(frame.LocalToWorld(static_cast<std::int32_t>(std::floor(52.0f * std::cos(a))),
                                                static_cast<std::int32_t>(std::floor(52.0f * std::sin(a)))));
    }
    std::array<std::int32_t, 2> worst{};
    double worstCarve = -1.0;
    for (const ColumnCell& cell : candidates) {
        const RailColumnRun run(generator, plan, cell.x >> 5, cell.z >> 5);
        if (run.carveMs > worstCarve) {
            worstCarve = run.carveMs;
            worst = {cell.x >> 5, cell.z >> 5};
        }
    }
    std::vector<double> totals;
    double carveSum = 0.0;
    double cleanUpSum = 0.0;
    double totalSum = 0.0;
    for (auto _ : state) {
        const RailColumnRun run(generator, plan, worst[0], worst[1]);
        totals.push_back(run.totalMs);
        carveSum += run.carveMs;
        cleanUpSum += run.cleanUpMs;
        totalSum += run.totalMs;
    }
    state.counters["median_ms"] = Percentile(totals, 0.5);
    state.counters["p99_ms"] = Percentile(totals, 0.99);
    state.counters["carve_share"] = totalSum > 0.0 ? carveSum / totalSum : 0.0;
    state.counters["cleanup_share"] = totalSum > 0.0 ? cleanUpSum / totalSum : 0.0;
}
BENCHMARK(BM_FerrocarrilHelixColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
