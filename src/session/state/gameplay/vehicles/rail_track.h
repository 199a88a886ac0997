// Rail tiles as carts see them: a rail block's shape read from its neighbours and the
// path across one tile. Directions 0..3 are the steps (0, +1), (+1, 0), (0, -1), (-1, 0)
// in (x, z); the opposite of d is (d + 2) & 3.
#pragma once

#include <array>
#include <cstdint>

#include "core/vector_math.h"

struct World;
struct VehicleInstance;

inline constexpr std::uint8_t kRailNone = 0;
inline constexpr std::uint8_t kRailStraight = 1;
inline constexpr std::uint8_t kRailCurve = 2;
inline constexpr std::uint8_t kRailSlope = 3;
inline constexpr std::uint8_t kRailJunction = 4;  // three connected sides
inline constexpr std::uint8_t kRailCrossing = 5;  // four

// A rail block's shape as the carts read it; the drawing's own `RailShape` counts its
// kinds otherwise, so the two keep apart names.
struct TrackShape {
    std::uint8_t kind = kRailNone;
    std::uint8_t endA = 0;  // a slope's uphill side; a junction's through line
    std::uint8_t endB = 2;
    std::uint8_t aux = 1;   // a junction's stem
    std::uint8_t axis = 0;
    std::uint8_t isSwitch = 0;

    bool operator==(const TrackShape&) const = default;
};

using RailTile = std::array<std::int32_t, 3>;  // x, y, z of the block

inline constexpr int kRailStepX[4] = {0, 1, 0, -1};
inline constexpr int kRailStepZ[4] = {1, 0, -1, 0};

// True for the blocks `rail` and `rail_switch`.
bool IsRailBlock(const World& world, std::int32_t x, std::int32_t y, std::int32_t z);
// The shape of the block at (x, y, z); kind 0 when it is not a rail.
TrackShape RailShapeAt(const World& world, std::int32_t x, std::int32_t y, std::int32_t z);
// The point at t (0..1) on the tile from its entry end to its exit end.
Vector3 RailPathPoint(const TrackShape& shape, const RailTile& tile, std::uint8_t entry, std::uint8_t exit, float t);
// Sets the cart's position, yaw and pitch (roll 0) from its rail state.
void RailPose(VehicleInstance& instance);
// Puts the cart on the tile at `tile` when it holds a rail: the ends chosen from the yaw,
// railT 0.5, railBackward off, and the pose. False (nothing changed) without a rail shape.
bool PlaceOnRailTile(VehicleInstance& instance, const World& world, std::int32_t x, std::int32_t y, std::int32_t z);
