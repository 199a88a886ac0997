/*
 * Tests a body's box, centred on the feet in x and z and rising from them in y, against a point or
 * a second body.
 */
#include "world/player_box.h"

#include <cmath>

bool PlayerBoxHolds(const Vector3& feet, const Vector3& point)
{
    return std::fabs(point.x - feet.x) <= kPlayerBoxHalfWidth && std::fabs(point.z - feet.z) <= kPlayerBoxHalfWidth &&
           point.y >= feet.y && point.y <= feet.y + kPlayerBoxHeight;
}

bool PlayerBoxesOverlap(const Vector3& feet, const Vector3& otherFeet)
{
    constexpr float kWidth = 2.0f * kPlayerBoxHalfWidth;
    // Strict comparisons: boxes that merely touch do not overlap.
    return std::fabs(feet.x - otherFeet.x) < kWidth && std::fabs(feet.z - otherFeet.z) < kWidth &&
           std::fabs(feet.y - otherFeet.y) < kPlayerBoxHeight;
}
