// One simulation step of a boss's own AI on the host, by how it moves: a walking boss (its
// clocks, phase and tempo, the running attack's script or the choice of the next attack), a
// winged one and a swimming one. Each answers true when it handled the boss this step (the
// ordinary AI then leaves it alone).
#pragma once

#include "core/vector_math.h"

struct World;

namespace creatures {
class CreatureWorld;
struct Creature;
}  // namespace creatures

namespace game {

struct CreatureSpecies;

bool RunGroundBossAi(creatures::CreatureWorld& creatures, creatures::Creature& boss, const CreatureSpecies& species,
                     const World& world, float dt, const Vector3& nearestPlayer);
bool RunFlyingBossAi(creatures::CreatureWorld& creatures, creatures::Creature& boss, const CreatureSpecies& species,
                     const World& world, float dt, const Vector3& nearestPlayer);
bool RunWaterBossAi(creatures::CreatureWorld& creatures, creatures::Creature& boss, const CreatureSpecies& species,
                    const World& world, float dt, const Vector3& nearestPlayer);

}  // namespace game
