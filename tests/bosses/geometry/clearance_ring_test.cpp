#include "bosses/geometry/clearance_ring.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../boss_fixture.h"
#include "bosses/geometry/body_frame.h"
#include "core/vector_math.h"

namespace {

using bosses_testing::BossScene;

constexpr float kNear = 1e-4f;

float Degrees(double d) { return static_cast<float>(d * kPiDouble / 180.0); }

void Wall(BossScene& scene, std::int32_t x0, std::int32_t x1, std::int32_t z0, std::int32_t z1)
{
    for (std::int32_t x = x0; x <= x1; ++x) {
        for (std::int32_t z = z0; z <= z1; ++z) {
            for (std::int32_t y = 64; y <= 67; ++y) {
                scene.Put(x, y, z, blocks::kStone);
            }
        }
    }
}

TEST(BossClearanceRing, StoresQuarterBlocksNeverZeroAndCapsAt255)
{
    BossScene scene;
    scene.NewBossSpecies("anillo");
    creatures::Creature& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
    Wall(scene, 1, 1, -2, 2);  // a wall just beside the boss, toward +x
    game::ScanClearanceRing(boss, scene.world, 80.0f);
    EXPECT_EQ(boss.boss.clearanceRing[6], 1) << "against a wall: measured, not 0";
    EXPECT_EQ(boss.boss.clearanceRing[0], 255) << "more than 63.75 blocks free";
    game::ScanClearanceRing(boss, scene.world, 5.0f);
    EXPECT_EQ(boss.boss.clearanceRing[0], 20);
    EXPECT_NEAR(game::ClampToClearance(boss, 0.0f, 3.0f), 3.0f, kNear);
    EXPECT_NEAR(game::ClampToClearance(boss, 0.0f, 9.0f), 5.0f, kNear);
    EXPECT_NEAR(game::ClampToClearance(boss, 90.0f * kRadiansPerDegree, 9.0f), 0.25f, kNear);
}

TEST(BossClearanceRing, ClampReadsTheNearestFifteenDegreeSector)
{
    BossScene scene;
    scene.NewBossSpecies("sectores");
    creatures::Creature& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
    for (std::size_t k = 0; k < 24; ++k) {
        boss.boss.clearanceRing[k] = static_cast<std::uint8_t>(k + 1);  // sector k holds (k + 1) / 4 blocks
    }
    struct Case {
        float angle;
        float distance;
    };
    const Case cases[] = {
        {-0.01f, 0.25f},                  // just below 0 wraps to sector 0
        {Degrees(7.5) - 1e-6f, 0.25f},    // below the half-way mark: sector 0
        {Degrees(7.5), 0.5f},             // on it: sector 1
        {Degrees(353.0), 0.25f},          // rounds up to 24, which is sector 0
        {-90.0f * kRadiansPerDegree, 4.75f},        // sector 18
        {720.0f * kRadiansPerDegree + 30.0f * kRadiansPerDegree, 0.75f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(game::ClampToClearance(boss, c.angle, 100.0f), c.distance, kNear) << c.angle;
    }
    boss.boss.clearanceRing[3] = 0;
    EXPECT_NEAR(game::ClampToClearance(boss, 45.0f * kRadiansPerDegree, 100.0f), 100.0f, kNear) << "0: not measured";
    // An angle that is no number leaves the distance as it is rather than read past the ring.
    EXPECT_NEAR(game::ClampToClearance(boss, std::nanf(""), 7.0f), 7.0f, kNear);
    EXPECT_NEAR(game::ClampToClearance(boss, INFINITY, 7.0f), 7.0f, kNear);
}

TEST(BossClearanceRing, FanRaysSpreadOverTheAngleAndStopAtWalls)
{
    BossScene scene;
    scene.NewBossSpecies("abanico");
    creatures::Creature& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
    game::BossAttack entry;
    entry.count = 3;
    entry.angle = 90.0f;
    entry.radius = 10.0f;
    Vector3 end;
    Vector3 direction;
    EXPECT_FALSE(game::AttackFanRay(boss, entry, 0, 1.0f, 0.0f, end, direction)) << "no strike point";
    boss.attackAnimating = 1;
    boss.leapTarget = {0.5f, 64.0f, 20.5f};
    Wall(scene, -1, 2, 4, 4);  // across the middle ray: its last free step is 3 blocks out
    boss.boss.clearanceRing[3] = 77;
    game::ScanAttackFanClearance(boss, scene.world, entry);
    EXPECT_EQ(boss.boss.clearanceRing[0], 40);
    EXPECT_EQ(boss.boss.clearanceRing[1], 12);
    EXPECT_EQ(boss.boss.clearanceRing[3], 77) << "a fan of three rewrites the first three bytes only";
    struct Case {
        std::int32_t ray;
        float fraction;
        bool exists;
        float reach;
        float heading;  // degrees
    };
    const Case cases[] = {
        {0, 1.0f, true, 10.0f, -45.0f}, {1, 1.0f, true, 3.0f, 0.0f}, {2, 0.5f, true, 6.0f, 45.0f},
        {3, 1.0f, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(game::AttackFanRay(boss, entry, c.ray, c.fraction, 2.0f, end, direction), c.exists) << c.ray;
        if (!c.exists) continue;
        EXPECT_NEAR(game::HorizontalDistance(boss.position, end), c.reach, 1e-3f) << c.ray;
        EXPECT_NEAR(std::atan2(direction.x, direction.z), c.heading * kRadiansPerDegree, 1e-4f) << c.ray;
    }
    // A wall nearer than the minimum distance: the ray does not exist.
    EXPECT_FALSE(game::AttackFanRay(boss, entry, 1, 1.0f, 4.0f, end, direction));
    // A fan of one ray goes straight at the strike point whatever its angle.
    entry.count = 1;
    entry.angle = 170.0f;
    boss.boss.clearanceRing[0] = 0;
    ASSERT_TRUE(game::AttackFanRay(boss, entry, 0, 1.0f, 0.0f, end, direction));
    EXPECT_NEAR(direction.x, 0.0f, kNear);
    EXPECT_NEAR(direction.z, 1.0f, kNear);
}

}  // namespace
