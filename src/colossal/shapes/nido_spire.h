// The nido tower's radius, shared by the query that measures it at a point and the carver that
// reads its noise up a whole column, so that both give the same radius to the bit.
#pragma once

#include <algorithm>
#include <cstdint>

inline constexpr float kSpireFlareHeight = 125.0f;  // above it the top flares out
inline constexpr float kSpireNoiseCell = 3.0f;
inline constexpr std::uint32_t kSpireNoiseSeed = 7;

inline float FlaredSpireRadius(float h) { return (h - kSpireFlareHeight) * 0.48f + 18.0f; }

// Below the flare: 26 at the sea narrowing to 18, with the noise value n moving it by up to 2.5.
inline float SpireRadiusFromNoise(float h, float n)
{
    const float c = std::clamp(h, 0.0f, kSpireFlareHeight);
    return 26.0f - 8.0f * c / 125.0f + 5.0f * (n - 0.5f);
}
