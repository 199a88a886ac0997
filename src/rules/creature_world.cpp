/*
 * Looks up a species row by index, giving null for a negative or past-the-end index.
 */
#include "rules/hit_targets.h"

namespace game {

const HitSpecies* GetHitSpecies(const SpeciesTable& table, std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= table.species.size()) {
        return nullptr;
    }
    return &table.species[static_cast<std::size_t>(index)];
}

}  // namespace game
