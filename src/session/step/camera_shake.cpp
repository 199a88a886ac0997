/*
 * Replaces the running shake only when the new one is at least as strong, and stores its direction
 * at unit length.
 */
#include "session/step/camera_shake.h"

#include <cmath>

namespace {

constexpr float kShortestDirection = 0.01f;

}  // namespace

void StartCameraShake(CameraShake& shake, float strength, const Vector3& direction, float seconds)
{
    if (strength <= 0.0f || seconds <= 0.0f)
        return;
    // The running shake spread over the new duration: 0.2 s left at strength 1.0 against a new 0.4
    // s counts as 0.5, so a new strength of 0.4 is dropped.
    const float left = shake.time > 0.0f ? shake.time * shake.strength / seconds : 0.0f;
    if (strength < left)
        return;
    shake.strength = strength;
    shake.time = seconds;
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    shake.direction = length < kShortestDirection ? Vector3{0.0f, 1.0f, 0.0f} : direction * (1.0f / length);
}
