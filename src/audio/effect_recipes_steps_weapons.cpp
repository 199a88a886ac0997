// Recipes of effects 0-31: footsteps, jumping and landing, weapons, spells, melee, hits,
// the player's hurt and death, blocks and items, crafting, levelling, interface and weather.
// Noise is drawn into locals first, in the order each recipe lists its draws.

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/effect_recipe.h"

namespace audio {
namespace {

using namespace effect;

// The 90 Hz thump carries both decays, 45 + 35 = 80 per second, while the filtered noise carries
// just the outer 35, so the thump dies first and leaves the rustle.
float StepGrass(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.12f, w);
    return (0.4f * Tone(90.0f, t) * Decay(45.0f, t) + 0.6f * l) * Decay(35.0f, t) * 0.85f;
}

float StepStone(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    // Tone multiplies the falling frequency by t, so the pitch heard is the slope of 1200 t e^(-30
    // t): it starts at 1200 Hz, reaches zero at t = 1/30 s, and from there the phase runs
    // backwards. A PhaseAccumulator fed the same formula would sound different.
    return (0.5f * Tone(1200.0f * Decay(30.0f, t), t) + 0.5f * Decay(120.0f, t) * w) * Decay(60.0f, t) * 0.95f;
}

float StepWood(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    return (0.7f * (0.4f * Tone(360.0f, t) + Tone(180.0f, t)) + 0.2f * w) * Decay(40.0f, t) * 0.9f;
}

float StepWater(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.25f, w);
    // The slope of f(t) * t climbs twice as fast as f(t): over the effect's 0.12 s the formula
    // goes from 350 to 1000, but the pitch heard ends at 350 + 2 * 650 = 1650 Hz.
    return (0.6f * Tone(350.0f + 650.0f * t / 0.12f, t) + 0.4f * l) * Decay(22.0f, t) * 0.85f;
}

float StepSand(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.18f, w);
    return Decay(30.0f, t) * l * 0.8f;
}

float StepSnow(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    // Feeding the previous value back with a minus sign brightens the noise: the gain is 1 / 1.4 =
    // 0.71 for slow changes and 1 / 0.6 = 1.67 at the highest frequency. With a factor above 1 the
    // value would grow without bound.
    v.feedback = w - 0.4f * v.feedback;
    return (0.2f * Tone(2800.0f, t) + 0.7f * v.feedback) * Decay(35.0f, t) * 0.85f;
}

float StepMetal(EffectVoice&, float t)
{
    return 0.5f * (0.5f * Tone(1410.0f, t) + Tone(940.0f, t) + 0.3f * Tone(2350.0f, t)) * Decay(28.0f, t) * 0.9f;
}

float Jump(EffectVoice&, float t)
{
    // The 0.12 in the window is the effect's length, 5292 / 44100, so the sound begins and ends at
    // zero. A shorter count would cut the window off, a longer one would run into its negative
    // half.
    return Tone(160.0f + 320.0f * t / 0.12f, t) * HalfSineWindow(t, 0.12f) * 0.75f;
}

float Land(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.15f, w);
    return (0.7f * Tone(75.0f, t) + 0.5f * l) * Decay(24.0f, t) * 0.95f;
}

float ShootRifle(EffectVoice& v, float t)
{
    // Two draws per sample: w1 becomes the short crack, w2 the slower low-passed tail. Swapping
    // them or dropping one deals different noise to both layers.
    const float w1 = v.noise.Draw();
    const float w2 = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.2f, w2);
    return (0.7f * Tone(160.0f * Decay(25.0f, t), t) * Decay(18.0f, t) + 0.7f * Decay(50.0f, t) * w1 +
            0.4f * Decay(12.0f, t) * l) *
           0.95f;
}

float ShootRocket(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.3f, w);
    const float a = AttackThenDecay(t, 0.05f, 8.0f);
    return (0.5f * Tone(80.0f + 160.0f * t / 0.38f, t) + 0.6f * l) * a * 0.9f;
}

float ShootBow(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float f = 340.0f * Decay(12.0f, t);
    return (0.7f * (0.3f * Tone(2.0f * f, t) + Tone(f, t)) + 0.2f * Decay(40.0f, t) * w) * Decay(22.0f, t) * 0.85f;
}

float SpellCast(EffectVoice&, float t)
{
    // The inner sines modulate a frequency that Tone then multiplies by t, so the wobble deepens
    // as the sound goes on: the 120 Hz term swings the phase by up to 2 pi * 120 * 0.1 = 75
    // radians at 0.1 s and twice that at 0.2 s.
    return (0.5f * Tone(660.0f + 120.0f * Tone(55.0f, t), t) + 0.3f * Tone(990.0f, t) +
            0.2f * Tone(1760.0f + 300.0f * Tone(18.0f, t), t)) *
           Decay(9.0f, t) * 0.9f;
}

float SpellCharge(EffectVoice&, float t)
{
    return Tone(200.0f + 500.0f * t / 0.35f, t) * (0.8f + 0.2f * Tone(25.0f, t)) * ClippedRamp(t, 0.15f) * 0.75f;
}

float MeleeSwing(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l1 = v.lowPass[0].Step(0.18f, w);
    const float l2 = v.lowPass[1].Step(0.18f, l1);
    // The accumulated phase makes the pitch follow the formula itself, from 600 Hz down towards
    // 180 Hz, unlike a sweep written with Tone.
    const float phi = v.phase[0].Advance(180.0f + 420.0f * Decay(9.0f, t));
    const float window = HalfSineWindow(t, 0.16f);
    return (0.35f * std::sin(phi) + 0.65f * l2) * window * window * 0.6f;
}

float BulletFlyby(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    return (0.5f * Tone(800.0f + 3600.0f * Decay(40.0f, t), t) + 0.6f * Decay(90.0f, t) * w) * Decay(45.0f, t) * 0.95f;
}

float Explosion(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.12f, w);
    return (Tone(95.0f * Decay(12.0f, t), t) * 0.8f * 0.6f + 0.7f * l) * Decay(6.0f, t) * 0.95f;
}

float HitFlesh(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    return (0.4f * Decay(50.0f, t) * w + 0.7f * Tone(130.0f, t)) * Decay(35.0f, t) * 0.95f;
}

float HitArmor(EffectVoice&, float t)
{
    return 0.5f * (0.6f * Tone(2620.0f, t) + Tone(1750.0f, t)) * Decay(25.0f, t) * 0.9f;
}

float HitCrit(EffectVoice&, float t)
{
    return (0.6f * Tone(2093.0f, t) + 0.4f * Tone(2637.0f, t)) * Decay(14.0f, t) * 0.9f;
}

float PlayerHurt(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l = v.lowPass[0].Step(0.15f, w);
    const float phi = v.phase[0].Advance(165.0f - 55.0f * t / 0.18f);
    return (0.65f * Tone(95.0f, t) * Decay(30.0f, t) + 0.5f * std::sin(phi) + 0.25f * std::sin(2.0f * phi) +
            0.2f * l) *
           Decay(18.0f, t) * 0.9f;
}

// A falling line of notes on a 0.11 s step; the last note holds to the end.
constexpr std::array<float, 6> kDeathNotes = {67.0f, 64.0f, 60.0f, 57.0f, 53.0f, 48.0f};
constexpr float kDeathStepSeconds = 0.11f;

float PlayerDeath(EffectVoice&, float t)
{
    // Six steps of 0.11 s fill 0.66 s but the effect lasts 0.7 s, so the index needs its upper
    // limit: t = 0.69 gives floor(6.27) = 6, one past the array, and min brings it back to 5.
    const auto k = std::min(static_cast<std::size_t>(std::floor(t / kDeathStepSeconds)), kDeathNotes.size() - 1);
    const float f = NoteFrequency(kDeathNotes[k]);
    const float tau = std::fmod(t, kDeathStepSeconds);
    const float q = SquareSign(Tone(2.0f * f, t));
    return (Tone(f, t) + 0.25f * q) * Decay(18.0f, tau) * 0.8f;
}

float CreatureDeath(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    return (0.6f * Tone(160.0f * Decay(15.0f, t), t) + 0.4f * w) * Decay(12.0f, t) * 0.85f;
}

float BlockBreak(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    // A 40 Hz gate: the noise passes in full for half of each 25 ms cycle and at 0.4 for the rest.
    // It is applied before the low-pass, so the filter rounds off its steps.
    const float g = Tone(40.0f, t) > 0.0f ? 1.0f : 0.4f;
    const float l = v.lowPass[0].Step(0.35f, g * w);
    return (0.4f * Tone(110.0f, t) + 0.7f * l) * Decay(25.0f, t) * 0.9f;
}

float BlockPlace(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    return (0.7f * Tone(220.0f, t) + 0.3f * w) * Decay(45.0f, t) * 0.9f;
}

float ItemPickup(EffectVoice&, float t) { return Tone(650.0f + 950.0f * t / 0.08f, t) * Decay(35.0f, t) * 0.8f; }

// A major triad whose upper notes enter after 0.05 s and 0.1 s (strictly later).
float CraftSuccess(EffectVoice&, float t)
{
    const float g1 = t > 0.05f ? 1.0f : 0.0f;
    const float g2 = t > 0.1f ? 1.0f : 0.0f;
    return 0.33f * (g2 * Tone(783.99f, t) + g1 * Tone(659.25f, t) + Tone(523.25f, t)) * Decay(8.0f, t) * 0.9f;
}

// A rising arpeggio on a 0.08 s step; the last note rings with a slower decay.
constexpr std::array<float, 8> kLevelUpNotes = {60.0f, 64.0f, 67.0f, 72.0f, 76.0f, 79.0f, 84.0f, 88.0f};
constexpr float kLevelUpStepSeconds = 0.08f;

float LevelUp(EffectVoice&, float t)
{
    const auto k = std::min(static_cast<std::size_t>(t / kLevelUpStepSeconds), kLevelUpNotes.size() - 1);
    const float f = NoteFrequency(kLevelUpNotes[k]);
    // Restarts the envelope at every step, including those after the index has stopped at the last
    // note: at t = 0.65 the index is held at 7 and tau is back at 0.01.
    const float tau = std::fmod(t, kLevelUpStepSeconds);
    const float rate = k == kLevelUpNotes.size() - 1 ? 4.0f : 12.0f;
    return (0.3f * Tone(2.0f * f, t) + 0.7f * Tone(f, t)) * Decay(rate, tau) * 0.85f;
}

float UiClick(EffectVoice&, float t) { return Decay(120.0f, t) * Tone(1350.0f, t) * 0.7f; }

float UiHover(EffectVoice&, float t) { return Decay(180.0f, t) * Tone(1800.0f, t) * 0.5f; }

// A crack, a falling rumble, rolling noise and three later echoes; the filters and the phase
// run in every sample, the echoes only add once their time has come.
float Thunder(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    // Both filters take the same w, side by side. l1 follows it closely, so w - l1 keeps the sharp
    // highs for the crack; l2 is slow and feeds the rolling noise and the last two echoes, so
    // changing its factor alters all three.
    const float l1 = v.lowPass[0].Step(0.45f, w);
    const float l2 = v.lowPass[1].Step(0.045f, w);
    const float phi = v.phase[0].Advance(28.0f + 62.0f * Decay(2.2f, t));
    const float crack = Decay(35.0f, t) * (w - l1) * 1.1f * 0.8f;
    const float rumble = Decay(3.8f, t) * std::sin(phi) * 0.95f * 0.75f;
    const float rolling =
        Decay(1.1f, t) * l2 * (0.55f + 0.45f * Tone(4.8f, t) * std::cos(kTwoPi * 1.9f * t)) * 0.9f;
    const float echo1 = t > 0.25f ? Decay(2.8f, t - 0.25f) * std::sin(0.7f * phi) * 0.6f : 0.0f;
    const float echo2 = t > 0.55f ? Decay(2.2f, t - 0.55f) * l2 * 0.75f : 0.0f;
    const float echo3 = t > 1.1f ? Decay(1.6f, t - 1.1f) * l2 * 0.5f : 0.0f;
    return (crack + rumble + rolling + echo1 + echo2 + echo3) * 0.92f;
}

float LightningZap(EffectVoice& v, float t)
{
    const float w = v.noise.Draw();
    const float l1 = v.lowPass[0].Step(0.28f, w);
    const float l2 = v.lowPass[1].Step(0.55f, w);
    const float f = 120.0f + 220.0f * Decay(4.0f, t);
    const float phi1 = v.phase[0].Advance(f);
    const float phi2 = v.phase[1].Advance(2.3f * f);
    const float a = t < 0.01f ? t / 0.01f : 1.0f;
    // tanh rounds the two sines without a hard edge: its argument stays within 1.8 * 0.85 = 1.53,
    // so this layer peaks near 0.55 * 0.91 = 0.5. phi2 runs at 2.3 times the frequency, not a
    // whole multiple, which roughens the buzz.
    return (0.55f * std::tanh(1.8f * (0.5f * std::sin(phi1) + 0.35f * std::sin(phi2))) +
            0.65f * Decay(60.0f, t) * (w - l2) + Decay(12.0f, t) * l1 * 0.5f * 0.45f +
            Decay(28.0f, t) * Tone(85.0f, t) * 0.45f * 0.4f) *
           Decay(9.0f, t) * a * 0.95f;
}

// The position is the effect id and the first value the length in samples: entry 7, Jump, lasts
// 5292 / 44100 = 0.12 s. Inserting an entry renumbers the later effects and those of the following
// ranges, since FindEffectRecipe subtracts this size. Recipes with their length written into a
// formula, such as Jump and MeleeSwing, must change together with their count.
constexpr std::array<EffectRecipe, 32> kRecipes = {{
    {3969, StepGrass},     {3087, StepStone},   {3969, StepWood},      {5292, StepWater},
    {3528, StepSand},      {3528, StepSnow},    {4851, StepMetal},     {5292, Jump},
    {7056, Land},          {12348, ShootRifle}, {16758, ShootRocket},  {7056, ShootBow},
    {14112, SpellCast},    {15435, SpellCharge}, {7056, MeleeSwing},   {3969, BulletFlyby},
    {28664, Explosion},    {4851, HitFlesh},    {7056, HitArmor},      {9702, HitCrit},
    {7938, PlayerHurt},    {30870, PlayerDeath}, {11466, CreatureDeath}, {6174, BlockBreak},
    {3528, BlockPlace},    {3528, ItemPickup},  {15876, CraftSuccess}, {33075, LevelUp},
    {1102, UiClick},       {661, UiHover},      {123480, Thunder},     {18522, LightningZap},
}};

}  // namespace

std::span<const EffectRecipe> StepsWeaponsWeatherRecipes() { return kRecipes; }

}  // namespace audio
