// Where the storm knight's coils stand and how far a point lies inside its javelins' triangle.
#pragma once

#include <array>
#include <cstdint>

#include "core/vector_math.h"

namespace creatures {
struct Creature;
}  // namespace creatures

namespace game {

// The top of coil i (0..3) round the coils' centre (the strike point) at the coils' distance:
// a quarter turn from one coil to the next, the first turned by the boss's id.
Vector3 CoilTopPoint(const creatures::Creature& boss, std::uint32_t i);
// The point's smallest horizontal distance from the sides of the triangle, positive inside.
float InsideTriangle(const std::array<Vector3, 3>& corners, const Vector3& point);

}  // namespace game
