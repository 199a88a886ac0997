#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rules/stats_loot.h"
#include "session/state/rules/codex_catalogue.h"

// What the item levels and the codex read of the creature species: level, spawn biomes,
// loot, id, name and whether it is a villager. Kept apart from the species record, whose
// header cannot share a source file with the item definitions.

namespace game {

struct CreatureSpecies;

struct LootSpecies {
    std::int32_t level = 1;                         // the species' `stats` level
    std::uint64_t spawnBiomes = ~std::uint64_t{0};  // one bit per biome number; all set: anywhere
    std::span<const CreatureLootEntry> loot;                // viewed in the species table
};

std::vector<LootSpecies> LootSpeciesOf(std::span<const CreatureSpecies> species);

// The bestiary view of the species table; the texts stay in `species`.
std::vector<CodexSpecies> CodexSpeciesOf(std::span<const CreatureSpecies> species);

}  // namespace game
