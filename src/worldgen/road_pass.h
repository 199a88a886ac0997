#pragma once

#include <array>
#include <cstdint>

#include "worldgen/world_generator.h"

// Paves the roads that reach column (x0, z0): a cobblestone and gravel path about five
// blocks wide on land, a plank bridge with railings and piles over water, and a lamp post
// beside the road every 80 blocks. Cities and village buildings are left alone.
// `surface` holds the column's natural surface heights, index z × 32 + x.
void BuildRoads(WorldGenerator& generator, std::int32_t x0, std::int32_t z0,
                const std::array<ChunkSection*, kColumnSlotCount>& sections, const std::int32_t* surface);
