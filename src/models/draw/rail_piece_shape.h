// Which rail piece a rail block draws as, from the rails around it one level up, level and
// one level down. Directions 0..3 step (dx, dz) = (0, +1), (+1, 0), (0, -1), (-1, 0); the
// opposite of d is (d + 2) mod 4.
#pragma once

#include <cstdint>

struct World;

enum class RailKind : std::uint8_t { kNone = 0, kStraight = 1, kCurve = 2, kSlope = 3, kJunction = 4, kCrossing = 5 };

struct RailShape {
    RailKind kind = RailKind::kNone;
    std::uint8_t endA = 0;      // first joined direction
    std::uint8_t endB = 2;      // second joined direction
    std::uint8_t stem = 1;      // a junction's third direction; 1 for every other kind
    std::uint8_t turn = 0;      // quarter turns of the piece's model, 0..3
    std::uint8_t isSwitch = 0;  // 1 for a rail_switch drawn as a junction or crossing
};
static_assert(sizeof(RailShape) == 6, "a rail shape is six bytes");

bool operator==(const RailShape& a, const RailShape& b);

// The piece for the block at (x, y, z); reads blocks only. Not a rail: {kNone, 0, 2, 1, 0, 0}.
RailShape RailPieceShape(const World& world, std::int32_t x, std::int32_t y, std::int32_t z);
