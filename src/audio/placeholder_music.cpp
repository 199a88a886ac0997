/*
 * Renders a loop by evaluating a per-track formula once per frame. SynthesizePlaceholderTrack
 * sizes the buffer, looks up the track's recipe and runs it; the recipe converts its notes to
 * angular frequencies once, then hands WriteFrames a lambda that returns the left and right value
 * at time t. Oscillators run on the loop's own time, not from each note's onset, so a change of
 * note or chord can jump in phase. Some recipes therefore get their seams smoothed afterwards.
 */
#include "audio/placeholder_music.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "audio/effect_synthesis.h"
#include "audio/seam_smoothing.h"
#include "core/vector_math.h"

namespace audio {
namespace {

// Every formula here uses the C library's float functions (not the sine table), evaluated once
// per frame at t = frame / 44,100.
constexpr float kChordSeconds = 4.0f;
// Matches kChordSeconds, so the seams fall on the chord changes; the two have to change together.
constexpr float kSmoothedSegmentSeconds = 4.0f;
// Must not be zero: a xorshift state of zero stays zero.
constexpr std::uint32_t kPlaceholderNoiseSeed = 0x12345678u;

struct StereoFrame {
    float left;
    float right;
};

float S(float x)
{
    return std::sin(x);
}

float E(float x)
{
    return std::exp(x);
}

// With t and a period it gives the time since the last strike, F(2.7, 0.5) = 0.2, and E of a
// negative multiple of that is an envelope that restarts at every step.
float F(float a, float b)
{
    return std::fmod(a, b);
}

// 2 pi times the note's frequency.
float W(float note)
{
    return kTwoPi * effect::NoteFrequency(note);
}

// The index into a table of `count` steps taken `perSecond` times a second.
std::size_t Step(float t, float perSecond, std::size_t count)
{
    // The cast truncates, so t must not be negative. At t = 2.7 with 2 steps a second and 16
    // entries the index is 5.
    return static_cast<std::size_t>(t * perSecond) % count;
}

std::size_t ChordIndex(float t)
{
    // Four chords of 4 s fill the 16 s exactly, so the remainder only matters if the loop gets
    // longer.
    return static_cast<std::size_t>(t * (1.0f / kChordSeconds)) % 4;
}

template <std::size_t N>
std::array<float, N> AngularFrequencies(const std::array<float, N>& notes)
{
    std::array<float, N> w{};
    for (std::size_t i = 0; i < N; ++i)
        w[i] = W(notes[i]);
    return w;
}

// Always four rows, the number ChordIndex wraps to; only the voices per chord vary.
template <std::size_t Voices>
using ChordTable = std::array<std::array<float, Voices>, 4>;

template <std::size_t Voices>
ChordTable<Voices> ChordFrequencies(const ChordTable<Voices>& chords)
{
    ChordTable<Voices> w{};
    for (std::size_t c = 0; c < 4; ++c)
        w[c] = AngularFrequencies(chords[c]);
    return w;
}

// Writes `frame(t, noise)` for every frame, each channel through the effects' output stage.
template <typename Frame>
void WriteFrames(SoundBuffer& buffer, Frame frame)
{
    // Seeded anew for each track, which makes the noise the same on every call. Frames are then
    // visited once each in rising order; Ocean's filter depends on that.
    effect::EffectNoise noise{XorShift32{kPlaceholderNoiseSeed}};
    for (std::uint32_t i = 0; i < kPlaceholderFrames; ++i) {
        const float t = static_cast<float>(i) / 44100.0f;
        const StereoFrame value = frame(t, noise);
        // Written by index without growing the vector, so the caller must have sized `samples` to
        // two per frame.
        buffer.samples[2 * i] = effect::EffectOutputSample(value.left);
        buffer.samples[2 * i + 1] = effect::EffectOutputSample(value.right);
    }
}

// The 16 melody notes last 8 s and play twice per loop. Even chord voices lean left and odd ones
// right, at 0.08 against 0.04.
void Plains(SoundBuffer& out)
{
    const auto chords = ChordFrequencies<4>({{{48, 52, 55, 60}, {43, 47, 50, 55}, {45, 48, 52, 57}, {41, 45, 48, 53}}});
    const auto melody = AngularFrequencies<16>({60, 64, 67, 72, 71, 67, 64, 62, 60, 64, 67, 72, 76, 72, 67, 64});
    WriteFrames(out, [&](float t, effect::EffectNoise&) {
        const auto& w = chords[ChordIndex(t)];
        std::array<float, 4> v{};
        for (std::size_t k = 0; k < 4; ++k)
            v[k] = S(w[k] * t) + 0.3f * S(2.0f * w[k] * t);
        const float m = S(melody[Step(t, 2.0f, 16)] * t) * E(-6.0f * F(t, 0.5f)) * 0.16f;
        // Sways the melody between shares of 0.2 and 0.8 per side. The period is 8 s, so the sway
        // is back at its start when the loop wraps.
        const float p = 0.3f * S(0.7853982f * t);
        return StereoFrame{0.08f * v[0] + 0.04f * v[1] + 0.08f * v[2] + 0.04f * v[3] + (0.5f - p) * m,
                           0.04f * v[0] + 0.08f * v[1] + 0.04f * v[2] + 0.08f * v[3] + (0.5f + p) * m};
    });
}

// The melody is struck twice a second and leans left, 0.8 against 0.5. The vibrato acts on its
// fundamental only; the octave partial stays steady.
void Forest(SoundBuffer& out)
{
    const auto chords = ChordFrequencies<4>({{{43, 47, 50, 55}, {40, 47, 52, 55}, {36, 43, 48, 52}, {38, 45, 50, 54}}});
    const auto melody = AngularFrequencies<16>({67, 71, 74, 72, 71, 67, 64, 62, 64, 67, 71, 74, 76, 74, 71, 67});
    WriteFrames(out, [&](float t, effect::EffectNoise&) {
        const auto& w = chords[ChordIndex(t)];
        std::array<float, 4> v{};
        for (std::size_t k = 0; k < 4; ++k)
            v[k] = (S(w[k] * t) + 0.35f * S(2.0f * w[k] * t)) * 0.07f;
        const float wm = melody[Step(t, 2.0f, 16)];
        const float vibrato = 1.0f + 0.008f * S(31.415928f * t);  // 5 Hz
        const float m = (S(vibrato * wm * t) + 0.2f * S(2.0f * wm * t)) * E(-4.0f * F(t, 0.5f)) * 0.14f;
        return StereoFrame{v[0] + 0.6f * v[1] + v[2] + 0.6f * v[3] + 0.8f * m,
                           0.6f * v[0] + v[1] + 0.6f * v[2] + v[3] + 0.5f * m};
    });
}

// Each chord has a single bell note, chosen by the chord's index and struck once a second, so it
// sounds four times before the chord changes.
void Taiga(SoundBuffer& out)
{
    const auto chords = ChordFrequencies<3>({{{45, 48, 52}, {41, 45, 48}, {43, 47, 50}, {40, 43, 47}}});
    const auto bells = AngularFrequencies<4>({57, 60, 63, 66});  // 57 + 3c
    WriteFrames(out, [&](float t, effect::EffectNoise&) {
        const std::size_t c = ChordIndex(t);
        const auto& w = chords[c];
        const float pad = 0.1f * (S(w[0] * t) + S(w[1] * t) + S(w[2] * t));
        const float b = S(bells[c] * t) * E(-4.0f * F(t, 1.0f)) * 0.12f;
        return StereoFrame{pad + 0.7f * b, pad + 0.3f * b};
    });
}

void Mountains(SoundBuffer& out)
{
    WriteFrames(out, [](float t, effect::EffectNoise&) {
        const float b = S(3690.3035f * t) * E(-3.0f * F(t, 2.0f)) * 0.14f;  // 587.33 Hz every 2 s
        // A steady drone of about 73.4 Hz and 110 Hz under the bell.
        const float d = (0.12f * S(461.31146f * t) + 0.1f * S(691.15039f * t)) * 0.6f;
        return StereoFrame{0.6f * b + d, 0.4f * b + d};
    });
}

// The figure lasts 3.5 s, and the loop holds 32 steps, so it ends on the fourth note (31 % 7 = 3)
// and starts over from the first.
void Desert(SoundBuffer& out)
{
    // Seven steps at two a second do not divide the loop: the figure restarts mid-phrase.
    const auto scale = AngularFrequencies<7>({50, 51, 54, 55, 57, 58, 60});
    WriteFrames(out, [&](float t, effect::EffectNoise&) {
        const float w = scale[Step(t, 2.0f, 7)];
        const float m = (S(w * t) + 0.4f * S(3.0f * w * t)) * E(-7.0f * F(t, 0.5f)) * 0.14f;
        // A 65 Hz drum on every step; its envelope is down to e^-7, about 0.001, when the next one
        // starts.
        const float k = S(408.40704f * t) * E(-14.0f * F(t, 0.5f)) * 0.22f * 0.8f;
        return StereoFrame{0.7f * m + k, 0.3f * m + k};
    });
}

// A 110 Hz drone under one bell note a second. Odd steps put 0.7 of the bell on the right, even
// steps 0.7 on the left.
void Snow(SoundBuffer& out)
{
    const auto melody = AngularFrequencies<8>({72, 79, 83, 76, 79, 84, 88, 83});
    WriteFrames(out, [&](float t, effect::EffectNoise&) {
        const float a = 0.06f * S(691.15039f * t);
        const std::size_t step = Step(t, 1.0f, 8);
        const float m = S(melody[step] * t) * E(-5.0f * F(t, 1.0f)) * 0.18f;
        const float q = step % 2 == 1 ? 0.7f : 0.3f;
        return StereoFrame{a + (1.0f - q) * m, a + q * m};
    });
}

void Swamp(SoundBuffer& out)
{
    const auto chords = ChordFrequencies<4>({{{38, 45, 50, 53}, {38, 46, 50, 53}, {35, 43, 46, 50}, {37, 43, 49, 52}}});
    WriteFrames(out, [&](float t, effect::EffectNoise&) {
        // A constant 48 Hz drone, equal on both sides.
        const float d = 0.12f * S(301.5929f * t);
        const auto& w = chords[ChordIndex(t)];
        std::array<float, 4> v{};
        for (std::size_t k = 0; k < 4; ++k)
            v[k] = 0.05f * S(w[k] * t);
        const float u = F(t, 2.0f);
        // A falling blip every 2 s. The factor in front of u drops from 480 to 260, but since it
        // also multiplies u, the pitch heard is 480 - 1760u and reaches 40 Hz at 0.25 s. The
        // envelope is then e^-5, about 0.007, so the cut-off is barely audible.
        const float g = u < 0.25f ? S((480.0f - 880.0f * u) * kTwoPi * u) * E(-20.0f * u) * 0.18f : 0.0f;
        return StereoFrame{0.9f * v[0] + 0.4f * v[1] + 0.9f * v[2] + 0.4f * v[3] + d + 0.7f * g,
                           0.4f * v[0] + 0.9f * v[1] + 0.4f * v[2] + 0.9f * v[3] + d + 0.3f * g};
    });
}

// Figure and bass both span 4 s and repeat four times per loop. The figure's notes alternate
// sides, 0.65 against 0.35, while the bass stays centred.
void Jungle(SoundBuffer& out)
{
    const auto figure = AngularFrequencies<16>({62, 65, 67, 69, 72, 69, 67, 65, 62, 65, 69, 74, 72, 69, 65, 62});
    const auto bass = AngularFrequencies<4>({38, 41, 43, 45});
    WriteFrames(out, [&](float t, effect::EffectNoise&) {
        const std::size_t step = Step(t, 4.0f, 16);
        const float w = figure[step];
        // The partial at 3.8 times the note is not a harmonic, which gives the short notes a
        // struck, wooden colour.
        const float m = (S(w * t) + 0.3f * S(3.8f * w * t)) * E(-18.0f * F(t, 0.25f)) * 0.16f;
        const float q = step % 2 == 1 ? 0.65f : 0.35f;
        const float b = S(bass[Step(t, 1.0f, 4)] * t) * E(-8.0f * F(t, 1.0f)) * 0.2f;
        return StereoFrame{0.7f * b + (1.0f - q) * m, 0.7f * b + q * m};
    });
}

void Volcanic(SoundBuffer& out)
{
    WriteFrames(out, [](float t, effect::EffectNoise& noise) {
        // The sum can reach 0.32, so what exceeds 0.15 either way is halved: 0.32 becomes 0.235.
        // The bend starts exactly at the limit, so the wave has no step there.
        float g = (0.6f * S(339.29202f * t) + S(226.19467f * t)) * 0.2f;  // 54 Hz and 36 Hz
        if (g > 0.15f)
            g = 0.15f + (g - 0.15f) * 0.5f;
        else if (g < -0.15f)
            g = (g + 0.15f) * 0.5f - 0.15f;
        // The noise swells from zero to its peak at 2 s and back to zero at 4 s. It is drawn on
        // every frame, even where the swell is zero.
        const float e = S(F(t, 4.0f) * 0.25f * kPi) * 0.08f * noise.Draw();
        const float u = F(t, 2.0f);
        // An 80 Hz thump every 2 s.
        const float k = E(-12.0f * u) * S(502.65485f * u) * 0.22f * 0.8f;
        return StereoFrame{k + g + e, k + g + 0.8f * e};
    });
}

// Builds its tables by hand instead of with ChordFrequencies, because the 1 Hz detuning has to be
// added in hertz before the conversion to radians.
void Sky(SoundBuffer& out)
{
    const ChordTable<4> notes = {{{52, 56, 59, 63}, {49, 52, 56, 59}, {45, 49, 52, 56}, {47, 52, 54, 59}}};
    ChordTable<4> fundamental{};
    ChordTable<4> octave{};  // the octave detuned by 1 Hz
    for (std::size_t c = 0; c < 4; ++c) {
        for (std::size_t k = 0; k < 4; ++k) {
            const float f = effect::NoteFrequency(notes[c][k]);
            fundamental[c][k] = kTwoPi * f;
            octave[c][k] = kTwoPi * (2.0f * f + 1.0f);
        }
    }
    const auto bells = AngularFrequencies<8>({76, 83, 88, 92, 88, 83, 76, 71});
    WriteFrames(out, [&](float t, effect::EffectNoise&) {
        const std::size_t c = ChordIndex(t);
        std::array<float, 4> v{};
        for (std::size_t k = 0; k < 4; ++k)
            v[k] = 0.03f * S(octave[c][k] * t) + 0.06f * S(fundamental[c][k] * t);
        const float b = S(bells[Step(t, 1.0f, 8)] * t) * E(-4.5f * F(t, 1.0f)) * 0.12f;
        return StereoFrame{0.9f * v[0] + 0.5f * v[1] + 0.9f * v[2] + 0.5f * v[3] + 0.7f * b,
                           0.5f * v[0] + 0.9f * v[1] + 0.5f * v[2] + 0.9f * v[3] + 0.3f * b};
    });
}

void Void(SoundBuffer& out)
{
    WriteFrames(out, [](float t, effect::EffectNoise&) {
        // The drone's rate is multiplied by the time, so it wanders between 31 and 33 Hz and beyond.
        const float y = 0.16f * S(kTwoPi * (31.0f + 2.0f * (0.5f + 0.5f * S(0.7853982f * t))) * t);
        // The high tones differ by side, about 155.6 Hz on the left and 220 Hz on the right.
        const float hl = 0.05f * S(977.41229f * t);
        const float hr = 0.05f * S(1382.3008f * t);
        const float u = F(t, 2.666f);
        const float z =
            u < 0.15f ? S((2000.0f - u / 0.15f * 1500.0f) * kTwoPi * u) * E(-30.0f * u) * 0.14f : 0.0f;
        return StereoFrame{hl + y + 0.8f * z, hr + y + 0.2f * z};
    });
}

// Eight chimes at two a second make a 4 s figure over a steady tone around 349 Hz.
void Mystic(SoundBuffer& out)
{
    const auto chimes = AngularFrequencies<8>({65, 69, 71, 72, 76, 77, 81, 83});
    WriteFrames(out, [&](float t, effect::EffectNoise&) {
        const float s = 0.08f * S((1.0f + 0.006f * S(3.7699115f * t)) * 2194.2769f * t);
        const float m = S(chimes[Step(t, 2.0f, 8)] * t) * E(-5.0f * F(t, 0.5f)) * 0.14f;
        // Moves the chimes between shares of 0.1 and 0.9 per side once every 4 s, in step with
        // their figure.
        const float q = 0.4f * S(1.5707964f * t) + 0.5f;
        return StereoFrame{s + (1.0f - q) * m, s + q * m};
    });
}

// The only recipe that carries state from frame to frame: the two low-pass values live outside the
// lambda, so a frame cannot be computed on its own or out of order.
void Ocean(SoundBuffer& out)
{
    const ChordTable<4> notes = {{{41, 45, 48, 52}, {46, 50, 53, 57}, {38, 45, 48, 53}, {36, 43, 50, 55}}};
    ChordTable<4> leftW{};
    ChordTable<4> rightW{};  // 0.35 Hz higher: the channels beat slowly against each other
    for (std::size_t c = 0; c < 4; ++c) {
        for (std::size_t k = 0; k < 4; ++k) {
            const float f = effect::NoteFrequency(notes[c][k]);
            leftW[c][k] = kTwoPi * f;
            rightW[c][k] = kTwoPi * (f + 0.35f);
        }
    }
    const auto arpeggio = AngularFrequencies<8>({65, 69, 72, 74, 76, 79, 81, 84});
    float lowLeft = 0.0f;
    float lowRight = 0.0f;
    WriteFrames(out, [&](float t, effect::EffectNoise& noise) {
        const std::size_t c = ChordIndex(t);
        float chordLeft = 0.0f;
        float chordRight = 0.0f;
        for (std::size_t k = 0; k < 4; ++k) {
            chordLeft += S(leftW[c][k] * t);
            chordRight += S(rightW[c][k] * t);
        }
        chordLeft *= 0.06f;
        chordRight *= 0.06f;
        // Swells from zero to one and back within each chord, so surf and low tone are silent at
        // the chord changes.
        const float h = S(F(t, 4.0f) * 0.25f * kPi);
        const float x = noise.Draw() * h;
        // Each frame moves 4% of the way to the new noise value, which leaves only a low rumble.
        // Both sides filter the same draw, the right one at 0.9 of its level.
        lowLeft += (x - lowLeft) * 0.04f;
        lowRight += (0.9f * x - lowRight) * 0.04f;
        const float s = S(345.5752f * t) * h * 0.08f;
        // The note index and the envelope below use the same 0.666 s; with different values the
        // notes would change in the middle of a decay.
        const float w = arpeggio[static_cast<std::size_t>(t / 0.666f) % 8];
        const float a = (S(w * t) + 0.25f * S(2.0f * w * t)) * E(-4.5f * F(t, 0.666f)) * 0.12f;
        const float q = 0.35f * S(0.9424779f * t) + 0.5f;
        return StereoFrame{chordLeft + s + 0.35f * lowLeft + (1.0f - q) * a,
                           chordRight + s + 0.35f * lowRight + q * a};
    });
}

void Caves(SoundBuffer& out)
{
    WriteFrames(out, [](float t, effect::EffectNoise&) {
        const float d = 0.12f * (S(263.8938f * t) + S(351.8584f * t));  // 42 Hz and 56 Hz
        // The 0.3 s shift puts the first drop at 2.9 s. Five periods of 3.2 s fill the loop, and
        // the last drop runs from 15.7 to 15.9 s, so none is cut at the wrap.
        const float u = F(t + 0.3f, 3.2f);
        // A rising blip: the phase holds u squared, so the pitch is 1100 + 4000u and reaches 1,900
        // Hz at 0.2 s.
        const float s = u < 0.2f ? S((1100.0f + u / 0.2f * 400.0f) * kTwoPi * u) * E(-25.0f * u) * 0.18f : 0.0f;
        return StereoFrame{d + 0.7f * s, d + 0.3f * s};
    });
}

void Night(SoundBuffer& out)
{
    const auto chords = ChordFrequencies<3>({{{48, 52, 55}, {41, 45, 48}, {45, 48, 52}, {43, 47, 50}}});
    const auto musicBox = AngularFrequencies<8>({72, 76, 79, 84, 83, 79, 76, 72});
    WriteFrames(out, [&](float t, effect::EffectNoise&) {
        const auto& w = chords[ChordIndex(t)];
        const float pad = 0.04f * (S(w[0] * t) + S(w[1] * t) + S(w[2] * t));
        const float b = S(musicBox[Step(t, 1.0f, 8)] * t) * E(-3.5f * F(t, 1.0f)) * 0.12f;
        // The sine exceeds 0.7 for about a quarter of each cycle, so a chirp lasts some 32 ms of
        // every 125 ms.
        const float gate = S(50.265484f * t) > 0.7f ? 1.0f : 0.0f;  // 8 Hz chirps
        const float k = S(28274.334f * t) * gate * 0.02f;            // at 4,500 Hz
        return StereoFrame{pad + 0.7f * b + k, pad + 0.3f * b + 0.8f * k};
    });
}

void Combat(SoundBuffer& out)
{
    // 130 beats a minute: a sixteenth of 0.11538462 s, a beat of 0.46153846 s.
    constexpr float kSixteenth = 0.11538462f;
    // Four sixteenths; the eight bass notes therefore span two beats, the same period as the 330
    // Hz accent.
    constexpr float kBeat = 0.46153846f;
    constexpr float kHalfBeat = 0.23076923f;
    const auto bass = AngularFrequencies<8>({40, 40, 43, 40, 45, 43, 42, 40});
    WriteFrames(out, [&](float t, effect::EffectNoise& noise) {
        const float w = bass[static_cast<std::size_t>(t / kSixteenth) % 8];
        const float b = (S(w * t) + 0.3f * S(2.0f * w * t)) * E(-22.0f * F(t, kSixteenth)) * 0.25f;
        const float u = F(t, kBeat);
        // A noise hit on the second half of each beat. The generator is drawn from only there, so
        // changing this condition also changes the noise values of later hits.
        const float j = u > kHalfBeat ? E(-(u - kHalfBeat) * 20.0f) * noise.Draw() * 0.16f : 0.0f;
        const float k = E(-3.0f * F(t, 0.92307693f)) * S(2073.4512f * t) * 0.1f;  // 330 Hz every two beats
        const float value = b + 0.8f * j + k;
        return StereoFrame{value, value};
    });
}

struct PlaceholderRecipe {
    void (*render)(SoundBuffer&);
    bool smoothed;  // seams softened at every 4-s chord change and at the loop point
};

// Indexed by track number minus one, so the order is fixed: track 13 is Ocean.
constexpr std::array<PlaceholderRecipe, 16> kPlaceholders = {{
    {Plains, true},     {Forest, true}, {Taiga, false},  {Mountains, false}, {Desert, false}, {Snow, false},
    {Swamp, false},     {Jungle, true}, {Volcanic, false}, {Sky, false},     {Void, false},   {Mystic, false},
    {Ocean, true},      {Caves, false}, {Night, true},   {Combat, false},
}};

}  // namespace

SoundBuffer SynthesizePlaceholderTrack(std::uint8_t track)
{
    SoundBuffer buffer;
    buffer.sampleRate = kSampleRateHz;
    buffer.channels = 2;
    // Has to come before the lookup, where track 0 would give index -1.
    if (track == kTrackSilence)
        return buffer;
    // Zero-filled before the range check, so an unknown track returns full-length silence.
    buffer.samples.assign(2 * static_cast<std::size_t>(kPlaceholderFrames), 0);
    if (track >= kMusicTrackCount)
        return buffer;
    const PlaceholderRecipe& recipe = kPlaceholders[track - 1];
    recipe.render(buffer);
    if (recipe.smoothed)
        SmoothSegmentSeams(buffer, kSmoothedSegmentSeconds);
    return buffer;
}

}  // namespace audio
