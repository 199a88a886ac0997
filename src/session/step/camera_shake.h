#pragma once

#include "core/vector_math.h"

// The camera's shake after hits, wounds and explosions: what is left of it, how strong it
// started and along which direction it throws the camera.
struct CameraShake { float time = 0.0f; float strength = 0.0f; Vector3 direction; };

// Starts a shake of `strength` lasting `seconds` (the juice's shakeSeconds; 0 or less when
// shaking is off) unless the running one is still stronger; the direction is normalised,
// straight up when it is shorter than 0.01.
void StartCameraShake(CameraShake& shake, float strength, const Vector3& direction, float seconds);
