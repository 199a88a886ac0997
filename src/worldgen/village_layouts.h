#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "worldgen/structure_cells.h"

// Villages: a well in the middle of a structure cell's site, shops on an inner ring,
// houses and farm buildings on an outer ring and guard posts close to the well. Each
// building of the normal layout belongs to one of the playable races; the legacy layout
// rebuilds the villages that older worlds already showed.

inline constexpr int kVillageRaceCount = 10;
// The races in index order; a raced building's style is its race index.
inline constexpr std::array<std::string_view, kVillageRaceCount> kVillageRaces = {
    "human", "elf", "dwarf", "orc", "goblin", "golem", "sylva", "avian", "frogman", "undead"};

// The well a village of the cell would have around its site, its footprint in place but its
// height not yet taken from the ground; none without a well in the catalogue.
std::optional<StructurePlacement> VillageWellSpot(const WorldGenerator& generator, std::int32_t cellX,
                                                  std::int32_t cellZ, std::int32_t siteX, std::int32_t siteZ);
// Appends the village of a cell around its site; on failure `out` is left as it was. With
// `stopOnceKept` the layout ends as soon as enough of it stands for the village to be kept:
// whether there is one, and its well, are then known, the rest of its buildings are not.
bool LayOutVillage(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, std::int32_t siteX,
                   std::int32_t siteZ, BiomeId siteBiome, PlacementList& out, bool stopOnceKept = false);
// The same for a cell an older world already showed.
bool LayOutLegacyVillage(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, std::int32_t siteX,
                         std::int32_t siteZ, BiomeId siteBiome, PlacementList& out, bool stopOnceKept = false);
