#pragma once

#include <cstdint>

#include "world/block_ids.h"

// Rolling ground between y 56 and 71, sea up to y 62, solid stone below: the loaded area
// of the world benchmarks.
inline BlockId RollingGround(std::int32_t x, std::int32_t y, std::int32_t z)
{
    const std::int32_t ground = 56 + (((x * 7) ^ (z * 13)) & 15);
    if (y < ground - 3) return blocks::kStone;
    if (y < ground) return blocks::kDirt;
    if (y == ground) return blocks::kGrass;
    return y <= 62 ? blocks::kWater : blocks::kAir;
}
