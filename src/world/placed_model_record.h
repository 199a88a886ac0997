#pragma once

#include <cstdint>

#include "world/block_ids.h"

// What a section slot lists for drawing besides its mesh: scattered plants as
// instances of 18 small prop models, and the blocks drawn as models of their own.

inline constexpr int kPropKindCount = 18;

// A block drawn as its own model (furniture at its origin, stations, rails, slabs...), as the
// world lists it for the placed-model pass.
struct PlacedModelRecord {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    BlockId block = 0;
    // The state byte, bits 0-1 the facing in quarter turns. Placed furniture: its facing
    // (an open piece one quarter on); other blocks: the drawing facing 0..3 or a stored state.
    std::uint8_t state = 0;
    std::uint16_t item = 0xFFFF;  // item of placed furniture; 0xFFFF for every other block
};
static_assert(sizeof(PlacedModelRecord) == 16, "a placed-model record is 16 bytes");
