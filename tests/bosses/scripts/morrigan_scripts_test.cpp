/*
 * Plays four attacks of one boss and checks who they hit, when, how much she heals and which log
 * lines they leave. Witch bundles a scene, a species and its single attack entry; a test adjusts
 * the entry, spawns her, places the players and then steps the script. Many checks compare exact
 * log counts, so cases that read the log use species ids of their own. Health is kept below the
 * maximum where healing has to show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/ground/kind_boss_scene.h"
#include "bosses/scripts/script_steps.h"
#include "support/environment_value.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kStep;
using bosses_testing::LogLinesWith;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

const testing_support::EnvironmentValue kBossProbe{"VELK_SONDA_JEFE", "1"};

constexpr std::uint8_t kScythe = 96;
constexpr std::uint8_t kCrows = 97;
constexpr std::uint8_t kBloodMark = 98;
constexpr std::uint8_t kFlock = 99;

const Vector3 kBossFeet{0.5f, 64.0f, 0.5f};

// The fixture for every test here. The constructor registers the species and its one attack, at
// index 0, with a short wind-up; the two pointers are borrowed, and tests change the entry through
// them before starting the attack.
struct Witch {
    BossScene scene;
    game::CreatureSpecies* species = nullptr;
    game::BossAttack* entry = nullptr;

    Witch(const std::string& id, std::uint8_t move)
    {
        species = &scene.NewBossSpecies(id);
        entry = &BossScene::AddAttack(*species, move);
        entry->windup = 0.3f;
        entry->damage = 1.0f;
    }
    creatures::Creature& Spawn(float health = 400.0f)
    {
        // The maximum stays at 400 whatever is asked for; only the current health is set
        // afterwards, which gives the healing tests room below the maximum.
        creatures::Creature& boss = scene.AddBoss(0, kBossFeet, 400.0f);
        boss.stats.health = health;
        boss.body.onGround = 1;
        return boss;
    }
};

TEST(ScytheScript, SpinsTwiceRoundHerAndSaysHowFarTheNearestStoodWhenItMisses)
{
    struct Case {
        const char* id;
        Vector3 player;
        std::size_t hits;
        std::size_t missLines;
    };
    // The player behind is hit as often as the one in front, so facing does not matter. The far
    // one stands 3.5 away against a radius of 3, and each of the two spins writes its own miss
    // line.
    const Case cases[] = {
        {"cuervo_delante", {0.5f, 64.0f, 2.5f}, 2, 0},
        {"cuervo_detras", {0.5f, 64.0f, -2.0f}, 2, 0},
        {"cuervo_lejos", {0.5f, 64.0f, 4.0f}, 0, 2},
    };
    for (const Case& c : cases) {
        Witch w(c.id, kScythe);
        w.entry->radius = 3.0f;
        auto& boss = w.Spawn();
        w.scene.PlaceLocalPlayer(c.player);
        const std::string miss = std::string(c.id) + ": la guadaña no llega (el jugador más cerca, a 3.5 bloques";
        StartAttack(w.scene, boss, 0, kScythe, 0.3f);
        StepUntilEnd(w.scene, boss, {0.5f, 64.0f, 6.0f});
        EXPECT_EQ(w.scene.creatures.playerHits.size(), c.hits) << c.id;
        EXPECT_EQ(LogLinesWith(miss), c.missLines) << c.id;
    }
}

// The step times in step 1 at which each peck landed.
std::vector<float> PeckTimes(Witch& w, creatures::Creature& boss, const Vector3& target)
{
    std::vector<float> times;
    StepUntilStep(w.scene, boss, target, 1);
    while (boss.attackId == kCrows && boss.attackStep == 1) {
        const std::size_t before = w.scene.creatures.playerHits.size();
        StepAttack(w.scene, boss, target);
        // A hit in the very step that leaves step 1 is not recorded, because attackElapsed is
        // wanted as a time within step 1.
        if (w.scene.creatures.playerHits.size() > before && boss.attackStep == 1) times.push_back(boss.attackElapsed);
    }
    return times;
}

TEST(CrowsScript, UpToFourCrowsPeckOneAfterAnotherAndEachOnlyTheFirstPlayerUnderIt)
{
    // A count of 9 must give the same result as 4: the number of crows stops at four.
    for (const std::uint32_t count : {4u, 9u}) {
        Witch w("cuervo_bandada", kCrows);
        w.entry->count = count;
        auto& boss = w.Spawn();
        const Vector3 target{0.5f, 64.0f, 6.0f};
        w.scene.PlaceLocalPlayer(target);
        w.scene.AddRemotePlayer({1.5f, 64.0f, 6.0f});  // beside, under the same crows
        StartAttack(w.scene, boss, 0, kCrows, 0.3f);
        StepUntilStep(w.scene, boss, target, 1);
        EXPECT_NEAR(boss.attackDuration, 2.1f, 1e-4f) << count;
        const std::vector<float> times = PeckTimes(w, boss, target);
        ASSERT_EQ(times.size(), 4u) << count;
        // The pecks fall at 0.35, 0.70, 1.05 and 1.40 s, well inside the 2.1 s step.
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(times[i], 0.35f * (i + 1), kStep + 1e-4f) << count;
        ASSERT_EQ(w.scene.creatures.playerHits.size(), 4u) << count;
        // The two players stand at x 0.5 and x 1.5, so a point below 1 can only belong to the
        // first.
        for (const auto& hit : w.scene.creatures.playerHits) EXPECT_LT(hit.point.x, 1.0f) << "the first player";
    }
}

TEST(CrowsScript, HurtingHerCallsTheCrowsBackAndNoLaterPeckComes)
{
    Witch w("cuervo_herida", kCrows);
    w.entry->count = 4;
    w.entry->escape = 0.05f;
    auto& boss = w.Spawn();
    const Vector3 target{0.5f, 64.0f, 6.0f};
    w.scene.PlaceLocalPlayer(target);
    StartAttack(w.scene, boss, 0, kCrows, 0.3f);
    StepUntilStep(w.scene, boss, target, 1);
    while (w.scene.creatures.playerHits.empty() && boss.attackStep == 1) StepAttack(w.scene, boss, target);
    ASSERT_EQ(w.scene.creatures.playerHits.size(), 1u);
    // Exactly the escape share, 0.05 of her maximum 400 or 20 health, so reaching the limit is
    // already enough.
    boss.stats.health -= 0.05f * 400.0f;
    StepAttack(w.scene, boss, target);
    EXPECT_EQ(boss.attackStep, 2);
    EXPECT_EQ(LogLinesWith("cuervo_herida: le pegan: los cuervos vuelven a ella"), 1u);
    StepUntilEnd(w.scene, boss, target);
    EXPECT_EQ(w.scene.creatures.playerHits.size(), 1u);
}

TEST(BloodMarkScript, AMarkBeyondItsReachOrBehindAWallDrainsNothing)
{
    struct Case {
        const char* id;
        Vector3 target;
        bool wall;
    };
    // The first target is 11.5 blocks away against a reach of 10. The second is 5.5 away and well
    // in reach, so only the wall in row 3 can stop the mark.
    const Case cases[] = {
        {"sangre_lejos", {0.5f, 64.0f, 12.0f}, false},
        {"sangre_muro", {0.5f, 64.0f, 6.0f}, true},
    };
    for (const Case& c : cases) {
        Witch w(c.id, kBloodMark);
        w.entry->max = 10.0f;
        auto& boss = w.Spawn(300.0f);
        if (c.wall) {
            for (std::int32_t x = -3; x <= 3; ++x) {
                for (std::int32_t y = 64; y <= 68; ++y) w.scene.Put(x, y, 3, blocks::kStone);
            }
        }
        w.scene.PlaceLocalPlayer(c.target);
        StartAttack(w.scene, boss, 0, kBloodMark, 0.3f);
        const int steps = StepUntilEnd(w.scene, boss, c.target);
        // A failed mark goes straight to its end: 0.3 s of wind-up and 0.5 s more, with no thread
        // in between.
        EXPECT_NEAR(static_cast<float>(steps) * kStep, 0.3f + 0.5f, 2.0f * kStep) << c.id;
        EXPECT_EQ(LogLinesWith(std::string(c.id) + ": la daga no llega"), 1u) << c.id;
        EXPECT_TRUE(w.scene.creatures.playerHits.empty()) << c.id;
        EXPECT_FLOAT_EQ(boss.stats.health, 300.0f) << c.id;
    }
}

TEST(BloodMarkScript, TheDrainHealsHerUpToHerMaximumEveryHalfSecond)
{
    struct Case {
        float health;
        float after;
    };
    // Three drains of 10 in a 1.8 s thread.
    const Case cases[] = {{300.0f, 330.0f}, {395.0f, 400.0f}};
    // Drains come at 0.5, 1.0 and 1.5 s; a fourth at 2.0 would be past the thread. From 300 she
    // gains the full 30, while from 395 she would reach 425 and is held at 400.
    for (const Case& c : cases) {
        Witch w("sangre_bebe", kBloodMark);
        w.entry->max = 10.0f;
        w.entry->seconds = 1.8f;
        auto& boss = w.Spawn(c.health);
        const Vector3 target{0.5f, 64.0f, 6.0f};
        w.scene.PlaceLocalPlayer(target);
        StartAttack(w.scene, boss, 0, kBloodMark, 0.3f);
        StepUntilEnd(w.scene, boss, target);
        // Four hits are the mark itself, which does no damage and carries the side effect for the
        // length of the thread, and then the three drains.
        ASSERT_EQ(w.scene.creatures.playerHits.size(), 4u);
        EXPECT_EQ(w.scene.creatures.playerHits[0].sideEffect, 27);
        EXPECT_FLOAT_EQ(w.scene.creatures.playerHits[0].damage, 0.0f);
        EXPECT_FLOAT_EQ(w.scene.creatures.playerHits[0].sideEffectSeconds, 1.8f);
        for (std::size_t i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(w.scene.creatures.playerHits[i].damage, 10.0f);
        EXPECT_FLOAT_EQ(boss.stats.health, c.after);
    }
}

TEST(BloodMarkScript, HerOwnHealingDoesNotHideTheBlowsThatCutTheThread)
{
    Witch w("sangre_corta", kBloodMark);
    w.entry->max = 10.0f;
    w.entry->seconds = 3.0f;
    w.entry->escape = 0.05f;  // 20 of her 400
    auto& boss = w.Spawn(300.0f);
    const Vector3 target{0.5f, 64.0f, 6.0f};
    w.scene.PlaceLocalPlayer(target);
    StartAttack(w.scene, boss, 0, kBloodMark, 0.3f);
    StepUntilStep(w.scene, boss, target, 1);
    while (w.scene.creatures.playerHits.size() < 2 && boss.attackStep == 1) StepAttack(w.scene, boss, target);
    ASSERT_FLOAT_EQ(boss.stats.health, 310.0f) << "one drain healed her";
    // This leaves her at 290, only 10 below the 300 she began with. Comparing with her starting
    // health would miss the 20 needed to cut the thread, so what she healed must not be set
    // against the blows.
    boss.stats.health -= 20.0f;
    StepAttack(w.scene, boss, target);
    EXPECT_EQ(boss.attackStep, 2);
    EXPECT_EQ(LogLinesWith("sangre_corta: se cortan los hilos (le han pegado)"), 1u);
}

// Stone from the floor up over x -8..8 and z 2..16, but for a corridor one block wide at x 0.
void BuildCorridor(BossScene& scene)
{
    for (std::int32_t x = -8; x <= 8; ++x) {
        if (x == 0) continue;
        for (std::int32_t z = 2; z <= 16; ++z) {
            for (std::int32_t y = 64; y <= 72; ++y) scene.Put(x, y, z, blocks::kStone);
        }
    }
}

TEST(FlockScript, ReformsBehindTheTargetAndStabsItOrWhereSheStoodWhenNothingFits)
{
    struct Case {
        const char* id;
        bool corridor;
        Vector3 reformed;
        const char* line;
    };
    // In the open she re-forms 2 blocks past the target, at z 6.5 + 2.0 = 8.5. In the corridor she
    // must come back to her starting spot.
    const Case cases[] = {
        {"flock_abierto", false, {0.5f, 64.0f, 8.5f}, "flock_abierto se deshace en cuervos: se formará a 2.0 bloques"},
        {"flock_pasillo", true, kBossFeet, "flock_pasillo: no cabe detrás de ti ni cerca: se formará donde estaba"},
    };
    for (const Case& c : cases) {
        Witch w(c.id, kFlock);
        w.entry->seconds = 1.0f;
        auto& boss = w.Spawn(300.0f);
        if (c.corridor) BuildCorridor(w.scene);
        const Vector3 target{0.5f, 64.0f, 6.5f};
        w.scene.PlaceLocalPlayer(target);
        StartAttack(w.scene, boss, 0, kFlock, 0.3f);
        StepUntilStep(w.scene, boss, target, 1);
        EXPECT_EQ(LogLinesWith(c.line), 1u) << c.id;
        StepUntilStep(w.scene, boss, target, 2);
        EXPECT_NEAR(boss.position.x, c.reformed.x, 1e-3f) << c.id;
        EXPECT_NEAR(boss.position.z, c.reformed.z, 1e-3f) << c.id;
        StepUntilEnd(w.scene, boss, target);
        if (c.corridor) continue;
        // Re-formed 2 blocks behind, she stabs and heals by half the blow.
        ASSERT_EQ(w.scene.creatures.playerHits.size(), 1u) << c.id;
        // The blow does 10, so half of it lifts her from 300 to 305.
        EXPECT_FLOAT_EQ(boss.stats.health, 305.0f) << c.id;
    }
}

TEST(FlockScript, TheStabReachesABlockPastHerBodyInFrontAndAnyoneRightOnHer)
{
    struct Case {
        Vector3 player;
        bool hit;
    };
    // Body reach 0.6 + 1.1: the stab reaches 2.7 ahead (cosine at least 0.3).
    const Case cases[] = {
        {{0.5f, 64.0f, 0.5f + 2.65f}, true},
        {{0.5f, 64.0f, 0.5f + 2.8f}, false},
        {{0.5f + 2.0f, 64.0f, 0.5f + 0.5f}, false},  // off to the side: cosine 0.24
        {{0.5f, 64.0f, 0.5f - 1.0f}, false},
        {{0.5f, 64.0f, 0.5f - 0.2f}, true},
    };
    // The side case is about 2.06 away, within the distance, so only the angle rules it out.
    // Behind her, 1.0 away misses but 0.2 hits: someone that close is struck whatever way she
    // faces.
    for (const Case& c : cases) {
        Witch w("flock_daga", kFlock);
        auto& boss = w.Spawn();
        w.scene.PlaceLocalPlayer(c.player);
        // Enters the stab directly by setting the attack's state by hand, which skips the wind-up
        // and the re-forming, so she stabs from where she was spawned. Variant 0 must match the
        // entry the fixture added.
        boss.attackId = kFlock;
        boss.attackVariant = 0;
        boss.attackStep = 2;
        boss.attackElapsed = 0.0f;
        boss.attackDuration = 0.35f;
        // The target straight ahead keeps her facing +z.
        StepUntilEnd(w.scene, boss, {0.5f, 64.0f, 9.0f});
        EXPECT_EQ(w.scene.creatures.playerHits.size(), c.hit ? 1u : 0u) << c.player.x << ", " << c.player.z;
    }
}

}  // namespace
