/*
 * Scalar easing and angle helpers plus one matrix builder, all pure functions that keep no state
 * between calls.
 */
#include "models/pose/motion_math.h"

#include <cmath>

#include "core/vector_math.h"

float WrapAngle(float angle)
{
    float wrapped = std::fmod(angle + kPi, kTwoPi);
    // fmod keeps the sign of its first argument, so negatives are lifted by a full turn: an angle
    // of -4 gives -0.86, then 5.43, and returns about 2.28.
    if (wrapped < 0.0f)
        wrapped += kTwoPi;
    return wrapped - kPi;
}

float Clamp(float x, float lo, float hi)
{
    if (x < lo)
        return lo;
    return std::min(hi, x);
}

float Smoothstep(float t)
{
    const float clamped = Clamp(t, 0.0f, 1.0f);
    return clamped * clamped * (3.0f - 2.0f * clamped);
}

float ExpApproach(float current, float target, float rate, float dt)
{
    return current + (target - current) * (1.0f - std::exp(-rate * dt));
}

float ExpApproachAngle(float current, float target, float rate, float dt)
{
    return current + WrapAngle(target - current) * (1.0f - std::exp(-rate * dt));
}

Matrix4 RotationFromEuler(const Vector3& angles)
{
    return MultiplyMatrix4(MultiplyMatrix4(MakeRotationZ(angles.z), MakeRotationX(angles.x)),
                           RotationYMatrix4(angles.y));
}
