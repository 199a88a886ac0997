#include "audio/seam_smoothing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "audio/sound_types.h"
#include "core/vector_math.h"

namespace audio {
namespace {

// A buffer of `frames` frames whose channel c holds level(frame, c) (a float in [-1, 1]).
SoundBuffer MakeBuffer(std::uint64_t frames, std::uint16_t channels,
                       const std::function<float(std::uint64_t, std::uint16_t)>& level)
{
    SoundBuffer buffer;
    buffer.channels = channels;
    buffer.samples.resize(frames * channels);
    for (std::uint64_t f = 0; f < frames; ++f)
        for (std::uint16_t c = 0; c < channels; ++c)
            buffer.samples[f * channels + c] = static_cast<std::int16_t>(level(f, c) * 32767.0f);
    return buffer;
}

float Read(const SoundBuffer& buffer, std::uint64_t frame, std::uint16_t channel)
{
    return static_cast<float>(buffer.samples[frame * buffer.channels + channel]) / 32767.0f;
}

// Half the buffer at 0.5, half at 0: the loop point is a step down to up.
float HalfHigh(std::uint64_t frame, std::uint64_t frames) { return frame < frames / 2 ? 0.5f : 0.0f; }

TEST(SeamSmoothing, BuffersUnderFourRampsAreLeftAlone)
{
    SoundBuffer shorter = MakeBuffer(1763, 1, [](std::uint64_t f, std::uint16_t) { return HalfHigh(f, 1763); });
    const SoundBuffer shorterBefore = shorter;
    SmoothSegmentSeams(shorter, 4.0f);
    EXPECT_EQ(shorter.samples, shorterBefore.samples);

    SoundBuffer enough = MakeBuffer(1764, 1, [](std::uint64_t f, std::uint16_t) { return HalfHigh(f, 1764); });
    const SoundBuffer enoughBefore = enough;
    SmoothSegmentSeams(enough, 4.0f);
    EXPECT_NE(enough.samples, enoughBefore.samples);
    // The ramp starts at the loop point, where the level jumps from 0 back to 0.5.
    EXPECT_LT(std::abs(Read(enough, 0, 0)), 0.001f);
    EXPECT_EQ(enough.samples[1763], enoughBefore.samples[1763]);
}

TEST(SeamSmoothing, NothingToDoLeavesTheBufferAsItWas)
{
    SoundBuffer empty;
    SmoothSegmentSeams(empty, 4.0f);
    EXPECT_TRUE(empty.samples.empty());

    SoundBuffer noChannels = MakeBuffer(4000, 1, [](std::uint64_t f, std::uint16_t) { return HalfHigh(f, 4000); });
    noChannels.channels = 0;
    const SoundBuffer noChannelsBefore = noChannels;
    SmoothSegmentSeams(noChannels, 4.0f);
    EXPECT_EQ(noChannels.samples, noChannelsBefore.samples);

    for (const float seconds : {0.0f, 0.00001f, -1.0f}) {
        SoundBuffer buffer = MakeBuffer(4000, 1, [](std::uint64_t f, std::uint16_t) { return HalfHigh(f, 4000); });
        const SoundBuffer before = buffer;
        SmoothSegmentSeams(buffer, seconds);
        EXPECT_EQ(buffer.samples, before.samples) << seconds;
    }
}

TEST(SeamSmoothing, ConstantAndStraightSignalsHaveNoSeams)
{
    // Seams every 0.05 s (2,205 frames) over 8,820 frames; the slope wraps back to its start
    // only at the loop point, so everything past the first ramp stays.
    SoundBuffer constant = MakeBuffer(8820, 2, [](std::uint64_t, std::uint16_t c) { return c == 0 ? 0.3f : -0.6f; });
    const SoundBuffer constantBefore = constant;
    SmoothSegmentSeams(constant, 0.05f);
    EXPECT_EQ(constant.samples, constantBefore.samples);

    SoundBuffer slope = MakeBuffer(8820, 1, [](std::uint64_t f, std::uint16_t) {
        return -0.5f + static_cast<float>(f) / 8820.0f;
    });
    const SoundBuffer slopeBefore = slope;
    SmoothSegmentSeams(slope, 0.05f);
    for (std::uint64_t f = 441; f < 8820; ++f) EXPECT_EQ(slope.samples[f], slopeBefore.samples[f]) << f;
}

// One step of 0.5 at the seam 2,205 frames in: one pass moves the channel from the old level
// to the new along a half cosine over 441 frames; the other channel is untouched.
TEST(SeamSmoothing, AStepAtASeamBecomesAHalfCosine)
{
    constexpr std::uint64_t kSeam = 2205;
    SoundBuffer buffer = MakeBuffer(8820, 2, [](std::uint64_t f, std::uint16_t c) {
        if (c == 0) return 0.25f;
        return f >= kSeam && f < 6000 ? 0.5f : 0.0f;
    });
    const SoundBuffer before = buffer;
    SmoothSegmentSeams(buffer, 0.05f);
    for (std::uint64_t f = 0; f < 8820; ++f) EXPECT_EQ(buffer.samples[f * 2], before.samples[f * 2]) << f;
    for (std::uint64_t f = 0; f < kSeam; ++f) EXPECT_EQ(buffer.samples[f * 2 + 1], 0) << f;
    const float high = Read(before, kSeam, 1);
    for (std::uint64_t m = 0; m < 441; ++m) {
        const float expected = high - (std::cos(kPi * static_cast<float>(m) / 441.0f) + 1.0f) * 0.5f * high;
        EXPECT_NEAR(Read(buffer, kSeam + m, 1), expected, 2.0f / 32767.0f) << m;
    }
    for (std::uint64_t f = kSeam + 441; f < 8820; ++f)
        EXPECT_EQ(buffer.samples[f * 2 + 1], before.samples[f * 2 + 1]) << f;
}

// A step two frames before the loop point: the ramp starts there and runs on across the
// loop point into frames 0 to 438.
TEST(SeamSmoothing, ARampRunsAcrossTheLoopPoint)
{
    constexpr std::uint64_t kFrames = 5000;
    SoundBuffer buffer = MakeBuffer(kFrames, 1, [](std::uint64_t f, std::uint16_t) {
        return f < 1000 || f >= kFrames - 2 ? 0.5f : 0.0f;
    });
    const SoundBuffer before = buffer;
    SmoothSegmentSeams(buffer, 4.0f);
    const float high = Read(before, 0, 0);
    for (std::uint64_t m = 0; m < 441; ++m) {
        const std::uint64_t frame = (kFrames - 2 + m) % kFrames;
        const float expected = high - (std::cos(kPi * static_cast<float>(m) / 441.0f) + 1.0f) * 0.5f * high;
        EXPECT_NEAR(Read(buffer, frame, 0), expected, 2.0f / 32767.0f) << m;
    }
    EXPECT_EQ(buffer.samples[kFrames - 2], 0);
    EXPECT_NE(buffer.samples[438], before.samples[438]);
    for (std::uint64_t f = 439; f < kFrames - 2; ++f) EXPECT_EQ(buffer.samples[f], before.samples[f]) << f;
}

// However rough the signal, a seam and channel take at most four ramps: everything outside
// the ramps of the seams stays, and the call ends.
TEST(SeamSmoothing, RoughSeamsAreCorrectedAFewTimesAtMost)
{
    std::uint32_t state = 1;
    SoundBuffer buffer = MakeBuffer(8820, 1, [&state](std::uint64_t, std::uint16_t) {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f - 0.5f;
    });
    const SoundBuffer before = buffer;
    SmoothSegmentSeams(buffer, 0.05f);
    for (std::uint64_t seam = 0; seam < 8820; seam += 2205)
        for (std::uint64_t f = seam + 445; f < seam + 2205 - 4; ++f)
            EXPECT_EQ(buffer.samples[f], before.samples[f]) << f;
}

}  // namespace
}  // namespace audio
