#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "worldgen/structure_placement.h"
#include "worldgen/world_generator.h"

// The 160-block structure cells: each holds the buildings of a nearby city that start
// in it, one village, one lone prefab structure or nothing. Lists are planned lazily,
// cached per generator (empty ones too) and never change once made.

inline constexpr std::int32_t kStructureCellBlocks = 160;

using PlacementList = std::vector<StructurePlacement>;

// The key base of a cell's village or lone structure; the low four bits hold the index.
std::uint64_t StructureCellKeyBase(std::int32_t cellX, std::int32_t cellZ);
// A cell an older world already showed or changed keeps its old village layout.
bool IsLegacyStructureCell(const WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ);

// The well of a cell's village (never a city's), or none: what the road planner links. Taken
// from the cell's plan when it is made, else found by laying out only as much of the village
// as decides it; remembered per generator.
std::optional<StructurePlacement> VillageWellOfCell(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ);
// What a cell's hashes tell of its village well before any layout: none can stand there; it
// stands at `spot` if the village's layout keeps it (or the cell's lone well, which stands on
// the same spot, fits); or VillageWellOfCell must be asked (the cell is planned already, or a
// lone well of the catalogue could stand elsewhere).
enum class WellSpot { kNone, kThereIfLaidOut, kAsk };
WellSpot VillageWellSpotOfCell(const WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ,
                               StructurePlacement& spot);
// Appends the placements of one cell to `out`.
void StructuresOfCell(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, PlacementList& out);
// Plans one cell without the cache, appending to `out`.
void PlanStructureCell(WorldGenerator& generator, std::int32_t cellX, std::int32_t cellZ, PlacementList& out);

// Appends every placement of the cells around (x, z) whose footprint meets the closed
// square of `radius` around it; `out` is not emptied first.
void FindVillagesNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t radius,
                      PlacementList& out);
// True when a placement with a style (a village's or a city's building) of the cells the
// square of `radius` round (x, z) meets covers part of it, as FindVillagesNear would list.
// Cells whose rolls give neither a village nor a city's claim are not planned.
bool VillageBuildingNear(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t radius);
// Within `margin` blocks of the city of the point's 2048-block cell, or of a footprint
// of the point's own 160-block cell.
bool IsInCity(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t margin);

// Centres the footprint of the placement's definition, turned by its rotation, on (x, z).
void CentreFootprint(StructurePlacement& placement, std::int32_t x, std::int32_t z);
// Centres the placement's footprint (its definition turned by its rotation) on (x, z)
// and sets its height from the ground; false on wet, low, uneven or cramped ground.
bool FitStructureOnLand(const WorldGenerator& generator, StructurePlacement& placement, std::int32_t x,
                        std::int32_t z);
// Finds a rotation and a shift near (x, z) where the model's first row stands over
// water and its last row on a low bank; may change the rotation and footprint.
bool FitStructureOnShore(const WorldGenerator& generator, StructurePlacement& placement, std::int32_t x,
                         std::int32_t z);
