#include "creatures/ai/facing.h"

#include <cmath>

#include "core/vector_math.h"

namespace creatures {

float WrapYaw(float angle)
{
    // The remainder is exact and lies in [-pi, pi]; the open end is moved to +pi.
    const float wrapped = std::remainder(angle, kTwoPi);
    return wrapped <= -kPi ? kPi : wrapped;
}

float HeadingTo(const Vector3& from, const Vector3& to)
{
    return WrapYaw(std::atan2(to.x - from.x, to.z - from.z));
}

float DistanceSquaredXZ(const Vector3& a, const Vector3& b)
{
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return dx * dx + dz * dz;
}

float DistanceXZ(const Vector3& a, const Vector3& b) { return std::sqrt(DistanceSquaredXZ(a, b)); }

}  // namespace creatures
