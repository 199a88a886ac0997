#include "bosses/geometry/target_points.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../boss_fixture.h"
#include "bosses/geometry/body_frame.h"

namespace {

using bosses_testing::BossScene;

constexpr float kNear = 1e-4f;

struct TargetScene : ::testing::Test {
    BossScene scene;
    game::CreatureSpecies* species = nullptr;
    creatures::Creature* boss = nullptr;

    void SetUp() override
    {
        species = &scene.NewBossSpecies("objetivo");
        species->width = 2.0f;  // body radius 1: the line starts 2 blocks out
        boss = &scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
        boss->attackAnimating = 1;
        boss->leapTarget = {0.5f, 64.0f, 10.5f};
    }
};

TEST_F(TargetScene, LinePointsStartAtTheBodyFrontAndStaySpaced)
{
    Vector3 p;
    const float want[] = {2.0f, 4.6f, 7.2f};
    for (std::int32_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(game::PointOnLineToTarget(*boss, *species, i, 3, p)) << i;
        EXPECT_NEAR(p.z - boss->position.z, want[i], kNear) << i;
        EXPECT_NEAR(p.x, 0.5f, kNear);
    }
    // Ten points on a ten-block line stand 1.5 apart, so the last ones fall past its end.
    ASSERT_TRUE(game::PointOnLineToTarget(*boss, *species, 5, 10, p));
    EXPECT_NEAR(p.z - boss->position.z, 9.5f, kNear);
    EXPECT_FALSE(game::PointOnLineToTarget(*boss, *species, 6, 10, p));
    EXPECT_FALSE(game::PointOnLineToTarget(*boss, *species, 0, 0, p));
    // The height follows the line to a raised target.
    boss->leapTarget = {0.5f, 74.0f, 10.5f};
    ASSERT_TRUE(game::PointOnLineToTarget(*boss, *species, 0, 3, p));
    EXPECT_NEAR(p.y, 66.0f, kNear);
    // A target inside r + 1.5 gives no point; so does a boss with no target marked.
    boss->leapTarget = {0.5f, 64.0f, 2.9f};
    EXPECT_FALSE(game::PointOnLineToTarget(*boss, *species, 0, 1, p));
    boss->leapTarget = {0.5f, 64.0f, 10.5f};
    boss->attackAnimating = 0;
    EXPECT_FALSE(game::PointOnLineToTarget(*boss, *species, 0, 3, p));
}

TEST_F(TargetScene, RowPointsStandAcrossTheLineCentredOnTheTarget)
{
    struct Case {
        std::int32_t i;
        std::int32_t n;
        float x;
    };
    // Facing the target along +z the row runs along x.
    const Case cases[] = {{0, 1, 0.5f}, {0, 0, 0.5f}, {0, 3, -1.3f}, {2, 3, 2.3f}, {1, 2, 1.4f}};
    for (const Case& c : cases) {
        const Vector3 p = game::SpreadPointAroundTarget(*boss, c.i, c.n);
        EXPECT_NEAR(p.x, c.x, kNear) << c.i << " of " << c.n;
        EXPECT_NEAR(p.z, 10.5f, kNear);
    }
    // A target under the boss: the row runs across the facing.
    boss->leapTarget = boss->position;
    boss->view.yaw = 1.5707963f;
    const Vector3 p = game::SpreadPointAroundTarget(*boss, 0, 2);
    EXPECT_NEAR(p.x, 0.5f, kNear);
    EXPECT_NEAR(p.z, 0.5f + 0.9f, kNear);
}

TEST_F(TargetScene, RingsTurnByTheIdsLowBitsAndStayOffTheWalls)
{
    // Ids 3 and 11 share their low three bits, so their rings of four turn alike.
    boss->id = 3;
    const Vector3 a = game::QuadPointAroundTarget(*boss, 4.0f, 1);
    boss->id = 11;
    const Vector3 b = game::QuadPointAroundTarget(*boss, 4.0f, 5);
    EXPECT_NEAR(a.x, b.x, kNear);
    EXPECT_NEAR(a.z, b.z, kNear);
    EXPECT_NEAR(game::HorizontalDistance(a, boss->leapTarget), 4.0f, kNear);
    boss->id = 4;
    EXPECT_GT(game::HorizontalDistance(game::QuadPointAroundTarget(*boss, 4.0f, 1), a), 0.5f);

    game::BossAttack entry;
    entry.radius = 30.0f;
    // Open ground: from at most 12, each of the four probes keeps the ring a block inside
    // the distance it reached.
    EXPECT_NEAR(game::FitRingRadius(*boss, entry, scene.world), 8.0f, kNear);
    // Shut in a pit two blocks wide the ring still keeps 3.5.
    for (std::int32_t x = -2; x <= 3; ++x) {
        for (std::int32_t z = 8; z <= 13; ++z) {
            if (x >= -1 && x <= 2 && z >= 9 && z <= 12) continue;
            for (std::int32_t y = 64; y <= 66; ++y) scene.Put(x, y, z, blocks::kStone);
        }
    }
    EXPECT_NEAR(game::FitRingRadius(*boss, entry, scene.world), 3.5f, kNear);
}

TEST_F(TargetScene, TriadPointsStepBackFromTheWallThatStopsThem)
{
    game::BossAttack entry;
    entry.radius = 20.0f;  // clamped to 8
    boss->id = 0;          // point 0 straight along +z
    Vector3 p = game::TriadPointAroundTarget(*boss, entry, scene.world, 0);
    EXPECT_NEAR(p.z, 10.5f + 7.5f, kNear) << "8 out, then half a block back";
    for (std::int32_t y = 64; y <= 66; ++y) scene.Put(0, y, 14, blocks::kStone);
    p = game::TriadPointAroundTarget(*boss, entry, scene.world, 0);
    EXPECT_NEAR(p.z, 13.0f, kNear) << "stopped at 13.5, half a block back";
    for (std::int32_t y = 64; y <= 66; ++y) scene.Put(0, y, 11, blocks::kStone);
    p = game::TriadPointAroundTarget(*boss, entry, scene.world, 0);
    EXPECT_NEAR(p.z, 10.5f, kNear) << "no way out: the centre itself";
    EXPECT_NEAR(p.y, 64.0f, kNear);
}

}  // namespace
