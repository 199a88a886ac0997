// The attack-effects pass: once per creature-world step after the boss AIs, it produces what
// the running attacks leave (things thrown, hazards, pushes, debris, shakes), moves and ages
// them, and tests them against the players.
#pragma once

#include <vector>

#include "core/vector_math.h"

struct World;

namespace creatures {
class CreatureWorld;
struct Creature;
}  // namespace creatures

namespace game {

struct CreatureSpecies;

void UpdateAttackEffects(creatures::CreatureWorld& creatures, float dt, const World& world,
                         const std::vector<CreatureSpecies>& species);

}  // namespace game
