// The last step of a column's generation: the built structures that reach it, after all
// terrain, caves and plants, in a fixed order: cities' ground, village and lone
// buildings, furniture footprints, then colossal structures.
#pragma once

#include <array>
#include <cstdint>

#include "world/chunk_section.h"
#include "worldgen/generation_access.h"

struct FurniturePlacement;
struct WorldGenerator;

// `surface`: the column's natural surface heights, 32 x 32 at z * 32 + x.
void BuildColumnStructures(WorldGenerator& generator, std::int32_t cx, std::int32_t cz,
                           const std::array<ChunkSection*, kColumnSlotCount>& sections, const std::int32_t* surface);

// Marks the cells of a furniture piece's box that lie in the column with the furniture
// block, which stands for the piece until the World places it.
void ReserveFurnitureFootprint(const FurniturePlacement& placement, std::int32_t x0, std::int32_t z0,
                               ColumnView column);
