// The per-step movement of one critter by its colony's behaviour, and the small geometric
// steps it is made of. The leash and the fade follow in the field's update.
#pragma once

#include "core/vector_math.h"
#include "creatures/ambient/critter_field.h"

struct World;

namespace creatures {

void StepCritter(Critter& critter, const CritterColony& colony, CritterField& field, const World& world, float dt);

// Turns the unit vector from toward to by at most maxAngle radians.
Vector3 RotateTowards(const Vector3& from, const Vector3& to, float maxAngle);
// Keeps |y| of a unit direction within limit, rescaling the horizontal part.
Vector3 LimitPitch(const Vector3& direction, float limit, float yaw);
// Turns the heading toward the horizontal velocity by at most rate * dt.
float TurnHeadingTowards(float yaw, const Vector3& velocity, float rate, float dt);
// The surface height of the column under (x, z), through the critter's one-column cache.
float CritterGroundHeight(Critter& critter, const World& world, float x, float z);
// Moves a ground critter to (newX, newZ) on the surface; false, nothing moved, at a step
// higher or lower than 1.01 blocks.
bool StepCritterOnGround(Critter& critter, const World& world, float newX, float newZ);

}  // namespace creatures
