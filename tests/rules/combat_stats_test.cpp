/*
 * Pins the combat arithmetic with worked numbers: damage after defence, creature stats from a base
 * record, and the timers and stacks kept in CombatStats. A test builds a target, calls the rule
 * functions on it and reads the changed fields back, so the order of calls matters: each hit,
 * chill or tick starts from the state the last one left. CombatRules is default constructed here,
 * so a changed default can fail these tests.
 */
#include "rules/combat_stats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

game::CombatStats Target(std::int32_t level, float armor, float health = 1000.0f)
{
    game::CombatStats stats;
    stats.level = level;
    stats.armor = armor;
    stats.maxHealth = health;
    stats.health = health;
    return stats;
}

TEST(CombatStats, DefenceTable)
{
    const game::CombatRules rules;
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        game::CombatStats target;
        game::IncomingHit hit;
        float expected;
    };
    // Resistances are held between -1 and 0.8: 0.9 acts as 0.8 and lets 20 of 100 through, -2 acts
    // as -1 and doubles the hit. NaN counts as no resistance, and holy damage ignores its field.
    game::CombatStats resistant = Target(1, 0);
    resistant.resistFire = 0.9f;
    resistant.resistIce = -2.0f;
    resistant.resistHoly = 0.9f;
    resistant.resistPoison = kNaN;
    // Armour 100 against an attacker of level 1 lets 100 / (100 + 100) through, a half; at
    // attacker level 11 the constant has grown to 180, so it is 180 / 280. Each level of
    // difference moves damage by 3%, held between 0.2 and 3: level 1 on level 100 would give 1 -
    // 99 * 0.03 = -1.97 and ends at 0.2.
    const Case cases[] = {
        {"armour 100 halves", Target(1, 100), {100, 1, game::DamageKind::kPhysical, 0}, 50.0f},
        {"level 10 on level 1", Target(1, 0), {100, 10, game::DamageKind::kPhysical, 0}, 100.0f * (1.0f + 9 * 0.03f)},
        {"level 1 on level 100", Target(100, 0), {100, 1, game::DamageKind::kPhysical, 0}, 20.0f},
        {"level 200 capped at 3", Target(1, 0), {100, 200, game::DamageKind::kPhysical, 0}, 300.0f},
        {"pure ignores all", Target(100, 500), {50, 1, game::DamageKind::kPure, 0}, 50.0f},
        {"pierce 1", Target(1, 100), {100, 1, game::DamageKind::kPhysical, 1}, 100.0f},
        {"pierce above 1", Target(1, 100), {100, 1, game::DamageKind::kPhysical, 3}, 100.0f},
        {"negative pierce", Target(1, 100), {100, 1, game::DamageKind::kPhysical, -1}, 50.0f},
        {"poison ignores armour", Target(1, 100), {100, 1, game::DamageKind::kPoison, 0}, 100.0f},
        {"attacker growth raises the base", Target(11, 100), {100, 11, game::DamageKind::kPhysical, 0},
         100.0f * (180.0f / 280.0f)},
        {"resistance capped", resistant, {100, 1, game::DamageKind::kFire, 0}, 100.0f * (1.0f - 0.8f)},
        {"negative resistance", resistant, {100, 1, game::DamageKind::kIce, 0}, 200.0f},
        {"holy resistance unused", resistant, {100, 1, game::DamageKind::kHoly, 0}, 100.0f},
        {"resistance not finite", resistant, {100, 1, game::DamageKind::kPoison, 0}, 100.0f},
        {"no amount", Target(1, 0), {0, 1, game::DamageKind::kPhysical, 0}, 0.0f},
        {"amount not finite", Target(1, 0), {kNaN, 1, game::DamageKind::kPure, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(game::DamageAfterDefence(c.target, c.hit, rules), c.expected) << c.name;
    }
}

TEST(CombatStats, CreatureStatsByLevelRankAndChallenge)
{
    const game::CombatRules rules;
    const game::BaseStats base{100.0f, 10.0f, 20.0f, 2.0f, 1};
    // Level 11 is ten steps of 8% growth, 1.8 in all. Rank 2 then multiplies health and
    // regeneration by 2.5 but armour and damage by 1.5, so health is 100 * 1.8 * 2.5 = 450 and
    // damage 20 * 1.8 * 1.5 = 54.
    const game::CombatStats elite = game::CreatureStatsForLevel(base, 11, 2, rules);
    EXPECT_EQ(elite.level, 11);
    EXPECT_EQ(elite.rank, 2);
    EXPECT_FLOAT_EQ(elite.maxHealth, 1.8f * 100.0f * 2.5f);
    EXPECT_EQ(elite.health, elite.maxHealth);
    EXPECT_FLOAT_EQ(elite.armor, 1.8f * 10.0f * 1.5f);
    EXPECT_FLOAT_EQ(elite.damage, 1.8f * 20.0f * 1.5f);
    EXPECT_FLOAT_EQ(elite.regen, 1.8f * 2.0f * 2.5f);
    EXPECT_EQ(elite.sinceHit, 1000000000.0f);

    // Bad input is brought into range: level -4 becomes 1, the unknown rank 7 becomes 0, and a
    // base health of 0 gives 1, so the creature does not start dead.
    const game::CombatStats odd = game::CreatureStatsForLevel({0, 0, 0, 0, 1}, -4, 7, rules);
    EXPECT_EQ(odd.level, 1);
    EXPECT_EQ(odd.rank, 0);
    EXPECT_EQ(odd.maxHealth, 1.0f);

    game::CurrentChallengeRules challenge;
    challenge.mobHealth = 0.5f;
    challenge.mobDamage = 0.0f;
    challenge.bossHealth = 2.0f;
    // Level 1 and rank 0 leave the base as it is, so just the challenge shows: mobHealth 0.5
    // halves regeneration along with health. The boss takes bossHealth instead and keeps its 20
    // damage although mobDamage is 0.
    const game::CombatStats mob = game::ScaledCreatureStats(base, 1, 0, rules, false, challenge);
    EXPECT_EQ(mob.maxHealth, 50.0f);
    EXPECT_EQ(mob.regen, 1.0f);
    EXPECT_EQ(mob.damage, 0.0f);
    const game::CombatStats boss = game::ScaledCreatureStats(base, 1, 0, rules, true, challenge);
    EXPECT_EQ(boss.maxHealth, 200.0f);
    EXPECT_EQ(boss.damage, 20.0f);
}

TEST(CombatStats, TakingDamageAndHealing)
{
    const game::CombatRules rules;
    game::CombatStats target = Target(1, 0, 10);
    target.graceTimer = 1.0f;
    // While graceTimer runs, even pure damage that would kill deals nothing.
    game::DamageResult result = game::TakeDamage(target, {50, 1, game::DamageKind::kPure, 0}, rules);
    EXPECT_EQ(result.dealt, 0.0f);
    EXPECT_EQ(target.health, 10.0f);

    target.graceTimer = 0.0f;
    // This hit leaves 0.0005 health, which counts as dead and is set to exactly 0. Heal then
    // leaves the dead target at 0.
    result = game::TakeDamage(target, {9.9995f, 1, game::DamageKind::kPure, 0}, rules);
    EXPECT_TRUE(result.killed);
    EXPECT_EQ(target.health, 0.0f);
    game::Heal(target, 5);
    EXPECT_EQ(target.health, 0.0f);

    target = Target(1, 0, 10);
    result = game::TakeDamage(target, {50, 1, game::DamageKind::kPure, 0}, rules);
    EXPECT_EQ(result.dealt, 10.0f);
    EXPECT_TRUE(result.killed);

    target = Target(1, 0, 100);
    target.regen = 10.0f;
    game::TakeDamage(target, {50, 1, game::DamageKind::kPure, 0}, rules);
    EXPECT_EQ(target.sinceHit, 0.0f);
    // Regeneration waits until 5 seconds after the hit. The 4 second tick heals nothing; the next
    // brings sinceHit to 5 and heals its whole second at 10, and the last stops at maxHealth
    // instead of 160.
    game::TickStatusTimers(target, 4.0f, rules);
    EXPECT_EQ(target.health, 50.0f);
    game::TickStatusTimers(target, 1.0f, rules);
    EXPECT_EQ(target.health, 60.0f);
    game::TickStatusTimers(target, 10.0f, rules);
    EXPECT_EQ(target.health, 100.0f);
}

TEST(CombatStats, ThreeChillsFreezeForTwoSeconds)
{
    const game::CombatRules rules;
    game::CombatStats target = Target(1, 0);
    game::ApplyChill(target, rules);
    game::ApplyChill(target, rules);
    EXPECT_EQ(target.chillStacks, 2);
    EXPECT_EQ(target.frozenTimer, 0.0f);
    EXPECT_EQ(target.speedFactor, 0.6f);
    // The third stack turns into the 2 second freeze and empties the count, so the next chill
    // starts again at 1 even while the target is frozen.
    game::ApplyChill(target, rules);
    EXPECT_EQ(target.frozenTimer, 2.0f);
    EXPECT_EQ(target.chillStacks, 0);
    game::ApplyChill(target, rules);
    EXPECT_EQ(target.chillStacks, 1);

    // Once the chill ran out, a new one sets the slow again over a stronger one.
    game::TickStatusTimers(target, 3.5f, rules);
    EXPECT_EQ(target.speedFactor, 1.0f);
    EXPECT_EQ(target.chillStacks, 0);
    target.speedFactor = 0.2f;
    game::ApplyChill(target, rules);
    EXPECT_EQ(target.speedFactor, 0.6f);
}

TEST(CombatStats, WeakerDamageOverTimeExtendsTheStrongerOne)
{
    game::CombatStats target = Target(1, 0);
    game::ApplyDamageOverTime(target, 10, 4, 3, game::DamageKind::kFire);
    // The stronger effect keeps its rate, level and kind; the weaker one just stretches it to the
    // longer of 4 and 6 seconds.
    game::ApplyDamageOverTime(target, 5, 6, 9, game::DamageKind::kPoison);
    EXPECT_EQ(target.dotDps, 10.0f);
    EXPECT_EQ(target.dotSeconds, 6.0f);
    EXPECT_EQ(target.dotLevel, 3);
    EXPECT_EQ(target.dotKind, game::DamageKind::kFire);
    float total = 0.0f;
    // Eight steps outlast the 6 seconds: the total is 6 * 10 = 60, and the last two steps must add
    // nothing.
    for (int step = 0; step < 8; ++step) {
        total += game::StepDamageOverTime(target, 1.0f);
    }
    EXPECT_EQ(total, 60.0f);
    EXPECT_EQ(target.dotSeconds, 0.0f);
    EXPECT_EQ(target.dotDps, 0.0f);

    target.health = 0.0f;
    game::ApplyDamageOverTime(target, 10, 4, 3, game::DamageKind::kFire);
    EXPECT_EQ(target.dotSeconds, 0.0f);
}

TEST(CombatStats, DodgeAndFall)
{
    const game::CombatRules rules;
    game::CombatStats target = Target(1, 0, 200);
    target.dodge = 0.9f;
    // Dodge 0.9 is capped at 0.6 and the roll must be below it, so a roll of 0.6 fails. An
    // infinite dodge counts as 0, not as the cap, so even a roll of 0 fails.
    EXPECT_TRUE(game::RollDodge(target, 0.59f, rules));
    EXPECT_FALSE(game::RollDodge(target, 0.6f, rules));
    target.dodge = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(game::RollDodge(target, 0.0f, rules));
    EXPECT_EQ(game::FallDamage(target, 13.0f, rules), 0.0f);
    // The first 13 units are free; each one beyond costs 5% of the target's 200 health, here 10 *
    // 0.05 * 200 = 100.
    EXPECT_FLOAT_EQ(game::FallDamage(target, 23.0f, rules), 10.0f * 0.05f * 200.0f);
}

TEST(CombatStats, DeadAtNoHealthOrLess)
{
    game::CombatStats stats;
    for (const auto& [health, dead] : {std::pair{1.0f, false}, std::pair{0.01f, false}, std::pair{0.0f, true},
                                       std::pair{-3.0f, true}}) {
        stats.health = health;
        EXPECT_EQ(stats.IsDead(), dead) << health;
    }
}

}  // namespace

TEST(CombatStats, ParriedStaggerRunsOutAndStaysAtZero)
{
    const game::CombatRules rules;
    game::CombatStats target = Target(1, 0);
    target.parriedTimer = 1.5f;
    game::TickStatusTimers(target, 1.0f, rules);
    EXPECT_FLOAT_EQ(target.parriedTimer, 0.5f);
    // This tick would reach -0.5, so the timer has to be held at 0.
    game::TickStatusTimers(target, 1.0f, rules);
    EXPECT_EQ(target.parriedTimer, 0.0f);
}
