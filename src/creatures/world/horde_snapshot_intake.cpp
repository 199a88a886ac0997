// A joined client takes the host's horde units into its creature world.

#include "creatures/hordes/horde_sync.h"
#include "creatures/world/creature_world.h"

namespace creatures {

void CreatureWorld::AddHordeUnitsFromSnapshot(const HordeUnitSnapshot* records, std::size_t count,
                                              const SpeciesList& speciesList)
{
    hordes.ApplySnapshot(records, count, speciesList, &Rules());
}

}  // namespace creatures
