// The worst column of the raiz on one thread: the column over the shaft's axis, generated
// whole (terrain, every pass), then carved (crown, halls, shaft, cavern with its mound) and
// tidied by the clean-up, as the generator's colossal pass does. Reports the median and 99th
// percentile of the whole column (processor time), the colossal passes' share of it and the
// clean-up's part of that.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_cleanup.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/raiz.h"
#include "step_percentile.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 12345;
constexpr std::int32_t kAxis = 16;  // the anchor sits in the middle of column (0, 0)

// Processor time of this one-threaded program, so that a busy machine's waits do not count.
double NowMillis() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void BM_RaizShaftColumn(benchmark::State& state)
{
    const ColossalDefinition definition;  // the defaults are the shipped raiz's numbers
    WorldGenerator generator(kSeed);
    const std::shared_ptr<const DungeonPlan> plan =
        PlanRaiz(generator, definition, 0, 0, kAxis, kAxis, 210, ColossalRollState(kSeed));
    const std::vector<std::shared_ptr<const DungeonPlan>> plans = {plan};
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    ColumnSections sections{};
    std::array<std::int32_t, kColumnCellCount> heights{};
    for (std::int32_t z = 0; z < 32; ++z)
        for (std::int32_t x = 0; x < 32; ++x)
            heights[static_cast<std::size_t>(z * 32 + x)] = generator.SampleColumn(x, z).height;
    std::vector<double> whole;
    std::vector<double> colossal;
    std::vector<double> cleanup;
    for (auto _ : state) {
        for (int s = 0; s < kColumnSlotCount; ++s) {
            owned[static_cast<std::size_t>(s)] = std::make_unique<ChunkSection>(0, s - 14, 0);
            sections[static_cast<std::size_t>(s)] = owned[static_cast<std::size_t>(s)].get();
        }
        const double start = NowMillis();
        generator.GenerateColumn(0, 0, sections);
        const double terrain = NowMillis();
        CarveColossal(generator, *plan, 0, 0, sections, kCarveLowestY, kCarveTopY, heights.data());
        const double carved = NowMillis();
        CleanUpAfterColossalCarve(generator, plans, 0, 0, sections, kCarveLowestY, kCarveTopY, heights.data());
        const double end = NowMillis();
        benchmark::DoNotOptimize(sections[14]->nonAirCount);
        whole.push_back(end - start);
        colossal.push_back(end - terrain);
        cleanup.push_back(end - carved);
    }
    state.counters["median_ms"] = Percentile(whole, 0.5);
    state.counters["p99_ms"] = Percentile(whole, 0.99);
    state.counters["colossal_median_ms"] = Percentile(colossal, 0.5);
    state.counters["cleanup_median_ms"] = Percentile(cleanup, 0.5);
    state.counters["colossal_share"] = Percentile(colossal, 0.5) / std::max(Percentile(whole, 0.5), 1e-9);
}
BENCHMARK(BM_RaizShaftColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
