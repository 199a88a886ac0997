#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "audio/sound_types.h"
#include "core/random.h"
#include "core/vector_math.h"

// The frame every procedural sound effect shares: mono 16-bit at 44,100 Hz, one white-noise
// source restarted from a fixed seed in every call, and the output stage that turns a float
// sample into PCM. The building blocks below are what the recipes are written in; every
// value is single precision with the C library's float functions, so an effect comes out the
// same in every run.
namespace audio {

// The procedural replacement of effect `id`: 44,100 Hz, one channel and the recipe's sample
// count; for an id of kSoundIdCount or more an empty buffer with that rate and channel.
SoundBuffer SynthesizeEffect(std::uint16_t id);

// The recipe's sample count of effect `id`; 0 for an id of kSoundIdCount or more.
std::uint32_t EffectSampleCount(std::uint16_t id);

// The building blocks, in a namespace of their own so that their short names stay apart from
// the music's.
namespace effect {

inline constexpr float kSampleRateFloat = static_cast<float>(kSampleRateHz);
inline constexpr std::uint32_t kNoiseSeed = 0x12345678u;

// White noise in [-1, 1): the xorshift step from kNoiseSeed, the low 31 bits as a
// fraction. Counts its draws, since which layers draw decides the whole sequence.
struct EffectNoise {
    XorShift32 generator{kNoiseSeed};
    std::uint32_t draws = 0;

    float Draw()
    {
        const std::uint32_t s = generator.Next();
        const float u = static_cast<float>(s & 0x7FFFFFFFu) * 0x1p-31f;
        ++draws;
        return u + u - 1.0f;
    }
};

// One-pole low-pass: y += k * (v - y); the new y is the filter's value for the sample.
struct OnePoleLowPass {
    float y = 0.0f;

    float Step(float k, float v)
    {
        y = y + k * (v - y);
        return y;
    }
};

// A phase in radians advanced by 2 pi f / 44,100 before each sample that uses it.
struct PhaseAccumulator {
    float phase = 0.0f;

    float Advance(float hz)
    {
        phase = phase + hz * kTwoPi / kSampleRateFloat;
        return phase;
    }
};

// Seconds of sample n.
inline float EffectTime(std::uint32_t n) { return static_cast<float>(n) / kSampleRateFloat; }

// sin(2 pi f t); with f changing over time this is a sweep whose phase is f(t) * t.
inline float Tone(float hz, float t) { return std::sin(kTwoPi * hz * t); }

// e^(-rate t).
inline float Decay(float rate, float t) { return std::exp(-rate * t); }

// t / attack while t < attack, then e^(-rate (t - attack)).
inline float AttackThenDecay(float t, float attack, float rate)
{
    return t < attack ? t / attack : std::exp(-rate * (t - attack));
}

// min(t / span, 1).
inline float ClippedRamp(float t, float span) { return std::min(t / span, 1.0f); }

// sin(pi t / span), the half-sine window over [0, span).
inline float HalfSineWindow(float t, float span) { return std::sin(kPi * t / span); }

// 440 * 2^((note - 69) / 12).
inline float NoteFrequency(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// +1 for a sine of 0 or more, else -1.
inline float SquareSign(float sine) { return sine >= 0.0f ? 1.0f : -1.0f; }

// max(sine, 0).
inline float HalfWave(float sine) { return std::max(sine, 0.0f); }

// The output stage: clamp to [-1, 1], scale by 32,767 and truncate toward zero, so -32,768
// never occurs.
inline std::int16_t EffectOutputSample(float x)
{
    const float v = std::max(-1.0f, std::min(1.0f, x));
    return static_cast<std::int16_t>(v * 32767.0f);
}

}  // namespace effect
}  // namespace audio
