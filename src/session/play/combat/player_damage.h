// The local player's attack numbers: his damage with race, skills, equipment and the
// thirst of battle, his attack cooldown, hazard damage through a dodge roll, and the
// hit-stop.
#pragma once

#include <cstddef>

#include "rules/combat_stats.h"
#include "rules/skill_trees.h"

namespace game {
struct CombatJuice;
struct RaceTraits;
}  // namespace game
struct AppContext;
struct SessionCharacter;
struct SessionCombat;
struct SessionProgression;

// What the damage and cooldown formulas read of the player.
struct PlayerAttackFactors {
    float sessionDamageFactor = 1.0f;  // 1 unless a charged attack set it
    float raceDamage = 1.0f;
    float raceLowHealthBonus = 0.0f;  // the thirst of battle
    float raceNightBonus = 0.0f;      // the night vigour
    float raceAttackSpeedBonus = 0.0f;  // the ballistic discipline of ranged attacks
    game::SkillEffects skills{};  // by skill effect; the damage slot applies to every attack
    float equipmentDamage = 0.0f;
    float equipmentAttackSpeed = 0.0f;
    float health = 1.0f;
    float maxHealth = 1.0f;
    bool night = false;
};

// The factors as the session stands: the hero's race (an unknown one is neutral), the
// skills and worn equipment of the last refresh, health and hour.
PlayerAttackFactors PlayerAttackFactorsOf(const AppContext& app, const SessionCharacter& character,
                                          const SessionProgression& progression, const SessionCombat& combat,
                                          const game::CombatStats& player, bool night);

// The skill effects of every skill tree the character spent points in.
game::SkillEffects PlayerSkillEffects(const AppContext& app, const SessionCharacter& character);

// (1 + missing health share × the low-health bonus) × (1 + the night bonus at night).
float ConditionalDamageFactor(const PlayerAttackFactors& factors);
// The base damage scaled by the session and race factors, the skill slot's and the
// all-attacks skill bonus with the equipment's damage (together at most 4), and the
// conditional factor.
float PlayerDamage(const PlayerAttackFactors& factors, float base, std::size_t skillSlot);
// The base cooldown over the attack speed of equipment and skills (0.1 to 2); a racial
// (ranged) attack is faster again by the race's bonus.
float PlayerAttackCooldown(const PlayerAttackFactors& factors, float base, bool racial);

// Damage from blocks and hazards: a dodge roll's first 0.38 s of grace does not spare
// the player from it, a longer grace (after a respawn) still does.
game::DamageResult ApplyHazardDamageToPlayer(game::CombatStats& player, const game::IncomingHit& hit,
                                             float secondsSinceDodgeRoll, const game::CombatRules& rules);

// The picture holds still for the juice's hit-stop time, when the juice is on.
void StartHitStop(SessionCombat& combat, const game::CombatJuice& juice);
