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
inline constexpr float kMusicTwoPi = 6.2831855f;

// floorf without the library call where an int holds the value; beyond that the value is whole.
inline float FloorOf(float value)
{
    constexpr float kIntRange = 2147483520.0f;  // the largest float below 2^31
    if (!(std::fabs(value) < kIntRange))
        return std::floor(value);
    const float whole = static_cast<float>(static_cast<std::int32_t>(value));
    return whole > value ? whole - 1.0f : whole;
}

// sin(angle) from the shared 4,096-step table with linear interpolation; any angle, negative
// ones included, wraps into one period.
inline float SineLookup(float angle)
{
    static const float* const table = SineTable().data();
    constexpr float kStepsPerRadian = 651.8986f;  // 4096 / 2 pi
    constexpr float kPeriodsPerStep = 0.00024414063f;  // 1 / 4096
    float x = angle * kStepsPerRadian;
    x = x - FloorOf(x * kPeriodsPerStep) * 4096.0f;
    if (!(x >= 0.0f && x <= 4096.0f))
        x = 0.0f;  // an angle too large to be scaled (or not a number) reads step 0
    const std::int32_t i = static_cast<std::int32_t>(x);
    const float f = x - static_cast<float>(i);
    // A tiny negative angle can round up to exactly 4096, which is step 0 of the next period.
    const std::int32_t step = i & 4095;
    return table[step] + (table[step + 1] - table[step]) * f;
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
