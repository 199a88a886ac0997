// Experience for the player with the race and skill bonuses and the level-up that may
// follow, the mana a spell costs, and the biomes still to discover.
#pragma once

#include <cstdint>

#include "content/item_stats.h"

struct CombatWorld;
struct HudMessageList;

// The amount with the race's and the skills' experience bonus, rounded to the nearest
// (ties to even).
std::uint64_t BonusedXp(std::uint64_t amount, float raceBonus, float skillBonus);

// Grants the experience: levels, the highest level, the "level:player" counter, the
// totals and the HUD notice; a level-up shows its banner and ring, tells the other players
// and (unless the player is dead) renews the combat stats. Nothing for 0.
void GrantPlayerXp(CombatWorld fight, std::uint64_t amount);

// What paying for a spell reads and changes.
struct ManaPurse {
    float& mana;
    float& messageCooldown;  // seconds before "Sin maná suficiente" may show again
    HudMessageList& messages;
};

// The cost less the equipment's spell-cost reduction (at most 0.8) is paid when the mana
// covers it; a cost of nothing is free. False, with the message at most once in 3 s, when
// the mana does not reach.
bool SpendMana(ManaPurse purse, const game::StatBlock& equipment, float cost);
// The same with the player's mana and worn equipment.
bool SpendMana(CombatWorld fight, float cost);

