/*
 * Sets a boss to chosen attacks, steps and times by hand and asks whether its counter window or
 * its neck harpoon is open, with no script running. The answer hangs on the species' dungeon
 * number and attack entries, on the current step and its clock, and on health, which sets the
 * phase. The beat count stands apart: it needs just an entry and a beat period.
 */
#include "bosses/geometry/attack_windows.h"

#include <gtest/gtest.h>

#include "../boss_fixture.h"

namespace {

using bosses_testing::BossScene;

constexpr std::uint8_t kEscila = 4;
constexpr std::uint8_t kCarillon = 17;

TEST(BossAttackWindows, TempoWindowOpensAtTheStartOfEveryBar)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("carillon");
    s.dungeon = kCarillon;
    // The window's length comes from this entry, not from the tempo attack: each bar opens for its
    // 0.3 s.
    BossScene::AddAttack(s, 111).seconds = 0.3f;   // counter_note
    game::BossAttack& tempo = BossScene::AddAttack(s, 110, 1);
    // Four beats at one per 1 s bar open windows at 0, 1, 2 and 3 s. That is why 3.2 is open but
    // 4.0, where a fifth bar would begin, is shut.
    tempo.count = 4;
    creatures::Creature& boss = scene.AddBoss(0, {0.0f, 64.0f, 0.0f});
    boss.stats.health = 0.5f * boss.stats.maxHealth;  // phase 1: the beat is 0.5 s, a bar 1 s
    boss.attackId = 110;
    boss.attackStep = 1;
    struct Case {
        float elapsed;
        bool open;
    };
    const Case cases[] = {{0.0f, true},  {0.29f, true}, {0.31f, false}, {0.99f, false},
                          {1.0f, true},  {1.3f, true},  {1.35f, false}, {3.2f, true},
                          {3.99f, false}, {4.0f, false}, {4.1f, false}};
    for (const Case& c : cases) {
        boss.attackElapsed = c.elapsed;
        EXPECT_EQ(game::BellCounterWindow(boss, s), c.open) << c.elapsed;
    }
    // At full health the beat is 2/3 s: 0.3 s after a bar's start the window is still open.
    boss.stats.health = boss.stats.maxHealth;
    // 1.533 s is 0.2 s into the second bar of 1.333 s. With the 1 s bar of phase 1 it would be
    // 0.533 s in and shut, so this also proves that the beat follows health.
    boss.attackElapsed = 1.33333f + 0.2f;
    EXPECT_TRUE(game::BellCounterWindow(boss, s));
    boss.attackStep = 0;
    EXPECT_FALSE(game::BellCounterWindow(boss, s)) << "only in step 1";
}

TEST(BossAttackWindows, TempoBeatsShrinkToFitSixSeconds)
{
    game::BossAttack tempo;
    struct Case {
        std::uint32_t count;
        float seconds;
        float period;
        std::int32_t beats;
    };
    // (k − 1) × 2P + max(seconds, 0.4) + 0.1 must stay within 6.2.
    const Case cases[] = {{0, 0.2f, 0.5f, 1},   {4, 0.2f, 0.5f, 4},  {12, 0.2f, 0.5f, 6},
                          {12, 2.0f, 0.5f, 5},  {99, 0.2f, 0.6666667f, 5}, {12, 8.0f, 0.5f, 1}};
    // For 12 beats of 0.5 s and a short note, (k − 1) + 0.5 ≤ 6.2 gives 6; a 2 s note leaves room
    // for 5. An 8 s note overruns even alone, and a count of 0 asks for none, yet both still give
    // one beat.
    for (const Case& c : cases) {
        tempo.count = c.count;
        tempo.seconds = c.seconds;
        EXPECT_EQ(game::TempoBeatCount(tempo, c.period), c.beats) << c.count << " " << c.seconds;
    }
}

TEST(BossAttackWindows, TollWindowNeedsTheCounterNote)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("campana");
    s.dungeon = kCarillon;
    creatures::Creature& boss = scene.AddBoss(0, {0.0f, 64.0f, 0.0f});
    boss.attackId = 108;
    boss.attackStep = 1;
    boss.attackElapsed = 0.1f;
    EXPECT_FALSE(game::BellCounterWindow(boss, s)) << "no counter_note entry";
    // Adding the entry is the sole change between the two checks, and its 0.5 s then sets the
    // limit: 0.1 s is inside, 0.6 s is past it.
    BossScene::AddAttack(s, 111).seconds = 0.5f;
    EXPECT_TRUE(game::BellCounterWindow(boss, s));
    boss.attackElapsed = 0.6f;
    EXPECT_FALSE(game::BellCounterWindow(boss, s));
    s.dungeon = kEscila;
    // Back to a time that was open a moment ago, so the dungeon number alone can shut the window.
    boss.attackElapsed = 0.1f;
    EXPECT_FALSE(game::BellCounterWindow(boss, s)) << "only the bell style";
}

TEST(BossAttackWindows, NeckHarpoonShowsInItsAttacksAndForGoodFromTheBreakoutPhase)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("escila");
    s.dungeon = kEscila;
    creatures::Creature& boss = scene.AddBoss(0, {0.0f, 64.0f, 0.0f});
    struct Case {
        std::uint8_t attack;
        std::uint8_t step;
        bool open;
    };
    const Case cases[] = {{0, 0, false},  {57, 0, false}, {57, 1, true}, {6, 0, true},  {58, 3, true},
                          {54, 0, false}, {54, 2, true},  {54, 3, false}, {55, 3, true}, {55, 4, false}};
    // No entry for attack 57 exists yet, so health cannot open the harpoon here and each row tests
    // its attack and step alone.
    for (const Case& c : cases) {
        boss.attackId = c.attack;
        boss.attackStep = c.step;
        EXPECT_EQ(game::NeckHarpoonOpen(boss, s), c.open) << int(c.attack) << " step " << int(c.step);
    }
    // The entry's phase, 2, is the one from which the harpoon stays out even with no attack
    // running: half health is too early, a fifth is enough.
    BossScene::AddAttack(s, 57, 2);
    boss.attackId = 0;
    boss.stats.health = 0.5f * boss.stats.maxHealth;
    EXPECT_FALSE(game::NeckHarpoonOpen(boss, s)) << "phase 1 is before the breakout's phase";
    boss.stats.health = 0.2f * boss.stats.maxHealth;
    EXPECT_TRUE(game::NeckHarpoonOpen(boss, s));
    // Removal wins over the lasting opening that the previous check has just shown.
    boss.removed = 1;
    EXPECT_FALSE(game::NeckHarpoonOpen(boss, s));
}

}  // namespace
