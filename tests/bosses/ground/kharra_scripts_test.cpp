/*
 * Plays the blood priestess's attacks through their scripts, each in a scene where she has that
 * move to run. A test tunes the attack's entry, spawns her, starts the attack, steps to a given
 * script step to check its duration and effects, and in most cases steps on to the end. Player
 * hits pile up in the scene's list, so a reference taken early also shows the later ones. Her
 * maximum health is 400 throughout, whatever health she is spawned with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bosses/ground/kind_boss_scene.h"
#include "bosses/scripts/one_move_boss.h"
#include "bosses/scripts/script_steps.h"

namespace {

using bosses_testing::BossScene;
using bosses_testing::kStep;
using bosses_testing::LogLinesWith;
using scripts_testing::OneMoveBoss;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;
using scripts_testing::StepUntilStep;

constexpr std::uint8_t kBloodOrbs = 112;
constexpr std::uint8_t kBloodCircle = 113;
constexpr std::uint8_t kSacrifice = 114;
constexpr std::uint8_t kRedCore = 115;
constexpr std::uint8_t kEffectPierced = 30;

const Vector3 kTarget{0.5f, 64.0f, 8.5f};

// Three orbs in a row 1.8 apart across the target, each wide enough to reach the player on
// the target: it is struck by all three, harder while the sacrifice aura is on.
TEST(KharraBloodOrbs, EveryOrbStrikesThePlayerItReachesAndTheAuraMultiplies)
{
    struct Case {
        const char* what;
        bool aura;
        float factor;
    };
    const Case cases[] = {{"no aura", false, 1.0f}, {"with the aura", true, 2.5f}};
    for (const Case& c : cases) {
        OneMoveBoss priestess("boss_sacerdotisa_de_sangre", kBloodOrbs);
        priestess.entry->count = 5;  // three at most
        priestess.entry->radius = 2.0f;
        priestess.entry->damage = 1.2f;
        // The aura's factor is read from the sacrifice's entry, so she needs that entry even while
        // throwing orbs. It is there in both cases, and only auraOn decides whether it applies:
        // 2.5 × 1.2 = 3 times her base damage with it, 1.2 times without.
        BossScene::AddAttack(*priestess.species, kSacrifice).damage = 2.5f;
        creatures::Creature& boss = priestess.Spawn();
        boss.boss.auraOn = c.aura ? 1 : 0;
        priestess.scene.PlaceLocalPlayer(kTarget);
        priestess.scene.AddRemotePlayer(kTarget + Vector3{0.0f, 0.0f, 6.0f});  // beyond every orb
        StartAttack(priestess.scene, boss, 0, kBloodOrbs, 0.4f);
        StepUntilStep(priestess.scene, boss, kTarget, 1);
        // Three orbs leave two gaps of 0.3 s, so 1.6 s in all; if the count of 5 were not cut to
        // three, it would be 2.2 s.
        EXPECT_NEAR(boss.attackDuration, 0.9f + 2.0f * 0.3f + 0.1f, 1e-5f) << c.what;
        EXPECT_NEAR(boss.leapTarget.z, kTarget.z, 1e-4f) << c.what << ": the orbs go where the target stood";
        StepUntilEnd(priestess.scene, boss, kTarget);
        const auto& hits = priestess.scene.creatures.playerHits;
        // Three hits in total also shows that the second player, 6 blocks farther on, was not
        // touched.
        ASSERT_EQ(hits.size(), 3u) << c.what;
        for (const creatures::PlayerHitEvent& hit : hits) {
            EXPECT_FLOAT_EQ(hit.damage, c.factor * 1.2f * boss.stats.damage) << c.what;
        }
    }
}

// The circle is a cylinder standing on its centre: the edge at exactly 3.0 counts as inside, the
// top lies between 2.9 and 3.2 blocks up, and a player 2 blocks below is out of it.
TEST(KharraBloodCircle, PiercesOnlyThePlayersStillInsideWhenItCloses)
{
    struct Case {
        const char* where;
        Vector3 player;
        bool pierced;
    };
    const Vector3 centre{0.5f, 64.0f, 6.5f};
    const Case cases[] = {
        {"at the centre", centre, true},
        {"on the edge", centre + Vector3{3.0f, 0.0f, 0.0f}, true},
        {"just outside", centre + Vector3{3.2f, 0.0f, 0.0f}, false},
        {"2.9 up", centre + Vector3{0.0f, 2.9f, 0.0f}, true},
        {"3.2 up", centre + Vector3{0.0f, 3.2f, 0.0f}, false},
        {"2 down", centre + Vector3{0.0f, -2.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        OneMoveBoss priestess("boss_sacerdotisa_de_sangre", kBloodCircle);
        priestess.entry->radius = 3.0f;
        priestess.entry->seconds = 0.2f;
        creatures::Creature& boss = priestess.Spawn();
        boss.attackAnimating = 1;
        boss.leapTarget = centre;  // the choice marks it when it starts the circle
        priestess.scene.PlaceLocalPlayer(c.player);
        StartAttack(priestess.scene, boss, 0, kBloodCircle, 0.5f);
        StepUntilStep(priestess.scene, boss, c.player, 1);
        EXPECT_NEAR(boss.attackDuration, 0.3f, 1e-5f) << c.where;
        const auto& hits = priestess.scene.creatures.playerHits;
        // The hit has already landed when step 1 begins. The same list is counted again after the
        // end to show that the rest of the attack adds nothing.
        ASSERT_EQ(hits.size(), c.pierced ? 1u : 0u) << c.where;
        if (c.pierced) EXPECT_EQ(hits[0].sideEffect, kEffectPierced) << c.where;
        StepUntilEnd(priestess.scene, boss, c.player);
        EXPECT_EQ(hits.size(), c.pierced ? 1u : 0u) << c.where << ": the spikes come once";
    }
}

// The cut is a share of the maximum, so it is 40 even when she has 30 left, and then it stops at
// 1. The floor must not heal her either: at 0.5 she is already below it and stays at 0.5.
TEST(KharraSacrifice, TheCutNeverTakesHerBelowOne)
{
    struct Case {
        float health;
        float after;
    };
    // escape 0.1 of 400: a cut of 40.
    const Case cases[] = {{400.0f, 360.0f}, {30.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}};
    for (const Case& c : cases) {
        OneMoveBoss priestess("boss_sacerdotisa_de_sangre", kSacrifice);
        priestess.entry->escape = 0.1f;
        creatures::Creature& boss = priestess.Spawn(c.health);
        StartAttack(priestess.scene, boss, 0, kSacrifice, 0.3f);
        StepUntilStep(priestess.scene, boss, kTarget, 1);
        EXPECT_FLOAT_EQ(boss.stats.health, c.after) << "from " << c.health;
        EXPECT_NEAR(boss.attackDuration, 0.6f, 1e-5f);
        StepUntilEnd(priestess.scene, boss, kTarget);
        EXPECT_EQ(boss.attackId, 0);
    }
}

TEST(KharraRedCore, UnbrokenOrbsHealThreeSharesASecondUntilTheTimeRunsOut)
{
    OneMoveBoss priestess("boss_sacerdotisa_de_sangre", kRedCore);
    priestess.entry->seconds = 2.0f;
    priestess.entry->escape = 0.02f;
    // The length of step 4, where the script goes once the core is out.
    priestess.entry->recover = 0.7f;
    creatures::Creature& boss = priestess.Spawn(100.0f);
    StartAttack(priestess.scene, boss, 0, kRedCore, 0.3f);
    StepUntilStep(priestess.scene, boss, kTarget, 1);
    ASSERT_NEAR(boss.attackDuration, 2.0f, 1e-5f);
    StepUntilStep(priestess.scene, boss, kTarget, 4);
    ASSERT_EQ(boss.attackStep, 4) << "the time ran out in the first channel step";
    EXPECT_NEAR(boss.attackDuration, 0.7f, 1e-5f);
    // 3 orbs × 0.02 × 400 a second for 2 s.
    EXPECT_NEAR(boss.stats.health, 100.0f + 48.0f, 0.6f);
    // At least one, not exactly one: the tests here share one boss id, and another red core that
    // runs out of time may log the same text.
    EXPECT_GE(LogLinesWith("boss_sacerdotisa_de_sangre: el Núcleo Rojo se apaga: se acabó el tiempo (le quedaban 3 "
                           "orbes)"),
              1u);
    StepUntilEnd(priestess.scene, boss, kTarget);
    EXPECT_EQ(boss.attackId, 0);
}

// Three orbs at 0.05 of 400 would heal 60 a second, 180 in 3 s, but there is room for only 10. She
// is full after about 0.17 s and must stay at exactly 400 for the rest of the channel.
TEST(KharraRedCore, TheHealNeverPassesMaxHealth)
{
    OneMoveBoss priestess("boss_sacerdotisa_de_sangre", kRedCore);
    priestess.entry->seconds = 3.0f;
    priestess.entry->escape = 0.05f;
    creatures::Creature& boss = priestess.Spawn(390.0f);
    StartAttack(priestess.scene, boss, 0, kRedCore, 0.3f);
    StepUntilStep(priestess.scene, boss, kTarget, 4);
    EXPECT_FLOAT_EQ(boss.stats.health, 400.0f);
}

}  // namespace
