/*
 * Checks rendered notes and drum hits by what can be measured from outside: length, peak level
 * over a window, pitch counted from zero crossings, and how far the noise generator has moved.
 * Instruments that use noise take the generator state by reference and leave it advanced, so the
 * tests compare it with a state stepped a known number of times. Where two results must see the
 * same noise, both start from the same seed.
 */
#include "audio/music_instruments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "audio/music_signal.h"
#include "core/random.h"

namespace audio {
namespace {

// Must not be zero, since a xorshift generator started at zero stays there.
constexpr std::uint32_t kSeed = 0xC0FFEEu;

// The state after `steps` xorshift steps from kSeed.
std::uint32_t StateAfter(std::size_t steps)
{
    XorShift32 generator{kSeed};
    for (std::size_t i = 0; i < steps; ++i)
        generator.Next();
    return generator.state;
}

float Peak(const std::vector<float>& buffer, std::size_t from, std::size_t to)
{
    float peak = 0.0f;
    for (std::size_t i = from; i < std::min(to, buffer.size()); ++i)
        peak = std::max(peak, std::fabs(buffer[i]));
    return peak;
}

TEST(MusicInstruments, LeadLengthsAndNoiseDraws)
{
    struct Case {
        std::uint8_t kind;
        float lengthSeconds;
        std::size_t samples;
        bool drawsNoise;
    };
    // The length is the held time plus a tail: 1.4 s for kinds 0, 3 and 7, and 0.35 s for the
    // others here. Kind 3 held for 0.5 s gives 1.9 s * 44100 = 83790, and kind 2 held for 1 s
    // gives 1.35 s, 59535.
    const Case cases[] = {
        {0, 0.0f, 61740, false}, {3, 0.5f, 83790, false}, {7, 1.0f, 105840, false}, {1, 0.0f, 15435, true},
        {2, 1.0f, 59535, true},  {4, 0.5f, 37485, true},  {5, 0.5f, 37485, true},   {6, 0.5f, 37485, true},
        {9, 0.5f, 37485, true},
    };
    for (const Case& c : cases) {
        std::uint32_t state = kSeed;
        const std::vector<float> note = RenderLeadNote(c.kind, 440.0f, c.lengthSeconds, state);
        ASSERT_EQ(note.size(), c.samples) << int(c.kind);
        EXPECT_EQ(note[0], 0.0f) << int(c.kind);
        // One GaussianNoise value takes four generator steps and a noisy lead uses one value per
        // sample, hence the factor 4. The other kinds must leave the state as it was.
        EXPECT_EQ(state, c.drawsNoise ? StateAfter(4 * c.samples) : kSeed) << int(c.kind);
        EXPECT_GT(Peak(note, 0, note.size()), 0.3f) << int(c.kind);
    }
}

TEST(MusicInstruments, HeldLeadReleasesWhenItsLengthEnds)
{
    std::uint32_t state = kSeed;
    const std::vector<float> held = RenderLeadNote(2, 440.0f, 0.5f, state);
    EXPECT_GT(Peak(held, 4410, 19845), 0.9f);     // 0.1 to 0.45 s: full level
    EXPECT_LT(Peak(held, 35280, held.size()), 0.1f);  // 0.3 s after the end: e^-2.7 left
    const std::vector<float> instant = RenderLeadNote(2, 440.0f, 0.0f, state);
    EXPECT_LT(Peak(instant, 0, instant.size()), 0.7f);  // released from the first sample
}

TEST(MusicInstruments, StruckLeadRingsThroughItsTail)
{
    std::uint32_t state = kSeed;
    const std::vector<float> note = RenderLeadNote(7, 440.0f, 0.0f, state);
    // With length 0 the note has 61740 samples, so this window is its last 0.4 s. e^-1.6 is about
    // 0.2, and the two bounds catch a tail that fades too fast or too slowly.
    EXPECT_GT(Peak(note, 44100, note.size()), 0.1f);  // still ringing after 1 s, e^-1.6
    EXPECT_LT(Peak(note, 44100, note.size()), 0.3f);
}

// Zero crossings from below per second: the pitch of a note.
double RisingCrossingsPerSecond(const std::vector<float>& note, std::size_t from, std::size_t to)
{
    int crossings = 0;
    // Asking for below zero and then at or above it counts a sample of exactly 0 once. The range
    // must be non-empty and lie inside the note.
    for (std::size_t i = from + 1; i < to; ++i)
        if (note[i - 1] < 0.0f && note[i] >= 0.0f)
            ++crossings;
    return crossings * 44100.0 / static_cast<double>(to - from);
}

TEST(MusicInstruments, NotesSoundAtTheirFrequency)
{
    std::uint32_t state = kSeed;
    // Over a one-second window, a crossing gained or lost at an edge shifts the result by 1 Hz,
    // within the tolerance of 2.
    EXPECT_NEAR(RisingCrossingsPerSecond(RenderPluckNote(5, 220.0f), 0, 44100), 220.0, 2.0);
    EXPECT_NEAR(RisingCrossingsPerSecond(RenderBassNote(55.0f), 0, 44100), 55.0, 2.0);
    EXPECT_NEAR(RisingCrossingsPerSecond(RenderLeadNote(0, 330.0f, 1.0f, state), 0, 44100), 330.0, 2.0);
    // The gliding lead settles on its pitch after starting flat.
    const std::vector<float> glide = RenderLeadNote(3, 440.0f, 1.0f, state);
    EXPECT_NEAR(RisingCrossingsPerSecond(glide, 22050, 66150), 440.0, 2.0);
}

TEST(MusicInstruments, PluckAndBassLengthsAndNoNoise)
{
    struct Case {
        std::uint8_t kind;
        std::size_t samples;
    };
    for (const Case c : {Case{1, 105840}, Case{2, 105840}, Case{3, 79380}, Case{4, 52920}, Case{5, 105840},
                         Case{0, 105840}, Case{8, 105840}}) {
        const std::vector<float> note = RenderPluckNote(c.kind, 330.0f);
        ASSERT_EQ(note.size(), c.samples) << int(c.kind);
        EXPECT_EQ(note[0], 0.0f);
        EXPECT_GT(Peak(note, 0, note.size()), 0.5f) << int(c.kind);
        EXPECT_EQ(RenderPluckNote(c.kind, 330.0f), note);
    }
    const std::vector<float> bass = RenderBassNote(55.0f);
    ASSERT_EQ(bass.size(), 70560u);
    EXPECT_EQ(bass[0], 0.0f);
}

TEST(MusicInstruments, PadWaveformsByKind)
{
    struct Case {
        std::uint8_t kind;
        float quarterPeriod;  // the waveform at phase pi / 2, chord start
    };
    const Case cases[] = {{0, 0.82f}, {1, 0.85f}, {2, 0.75f}, {3, 1.0f}, {4, 0.85f}, {5, 0.9f}, {6, 0.82f}};
    for (const Case& c : cases)
        EXPECT_NEAR(PadWaveform(c.kind, 1.5707964f, 0.0f), c.quarterPeriod, 1e-5f) << int(c.kind);
    // Kind 4 swells with a 4 Hz tremolo; the others ignore the chord's time.
    EXPECT_NEAR(PadWaveform(4, 1.5707964f, 0.0625f), 1.0f, 1e-5f);
    EXPECT_EQ(PadWaveform(1, 0.7f, 0.0f), PadWaveform(1, 0.7f, 3.0f));
}

TEST(MusicInstruments, DrumHitsDrawTheirNoisePerSample)
{
    struct Case {
        std::uint8_t kind;
        std::size_t drawsPerSample;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 1}, {6, 0}, {255, 0}};
    for (const Case& c : cases) {
        for (bool accent : {false, true}) {
            std::uint32_t state = kSeed;
            const std::vector<float> hit = RenderDrumHit(c.kind, accent, state);
            ASSERT_EQ(hit.size(), 39690u);
            // One noise value per sample makes 4 * 39690 = 158760 steps, with or without accent,
            // so an accent does not shift the noise of a hit rendered next from the same state.
            EXPECT_EQ(state, StateAfter(4 * c.drawsPerSample * hit.size())) << int(c.kind);
            if (c.drawsPerSample == 0) {
                EXPECT_EQ(Peak(hit, 0, hit.size()), 0.0f) << int(c.kind);
            }
        }
    }
}

TEST(MusicInstruments, DrumHitStartsWithItsNoiseAtFullLevel)
{
    std::uint32_t state = kSeed;
    // A second copy of the seed reveals the first noise value without advancing the state the
    // drums use. The hits below must equal their scaled noise at sample 0, so a pitched part has
    // to start at zero.
    std::uint32_t copy = kSeed;
    const float firstNoise = GaussianNoise(copy);
    EXPECT_FLOAT_EQ(RenderDrumHit(2, false, state)[0], 0.15f * firstNoise);
    state = kSeed;
    EXPECT_FLOAT_EQ(RenderDrumHit(5, true, state)[0], 0.1f * firstNoise);
    state = kSeed;
    EXPECT_FLOAT_EQ(RenderDrumHit(1, true, state)[0], 0.3f * firstNoise * 0.2f);
}

TEST(MusicInstruments, AccentChangesThePitchedDrums)
{
    for (std::uint8_t kind : {1, 3, 5}) {
        // Two equal states keep the noise identical, so a difference can come only from the
        // accent.
        std::uint32_t a = kSeed;
        std::uint32_t b = kSeed;
        EXPECT_NE(RenderDrumHit(kind, true, a), RenderDrumHit(kind, false, b)) << int(kind);
    }
    for (std::uint8_t kind : {2, 4}) {
        std::uint32_t a = kSeed;
        std::uint32_t b = kSeed;
        EXPECT_EQ(RenderDrumHit(kind, true, a), RenderDrumHit(kind, false, b)) << int(kind);
    }
}

}  // namespace
}  // namespace audio
