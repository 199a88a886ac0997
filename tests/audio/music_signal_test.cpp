#include "audio/music_signal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/random.h"
#include "core/vector_math.h"

namespace audio {
namespace {

TEST(MusicSignal, SineLookupFollowsTheSineOverManyPeriods)
{
    EXPECT_EQ(SineLookup(0.0f), 0.0f);
    EXPECT_NEAR(SineLookup(1.5707964f), 1.0f, 1e-6f);
    EXPECT_NEAR(SineLookup(-1.5707964f), -1.0f, 1e-6f);
    EXPECT_NEAR(SineLookup(-1e-9f), 0.0f, 1e-6f);  // wraps to the top of the table, not below it
    for (float angle = -40.0f; angle < 40.0f; angle += 0.0137f)
        EXPECT_NEAR(SineLookup(angle), std::sin(angle), 2e-5f) << angle;
}

TEST(MusicSignal, SineLookupWrapsNegativeAnglesWithFloor)
{
    // Truncation instead of floor would land a negative angle in the wrong half of the period.
    for (float angle : {-0.5f, -2.0f, -3.5f, -100.25f})
        EXPECT_NEAR(SineLookup(angle), std::sin(angle), 1e-4f) << angle;
}

// The lookup as first defined: wrap into [0, 4096) steps with floorf, then split.
float WrapThenSplit(float angle)
{
    const auto& table = SineTable();
    float x = angle * 651.8986f;
    x = x - std::floor(x * 0.00024414063f) * 4096.0f;
    const int i = static_cast<int>(x);
    const float f = x - static_cast<float>(i);
    return table[i] + (table[i + 1] - table[i]) * f;
}

TEST(MusicSignal, SineLookupMatchesWrappingFirstForEveryPhaseTheMusicUses)
{
    XorShift32 random{99};
    for (int n = 0; n < 100000; ++n) {
        // Phases as the instruments make them: up to some 10^5 radians.
        const float angle = static_cast<float>(random.Next() % 100000000u) * 0.001f;
        ASSERT_EQ(SineLookup(angle), WrapThenSplit(angle)) << angle;
    }
}

TEST(MusicSignal, SineLookupStaysInTheTableForHugeAngles)
{
    // Far beyond the reach of a 32-bit whole number of periods the wrap still lands in range.
    for (float angle : {1e6f, 3e9f, 2.5e12f, -2.5e12f, -3e9f, 3.4e38f})
        EXPECT_LE(std::fabs(SineLookup(angle)), 1.0f) << angle;
    EXPECT_NEAR(SineLookup(10000.0f), std::sin(10000.0f), 1e-3f);
}

TEST(MusicSignal, GaussianNoiseSumsFourUniformDraws)
{
    std::uint32_t state = 0x12345678u;
    XorShift32 reference{0x12345678u};
    for (int draw = 0; draw < 3; ++draw) {
        double sum = 0.0;
        for (int k = 0; k < 4; ++k)
            sum += static_cast<double>(reference.Next() >> 8) / 16777216.0;
        const float value = GaussianNoise(state);
        EXPECT_NEAR(value, (sum - 2.0) * std::sqrt(3.0), 1e-6) << draw;
        EXPECT_EQ(state, reference.state) << draw;
    }
}

TEST(MusicSignal, GaussianNoiseHasUnitVarianceAndABoundedRange)
{
    std::uint32_t state = 12648430u;
    double sum = 0.0;
    double squares = 0.0;
    constexpr int kDraws = 200000;
    for (int i = 0; i < kDraws; ++i) {
        const float value = GaussianNoise(state);
        ASSERT_LE(std::fabs(value), 3.4641017f);
        sum += value;
        squares += static_cast<double>(value) * value;
    }
    const double mean = sum / kDraws;
    EXPECT_NEAR(mean, 0.0, 0.01);
    EXPECT_NEAR(squares / kDraws - mean * mean, 1.0, 0.02);
}

}  // namespace
}  // namespace audio
