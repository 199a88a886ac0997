#include "creatures/world/creature_world.h"

namespace creatures {

void CreatureWorld::UpdateGroundCreature(Creature& /*creature*/, const game::CreatureSpecies& /*speciesRecord*/,
                                         const World& /*world*/, float /*dt*/)
{
}

}  // namespace creatures
