// Block tests and small position queries the game session asks of the world.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "world/block_ids.h"
#include "world/placed_furniture.h"

struct World;

// The ore and gem blocks: coal and iron ore, copper ore to pyrite, gold ore to
// mirage crystal, adamantite to alpha stone.
bool IsOreBlock(BlockId id);
// Kelp and sea grass.
bool IsWaterPlantBlock(BlockId id);

// The record a position-keyed store keeps at (x, y, z), or null.
template <class Store>
auto FindByBlockPosition(Store& store, std::int32_t x, std::int32_t y, std::int32_t z) -> decltype(&store.begin()->second)
{
    auto found = store.find(MakeBlockPosKey(x, y, z));
    return found == store.end() ? nullptr : &found->second;
}
