// One colossal column as the generator's colossal pass makes it, timed in processor time (a
// busy machine's waits do not count): the terrain with every pass, the structure's carver, then
// the clean-up. For the shape benches that look for their worst column and time it again.
#pragma once

#include <array>
#include <ctime>
#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_cleanup.h"
#include "worldgen/world_generator.h"

struct ColossalColumnTimes {
    double wholeMs = 0.0;
    double colossalMs = 0.0;  // the carver and the clean-up
    double cleanupMs = 0.0;
};

inline double ProcessorMillis() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

inline ColossalColumnTimes TimeColossalColumn(WorldGenerator& generator, const std::shared_ptr<const DungeonPlan>& plan,
                                              std::int32_t cx, std::int32_t cz)
{
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    ColumnSections sections{};
    for (int s = 0; s < kColumnSlotCount; ++s) {
        owned[static_cast<std::size_t>(s)] = std::make_unique<ChunkSection>(cx, s - 14, cz);
        sections[static_cast<std::size_t>(s)] = owned[static_cast<std::size_t>(s)].get();
    }
    const std::vector<std::shared_ptr<const DungeonPlan>> plans = {plan};
    const double start = ProcessorMillis();
    generator.GenerateColumn(cx, cz, sections);
    std::array<std::int32_t, kColumnCellCount> heights{};
    for (std::int32_t z = 0; z < 32; ++z)
        for (std::int32_t x = 0; x < 32; ++x)
            heights[static_cast<std::size_t>(z * 32 + x)] = generator.SampleColumn(cx * 32 + x, cz * 32 + z).height;
    const double terrain = ProcessorMillis();
    CarveColossal(generator, *plan, cx, cz, sections, kCarveLowestY, kCarveTopY, heights.data());
    const double carved = ProcessorMillis();
    CleanUpAfterColossalCarve(generator, plans, cx, cz, sections, kCarveLowestY, kCarveTopY, heights.data());
    const double end = ProcessorMillis();
    // Keep the work from being optimised away.
    volatile std::int32_t keep = sections[14]->nonAirCount;
    (void)keep;
    return {end - start, end - terrain, end - carved};
}
