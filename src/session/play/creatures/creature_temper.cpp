/*
 * Resolves a creature id to its species index and then to its table entry, and answers true for
 * every temper but passive; a failed lookup gives false.
 */
#include "session/play/creatures/creature_temper.h"

#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

bool IsNonPassiveCreature(const creatures::CreatureWorld& world, const std::vector<game::CreatureSpecies>& species,
                          std::int32_t id)
{
    const std::int32_t index = world.GetSpeciesIndex(id);
    if (index < 0) return false;
    const game::CreatureSpecies* kind = game::GetCreatureSpecies(species, static_cast<std::uint32_t>(index));
    return kind != nullptr && kind->temper != game::Temper::kPassive;
}
