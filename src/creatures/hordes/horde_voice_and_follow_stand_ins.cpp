// Stand-ins for the horde drawing and sync of «The living world: weather, sound, hordes,
// incursions, uniques and meteors»: the voices of units and the joined client's follow-up of
// the host's snapshots. This file goes when those land beside the simulation.
#include "creatures/hordes/horde_system.h"

namespace creatures {

// Plays the unit's attack voice once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void PickCreatureAttackVoice(std::int32_t /*speciesIndex*/, const HordeUnit& /*unit*/,
                             const std::vector<game::CreatureSpecies>& /*speciesTable*/)
{
}

// Plays the unit's hurt or death voice once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void PickCreatureVoice(std::int32_t /*speciesIndex*/, const HordeUnit& /*unit*/,
                       const std::vector<game::CreatureSpecies>& /*speciesTable*/, bool /*killed*/)
{
}

// Follows the host's snapshots once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void HordeSystem::CullFarUnits(float /*dt*/, World& /*world*/, const Vector3& /*playerPos*/,
                               std::vector<HordeGroupMember>& gone)
{
    gone.clear();
}

}  // namespace creatures
