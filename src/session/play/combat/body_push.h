// The knock-back of the player's body: hits, impacts and blasts all push it the same way,
// along the ground away from where the blow came from, with a small hop when standing.
#pragma once

#include "core/vector_math.h"

struct PhysicsBody;

inline constexpr float kPushLeastOffset = 0.01f;  // nearer than this the offset is used as it is
inline constexpr float kPushHopSpeed = 4.0f;      // the hop of a body pushed while standing

// Adds `strength` of push velocity along the horizontal direction from `point` to the body;
// a body almost on the point gets its tiny raw offset instead, never a division by zero.
// The vertical push is left alone; a body on the ground hops.
void PushBodyAway(PhysicsBody& body, const Vector3& point, float strength);
