#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rules/stats_loot.h"

// What the item levels read of one creature species: its level, where it spawns and what
// it drops. Kept apart from the species record, whose header cannot share a source file
// with the item definitions.

namespace game {

struct CreatureSpecies;

struct LootSpecies {
    std::int32_t level = 1;                         // the species' `stats` level
    std::uint64_t spawnBiomes = ~std::uint64_t{0};  // one bit per biome number; all set: anywhere
    std::span<const LootEntry> loot;                // viewed in the species table
};

std::vector<LootSpecies> LootSpeciesOf(std::span<const CreatureSpecies> species);

}  // namespace game
