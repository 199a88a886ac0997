// The small motion maths that posing, the creatures and the bosses share. Angles in radians.
#pragma once

#include "core/vector_math.h"

// The angle in [-pi, pi).
float WrapAngle(float angle);
// lo below lo, else at most hi.
float Clamp(float x, float lo, float hi);
// t clamped to 0..1, then t * t * (3 - 2t).
float Smoothstep(float t);
// Moves current toward target by 1 - exp(-rate * dt) of the way: smoothing that does not
// depend on the frame rate.
float ExpApproach(float current, float target, float rate, float dt);
// As ExpApproach, along the shorter way round; the result is not wrapped again.
float ExpApproachAngle(float current, float target, float rate, float dt);
// Rz * Rx * Ry: a row vector turns about z first, then x, then y.
Matrix4 RotationFromEuler(const Vector3& angles);
