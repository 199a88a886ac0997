// The measures the ferrocarril's planner, carver and names share.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

inline constexpr float kFerrocarrilPi = std::numbers::pi_v<float>;
inline constexpr float kFerrocarrilHelixRadius = 60.0f;
inline constexpr std::int32_t kFerrocarrilFootprint = 240;

// An angle brought into [-pi, pi).
inline float FerrocarrilWrap(float angle)
{
    constexpr float kTwoPi = 2.0f * kFerrocarrilPi;
    return angle - kTwoPi * std::floor((angle + kFerrocarrilPi) / kTwoPi);
}
