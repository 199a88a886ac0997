#include "creatures/world/creature_world.h"

namespace creatures {

bool CreatureWorld::FireProjectile(const game::CreatureSpecies& /*shooter*/, EntityId /*owner*/, float /*damage*/,
                                   std::int32_t /*level*/, const Vector3& /*from*/, float /*yaw*/,
                                   const Vector3* /*aim*/)
{
    return false;
}

void CreatureWorld::CreatureShoot(Creature& /*creature*/, const game::CreatureSpecies& /*speciesRecord*/) {}

void CreatureWorld::UpdateProjectiles(float /*dt*/, const World& /*world*/) {}

void CreatureWorld::SpawnPendingSummons(const World& /*world*/, const SpeciesList& /*speciesList*/)
{
    pendingSummons.clear();
}

}  // namespace creatures
