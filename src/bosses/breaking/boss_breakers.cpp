// «Late ground bosses and sea bosses» builds the boss block breakers; until then a boss's
// breaking charge builds up and nothing breaks.
#include "bosses/breaking/boss_breakers.h"

namespace game {

void BreakBodyBlocks(creatures::CreatureWorld& /*creatures*/, creatures::Creature& /*boss*/,
                     const CreatureSpecies& /*species*/, const World& /*world*/, float /*dt*/, bool /*breaking*/,
                     float /*factor*/)
{
}

void BreakFrontBlocks(creatures::CreatureWorld& /*creatures*/, creatures::Creature& /*boss*/,
                      const CreatureSpecies& /*species*/, const World& /*world*/, float /*dt*/, bool /*breaking*/,
                      float /*factor*/)
{
}

std::int32_t BossBreakBlockList(creatures::CreatureWorld& /*creatures*/, creatures::Creature& /*boss*/,
                                const CreatureSpecies& /*species*/, const World& /*world*/,
                                std::span<const Vector3i> /*cells*/, std::int32_t /*count*/, std::int32_t /*lowestY*/)
{
    return 0;
}

}  // namespace game
