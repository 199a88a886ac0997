/*
 * Checks the placeholder tracks as finished stereo buffers with left and right samples
 * interleaved. The tests cover a buffer's shape, its repeatability, its smoothness where chords
 * change and where the loop closes, and single frames recomputed from formulas. Frame f sits at
 * samples 2 * f and 2 * f + 1, and its time is f / 44100 seconds.
 */
#include "audio/placeholder_music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace audio {
namespace {

// 16 s * 44100 frames * 2 channels.
constexpr std::size_t kSamples = 1411200;

TEST(PlaceholderMusic, SilenceTrackIsEmptyAndUnknownTracksAreSilent)
{
    const SoundBuffer none = SynthesizePlaceholderTrack(kTrackSilence);
    EXPECT_TRUE(none.samples.empty());
    EXPECT_EQ(none.channels, 2u);
    EXPECT_EQ(none.sampleRate, 44100u);
    for (std::uint8_t track : {17, 255}) {
        // An unknown track gets a full loop of zeros, unlike kTrackSilence, which gets no samples
        // at all.
        const SoundBuffer silent = SynthesizePlaceholderTrack(track);
        ASSERT_EQ(silent.samples.size(), kSamples);
        EXPECT_EQ(silent.channels, 2u);
        EXPECT_TRUE(std::all_of(silent.samples.begin(), silent.samples.end(), [](std::int16_t s) { return s == 0; }));
    }
}

TEST(PlaceholderMusic, EveryTrackIsASixteenSecondStereoLoop)
{
    for (std::uint8_t track = 1; track <= 16; ++track) {
        const SoundBuffer buffer = SynthesizePlaceholderTrack(track);
        ASSERT_EQ(buffer.samples.size(), kSamples) << int(track);
        EXPECT_EQ(buffer.channels, 2u);
        EXPECT_EQ(buffer.sampleRate, 44100u);
        int peak = 0;
        bool stereo = false;
        for (std::size_t i = 0; i < kSamples; i += 2) {
            peak = std::max({peak, std::abs(int(buffer.samples[i])), std::abs(int(buffer.samples[i + 1]))});
            // A single frame whose two samples differ is enough to count as stereo.
            stereo = stereo || buffer.samples[i] != buffer.samples[i + 1];
        }
        EXPECT_GT(peak, 1000) << int(track);
        EXPECT_EQ(std::count(buffer.samples.begin(), buffer.samples.end(), std::int16_t{-32768}), 0) << int(track);
        EXPECT_EQ(stereo, track != kTrackCombat) << int(track);  // combat: one value to both channels
    }
}

TEST(PlaceholderMusic, NoiseRestartsOnEveryCall)
{
    for (std::uint8_t track : {kTrackPlains, kTrackVolcanic, kTrackOcean, kTrackCombat}) {
        const SoundBuffer first = SynthesizePlaceholderTrack(track);
        // A generator that kept its state between calls would give this second render different
        // noise.
        const SoundBuffer second = SynthesizePlaceholderTrack(track);
        EXPECT_TRUE(first.samples == second.samples) << int(track);
    }
}

// The departure of frame f of a channel from the line through the two frames before it, the
// measure of a jump, with the frames wrapping around the loop.
float Residual(const SoundBuffer& buffer, std::size_t channel, std::size_t frame)
{
    const std::size_t frames = buffer.samples.size() / 2;
    // The modulo joins the end of the loop to its start. The frame must be at least 2, because the
    // subtractions below are unsigned.
    auto x = [&](std::size_t f) { return buffer.samples[(f % frames) * 2 + channel] / 32767.0f; };
    // On a straight ramp the result is 0, and a sudden step of height h gives h, however steep the
    // ramp was.
    return x(frame) - (2.0f * x(frame - 1) - x(frame - 2));
}

TEST(PlaceholderMusic, SmoothedTracksHaveNoJumpAtTheChordChangesOrTheLoopPoint)
{
    for (std::uint8_t track : {kTrackPlains, kTrackForest, kTrackJungle, kTrackOcean, kTrackNight}) {
        const SoundBuffer buffer = SynthesizePlaceholderTrack(track);
        const std::size_t frames = buffer.samples.size() / 2;
        // 176400 frames are 4 s, so in a loop of 705600 frames the seams are 0, 176400, 352800 and
        // 529200, with seam 0 as the loop point.
        for (std::size_t seam = 0; seam < frames; seam += 176400) {
            for (std::size_t channel = 0; channel < 2; ++channel) {
                float worst = 0.0f;
                // Adding a whole loop keeps the subtraction of 3 from going below zero. For seam 0
                // the seven frames run from 705597 through the wrap to frame 3.
                for (std::size_t k = frames + seam - 3; k <= frames + seam + 3; ++k)
                    worst = std::max(worst, std::fabs(Residual(buffer, channel, k)));
                EXPECT_LT(worst, 0.02f) << int(track) << " seam " << seam << " channel " << channel;
            }
        }
    }
}

// A few frames of three tracks, from the formulas in double precision.
TEST(PlaceholderMusic, FramesFollowTheTrackFormulas)
{
    const double kTwoPi = 6.283185307179586;
    // Gives the angular frequency in radians per second, so the result times t is a phase.
    auto note = [&](double n) { return kTwoPi * 440.0 * std::pow(2.0, (n - 69.0) / 12.0); };
    struct Case {
        std::uint8_t track;
        std::function<std::pair<double, double>(double)> frame;
    };
    const Case cases[] = {
        {kTrackMountains,
         [](double t) {
             const double b = std::sin(3690.3035 * t) * std::exp(-3.0 * std::fmod(t, 2.0)) * 0.14;
             const double d = (0.12 * std::sin(461.31146 * t) + 0.1 * std::sin(691.15039 * t)) * 0.6;
             return std::make_pair(0.6 * b + d, 0.4 * b + d);
         }},
        {kTrackDesert,
         [&](double t) {
             const double scale[] = {50, 51, 54, 55, 57, 58, 60};
             // The scale moves on twice a second and repeats after seven notes. Frame 200000 is at
             // 4.535 s, step 9, and 9 % 7 = 2 picks note 54.
             const double w = note(scale[static_cast<int>(2 * t) % 7]);
             const double m = (std::sin(w * t) + 0.4 * std::sin(3 * w * t)) * std::exp(-7 * std::fmod(t, 0.5)) * 0.14;
             const double k = std::sin(408.40704 * t) * std::exp(-14 * std::fmod(t, 0.5)) * 0.22 * 0.8;
             return std::make_pair(0.7 * m + k, 0.3 * m + k);
         }},
        {kTrackTaiga,
         [&](double t) {
             const double chords[4][3] = {{45, 48, 52}, {41, 45, 48}, {43, 47, 50}, {40, 43, 47}};
             const int c = static_cast<int>(t / 4) % 4;
             double pad = 0.0;
             for (double n : chords[c])
                 pad += std::sin(note(n) * t);
             pad *= 0.1;
             // The melody note climbs by 3 with each chord: 57, 60, 63, then 66.
             const double b = std::sin(note(57 + (3 * c) % 12) * t) * std::exp(-4 * std::fmod(t, 1.0)) * 0.12;
             return std::make_pair(pad + 0.7 * b, pad + 0.3 * b);
         }},
    };
    for (const Case& c : cases) {
        const SoundBuffer buffer = SynthesizePlaceholderTrack(c.track);
        // Frame 441000 is exactly 10 s, where the decays of all three tracks restart because fmod
        // gives 0, and 705599 is the last frame of the loop.
        for (std::size_t frame : {1000u, 30011u, 200000u, 441000u, 705599u}) {
            const auto [left, right] = c.frame(static_cast<double>(frame) / 44100.0);
            // Float phases of up to some 10^5 radians leave a few thousandths of error.
            EXPECT_NEAR(buffer.samples[2 * frame] / 32767.0, left, 0.004) << int(c.track) << " at " << frame;
            EXPECT_NEAR(buffer.samples[2 * frame + 1] / 32767.0, right, 0.004) << int(c.track) << " at " << frame;
        }
    }
}

}  // namespace
}  // namespace audio
