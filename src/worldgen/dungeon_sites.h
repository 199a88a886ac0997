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

// How far a dungeon's box can stand from its entrance column, with room to spare: the stair
// runs under 80 blocks along z and the rooms, boss and treasure spread under 100 round its foot.
inline constexpr std::int32_t kDungeonBoxReach = 256;

// False only when the cell's ordinary dungeon cannot reach the square of `reach` round (x, z):
// the cell rolls none, or no entrance its site search may pick stands within kDungeonBoxReach
// of the square. Hashes only: it answers before any ground is sampled or layout made.
bool OrdinaryDungeonMayReach(const WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, std::int32_t x,
                             std::int32_t z, std::int32_t reach);

// Whether the cell's ordinary dungeon (as DungeonPlanAt plans it) meets the square of `reach`
// round (x, z). Its site search stops once no entrance left to try could reach the square;
// only a finished search is kept in the caches.
bool OrdinaryDungeonReaches(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, std::int32_t x,
                            std::int32_t z, std::int32_t reach);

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
