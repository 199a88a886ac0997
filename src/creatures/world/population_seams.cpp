#include "creatures/world/creature_world.h"

// The villages' call as the tick makes it. Until the villages come, no villager spawns.
namespace creatures {

// Villagers spawn here once «Villages and town life» lands.
void CreatureWorld::SpawnVillagers(const World& /*world*/, const SpeciesList& /*speciesList*/,
                                   const Vector3& /*hostPos*/, float /*dt*/)
{
}

}  // namespace creatures
