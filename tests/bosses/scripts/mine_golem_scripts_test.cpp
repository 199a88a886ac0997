/*
 * Plays six boss attacks step by step in small built scenes and checks their timing, reach,
 * movement and side effects. A test sets up a species with one attack entry, places the boss and
 * players, starts the attack with a given wind-up and then steps it to a chosen script step or to
 * its end. Results are read from the boss's own attack fields, its position and the scene's queue
 * of player hits. Walls and holes must be in place before the steps that are meant to meet them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "bosses/scripts/probe_lines.h"
#include "bosses/scripts/script_steps.h"
#include "bosses/state/boss_probes.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kStep;
using scripts_testing::LogHas;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

constexpr std::uint8_t kPick = 59;
constexpr std::uint8_t kCart = 60;
constexpr std::uint8_t kOverheat = 61;
constexpr std::uint8_t kRam = 62;
constexpr std::uint8_t kSteam = 63;
constexpr std::uint8_t kFrenzy = 64;

const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};
// On the boss's own x and far along +z, so a boss steered at it keeps facing +z and the expected
// points can be worked out on one axis.
const Vector3 kAhead{0.5f, 64.0f, 30.0f};

// A stone wall across the way ahead, on the block row z, 4 high.
void BuildWall(BossScene& scene, std::int32_t z)
{
    for (std::int32_t x = -6; x <= 6; ++x) {
        for (std::int32_t y = 64; y <= 67; ++y) scene.Put(x, y, z, blocks::kStone);
    }
}

// The step times at which hits were queued while the attack ran to its end.
std::vector<float> HitTimes(BossScene& scene, creatures::Creature& boss, const Vector3& target)
{
    // Times count from the first step taken here, wind-up included, because the clock starts at 0
    // on entry. The step cap ends the loop even if the attack does not.
    std::vector<float> times;
    float clock = 0.0f;
    for (int i = 0; i < 3000 && boss.attackId != 0; ++i) {
        // Taken before the step, so hits queued together in one step each get an entry with the
        // same time.
        const std::size_t before = scene.creatures.playerHits.size();
        StepAttack(scene, boss, target);
        clock += kStep;
        for (std::size_t k = before; k < scene.creatures.playerHits.size(); ++k) times.push_back(clock);
    }
    return times;
}

TEST(MineGolemPick, PecksTwiceLightlyThenStunsWithTheHeavyBlow)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_golem");
    auto& entry = BossScene::AddAttack(species, kPick);
    entry.damage = 2.0f;
    entry.delay = 0.5f;
    entry.recover = 0.7f;
    entry.radius = 2.0f;
    entry.stun = 1.5f;
    auto& boss = scene.AddBoss(0, kBossFeet);
    scene.PlaceLocalPlayer({0.5f, 64.0f, 2.0f});
    StartAttack(scene, boss, 0, kPick, 0.4f);
    const std::vector<float> times = HitTimes(scene, boss, scene.creatures.playerPos);

    const auto& hits = scene.creatures.playerHits;
    ASSERT_EQ(hits.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        // A peck carries 0.6 of the heavy blow: 1.2 times the boss's damage here, against 2.0 for
        // the blow. It has no side effect, so only the third hit may stun.
        EXPECT_FLOAT_EQ(hits[i].damage, 0.6f * 2.0f * boss.stats.damage) << "peck " << i;
        EXPECT_EQ(hits[i].sideEffect, 0);
    }
    EXPECT_FLOAT_EQ(hits[2].damage, 2.0f * boss.stats.damage);
    EXPECT_EQ(hits[2].sideEffect, 18);
    EXPECT_FLOAT_EQ(hits[2].sideEffectSeconds, 1.5f);
    // Wind-up 0.4, each blow 0.12 into its step, the steps `delay` long.
    EXPECT_NEAR(times[0], 0.4f + 0.12f, 2.0f * kStep);
    // The expected times are 0.52, 1.02 and 1.52 s. Script steps change only on whole simulation
    // steps, so rounding can add up and the last blow is given one step more of leeway.
    EXPECT_NEAR(times[1], 0.4f + 0.5f + 0.12f, 2.0f * kStep);
    EXPECT_NEAR(times[2], 0.4f + 1.0f + 0.12f, 3.0f * kStep);
}

TEST(MineGolemPick, HeavyBlowLandsRoundThePointAheadAndNotThroughWalls)
{
    struct Case {
        const char* where;
        Vector3 player;
        bool wall;
        bool hit;
    };
    // Body reach 1.7: the blow lands at 1.53 ahead; radius 1.
    const Case cases[] = {
        {"on the point", {0.5f, 64.0f, 2.0f}, false, true},
        {"beside the point", {1.4f, 64.0f, 2.0f}, false, true},
        {"past the radius", {0.5f, 64.0f, 3.2f}, false, false},
        {"three above", {0.5f, 67.0f, 2.0f}, false, false},
        {"behind a wall", {0.5f, 64.0f, 2.3f}, true, false},
    };
    // The blow lands at about z 2.03. The player at z 3.2 is 1.17 from it and out of the radius,
    // while the one at x 1.4 is 0.9 away and inside. The walled player is only 0.27 away, so
    // nothing but the stone in row 1 can spare it.
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_golem");
        auto& entry = BossScene::AddAttack(species, kPick);
        entry.radius = 1.0f;
        entry.delay = 0.3f;
        if (c.wall) {
            for (std::int32_t y = 64; y <= 67; ++y) scene.Put(0, y, 1, blocks::kStone);
        }
        auto& boss = scene.AddBoss(0, kBossFeet);
        scene.PlaceLocalPlayer(c.player);
        StartAttack(scene, boss, 0, kPick, 0.2f);
        // Script step 3 is the heavy blow. Hits queued by the two pecks are counted up to here and
        // subtracted below, so a peck that reaches the player cannot pass for the blow.
        StepUntilStep(scene, boss, kAhead, 3);
        const std::size_t pecks = scene.creatures.playerHits.size();
        StepUntilEnd(scene, boss, kAhead);
        EXPECT_EQ(scene.creatures.playerHits.size() - pecks, c.hit ? 1u : 0u) << c.where;
    }
}

TEST(MineGolemCart, RunNeverPassesItsMaxAndStopsAtAWall)
{
    struct Case {
        float max;
        std::int32_t wallRow;  // -1: none
        std::int32_t holeRow;  // the floor missing on this row; -1: none
        float farthest;        // z of the run's end at most
        float nearest;         // and at least
    };
    // The cart starts R + 0.8 = 2.5 ahead of the boss (z 3.0).
    const Case cases[] = {
        {6.0f, -1, -1, 9.01f, 8.5f},
        {20.0f, 8, -1, 8.0f, 7.0f},
        {20.0f, -1, 6, 6.0f, 5.0f},
    };
    // From z 3.0 a max of 6 ends the run at 9.0. With a max of 20 it would end at 23, so in the
    // other two cases only the wall in row 8 or the hole in row 6 can bring the end down to the
    // expected range.
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_excavadora");
        BossScene::AddAttack(species, kCart).max = c.max;
        if (c.wallRow >= 0) BuildWall(scene, c.wallRow);
        // The hole test sits in the loop condition, so with holeRow -1 nothing is dug. Otherwise
        // four blocks are taken out from just under foot height, leaving a gap rather than a
        // shallow step.
        for (std::int32_t x = -6; x <= 6 && c.holeRow >= 0; ++x) {
            for (std::int32_t y = 60; y <= 63; ++y) scene.Put(x, y, c.holeRow, blocks::kAir);
        }
        auto& boss = scene.AddBoss(0, kBossFeet);
        boss.boss.attackAim = kAhead;
        StartAttack(scene, boss, 0, kCart, 0.4f);
        // The run is already fixed when step 1 begins: leapStart and leapTarget hold its two ends,
        // so its length can be checked without waiting for the cart to travel.
        StepUntilStep(scene, boss, kAhead, 1);
        EXPECT_EQ(boss.attackAnimating, 1);
        EXPECT_NEAR(boss.leapStart.z, 3.0f, 0.05f);
        EXPECT_LE(boss.leapTarget.z, c.farthest) << "max " << c.max;
        EXPECT_GE(boss.leapTarget.z, c.nearest) << "max " << c.max;
        // The marker comes down half a second after the push.
        for (int i = 0; i < 33; ++i) StepAttack(scene, boss, kAhead);
        EXPECT_EQ(boss.attackAnimating, 0);
        // The duration is the same 1 s for the full run and for the two cut short, so it does not
        // shrink with the distance.
        EXPECT_NEAR(boss.attackDuration, 1.0f, 1e-5f);
    }
}

TEST(MineGolemOverheat, StandsExposedForAtLeastHalfASecond)
{
    struct Case {
        float seconds;
        float exposed;
    };
    // The first case lies under the floor and is raised from 0.2 to 0.5 s; the second is above it
    // and kept as given.
    const Case cases[] = {{0.2f, 0.5f}, {2.5f, 2.5f}};
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_golem");
        BossScene::AddAttack(species, kOverheat).seconds = c.seconds;
        auto& boss = scene.AddBoss(0, kBossFeet);
        StartAttack(scene, boss, 0, kOverheat, 0.3f);
        StepUntilStep(scene, boss, kAhead, 1);
        EXPECT_NEAR(boss.attackDuration, c.exposed, 1e-5f);
        const int steps = StepUntilEnd(scene, boss, kAhead);
        // Counted from the start of step 1, so the wind-up is not in it. The attack goes on for
        // 0.8 s after the exposed time: 1.3 s in all for the first case and 3.3 s for the second.
        EXPECT_NEAR(static_cast<float>(steps) * kStep, c.exposed + 0.8f, 3.0f * kStep);
        EXPECT_NEAR(boss.position.z, kBossFeet.z, 1e-3f) << "it does not move";
    }
}

struct RamCase {
    const char* what;
    bool wall;
    std::uint8_t crashesBefore;
    std::uint8_t crashesAfter;
    float seconds;  // after the wind-up
};

TEST(MineGolemRam, OnlyACrashCountsAndItStaysStuckThenBacksOut)
{
    // Species speed 3, entry speed 2: v = 6; max 9 gives a 1.5 s run.
    const RamCase cases[] = {
        {"clean run", false, 0, 0, 1.5f + 0.6f},
        {"clean run after a crash", false, 1, 1, 1.5f + 0.6f},
        {"crash", true, 0, 1, -1.0f},
        {"second crash", true, 1, 2, -1.0f},
    };
    for (const RamCase& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_golem");
        auto& entry = BossScene::AddAttack(species, kRam);
        entry.speed = 2.0f;
        entry.max = 9.0f;
        entry.stun = 0.8f;
        if (c.wall) BuildWall(scene, 5);
        auto& boss = scene.AddBoss(0, kBossFeet);
        // Starting from a set count shows both that a crash adds one to what was there and that a
        // clean run neither adds to it nor clears it.
        boss.boss.wallCrashes = c.crashesBefore;
        // Any value other than 0 would do: a crash must reset it to 0 and a clean run must leave
        // it at 5, so the two outcomes can be told apart.
        boss.boss.sinceAttack = 5.0f;
        StartAttack(scene, boss, 0, kRam, 0.3f);
        StepUntilStep(scene, boss, kAhead, 1);
        EXPECT_NEAR(boss.attackDuration, 1.5f, 1e-4f) << c.what;
        while (boss.attackStep == 1) StepAttack(scene, boss, kAhead);
        if (c.wall) {
            EXPECT_EQ(boss.attackStep, 2) << c.what;
            EXPECT_NEAR(boss.attackDuration, 0.8f, 1e-5f) << "stuck for the stun";
            EXPECT_FLOAT_EQ(boss.boss.sinceAttack, 0.0f);
            EXPECT_LT(boss.position.z, 5.0f);
            const float stuckAt = boss.position.z;
            // The script branches after the run: a clean one goes from step 1 to the skid in step
            // 3, a crash goes to 2, stuck in place, and then to 4, the way back. Waiting for 4
            // therefore covers the whole stuck time.
            StepUntilStep(scene, boss, kAhead, 4);
            EXPECT_NEAR(boss.position.z, stuckAt, 0.05f) << "stuck in the wall";
            ASSERT_EQ(boss.attackStep, 4);
            EXPECT_NEAR(boss.attackDuration, 1.0f, 1e-5f);
            StepUntilEnd(scene, boss, kAhead);
            EXPECT_LT(boss.position.z, stuckAt - 0.5f) << "it backs out of the wall";
        } else {
            EXPECT_EQ(boss.attackStep, 3) << c.what << ": the skid follows a clean run";
            EXPECT_NEAR(boss.attackDuration, 0.6f, 1e-5f);
            EXPECT_FLOAT_EQ(boss.boss.sinceAttack, 5.0f);
            StepUntilEnd(scene, boss, kAhead);
        }
        EXPECT_EQ(boss.boss.wallCrashes, c.crashesAfter) << c.what;
        EXPECT_EQ(boss.attackId, 0);
    }
}

TEST(MineGolemRam, HitsEachPlayerOnceEvenWhenRunningThroughItTwice)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_golem");
    auto& entry = BossScene::AddAttack(species, kRam);
    entry.speed = 2.0f;
    // At 6 blocks a second this is a 4 s run, long enough to pass the local player twice and still
    // reach the remote one at z 9.
    entry.max = 24.0f;
    entry.damage = 1.5f;
    auto& boss = scene.AddBoss(0, kBossFeet);
    scene.PlaceLocalPlayer({0.5f, 64.0f, 4.0f});
    scene.AddRemotePlayer({-0.5f, 64.0f, 9.0f});
    scene.AddRemotePlayer({0.5f, 64.0f, -3.0f});  // behind: never in the run's way
    StartAttack(scene, boss, 0, kRam, 0.3f);
    StepUntilStep(scene, boss, kAhead, 1);
    // The run passes the local player, who then steps ahead of it again.
    while (boss.attackStep == 1 && boss.position.z < 6.0f) StepAttack(scene, boss, kAhead);
    ASSERT_EQ(boss.attackStep, 1);
    // Puts a player who has already been hit back in the way while the same run goes on. Without a
    // memory of who was hit this would queue a third hit.
    scene.PlaceLocalPlayer({0.5f, 64.0f, boss.position.z + 2.0f});
    StepUntilEnd(scene, boss, kAhead);

    const auto& hits = scene.creatures.playerHits;
    ASSERT_EQ(hits.size(), 2u);
    for (const creatures::PlayerHitEvent& hit : hits) {
        EXPECT_EQ(hit.sideEffect, 5);
        EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 0.8f);
        EXPECT_FLOAT_EQ(hit.damage, 1.5f * boss.stats.damage);
    }
    EXPECT_LT(hits[0].point.z, hits[1].point.z) << "the local player first, then the one farther on";
    // One bit for each player: bit 0 is the local one, bit 1 the first remote one, and bit 2, the
    // player behind, stays clear.
    EXPECT_EQ(boss.boss.hitMask, 0b011u);
}

TEST(MineGolemSteam, ScaldsOnlyPlayersInTheFlankCones)
{
    struct Case {
        const char* where;
        Vector3 player;
        bool hit;
    };
    // Facing +z, the side s is +x. Radius 3 and half the width 0.6: out to 3.6; cone 60 degrees.
    const float a = 25.0f * 0.017453293f;
    // The two angles lie either side of 30 degrees, half of the 60 degree cone, and the factor
    // turns degrees into radians.
    const float b = 35.0f * 0.017453293f;
    const Case cases[] = {
        {"straight ahead", {0.5f, 64.0f, 3.0f}, false},
        {"straight behind", {0.5f, 64.0f, -2.0f}, false},
        {"right beside", {3.0f, 64.0f, 0.5f}, true},
        {"left beside", {-2.0f, 64.0f, 0.5f}, true},
        {"25 degrees off the flank", {0.5f + 3.0f * std::cos(a), 64.0f, 0.5f + 3.0f * std::sin(a)}, true},
        {"35 degrees off the flank", {0.5f + 3.0f * std::cos(b), 64.0f, 0.5f + 3.0f * std::sin(b)}, false},
        {"beside, past the reach", {4.3f, 64.0f, 0.5f}, false},
        {"beside, four above", {2.5f, 68.0f, 0.5f}, false},
    };
    // The angled cases put the cosine on x and the sine on z, so their angle is measured from the
    // flank and not from the facing. The player at x 4.3 is 3.8 away, just past the reach of 3.6,
    // and the one four above is within the flat distance but too high.
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_excavadora");
        auto& entry = BossScene::AddAttack(species, kSteam);
        entry.radius = 3.0f;
        entry.angle = 60.0f;
        entry.burn = 4.0f;
        entry.seconds = 1.0f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        scene.PlaceLocalPlayer(c.player);
        StartAttack(scene, boss, 0, kSteam, 0.3f);
        StepUntilEnd(scene, boss, kAhead);
        // The jet lasts a whole second, yet one hit is expected, so a player who stays in the cone
        // is not scalded again at each step. It has to be an ASSERT because the first hit is read
        // below.
        ASSERT_EQ(scene.creatures.playerHits.size(), c.hit ? 1u : 0u) << c.where << ": once over the whole jet";
        if (!c.hit) continue;
        const creatures::PlayerHitEvent& hit = scene.creatures.playerHits[0];
        EXPECT_EQ(hit.sideEffect, 19);
        EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 4.0f);
    }
}

TEST(MineGolemFrenzy, LashesEveryFourTenthsFromFourTenthsIntoTheRampage)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_golem");
    auto& entry = BossScene::AddAttack(species, kFrenzy);
    // Just long enough for the fifth lash at 2.0 s and too short for a sixth at 2.4 s.
    entry.seconds = 2.1f;
    entry.radius = 40.0f;
    entry.angle = 360.0f;  // every lash reaches the player wherever the rampage turns
    auto& boss = scene.AddBoss(0, kBossFeet);
    scene.PlaceLocalPlayer({0.5f, 64.0f, 6.0f});
    const float windup = 0.5f;
    StartAttack(scene, boss, 0, kFrenzy, windup);
    const std::vector<float> times = HitTimes(scene, boss, kAhead);

    ASSERT_EQ(times.size(), 5u) << "2.1 s of rampage: lashes at 0.4, 0.8, 1.2, 1.6 and 2.0";
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Each lash may come one simulation step late as the repeat timer counts down.
        EXPECT_NEAR(times[i], windup + 0.4f * static_cast<float>(i + 1), static_cast<float>(i + 2) * kStep)
            << "lash " << i;
    }
    EXPECT_GT(std::hypot(boss.position.x - kBossFeet.x, boss.position.z - kBossFeet.z), 2.0f) << "it rampages";
}

TEST(MineGolemFrenzy, TurnsAwayFromAWallItRunsInto)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_golem");
    BossScene::AddAttack(species, kFrenzy).seconds = 4.0f;
    BuildWall(scene, 3);
    auto& boss = scene.AddBoss(0, kBossFeet);
    StartAttack(scene, boss, 0, kFrenzy, 0.2f);
    StepUntilEnd(scene, boss, kAhead);
    EXPECT_LT(boss.position.z, 3.0f) << "never through the wall";
    // The wall is only 2.5 blocks ahead of the start, so a boss that merely ran up against it
    // could not end more than 3 away. The distance proves the turn.
    EXPECT_GT(std::hypot(boss.position.x - kBossFeet.x, boss.position.z - kBossFeet.z), 3.0f)
        << "it turned off the wall and ran on";
}

TEST(MineGolemOverheat, ProbeNamesTheValveOnlyForTheExcavator)
{
    setenv("VELK_SONDA_JEFE", "1", 1);
    struct Case {
        const char* id;
        std::uint8_t animation;
        const char* line;
    };
    const Case cases[] = {
        {"boss_excavadora", 6, "SONDA jefe: boss_excavadora salta la válvula: punto débil al aire 1.5 s (x2.5)"},
        {"boss_golem", 5, "SONDA jefe: boss_golem recalentado: punto débil al aire 1.5 s (x2.5)"},
    };
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies(c.id);
        // The two cases differ only in the species id and in this number, so the wording of the
        // line depends on those and not on the attack's values.
        species.dungeon = c.animation;
        auto& entry = BossScene::AddAttack(species, kOverheat);
        entry.seconds = 1.5f;
        entry.weak = 2.5f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        StartAttack(scene, boss, 0, kOverheat, 0.2f);
        StepUntilEnd(scene, boss, kAhead);
        // With the probe off the attack still runs to its end, but nothing is asserted about the
        // log line.
        if (game::IsBossProbeOn()) {
            EXPECT_TRUE(LogHas(c.line)) << c.id;
        }
    }
}

}  // namespace
