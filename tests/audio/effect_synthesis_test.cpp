/*
 * Checks effect synthesis at three levels: the helpers for noise, time and output samples, recipes
 * stepped by hand, and whole rendered buffers. The stepped tests look up a recipe, pair it with a
 * fresh EffectVoice and call it for sample 0, 1, 2 and so on, because phases and noise draws carry
 * over from one sample to the next. The voice's draw counter shows when a noise layer is active,
 * which the samples alone would not. The equality checks on rendered buffers depend on every call
 * starting from the same noise seed.
 */
#include "audio/effect_synthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "audio/effect_recipe.h"
#include "audio/sound_types.h"

namespace audio {
namespace {

int Peak(const SoundBuffer& buffer)
{
    int peak = 0;
    // The cast picks the int overload of std::abs, where even -32768 has a positive counterpart.
    // An empty buffer gives 0.
    for (const std::int16_t s : buffer.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(EffectSynthesis, NoiseStartsWithTheSameThreeDrawsFromItsSeed)
{
    effect::EffectNoise noise;
    EXPECT_NEAR(noise.Draw(), -0.8813260f, 5e-7f);
    EXPECT_NEAR(noise.Draw(), -0.6663121f, 5e-7f);
    EXPECT_NEAR(noise.Draw(), 0.1270115f, 5e-7f);
    EXPECT_EQ(noise.draws, 3u);
}

TEST(EffectSynthesis, NoiseStaysInItsHalfOpenRange)
{
    effect::EffectNoise noise;
    // Both bounds start at the opposite end of the range, so the first draw replaces them. The
    // last two checks then need draws within 0.001 of either end, which a narrower range would
    // miss.
    float low = 1.0f, high = -1.0f;
    for (int i = 0; i < 200000; ++i) {
        const float w = noise.Draw();
        low = std::min(low, w);
        high = std::max(high, w);
    }
    EXPECT_GE(low, -1.0f);
    EXPECT_LT(high, 1.0f);
    EXPECT_LT(low, -0.999f);
    EXPECT_GT(high, 0.999f);
}

TEST(EffectSynthesis, OutputStageClampsAndTruncatesTowardZero)
{
    struct Case {
        float x;
        std::int16_t pcm;
    };
    // The scale is 32767 on both sides, so full negative level is -32767, not -32768. 0.5 * 32767
    // = 16383.5 is cut to 16383 and its negative to -16383, where rounding down would give -16384.
    // The 1e30 rows need the clamp before the conversion, since converting a float beyond the
    // integer's range is undefined.
    constexpr Case kCases[] = {
        {0.0f, 0},       {1.0f, 32767},      {-1.0f, -32767},   {1.5f, 32767},     {-2.0f, -32767},
        {0.5f, 16383},   {-0.5f, -16383},    {0.99999f, 32766}, {1e30f, 32767},    {-1e30f, -32767},
        {0.00003f, 0},   {-0.00003f, 0},
    };
    for (const Case& c : kCases) EXPECT_EQ(effect::EffectOutputSample(c.x), c.pcm) << c.x;
}

TEST(EffectSynthesis, IdsPastTheTableGiveAnEmptyMonoBuffer)
{
    // The count table below covers ids 0 to 72, so 73 is the first id past it.
    for (const std::uint16_t id : {std::uint16_t{73}, std::uint16_t{74}, std::uint16_t{1000}, std::uint16_t{0xFFFF}}) {
        const SoundBuffer buffer = SynthesizeEffect(id);
        EXPECT_TRUE(buffer.samples.empty()) << id;
        EXPECT_EQ(buffer.sampleRate, 44100u) << id;
        EXPECT_EQ(buffer.channels, 1u) << id;
        EXPECT_EQ(EffectSampleCount(id), 0u) << id;
        EXPECT_EQ(FindEffectRecipe(id), nullptr) << id;
    }
}

// The recipe tables' sample counts: the duration times 44,100 in single precision, truncated.
constexpr std::array<std::uint32_t, kSoundIdCount> kSampleCounts = {
    3969,  3087,  3969,  5292,  3528,  3528,   4851,  5292,  7056,  12348, 16758, 7056,  14112, 15435, 7056,
    3969,  28664, 4851,  7056,  9702,  7938,   30870, 11466, 6174,  3528,  3528,  15876, 33075, 1102,  661,
    123480, 18522, 55125, 16758, 10584, 61740, 19845, 28664, 12348, 14112, 25578, 10584, 59535, 15876, 21168,
    37485, 18522, 28664, 37485, 31752, 24255,  12348, 202860, 22932, 26460, 28664, 9702,  24255, 39690, 30870,
    27342, 29988, 14112, 22050, 17640, 28664,  38808, 17640, 59535, 28664, 25578, 31752, 141120,
};

TEST(EffectSynthesis, EveryEffectHasItsLengthIsAudibleInRangeAndRepeatsExactly)
{
    for (std::uint16_t id = 0; id < kSoundIdCount; ++id) {
        const SoundBuffer first = SynthesizeEffect(id);
        // 0.65f * 44100 shows the truncation: the float lies just below 0.65, the product just
        // below 28665, and the count becomes 28664.
        ASSERT_EQ(first.samples.size(), kSampleCounts[id]) << id;
        EXPECT_EQ(EffectSampleCount(id), kSampleCounts[id]) << id;
        EXPECT_EQ(first.sampleRate, 44100u) << id;
        EXPECT_EQ(first.channels, 1u) << id;
        // Every recipe peaks well above -12 dB; a lost layer or gain would fall under it.
        EXPECT_GE(Peak(first), 8000) << id;
        EXPECT_EQ(std::count(first.samples.begin(), first.samples.end(), std::int16_t{-32768}), 0) << id;
        const SoundBuffer second = SynthesizeEffect(id);
        EXPECT_EQ(first.samples, second.samples) << id;
    }
}

TEST(EffectSynthesis, NamedEffectsRenderOfflineWithTheirCounts)
{
    struct Case {
        std::uint16_t id;
        std::size_t samples;
    };
    constexpr Case kCases[] = {
        {kSoundUiClick, 1102}, {kSoundExplosion, 28664}, {kSoundThunder, 123480}, {kSoundAlarmBell, 141120}};
    for (const Case& c : kCases) {
        const SoundBuffer buffer = SynthesizeEffect(c.id);
        EXPECT_EQ(buffer.samples.size(), c.samples) << c.id;
        EXPECT_GT(Peak(buffer), 0) << c.id;
        EXPECT_EQ(std::count(buffer.samples.begin(), buffer.samples.end(), std::int16_t{-32768}), 0) << c.id;
        EXPECT_EQ(SynthesizeEffect(c.id).samples, buffer.samples) << c.id;
    }
}

// The noise draws each sample makes, from a fresh voice, for samples 0 to `last`.
std::vector<std::uint32_t> DrawsPerSample(std::uint16_t id, std::uint32_t last)
{
    const EffectRecipe* recipe = FindEffectRecipe(id);
    std::vector<std::uint32_t> draws;
    EffectVoice voice;
    // The run starts at sample 0 whichever sample is asked about, since the voice's state builds
    // up call by call. It ends early at the recipe's sampleCount, so the result can hold fewer
    // than last + 1 entries.
    for (std::uint32_t n = 0; n <= last && n < recipe->sampleCount; ++n) {
        const std::uint32_t before = voice.noise.draws;
        recipe->sample(voice, effect::EffectTime(n));
        draws.push_back(voice.noise.draws - before);
    }
    return draws;
}

// Which layers draw, and when, decides every later noise value: gated layers draw only once
// they start (or while they last), click trains draw once per started click.
TEST(EffectSynthesis, NoiseIsDrawnOnlyByTheLayersThatAreActive)
{
    struct Case {
        std::uint16_t id;
        std::uint32_t sample;
        std::uint32_t draws;
    };
    // Neighbouring samples pin a gate to one sample: 0.01 s is sample 441, so kSoundRailClick
    // makes no draw at 440 and one at 441. In kSoundInsectSkitter the count has grown to 12 by
    // sample 20198 and is still 12 at 21167, so clicks that have started go on drawing.
    constexpr Case kCases[] = {
        {kSoundUiClick, 0, 0},          {kSoundUiClick, 1101, 0},         {kSoundStepMetal, 4850, 0},
        {kSoundStepGrass, 0, 1},        {kSoundShootRifle, 0, 2},         {kSoundShootRifle, 12347, 2},
        {kSoundRailClick, 440, 0},      {kSoundRailClick, 441, 1},        {kSoundRailClick, 2425, 1},
        {kSoundRailClick, 2426, 2},     {kSoundInsectSkitter, 529, 0},    {kSoundInsectSkitter, 530, 1},
        {kSoundInsectSkitter, 20197, 11}, {kSoundInsectSkitter, 20198, 12}, {kSoundInsectSkitter, 21167, 12},
        {kSoundSkeletonRattle, 881, 0}, {kSoundSkeletonRattle, 882, 1},   {kSoundSkeletonRattle, 14111, 6},
        {kSoundInsectAttack, 7496, 1},  {kSoundInsectAttack, 7497, 2},    {kSoundHorseWhinny, 24255, 0},
        {kSoundHorseWhinny, 24256, 1},  {kSoundSeagullCry, 1763, 0},      {kSoundSeagullCry, 1764, 1},
        {kSoundSeagullCry, 28000, 0},   {kSoundAlarmBell, 0, 1},          {kSoundAlarmBell, 881, 1},
        {kSoundAlarmBell, 882, 0},      {kSoundAlarmBell, 37000, 0},      {kSoundAlarmBell, 140000, 0},
    };
    for (const Case& c : kCases) {
        const std::vector<std::uint32_t> draws = DrawsPerSample(c.id, c.sample);
        // Catches a row whose sample lies past the effect's end, where back() would report an
        // earlier sample.
        ASSERT_EQ(draws.size(), c.sample + 1) << c.id;
        EXPECT_EQ(draws.back(), c.draws) << "id " << c.id << " sample " << c.sample;
    }
}

TEST(EffectSynthesis, TheAlarmBellDrawsOnlyAtItsTwoHammerBlows)
{
    const std::vector<std::uint32_t> draws = DrawsPerSample(kSoundAlarmBell, 141119);
    std::uint32_t total = 0;
    for (const std::uint32_t d : draws) total += d;
    // A blow draws once per sample for 0.02 s, 882 samples, so two blows make 1764. The margin of
    // one leaves room for rounding at a blow's edge.
    EXPECT_GE(total, 882u * 2 - 1);
    EXPECT_LE(total, 882u * 2 + 1);
    // The second blow starts near 0.85 s, sample 37485. The quiet range stops at 37479 and the
    // check for a draw waits until 37490, so the exact edge is left open.
    for (std::uint32_t n = 36000; n < 37480; ++n) EXPECT_EQ(draws[n], 0u) << n;
    EXPECT_EQ(draws[37490], 1u);
}

// Two effects that draw from their first sample start from the same sequence: the first
// sample of each is its recipe applied to the seed's first draw.
TEST(EffectSynthesis, EveryCallRestartsTheNoiseFromTheSeed)
{
    // For kSoundStepSand this gives 0.18 * -0.8813260 * 0.8 = -0.12691, times 32767 about
    // -4158.49, cut to -4158. That effect is rendered again after the block effect, so noise state
    // kept between calls would change the third result.
    const float w0 = -0.8813260f;
    EXPECT_EQ(SynthesizeEffect(kSoundStepSand).samples[0], effect::EffectOutputSample(0.18f * w0 * 0.8f));
    EXPECT_EQ(SynthesizeEffect(kSoundBlockPlace).samples[0], effect::EffectOutputSample(0.3f * w0 * 0.9f));
    EXPECT_EQ(SynthesizeEffect(kSoundStepSand).samples[0], effect::EffectOutputSample(0.18f * w0 * 0.8f));
}

// The craft chord's upper notes enter strictly after 0.05 s and 0.1 s.
TEST(EffectSynthesis, CraftChordGatesCompareStrictly)
{
    const SoundBuffer buffer = SynthesizeEffect(kSoundCraftSuccess);
    auto lowNoteOnly = [](std::uint32_t n) {
        const float t = effect::EffectTime(n);
        return effect::EffectOutputSample(0.33f * effect::Tone(523.25f, t) * effect::Decay(8.0f, t) * 0.9f);
    };
    // Sample 2205 is at 0.05 s, where a strict comparison still keeps the second note out; one
    // sample later it sounds.
    EXPECT_EQ(buffer.samples[2205], lowNoteOnly(2205));
    EXPECT_NE(buffer.samples[2206], lowNoteOnly(2206));
}

// A phase that serves a gated layer keeps its value between the layer's spans, so the second
// span starts where the first stopped.
TEST(EffectSynthesis, GatedPhasesHoldBetweenTheirSpans)
{
    struct Case {
        std::uint16_t id;
        // Both ends belong to the gap: with spans that stop at 0.22 s and resume at 0.28 s, it
        // runs from sample 9702 to 12348 - 1.
        std::uint32_t gapFirst, gapLast;  // samples outside both spans
    };
    constexpr Case kCases[] = {
        {kSoundBirdChirp, 9702, 12347},  // chirps on [0.02, 0.22) and [0.28, 0.6)
        {kSoundPetWhistle, 9702, 11465}, // notes on [0.02, 0.22) and [0.26, 0.48)
        {kSoundSeagullCry, 25578, 28223}, // cry on [0.04, 0.58), tail on [0.64, 0.78)
    };
    for (const Case& c : kCases) {
        const EffectRecipe* recipe = FindEffectRecipe(c.id);
        EffectVoice voice;
        for (std::uint32_t n = 0; n < c.gapFirst; ++n) recipe->sample(voice, effect::EffectTime(n));
        const float held = voice.phase[0].phase;
        // A large phase proves that the first span ran, so the equality checks below cannot pass
        // on a phase still at 0. It also shows that the phase adds up without wrapping at two pi.
        EXPECT_GT(held, 100.0f) << c.id;
        for (std::uint32_t n = c.gapFirst; n <= c.gapLast; ++n) {
            EXPECT_EQ(recipe->sample(voice, effect::EffectTime(n)), 0.0f) << c.id << " " << n;
            EXPECT_EQ(voice.phase[0].phase, held) << c.id << " " << n;
        }
        recipe->sample(voice, effect::EffectTime(c.gapLast + 1));
        EXPECT_GT(voice.phase[0].phase, held) << c.id;
    }
}

}  // namespace
}  // namespace audio
