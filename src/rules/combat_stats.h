// The one block of combat values every combatant carries (creature, horde unit,
// player), how it is built from base stats, level and rank, and how hits,
// healing, regeneration, chills, stuns and damage over time change it.
#pragma once

#include <cstdint>

#include "rules/combat_rules.h"
#include "rules/difficulty.h"
#include "rules/stats_loot.h"

namespace game {

enum class DamageKind : std::uint8_t {
    kPhysical = 0,
    kFire = 1,
    kPure = 2,  // ignores armour, resistance and level
    kIce = 3,
    kLightning = 4,
    kPoison = 5,  // ignores armour
    kShadow = 6,
    kHoly = 7,
};

struct CombatStats {
    std::int32_t level = 1;
    std::uint8_t rank = 0;
    float maxHealth = 30.0f;
    float health = 30.0f;  // 0 means dead
    float armor = 0.0f;
    float damage = 5.0f;
    float regen = 0.0f;
    float sinceHit = 1000000000.0f;  // seconds since damage was last taken
    float graceTimer = 0.0f;         // no damage is taken while above 0
    float speedFactor = 1.0f;
    float chillTimer = 0.0f;
    float frozenTimer = 0.0f;  // cannot act: freeze, stun, time stop
    float stunTimer = 0.0f;
    float stunImmunity = 0.0f;
    float exposedTimer = 0.0f;
    float attackScale = 1.0f;  // the boss attack code's factor; only initialised here
    std::uint8_t chillStacks = 0;
    float cloudDps = 0.0f;
    float cloudSeconds = 0.0f;
    std::int32_t cloudLevel = 1;
    float dotDps = 0.0f;
    float dotSeconds = 0.0f;
    std::int32_t dotLevel = 1;
    DamageKind dotKind = DamageKind::kPhysical;
    float critChance = 0.0f;
    float critDamage = 0.0f;
    float dodge = 0.0f;
    float resistFire = 0.0f;
    float resistIce = 0.0f;
    float resistLightning = 0.0f;
    float resistPoison = 0.0f;
    float resistShadow = 0.0f;
    float resistHoly = 0.0f;  // 1.0 = 100 %
    std::uint32_t attackerMask = 0;  // one bit per player slot that has hit this combatant
    float parriedTimer = 0.0f;       // seconds of stagger left after a parried blow

    bool IsDead() const { return health <= 0.0f; }
};

// One hit as the damage operations take it.
struct IncomingHit {
    float amount = 0.0f;
    std::int32_t attackerLevel = 1;
    DamageKind kind = DamageKind::kPhysical;
    float armorPierce = 0.0f;  // 0 to 1
};

struct DamageResult {
    float dealt = 0.0f;  // the health actually removed
    bool killed = false;
};

// (max(level, 1) - 1) * levelGrowth + 1.
float LevelGrowthFactor(std::int32_t level, const CombatRules& rules);
CombatStats CreatureStatsForLevel(const BaseStats& base, std::int32_t level, std::uint8_t rank,
                                  const CombatRules& rules);
// The stats above scaled by the entered world's challenge (boss or ordinary factors).
CombatStats ScaledCreatureStats(const BaseStats& base, std::int32_t level, std::uint8_t rank,
                                const CombatRules& rules, bool isBoss, const CurrentChallengeRules& challenge);

// The damage after armour, resistance and level difference, not yet capped by health.
float DamageAfterDefence(const CombatStats& target, const IncomingHit& hit, const CombatRules& rules);
DamageResult TakeDamage(CombatStats& target, const IncomingHit& hit, const CombatRules& rules);
void Heal(CombatStats& target, float amount);
// Copies the critical, dodge and resistance values, which a refresh takes unchanged.
void CopyCritDodgeAndResists(CombatStats& target, const CombatStats& source);
void TickStatusTimers(CombatStats& target, float dt, const CombatRules& rules);
void ApplyChill(CombatStats& target, const CombatRules& rules);
void ApplyDamageOverTime(CombatStats& target, float dps, float seconds, std::int32_t level, DamageKind kind);
// The damage-over-time effect's damage for this step (0 for a dead combatant).
float StepDamageOverTime(CombatStats& target, float dt);
// True when the combatant dodges; roll is uniform in 0..1.
bool RollDodge(const CombatStats& target, float roll, const CombatRules& rules);
float FallDamage(const CombatStats& target, float fallSpeed, const CombatRules& rules);

}  // namespace game
