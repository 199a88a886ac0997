#pragma once

#include <cstdint>

#include "world/block_ids.h"

// What a section slot lists for drawing besides its mesh: scattered plants as
// instances of 18 small prop models, and the blocks drawn as models of their own.

inline constexpr int kPropKindCount = 18;

// A block drawn as its own model (furniture at its origin, stations, rails, slabs...).
struct SpecialBlock {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    BlockId id = 0;
    // Placed furniture: its facing. Others: the drawing facing 0..3, or a stored state byte.
    std::uint8_t facing = 0;
    std::uint16_t item = 0xFFFF;  // item of placed furniture; 0xFFFF for every other block
};
static_assert(sizeof(SpecialBlock) == 16, "a special block record is 16 bytes");
