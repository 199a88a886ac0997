// The room a player's body fills as the others see it: the box a strike aims at, and the room
// a player put into the world keeps clear of every other body.
#pragma once

#include "core/vector_math.h"

inline constexpr float kPlayerBoxHalfWidth = 0.35f;
inline constexpr float kPlayerBoxHeight = 1.85f;

// The box of the body standing at `feet` holds the point (its faces count as inside).
bool PlayerBoxHolds(const Vector3& feet, const Vector3& point);

// Bodies standing at these two feet would fill some of the same room.
bool PlayerBoxesOverlap(const Vector3& feet, const Vector3& otherFeet);
