// «Late ground bosses and sea bosses» builds the boss block breakers; until then a chasing
// creature breaks nothing.
#include "bosses/breaking/chase_breaking.h"

namespace game {

void BreakBlocksWhileChasing(creatures::CreatureWorld& /*creatures*/, creatures::Creature& /*creature*/,
                             const CreatureSpecies& /*species*/, const World& /*world*/, float /*dt*/)
{
}

}  // namespace game
