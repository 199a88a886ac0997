// The camera's shake: started by hits, wounds and explosions, its strength read by the
// camera placement, which counts it down. Touches only the shake record.
#pragma once

#include "core/vector_math.h"

namespace game {
struct CombatJuice;
}

// The camera's shake: the seconds left, its strength and the direction it moves along.
// Started by hits, wounds and explosions; the camera placement plays it and counts it down.
struct CameraShake {
    float shakeTime = 0.0f;  // seconds left
    float shakeStrength = 0.0f;
    Vector3 direction{0.0f, 1.0f, 0.0f};  // unit length
};

// What is left of a running shake: its strength faded by the square of the time left.
float RemainingShakeStrength(const CameraShake& shake, const game::CombatJuice& juice);

// Starts a shake for the juice's shake time when shaking is on and the strength is above
// what is left of the running one. The direction is normalised; (0, 1, 0) when shorter
// than 0.01.
void StartCameraShake(CameraShake& shake, const game::CombatJuice& juice, float strength, const Vector3& direction);
