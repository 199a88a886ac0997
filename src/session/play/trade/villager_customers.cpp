/*
 * Passes a stall's questions about villager customers on to the session's creature world,
 * answering no or 0 when there is none, so callers need no check of their own. The entity id that
 * CallStallCustomer gives is what the two errand questions take.
 */
#include "session/play/trade/villager_customers.h"

#include "models/definitions/creature_species.h"
#include "session/state/opening/session_world.h"

bool IsVillagerSpecies(const SessionWorld& world, std::int32_t species)
{
    const creatures::CreatureWorld* creatures = world.creatureWorld.get();
    // A negative species is refused before the cast to unsigned, which would turn -1 into
    // 4294967295.
    if (creatures == nullptr || creatures->species == nullptr || species < 0) return false;
    const game::CreatureSpecies* record =
        game::GetCreatureSpecies(*creatures->species, static_cast<std::uint32_t>(species));
    return record != nullptr && record->factionRole == game::FactionRole::kVillager;
}

std::int32_t CallStallCustomer(SessionWorld& world, const Vector3& point, float radius)
{
    creatures::CreatureWorld* creatures = world.creatureWorld.get();
    return creatures != nullptr ? creatures->CallStallCustomer(point, radius) : 0;
}

bool IsOnErrand(const SessionWorld& world, std::int32_t entity)
{
    const creatures::CreatureWorld* creatures = world.creatureWorld.get();
    return creatures != nullptr && creatures->IsOnErrand(entity);
}

bool HasReachedErrand(const SessionWorld& world, std::int32_t entity)
{
    const creatures::CreatureWorld* creatures = world.creatureWorld.get();
    return creatures != nullptr && creatures->HasReachedErrand(entity);
}
