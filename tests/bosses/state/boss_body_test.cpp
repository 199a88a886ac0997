// The boss's body in the world: the ground under a point, the clear line through the
// walk-through blocks and glass, seeing the target, turning toward a point.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/boss_fixture.h"
#include "bosses/state/boss_body.h"

namespace {

using bosses_testing::BossScene;

// Checks how a boss reads the blocks around it and turns its body, using a real block scene whose
// stone floor has its top at y 64. Ground search, clear line and sight take a BossStep and look at
// the world as it is when they are called, so blocks may change between calls on one step. Turning
// writes both the wanted yaw and the current one, and the facing is derived from the current one.
const Vector3 kBossFeet{8.0f, 64.0f, 8.0f};

TEST(BossBody, GroundBelowSkipsWalkThroughBlocksAndRefusesBuriedOrFarPoints)
{
    BossScene scene;
    scene.NewBossSpecies("ogro");
    creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
    scene.Put(3, 64, 3, blocks::kLeaves);
    scene.Put(3, 65, 3, blocks::kTallGrass);
    scene.Put(5, 66, 5, blocks::kPlanks);
    struct Row {
        Vector3 point;
        bool found;
        float height;
    };
    // The height returned is the top of the block found: the floor cell 63 gives 64. The search
    // begins above the point, so from 63.0 the plank in cell 66 wins over the floor and gives 67.
    const Row rows[] = {
        {{2.5f, 64.0f, 2.5f}, true, 64.0f},
        {{3.5f, 64.2f, 3.5f}, true, 64.0f},    // through leaves and grass
        {{2.5f, 71.9f, 2.5f}, true, 64.0f},    // 8 blocks below floor(y)
        {{2.5f, 72.0f, 2.5f}, false, -1.0f},   // 9 below
        {{5.5f, 63.0f, 5.5f}, true, 67.0f},    // a plank 3 above floor(y) is the ground...
        {{2.5f, 59.5f, 2.5f}, false, -1.0f},   // ...but a solid cell 4 above is buried
        {{300.5f, 64.0f, 2.5f}, false, -1.0f}, // no column
    };
    const game::BossStep step = scene.StepOf(boss);
    for (const Row& row : rows) {
        // Starts at -1 so that the refused rows also prove that the output is left untouched.
        float height = -1.0f;
        EXPECT_EQ(game::FindGroundBelow(step, row.point.x, row.point.y, row.point.z, height), row.found)
            << row.point.x << " " << row.point.y;
        EXPECT_EQ(height, row.height) << row.point.x << " " << row.point.y;
    }
}

TEST(BossBody, ClearLinePassesWalkThroughBlocksAndGlassOnly)
{
    struct Row {
        BlockId wall;
        bool clear;
    };
    const Row rows[] = {
        {blocks::kAir, true},     {blocks::kGlass, true},  {blocks::kPineLeaves, true}, {blocks::kWater, true},
        {blocks::kLadder, true},  {blocks::kFire, true},   {blocks::kStone, false},     {blocks::kGlassPane, false},
        {blocks::kPlanks, false}, {blocks::kFence, false},
    };
    for (const Row& row : rows) {
        BossScene scene;
        scene.NewBossSpecies("ogro");
        creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
        // One cell in the middle of the line, which runs along z from 9.5 to 15.5 at the same x
        // and height, so nothing but this block decides the answer.
        scene.Put(8, 65, 12, row.wall);
        const game::BossStep step = scene.StepOf(boss);
        EXPECT_EQ(game::ClearLineBetween(step, {8.5f, 65.5f, 9.5f}, {8.5f, 65.5f, 15.5f}), row.clear) << int(row.wall);
    }
    BossScene scene;
    scene.NewBossSpecies("ogro");
    creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
    // Both ends are inside the stone floor, 0.9 apart, and the line still counts as clear.
    EXPECT_TRUE(game::ClearLineBetween(scene.StepOf(boss), {8.5f, 60.5f, 8.5f}, {8.5f, 60.5f, 9.4f}))
        << "a line under a block long has no sample between its ends";
}

TEST(BossBody, SeesATargetNearOrOverAWallLowerThanItsChest)
{
    BossScene scene;
    scene.NewBossSpecies("ogro");  // height 2.4: the chest is 1.44 up, the head sight 1.2
    creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
    for (std::int32_t x = 0; x <= 16; ++x) scene.Put(x, 64, 13, blocks::kStone);
    const game::BossStep step = scene.StepOf(boss);
    EXPECT_TRUE(game::BossSeesTarget(step, {8.5f, 64.0f, 18.0f})) << "over a one-block wall";
    // The first row of stone ends at 65, below the chest at 65.44; this second one raises the wall
    // to 66 and hides the target.
    for (std::int32_t x = 0; x <= 16; ++x) scene.Put(x, 65, 13, blocks::kStone);
    EXPECT_FALSE(game::BossSeesTarget(step, {8.5f, 64.0f, 18.0f}));
    EXPECT_TRUE(game::BossSeesTarget(step, {8.0f, 64.0f, 11.6f})) << "within reach and 2 it always sees";
}

TEST(BossBody, TurnsTowardAPointAndKeepsItsAimWhenOnTopOfIt)
{
    BossScene scene;
    scene.NewBossSpecies("ogro");
    creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
    const game::BossStep step = scene.StepOf(boss, 0.1f);
    // Toward +x the wanted yaw is a quarter turn. A rate of 4 over 0.1 s covers 1 - e^-0.4 of the
    // way, about 33 %, so the yaw reaches about 0.52.
    const float yaw = game::TurnBossToward(step, kBossFeet + Vector3{5.0f, 0.0f, 0.0f}, 4.0f);
    EXPECT_NEAR(boss.targetYaw, 1.5707963f, 1e-5f);
    EXPECT_NEAR(yaw, 1.5707963f * (1.0f - std::exp(-0.4f)), 1e-4f);
    EXPECT_EQ(boss.view.yaw, yaw);
    // This point is about 0.07 away and would ask for a yaw near 2.36; so close, its direction is
    // ignored and the earlier aim stays.
    game::TurnBossToward(step, kBossFeet + Vector3{0.05f, 0.0f, -0.05f}, 4.0f);
    EXPECT_NEAR(boss.targetYaw, 1.5707963f, 1e-5f);
    const Vector3 facing = game::BossFacing(step);
    EXPECT_NEAR(facing.x, std::sin(boss.view.yaw), 1e-6f);
    EXPECT_NEAR(facing.z, std::cos(boss.view.yaw), 1e-6f);
}

}  // namespace
