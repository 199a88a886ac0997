/*
 * Reduces the full species records to two narrow lists, one element per species in table order,
 * for the item levels and the codex.
 */
#include "session/state/rules/loot_species.h"

#include "models/definitions/creature_species.h"

namespace game {

std::vector<LootSpecies> LootSpeciesOf(std::span<const CreatureSpecies> species)
{
    std::vector<LootSpecies> view;
    view.reserve(species.size());
    for (const CreatureSpecies& one : species) {
        // The loot is a view into the species record, so the table must outlive this list.
        view.push_back({one.stats.level, one.spawnBiomes, one.loot});
    }
    return view;
}

std::vector<CodexSpecies> CodexSpeciesOf(std::span<const CreatureSpecies> species)
{
    std::vector<CodexSpecies> view;
    view.reserve(species.size());
    for (const CreatureSpecies& one : species) {
        view.push_back({one.id, one.name, one.factionRole == FactionRole::kVillager});
    }
    return view;
}

}  // namespace game
