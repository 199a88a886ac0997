// The measures the ferrocarril's planner, carver and names share.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/vector_math.h"

inline constexpr float kFerrocarrilHelixRadius = 60.0f;
inline constexpr std::int32_t kFerrocarrilFootprint = 240;

// An angle brought into [-pi, pi).
inline float FerrocarrilWrap(float angle)
{
    return angle - kTwoPi * std::floor((angle + kPi) / kTwoPi);
}
