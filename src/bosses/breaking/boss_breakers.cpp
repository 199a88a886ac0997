#include "bosses/breaking/boss_breakers.h"

namespace game {

std::uint32_t BreakBossBlocks(creatures::CreatureWorld&, creatures::Creature&, const CreatureSpecies&, const World&,
                              std::span<const Vector3i>, std::uint32_t, std::int32_t)
{
    return 0;
}

std::uint32_t BreakBlocksAlongBody(creatures::CreatureWorld&, creatures::Creature&, const CreatureSpecies&,
                                   const World&, float, bool, float)
{
    return 0;
}

std::uint32_t BreakBlocksAroundBody(creatures::CreatureWorld&, creatures::Creature&, const CreatureSpecies&,
                                    const World&, float, bool, bool)
{
    return 0;
}

}  // namespace game
