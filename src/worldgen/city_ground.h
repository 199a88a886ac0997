// The ground of a city in one column: the 105-block square flattened to the plan's
// ground height and blended into the land over 8 more blocks, with plaza, streets,
// the wall ring, its corner towers, gatehouses, ladders, wall walk and lanterns.
#pragma once

#include <cstdint>

#include "world/block_ids.h"
#include "worldgen/generation_access.h"

struct CityPlan;
struct WorldGenerator;

// How far the flat square reaches from the centre, and the blend ring beyond it.
inline constexpr std::int32_t kCitySquareHalfBlocks = 52;
inline constexpr std::int32_t kCityBlendBlocks = 8;

// A natural top block that flattened ground covers with grass or sand: air, water,
// logs, leaves and the other tree blocks.
bool IsSoftSurfaceBlock(BlockId id);

// The fill below a flattened top: sand under sand, stone under stone, else dirt.
inline BlockId FillBelow(BlockId top)
{
    return top == blocks::kSand || top == blocks::kStone ? top : blocks::kDirt;
}

// `surface`: the column's natural surface heights, 32 x 32 at z * 32 + x.
void BuildCityGround(const WorldGenerator& generator, const CityPlan& plan, std::int32_t x0, std::int32_t z0,
                     ColumnView column, const std::int32_t* surface);
