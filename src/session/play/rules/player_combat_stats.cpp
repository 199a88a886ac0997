/*
 * Grows the base stats to the level first and lays the equipment on top afterwards, so worn values
 * do not grow with the level.
 */
#include "session/play/rules/player_combat_stats.h"

#include <algorithm>

namespace game {

CombatStats ComputePlayerCombatStats(const BaseStats& base, std::int32_t level, const StatBlock& equipment,
                                     const CombatRules& rules)
{
    CombatStats stats = CreatureStatsForLevel(base, level, 0, rules);
    // The floor applies to the sum: 50 from the level and -80 worn give 1 and not -30.
    stats.maxHealth = std::max(stats.maxHealth + equipment[StatId::kHealth], 1.0f);
    stats.health = stats.maxHealth;
    stats.armor += equipment[StatId::kArmor];
    stats.regen += equipment[StatId::kRegen];
    // From here on the equipment's values replace what the level growth set instead of adding to
    // it.
    stats.critChance = equipment[StatId::kCritChance];
    stats.critDamage = equipment[StatId::kCritDamage];
    stats.dodge = equipment[StatId::kDodge];
    stats.resistFire = equipment[StatId::kResistFire];
    stats.resistIce = equipment[StatId::kResistIce];
    stats.resistLightning = equipment[StatId::kResistLightning];
    stats.resistPoison = equipment[StatId::kResistPoison];
    stats.resistShadow = equipment[StatId::kResistShadow];
    stats.resistHoly = equipment[StatId::kResistHoly];
    return stats;
}

}  // namespace game
