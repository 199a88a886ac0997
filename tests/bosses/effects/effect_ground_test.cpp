// The ground searches of the attack effects in the stone world of the boss fixture (floor top
// at y 63, so a body stands at 64).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "bosses/boss_fixture.h"
#include "bosses/effects/effect_ground.h"

namespace {

using bosses_testing::BossScene;

// Checks the searches that attack effects use to find ground, clear paths and visible cells, each
// against a few blocks put into the flat world. FindGroundBelow starts two blocks above the given
// height, goes down past air, water and thin plants, and returns the height of the first ground
// block through its last argument. Its result is the block's own y, so a body there stands one
// higher.
TEST(EffectGround, TheGroundUnderWaterIsTheBottomNotTheWater)
{
    BossScene scene;
    for (std::int32_t y = 62; y <= 63; ++y) scene.Put(3, y, 3, blocks::kWater);
    scene.Put(3, 64, 3, blocks::kKelp);
    std::int32_t ground = 0;
    ASSERT_TRUE(game::effects::FindGroundBelow(scene.world, 3, 64, 3, ground));
    EXPECT_EQ(ground, 61);
}

TEST(EffectGround, NoGroundWithinTheSevenBlocksOrAtTheEndsOfTheRange)
{
    BossScene scene;
    std::int32_t ground = -1;
    EXPECT_FALSE(game::effects::FindGroundBelow(scene.world, 0, 70, 0, ground));  // 72 down to 66: air
    // From 67 the search covers 69 down to 63, so the floor is the last block it may look at. From
    // 70 it ends at 66, still in the air.
    EXPECT_TRUE(game::effects::FindGroundBelow(scene.world, 0, 67, 0, ground));
    EXPECT_EQ(ground, 63);
    // Near the ends of the integer range, two above or four below the start would overflow. The
    // search has to report no ground there instead of wrapping round.
    EXPECT_FALSE(game::effects::FindGroundBelow(scene.world, 0, std::numeric_limits<std::int32_t>::max() - 1, 0, ground));
    EXPECT_FALSE(game::effects::FindGroundBelow(scene.world, 0, std::numeric_limits<std::int32_t>::min() + 3, 0, ground));
}

// The flower is passed over and the stone below it counts, while the crop is ground itself and
// gives 64.
TEST(EffectGround, FlowersAreThinButCropsAreGround)
{
    BossScene scene;
    scene.Put(5, 64, 5, blocks::kFlowerRed);
    scene.Put(6, 64, 6, blocks::kCrop);
    std::int32_t ground = 0;
    ASSERT_TRUE(game::effects::FindGroundBelow(scene.world, 5, 65, 5, ground));
    EXPECT_EQ(ground, 63);
    ASSERT_TRUE(game::effects::FindGroundBelow(scene.world, 6, 65, 6, ground));
    EXPECT_EQ(ground, 64);
}

TEST(EffectGround, BeatWindowIsOpenBelowAndClosedAtTheBeat)
{
    struct Case {
        float time;
        bool inside;
    };
    // With the beat at 2.0 and a window of 0.5, times above 1.5 up to and including 2.0 are
    // inside. Windows laid end to end thus hold each time once.
    const Case cases[] = {{2.0f, true}, {1.6f, true}, {1.5f, false}, {2.01f, false}, {0.0f, false}};
    for (const Case& c : cases) EXPECT_EQ(game::InBeatWindow(c.time, 2.0f, 0.5f), c.inside) << c.time;
}

TEST(EffectGround, ClearDistanceStopsBeforeTheFirstBlockAtChestHeight)
{
    BossScene scene;
    // A wall at x 3 one block above the ground: chest height of a body standing at 64 is 65.2.
    scene.Put(3, 65, 0, blocks::kStone);
    const Vector3 from(0.5f, 64.0f, 0.5f);
    const Vector3 east(1.0f, 0.0f, 0.0f);
    // The wall's face is 2.5 away and the answer is 2.0, the last clear step before it. With no
    // wall, 4.2 comes out as 4.0, and 0.4 is too short for a single step.
    EXPECT_FLOAT_EQ(game::ClearDistanceAlong(scene.world, from, east, 10.0f), 2.0f);
    EXPECT_FLOAT_EQ(game::ClearDistanceAlong(scene.world, from, {-1.0f, 0.0f, 0.0f}, 4.2f), 4.0f);
    EXPECT_FLOAT_EQ(game::ClearDistanceAlong(scene.world, from, east, 0.4f), 0.0f);
    EXPECT_FLOAT_EQ(game::ClearDistanceAlong(scene.world, {2.6f, 64.0f, 0.5f}, east, 5.0f), 0.0f);
}

TEST(EffectGround, DustTakesTheGroundsColourOrSand)
{
    BossScene scene;
    scene.Put(1, 63, 1, blocks::kGrass);
    scene.Put(2, 63, 2, blocks::kWater);
    scene.Put(3, 63, 3, blocks::kSeaGrass);
    struct Case {
        Vector3 point;
        BlockId block;
    };
    // The colour comes from the block under the point. Water, sea grass and a point high in the
    // air with no ground near it give sand.
    const Case cases[] = {
        {{0.5f, 64.0f, 0.5f}, blocks::kStone}, {{1.5f, 64.2f, 1.5f}, blocks::kGrass},
        {{2.5f, 64.0f, 2.5f}, blocks::kSand},  {{3.5f, 64.0f, 3.5f}, blocks::kSand},
        {{0.5f, 70.0f, 0.5f}, blocks::kSand},
    };
    for (const Case& c : cases) EXPECT_EQ(game::GroundColourBlock(scene.world, c.point), c.block) << c.point.x;
}

TEST(EffectGround, VisibleCellsKeepTheirOrderAndDropTheHiddenAndTheFar)
{
    BossScene scene;
    // A wall at z 5 between the source and the cells behind it.
    for (std::int32_t x = -2; x <= 2; ++x)
        for (std::int32_t y = 64; y <= 67; ++y) scene.Put(x, y, 5, blocks::kStone);
    // The second cell lies behind the wall. The fourth is in view, but its ground is four blocks
    // below that of the others, too far from the height of 64. The third is seen past the wall's
    // end.
    creatures::GroundCells cells = {{0, 63, 2}, {0, 63, 8}, {4, 63, 3}, {1, 59, 2}, {-3, 63, 1}};
    game::KeepVisibleCells(scene.world, cells, 64.0f, {0.5f, 65.5f, 0.5f});
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].z, 2);
    EXPECT_EQ(cells[1].x, 4);
    EXPECT_EQ(cells[2].x, -3);
}

TEST(EffectGround, GroundPointBelowStandsOnTheBossesGround)
{
    BossScene scene;
    game::CreatureSpecies& species = scene.NewBossSpecies("jefe");
    (void)species;
    creatures::Creature& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
    scene.Put(4, 64, 4, blocks::kStone);
    const Vector3 flat = game::GroundPointBelow(scene.world, boss, 2.5f, 2.5f);
    EXPECT_FLOAT_EQ(flat.y, 64.0f);
    EXPECT_FLOAT_EQ(flat.x, 2.5f);
    // The block placed at y 64 raises the ground there, so the point stands on top of it at 65.
    EXPECT_FLOAT_EQ(game::GroundPointBelow(scene.world, boss, 4.5f, 4.5f).y, 65.0f);
}

}  // namespace
