// Recipes of effects 52-72: the sea, boats, carts, rails, the drill, airships, carriages and
// horses, pets and farm animals, the dragon, the golem, the snake and the alarm bell. Long
// textures are noise bands under slow windows and rhythms from half-wave sines; the trot and
// the feeding are trains of short hits from small tables; the bell is a two-strike additive
// bell.

#include <array>
#include <cmath>

#include "audio/effect_recipe.h"

namespace audio {
namespace {

using namespace effect;

// Three overlapping waves: a low swell, a breaking band and a hissing wash.
float OceanWaves(EffectVoice& v, float t)
{
    // One draw feeds all the filters, and they are stepped on every sample even while their wave
    // is silent, so a wave fades in on a settled filter.
    const float w = v.noise.Draw();
    const float l1 = v.lowPass[0].Step(0.07f, w);
    const float l2 = v.lowPass[1].Step(0.09f, l1);
    const float l3 = v.lowPass[2].Step(0.015f, w);
    const float l4 = v.lowPass[3].Step(0.15f, w);
    const float u = t / 4.6f;
    // The swell ends at 0.6 of 4.6 s, which is 2.76 s. The breaker runs from 1.0 to 3.2 s and the
    // wash from 2.2 s to the end, so each wave starts before the one before it stops.
    const float e1 = u < 0.6f ? std::sin(kPi * u / 0.6f) : 0.0f;
    const float e2 = t >= 1.0f && t < 3.2f ? std::pow(HalfSineWindow(t - 1.0f, 2.2f), 1.4f) : 0.0f;
    const float e3 = t >= 2.2f ? HalfSineWindow(t - 2.2f, 2.4f) : 0.0f;
    // The difference l1 - l2 keeps a band of noise for the breaker, and w - l4 keeps the bright
    // part for the wash.
    return (0.75f * e2 * (l1 - l2) + 0.65f * e1 * (0.14f * Tone(76.0f, t) + 0.22f * Tone(52.0f, t) + 0.8f * l3) +
            0.42f * e3 * (w - l4)) *
           0.92f;
}

// A stroke in three overlapping parts: a 140 Hz knock up to 0.12 s, splashing noise from 0.05 to
// 0.45 s, and a 1150 Hz drip from 0.35 s that decays until the end.
float BoatPaddle(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.08f, w);
    const float e1 = t < 0.12f ? HalfSineWindow(t, 0.12f) : 0.0f;
    const float e2 = t >= 0.05f && t < 0.45f ? HalfSineWindow(t - 0.05f, 0.4f) : 0.0f;
    const float drip = t >= 0.35f ? 0.22f * Decay(30.0f, t - 0.35f) * Tone(1150.0f, t - 0.35f) : 0.0f;
    return (0.7f * std::pow(e2, 1.2f) * (w - l) + 0.6f * e1 * Tone(140.0f, t) + drip) * 0.9f;
}

float BoatCreak(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.04f, w);
    const float f = 190.0f + 50.0f * Tone(4.0f, t);
    // The factor 2.3 is not a whole multiple of f, which makes the tone sound rough like wood. The
    // half-wave pulses come 34 times a second and move the gain between 0.4 and 1.0.
    return ((0.25f * Tone(2.3f * f, t) + 0.5f * Tone(f, t)) * (0.4f + 0.6f * HalfWave(Tone(34.0f, t))) + 0.3f * l) *
           HalfSineWindow(t, 0.6f) * 0.82f;
}

float CartRoll(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l1 = v.lowPass[0].Step(0.22f, w);
    const float l2 = v.lowPass[1].Step(0.25f, l1);
    // The exponent 0.4 turns the half-sine into a plateau with short fades: a tenth of the way in,
    // the sine is 0.31 but the gain is already about 0.63.
    return std::pow(HalfSineWindow(t, 0.65f), 0.4f) *
           (0.18f * Tone(1040.0f, t) + 0.25f * Tone(520.0f, t) + 0.1f * Tone(2080.0f, t) + 0.55f * (l1 - l2)) *
           (0.65f + 0.35f * Tone(10.5f, t)) * 0.88f;
}

// Two clicks, each drawing its noise only from its own start.
float RailClick(EffectVoice& v, float t)
{
    // Each click is built on its own and then summed. From 0.055 s on, a sample takes two draws,
    // the first click's before the second's; swapping the blocks would give each click the other's
    // noise.
    float first = 0.0f;
    if (t >= 0.01f) {
        const float d = t - 0.01f;
        const float w = v.noise.Draw();
        first = (0.6f * Tone(380.0f + 1750.0f * Decay(80.0f, d), d) + 0.4f * w) * Decay(120.0f, d);
    }
    float second = 0.0f;
    if (t >= 0.055f) {
        const float d = t - 0.055f;
        const float w = v.noise.Draw();
        second = (0.5f * Tone(320.0f + 1580.0f * Decay(80.0f, d), d) + 0.35f * w) * Decay(130.0f, d) * 0.85f;
    }
    return (first + second) * 0.9f;
}

// The noise pulses 36 times a second between 0.3 and 1.0 of its level, while the 290 and 580 Hz
// tones hold steady under it.
float DrillLoop(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.3f, w);
    return std::pow(HalfSineWindow(t, 0.55f), 0.4f) *
           (0.15f * Tone(580.0f, t) + 0.3f * Tone(290.0f, t) + 0.65f * (0.3f + 0.7f * HalfWave(Tone(36.0f, t))) * l) *
           0.92f;
}

float AirshipPropeller(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.05f, w);
    // One phase drives the harmonics and the swell of the noise, so the rush of air stays locked
    // to the 72 Hz tone.
    const float phi = v.phase[0].Advance(72.0f);
    return std::pow(HalfSineWindow(t, 0.9f), 0.35f) *
           ((0.35f * std::sin(2.0f * phi) + 0.55f * std::sin(phi) + 0.2f * std::sin(3.0f * phi)) *
                (0.7f + 0.3f * (0.5f + 0.5f * Tone(18.0f, t))) +
            (0.8f + 0.55f * std::sin(phi) * 0.4f) * l * 0.45f) *
           0.88f;
}

float AirshipBurner(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l1 = v.lowPass[0].Step(0.12f, w);
    // Low noise and the band just above it are added, the band being the louder part; the 24 Hz
    // flicker keeps the gain between 0.7 and 1.0.
    const float l2 = v.lowPass[1].Step(0.35f, w - l1);
    return (0.85f + 0.15f * Tone(24.0f, t)) * (0.4f * l1 + l2) * HalfSineWindow(t, 0.7f) * 0.86f;
}

float CarriageWheel(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.15f, w);
    return std::pow(HalfSineWindow(t, 0.62f), 0.4f) *
           ((0.3f + 0.7f * HalfWave(Tone(14.0f, t))) * l * 0.65f + 0.28f * Tone(110.0f, t)) * 0.85f;
}

// The gaps are 0.14, 0.18 and 0.14 s, which groups the hits in pairs.
constexpr std::array<float, 4> kHoofStarts = {0.02f, 0.16f, 0.34f, 0.48f};

float HorseTrot(EffectVoice& v, float t)
{
    float sum = 0.0f;
    for (const float c : kHoofStarts) {
        // Skips the draw as well as the sound, so the number of draws per sample grows from none
        // to four as the hooves land.
        if (t < c) continue;
        const float d = t - c;
        const float w = v.noise.Draw();
        sum += (0.6f * Tone(460.0f, d) + 0.3f * Tone(890.0f, d) + 0.3f * Decay(130.0f, d) * w) * Decay(95.0f, d);
    }
    return sum * 0.92f;
}

constexpr std::array<float, 3> kCrunchStarts = {0.015f, 0.11f, 0.2f};

float PetFeed(EffectVoice& v, float t)
{
    // A quiet 1760 Hz chime starts at once and fades beneath the crunches, which take noise only
    // from their own starts.
    float sum = 0.25f * Decay(12.0f, t) * Tone(1760.0f, t);
    for (const float c : kCrunchStarts) {
        if (t < c) continue;
        const float d = t - c;
        const float w = v.noise.Draw();
        sum += (0.4f * Tone(720.0f, d) + 0.6f * w) * Decay(110.0f, d);
    }
    return sum * 0.88f;
}

// Two rising notes on one phase that runs only inside them.
float PetWhistle(EffectVoice& v, float t)
{
    float s = 0.0f;
    if (t >= 0.02f && t < 0.22f) {
        const float d = t - 0.02f;
        // The first note rises from 2200 to 2900 Hz and the second from 2900 to 3300 Hz, so it
        // picks up at the pitch the first one reached. The phase stands still during the 0.04 s
        // gap.
        const float phi = v.phase[0].Advance(2200.0f + 700.0f * d / 0.2f);
        s = HalfSineWindow(d, 0.2f) * std::sin(phi);
    } else if (t >= 0.26f && t < 0.48f) {
        const float d = t - 0.26f;
        const float phi = v.phase[0].Advance(2900.0f + 400.0f * d / 0.22f);
        s = 1.1f * HalfSineWindow(d, 0.22f) * std::sin(phi);
    }
    return s * 0.85f;
}

// The phase is accumulated sample by sample, so the pitch heard is exactly the falling value
// passed to Advance, from about 860 Hz towards 240 Hz.
float DogBark(EffectVoice& v, float t)
{
    const float phi = v.phase[0].Advance(240.0f + 620.0f * Decay(6.5f, t));
    const float w = v.noise.Draw();
    return std::pow(HalfSineWindow(t, 0.4f), 1.4f) *
           (0.35f * std::sin(2.0f * phi) + 0.65f * std::sin(phi) + 0.15f * Decay(5.0f, t) * w) * 0.9f;
}

// A purr with a short meow over it; the meow's phase runs only inside its span.
float CatPurr(EffectVoice& v, float t)
{
    float meow = 0.0f;
    if (t >= 0.2f && t < 0.58f) {
        const float d = t - 0.2f;
        // One window shapes both pitch and loudness: the meow rises from 580 to 820 Hz as it
        // swells and sinks back as it fades.
        const float window = HalfSineWindow(d, 0.38f);
        const float phi = v.phase[0].Advance(580.0f + 240.0f * window);
        meow = (0.3f * std::sin(2.0f * phi) + 0.7f * std::sin(phi)) * window * 0.45f;
    }
    return (0.6f * (0.25f * Tone(230.0f, t) + 0.5f * Tone(115.0f, t)) * (0.5f + 0.5f * Tone(26.0f, t)) + meow) *
           HalfSineWindow(t, 0.65f) * 0.88f;
}

// The breath after 0.55 s draws noise only while it sounds.
float HorseWhinny(EffectVoice& v, float t)
{
    // The pitch arches from 550 to 1800 Hz and back, with 110 Hz of vibrato at 16 Hz. The phase
    // advances on every sample, before the breath, which uses none of it.
    const float phi = v.phase[0].Advance(550.0f + 1250.0f * HalfSineWindow(t, 0.88f) + 110.0f * Tone(16.0f, t));
    float breath = 0.0f;
    if (t > 0.55f) {
        const float w = v.noise.Draw();
        breath = 0.28f * HalfSineWindow(t - 0.55f, 0.33f) * w;
    }
    return (0.75f * (0.35f * std::sin(2.0f * phi) + 0.55f * std::sin(phi) + 0.15f * std::sin(3.0f * phi)) + breath) *
           std::pow(HalfSineWindow(t, 0.88f), 0.9f) * 0.88f;
}

float MountSaddle(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.15f, w);
    // Zero until 0.12 s, so the decay is never given a negative time, which would make it grow
    // instead of fade.
    const float buckle = t >= 0.12f ? 0.45f * Decay(45.0f, t - 0.12f) * Tone(2650.0f, t - 0.12f) : 0.0f;
    return (0.35f * l + 0.4f * Tone(420.0f - 250.0f * t, t) + buckle) * HalfSineWindow(t, 0.4f) * 0.85f;
}

float DragonRoar(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.2f, w);
    const float f = 160.0f + 35.0f * Tone(7.0f, t);
    // tanh comes before the window, so the distortion stays the same while the roar fades in and
    // out. The partial at 1.95 f lies just under the octave, 312 against 320 Hz, and rubs against
    // the others.
    return std::tanh(1.4f * (0.35f * Tone(1.95f * f, t) + 0.5f * Tone(f, t) + 0.45f * Tone(48.0f, t) + 0.55f * l)) *
           std::pow(HalfSineWindow(t, 1.35f), 0.7f) * 0.96f;
}

// The higher partial at 2760 Hz fades faster than the one at 1380 Hz, so the strike starts bright
// and dulls. The outer decay shortens each part further.
float GolemClank(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    return (0.18f * Tone(2760.0f, t) * Decay(32.0f, t) + 0.35f * Tone(1380.0f, t) * Decay(18.0f, t) +
            0.65f * Tone(58.0f, t) * Decay(22.0f, t) + 0.35f * Decay(40.0f, t) * w) *
           Decay(8.5f, t) * 0.94f;
}

float SnakeHiss(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l1 = v.lowPass[0].Step(0.35f, w);
    // What the low-pass leaves behind is the hiss; adding back a filtered half of it lifts the
    // lower part of that band.
    const float h = w - l1;
    const float l2 = v.lowPass[1].Step(0.28f, h);
    return std::pow(HalfSineWindow(t, 0.58f), 1.2f) * (0.5f * l2 + h) * 0.78f * 0.88f;
}

float AnimalBleat(EffectVoice& v, float t)
{
    // The 11.5 Hz wobble of 22 Hz makes the bleat shake, while the centre sinks from 210 to about
    // 178 Hz by 0.72 s.
    const float phi = v.phase[0].Advance(210.0f + 22.0f * Tone(11.5f, t) - 45.0f * t);
    const float w = v.noise.Draw();
    return std::pow(HalfSineWindow(t, 0.72f), 1.1f) *
           (0.35f * std::sin(2.0f * phi) + 0.65f * std::sin(phi) + 0.15f * std::sin(3.0f * phi) + 0.12f * w) * 0.85f;
}

// Start in seconds, fundamental in hertz, and a level that scales both the partials and the hammer
// noise of the strike.
struct BellStrike {
    float start;
    float hz;
    float amplitude;
};

// The ratio multiplies the fundamental of the strike: 0.5 on 392 Hz gives 196 Hz. A larger
// decayRate dies sooner.
struct BellPartial {
    float ratio;
    float decayRate;
    float weight;
};

constexpr std::array<BellStrike, 2> kBellStrikes = {{{0.0f, 392.0f, 1.0f}, {0.85f, 329.6f, 0.9f}}};
// Decay rates rise with the ratio, so the high partials go first and the note half the strike's
// pitch rings longest.
constexpr std::array<BellPartial, 7> kBellPartials = {{
    {0.5f, 0.9f, 0.55f},
    {1.0f, 1.4f, 0.85f},
    {1.183f, 2.2f, 0.45f},
    {1.506f, 2.8f, 0.3f},
    {2.0f, 3.0f, 0.4f},
    {2.514f, 4.5f, 0.18f},
    {3.011f, 6.0f, 0.12f},
}};
constexpr float kBellBeatHz = 1.3f;
constexpr float kHammerSeconds = 0.02f;

// Every partial is a pair of sines 1.3 Hz apart, so it beats; each strike opens with a short
// falling burst of noise, and the whole bell fades out over its last 0.3 s.
float AlarmBell(EffectVoice& v, float t)
{
    float sum = 0.0f;
    for (const BellStrike& strike : kBellStrikes) {
        // The second strike begins while the first still rings. Until then its d is negative, and
        // the test below keeps it out of the sum.
        const float d = t - strike.start;
        if (d < 0.0f) continue;
        for (const BellPartial& partial : kBellPartials) {
            const float f = strike.hz * partial.ratio;
            sum += (Tone(f, d) + 0.35f * Tone(f + kBellBeatHz, d)) * Decay(partial.decayRate, d) * strike.amplitude *
                   partial.weight;
        }
        if (d < kHammerSeconds) {
            const float w = v.noise.Draw();
            // The burst falls in a straight line: 5 ms after a strike it is at 0.75 of its level.
            // The two bursts lie 0.85 s apart, so a sample never takes more than one draw.
            sum += (1.0f - d / kHammerSeconds) * w * strike.amplitude * 0.8f;
        }
    }
    // At 3.05 s the factor is 0.5, and it would reach zero at 3.2 s, where the 141,120 samples
    // end. A longer count would turn it negative and let the sound swell again, upside down.
    const float fade = t > 2.9f ? (3.2f - t) / 0.3f : 1.0f;
    return sum * 0.28f * fade;
}

// Entries follow the ids from 52, so RailClick at index 4 is 56 and AlarmBell is 72. Each count is
// the length in seconds times 44,100 and has to agree with the windows in its function, as 0.9 s
// gives 39,690 for the propeller.
constexpr std::array<EffectRecipe, 21> kRecipes = {{
    {202860, OceanWaves},   {22932, BoatPaddle},   {26460, BoatCreak},        {28664, CartRoll},
    {9702, RailClick},      {24255, DrillLoop},    {39690, AirshipPropeller}, {30870, AirshipBurner},
    {27342, CarriageWheel}, {29988, HorseTrot},    {14112, PetFeed},          {22050, PetWhistle},
    {17640, DogBark},       {28664, CatPurr},      {38808, HorseWhinny},      {17640, MountSaddle},
    {59535, DragonRoar},    {28664, GolemClank},   {25578, SnakeHiss},        {31752, AnimalBleat},
    {141120, AlarmBell},
}};

}  // namespace

// The span points at a constant table with static storage, so it can be kept for as long as the
// program runs.
std::span<const EffectRecipe> SeaVehicleAnimalRecipes() { return kRecipes; }

}  // namespace audio
