#include "bosses/breaking/chase_breaking.h"

namespace game {

std::uint32_t BreakBlocksWhileChasing(creatures::CreatureWorld&, creatures::Creature&, const CreatureSpecies&,
                                      const World&, float)
{
    return 0;
}

}  // namespace game
