/*
 * Checks the biome music from its written recipes to the finished sample buffers. The recipe tests
 * parse chords and melodies and hold them to musical rules: bar lengths, key, range and phrase
 * endings. The next ones run the processing steps singly on small hand-made channels, where the
 * result can be worked out: low-pass, folding the tail, setting the loudness. The last test
 * renders whole tracks and measures them, since only there do all the steps act together.
 */
#include "audio/biome_music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <future>
#include <utility>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "audio/biome_music_recipes.h"
#include "audio/music_notation.h"
#include "audio/sound_types.h"

namespace audio {
namespace {

// The stop flag handed to the synthesis; it stays false, so no render is cut short.
const std::atomic<bool> kGoOn{false};

constexpr std::uint8_t kRecipeTracks[] = {kTrackTaiga,    kTrackMountains, kTrackDesert, kTrackSnow,
                                          kTrackSwamp,    kTrackVolcanic,  kTrackSky,    kTrackVoid,
                                          kTrackMystic,   kTrackCaves};

int PitchClass(float note)
{
    // Notes are numbered in semitones with C4 at 60, so 60 and 72 both give 0: the same note in
    // different octaves. Any fraction is dropped.
    return static_cast<int>(note) % 12;
}

// The beats a melody text spans: a closing zero-length note marks where the clock stopped.
float BeatsOf(std::string_view text)
{
    // The added note starts where everything before it ends, so a rest at the end is counted too.
    // Taking the end of the last real note would miss it.
    return ParseMelody(std::string(text) + " C4:0").back().startBeats;
}

std::vector<std::string> BarsOf(std::string_view melody)
{
    std::vector<std::string> bars;
    std::size_t start = 0;
    while (start <= melody.size()) {
        // When no bar line is left, find gives npos and min turns it into the end of the text.
        // "a|b" gives "a" and "b"; a closing bar line would add an empty bar, which the count of
        // 16 would reveal.
        const std::size_t end = std::min(melody.find('|', start), melody.size());
        bars.emplace_back(melody.substr(start, end - start));
        start = end + 1;
    }
    return bars;
}

TEST(BiomeMusic, TracksWithoutARecipeLeaveTheBufferAlone)
{
    for (std::uint8_t track : {0, 1, 2, 8, 13, 15, 16, 17, 255}) {
        EXPECT_EQ(FindMusicRecipe(track), nullptr) << int(track);
        SoundBuffer buffer;
        // Deliberately unusual contents and format, so that any write by a refused track shows.
        buffer.samples = {7, -7, 3};
        buffer.sampleRate = 22050;
        buffer.channels = 1;
        EXPECT_FALSE(SynthesizeBiomeTrack(track, buffer, kGoOn)) << int(track);
        EXPECT_EQ(buffer.samples, (std::vector<std::int16_t>{7, -7, 3}));
        EXPECT_EQ(buffer.sampleRate, 22050u);
        EXPECT_EQ(buffer.channels, 1u);
    }
    for (std::uint8_t track : kRecipeTracks)
        EXPECT_NE(FindMusicRecipe(track), nullptr) << int(track);
}

TEST(BiomeMusic, ChordsAreFourNotesLowestFirst)
{
    for (std::uint8_t track : kRecipeTracks) {
        for (const char* text : FindMusicRecipe(track)->chords) {
            const std::vector<float> chord = ParseChord(text);
            ASSERT_EQ(chord.size(), 4u) << int(track) << " " << text;
            EXPECT_TRUE(std::is_sorted(chord.begin(), chord.end())) << text;
            EXPECT_GE(chord.front(), 0.0f) << text;
        }
    }
}

TEST(BiomeMusic, MelodiesAreSixteenBarsOfFourBeats)
{
    // All of these are multiples of one half, which floats hold exactly, so looking them up by
    // equality works.
    const std::set<float> lengths = {0.5f, 1.0f, 1.5f, 2.0f, 3.0f};
    for (std::uint8_t track : kRecipeTracks) {
        const std::string_view melody = FindMusicRecipe(track)->melody;
        EXPECT_EQ(BeatsOf(melody), 64.0f) << int(track);
        const std::vector<std::string> bars = BarsOf(melody);
        ASSERT_EQ(bars.size(), 16u) << int(track);
        // Each bar is measured as well as the total, because one bar too long and another too
        // short would still add up to 64 beats.
        for (std::size_t b = 0; b < bars.size(); ++b)
            EXPECT_EQ(BeatsOf(bars[b]), 4.0f) << int(track) << " bar " << b + 1 << ": " << bars[b];
        for (const NoteEvent& event : ParseMelody(melody))
            EXPECT_TRUE(lengths.count(event.lengthBeats)) << int(track) << " at beat " << event.startBeats;
    }
}

TEST(BiomeMusic, MelodiesStayInTheirKeyAndRange)
{
    for (std::uint8_t track : kRecipeTracks) {
        const MusicRecipe& recipe = *FindMusicRecipe(track);
        // The key is not stated anywhere in the recipe test: it is gathered from all the notes of
        // all the chords, whatever their octave.
        std::set<int> key;
        for (const char* text : recipe.chords)
            for (float note : ParseChord(text))
                key.insert(PitchClass(note));
        const std::vector<NoteEvent> events = ParseMelody(recipe.melody);
        ASSERT_GE(events.size(), 34u) << int(track);
        ASSERT_LE(events.size(), 53u) << int(track);
        int steps = 0;
        for (std::size_t i = 0; i < events.size(); ++i) {
            const float note = events[i].note;
            EXPECT_GE(note, 60.0f) << int(track) << " at beat " << events[i].startBeats;  // C4
            EXPECT_LE(note, 95.0f) << int(track) << " at beat " << events[i].startBeats;  // B6
            EXPECT_TRUE(key.count(PitchClass(note))) << int(track) << " at beat " << events[i].startBeats;
            if (i > 0) {
                // In semitones, between neighbouring notes even across bar lines and rests. Up to
                // 2 counts as a step and more than 9 is too wide a leap.
                const float interval = std::fabs(note - events[i - 1].note);
                EXPECT_LE(interval, 9.0f) << int(track) << " leap at beat " << events[i].startBeats;
                steps += interval <= 2.0f ? 1 : 0;
            }
        }
        // Singable lines move mostly by step.
        EXPECT_GE(steps * 2, static_cast<int>(events.size())) << int(track);
    }
}

TEST(BiomeMusic, PhrasesEndOnAHeldChordTone)
{
    for (std::uint8_t track : kRecipeTracks) {
        const MusicRecipe& recipe = *FindMusicRecipe(track);
        const std::vector<std::string> bars = BarsOf(recipe.melody);
        ASSERT_EQ(bars.size(), 16u);
        // Indices 3, 7, 11 and 15, the last bar of each four-bar phrase.
        for (std::size_t b = 3; b < bars.size(); b += 4) {
            const std::vector<NoteEvent> events = ParseMelody(bars[b]);
            // Rests produce no event, so a bar with a held note and a rest parses to a single one.
            ASSERT_EQ(events.size(), 1u) << int(track) << " bar " << b + 1;
            EXPECT_EQ(events[0].startBeats, 0.0f);
            EXPECT_EQ(events[0].lengthBeats, 3.0f) << int(track) << " bar " << b + 1;
            EXPECT_EQ(BeatsOf(bars[b]), 4.0f);  // and a 1-beat rest
            std::set<int> chordTones;
            // Each chord lasts two bars: bar index 3 falls on chord 1 and index 15 on chord 7.
            for (float note : ParseChord(recipe.chords[b / 2]))
                chordTones.insert(PitchClass(note));
            EXPECT_TRUE(chordTones.count(PitchClass(events[0].note))) << int(track) << " bar " << b + 1;
        }
    }
}

TEST(BiomeMusic, LowPassKeepsTheBassAndDampsTheTop)
{
    std::vector<float> steady(2000, 0.5f);
    LowPassBiomeChannel(steady);
    // Two smoothing stages in a row, both starting from zero. Each lets through 1 - exp(-1.2823) =
    // 0.7226 of the first sample, so 0.5 becomes 0.261.
    EXPECT_EQ(steady[0], 0.5f * (1.0f - std::exp(-1.2822827f)) * (1.0f - std::exp(-1.2822827f)));
    EXPECT_NEAR(steady.back(), 0.5f, 1e-6f);
    std::vector<float> nyquist(2000);
    // Alternating signs are the highest frequency the samples can hold. Two stages leave 0.566 *
    // 0.566 = 0.32 of it, just under the limit below.
    for (std::size_t i = 0; i < nyquist.size(); ++i)
        nyquist[i] = i % 2 == 0 ? 1.0f : -1.0f;
    LowPassBiomeChannel(nyquist);
    EXPECT_LT(std::fabs(nyquist.back()), 0.35f);  // two poles of 0.566 each at 22,050 Hz
}

TEST(BiomeMusic, FoldCarriesTheTailToTheLoopStart)
{
    std::vector<float> channel(14, 0.0f);
    channel[0] = 1.0f;
    channel[10] = 0.5f;  // the first sample after a loop of 10
    channel[13] = 0.25f;
    FoldLoopTail(channel, 10, 3);
    // Sample 10 is added to sample 0 and does not replace it: 1.0 + 0.5. Sample 13 would land on
    // 3, but the tail covers only 10 to 12.
    EXPECT_EQ(channel[0], 1.5f);
    EXPECT_EQ(channel[2], 0.0f);
    EXPECT_EQ(channel[3], 0.0f);  // past the tail of 3
}

TEST(BiomeMusic, LoudnessIsSetAndTheClipperStaysBelowTheCeiling)
{
    std::vector<float> left(1000);
    std::vector<float> right(1000);
    for (std::size_t i = 0; i < left.size(); ++i) {
        left[i] = 0.01f * std::sin(0.05f * static_cast<float>(i));
        right[i] = -left[i];
    }
    SoundBuffer quiet;
    WriteNormalizedLoop(left, right, 800, quiet);
    // Only the 800 frames of the loop are written, two samples each; the 200 after them are left
    // out.
    ASSERT_EQ(quiet.samples.size(), 1600u);
    EXPECT_EQ(quiet.channels, 2u);
    EXPECT_EQ(quiet.sampleRate, 44100u);
    double sum = 0.0;
    for (std::int16_t s : quiet.samples)
        sum += static_cast<double>(s) * s;
    // The sine's level is about 0.0071, so reaching 0.11 takes a gain of roughly 15.6.
    EXPECT_NEAR(std::sqrt(sum / 1600.0) / 32767.0, 0.11, 0.001);
    // Samples 2 and 3 are the left and right of frame 1, the first frame that is not zero.
    EXPECT_EQ(quiet.samples[3], -quiet.samples[2]);

    // A loud burst in a quiet loop is pushed far above the knee: it is bent, never cut or wrapped.
    left.assign(1000, 0.001f);
    right.assign(1000, -0.001f);
    left[5] = 5.0f;
    right[6] = -5.0f;
    SoundBuffer loud;
    WriteNormalizedLoop(left, right, 1000, loud);
    // Left frame 5 is sample 2 * 5 = 10 and right frame 6 is 2 * 6 + 1 = 13. The loop's level is
    // about 0.158, so the gain is near 0.7 and the bursts reach 3.5, where the bend has flattened
    // out at the ceiling of 0.95, or 31128.
    EXPECT_EQ(loud.samples[10], static_cast<std::int16_t>(32767.0f * 0.95f));
    EXPECT_EQ(loud.samples[13], -static_cast<std::int16_t>(32767.0f * 0.95f));
    for (std::int16_t s : loud.samples)
        EXPECT_LE(std::abs(s), 31128);
}

struct TrackFacts {
    double rms = 0.0;
    int peak = 0;
    bool hasMinimum = false;
    bool stereo = false;
    int loopJump = 0;
};

// Expects interleaved stereo with at least one frame: for an empty buffer the subtraction below
// would wrap round. The callers check the size first.
TrackFacts FactsOf(const SoundBuffer& buffer)
{
    TrackFacts facts;
    double sum = 0.0;
    for (std::size_t i = 0; i < buffer.samples.size(); ++i) {
        const int s = buffer.samples[i];
        sum += static_cast<double>(s) * s;
        facts.peak = std::max(facts.peak, std::abs(s));
        facts.hasMinimum = facts.hasMinimum || s == -32768;
        if (i % 2 == 0 && buffer.samples[i] != buffer.samples[i + 1])
            facts.stereo = true;
    }
    facts.rms = std::sqrt(sum / static_cast<double>(buffer.samples.size())) / 32767.0;
    const std::size_t last = buffer.samples.size() - 2;
    // Compares the last frame with the first, channel by channel, because that is the step heard
    // each time the loop starts over.
    facts.loopJump = std::max(std::abs(buffer.samples[last] - buffer.samples[0]),
                              std::abs(buffer.samples[last + 1] - buffer.samples[1]));
    return facts;
}

// Three full renders, two of them at once: the track with drums and breath noise built on two
// threads must come out the same (no shared noise), then one recipe without any noise.
TEST(BiomeMusic, FullTracksAreLoudnessMatchedSeamlessStereoLoops)
{
    auto build = [] {
        SoundBuffer buffer;
        buffer.samples.assign(5, 1);  // whatever the buffer held is replaced
        const bool built = SynthesizeBiomeTrack(kTrackTaiga, buffer, kGoOn);
        return std::make_pair(built, std::move(buffer));
    };
    // The async policy forces a separate thread. Without it the call could be put off until get,
    // and the two renders would not overlap.
    auto other = std::async(std::launch::async, build);
    auto [builtFirst, first] = build();
    auto [builtSecond, second] = other.get();
    ASSERT_TRUE(builtFirst);
    ASSERT_TRUE(builtSecond);
    // 2,822,400 samples are 1,411,200 stereo frames, 32 s at 44,100 Hz.
    ASSERT_EQ(first.samples.size(), 2822400u);
    EXPECT_EQ(first.channels, 2u);
    EXPECT_EQ(first.sampleRate, 44100u);
    EXPECT_TRUE(second.samples == first.samples);

    SoundBuffer snow;
    ASSERT_TRUE(SynthesizeBiomeTrack(kTrackSnow, snow, kGoOn));
    ASSERT_EQ(snow.samples.size(), 2822400u);
    for (const SoundBuffer* buffer : {&first, &snow}) {
        const TrackFacts facts = FactsOf(*buffer);
        EXPECT_GT(facts.peak, 0);
        EXPECT_LE(facts.peak, static_cast<int>(0.95 * 32767));
        EXPECT_FALSE(facts.hasMinimum);
        EXPECT_TRUE(facts.stereo);
        EXPECT_NEAR(facts.rms, 0.11, 0.01);
        // The tail folded onto the start carries the last bar's sound across the loop point.
        EXPECT_LT(facts.loopJump, 330);
    }
    EXPECT_NE(snow.samples, first.samples);
}

}  // namespace
}  // namespace audio
