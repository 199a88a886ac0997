#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "worldgen/world_generator.h"

// Dungeon sites: each 1024-block cell may hold one ordinary dungeon and, in the abyssal
// trench, one deep dungeon. The site search picks the entrance and the definition and
// hands them to the generator's dungeon planner; plans are cached per generator.

inline constexpr std::int32_t kDungeonCellBlocks = 1024;

using DungeonPlanPtr = std::shared_ptr<const DungeonPlan>;

// The cache keys (also handed to the planner) of a cell's ordinary and trench dungeon.
std::uint64_t DungeonSiteKey(std::int32_t cellX, std::int32_t cellZ);
std::uint64_t TrenchDungeonSiteKey(std::int32_t cellX, std::int32_t cellZ);
// A cell an older world already showed keeps its old dungeon layout.
bool IsLegacyDungeonCell(const WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ);

// The ordinary dungeon of a cell, or empty. `uncached` neither reads nor fills the cache,
// skips the colossal test and plans with the old rules.
DungeonPlanPtr DungeonPlanAt(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, bool uncached);
// The deep dungeon of a cell's abyssal trench, or empty.
DungeonPlanPtr TrenchDungeonPlanAt(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ,
                                   bool uncached);
// Appends the dungeon plans (ordinary, then trench, cell by cell) and then the colossal
// plans whose bounds meet the square of `radius` around (x, z).
void FindStructurePlansNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t radius,
                            std::vector<DungeonPlanPtr>& out);
