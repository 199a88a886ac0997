// The furniture that the settlements around a point ask for: the fixed pieces of cities,
// the pieces marked in village buildings, their paintings and decoration, and a counter
// and bounty board beside every village well. Nothing is written here.
#pragma once

#include <cstdint>
#include <vector>

#include "worldgen/structure_placement.h"

struct WorldGenerator;

// Appends the furniture of the settlements around (x, z) within `radius`.
void CollectSettlementFurniture(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t radius,
                                std::vector<FurniturePlacement>& out);

// Appends the furniture of one village building that lies near (x, z).
void ListBuildingFurniture(const StructurePlacement& placement, std::int32_t x, std::int32_t z, std::int32_t radius,
                           std::vector<FurniturePlacement>& out);

// The world column under model cell (mx, mz) of a placed building.
void ColumnOfModelCell(const StructurePlacement& placement, std::int32_t mx, std::int32_t mz, std::int32_t& x,
                       std::int32_t& z);
