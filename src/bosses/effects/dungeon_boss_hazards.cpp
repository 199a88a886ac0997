#include "bosses/effects/later_attack_effects.h"

namespace game {

// The lightning, gales, spit, burning strips and ice blocks of the flying, crawling, dragon and
// giant bosses: written with the dungeon bosses.
void LaunchBodyStyleHazards(const CreatureEffects& /*effects*/) {}

// The bombs, carts, orbs, columns and rocks thrown at a dungeon boss's strike point:
// written with the dungeon bosses.
void LaunchStrikePointHazards(const CreatureEffects& /*effects*/) {}

// The look shared by the dungeon bosses' strike points: written with the dungeon bosses.
void PresentDungeonBossAttack(const CreatureEffects& /*effects*/) {}

}  // namespace game
