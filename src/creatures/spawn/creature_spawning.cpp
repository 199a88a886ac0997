#include "creatures/world/creature_world.h"

namespace creatures {

EntityId CreatureWorld::SpawnCreature(const SpeciesList& /*speciesList*/, const World& /*world*/,
                                      std::uint32_t /*speciesIndex*/, const Vector3& /*at*/, float /*yaw*/,
                                      std::int32_t /*level*/, float /*scale*/, bool /*ordinary*/)
{
    return 0;
}

EntityId CreatureWorld::SpawnCreatureOfSpecies(const SpeciesList& /*speciesList*/, std::uint32_t /*speciesIndex*/,
                                               const Vector3& /*at*/, float /*yaw*/, std::int32_t /*level*/)
{
    return 0;
}

void CreatureWorld::RollLevelAndRank(Creature& /*creature*/, const game::CreatureSpecies& /*speciesRecord*/,
                                     const World& /*world*/)
{
}

}  // namespace creatures
