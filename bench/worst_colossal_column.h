// The worst column of one colossal structure on one thread: of a few candidate columns, the one
// whose carve costs most, then generated whole (terrain, every pass) and carved again and again.
// Processor time, so a busy machine's waits do not count; reports the whole column's median and
// 99th percentile and the carver's share.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "step_percentile.h"
#include "worldgen/world_generator.h"

namespace worst_column {

inline double ProcessorMillis() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

struct Timing {
    double total = 0.0;
    double carve = 0.0;
};

inline Timing GenerateAndCarve(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz)
{
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    ColumnSectionPointers sections{};
    for (int s = 0; s < kColumnSlotCount; ++s) {
        owned[static_cast<std::size_t>(s)] = std::make_unique<ChunkSection>(cx, s - 14, cz);
        sections[static_cast<std::size_t>(s)] = owned[static_cast<std::size_t>(s)].get();
    }
    std::array<std::int32_t, kColumnCellCount> heights{};
    const double start = ProcessorMillis();
    generator.GenerateColumn(cx, cz, sections);
    for (std::int32_t z = 0; z < 32; ++z)
        for (std::int32_t x = 0; x < 32; ++x)
            heights[static_cast<std::size_t>(z * 32 + x)] = generator.SampleColumn(cx * 32 + x, cz * 32 + z).height;
    const double carving = ProcessorMillis();
    CarveColossal(generator, plan, cx, cz, sections, kCarveLowestY, kCarveTopY, heights.data());
    const double end = ProcessorMillis();
    benchmark::DoNotOptimize(owned[14]->blocks.data());
    return {end - start, end - carving};
}

inline void Run(benchmark::State& state, WorldGenerator& generator, const DungeonPlan& plan,
                const std::vector<ColumnCell>& candidates)
{
    std::array<std::int32_t, 2> worst{};
    double worstCarve = -1.0;
    for (const ColumnCell& cell : candidates) {
        const Timing t = GenerateAndCarve(generator, plan, cell.x >> 5, cell.z >> 5);
        if (t.carve > worstCarve) {
            worstCarve = t.carve;
            worst = {cell.x >> 5, cell.z >> 5};
        }
    }
    std::vector<double> totals;
    std::vector<double> carves;
    for (auto _ : state) {
        const Timing t = GenerateAndCarve(generator, plan, worst[0], worst[1]);
        totals.push_back(t.total);
        carves.push_back(t.carve);
    }
    state.counters["median_ms"] = Percentile(totals, 0.5);
    state.counters["p99_ms"] = Percentile(totals, 0.99);
    state.counters["carve_median_ms"] = Percentile(carves, 0.5);
}

// The shipped definition of the shape, or a bare one of that shape when the content is not found.
inline ColossalDefinition ShippedOr(ColossalShape shape, std::int32_t priority, std::int32_t footprint)
{
    for (const ColossalDefinition& d : ColossalDefinitions())
        if (d.shape == shape)
            return d;
    ColossalDefinition d;
    d.shape = shape;
    d.priority = priority;
    d.footprintRadius = footprint;
    return d;
}

}  // namespace worst_column
