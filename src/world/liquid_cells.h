#pragma once

#include "world/block_ids.h"
#include "world/ray_pick.h"

// Cells that water may flow into: air and every small plant but kelp and sea grass,
// which stand in water themselves.
inline bool IsOpenForLiquid(BlockId id)
{
    return id == blocks::kAir || (IsSmallPlantBlock(id) && !IsWaterBlock(id));
}
