/*
 * Drives four sorcerer attacks (orbs, mud hands, sulphur cloud and life drain) through the boss
 * script and checks what they leave in the creature and the scene. A test builds a BossScene,
 * tunes one attack entry, calls StartAttack with a windup and steps with the script_steps.h
 * helpers, often just until attackStep reaches 1, where the windup is over. Results are read from
 * fields the scripts share, such as leapTarget and attackAim, and from the scene's playerHits.
 * Entry values are set before the start, and players are placed before the steps that should find
 * them.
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

// The same id goes into the entry through AddAttack and into StartAttack, so the running attack
// and its entry belong to the same move.
constexpr std::uint8_t kOrbs = 69;
constexpr std::uint8_t kMudHands = 70;
constexpr std::uint8_t kSulphurCloud = 71;
constexpr std::uint8_t kLifeDrain = 72;

const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};

TEST(SorcererOrbs, ThrowNoFartherThanMaxOntoTheGroundThere)
{
    struct Case {
        const char* what;
        Vector3 target;
        float landZ;
        float landY;
    };
    const Case cases[] = {
        {"near target", {0.5f, 64.0f, 6.5f}, 6.5f, 64.0f},
        {"far target: max 8", {0.5f, 64.0f, 30.5f}, 8.5f, 64.0f},
        {"target on a step", {0.5f, 66.0f, 4.5f}, 4.5f, 66.0f},
    };
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_ahogado");
        auto& entry = BossScene::AddAttack(species, kOrbs);
        entry.max = 8.0f;
        // A stone step two blocks high fills z 4 to 5, so its top is at 66. It stands in each
        // case, but only the last target, at z 4.5, is on it.
        for (std::int32_t x = -2; x <= 2; ++x) {
            for (std::int32_t y = 64; y <= 65; ++y) scene.Put(x, y, 4, blocks::kStone);
        }
        auto& boss = scene.AddBoss(0, kBossFeet);
        StartAttack(scene, boss, 0, kOrbs, 0.4f);
        StepUntilStep(scene, boss, c.target, 1);
        EXPECT_EQ(boss.attackAnimating, 1) << c.what;
        EXPECT_NEAR(boss.leapStart.z, kBossFeet.z, 1e-3f);
        EXPECT_NEAR(boss.leapTarget.x, 0.5f, 1e-3f) << c.what;
        // The far target is 30 ahead of the boss, so the throw is cut to max: 0.5 + 8 = 8.5. The
        // near one is 6 ahead and is reached exactly.
        EXPECT_NEAR(boss.leapTarget.z, c.landZ, 1e-3f) << c.what;
        EXPECT_NEAR(boss.leapTarget.y, c.landY, 1e-3f) << c.what;
        StepUntilEnd(scene, boss, c.target);
        EXPECT_TRUE(scene.creatures.playerHits.empty()) << "the orbs hit in the effects pass";
    }
}

TEST(SorcererMudHands, HoldEveryPlayerOnTheSpotNotOnlyTheTarget)
{
    setenv("VELK_SONDA_JEFE", "1", 1);
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_ahogado");
    auto& entry = BossScene::AddAttack(species, kMudHands);
    entry.radius = 2.0f;
    entry.seconds = 1.5f;
    entry.damage = 0.5f;
    auto& boss = scene.AddBoss(0, kBossFeet);
    const Vector3 aim{0.5f, 64.0f, 8.5f};
    boss.boss.attackAim = aim;
    // Measured from the aim with a radius of 2, the local player is 0.5 away and the first remote
    // one 1.4, so both are held. The second remote is 2.5 away, and the third is right over the
    // aim but 2 higher.
    scene.PlaceLocalPlayer({0.5f, 64.0f, 9.0f});
    scene.AddRemotePlayer({1.9f, 64.0f, 8.5f});   // beside the target, still on the spot
    scene.AddRemotePlayer({0.5f, 64.0f, 11.0f});  // off the spot
    scene.AddRemotePlayer({0.5f, 66.0f, 8.5f});   // above it
    StartAttack(scene, boss, 0, kMudHands, 0.5f);
    StepUntilStep(scene, boss, scene.creatures.playerPos, 1);

    const auto& hits = scene.creatures.playerHits;
    ASSERT_EQ(hits.size(), 2u) << "both on the spot at once";
    for (const creatures::PlayerHitEvent& hit : hits) {
        EXPECT_EQ(hit.sideEffect, 21);
        EXPECT_FLOAT_EQ(hit.sideEffectSeconds, 1.5f);
        EXPECT_FLOAT_EQ(hit.damage, 0.5f * boss.stats.damage);
    }
    // Once the hands have caught, the step lasts for the entry's seconds, 1.5, and no longer for
    // the 0.5 windup given to StartAttack.
    EXPECT_NEAR(boss.attackDuration, 1.5f, 1e-5f);
    // The probe variable is read once per process, so the setenv above has no effect if something
    // read it earlier; the log is checked only when the probe is really on.
    if (game::IsBossProbeOn()) {
        EXPECT_TRUE(LogHas("SONDA jefe: boss_ahogado: las manos de barro agarran a 2"));
    }
}

TEST(SorcererCloud, BurstPoisonsForTwiceTheDamageSkippingArmour)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_ahogado");
    auto& entry = BossScene::AddAttack(species, kSulphurCloud);
    entry.damage = 1.5f;
    entry.radius = 3.0f;
    auto& boss = scene.AddBoss(0, kBossFeet);
    // The reach is 3 + 0.5 = 3.5: this player stands 3.4 from the boss and is hit, while the next
    // one at 3.6 is not.
    scene.PlaceLocalPlayer({0.5f, 64.0f, 3.9f});
    scene.AddRemotePlayer({0.5f, 64.0f, 4.1f});   // past radius + 0.5
    scene.AddRemotePlayer({-1.5f, 67.5f, 0.5f});  // more than 3 above
    StartAttack(scene, boss, 0, kSulphurCloud, 0.4f);
    StepUntilStep(scene, boss, scene.creatures.playerPos, 1);

    const auto& hits = scene.creatures.playerHits;
    ASSERT_EQ(hits.size(), 1u);
    // With an entry damage of 1.5 the poison comes to three times the boss's own damage.
    EXPECT_FLOAT_EQ(hits[0].damage, 2.0f * 1.5f * boss.stats.damage);
    EXPECT_EQ(hits[0].kind, game::DamageKind::kPoison);
    EXPECT_EQ(hits[0].sideEffect, 0);
    EXPECT_EQ(hits[0].projectile, 0);
    EXPECT_EQ(hits[0].attacker, boss.id);
    // The hit point lies 1.2 above the player's feet, not at the feet themselves.
    EXPECT_FLOAT_EQ(hits[0].point.y, 64.0f + 1.2f);
    EXPECT_FLOAT_EQ(hits[0].point.z, 3.9f);
}

// A shaft down the column of the point: no floor within reach to stand on, and no wall in
// any other candidate's sight line.
void DigShaft(BossScene& scene, float x, float z)
{
    // Clearing eight blocks under the ground level of 64 leaves the column open down to 56, and
    // floor turns a negative coordinate into the right block, -0.5 into -1.
    for (std::int32_t y = 56; y <= 63; ++y) {
        scene.Put(static_cast<std::int32_t>(std::floor(x)), y, static_cast<std::int32_t>(std::floor(z)), blocks::kAir);
    }
}

struct CloudCase {
    const char* what;
    std::vector<std::pair<float, float>> blocked;  // (angle off the line, distance)
    float angle;                                   // of the reappearance point off the line
    float distance;
};

TEST(SorcererCloud, ReappearsOnTheLineFromTheTargetThenTurnsToEitherSide)
{
    // The target stands 10 blocks in front of the boss: the line from it toward the boss is
    // the angle pi (toward -z). min 4, max 8: the middle is 6.
    const float mid = 6.0f;
    // Distances come in the order they are tried, middle, max, min. From the target at z 10.5 they
    // fall at z 4.5, 2.5 and 6.5, each in a column of its own, so one shaft rules out one
    // candidate.
    const std::vector<std::pair<float, float>> wholeLine = {{0.0f, 6.0f}, {0.0f, 8.0f}, {0.0f, 4.0f}};
    std::vector<std::pair<float, float>> lineAndLeft = wholeLine;
    // Blocking all three distances at -0.6 as well leaves +0.6 as the next angle to try.
    for (const float d : {6.0f, 8.0f, 4.0f}) lineAndLeft.emplace_back(-0.6f, d);
    const CloudCase cases[] = {
        {"open floor", {}, 0.0f, mid},
        {"middle taken", {{0.0f, 6.0f}}, 0.0f, 8.0f},
        {"middle and max taken", {{0.0f, 6.0f}, {0.0f, 8.0f}}, 0.0f, 4.0f},
        {"the line taken", wholeLine, -0.6f, mid},
        {"the line and -0.6 taken", lineAndLeft, 0.6f, mid},
    };
    for (const CloudCase& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_ahogado");
        auto& entry = BossScene::AddAttack(species, kSulphurCloud);
        entry.min = 4.0f;
        entry.max = 8.0f;
        entry.seconds = 1.0f;
        const Vector3 target{0.5f, 64.0f, 10.5f};
        // atan2 takes x before z here, matching the sin for x and cos for z used below, so an
        // angle of 0 points along +z and this one is pi.
        const float base = std::atan2(0.0f, -10.0f);
        for (const auto& [angle, distance] : c.blocked) {
            DigShaft(scene, target.x + std::sin(base + angle) * distance, target.z + std::cos(base + angle) * distance);
        }
        auto& boss = scene.AddBoss(0, kBossFeet);
        StartAttack(scene, boss, 0, kSulphurCloud, 0.3f);
        StepUntilStep(scene, boss, target, 1);
        // For the row with the line taken, the angle is pi - 0.6 and the distance 6: x = 0.5 +
        // 0.565 * 6 = 3.89 and z = 10.5 - 0.825 * 6 = 5.55.
        const Vector3 expected = target + Vector3{std::sin(base + c.angle), 0.0f, std::cos(base + c.angle)} * c.distance;
        EXPECT_NEAR(boss.boss.attackAim.x, expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(boss.boss.attackAim.z, expected.z, 1e-3f) << c.what;
        EXPECT_FLOAT_EQ(boss.boss.attackAim.y, 64.0f) << c.what;
        // The boss stays put until half the cloud's step, then stands there facing the target.
        StepUntilStep(scene, boss, target, 2);
        EXPECT_NEAR(boss.position.x, expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(boss.position.z, expected.z, 0.05f) << c.what;
        const float facing = std::atan2(target.x - boss.position.x, target.z - boss.position.z);
        // remainder folds the difference into half a turn either way, so two yaws a full turn
        // apart count as equal.
        EXPECT_NEAR(std::remainder(boss.Yaw() - facing, 6.2831853f), 0.0f, 0.02f) << c.what;
    }
}

TEST(SorcererCloud, StaysWhereItVanishedWhenNoPlaceWillDo)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_ahogado");
    auto& entry = BossScene::AddAttack(species, kSulphurCloud);
    entry.min = 4.0f;
    entry.max = 8.0f;
    // Every candidate round this target lies in columns that are not loaded.
    const Vector3 target{120.5f, 64.0f, 0.5f};
    // Candidates 4 to 8 from the target would have x of at least 112.5, so a boss still at 40.5
    // cannot have taken one.
    auto& boss = scene.AddBoss(0, {40.5f, 64.0f, 0.5f});
    StartAttack(scene, boss, 0, kSulphurCloud, 0.3f);
    StepUntilEnd(scene, boss, target);
    EXPECT_NEAR(boss.position.x, 40.5f, 1e-3f);
    EXPECT_NEAR(boss.position.z, 0.5f, 1e-3f);
}

TEST(SorcererDrain, HealsByWhatItDrainsAndLetsGoOnlyForRealDamage)
{
    // max health 400, escape 0.1: it lets go once it has lost 40 since the hold began, the
    // health it drained back not counted.
    struct Case {
        const char* what;
        float wound;      // dealt after the third drain
        bool letsGo;      // before the hold's time is up
    };
    const Case cases[] = {
        {"a small wound", 30.0f, false},
        {"the escape share", 41.0f, true},
    };
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_ahogado");
        auto& entry = BossScene::AddAttack(species, kLifeDrain);
        entry.damage = 0.8f;  // 8 per drain
        entry.escape = 0.1f;
        entry.max = 12.0f;
        entry.seconds = 3.0f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        // Starting 100 below the maximum leaves room for the drains to heal in full, so the cap
        // does not blur the sums below.
        boss.stats.health = 300.0f;
        const Vector3 target{0.5f, 64.0f, 6.5f};
        scene.PlaceLocalPlayer(target);
        StartAttack(scene, boss, 0, kLifeDrain, 0.3f);
        // The windup ends here. The loop that follows stops at the third drain, or earlier if the
        // hold ends, in which case the size check reports it.
        StepUntilStep(scene, boss, target, 1);
        while (scene.creatures.playerHits.size() < 3 && boss.attackStep == 1) StepAttack(scene, boss, target);
        ASSERT_EQ(scene.creatures.playerHits.size(), 3u) << c.what;
        EXPECT_FLOAT_EQ(boss.stats.health, 300.0f + 3.0f * 8.0f) << "healed by each drain";
        EXPECT_FLOAT_EQ(scene.creatures.playerHits[0].damage, 8.0f);
        EXPECT_NEAR(boss.leapTarget.z, target.z, 1e-4f) << "the beam ends on the target";
        // After three drains the health is 324. A wound of 41 leaves 283, only 17 below the 300 at
        // the start of the hold, yet the boss must let go because the 24 healed does not hide the
        // damage. A wound of 30 stays under the limit of 40.
        boss.stats.health -= c.wound;
        StepAttack(scene, boss, target);
        EXPECT_EQ(boss.attackStep == 2, c.letsGo) << c.what;
    }
}

TEST(SorcererDrain, HealingStopsAtFullHealth)
{
    BossScene scene;
    auto& species = scene.NewBossSpecies("boss_ahogado");
    auto& entry = BossScene::AddAttack(species, kLifeDrain);
    entry.damage = 0.8f;
    // Drains fall at 0.5, 1.0, 1.5 and 2.0 s; a fifth would need 2.5 s.
    entry.seconds = 2.2f;
    auto& boss = scene.AddBoss(0, kBossFeet);
    boss.stats.health = 395.0f;
    const Vector3 target{0.5f, 64.0f, 6.5f};
    scene.PlaceLocalPlayer(target);
    StartAttack(scene, boss, 0, kLifeDrain, 0.3f);
    StepUntilEnd(scene, boss, target);
    EXPECT_EQ(scene.creatures.playerHits.size(), 4u) << "a drain every half second of the 2.2 s hold";
    // The first drain alone would bring 395 to 403, and all four to 427, so the cap is met at once
    // and must hold through the later drains.
    EXPECT_FLOAT_EQ(boss.stats.health, 400.0f);
}

TEST(SorcererDrain, BeamBreaksBeyondMaxOrBehindAWall)
{
    struct Case {
        const char* what;
        Vector3 target;
        bool wall;
        bool breaks;
    };
    const Case cases[] = {
        {"in reach", {0.5f, 64.0f, 9.5f}, false, false},
        {"beyond max", {0.5f, 64.0f, 11.0f}, false, true},
        {"behind a wall", {0.5f, 64.0f, 6.5f}, true, true},
    };
    for (const Case& c : cases) {
        BossScene scene;
        auto& species = scene.NewBossSpecies("boss_ahogado");
        auto& entry = BossScene::AddAttack(species, kLifeDrain);
        // The boss is at z 0.5, so the first target is 9 away and within the 10, and the second is
        // 10.5 away.
        entry.max = 10.0f;
        entry.seconds = 2.0f;
        auto& boss = scene.AddBoss(0, kBossFeet);
        scene.PlaceLocalPlayer(c.target);
        StartAttack(scene, boss, 0, kLifeDrain, 0.3f);
        StepUntilStep(scene, boss, c.target, 1);
        // The wall goes up only after the windup, so the case tests a beam that is cut while
        // holding, not one that fails to start. Its blocks at z 4 stand between the boss and the
        // target at 6.5.
        if (c.wall) {
            for (std::int32_t x = -3; x <= 3; ++x) {
                for (std::int32_t y = 64; y <= 68; ++y) scene.Put(x, y, 4, blocks::kStone);
            }
        }
        StepAttack(scene, boss, c.target);
        EXPECT_EQ(boss.attackStep == 2, c.breaks) << c.what << ": one step settles it";
        // A single step is well short of the first half-second drain, so even the unbroken beam
        // has hurt nobody yet.
        EXPECT_TRUE(scene.creatures.playerHits.empty()) << c.what;
    }
}

}  // namespace
