// The raiz's carved columns, generated whole, carved and tidied as the generator's colossal
// pass does, hashed block by block: a faster carver must leave every block where it was.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_cleanup.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/raiz.h"
#include "terrain_heights.h"
#include "worldgen/world_generator.h"

namespace {

// The hashes below belong to this seed, which also feeds the plan's roll.
constexpr std::int32_t kSeed = 12345;
constexpr std::int32_t kAxis = 16;  // the anchor sits in the middle of column (0, 0)

// Terrain comes first because it yields the surface heights that both the carve and the cleanup
// read; the cleanup then works on the carved blocks. Changing this order would change the hash.
std::uint64_t CarvedColumnHash(WorldGenerator& generator, const std::shared_ptr<const DungeonPlan>& plan,
                               std::int32_t cx, std::int32_t cz)
{
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    ColumnSectionPointers sections{};
    for (int s = 0; s < kColumnSlotCount; ++s) {
        owned[static_cast<std::size_t>(s)] = std::make_unique<ChunkSection>(cx, s - 14, cz);
        sections[static_cast<std::size_t>(s)] = owned[static_cast<std::size_t>(s)].get();
    }
    const SurfaceHeights heights = GenerateTerrainColumn(generator, cx, cz, sections);
    CarveColossal(generator, *plan, cx, cz, sections, kCarveLowestY, kCarveTopY, heights.data());
    CleanUpAfterColossalCarve(generator, {plan}, cx, cz, sections, kCarveLowestY, kCarveTopY, heights.data());
    std::uint64_t hash = 1469598103934665603ull;
    for (const auto& section : owned) {
        // Each block is xored in and the result multiplied, wrapping at 64 bits, so a block's
        // position counts as well as its id.
        for (const BlockId id : section->blocks)
            hash = (hash ^ id) * 1099511628211ull;
        // A carver that leaves the blocks right but miscounts them also changes the hash.
        hash = (hash ^ static_cast<std::uint32_t>(section->nonAirCount)) * 1099511628211ull;
    }
    return hash;
}

TEST(RaizColumnHash, CarvedColumnsKeepEveryBlock)
{
    struct Case {
        const char* what;
        std::int32_t cx, cz;
        std::uint64_t hash;
    };
    // The values cover terrain, carving and cleanup together, so an intended change to any of
    // these needs new ones. A pure speed-up must leave them as they are.
    const std::array<Case, 4> cases = {{
        {"shaft axis", 0, 0, 17134154349469188235ull},
        {"halls and crown", 1, 1, 16668979085377944739ull},
        {"cavern and annex", 3, 0, 12110643642133272176ull},
        {"approach road", -2, 0, 3223234126717041618ull},
    }};
    const ColossalDefinition definition;  // the defaults are the shipped raiz's numbers
    WorldGenerator generator(kSeed);
    const std::shared_ptr<const DungeonPlan> plan =
        PlanRaiz(generator, definition, 0, 0, kAxis, kAxis, 210, ColossalRollState(kSeed));
    for (const Case& c : cases)
        EXPECT_EQ(CarvedColumnHash(generator, plan, c.cx, c.cz), c.hash) << c.what;
}

}  // namespace
