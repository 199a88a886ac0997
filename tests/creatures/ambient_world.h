#pragma once

#include <cstdint>

#include "world/world.h"
#include "world/world_fixture.h"

// A synthetic world for the fish and critters: square of loaded columns around the origin
// holding y 0..95 only, filled by a callback.
namespace ambient_testing {

inline constexpr std::uint32_t kLowSlots = (1u << kSlotOfYZero) | (1u << (kSlotOfYZero + 1)) | (1u << (kSlotOfYZero + 2));

inline void LoadSquare(World& world, int columnReach, const world_testing::BlockFill& fill)
{
    for (int cz = -columnReach; cz < columnReach; ++cz)
        for (int cx = -columnReach; cx < columnReach; ++cx) world_testing::AddColumn(world, cx, cz, fill, kLowSlots);
}

// Stone up to bottomY, water above it up to y 63.
inline world_testing::BlockFill Sea(std::int32_t bottomY)
{
    return [bottomY](std::int32_t, std::int32_t y, std::int32_t) -> BlockId {
        if (y <= bottomY) return blocks::kStone;
        return y <= 63 ? blocks::kWater : blocks::kAir;
    };
}

// Grass land whose surface (first air) is at surfaceY.
inline world_testing::BlockFill Land(std::int32_t surfaceY)
{
    return [surfaceY](std::int32_t, std::int32_t y, std::int32_t) -> BlockId {
        if (y < surfaceY - 1) return blocks::kStone;
        return y == surfaceY - 1 ? blocks::kGrass : blocks::kAir;
    };
}

}  // namespace ambient_testing
