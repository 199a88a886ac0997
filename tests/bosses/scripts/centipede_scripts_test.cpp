/*
 * Runs one boss attack at a time in a bare BossScene and checks what it does to the boss and the
 * players. Each test fills an attack entry on a species, adds a boss, puts players around it,
 * starts the attack by hand and then steps it until attackStep reaches a wanted value or the
 * attack ends. Results are read back from the boss's own fields and from
 * scene.creatures.playerHits, which gathers the blows of the whole run, so the counts cover all
 * steps so far. The target is passed anew with each step, so it need not be a player in the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bosses/ground/boss_ids.h"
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

constexpr std::uint8_t kBurrow = 21;
constexpr std::uint8_t kCoil = 23;
constexpr std::uint8_t kLash = 24;
constexpr std::uint8_t kSpit = 25;
constexpr std::uint8_t kEmerge = 26;
constexpr std::uint8_t kRest = 27;
constexpr std::uint8_t kAwaken = 28;

// Centre of the block column x 0, z 0. Ground blocks lie at y 63, so feet stand at 64.
const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};

// The target stands over stone, which the boss cannot follow into, so it has to come up at the
// last grass row, z 9 to 10, instead of under the target at z 20.5.
TEST(BurrowScript, AcrossStoneSurfacesAtTheEdgeOfSoftGroundAndStillRumblesThere)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_gusano");
    auto& entry = BossScene::AddAttack(species, kBurrow);
    entry.speed = 2.0f;
    entry.windup = 0.5f;
    entry.radius = 3.0f;
    entry.height = 6.0f;
    entry.damage = 1.5f;
    // Grass up to row z 9, the fixture's stone beyond it.
    for (std::int32_t x = -4; x <= 4; ++x) {
        for (std::int32_t z = -4; z <= 9; ++z) scene.Put(x, 63, z, blocks::kGrass);
    }
    auto& boss = scene.AddBoss(0, kBossFeet);
    const Vector3 target{0.5f, 64.0f, 20.5f};
    // One to two blocks from wherever the boss stops in row 9, so inside the radius of 3. The
    // local player at z 20.5 is more than ten blocks off and must stay unhurt.
    const Vector3 atTheEdge{0.5f, 64.0f, 11.0f};
    scene.PlaceLocalPlayer(target);
    scene.AddRemotePlayer(atTheEdge);
    StartAttack(scene, boss, 0, kBurrow, 0.9f);
    StepUntilStep(scene, boss, target, 1);
    // One more step after the change to step 1, so the underground part has run at least once
    // before its grace time is read.
    StepAttack(scene, boss, target);
    EXPECT_GE(boss.stats.graceTimer, 0.25f) << "no blow reaches it under the ground";

    StepUntilStep(scene, boss, target, 2);
    ASSERT_EQ(boss.attackStep, 2);
    EXPECT_GT(boss.position.z, 9.0f);
    EXPECT_LT(boss.position.z, 10.0f) << "it stops on the last grass column";
    // The aim has moved from the target to the place of surfacing, so the rumble strikes where the
    // boss is.
    EXPECT_FLOAT_EQ(boss.boss.attackAim.z, boss.position.z);
    EXPECT_TRUE(scene.creatures.playerHits.empty()) << "the rumble waits its wind-up";

    StepUntilStep(scene, boss, target, 3);
    ASSERT_EQ(scene.creatures.playerHits.size(), 1u) << "only the player over the spot is thrown up";
    const auto hits = HitsOn(scene, atTheEdge);
    ASSERT_EQ(hits.size(), 1u);
    // The entry's damage of 1.5 is a factor, not the blow itself: it arrives as 15.
    EXPECT_FLOAT_EQ(hits[0].damage, 15.0f);
    EXPECT_EQ(hits[0].sideEffect, 13);
    EXPECT_FLOAT_EQ(hits[0].sideEffectSeconds, 6.0f);
}

// A count of 3 is thrown as it stands, while 12 is cut to 8. The first ball goes straight for the
// target and the others land in a ring 2.5 to 5 blocks from it, measured flat.
TEST(SpitScript, SendsAtMostEightBallsTheFirstOnTheTargetTheRestAroundIt)
{
    struct Case {
        std::uint32_t count;
        std::size_t balls;
    };
    const Case cases[] = {{3, 3}, {12, 8}};
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_gusano");
        BossScene::AddAttack(species, kSpit).count = c.count;
        auto& boss = scene.AddBoss(0, kBossFeet);
        const Vector3 target{3.5f, 64.0f, 12.5f};
        scene.PlaceLocalPlayer(target);
        StartAttack(scene, boss, 0, kSpit, 0.3f);
        const std::vector<Vector3> landings = scripts_testing::ThrowsUntilEnd(scene, boss, target);
        // Has to be an ASSERT: landings[0] is read next and would be out of range if nothing had
        // been thrown.
        ASSERT_EQ(landings.size(), c.balls) << "count " << c.count;
        EXPECT_FLOAT_EQ(landings[0].x, target.x);
        EXPECT_FLOAT_EQ(landings[0].z, target.z);
        EXPECT_FLOAT_EQ(landings[0].y, 64.0f) << "on the ground under the aim";
        for (std::size_t i = 1; i < landings.size(); ++i) {
            const float d = std::hypot(landings[i].x - target.x, landings[i].z - target.z);
            // The small margin on both bounds only takes up float rounding in the ring's points.
            EXPECT_GE(d, 2.5f - 1e-4f) << i;
            EXPECT_LE(d, 5.0f + 1e-4f) << i;
            EXPECT_FLOAT_EQ(landings[i].y, 64.0f) << i;
        }
    }
}

// Where the coil closes after the lunge: 2 blocks on, round the feet of a body without
// segments.
const Vector3 kGrabbed{0.5f, 64.0f, 2.5f};

// A coil lunging 2 blocks forward, with one player standing where the test puts it.
struct CoilScene {
    BossScene scene;
    // Points at the boss inside this object's own scene, so a copied CoilScene would still point
    // into the first one. Build it in place and use it there.
    creatures::Creature* boss = nullptr;

    // Returns with the lunge already over. The loop also stops if the attack ends, so a caller
    // must check attackStep: 1 means a player was grabbed, 2 that the coil closed on nobody.
    explicit CoilScene(const Vector3& player)
    {
        auto& species = scene.NewBossSpecies("boss_gusano");
        auto& entry = BossScene::AddAttack(species, kCoil);
        entry.seconds = 3.0f;
        // A share of full health: 0.1 of 400 is 40, the loss that breaks the hold.
        entry.escape = 0.1f;
        boss = &scene.AddBoss(0, kBossFeet);
        scene.PlaceLocalPlayer(player);
        // Start and aim are set before the attack starts and fix the lunge's path, from z 0.5 to z
        // 2.5.
        boss->boss.attackStart = kBossFeet;
        boss->boss.attackAim = kBossFeet + Vector3{0.0f, 0.0f, 2.0f};
        StartAttack(scene, *boss, 0, kCoil, 0.5f);
        while (boss->attackId != 0 && boss->attackStep == 0) StepAttack(scene, *boss, player);
    }
};

// Health is taken after the grab, so only the loss since then counts. With an escape share of 40,
// losing 39 still leaves the full three seconds of holding, and losing exactly 40 ends it, which
// makes the limit inclusive.
TEST(CoilScript, LetsGoOnceTheBossHasLostItsEscapeShareSinceTheGrab)
{
    struct Case {
        float lost;  // health taken right after the grab, of 400
        bool early;
    };
    const Case cases[] = {{0.0f, false}, {39.0f, false}, {40.0f, true}};
    for (const Case& c : cases) {
        CoilScene coil(kGrabbed);
        creatures::Creature& boss = *coil.boss;
        ASSERT_EQ(boss.attackStep, 1) << "the lunge ends on the player: it is grabbed";
        EXPECT_NEAR(boss.position.z, 2.5f, 1e-4f);
        ASSERT_EQ(coil.scene.creatures.playerHits.size(), 1u);
        EXPECT_EQ(coil.scene.creatures.playerHits[0].sideEffect, 12);
        // The hold of 3 seconds and 0.3 more, so the effect on the player does not run out before
        // the coil opens.
        EXPECT_FLOAT_EQ(coil.scene.creatures.playerHits[0].sideEffectSeconds, 3.3f);
        boss.stats.health -= c.lost;
        const int held = StepUntilStep(coil.scene, boss, kGrabbed, 2);
        ASSERT_EQ(boss.attackStep, 2);
        EXPECT_FLOAT_EQ(boss.attackDuration, 0.6f);
        if (c.early) {
            // The loss is noticed on the very next step, before any squeeze, so the grab stays the
            // only hit.
            EXPECT_EQ(held, 1) << "lost " << c.lost;
            EXPECT_EQ(coil.scene.creatures.playerHits.size(), 1u);
        } else {
            // Time is counted in whole steps, so the hold may be off by a step and a half.
            EXPECT_NEAR(static_cast<float>(held) * kStep, 3.0f, 1.5f * kStep) << "lost " << c.lost;
            // Squeezed once a second while held.
            EXPECT_GE(coil.scene.creatures.playerHits.size(), 3u);
            // The squeezes carry no side effect. Only the first hit, the grab, brings effect 12.
            EXPECT_EQ(coil.scene.creatures.playerHits.back().sideEffect, 0);
        }
    }
}

// The player stands 7 blocks past the lunge's end at z 2.5. Step 1, the hold, never shows: the
// loop in CoilScene leaves step 0 and finds the boss in step 2 at once.
TEST(CoilScript, GrabbingNobodyGoesStraightToTheRecovery)
{
    CoilScene coil({0.5f, 64.0f, 9.5f});
    EXPECT_EQ(coil.boss->attackStep, 2);
    EXPECT_FLOAT_EQ(coil.boss->attackDuration, 0.6f);
    EXPECT_TRUE(coil.scene.creatures.playerHits.empty());
}

// Three players stand 4 blocks away, behind, ahead and beside, all within the radius of 6, so only
// direction can tell them apart. The fourth is behind but 6.5 blocks off, which tests the radius.
// The target is the player ahead, so the boss keeps its back towards negative z.
TEST(LashScript, StrikesOnlyBehindTheBoss)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_gusano");
    auto& entry = BossScene::AddAttack(species, kLash);
    entry.radius = 6.0f;
    auto& boss = scene.AddBoss(0, kBossFeet);
    const Vector3 behind{0.5f, 64.0f, -3.5f};
    const Vector3 ahead{0.5f, 64.0f, 4.5f};
    const Vector3 beside{4.5f, 64.0f, 0.5f};
    const Vector3 tooFarBehind{0.5f, 64.0f, -6.0f};
    scene.PlaceLocalPlayer(ahead);
    scene.AddRemotePlayer(behind);
    scene.AddRemotePlayer(beside);
    scene.AddRemotePlayer(tooFarBehind);
    StartAttack(scene, boss, 0, kLash, 0.3f);
    StepUntilEnd(scene, boss, ahead);
    ASSERT_EQ(scene.creatures.playerHits.size(), 1u);
    const auto hits = HitsOn(scene, behind);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].sideEffect, 5);
    EXPECT_FLOAT_EQ(hits[0].sideEffectSeconds, 0.4f);
}

// The entry's radius is not the reach itself: with 5 the farther player, 4 blocks along x, is
// spared, and with 20 it is thrown. The near one, 2 blocks away, is inside the least reach of
// three and is thrown both times.
TEST(EmergeScript, ThrowsUpThePlayersOverItWithinAReachOfAtLeastThreeBlocks)
{
    struct Case {
        float radius;
        bool reaches;  // a player 4.5 blocks away
    };
    const Case cases[] = {{5.0f, false}, {20.0f, true}};
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_gusano");
        auto& entry = BossScene::AddAttack(species, kEmerge);
        entry.radius = c.radius;
        entry.windup = 0.4f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        const Vector3 near{0.5f, 64.0f, 2.5f};
        const Vector3 farther{4.5f, 64.0f, 0.5f};
        scene.PlaceLocalPlayer(near);
        scene.AddRemotePlayer(farther);
        StartAttack(scene, boss, 0, kEmerge, 1.0f);
        StepUntilStep(scene, boss, near, 1);
        // Read at step 1, before the blow of step 2, because the boss must still be covered while
        // it rises.
        EXPECT_GE(boss.stats.graceTimer, 0.25f) << "still in the ground at the end of its rise";
        StepUntilStep(scene, boss, near, 2);
        EXPECT_EQ(HitsOn(scene, near).size(), 1u);
        EXPECT_EQ(HitsOn(scene, farther).size(), c.reaches ? 1u : 0u) << "radius " << c.radius;
        for (const auto& hit : scene.creatures.playerHits) EXPECT_EQ(hit.sideEffect, 13);
    }
}

TEST(RestScript, WaitsWithoutEndUntilAPlayerNearsOrStrikesAndGivesUpBeyond120Blocks)
{
    struct Case {
        const char* what;
        float targetZ;
        float chase;
        // Seconds since the boss was last struck. 1e9 stands for never, and 0.5 is recent enough
        // to wake it.
        float sinceHit;
        bool handled;
        std::uint8_t stepAfter;  // 0 still resting, 1 rising, 255 ended
    };
    const Case cases[] = {
        {"quiet and outside the radius", 20.5f, 0.0f, 1e9f, true, 0},
        {"a player within the radius", 6.0f, 0.0f, 1e9f, true, 1},
        {"struck half a second ago", 20.5f, 0.0f, 0.5f, true, 1},
        {"already chasing", 20.5f, 3.0f, 1e9f, true, 1},
        {"more than 120 blocks away", 121.0f, 0.0f, 1e9f, false, 255},
    };
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_gusano");
        BossScene::AddAttack(species, kRest).radius = 8.0f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        boss.chaseTimer = c.chase;
        boss.stats.sinceHit = c.sinceHit;
        const Vector3 target{0.5f, 64.0f, c.targetZ};
        StartAttack(scene, boss, 0, kRest, 6.0f);
        bool handled = true;
        // Ten seconds, longer than the rest's own six.
        for (int i = 0; i < 600 && boss.attackId == kRest && boss.attackStep == 0; ++i) {
            // The loop stops on the step that leaves the rest, so handled keeps that step's
            // answer: false when the script gave up, true when it rose or is still resting.
            handled = StepAttack(scene, boss, target);
        }
        EXPECT_EQ(handled, c.handled) << c.what;
        if (c.stepAfter == 255) {
            EXPECT_EQ(boss.attackId, 0) << c.what;
            // An ended attack has neither the rest's id nor a step to compare, so the checks below
            // do not apply.
            continue;
        }
        ASSERT_EQ(boss.attackId, kRest) << c.what;
        EXPECT_EQ(boss.attackStep, c.stepAfter) << c.what;
        if (c.stepAfter == 1) {
            // Waking lifts the chase time to at least 12, even for the boss that came in with 3.
            EXPECT_GE(boss.chaseTimer, 12.0f) << c.what;
            EXPECT_FLOAT_EQ(boss.attackDuration, 0.9f) << c.what;
        }
    }
}

// One player is 29 blocks away behind stone and the other 31.5 blocks away in the open. Only the
// first is hit, so distance counts and sight does not. The species' dungeon value picks the
// effect: 9 for kind 0, 24 for kAkhenSun.
TEST(AwakenScript, TheShoutSlowsEveryPlayerWithin30BlocksThroughWallsWithoutDamage)
{
    struct Case {
        std::uint8_t kind;
        std::uint8_t effect;
    };
    const Case cases[] = {{0, 9}, {game::boss_kinds::kAkhenSun, 24}};
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_rey");
        species.dungeon = c.kind;
        auto& entry = BossScene::AddAttack(species, kAwaken);
        entry.slowSeconds = 4.0f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        boss.stats.sinceHit = 0.0f;  // struck: it wakes at once
        const Vector3 behindWall{0.5f, 64.0f, 29.5f};
        const Vector3 outside{0.5f, 64.0f, -31.0f};
        for (std::int32_t x = -3; x <= 3; ++x) {
            // Crosses the straight line to the player at z 29.5, ten rows out and five blocks
            // high.
            for (std::int32_t y = 64; y <= 68; ++y) scene.Put(x, y, 10, blocks::kStone);
        }
        scene.PlaceLocalPlayer(behindWall);
        scene.AddRemotePlayer(outside);
        StartAttack(scene, boss, 0, kAwaken, 1.0f);
        StepAttack(scene, boss, behindWall);
        EXPECT_EQ(boss.boss.bossEngaged, 1);
        StepUntilEnd(scene, boss, behindWall);
        ASSERT_EQ(scene.creatures.playerHits.size(), 1u) << "kind " << int{c.kind};
        const auto hits = HitsOn(scene, behindWall);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_FLOAT_EQ(hits[0].damage, 0.0f);
        EXPECT_EQ(hits[0].sideEffect, c.effect);
        EXPECT_FLOAT_EQ(hits[0].sideEffectSeconds, 4.0f);
        EXPECT_GE(boss.chaseTimer, 12.0f);
    }
}

}  // namespace

namespace {

// Distance is measured from the start of step 2 to the start of step 3, so any movement before or
// after that stretch does not count. Kind 0 must stay where it is.
TEST(AwakenScript, OnlyTheMammothWalksWhileItShakesItselfAwake)
{
    struct Case {
        std::uint8_t kind;
        bool walks;
    };
    const Case cases[] = {{0, false}, {game::boss_kinds::kHrimfaxi, true}};
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_mamut");
        species.dungeon = c.kind;
        // Takes in the target 20 blocks ahead. Unlike the shout test, nothing here marks the boss
        // as struck.
        BossScene::AddAttack(species, kAwaken).radius = 30.0f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        const Vector3 ahead{0.5f, 64.0f, 20.5f};
        StartAttack(scene, boss, 0, kAwaken, 1.0f);
        StepUntilStep(scene, boss, ahead, 2);
        const float before = boss.position.z;
        StepUntilStep(scene, boss, ahead, 3);
        if (c.walks) {
            EXPECT_GT(boss.position.z - before, 1.0f) << "1.4 s at half its walk";
        } else {
            EXPECT_NEAR(boss.position.z, before, 1e-3f);
        }
    }
}

}  // namespace
