// The railway's carved columns over the parts it carves, hashed block by block with the section
// counts: every other column is carved whole with its surface heights, the others a section at
// a time as the deep pass does. A faster carver must leave every block where it was.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/ferrocarril.h"
#include "core/hash.h"
#include "terrain_heights.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

const ColossalDefinition* ShippedRailway()
{
    for (const ColossalDefinition& d : ColossalDefinitions())
        if (d.shape == kShapeFerrocarril)
            return &d;
    return nullptr;
}

std::uint64_t CarvedColumnHash(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                               bool whole, std::uint64_t hash)
{
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    ColumnSectionPointers sections{};
    for (int s = 0; s < kColumnSlotCount; ++s) {
        owned[static_cast<std::size_t>(s)] = std::make_unique<ChunkSection>(cx, s - 14, cz);
        sections[static_cast<std::size_t>(s)] = owned[static_cast<std::size_t>(s)].get();
    }
    const SurfaceHeights heights = GenerateTerrainColumn(generator, cx, cz, sections);
    if (whole) {
        CarveFerrocarril(generator, plan, cx, cz, sections, kCarveLowestY, kCarveTopY, heights.data());
    } else {
        for (std::size_t s = 0; s < sections.size(); ++s) {
            ColumnSectionPointers one{};
            one[s] = sections[s];
            const std::int32_t bottom = kCarveLowestY + 32 * static_cast<std::int32_t>(s);
            CarveFerrocarril(generator, plan, cx, cz, one, bottom, bottom + 32, nullptr);
        }
    }
    for (const auto& section : owned) {
        hash = Fnv1a64(section->blocks.data(), section->blocks.size(), hash);
        hash = Fnv1a64(&section->nonAirCount, sizeof section->nonAirCount, hash);
    }
    return hash;
}

TEST(FerrocarrilColumnHash, EveryColumnOfTheBoxKeepsItsBlocks)
{
    const ColossalDefinition* definition = ShippedRailway();
    ASSERT_NE(definition, nullptr);
    WorldGenerator generator(kSeed);
    const auto plan = PlanFerrocarril(generator, *definition, 0, 0, 4300, -1500, 220, ColossalRollState(kSeed));
    // The columns of the shaft, helix, stations, cavern and chamber, and those of the strip
    // from the portal to the hall; the rest of the box holds nothing but the road's ends.
    const ColossalPlan& frame = *plan->colossal;
    std::uint64_t hash = kFnv64Offset;
    std::int32_t columns = 0;
    for (std::int32_t cz = plan->minZ >> 5; cz <= plan->maxZ >> 5; ++cz)
        for (std::int32_t cx = plan->minX >> 5; cx <= plan->maxX >> 5; ++cx) {
            const LocalPoint centre = frame.WorldToLocal(32.0f * static_cast<float>(cx) + 16.0f,
                                                         32.0f * static_cast<float>(cz) + 16.0f);
            const bool core = std::hypot(centre.u, centre.v) < 150.0f;
            const bool approach = centre.u < 0.0f && std::fabs(centre.v) < 40.0f;
            if (!core && !approach)
                continue;
            hash = CarvedColumnHash(generator, *plan, cx, cz, ((cx + cz) & 1) == 0, hash);
            ++columns;
        }
    EXPECT_EQ(columns, 78);
    EXPECT_EQ(hash, 0xb826cee4c2969621ull) << std::hex << hash;
}

}  // namespace
