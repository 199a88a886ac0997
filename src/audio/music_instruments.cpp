/*
 * Renders single notes and drum hits as float samples built from sines, exponential decays and
 * noise. Struck leads and plucks are described by a StruckVoice, which StruckSample evaluates
 * directly from the time, while gliding and held leads sum a phase sample by sample because their
 * pitch moves. Pads differ: PadWaveform gives one value and leaves the phase to the caller. The
 * noise state also belongs to the caller and is passed by reference to the voices that use noise.
 * Nothing is clamped to [-1, 1] here.
 */
#include "audio/music_instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "audio/music_signal.h"
#include "core/vector_math.h"

namespace audio {
namespace {

// One partial of a struck or plucked sound: weight x e^(-decay t) x sin(ratio x omega t);
// a decay of 0 holds the partial through the note.
struct Partial {
    float weight = 0.0f;
    float ratio = 0.0f;
    float decay = 0.0f;
};

// A sound made of up to four partials at fixed phase under one overall decay.
struct StruckVoice {
    std::array<Partial, 4> partials;
    float decay = 0.0f;
    // Must be above 0, because StruckSample divides by it.
    float attackSeconds = 0.0f;
};

// Takes each phase straight from ratio * omega * t, which works because the pitch is constant. The
// attack ramp makes the first sample 0. A partial's own decay adds to the overall one: in
// kLeadBell the 5.4 partial fades at 12 + 2.2 = 14.2 per second.
float StruckSample(const StruckVoice& voice, float omega, float t)
{
    const float omegaT = omega * t;
    float v = 0.0f;
    for (const Partial& partial : voice.partials) {
        if (partial.weight == 0.0f)
            continue;
        const float level = partial.decay == 0.0f ? partial.weight : partial.weight * std::exp(-partial.decay * t);
        v += level * SineLookup(partial.ratio * omegaT);
    }
    return v * std::exp(-voice.decay * t) * std::min(t / voice.attackSeconds, 1.0f);
}

std::size_t SampleCount(float seconds)
{
    const float samples = seconds * kMusicSampleRate;
    // Truncates to whole samples. The test comes before the cast because converting a negative
    // float to an unsigned type is undefined; zero or less gives an empty note.
    return samples > 0.0f ? static_cast<std::size_t>(samples) : 0;
}

float SampleTime(std::size_t i)
{
    return static_cast<float>(i) / kMusicSampleRate;
}

// --- lead ---

constexpr float kStruckLeadTailSeconds = 1.4f;
// The release at rate 9 falls to e^(-3.15) = 0.04 within this tail, so little is left where the
// buffer ends.
constexpr float kHeldLeadTailSeconds = 0.35f;
constexpr float kLeadAttackSeconds = 0.004f;
constexpr float kGlideLeadAttackSeconds = 0.003f;

constexpr StruckVoice kLeadBell = {{{{1.0f, 1.0f, 0.0f}, {0.35f, 2.0f, 6.0f}, {0.2f, 5.4f, 12.0f}}}, 2.2f,
                                   kLeadAttackSeconds};
constexpr StruckVoice kLeadMallet = {{{{1.0f, 1.0f, 0.0f}, {0.35f, 2.0f, 6.0f}, {0.2f, 4.0f, 12.0f}}}, 1.6f,
                                     kLeadAttackSeconds};

// Decides the tail length, while the switch in RenderLeadNote picks the renderer. Both must name
// the same kinds, or a held note gets the long tail or a struck one the short.
bool IsStruckLead(std::uint8_t kind)
{
    return kind == 0 || kind == 3 || kind == 7;
}

void RenderStruckLead(const StruckVoice& voice, float omega, std::vector<float>& out)
{
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = StruckSample(voice, omega, SampleTime(i));
}

// Kind 3: struck with partials on a phase that starts 1.2 % flat and settles in about 0.1 s.
void RenderGlidingLead(float omega, std::vector<float>& out)
{
    constexpr float kGlideDepth = 0.012f;
    constexpr float kGlideRate = 30.0f;
    constexpr float kDecay = 3.2f;
    float p = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = SampleTime(i);
        // The phase is summed because the frequency changes with time. The upper partials use
        // multiples of p, so they glide along with the fundamental.
        p += omega * (1.0f - kGlideDepth * std::exp(-kGlideRate * t)) / kMusicSampleRate;
        const float v = SineLookup(p) + 0.5f * std::exp(-4.0f * t) * SineLookup(2.0f * p) +
                        0.3f * std::exp(-6.0f * t) * SineLookup(3.0f * p) +
                        0.15f * std::exp(-9.0f * t) * SineLookup(5.0f * p);
        out[i] = v * std::exp(-kDecay * t) * std::min(t / kGlideLeadAttackSeconds, 1.0f);
    }
}

// The blown lead kinds: harmonic weights 1 to 7 over the vibrato phase, attack, vibrato depth,
// breath-noise level, and for kind 6 a 3.5 Hz tremolo on the fundamental.
struct HeldLead {
    std::array<float, 7> harmonics;
    float attackSeconds = 0.06f;
    float vibratoDepth = 0.006f;
    float noiseLevel = 0.04f;
    bool tremolo = false;
};

constexpr HeldLead kHeldLeadOther = {{1.0f, 0.22f, 0.05f}, 0.06f, 0.006f, 0.04f, false};

// Harmonics not listed are zero-filled, and RenderHeldLead skips them. RenderLeadNote sends kinds
// 0, 3 and 7 elsewhere, so from there the default serves kinds 8 and up.
HeldLead HeldLeadOf(std::uint8_t kind)
{
    switch (kind) {
    case 1: return {{1.0f, 0.22f, 0.05f}, 0.06f, 0.006f, 0.12f, false};
    case 2: return {{1.0f, 0.12f}, 0.06f, 0.006f, 0.12f, false};
    case 4: return {{1.0f, 0.0f, 0.45f, 0.0f, 0.2f, 0.0f, 0.08f}, 0.06f, 0.006f, 0.04f, false};
    case 5: return {{1.0f, 0.55f, 0.3f, 0.15f, 0.07f}, 0.12f, 0.006f, 0.04f, false};
    case 6: return {{1.0f, 0.1f}, 0.25f, 0.003f, 0.04f, true};
    default: return kHeldLeadOther;
    }
}

void RenderHeldLead(const HeldLead& voice, float omega, float lengthSeconds, std::uint32_t& noiseState,
                    std::vector<float>& out)
{
    constexpr float kVibratoRadiansPerSecond = 32.672562f;  // 5.2 Hz
    constexpr float kVibratoDelaySeconds = 0.25f;
    constexpr float kVibratoFadeInRate = 3.0f;
    constexpr float kReleaseRate = 9.0f;
    constexpr float kTremoloRadiansPerSecond = 21.99115f;  // 3.5 Hz
    constexpr float kBreathSmoothing = 0.03f;
    float p = 0.0f;
    float m1 = 0.0f;
    float m2 = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = SampleTime(i);
        // Stays 1 until the note's length has passed. It multiplies the attack ramp rather than
        // replacing it, so the ramp goes on during the release of a short note: kind 6 with a
        // length of 0.1 s has reached 0.1 / 0.25 = 0.4 when it is let go.
        const float release = lengthSeconds > t ? 1.0f : std::exp(-kReleaseRate * (t - lengthSeconds));
        const float envelope = std::min(t / voice.attackSeconds, 1.0f) * release;
        // No vibrato for the first 0.25 s, then a fade-in lasting another 1/3 s, complete at about
        // 0.58 s.
        const float fadeIn = std::min(std::max(t - kVibratoDelaySeconds, 0.0f) * kVibratoFadeInRate, 1.0f);
        const float vibrato = SineLookup(kVibratoRadiansPerSecond * t);
        p += omega * (1.0f + vibrato * voice.vibratoDepth * fadeIn) / kMusicSampleRate;
        const float g = GaussianNoise(noiseState);
        // Two one-pole filters in a row take the hiss out of the breath noise. m2 uses the new m1,
        // so the order of these lines counts.
        m1 += (g - m1) * kBreathSmoothing;
        m2 += (m1 - m2) * kBreathSmoothing;
        float tone = 0.0f;
        for (std::size_t h = 0; h < voice.harmonics.size(); ++h) {
            if (voice.harmonics[h] == 0.0f)
                continue;
            float weight = voice.harmonics[h];
            // Replaces the weight instead of scaling it: the fundamental moves between 0.6 and 1.0
            // whatever non-zero value harmonics[0] holds.
            if (h == 0 && voice.tremolo)
                weight = 0.8f + 0.2f * SineLookup(kTremoloRadiansPerSecond * t);
            tone += weight * SineLookup(static_cast<float>(h + 1) * p);
        }
        out[i] = (tone + voice.noiseLevel * m2) * envelope;
    }
}

// --- pluck ---

constexpr float kPluckAttackSeconds = 0.003f;

StruckVoice PluckOf(std::uint8_t kind)
{
    switch (kind) {
    case 2: return {{{{1.0f, 1.0f, 0.0f}, {0.45f, 2.0f, 3.0f}, {0.2f, 3.0f, 5.0f}}}, 2.4f, kPluckAttackSeconds};
    case 3: return {{{{1.0f, 1.0f, 0.0f}, {0.3f, 5.95f, 20.0f}}}, 3.0f, kPluckAttackSeconds};
    case 4: return {{{{1.0f, 1.0f, 0.0f}, {0.25f, 3.9f, 18.0f}}}, 5.5f, kPluckAttackSeconds};
    case 5: return {{{{1.0f, 1.0f, 0.0f}, {0.3f, 2.0f, 4.0f}}}, 3.5f, kPluckAttackSeconds};
    default: return {{{{1.0f, 1.0f, 0.0f}, {0.25f, 2.0f, 2.0f}, {0.1f, 3.0f, 4.0f}}}, 1.7f, kPluckAttackSeconds};
    }
}

// The counts are set by kind and not derived from the decays in PluckOf: kind 5 decays faster
// (3.5) than kind 3 (3.0) yet keeps the longer default.
std::size_t PluckSampleCount(std::uint8_t kind)
{
    switch (kind) {
    case 4: return 52920;
    case 3: return 79380;
    default: return 105840;
    }
}

// --- drums ---

constexpr std::size_t kDrumSampleCount = 39690;
constexpr std::size_t kBassSampleCount = 70560;

// Kinds 1 and 3: a pitched thump that falls 30 % onto its note, over low-passed noise.
void RenderThump(std::uint8_t kind, bool accent, std::uint32_t& noiseState, std::vector<float>& out)
{
    // The kind matters just for the accented hit; without an accent, kinds 1 and 3 share the same
    // 300 Hz tap, with a faster tone decay and louder noise.
    const float hz = accent ? (kind == 1 ? 95.0f : 80.0f) : 300.0f;
    const float decay = accent ? 9.0f : 22.0f;
    const float noiseDecay = accent ? 40.0f : 25.0f;
    const float noiseGain = accent ? 0.2f : 0.5f;
    const float omega = kTwoPi * hz;
    float l = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = SampleTime(i);
        // The bend scales the whole phase omega * t, so an accented kind 1 starts at 1.3 * 95 =
        // 123.5 Hz, dips slightly below 95 Hz and then settles on it.
        const float tone = SineLookup((1.0f + 0.3f * std::exp(-30.0f * t)) * omega * t) * std::exp(-decay * t);
        const float g = GaussianNoise(noiseState);
        l += (g - l) * 0.3f;
        out[i] = tone + l * std::exp(-noiseDecay * t) * noiseGain;
    }
}

// Kind 2: a deep drum at 70 Hz whose pitch falls 60 % at the strike.
void RenderDeepDrum(std::uint32_t& noiseState, std::vector<float>& out)
{
    const float omega = kTwoPi * 70.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = SampleTime(i);
        const float tone = SineLookup((1.0f + 0.6f * std::exp(-20.0f * t)) * omega * t) * std::exp(-5.0f * t);
        out[i] = tone + 0.15f * GaussianNoise(noiseState) * std::exp(-40.0f * t);
    }
}

// Kind 4: a shaker, high-passed noise (two draws per sample).
void RenderShaker(std::uint32_t& noiseState, std::vector<float>& out)
{
    float l = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = SampleTime(i);
        const float g1 = GaussianNoise(noiseState);
        l += (g1 - l) * 0.5f;
        const float g2 = GaussianNoise(noiseState);
        out[i] = (g2 - l) * std::exp(-18.0f * t) * 0.6f;
    }
}

// Kind 5: a ringing frame drum on G2 (accent) or D3.
void RenderFrameDrum(bool accent, std::uint32_t& noiseState, std::vector<float>& out)
{
    const float omega = kTwoPi * (accent ? 98.0f : 147.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = SampleTime(i);
        const float tone = SineLookup(omega * t) * std::exp(-3.5f * t);
        out[i] = tone + 0.1f * GaussianNoise(noiseState) * std::exp(-60.0f * t);
    }
}

}  // namespace

std::vector<float> RenderLeadNote(std::uint8_t kind, float frequency, float lengthSeconds, std::uint32_t& noiseState)
{
    // Both families add the tail to the note's length, but struck voices decay from the strike and
    // use lengthSeconds for the buffer size alone; for held voices it also sets when the release
    // begins.
    const float tail = IsStruckLead(kind) ? kStruckLeadTailSeconds : kHeldLeadTailSeconds;
    std::vector<float> out(SampleCount(tail + lengthSeconds), 0.0f);
    const float omega = frequency * kTwoPi;
    switch (kind) {
    case 0: RenderStruckLead(kLeadBell, omega, out); break;
    case 7: RenderStruckLead(kLeadMallet, omega, out); break;
    case 3: RenderGlidingLead(omega, out); break;
    default: RenderHeldLead(HeldLeadOf(kind), omega, lengthSeconds, noiseState, out); break;
    }
    return out;
}

std::vector<float> RenderPluckNote(std::uint8_t kind, float frequency)
{
    std::vector<float> out(PluckSampleCount(kind), 0.0f);
    const StruckVoice voice = PluckOf(kind);
    const float omega = frequency * kTwoPi;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = StruckSample(voice, omega, SampleTime(i));
    return out;
}

// Keeps no state between calls. The sum is not normalised, so peak levels differ by kind: the
// weights total 1.57 in the default and 1.15 in kind 3.
float PadWaveform(std::uint8_t kind, float phase, float secondsSinceChordStart)
{
    const float p = phase;
    switch (kind) {
    case 1: return SineLookup(p) + 0.35f * SineLookup(2.0f * p) + 0.15f * SineLookup(3.0f * p);
    case 2: return SineLookup(p) + 0.4f * SineLookup(3.0f * p) + 0.15f * SineLookup(5.0f * p);
    case 3: return SineLookup(p) + 0.15f * SineLookup(2.0f * p);
    case 4: {
        constexpr float kTremoloRadiansPerSecond = 25.132742f;  // 4 Hz
        // The tremolo runs on the time since the chord began, not on the phase, so its speed is
        // the same at every pitch; the factor moves between 0.7 and 1.
        return (0.85f + 0.15f * SineLookup(kTremoloRadiansPerSecond * secondsSinceChordStart)) * SineLookup(p);
    }
    case 5: return SineLookup(p) + 0.25f * SineLookup(2.0f * p) + 0.1f * SineLookup(3.0f * p);
    default:
        return SineLookup(p) + 0.3f * SineLookup(2.0f * p) + 0.18f * SineLookup(3.0f * p) +
               0.09f * SineLookup(4.0f * p);
    }
}

std::vector<float> RenderBassNote(float frequency)
{
    constexpr float kAttackSeconds = 0.01f;
    std::vector<float> out(kBassSampleCount, 0.0f);
    const float omega = frequency * kTwoPi;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = SampleTime(i);
        const float omegaT = omega * t;
        // The octave fades at 3 + 2.2 = 5.2 per second in all, so the note starts brighter and
        // ends close to a plain sine.
        const float v = SineLookup(omegaT) + 0.3f * std::exp(-3.0f * t) * SineLookup(2.0f * omegaT);
        out[i] = v * std::exp(-2.2f * t) * std::min(t / kAttackSeconds, 1.0f);
    }
    return out;
}

std::vector<float> RenderDrumHit(std::uint8_t kind, bool accent, std::uint32_t& noiseState)
{
    std::vector<float> out(kDrumSampleCount, 0.0f);
    switch (kind) {
    case 1:
    case 3: RenderThump(kind, accent, noiseState, out); break;
    case 2: RenderDeepDrum(noiseState, out); break;
    case 4: RenderShaker(noiseState, out); break;
    case 5: RenderFrameDrum(accent, noiseState, out); break;
    // Kind 0 or a kind above 5 leaves the noise state alone and returns a silent buffer of full
    // length, not an empty one.
    default: break;
    }
    return out;
}

}  // namespace audio
