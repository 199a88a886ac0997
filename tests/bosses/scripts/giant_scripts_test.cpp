/*
 * Runs six attacks of one large boss and checks their length, their aim, the area they strike and
 * the landing point of a throw. StepUntilStep halts a script at a given step so that passing
 * state, such as the settled yaw or the length of a phase, can be read, while StepUntilEnd plays
 * it out. Hits are matched to players by position through HitsOn, so players sharing a scene must
 * stand well apart or one could be credited with another's hit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "bosses/geometry/geometry_parts.h"
#include "bosses/scripts/dungeon_script_checks.h"
#include "bosses/state/boss_probes.h"
#include "world/block_ids.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kStep;
using scripts_testing::HitsOn;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

constexpr std::uint8_t kSmash = 29;
constexpr std::uint8_t kSweep = 30;
constexpr std::uint8_t kStomp = 31;
constexpr std::uint8_t kBoulder = 32;
constexpr std::uint8_t kSpikes = 33;
constexpr std::uint8_t kExhaust = 34;

const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};

TEST(GiantScripts, EveryAttackEndsByItsTimeAndLeavesTheGiantWhereItStood)
{
    // The sums give 4.7, 2.2, 1.9, 2.2, 3.3 and 4.5 s. Every attack gets the same seconds and
    // radius, so the rows without a 2.5 also show that the sweep, the stomp and the boulder do not
    // stretch with them.
    struct Case {
        std::uint8_t id;
        float seconds;  // the whole attack, wind-up 1 s
    };
    // seconds 2.5, radius 8.5: the smash pauses 2.5 s, the spikes race out for 1.5 s.
    const Case cases[] = {{kSmash, 1.0f + 0.3f + 2.5f + 0.9f}, {kSweep, 1.0f + 0.5f + 0.7f},
                          {kStomp, 1.0f + 0.3f + 0.6f},          {kBoulder, 1.0f + 0.6f + 0.6f},
                          {kSpikes, 1.0f + 1.5f + 0.8f},         {kExhaust, 1.0f + 2.5f + 1.0f}};
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_rey_escarcha");
        auto& entry = BossScene::AddAttack(species, c.id);
        entry.seconds = 2.5f;
        entry.radius = 8.5f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        // Off to the side at 45 degrees: the boss has to turn, yet its feet must not leave the
        // spot.
        const Vector3 target{6.5f, 64.0f, 6.5f};
        scene.PlaceLocalPlayer(target);
        StartAttack(scene, boss, 0, c.id, 1.0f);
        const int steps = StepUntilEnd(scene, boss, target);
        EXPECT_NEAR(static_cast<float>(steps) * kStep, c.seconds, 4.5f * kStep) << "attack " << int{c.id};
        EXPECT_NEAR(boss.position.x, kBossFeet.x, 1e-3f) << "attack " << int{c.id};
        EXPECT_NEAR(boss.position.z, kBossFeet.z, 1e-3f) << "attack " << int{c.id};
    }
}

TEST(SmashScript, AimsTheClubSideAtTheTargetAndStunsWhereTheClubLands)
{
    struct Case {
        bool club;
        float yaw;  // where the aim settles, target straight ahead 4 blocks away
    };
    // A club arm 20 voxels to the side (voxel 0.1, size 1): o = 2, asin(2 / 4) is 30 degrees.
    const Case cases[] = {{false, 0.0f}, {true, -0.5235988f}};
    // With the club the boss turns 30 degrees aside, so that the line ahead of the club, not of
    // its chest, runs through the target. Club at 2 * (0.87, 0.5) plus 3.46 blocks along (-0.5,
    // 0.87) gives (0, 4), the target.
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_rey_escarcha");
        if (c.club) bosses_testing::AddBonePart(species, game::BoneId::kHandR, {20.0f, 10.0f, 0.0f});
        auto& entry = BossScene::AddAttack(species, kSmash);
        entry.radius = 1.5f;
        entry.stun = 1.8f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        const Vector3 target{0.5f, 64.0f, 4.5f};
        scene.PlaceLocalPlayer(target);
        // A wind-up of 6 s leaves the turn ample time to settle before the yaw is compared.
        StartAttack(scene, boss, 0, kSmash, 6.0f);
        StepUntilStep(scene, boss, target, 1);
        EXPECT_NEAR(boss.Yaw(), c.yaw, 0.01f) << (c.club ? "club" : "no club");
        // With the wanted yaw equal to the actual one, no turn is left over that could shift the
        // landing point worked out below.
        EXPECT_FLOAT_EQ(boss.targetYaw, boss.Yaw());
        if (!c.club) continue;
        // The club lands 1.3 voxel-heights of the arm ahead and the arm's x to the side.
        const float yaw = boss.Yaw();
        // At a yaw of -0.52 this comes to about 1.08 blocks along x and 2.13 along z from the
        // feet.
        const Vector3 landing = kBossFeet + Vector3{std::sin(yaw), 0.0f, std::cos(yaw)} * 1.3f +
                                Vector3{std::cos(yaw), 0.0f, -std::sin(yaw)} * 2.0f;
        // Placed only now, because the landing point depends on the settled yaw. One player stands
        // right on it, the other 1.7 blocks aside, just past the radius of 1.5.
        scene.creatures.remotePlayers = {landing, landing + Vector3{1.7f, 0.0f, 0.0f}};
        StepUntilStep(scene, boss, target, 2);
        const auto hits = HitsOn(scene, landing);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].sideEffect, 14);
        EXPECT_FLOAT_EQ(hits[0].sideEffectSeconds, 1.8f);
        EXPECT_TRUE(HitsOn(scene, landing + Vector3{1.7f, 0.0f, 0.0f}).empty());
    }
}

TEST(SpikesScript, AtMostFiveRowsEachPlayerStruckOnceAndShortSpikesStayAtTheirFront)
{
    // Players 5 blocks out at 0.64 and 0.96 radians from the facing: the outer rows of five
    // lie at ±0.64, of three at ±0.32.
    struct Case {
        std::uint32_t count;
        bool reachesOuter;
    };
    // Rows lie 0.32 radians apart. The count of 9 is there for the cap: with seven rows or more,
    // one would run at 0.96 and strike the widest player.
    const Case cases[] = {{3, false}, {5, true}, {9, true}};
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_rey_escarcha");
        auto& entry = BossScene::AddAttack(species, kSpikes);
        entry.count = c.count;
        entry.radius = 8.0f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        // At 3 blocks out the rows are still less than a block apart, so several pass over this
        // player. At 5 blocks the gap is about 1.6, enough for a player to stand between a row and
        // the next place for one.
        const Vector3 ahead = kBossFeet + Vector3{0.0f, 0.0f, 3.0f};
        const Vector3 outer = kBossFeet + Vector3{5.0f * std::sin(0.64f), 0.0f, 5.0f * std::cos(0.64f)};
        const Vector3 wider = kBossFeet + Vector3{5.0f * std::sin(0.96f), 0.0f, 5.0f * std::cos(0.96f)};
        scene.PlaceLocalPlayer(ahead);
        scene.AddRemotePlayer(outer);
        scene.AddRemotePlayer(wider);
        StartAttack(scene, boss, 0, kSpikes, 0.5f);
        StepUntilEnd(scene, boss, ahead);
        EXPECT_EQ(HitsOn(scene, ahead).size(), 1u) << "three rows reach it, one strikes; count " << c.count;
        EXPECT_EQ(HitsOn(scene, outer).size(), c.reachesOuter ? 1u : 0u) << "count " << c.count;
        EXPECT_TRUE(HitsOn(scene, wider).empty()) << "count " << c.count;
    }

    struct Length {
        float radius;
        float seconds;
    };
    // Radii 2.5 and 14.5, with the 8.5 of the timing test, fit one line: 1, 1.5 and 2 s, a twelfth
    // of a second per block past 2.5. At 2.0 the line would fall below 1 s, and the time is held
    // at 1.
    for (const Length& l : {Length{2.0f, 1.0f}, Length{2.5f, 1.0f}, Length{14.5f, 2.0f}}) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_rey_escarcha");
        BossScene::AddAttack(species, kSpikes).radius = l.radius;
        auto& boss = scene.AddBoss(0, kBossFeet);
        StartAttack(scene, boss, 0, kSpikes, 0.5f);
        // No player is needed here; the phase length can be read as soon as step 1 has begun.
        StepUntilStep(scene, boss, kBossFeet + Vector3{0.0f, 0.0f, 9.0f}, 1);
        EXPECT_FLOAT_EQ(boss.attackDuration, l.seconds) << "radius " << l.radius;
    }
}

TEST(StompScript, ReachesPlayersUpTo1Point5AboveAndDown2Point5BelowItsFeet)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_rey_escarcha");
    auto& entry = BossScene::AddAttack(species, kStomp);
    // For this attack the height becomes the side effect's seconds, as the check at the end shows;
    // it does not widen the vertical reach.
    entry.height = 7.0f;
    auto& boss = scene.AddBoss(0, kBossFeet);
    struct Case {
        float dy;
        bool hit;
    };
    const Case cases[] = {{1.4f, true}, {1.6f, false}, {-2.4f, true}, {-2.6f, false}};
    // Each 2 blocks out on its own side.
    const Vector3 feet[] = {kBossFeet + Vector3{2.0f, cases[0].dy, 0.0f}, kBossFeet + Vector3{-2.0f, cases[1].dy, 0.0f},
                            kBossFeet + Vector3{0.0f, cases[2].dy, 2.0f}, kBossFeet + Vector3{0.0f, cases[3].dy, -2.0f}};
    // One scene serves all four heights: the players stand on four sides, about 2.8 blocks or more
    // apart, so HitsOn cannot mix them up.
    scene.PlaceLocalPlayer(feet[0]);
    for (std::size_t i = 1; i < 4; ++i) scene.AddRemotePlayer(feet[i]);
    StartAttack(scene, boss, 0, kStomp, 0.4f);
    StepUntilEnd(scene, boss, feet[0]);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto hits = HitsOn(scene, feet[i]);
        EXPECT_EQ(hits.size(), cases[i].hit ? 1u : 0u) << "dy " << cases[i].dy;
        for (const auto& hit : hits) {
            EXPECT_EQ(hit.sideEffect, 13);
            EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 7.0f);
        }
    }
}

TEST(IceBlockScript, ThrowsOntoTheGroundUnderTheTargetAndTakesTheMarkerDownAfterHalfASecond)
{
    scripts_testing::SwitchBossProbeOn();
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_rey_escarcha");
    BossScene::AddAttack(species, kBoulder);
    // Two blocks on the floor make a pillar whose top is at y 66. The target hovers at 66.3, and
    // the landing point must drop to the 66.0 under it.
    scene.Put(3, 64, 8, blocks::kStone);
    scene.Put(3, 65, 8, blocks::kStone);
    auto& boss = scene.AddBoss(0, kBossFeet);
    const Vector3 target{3.5f, 66.3f, 8.5f};  // jumping on a pillar
    scene.PlaceLocalPlayer(target);
    StartAttack(scene, boss, 0, kBoulder, 0.5f);
    StepUntilStep(scene, boss, target, 1);
    ASSERT_EQ(boss.attackAnimating, 1);
    EXPECT_FLOAT_EQ(boss.leapStart.z, kBossFeet.z);
    EXPECT_FLOAT_EQ(boss.leapTarget.x, 3.5f);
    EXPECT_FLOAT_EQ(boss.leapTarget.y, 66.0f);
    EXPECT_FLOAT_EQ(boss.leapTarget.z, 8.5f);
    if (game::IsBossProbeOn()) {
        // The landing point (3.5, 66, 8.5) is logged without decimals, and exact halves go to the
        // even neighbour: 3.5 becomes 4, 8.5 becomes 8.
        EXPECT_TRUE(scripts_testing::LogHas("SONDA jefe: boss_rey_escarcha lanza un bloque de hielo a (4, 66, 8)"));
    }
    int shown = 0;
    // Counts the steps the marker stays up after the throw. The test on attackId ends the loop if
    // the attack finishes first, so a marker that is never cleared cannot hang it.
    while (boss.attackAnimating != 0 && boss.attackId != 0) {
        StepAttack(scene, boss, target);
        ++shown;
    }
    EXPECT_NEAR(static_cast<float>(shown) * kStep, 0.5f, 1.5f * kStep);
}

}  // namespace
