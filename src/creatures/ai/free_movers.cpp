#include "creatures/world/creature_world.h"

namespace creatures {

void CreatureWorld::UpdateFlyingCreature(Creature& /*creature*/, const game::CreatureSpecies& /*speciesRecord*/,
                                         const World& /*world*/, float /*dt*/)
{
}

void CreatureWorld::UpdateSwimmingCreature(Creature& /*creature*/, const game::CreatureSpecies& /*speciesRecord*/,
                                           const World& /*world*/, float /*dt*/)
{
}

void CreatureWorld::PickFlightTarget(Creature& /*creature*/, const game::CreatureSpecies& /*speciesRecord*/,
                                     const World& /*world*/)
{
}

void CreatureWorld::PickSwimTarget(Creature& /*creature*/, const game::CreatureSpecies& /*speciesRecord*/,
                                   const World& /*world*/)
{
}

}  // namespace creatures
