/*
 * Checks mixing a mono buffer into two channels and a reverb run separately per channel, using
 * tiny sources and single impulses whose results can be worked out by hand. MixPanned adds to the
 * channel buffers in place, while ApplyReverb returns a new buffer of the input's length that
 * holds just the wet sound.
 */
#include "audio/music_mixing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace audio {
namespace {

constexpr float kCentreGain = 0.70710677f * 1.41f;

TEST(MusicMixing, PanSplitsThePowerBetweenTheChannels)
{
    struct Case {
        float pan;
        float left;
        float right;
    };
    // The gains are the cosine and sine of (pan + 1) * pi / 4, times 1.41. Pan -0.5 gives pi / 8,
    // so 0.92388 and 0.38268, whose squares add up to 1.
    const Case cases[] = {
        {0.0f, kCentreGain, kCentreGain},
        {-1.0f, 1.41f, 0.0f},
        {1.0f, 0.0f, 1.41f},
        {-0.5f, 0.9238795f * 1.41f, 0.38268343f * 1.41f},
    };
    const std::vector<float> source = {1.0f};
    for (const Case& c : cases) {
        std::vector<float> left(4, 0.0f);
        std::vector<float> right(4, 0.0f);
        MixPanned(source, 0.0f, 0.5f, c.pan, left, right);
        EXPECT_NEAR(left[0], 0.5f * c.left, 1e-6f) << c.pan;
        EXPECT_NEAR(right[0], 0.5f * c.right, 1e-6f) << c.pan;
        EXPECT_EQ(left[1], 0.0f);
    }
}

TEST(MusicMixing, PlacesAtTheTimeAddsAndCutsAtTheEnd)
{
    const std::vector<float> source = {1.0f, 2.0f, 3.0f};
    // Time 1.0 is index 44100, so two of the three source samples fit.
    std::vector<float> left(44102, 1.0f);
    std::vector<float> right(44102, 0.0f);
    MixPanned(source, 1.0f, 1.0f, -1.0f, left, right);
    EXPECT_EQ(left[44099], 1.0f);
    EXPECT_FLOAT_EQ(left[44100], 1.0f + 1.41f);  // added to what was there
    EXPECT_FLOAT_EQ(left[44101], 1.0f + 2.82f);  // the third sample falls past the end
    for (float value : right)
        EXPECT_EQ(value, 0.0f);

    std::vector<float> before = left;
    // 1.5 s is index 66150, beyond the 44102 samples, so nothing may be written.
    MixPanned(source, 1.5f, 1.0f, 0.0f, left, right);  // starts past the end
    EXPECT_EQ(left, before);
}

TEST(MusicMixing, ReverbOfAnImpulseStartsAfterTheShortestCombTwice)
{
    struct Case {
        int channel;
        std::size_t firstEcho;
    };
    // 2844 is twice 1422 and 2890 twice 1445, so channel 1 answers 46 samples later.
    for (const Case c : {Case{0, 2844}, Case{1, 2890}}) {
        std::vector<float> impulse(3 * 44100, 0.0f);
        impulse[0] = 1.0f;
        const std::vector<float> wet = ApplyReverb(impulse, c.channel);
        ASSERT_EQ(wet.size(), impulse.size());
        for (std::size_t i = 0; i < c.firstEcho; ++i)
            ASSERT_EQ(wet[i], 0.0f) << c.channel << " at " << i;  // no dry part, silence passes through
        EXPECT_EQ(wet[c.firstEcho], 0.25f) << c.channel;
        // The tail dies away: the last second holds far less energy than the first.
        double first = 0.0;
        double last = 0.0;
        for (std::size_t i = 0; i < 44100; ++i) {
            first += wet[i] * wet[i];
            last += wet[2 * 44100 + i] * wet[2 * 44100 + i];
        }
        EXPECT_GT(first, 0.05);
        EXPECT_LT(last, first * 0.05);
    }
}

TEST(MusicMixing, ReverbChannelsDiffer)
{
    std::vector<float> impulse(10000, 0.0f);
    impulse[0] = 1.0f;
    EXPECT_NE(ApplyReverb(impulse, 0), ApplyReverb(impulse, 1));
    EXPECT_TRUE(ApplyReverb(std::vector<float>{}, 0).empty());
}

}  // namespace
}  // namespace audio
