// The AI step of a winged boss.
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

// True when the boss AI handled the boss this step.
bool RunFlyingBossAi(creatures::CreatureWorld& creatures, creatures::Creature& boss, const CreatureSpecies& species,
                     const World& world, float dt, const Vector3& nearestPlayer);

}  // namespace game
