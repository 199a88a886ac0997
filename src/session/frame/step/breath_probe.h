// Whether the player's head is under water, from the world's blocks at the eye. Reads only
// the world.
#pragma once

#include "core/vector_math.h"

struct PhysicsBody;
struct World;

// The head is under water when the block at the eye is water, or when that block is not a
// full solid and water touches it from a side or from above.
bool IsHeadUnderwater(const World& world, const Vector3& eye);

// Below some corner of the body a column of water, at most 24 blocks deep counting the
// feet's own block, ends on a bubble coral.
bool HasBubbleAirBelow(const World& world, const PhysicsBody& body);
