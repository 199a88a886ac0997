// Headings of creatures: 0 faces +z, a heading a faces (sin a, 0, cos a).
#pragma once

#include "core/vector_math.h"

namespace creatures {

// The same angle in (-pi, pi]. Facings are kept in this range after every turn, so that
// they never drift and always fit the 16-bit angle of the snapshots.
float WrapYaw(float angle);

// The heading from one point to another over the ground: atan2(dx, dz).
float HeadingTo(const Vector3& from, const Vector3& to);

// The horizontal distance and its square.
float DistanceXZ(const Vector3& a, const Vector3& b);
float DistanceSquaredXZ(const Vector3& a, const Vector3& b);

}  // namespace creatures
