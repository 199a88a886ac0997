// The companion's legs: walking towards a point with a jump and a step up, gravity and
// the collision of its box with the solid blocks.
#pragma once

#include "core/vector_math.h"

struct World;

namespace creatures {

struct Companion;

// True when the box (width square, height tall) with its base centre at the feet overlaps a
// solid block.
bool CompanionBoxBlocked(const World& world, const Vector3& feet, float width, float height);

// One step of walking to the point, stopping within the stop distance; then gravity, the
// vertical move and the horizontal moves, x then z.
void WalkCompanionTo(Companion& companion, const Vector3& point, float stopDistance, float dt, const World& world);

// Gravity, the vertical move, the horizontal moves (x then z, stepping up a block when only
// the step is free) and the ground's grip.
void SettleCompanion(Companion& companion, float dt, const World& world);

// The yaw after turning part of the way from the current one to the heading (not wrapped).
float TurnCompanionYaw(float yaw, float heading, float rate, float dt);

}  // namespace creatures
