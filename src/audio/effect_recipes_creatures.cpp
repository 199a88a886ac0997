// Recipes of effects 32-51: the creature voices. Gliding low fundamentals with a few
// harmonics, band-limited noise and tremolo; the rattle, chitter and skitter are trains of
// short clicks from small tables. A gated layer draws noise and advances its phase only while
// it is active, so the draws of later samples depend on which layers ran before.

#include <array>
#include <cmath>

#include "audio/effect_recipe.h"

namespace audio {
namespace {

using namespace effect;

// The 55,125 samples last 1.25 s at 44,100 Hz, the length used by both the window and the pitch
// fall, so the three numbers must change together. f slides from 82 to 68 Hz with 6 Hz of vibrato,
// while the 460 and 980 Hz tones stay fixed. std::pow with exponent 1.3 gives NaN for a negative
// base, so the window must not drop below zero.
float ZombieMoan(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.08f, w);
    const float f = 82.0f + 6.0f * Tone(4.5f, t) - 14.0f * t / 1.25f;
    return std::pow(HalfSineWindow(t, 1.25f), 1.3f) *
           (Tone(2.0f * f, t) * 0.6f * 0.3f + 0.5f * Tone(f, t) + 0.35f * Tone(460.0f, t) +
            0.18f * Tone(980.0f, t) + (0.5f + 0.5f * Tone(28.0f, t)) * l * 0.45f) *
           0.88f;
}

// The pitch drops from about 220 Hz towards 65 Hz. Subtracting the low-passed noise from the raw
// noise leaves its bright part, which fades much faster than the tone and so marks only the onset.
float ZombieAttack(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.22f, w);
    return (0.7f * Tone(65.0f + 155.0f * Decay(16.0f, t), t) + 0.6f * Decay(45.0f, t) * (w - l)) *
           Decay(14.0f, t) * 0.92f;
}

float ZombieHurt(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    return (0.6f * Tone(50.0f + 120.0f * Decay(18.0f, t), t) + 0.5f * Decay(60.0f, t) * w) * Decay(22.0f, t) * 0.9f;
}

// Four harmonics ride on f, which falls from 55 to 42 Hz over 1.4 s. The 16 Hz tremolo moves the
// gain between 0.4 and 1.0, so the roar pulses without ever going silent.
float OgreRoar(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.06f, w);
    const float f = 55.0f - 13.0f * t / 1.4f;
    const float a = AttackThenDecay(t, 0.15f, 2.8f);
    return (Tone(2.0f * f, t) * 0.7f * 0.35f + 0.5f * Tone(f, t) + Tone(3.0f * f, t) * 0.45f * 0.25f +
            Tone(4.0f * f, t) * 0.3f * 0.15f + 0.35f * Tone(280.0f, t) + 0.4f * l) *
           (0.7f + 0.3f * Tone(16.0f, t)) * a * 0.95f;
}

// The low-pass follows the falling pitch, so the noise darkens with it.
float OgreAttack(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float f = 220.0f - 155.0f * t / 0.45f;
    // Twice the pitch over the sample rate: 440 / 44,100 is about 0.010 at the start and 130 /
    // 44,100 about 0.003 at 0.45 s. f would reach zero near 0.64 s, so a longer recipe needs a
    // slower fall to keep the coefficient positive.
    const float k = f / kSampleRateFloat + f / kSampleRateFloat;
    const float l = v.lowPass[0].Step(k, w);
    const float window = HalfSineWindow(t, 0.45f);
    return (0.55f * Tone(f, t) + 0.55f * l) * window * window * 0.95f;
}

// Three layers with their own speeds: a thud falling from about 100 towards 38 Hz, a quick burst
// of raw noise, and filtered noise that follows only the shared outer decay.
float OgreSmash(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.25f, w);
    return (Tone(38.0f + 62.0f * Decay(12.0f, t), t) * 0.85f * 0.7f + Decay(35.0f, t) * w * 0.6f * 0.5f +
            l * 0.5f * 0.4f) *
           Decay(7.5f, t) * 0.95f;
}

float OgreStep(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.15f, w);
    return (0.8f * Tone(42.0f + 75.0f * Decay(18.0f, t), t) + 0.4f * l) * Decay(24.0f, t) * 0.92f;
}

// Start times in seconds. They also set how many noise values a sample uses, so moving one changes
// the noise of everything after it.
constexpr std::array<float, 6> kRattleStarts = {0.02f, 0.07f, 0.12f, 0.18f, 0.23f, 0.27f};

float SkeletonRattle(EffectVoice& v, float t)
{
    float sum = 0.0f;
    for (const float c : kRattleStarts) {
        // A click that has begun is never dropped, only decayed. At t = 0.15 s three clicks are
        // running and the sample takes three draws; from 0.27 s on it takes six.
        if (t < c) continue;
        const float d = t - c;
        const float w = v.noise.Draw();
        // The pitch depends on the start c, not on the time d within the click, so each click
        // holds one pitch: 1956 Hz for the first and 2031 Hz for the last.
        sum += (0.6f * Tone(1950.0f + 300.0f * c, d) + 0.4f * w) * Decay(120.0f, d);
    }
    return sum * 0.85f;
}

// The tremolo swings between 0.2 and 1.0, 32 times a second, which is fast enough to be heard as a
// growl rather than as separate pulses.
float BeastRoar(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float f = 145.0f - 35.0f * t / 0.58f;
    const float a = AttackThenDecay(t, 0.08f, 6.0f);
    return (0.3f * Tone(2.0f * f, t) + 0.7f * Tone(f, t) + 0.35f * w) * (0.6f + 0.4f * Tone(32.0f, t)) * a * 0.9f;
}

// The pitch rises from 170 to 530 Hz over the 0.24 s of the recipe, against the falling loudness.
// The 45 Hz factor lies between 0.5 and 1.5, so it never flips the sign of the tone.
float SlimeSquish(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    return (Tone(170.0f + 360.0f * t / 0.24f, t) * (1.0f + 0.5f * Tone(45.0f, t)) + 0.3f * Decay(35.0f, t) * w) *
           Decay(22.0f, t) * 0.88f;
}

// Two tones 5.2 Hz apart beat about five times a second. Both use the same f, so the gap stays
// constant through the vibrato and the slide from 440 to 330 Hz.
float GhostWail(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float f = 440.0f + 18.0f * Tone(3.5f, t) - 110.0f * t / 1.35f;
    const float window = HalfSineWindow(t, 1.35f);
    return (0.4f * Tone(f + 5.2f, t) + 0.5f * Tone(f, t) + 0.12f * w) * window * window * 0.85f;
}

// Start in seconds from the beginning of the effect, and pitch in hertz.
struct Click {
    float start;
    float hz;
};

constexpr std::array<Click, 6> kChitterClicks = {{
    {0.015f, 3800.0f}, {0.055f, 4250.0f}, {0.108f, 3500.0f},
    {0.165f, 4400.0f}, {0.228f, 3950.0f}, {0.298f, 4600.0f},
}};

// Each click rings a little above its pitch after 4 ms; its ring is computed before its draw.
float InsectChitter(EffectVoice& v, float t)
{
    constexpr float kRingDelay = 0.004f;
    float sum = 0.0f;
    for (const Click& click : kChitterClicks) {
        // Skipping before the draw matters: silent clicks take nothing from the noise sequence.
        // The ring below needs its own test, as d minus the delay is negative for the first 4 ms.
        if (t < click.start) continue;
        const float d = t - click.start;
        const float ring =
            d < kRingDelay ? 0.0f
                           : 0.45f * Tone(1.15f * click.hz, d - kRingDelay) * Decay(320.0f, d - kRingDelay);
        const float w = v.noise.Draw();
        sum += (0.35f * Decay(130.0f, d) * w + ring + 0.7f * Tone(click.hz, d)) * Decay(240.0f, d);
    }
    return sum * 0.85f;
}

constexpr std::array<Click, 12> kSkitterClicks = {{
    {0.012f, 2400.0f}, {0.045f, 1650.0f}, {0.082f, 2100.0f}, {0.122f, 1450.0f},
    {0.165f, 2750.0f}, {0.208f, 1850.0f}, {0.252f, 2300.0f}, {0.298f, 1550.0f},
    {0.342f, 2600.0f}, {0.384f, 1750.0f}, {0.424f, 2200.0f}, {0.458f, 1900.0f},
}};

// Sums up to twelve overlapping clicks, hence the low final gain of 0.46. The 180 Hz part is the
// same for each click and gives it a small body under its own pitch. The last click starts 22 ms
// before the end.
float InsectSkitter(EffectVoice& v, float t)
{
    float sum = 0.0f;
    for (const Click& click : kSkitterClicks) {
        if (t < click.start) continue;
        const float d = t - click.start;
        const float w = v.noise.Draw();
        sum += (0.22f * Decay(180.0f, d) * w + 0.4f * Tone(click.hz, d) + 0.12f * Tone(180.0f, d) * Decay(90.0f, d)) *
               Decay(220.0f, d);
    }
    return sum * 0.46f;
}

// The phase wraps by a thousand turns once it passes them, keeping its fraction.
float InsectBuzz(EffectVoice& v, float t)
{
    constexpr float kThousandTurns = 6283.1855f;
    // A reference, so that it shows the value after Advance and the wrap below is stored back into
    // the voice.
    float& phi = v.phase[0].phase;
    v.phase[0].Advance(122.0f + 8.0f * Tone(7.5f, t));
    if (phi > kThousandTurns) phi -= kThousandTurns;
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.18f, w);
    // The partials use whole multiples of phi, which is why taking off whole turns causes no jump;
    // a factor such as 2.5 needs an even number of turns removed.
    const float body = std::sin(phi) + 0.65f * std::sin(2.0f * phi + 0.35f) + 0.4f * std::sin(3.0f * phi + 0.7f) +
                       0.22f * std::sin(4.0f * phi + 1.05f) + 0.14f * std::sin(5.0f * phi + 1.4f);
    // tanh holds the summed partials, which can reach about 2.4, within one, adding harmonics
    // instead of clipping hard.
    return (0.65f * std::tanh(1.2f * body) + (0.12f + 0.08f * std::sin(phi)) * l) *
           std::pow(HalfSineWindow(t, 0.85f), 1.25f) * 0.92f;
}

// A hiss under a short window, then a bite from 0.17 s with a second draw of its own.
float InsectAttack(EffectVoice& v, float t)
{
    constexpr float kBiteStart = 0.17f;
    const float w1 = v.noise.Draw();
    const float l1 = v.lowPass[0].Step(0.25f, w1);
    // Low-passing what the first filter removed leaves a band of noise. Both filters keep running
    // after the hiss window closes, so the first draw is taken on every sample.
    const float l2 = v.lowPass[1].Step(0.18f, w1 - l1);
    const float e = t < 0.22f ? HalfSineWindow(t, 0.22f) : 0.0f;
    float bite = 0.0f;
    if (t >= kBiteStart) {
        const float d = t - kBiteStart;
        const float w2 = v.noise.Draw();
        bite = 0.55f * Tone(110.0f + 460.0f * Decay(55.0f, d), d) * Decay(45.0f, d) +
               0.45f * Tone(3400.0f, d) * Decay(90.0f, d) + 0.25f * Decay(40.0f, d) * w2;
    }
    return (0.6f * e * l2 + bite) * 0.95f;
}

// Two chirps on one phase that runs only inside them.
float BirdChirp(EffectVoice& v, float t)
{
    float s = 0.0f;
    if (t >= 0.02f && t < 0.22f) {
        const float d = t - 0.02f;
        // The second chirp goes on from the phase the first one left. Both windows start from
        // zero, so the change of pitch between them makes no click.
        const float phi = v.phase[0].Advance(3100.0f + 1100.0f * HalfSineWindow(d, 0.2f));
        s = (0.85f * std::sin(phi) + 0.15f * std::sin(2.0f * phi)) * HalfSineWindow(d, 0.2f);
    } else if (t >= 0.28f && t < 0.6f) {
        const float d = t - 0.28f;
        const float phi = v.phase[0].Advance(3600.0f + 700.0f * Tone(18.0f, d) - 1200.0f * d);
        s = (0.8f * std::sin(phi) + 0.2f * std::sin(2.0f * phi)) * HalfSineWindow(d, 0.32f);
    }
    return s * 0.88f;
}

// A filtered cry and a short tail on one phase and one filter, both idle between the spans.
float SeagullCry(EffectVoice& v, float t)
{
    float s = 0.0f;
    if (t >= 0.04f && t < 0.58f) {
        const float d = t - 0.04f;
        // The pitch climbs from 1500 to 2450 Hz about 0.32 s into the cry and comes down to about
        // 1931 Hz, close to the 1950 Hz where the tail begins.
        const float phi = v.phase[0].Advance(1500.0f + 950.0f * std::sin(0.85f * kPi * d / 0.54f));
        const float w = v.noise.Draw();
        // Tone and noise go through the filter together, so the harmonics are softened along with
        // the hiss.
        const float l = v.lowPass[0].Step(
            0.22f, 0.6f * std::sin(phi) + 0.35f * std::sin(2.0f * phi) + 0.15f * std::sin(3.0f * phi) + 0.08f * w);
        s = std::pow(HalfSineWindow(d, 0.54f), 0.85f) * l;
    } else if (t >= 0.64f && t < 0.78f) {
        const float d = t - 0.64f;
        const float phi = v.phase[0].Advance(1950.0f - 3000.0f * d);
        s = (0.7f * std::sin(phi) + 0.3f * std::sin(2.0f * phi)) * HalfSineWindow(d, 0.14f) * 0.45f;
    }
    return s * 0.9f;
}

constexpr std::array<float, 3> kCricketStarts = {0.04f, 0.26f, 0.48f};
constexpr float kCricketChirpSeconds = 0.16f;

float CricketChirp(EffectVoice&, float t)
{
    float sum = 0.0f;
    for (const float c : kCricketStarts) {
        // The upper bound is needed because the window covers just one chirp. Starts are 0.22 s
        // apart and chirps last 0.16 s, so they never overlap and 0.06 s of silence separates
        // them.
        if (t < c || t >= c + kCricketChirpSeconds) continue;
        const float d = t - c;
        sum += (0.75f * Tone(4750.0f, d) + 0.25f * Tone(9500.0f, d)) * (0.5f + 0.5f * Tone(42.0f, d)) *
               HalfSineWindow(d, kCricketChirpSeconds);
    }
    return sum * 0.8f;
}

// Uses no noise, filter or phase; the unnamed voice parameter is there to match
// EffectSampleFunction. A faint intake of 280 to 312 Hz comes first, then the croak around 210 Hz,
// with silence between and after them.
float FrogCroak(EffectVoice&, float t)
{
    float s = 0.0f;
    if (t >= 0.02f && t < 0.1f) {
        const float d = t - 0.02f;
        s = Tone(280.0f + 400.0f * d, d) * 0.5f * HalfSineWindow(d, 0.08f) * 0.4f;
    } else if (t >= 0.12f && t < 0.5f) {
        const float d = t - 0.12f;
        const float f = 210.0f + 15.0f * Tone(5.0f, d);
        s = (0.35f * Tone(2.0f * f, d) + 0.55f * Tone(f, d) + 0.18f * Tone(3.0f * f, d)) *
            (0.55f + 0.45f * Tone(28.0f, d)) * HalfSineWindow(d, 0.38f);
    }
    return s * 0.88f;
}

float BatChirp(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.08f, w);
    float chirp = 0.0f;
    if (t >= 0.02f && t < 0.12f) {
        const float d = t - 0.02f;
        // Falls from about 8900 Hz towards 2100 Hz inside a 0.1 s window, while the filtered noise
        // runs under the whole 0.28 s.
        chirp = 0.75f * Tone(2100.0f + 6800.0f * Decay(24.0f, d), d) * HalfSineWindow(d, 0.1f);
    }
    return (0.25f * HalfSineWindow(t, 0.28f) * l + chirp) * 0.85f;
}

// Position sets the id: the first entry is 32, so GhostWail at index 10 is 42. Insert or reorder
// nothing without moving the ids. The size is fixed at 20, and a missing entry would leave a zero
// count and a null function instead of failing to compile.
constexpr std::array<EffectRecipe, 20> kRecipes = {{
    {55125, ZombieMoan},    {16758, ZombieAttack},   {10584, ZombieHurt},  {61740, OgreRoar},
    {19845, OgreAttack},    {28664, OgreSmash},      {12348, OgreStep},    {14112, SkeletonRattle},
    {25578, BeastRoar},     {10584, SlimeSquish},    {59535, GhostWail},   {15876, InsectChitter},
    {21168, InsectSkitter}, {37485, InsectBuzz},     {18522, InsectAttack}, {28664, BirdChirp},
    {37485, SeagullCry},    {31752, CricketChirp},   {24255, FrogCroak},   {12348, BatChirp},
}};

}  // namespace

std::span<const EffectRecipe> CreatureRecipes() { return kRecipes; }

}  // namespace audio
