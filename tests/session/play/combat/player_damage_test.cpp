/*
 * Checks the arithmetic behind the player's blows and the harm the player takes. The attack tests
 * fill a PlayerAttackFactors and compare a single number; the others change a CombatStats or
 * SessionCombat in place and check what is left in it.
 */
#include "session/play/combat/player_damage.h"

#include <gtest/gtest.h>

#include "content/combat_juice.h"
#include "rules/combat_rules.h"
#include "session/state/combat/session_combat.h"

namespace {

TEST(PlayerDamage, TheFactorsMultiplyAndTheSkillAndEquipmentBonusStopsAtFour)
{
    struct Case {
        const char* what;
        float slotSkill;
        float allSkill;
        float equipment;
        float race;
        float session;
        float damage;
    };
    // Each bonus becomes a factor of one plus its value. For the capped case that is 3 times 2
    // times 4, or 24, which is cut to 4 and gives 40 from a base of 10. Gear at -5 would make -4,
    // so it is held at 0.1.
    const Case cases[] = {
        {"plain", 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 10.0f},
        {"skills and gear", 0.5f, 0.2f, 0.5f, 1.0f, 1.0f, 10.0f * 1.5f * 1.2f * 1.5f},
        {"capped at four", 2.0f, 1.0f, 3.0f, 1.0f, 1.0f, 40.0f},
        {"gear never below 0.1", 0.0f, 0.0f, -5.0f, 1.0f, 1.0f, 1.0f},
        {"race and charge", 0.0f, 0.0f, 0.0f, 1.2f, 2.0f, 24.0f},
    };
    for (const Case& c : cases) {
        PlayerAttackFactors factors;
        factors.skills[game::kSkillMeleeDamage] = c.slotSkill;
        factors.skills[game::kSkillDamage] = c.allSkill;
        factors.equipmentDamage = c.equipment;
        factors.raceDamage = c.race;
        factors.sessionDamageFactor = c.session;
        EXPECT_NEAR(PlayerDamage(factors, 10.0f, game::kSkillMeleeDamage), c.damage, 1e-4f) << c.what;
    }
}

TEST(PlayerDamage, MissingHealthAndTheNightRaiseTheDamageOfTheRace)
{
    PlayerAttackFactors factors;
    factors.raceLowHealthBonus = 0.5f;
    factors.raceNightBonus = 0.2f;
    factors.health = 15.0f;
    factors.maxHealth = 30.0f;
    // Half the health is missing, so half of the 0.5 bonus counts: 1 + 0.5 * 0.5 = 1.25.
    EXPECT_FLOAT_EQ(ConditionalDamageFactor(factors), 1.25f);
    factors.night = true;
    // The night bonus multiplies: 1.25 times 1.2 is 1.5, where adding it would give 1.45.
    EXPECT_FLOAT_EQ(ConditionalDamageFactor(factors), 1.5f);
    factors.maxHealth = 0.0f;
    EXPECT_FLOAT_EQ(ConditionalDamageFactor(factors), 1.2f) << "no maximum counts as full health";
}

TEST(PlayerDamage, TheCooldownShrinksWithSpeedWithinItsLimitsAndRacialAttacksAreFaster)
{
    PlayerAttackFactors factors;
    EXPECT_FLOAT_EQ(PlayerAttackCooldown(factors, 1.0f, false), 1.0f);
    factors.equipmentAttackSpeed = 3.0f;
    EXPECT_FLOAT_EQ(PlayerAttackCooldown(factors, 1.0f, false), 0.5f) << "at most twice as fast";
    factors.equipmentAttackSpeed = -5.0f;
    EXPECT_FLOAT_EQ(PlayerAttackCooldown(factors, 1.0f, false), 10.0f) << "at least a tenth of the speed";
    factors.equipmentAttackSpeed = 0.0f;
    factors.skills[game::kSkillAttackSpeed] = 0.25f;
    factors.raceAttackSpeedBonus = 0.25f;
    EXPECT_FLOAT_EQ(PlayerAttackCooldown(factors, 1.0f, false), 0.8f);
    // The racial bonus is a factor of its own: 1 / (1.25 * 1.25) = 0.64, where adding both bonuses
    // would give about 0.667. It counts only when the last argument is true.
    EXPECT_FLOAT_EQ(PlayerAttackCooldown(factors, 1.0f, true), 0.64f);
}

TEST(PlayerDamage, HazardsHurtThroughADodgeRollButNotThroughARespawnGrace)
{
    const game::CombatRules rules;
    const game::IncomingHit hit{5.0f, 1, game::DamageKind::kPure, 0.0f};
    game::CombatStats player;
    player.health = 30.0f;
    player.graceTimer = 0.3f;  // a roll's grace
    // The third argument decides whether a roll counts as running: 0.1 does and 1.0 does not.
    EXPECT_GT(ApplyHazardDamageToPlayer(player, hit, 0.1f, rules).dealt, 0.0f);
    EXPECT_FLOAT_EQ(player.graceTimer, 0.3f) << "the roll keeps its grace for blows";

    player.health = 30.0f;
    // A roll counts as running here too, but this grace is longer than the one a roll gives, so it
    // still stops the hazard.
    player.graceTimer = 3.0f;  // after a respawn
    EXPECT_EQ(ApplyHazardDamageToPlayer(player, hit, 0.1f, rules).dealt, 0.0f);
    player.graceTimer = 0.3f;
    EXPECT_EQ(ApplyHazardDamageToPlayer(player, hit, 1.0f, rules).dealt, 0.0f) << "no roll running";
}

TEST(PlayerDamage, TheHitStopHoldsTheLongerTimeAndOnlyWithTheJuiceOn)
{
    SessionCombat combat;
    game::CombatJuice juice;
    juice.hitstopSeconds = 0.05f;
    StartHitStop(combat, juice);
    EXPECT_FLOAT_EQ(combat.hitStopSeconds, 0.05f);
    combat.hitStopSeconds = 0.2f;
    // A new stop of 0.05 must not cut short the 0.2 already running, nor be added to it.
    StartHitStop(combat, juice);
    EXPECT_FLOAT_EQ(combat.hitStopSeconds, 0.2f);
    combat.hitStopSeconds = 0.0f;
    juice.enabled = false;
    StartHitStop(combat, juice);
    EXPECT_FLOAT_EQ(combat.hitStopSeconds, 0.0f);
}

}  // namespace
