/*
 * Plays one attack of one boss in a small test world and checks what it leaves behind: the boss's
 * step, duration, yaw and mark, the queued player hits and the log lines. A test first fills in
 * the attack entry and spawns the boss, then StartAttack puts it in step 0 with a chosen duration.
 * From there the stepping helpers carry it to a later step or to the end, aiming at the target
 * they are handed. Players have to be placed before the run, because hits collect in the scene's
 * playerHits as the steps go by.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "bosses/ground/kind_boss_scene.h"
#include "bosses/scripts/one_move_boss.h"
#include "bosses/scripts/script_steps.h"
#include "core/vector_math.h"

namespace {

using bosses_testing::kStep;
using bosses_testing::LogLinesWith;
using scripts_testing::kBossFeet;
using scripts_testing::OneMoveBoss;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

// Attack ids. The same number goes to OneMoveBoss, which builds the entry, and to StartAttack,
// which runs it, so the two must match. An attackId of 0 marks a boss with no attack running.
constexpr std::uint8_t kSolarTrident = 116;
constexpr std::uint8_t kStatuePose = 117;
constexpr std::uint8_t kGoldenRays = 118;
constexpr std::uint8_t kCrushingWhirlpools = 119;

Vector3 AtBearing(float degrees, float distance)
{
    // Bearing 0 is +z and positive degrees turn toward +x, so AtBearing(90, 12) lies 12 blocks to
    // +x. Sine and cosine form a unit vector, so the distance is horizontal and the height stays
    // that of the boss's feet.
    return kBossFeet + Vector3{std::sin(degrees * kRadiansPerDegree), 0.0f, std::cos(degrees * kRadiansPerDegree)} * distance;
}

TEST(PoseidonSolarTrident, TheMarkStopsFollowingForTheLastQuarterOfTheAim)
{
    OneMoveBoss colossus("boss_coloso_del_tridente", kSolarTrident);
    colossus.entry->max = 10.0f;
    creatures::Creature& boss = colossus.Spawn();
    const Vector3 first{0.5f, 64.0f, 8.5f};
    const Vector3 moved{2.5f, 64.0f, 6.5f};
    const Vector3 late{-2.5f, 64.0f, 5.5f};
    // With an aim of 1 s the last quarter begins at 0.75 s. The moved target is fed from 0.5 s to
    // 0.8 s, so the mark has about 0.25 s to follow it before it stops.
    StartAttack(colossus.scene, boss, 0, kSolarTrident, 1.0f);
    // Half way the target moves and the mark follows it; at 0.8 s it moves again, too late.
    for (float t = kStep; t < 0.5f; t += kStep) StepAttack(colossus.scene, boss, first);
    for (float t = 0.5f; t < 0.8f; t += kStep) StepAttack(colossus.scene, boss, moved);
    // Copied after 0.75 s, so this is the mark already at rest. The 0.3 tolerance leaves room for
    // a mark that has not quite reached the target.
    const Vector3 mark = boss.leapTarget;
    EXPECT_NEAR(mark.x, moved.x, 0.3f);
    EXPECT_NEAR(mark.z, moved.z, 0.3f);
    StepUntilStep(colossus.scene, boss, late, 1);
    // Compared exactly: late lies 5 blocks from moved along x, so a mark that still followed even
    // a little would differ from the copy.
    EXPECT_EQ(boss.leapTarget.x, mark.x);
    EXPECT_EQ(boss.leapTarget.z, mark.z);
    EXPECT_NEAR(boss.attackDuration, 0.3f, 1e-5f);
    StepUntilStep(colossus.scene, boss, late, 2);
    EXPECT_NEAR(boss.attackDuration, 0.6f, 1e-5f);
    StepUntilEnd(colossus.scene, boss, late);
    EXPECT_EQ(boss.attackId, 0);
}

TEST(PoseidonStatuePose, BreaksThePoseFacingTheTargetAtOnce)
{
    struct Case {
        const char* where;
        Vector3 target;
        float yaw;
    };
    // Yaw is 0 toward +z and grows toward +x, hence pi for a target behind and -pi/2 for one
    // toward -x. The last target is 0.05 blocks to +x, yet 0 is expected and not pi/2: so close,
    // it gives no direction and the boss keeps its facing.
    const Case cases[] = {
        {"behind", kBossFeet + Vector3{0.0f, 0.0f, -6.0f}, std::numbers::pi_v<float>},
        {"to the right", kBossFeet + Vector3{-6.0f, 0.0f, 0.0f}, -0.5f * std::numbers::pi_v<float>},
        {"on its feet", kBossFeet + Vector3{0.05f, 0.0f, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        OneMoveBoss colossus("boss_coloso_del_tridente", kStatuePose);
        colossus.entry->seconds = 1.0f;
        creatures::Creature& boss = colossus.Spawn();
        StartAttack(colossus.scene, boss, 0, kStatuePose, 0.05f);
        // The target stands straight ahead during the wind-up, so the boss enters the pose facing
        // +z and a later turn can come only from c.target.
        StepUntilStep(colossus.scene, boss, kBossFeet + Vector3{0.0f, 0.0f, 6.0f}, 1);
        EXPECT_NEAR(boss.attackDuration, 1.0f, 1e-5f) << c.where;
        const float posed = boss.Yaw();
        // Stops one step short of the pose's end, since the step that leaves the pose is the one
        // that turns the boss. The 1e-4 absorbs rounding in the summed elapsed time.
        while (boss.attackStep == 1 && boss.attackElapsed + kStep < boss.attackDuration - 1e-4f) {
            StepAttack(colossus.scene, boss, c.target);
            EXPECT_EQ(boss.Yaw(), posed) << c.where << ": a statue does not turn";
        }
        StepUntilStep(colossus.scene, boss, c.target, 2);
        // The remainder wraps the difference into -pi to pi, so a yaw of -pi passes where pi is
        // expected.
        EXPECT_NEAR(std::remainder(boss.Yaw() - c.yaw, 2.0f * std::numbers::pi_v<float>), 0.0f, 1e-4f) << c.where;
        EXPECT_NEAR(boss.attackDuration, 0.6f, 1e-5f) << c.where;
        EXPECT_EQ(boss.attackAnimating, 1) << c.where << ": the trident's fall is marked";
    }
}

// Golden rays at 12 blocks over 1 s, aimed straight ahead: with `angle` 60 the seven rays run
// 10 degrees apart, and a player 12 blocks out on one ray stays 2 blocks from its neighbours.
struct RaysScene {
    OneMoveBoss colossus{"boss_coloso_del_tridente", kGoldenRays};
    // Points at the creature inside this object's own scene, so a copy of a RaysScene would still
    // point at the first one's boss.
    creatures::Creature* boss = nullptr;
    const Vector3 target = AtBearing(0.0f, 12.0f);

    explicit RaysScene(std::uint32_t count)
    {
        colossus.entry->count = count;
        colossus.entry->angle = 60.0f;
        colossus.entry->radius = 12.0f;
        colossus.entry->seconds = 1.0f;
        colossus.entry->damage = 1.1f;
        boss = &colossus.Spawn();
    }
    // The first player becomes the local one and the rest are remote. The list must hold at least
    // one, as front() on an empty vector is undefined.
    void Place(const std::vector<Vector3>& players)
    {
        colossus.scene.PlaceLocalPlayer(players.front());
        for (std::size_t k = 1; k < players.size(); ++k) colossus.scene.AddRemotePlayer(players[k]);
    }
    const std::vector<creatures::PlayerHitEvent>& Run()
    {
        // The returned reference is to the scene's own list, so it is good only while this
        // RaysScene lives.
        StartAttack(colossus.scene, *boss, 0, kGoldenRays, 0.3f);
        StepUntilEnd(colossus.scene, *boss, target);
        return colossus.scene.creatures.playerHits;
    }
};

TEST(PoseidonGoldenRays, OneRayForCountOneAndSevenAtMost)
{
    struct Case {
        std::uint32_t count;
        std::size_t burned;
    };
    // The outer rays of a full fan lie at 30 degrees either side, 15 short of the two outside
    // players. A count of 9 asks for more than seven rays and still burns seven players.
    const Case cases[] = {{1, 1}, {3, 3}, {9, 7}};
    for (const Case& c : cases) {
        RaysScene rays(c.count);
        // One player on each of the seven directions of a full fan, and two outside it.
        std::vector<Vector3> players;
        for (std::int32_t k = -3; k <= 3; ++k) players.push_back(AtBearing(10.0f * static_cast<float>(k), 12.0f));
        players.push_back(AtBearing(-45.0f, 12.0f));
        players.push_back(AtBearing(45.0f, 12.0f));
        rays.Place(players);
        EXPECT_EQ(rays.Run().size(), c.burned) << "count " << c.count;
    }
}

// Many players in a row along one ray: each its own bit, so each is burned once.
TEST(PoseidonGoldenRays, BurnsEveryPlayerInARowOnceWhateverTheirNumber)
{
    RaysScene rays(1);
    std::vector<Vector3> players;
    // They stand 4 to 11 blocks out, inside the ray's 12, so none is missed for being too far.
    for (std::int32_t k = 0; k < 8; ++k) players.push_back(AtBearing(0.0f, 4.0f + static_cast<float>(k)));
    rays.Place(players);
    const auto& hits = rays.Run();
    ASSERT_EQ(hits.size(), players.size());
    for (const creatures::PlayerHitEvent& hit : hits) EXPECT_FLOAT_EQ(hit.damage, 1.1f * rays.boss->stats.damage);
}

TEST(PoseidonGoldenRays, AWallStopsTheRayAndACloseWallLeavesNoFire)
{
    struct Case {
        const char* what;
        std::int32_t wallZ;  // 0: no wall
        Vector3 player;
        bool burned;
    };
    // A wall at block z 7 has its near face 6.5 blocks from the boss, and one at z 3 has it at
    // 2.5. In the last case the player is in front of the wall and still not burned, because a
    // wall that close leaves no ray at all.
    const Case cases[] = {
        {"open ground", 0, AtBearing(0.0f, 9.0f), true},
        {"past a wall at 6.5", 7, AtBearing(0.0f, 9.0f), false},
        {"before a wall at 6.5", 7, AtBearing(0.0f, 5.5f), true},
        {"before a wall at 2.5", 3, AtBearing(0.0f, 2.2f), false},
    };
    for (const Case& c : cases) {
        RaysScene rays(1);
        if (c.wallZ != 0) {
            for (std::int32_t x = -3; x <= 3; ++x) {
                for (std::int32_t y = 64; y <= 68; ++y) rays.colossus.scene.Put(x, y, c.wallZ, blocks::kStone);
            }
        }
        rays.Place({c.player});
        EXPECT_EQ(rays.Run().size(), c.burned ? 1u : 0u) << c.what;
    }
    // Two of the cases miss under the same boss id, so the count is a minimum.
    EXPECT_GE(LogLinesWith("boss_coloso_del_tridente: los rayos dorados no pillan a nadie"), 1u);
}

TEST(PoseidonWhirlpools, TheStampLeavesTheClosingStepToTheWhirlpools)
{
    struct Case {
        float recover;
        float closing;
    };
    // A recover of 0 still gives a closing step of 0.5 s, while 1.2 is taken as it is.
    const Case cases[] = {{0.0f, 0.5f}, {1.2f, 1.2f}};
    for (const Case& c : cases) {
        OneMoveBoss colossus("boss_coloso_del_tridente", kCrushingWhirlpools);
        colossus.entry->recover = c.recover;
        creatures::Creature& boss = colossus.Spawn();
        StartAttack(colossus.scene, boss, 0, kCrushingWhirlpools, 0.4f);
        StepUntilStep(colossus.scene, boss, AtBearing(0.0f, 8.0f), 1);
        EXPECT_NEAR(boss.attackDuration, c.closing, 1e-5f);
        StepUntilEnd(colossus.scene, boss, AtBearing(0.0f, 8.0f));
        EXPECT_EQ(boss.attackId, 0);
        EXPECT_TRUE(colossus.scene.creatures.playerHits.empty());
    }
}

}  // namespace
