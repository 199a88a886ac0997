// An angry chasing creature breaks the blocks in its way.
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

void BreakBlocksWhileChasing(creatures::CreatureWorld& creatures, creatures::Creature& creature,
                             const CreatureSpecies& species, const World& world, float dt);

}  // namespace game
