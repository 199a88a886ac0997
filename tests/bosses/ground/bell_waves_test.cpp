/*
 * Checks how often the carillon's toll waves and the trident's burst hit players, and how far
 * apart those hits fall. Each test builds a one-move boss, fills in that move's entry, spawns it,
 * places players at known offsets from its feet and steps the attack to its end. The verdict comes
 * from the scene's playerHits list, which grows as the attack is stepped; HitTimes pairs its new
 * entries with the time they landed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bosses/ground/kind_boss_scene.h"
#include "bosses/scripts/one_move_boss.h"
#include "bosses/scripts/script_steps.h"

namespace {

using bosses_testing::kStep;
using scripts_testing::kBossFeet;
using scripts_testing::OneMoveBoss;
using scripts_testing::StartAttack;
using scripts_testing::StepAttack;
using scripts_testing::StepUntilEnd;

constexpr std::uint8_t kToll = 108;
constexpr std::uint8_t kTempo = 110;
constexpr std::uint8_t kSolarTrident = 116;
constexpr std::uint8_t kEffectWave = 29;
constexpr std::uint8_t kEffectBurst = 31;

// The step-1 times of the hits on the players, until the attack ends.
std::vector<float> HitTimes(OneMoveBoss& boss, creatures::Creature& creature, const Vector3& target)
{
    std::vector<float> times;
    float t = 0.0f;
    while (creature.attackId != 0) {
        const std::size_t before = boss.scene.creatures.playerHits.size();
        const std::uint8_t step = creature.attackStep;
        StepAttack(boss.scene, creature, target);
        // The step number is read before stepping so that a change shows: the clock then restarts
        // at 0, and hits landing in that same call are timed 0. Times taken in two different steps
        // can't be compared.
        t = step == creature.attackStep ? t + kStep : 0.0f;
        // One call may add several hits, so each new entry gets its own time. That keeps times
        // parallel to playerHits when the list starts out empty.
        for (std::size_t k = before; k < boss.scene.creatures.playerHits.size(); ++k) times.push_back(t);
    }
    return times;
}

// Every toll of a tempo sends its own wave: a player standing on the ground is caught by each,
// once, the waves a toll's gap apart.
TEST(CarillonWaves, EachTollOfTheTempoCatchesAGroundedPlayerOnce)
{
    struct Case {
        const char* beat;
        std::int32_t from;
        std::size_t waves;
        float gap;
    };
    // A beat lasts 60/90 = 2/3 s or 60/120 = 0.5 s, and tolls come two beats apart: 4/3 s and 1.0
    // s. The bell spawns in phase 0, so a from of 1 keeps it on the slower beat.
    const Case cases[] = {{"90 ppm", 1, 4, 4.0f / 3.0f}, {"120 ppm", 0, 5, 1.0f}};
    for (const Case& c : cases) {
        OneMoveBoss bell("boss_carillon_de_amatista", kTempo);
        bell.entry->from = c.from;
        bell.entry->count = 12;
        bell.entry->seconds = 1.5f;
        bell.entry->radius = 10.0f;
        creatures::Creature& boss = bell.Spawn();
        const Vector3 player = kBossFeet + Vector3{0.0f, 0.0f, 6.0f};
        bell.scene.PlaceLocalPlayer(player);
        bell.scene.AddRemotePlayer(kBossFeet + Vector3{0.0f, 0.0f, -6.0f});
        StartAttack(bell.scene, boss, 0, kTempo, 0.3f);
        const std::vector<float> times = HitTimes(bell, boss, player);
        const auto& hits = bell.scene.creatures.playerHits;
        ASSERT_EQ(hits.size(), 2 * c.waves) << c.beat << ": both players, once a wave";
        for (const creatures::PlayerHitEvent& hit : hits) EXPECT_EQ(hit.sideEffect, kEffectWave) << c.beat;
        // Two players are hit per wave, so wave w begins at entry 2w: the first pass compares
        // times[2] with times[0].
        for (std::size_t w = 1; w < c.waves; ++w) {
            EXPECT_NEAR(times[2 * w] - times[2 * (w - 1)], c.gap, 1.5f * kStep) << c.beat << " wave " << w + 1;
        }
    }
}

TEST(CarillonWaves, ATollCatchesAGroundedPlayerOnceAndSparesOneInTheAir)
{
    struct Case {
        const char* where;
        float up;
        std::size_t hits;
    };
    const Case cases[] = {{"on the ground", 0.0f, 1}, {"1.5 up", 1.5f, 0}};
    for (const Case& c : cases) {
        OneMoveBoss bell("boss_carillon_de_amatista", kToll);
        bell.entry->seconds = 1.0f;
        bell.entry->radius = 10.0f;
        creatures::Creature& boss = bell.Spawn();
        const Vector3 player = kBossFeet + Vector3{0.0f, c.up, 5.0f};
        bell.scene.PlaceLocalPlayer(player);
        StartAttack(bell.scene, boss, 0, kToll, 0.3f);
        StepUntilEnd(bell.scene, boss, player);
        const auto& hits = bell.scene.creatures.playerHits;
        ASSERT_EQ(hits.size(), c.hits) << c.where;
        if (c.hits != 0) EXPECT_EQ(hits[0].sideEffect, kEffectWave);
    }
}

// The trident comes down where the mark stood: the player there is hit once by its burst.
TEST(PoseidonWaves, TheTridentsBurstHitsThePlayerAtTheMarkOnce)
{
    OneMoveBoss colossus("boss_coloso_del_tridente", kSolarTrident);
    colossus.entry->max = 10.0f;
    colossus.entry->radius = 3.0f;
    colossus.entry->push = 6.0f;
    creatures::Creature& boss = colossus.Spawn();
    const Vector3 target = kBossFeet + Vector3{0.0f, 0.0f, 7.0f};
    colossus.scene.PlaceLocalPlayer(target);
    // Stands 14 blocks from the mark, far outside the burst's radius of 3, so a hit on him would
    // break the count of one.
    colossus.scene.AddRemotePlayer(kBossFeet + Vector3{0.0f, 0.0f, -7.0f});
    StartAttack(colossus.scene, boss, 0, kSolarTrident, 1.0f);
    StepUntilEnd(colossus.scene, boss, target);
    const auto& hits = colossus.scene.creatures.playerHits;
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].sideEffect, kEffectBurst);
    // The burst's hit carries the entry's push in sideEffectSeconds, so 6.0 is a push here and not
    // a duration.
    EXPECT_FLOAT_EQ(hits[0].sideEffectSeconds, 6.0f);
}

}  // namespace
