#include "creatures/world/creature_world.h"

namespace creatures {

void CreatureWorld::Tick(float /*dt*/, const World& /*world*/, const SpeciesList& speciesList,
                         const Vector3& localPlayer, float hourOfDay)
{
    species = &speciesList;
    playerPos = localPlayer;
    playerPosAfter = localPlayer;
    hour = hourOfDay;
}

}  // namespace creatures
