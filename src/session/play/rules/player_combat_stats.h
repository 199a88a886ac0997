#pragma once

#include <cstdint>

#include "content/item_stats.h"
#include "rules/combat_rules.h"
#include "rules/combat_stats.h"
#include "rules/stats_loot.h"

// The local player's combat record: the base stats grown to the character's level, with
// what the worn equipment adds.

namespace game {

// The base stats at `level` (rank 0); the equipment's health joins the maximum (at least 1,
// and full), its armour and regeneration are added, the damage stays; critical chance and
// damage, dodge and the six resistances come from the equipment's stat block.
CombatStats ComputePlayerCombatStats(const BaseStats& base, std::int32_t level, const StatBlock& equipment,
                                     const CombatRules& rules);

}  // namespace game
