#include "creatures/ai/world_traces.h"

#include <gtest/gtest.h>

#include "world/world.h"
#include "world/world_fixture.h"

namespace creatures {
namespace {

using world_testing::AddColumn;
using world_testing::PutBlock;

// One loaded column with a stone floor up to y 63 (standing height 64) and a few walls at z 10.
struct TraceScene : ::testing::Test {
    World world;

    void SetUp() override
    {
        AddColumn(world, 0, 0, [](std::int32_t y) {
            return y <= 63 ? blocks::kStone : blocks::kAir;
        });
        for (std::int32_t y = 64; y <= 66; ++y) {
            PutBlock(world, 2, y, 10, blocks::kGlass);
            PutBlock(world, 4, y, 10, blocks::kGlassPane);
            PutBlock(world, 6, y, 10, blocks::kLeaves);
            PutBlock(world, 8, y, 10, blocks::kStone);
        }
    }
};

TEST_F(TraceScene, SightPassesGlassOnly)
{
    struct Case {
        float x;
        bool seen;
    };
    const Case cases[] = {{2.5f, true}, {4.5f, false}, {6.5f, false}, {8.5f, false}, {10.5f, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(HasLineOfSight(world, {c.x, 65.5f, 7.5f}, {c.x, 65.5f, 13.5f}), c.seen) << c.x;
    }
    // Closer than a block nothing between the ends is tested, even inside the wall.
    EXPECT_TRUE(HasLineOfSight(world, {8.5f, 65.5f, 10.1f}, {8.5f, 65.5f, 11.0f}));
}

TEST_F(TraceScene, WalkStopsBeforeAWallAndSkipsTinySteps)
{
    const Vector3 tiny{8.5f, 64.0f, 10.005f};
    const Vector3 same = TraceWalkXZ(world, {8.5f, 64.0f, 10.0f}, tiny);
    EXPECT_FLOAT_EQ(same.z, tiny.z);
    const Vector3 stopped = TraceWalkXZ(world, {8.5f, 64.0f, 7.5f}, {8.5f, 70.0f, 13.5f});
    EXPECT_FLOAT_EQ(stopped.z, 9.5f);
    EXPECT_FLOAT_EQ(stopped.y, 70.0f);
    const Vector3 open = TraceWalkXZ(world, {12.5f, 64.0f, 7.5f}, {12.5f, 64.0f, 13.5f});
    EXPECT_FLOAT_EQ(open.z, 13.5f);
}

TEST_F(TraceScene, StandingHeights)
{
    // On the floor from above, from inside the rock to its first pocket, and the surface
    // above a drop deeper than the search.
    PutBlock(world, 20, 50, 20, blocks::kAir);
    struct Case {
        float x;
        float y;
        float z;
        float expected;
    };
    const Case cases[] = {
        {12.5f, 63.5f, 12.5f, 64.0f},  // inside the top block: first open cell above
        {12.5f, 80.0f, 12.5f, 64.0f},  // above the surface
        {20.5f, 45.0f, 20.5f, 50.0f},  // from the rock up into the pocket
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(FindStandingHeight(world, c.x, c.z, c.y), c.expected) << c.y;
    }
    for (std::int32_t y = -200; y <= 63; ++y) {
        PutBlock(world, 25, y, 25, blocks::kAir);
    }
    PutBlock(world, 25, 80, 25, blocks::kStone);
    ASSERT_EQ(world.GetSurfaceY(25, 25), 81);
    EXPECT_FLOAT_EQ(FindStandingHeight(world, 25.5f, 25.5f, 75.0f), 81.0f);
}

TEST_F(TraceScene, ClearanceNeverStoresZero)
{
    // A walker inside a wall block is blocked at its first step in every direction.
    for (std::int32_t x = 14; x <= 16; ++x) {
        for (std::int32_t z = 14; z <= 16; ++z) {
            PutBlock(world, x, 65, z, blocks::kStone);
        }
    }
    std::array<std::uint8_t, 24> boxed{};
    RadialClearance24(world, {15.5f, 64.0f, 15.5f}, 6.0f, boxed);
    for (std::uint8_t value : boxed) {
        EXPECT_EQ(value, 1);
    }
    std::array<std::uint8_t, 24> open{};
    RadialClearance24(world, {24.5f, 64.0f, 24.5f}, 6.0f, open);
    EXPECT_EQ(open[0], 24);  // 6 blocks in quarter blocks
}

TEST_F(TraceScene, BoxesAndLeapsAgainstWalls)
{
    EXPECT_TRUE(BoxIsFree(world, {12.5f, 64.0f, 12.5f}, 0.8f, 1.8f));
    EXPECT_FALSE(BoxIsFree(world, {8.5f, 64.0f, 10.5f}, 0.8f, 1.8f));
    EXPECT_FALSE(BoxIsFree(world, {12.5f, 63.0f, 12.5f}, 0.8f, 1.8f));

    Vector3 target{12.5f, 64.0f, 16.5f};
    EXPECT_FALSE(LeapArcClear(world, {12.5f, 64.0f, 12.5f}, target, 1.0f, 0.2f, 0.8f, 1.8f));
    EXPECT_FLOAT_EQ(target.z, 16.5f);

    // A leap through the stone wall lands before it on the floor.
    for (std::int32_t x = 7; x <= 10; ++x) {
        for (std::int32_t y = 64; y <= 80; ++y) {
            PutBlock(world, x, y, 10, blocks::kStone);
        }
    }
    target = {8.5f, 64.0f, 13.5f};
    EXPECT_TRUE(LeapArcClear(world, {8.5f, 64.0f, 6.5f}, target, 1.0f, 0.2f, 0.8f, 1.8f));
    EXPECT_LT(target.z, 10.0f);
    EXPECT_FLOAT_EQ(target.y, 64.0f);
}

TEST(BlockClasses, SoftGroundAndWater)
{
    EXPECT_TRUE(IsSoftGround(blocks::kMud));
    EXPECT_TRUE(IsSoftGround(blocks::kPaleGrass));
    EXPECT_FALSE(IsSoftGround(blocks::kStone));
    EXPECT_TRUE(IsWaterCell(blocks::kKelp));
    EXPECT_FALSE(IsWaterCell(blocks::kAir));
    EXPECT_TRUE(IsOpenBlock(blocks::kLeaves));
    EXPECT_FALSE(IsSeeThroughBlock(blocks::kLeaves));
}

}  // namespace
}  // namespace creatures
