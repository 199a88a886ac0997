// What the clean-up after carving removes around the ground line of an owned column, and what
// it must never take for debris.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_cleanup.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kGround = 20;

// Stone up to the ground line, air above, every cell's surface height at the ground line;
// one owning plan over the column unless `owned` is false.
struct CleanUpFixture {
    ColossalDefinition definition;
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    ColumnSectionPointers sections{};
    std::array<std::int32_t, 1024> heights{};
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    WorldGenerator generator{7};

    explicit CleanUpFixture(ColossalShape shape, bool ownsColumn = true)
    {
        definition.shape = shape;
        for (int s = 0; s < kColumnSlotCount; ++s) {
            owned[static_cast<std::size_t>(s)] = std::make_unique<ChunkSection>(0, s - 14, 0);
            sections[static_cast<std::size_t>(s)] = owned[static_cast<std::size_t>(s)].get();
        }
        for (std::int32_t z = 0; z < 32; ++z)
            for (std::int32_t x = 0; x < 32; ++x) {
                heights[static_cast<std::size_t>(z * 32 + x)] = kGround;
                for (std::int32_t y = kGround - 60; y <= kGround; ++y)
                    Set(x, y, z, blocks::kStone);
            }
        auto frame = std::make_shared<ColossalPlan>();
        frame->definition = &definition;
        auto plan = std::make_shared<DungeonPlan>();
        plan->definition = &definition;
        plan->colossal = frame;
        const std::int32_t away = ownsColumn ? 0 : 5000;
        plan->minX = away - 100;
        plan->maxX = away + 100;
        plan->minZ = -100;
        plan->maxZ = 100;
        plans.push_back(plan);
    }
    void Set(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id) { SetCarvedBlock(sections, x, y, z, id); }
    BlockId At(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        return owned[static_cast<std::size_t>((y >> 5) + 14)]->blocks[static_cast<std::size_t>(x + 32 * (y & 31) + 1024 * z)];
    }
    // A carved hole: the ground and a few rows below it are gone at (x, z).
    void Dig(std::int32_t x, std::int32_t z)
    {
        for (std::int32_t y = kGround - 5; y <= kGround; ++y)
            Set(x, y, z, blocks::kAir);
    }
    void Run() { CleanUpAfterColossalCarve(generator, plans, 0, 0, sections, -448, 320, heights.data()); }
};

TEST(ColossalCleanUp, PlantsOverCarvedHolesGo)
{
    struct Case {
        const char* what;
        ColossalShape shape;
        BlockId plant;
        BlockId left;
    };
    const Case cases[] = {
        {"flower", kShapeCrater, blocks::kFlowerRed, blocks::kAir},
        {"sea grass, water removed", kShapeCrater, blocks::kSeaGrass, blocks::kAir},
        {"sea grass, water kept", kShapeRaiz, blocks::kSeaGrass, blocks::kWater},
    };
    for (const Case& c : cases) {
        CleanUpFixture f(c.shape);
        f.Dig(10, 10);
        f.Set(10, kGround + 1, 10, c.plant);  // hangs over the hole
        f.Set(12, kGround + 1, 10, c.plant);  // stands on the ground
        f.Run();
        EXPECT_EQ(f.At(10, kGround + 1, 10), c.left) << c.what;
        EXPECT_EQ(f.At(12, kGround + 1, 10), c.plant) << c.what << ": supported";
    }
}

TEST(ColossalCleanUp, LooseBitsGoButNeverTheStructuresOwnBlocks)
{
    CleanUpFixture probe(kShapeCrater);
    struct Case {
        const char* what;
        BlockId block;
        bool removed;
    };
    const Case cases[] = {
        {"dirt", blocks::kDirt, true},
        {"chest", blocks::kChest, false},
        {"ladder", blocks::kLadder, false},
        {"iron bars", blocks::kIronBars, false},
        {"theme work block", probe.definition.blocks.work, false},
        {"mound block", probe.definition.mound.front(), false},
    };
    for (const Case& c : cases) {
        CleanUpFixture f(kShapeCrater);
        f.Dig(10, 10);
        // Next to the hole, floating with air below and on every side.
        f.Set(11, kGround + 3, 10, c.block);
        f.Run();
        EXPECT_EQ(f.At(11, kGround + 3, 10), c.removed ? blocks::kAir : c.block) << c.what;
    }
}

TEST(ColossalCleanUp, EdgeBlocksAndUnownedColumnsStay)
{
    CleanUpFixture edge(kShapeCrater);
    edge.Dig(1, 10);
    edge.Set(0, kGround + 3, 10, blocks::kDirt);  // its outside neighbour counts as solid
    edge.Run();
    EXPECT_EQ(edge.At(0, kGround + 3, 10), blocks::kDirt);

    CleanUpFixture away(kShapeCrater, false);
    away.Dig(10, 10);
    away.Set(10, kGround + 1, 10, blocks::kFlowerRed);
    away.Set(11, kGround + 3, 10, blocks::kDirt);
    away.Run();
    EXPECT_EQ(away.At(10, kGround + 1, 10), blocks::kFlowerRed);
    EXPECT_EQ(away.At(11, kGround + 3, 10), blocks::kDirt);
}

TEST(ColossalCleanUp, TreesOverCarvedGroundGoUnlessTheShapeKeepsThem)
{
    for (const ColossalShape shape : {kShapeCrater, kShapeTaller}) {
        CleanUpFixture f(shape);
        f.Dig(10, 10);
        f.Set(10, kGround - 3, 10, blocks::kWood);  // 3 below the old ground: over carved ground
        f.Set(10, kGround - 8, 10, blocks::kWood);  // deeper: kept
        f.Run();
        EXPECT_EQ(f.At(10, kGround - 3, 10), shape == kShapeTaller ? blocks::kWood : blocks::kAir);
        EXPECT_EQ(f.At(10, kGround - 8, 10), blocks::kWood);
    }
}

}  // namespace
