/*
 * Counts matching creatures in one pass over the whole list; the key is compared in full, so it
 * must be a settlement key, without a building number.
 */
#include "session/play/crime/settlement_guards.h"

#include "creatures/world/creature_world.h"

namespace {

bool IsStandingGuard(const creatures::Creature& creature, std::uint64_t settlementKey)
{
    return creature.removed == 0 && creature.awake != 0 && creature.guard != 0 && creature.cityKey == settlementKey;
}

}  // namespace

std::uint32_t CountStandingGuards(const creatures::CreatureWorld& creatures, std::uint64_t settlementKey)
{
    std::uint32_t count = 0;
    for (const creatures::Creature& creature : creatures.creatures) {
        if (IsStandingGuard(creature, settlementKey)) ++count;
    }
    return count;
}
