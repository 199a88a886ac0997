// One simulation step of a walking boss on the host: its clocks, phase and tempo, the running
// attack's script, or the choice of the next attack.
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

// True when the boss AI handled the boss this step (the ordinary AI then leaves it alone).
bool RunGroundBossAi(creatures::CreatureWorld& creatures, creatures::Creature& boss, const CreatureSpecies& species,
                     const World& world, float dt, const Vector3& nearestPlayer);

}  // namespace game
