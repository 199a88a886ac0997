/*
 * A new shake either replaces the running one whole or is dropped; the two are never added
 * together.
 */
#include "session/state/step/camera_shake.h"

#include <algorithm>

#include "content/combat_juice.h"

namespace {

constexpr float kShortestDirection = 0.01f;
constexpr float kShortestShakeSeconds = 0.001f;

}  // namespace

float RemainingShakeStrength(const CameraShake& shake, const game::CombatJuice& juice)
{
    if (shake.shakeTime <= 0.0f)
        return 0.0f;
    const float share = shake.shakeTime / std::max(juice.shakeSeconds, kShortestShakeSeconds);
    // At half the time left a shake of 0.8 counts as 0.2, so a new one of 0.3 takes over.
    return share * share * shake.shakeStrength;
}

void StartCameraShake(CameraShake& shake, const game::CombatJuice& juice, float strength, const Vector3& direction)
{
    // Written as a negated comparison so that a NaN strength is turned away too.
    if (!juice.enabled || !(strength > RemainingShakeStrength(shake, juice)))
        return;
    shake.shakeStrength = strength;
    shake.shakeTime = juice.shakeSeconds;
    const float length = direction.Length();
    shake.direction = length < kShortestDirection ? Vector3{0.0f, 1.0f, 0.0f} : direction * (1.0f / length);
}
