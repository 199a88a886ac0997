#pragma once

#include <cmath>
#include <cstdint>

#include "core/random.h"
#include "core/vector_math.h"

// The per-sample building blocks of the procedural music: a sine read from the shared table
// and a Gaussian-like noise. Both are cheap and allocation-free, since the instruments call
// them several times for every sample of a track.
namespace audio {

inline constexpr float kMusicSampleRate = 44100.0f;

// sin(angle) from the shared 4,096-step table with linear interpolation; any angle, negative
// ones included, wraps into one period (by floor, not truncation).
inline float SineLookup(float angle)
{
    static const float* const table = SineTable().data();
    constexpr float kStepsPerRadian = 651.8986f;  // 4096 / 2 pi
    constexpr float kWholeRange = 9.2e18f;        // below 2^63, the reach of a 64-bit step count
    const float x = angle * kStepsPerRadian;
    if (!(std::fabs(x) < kWholeRange))
        return table[0];  // too large to wrap meaningfully, or not a number
    // The whole number of steps below x and the fraction above it; both exact, so this equals
    // wrapping x into [0, 4096) first and splitting it there, without the library floor.
    std::int64_t steps = static_cast<std::int64_t>(x);
    if (static_cast<float>(steps) > x)
        --steps;
    const float f = x - static_cast<float>(steps);
    const std::int64_t i = steps & 4095;
    return table[i] + (table[i + 1] - table[i]) * f;
}

// The sum of four uniform draws of the xorshift state, centred and scaled to about unit
// variance: a value in -3.4641 .. +3.4641. The state advances four steps.
inline float GaussianNoise(std::uint32_t& state)
{
    constexpr float kUnitPerStep = 0x1p-24f;
    constexpr float kSqrt3 = 1.7320508f;
    XorShift32 generator{state};
    float sum = 0.0f;
    for (int k = 0; k < 4; ++k)
        sum += static_cast<float>(generator.Next() >> 8) * kUnitPerStep;
    state = generator.state;
    return (sum - 2.0f) * kSqrt3;
}

}  // namespace audio
