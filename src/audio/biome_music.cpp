/*
 * Renders one looping stereo music track from its recipe. Bar by bar it adds pad, bass, arpeggio
 * and drums to a dry mix, then lays one melody over the whole length; arpeggio and melody also go
 * to separate sends that feed the reverb. The sends come back into the dry mix, which is
 * low-passed, has its tail folded onto its start and is written out as levelled 16-bit samples.
 * These last steps depend on their order, since each works on the complete result of the one
 * before. One noise state, seeded from the track number, is shared by the drums and the melody.
 */
#include "audio/biome_music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "audio/biome_music_recipes.h"
#include "audio/effect_synthesis.h"
#include "audio/music_instruments.h"
#include "audio/music_mixing.h"
#include "audio/music_notation.h"
#include "audio/music_signal.h"
#include "audio/sound_types.h"
#include "core/vector_math.h"

namespace audio {
namespace {

constexpr float kBarSeconds = 4.0f;
constexpr float kBeatSeconds = 0.5f;
// Must stay equal to kBarSeconds at 44100 samples a second: the pad is placed by sample, the other
// parts by seconds, and they would drift apart otherwise.
constexpr std::size_t kBarSamples = 176400;
constexpr std::uint32_t kTrackNoiseStep = 7919;
constexpr std::uint32_t kTrackNoiseBase = 12648430;  // 0xC0FFEE

// The four working buffers: the dry mix and the reverb sends.
struct TrackMix {
    std::vector<float> dryLeft;
    std::vector<float> dryRight;
    std::vector<float> sendLeft;
    std::vector<float> sendRight;
};

// A note of one instrument is the same samples wherever the track plays it, and the chords
// and arpeggios repeat it bar after bar: each is rendered once per track, on first use.
struct PadNote {
    std::vector<float> left;  // what the note adds to each channel from its chord's start
    std::vector<float> right;
};

// Valid for one recipe only: pad kind and gain, pluck kind and transposition are already in the
// samples, while the key is just the note. Sharing it between tracks would play one track's sound
// in another.
struct RenderedNotes {
    std::map<float, PadNote> pads;                 // by note
    std::map<float, std::vector<float>> plucks;    // by note, transposed
};

// --- pad ---

constexpr std::size_t kPadSamples = 246960;  // 5.6 s: each chord fades under the next
constexpr float kPadHoldSeconds = 4.0f;
// By the end of the pad's 5.6 s the fade is down to exp(-4), about 0.018, so cutting the note off
// there is hardly heard.
constexpr float kPadFadeRate = 2.5f;
// The channels are tuned slightly apart to widen the sound: a 440 Hz note plays at 439.34 Hz on
// the left and 440.66 Hz on the right.
constexpr float kPadDetuneLeft = 0.9985f;
constexpr float kPadDetuneRight = 1.0015f;

PadNote RenderPadNote(const MusicRecipe& recipe, float note)
{
    const float attackSeconds = recipe.padKind == 4 ? 1.4f : 0.9f;
    const float hz = effect::NoteFrequency(note);
    const float stepLeft = kTwoPi * hz * kPadDetuneLeft / kMusicSampleRate;
    const float stepRight = kTwoPi * hz * kPadDetuneRight / kMusicSampleRate;
    float phaseLeft = 0.0f;
    float phaseRight = 0.0f;
    PadNote pad;
    pad.left.resize(kPadSamples);
    pad.right.resize(kPadSamples);
    for (std::size_t j = 0; j < kPadSamples; ++j) {
        const float t = static_cast<float>(j) / kMusicSampleRate;
        const float fade = t < kPadHoldSeconds ? 1.0f : std::exp(-kPadFadeRate * (t - kPadHoldSeconds));
        // A linear rise times the fade. With a 0.9 s attack the level is 0.5 at 0.45 s, full from
        // 0.9 s to 4 s, and then falls while the next chord rises.
        const float level = std::min(t / attackSeconds, 1.0f) * fade;
        phaseLeft += stepLeft;
        phaseRight += stepRight;
        pad.left[j] = PadWaveform(recipe.padKind, phaseLeft, t) * level * recipe.padGain;
        pad.right[j] = PadWaveform(recipe.padKind, phaseRight, t) * level * recipe.padGain;
    }
    return pad;
}

void MixPad(const MusicRecipe& recipe, const std::vector<float>& chord, std::size_t firstSample,
            RenderedNotes& rendered, TrackMix& mix)
{
    for (float note : chord) {
        // A negative note is a gap in the chord and sounds nothing; the arpeggio treats it the
        // same way.
        if (note < 0.0f)
            continue;
        auto found = rendered.pads.find(note);
        if (found == rendered.pads.end())
            found = rendered.pads.emplace(note, RenderPadNote(recipe, note)).first;
        const PadNote& pad = found->second;
        // The note runs 1.6 s past its bar, so near the end it is cut to the room left in the
        // buffer. The subtraction is unsigned: firstSample must not exceed kBiomeWorkingSamples.
        const std::size_t count = std::min(kPadSamples, kBiomeWorkingSamples - firstSample);
        for (std::size_t j = 0; j < count; ++j) {
            mix.dryLeft[firstSample + j] += pad.left[j];
            mix.dryRight[firstSample + j] += pad.right[j];
        }
    }
}

// --- bass ---

constexpr float kBassHighestNote = 45.0f;  // A2

// Takes the chord's first note, so the chord must not be empty; the caller checks that. The note
// drops by octaves until it is at most 45: 60 goes to 48 and then 36. One rendering serves both
// strokes of the bar, 2 s apart.
void MixBass(const MusicRecipe& recipe, const std::vector<float>& chord, float barSeconds, TrackMix& mix)
{
    float note = chord.front();
    while (note > kBassHighestNote)
        note -= 12.0f;
    const std::vector<float> bass = RenderBassNote(effect::NoteFrequency(note));
    for (float time : {barSeconds, barSeconds + 2.0f})
        MixPanned(bass, time, recipe.bassGain, 0.0f, mix.dryLeft, mix.dryRight);
}

// --- arpeggio ---

constexpr std::array<std::size_t, 8> kArpeggioPattern = {0, 1, 2, 3, 2, 1, 2, 3};
constexpr float kArpeggioPan = 0.35f;
constexpr float kArpeggioSendShare = 0.6f;

void MixArpeggio(const MusicRecipe& recipe, const std::vector<float>& chord, float barSeconds,
                 RenderedNotes& rendered, TrackMix& mix)
{
    // Steps in a bar, rounded to the nearest whole number: a pluckStep of half a beat lasts 0.25 s
    // and gives 16.
    const int count = static_cast<int>(kBarSeconds / (recipe.pluckStep * kBeatSeconds) + 0.5f);
    for (int i = 0; i < count; ++i) {
        // The pattern assumes four notes and wraps for smaller chords: three notes are played as 0
        // 1 2 0 2 1 2 0. An empty chord would divide by zero, so the caller leaves it out.
        const std::size_t k = kArpeggioPattern[static_cast<std::size_t>(i) % kArpeggioPattern.size()] % chord.size();
        if (chord[k] < 0.0f)
            continue;
        const float note = chord[k] + recipe.pluckTranspose;
        // Sides alternate by step number, and a skipped note still uses up its step, so gaps shift
        // neither the timing nor the panning of what follows.
        const float pan = i % 2 == 0 ? -kArpeggioPan : kArpeggioPan;
        auto found = rendered.plucks.find(note);
        if (found == rendered.plucks.end())
            found = rendered.plucks.emplace(note, RenderPluckNote(recipe.pluckKind, effect::NoteFrequency(note))).first;
        const std::vector<float>& pluck = found->second;
        const float time = barSeconds + static_cast<float>(i) * recipe.pluckStep * kBeatSeconds;
        MixPanned(pluck, time, recipe.pluckGain, pan, mix.dryLeft, mix.dryRight);
        MixPanned(pluck, time, recipe.pluckGain * kArpeggioSendShare, pan, mix.sendLeft, mix.sendRight);
    }
}

// --- drums ---

// One hit of a half-bar pattern: seconds after the half bar, share of the drum gain, pan.
struct DrumHitPlan {
    bool accent;
    float offsetSeconds;
    float gainShare;
    float pan;
};

// Covers half a bar, 2 s, and is played twice unless firstHalfOnly is set. Entries of hits from
// hitCount on are zero filler and are not played.
struct DrumPattern {
    std::array<DrumHitPlan, 5> hits;
    std::size_t hitCount;
    bool firstHalfOnly;
};

// Kind 5 strikes once a bar. Kind 2 strikes at 0, 1.25, 2 and 3.25 s of the bar. Kind 4 falls
// midway between the half-second beats, and every other kind gets the five-hit pattern.
DrumPattern DrumPatternOf(std::uint8_t kind)
{
    switch (kind) {
    case 5: return {{{{true, 0.0f, 1.0f, 0.0f}}}, 1, true};
    case 2: return {{{{true, 0.0f, 1.0f, -0.1f}, {true, 1.25f, 0.6f, 0.1f}}}, 2, false};
    case 4:
        return {{{{false, 0.25f, 1.0f, 0.3f}, {false, 0.75f, 1.0f, 0.3f}, {false, 1.25f, 1.0f, 0.3f},
                  {false, 1.75f, 1.0f, 0.3f}}},
                4, false};
    default:
        return {{{{true, 0.0f, 1.0f, -0.15f}, {false, 0.75f, 0.6f, 0.2f}, {true, 1.0f, 0.8f, -0.15f},
                  {false, 1.5f, 0.6f, 0.2f}, {false, 1.75f, 0.4f, 0.2f}}},
                5, false};
    }
}

void MixDrums(const MusicRecipe& recipe, float barSeconds, std::uint32_t& noiseState, TrackMix& mix)
{
    const DrumPattern pattern = DrumPatternOf(recipe.drumKind);
    for (int half = 0; half < 2; ++half) {
        if (half == 1 && pattern.firstHalfOnly)
            break;
        const float halfBarSeconds = barSeconds + 2.0f * static_cast<float>(half);
        for (std::size_t h = 0; h < pattern.hitCount; ++h) {
            const DrumHitPlan& plan = pattern.hits[h];
            // Rendered anew for each hit and not cached like pads and plucks, because the noise
            // state goes into it.
            const std::vector<float> hit = RenderDrumHit(recipe.drumKind, plan.accent, noiseState);
            MixPanned(hit, halfBarSeconds + plan.offsetSeconds, plan.gainShare * recipe.drumGain, plan.pan, mix.dryLeft,
                      mix.dryRight);
        }
    }
}

// --- melody ---

constexpr float kMelodySwayDepth = 0.15f;
constexpr float kMelodySwayPerBeat = 0.4f;
constexpr float kMelodyLegato = 0.95f;  // notes end a little before the next one
constexpr float kMelodySendShare = 0.8f;

// Runs once for the whole track: event times count from the track's start, not from a bar.
void MixMelody(const MusicRecipe& recipe, std::uint32_t& noiseState, TrackMix& mix)
{
    for (const NoteEvent& event : ParseMelody(recipe.melody)) {
        const float pan = kMelodySwayDepth * SineLookup(event.startBeats * kMelodySwayPerBeat);
        // A one-beat note sounds for 0.475 s of its 0.5 s.
        const float lengthSeconds = event.lengthBeats * kBeatSeconds * kMelodyLegato;
        const float hz = effect::NoteFrequency(event.note + recipe.leadTranspose);
        const std::vector<float> note = RenderLeadNote(recipe.leadKind, hz, lengthSeconds, noiseState);
        const float time = event.startBeats * kBeatSeconds;
        MixPanned(note, time, recipe.leadGain, pan, mix.dryLeft, mix.dryRight);
        MixPanned(note, time, recipe.leadGain * kMelodySendShare, pan, mix.sendLeft, mix.sendRight);
    }
}

// The send must be at least as long as the dry channel, since wet is read up to dry's length; the
// caller gives all four buffers the same size.
void AddReverbReturn(const std::vector<float>& send, int channel, float reverbMix, std::vector<float>& dry)
{
    const std::vector<float> wet = ApplyReverb(send, channel);
    for (std::size_t i = 0; i < dry.size(); ++i)
        dry[i] += wet[i] * reverbMix;
}

// --- output ---

constexpr double kTargetRms = 0.11;
constexpr float kClipKnee = 0.7f;
constexpr float kClipRange = 0.25f;
constexpr float kClipDrive = 4.0f;

// Up to 0.7 the sample passes unchanged; above that it bends towards 0.95, so 1.0 becomes about
// 0.908. Range times drive is 1, which gives the curve the same slope on both sides of the knee
// and avoids a kink.
std::int16_t SoftClippedSample(float gain, float sample)
{
    const float x = gain * sample;
    float a = std::fabs(x);
    if (a > kClipKnee)
        a = kClipKnee + kClipRange * std::tanh(kClipDrive * (a - kClipKnee));
    const float y = std::clamp(std::copysign(a, x), -1.0f, 1.0f);
    return static_cast<std::int16_t>(y * 32767.0f);
}

}  // namespace

// Two one-pole filters in a row, the second fed with the first's new value. With c about 0.723, a
// step from 0 to 1 gives about 0.522 on the first sample. The state starts at zero in each call,
// so a channel must be passed whole, not in pieces.
void LowPassBiomeChannel(std::span<float> channel)
{
    const float c = 1.0f - std::exp(-1.2822827f);  // 2 pi 9000 / 44100
    float z1 = 0.0f;
    float z2 = 0.0f;
    for (float& x : channel) {
        z1 += (x - z1) * c;
        z2 += (z1 - z2) * c;
        x = z2;
    }
}

// Adds what rings on past the loop's end to its beginning, so the sound carries over the seam when
// the loop repeats. With 13 samples, a loop of 10 and a tail of 5, three samples are left: 10 to
// 12 are added to 0 to 2.
void FoldLoopTail(std::span<float> channel, std::size_t loopSamples, std::size_t tailSamples)
{
    // The size is compared before subtracting because an unsigned difference would wrap to a huge
    // count for a channel shorter than the loop.
    const std::size_t count = std::min(tailSamples, channel.size() > loopSamples ? channel.size() - loopSamples : 0);
    for (std::size_t i = 0; i < count && i < loopSamples; ++i)
        channel[i] += channel[loopSamples + i];
}

void WriteNormalizedLoop(std::span<const float> left, std::span<const float> right, std::size_t loopSamples,
                         SoundBuffer& buffer)
{
    const std::size_t frames = std::min({loopSamples, left.size(), right.size()});
    double sum = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double l = left[i];
        const double r = right[i];
        sum += l * l + r * r;
    }
    // Measured over both channels together, so that one gain serves both and the stereo balance
    // stays. An rms of 0.055 gives a gain of 2.
    const double rms = frames == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(2 * frames));
    // The tiny addend prevents a division by zero; a silent mix gets a huge gain but stays zero.
    const float gain = static_cast<float>(kTargetRms / (rms + 1e-9));
    buffer.sampleRate = kSampleRateHz;
    buffer.channels = 2;
    buffer.samples.resize(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        buffer.samples[2 * i] = SoftClippedSample(gain, left[i]);
        buffer.samples[2 * i + 1] = SoftClippedSample(gain, right[i]);
    }
}

// Returns false for a track without a recipe or when stopped; in both cases buffer is untouched,
// because it is written only at the very end. The stop flag is looked at before each bar, so once
// the last bar has begun the track is finished.
bool SynthesizeBiomeTrack(std::uint8_t track, SoundBuffer& buffer, const std::atomic<bool>& stop)
{
    const MusicRecipe* recipe = FindMusicRecipe(track);
    if (recipe == nullptr)
        return false;
    std::uint32_t noiseState = static_cast<std::uint32_t>(track) * kTrackNoiseStep + kTrackNoiseBase;

    TrackMix mix;
    mix.dryLeft.assign(kBiomeWorkingSamples, 0.0f);
    mix.dryRight.assign(kBiomeWorkingSamples, 0.0f);
    mix.sendLeft.assign(kBiomeWorkingSamples, 0.0f);
    mix.sendRight.assign(kBiomeWorkingSamples, 0.0f);

    RenderedNotes rendered;
    for (std::size_t bar = 0; bar < kRecipeBars; ++bar) {
        if (stop)
            return false;
        const float barSeconds = kBarSeconds * static_cast<float>(bar);
        const std::vector<float> chord = ParseChord(recipe->chords[bar]);
        MixPad(*recipe, chord, kBarSamples * bar, rendered, mix);
        if (recipe->bassOn != 0 && !chord.empty())
            MixBass(*recipe, chord, barSeconds, mix);
        if (recipe->pluckKind != 0 && !chord.empty())
            MixArpeggio(*recipe, chord, barSeconds, rendered, mix);
        if (recipe->drumKind != 0)
            MixDrums(*recipe, barSeconds, noiseState, mix);
    }
    // The bar loop was the last user of the cached notes, and each pad note holds about 2 MB of
    // samples.
    rendered = {};
    MixMelody(*recipe, noiseState, mix);

    AddReverbReturn(mix.sendLeft, 0, recipe->reverbMix, mix.dryLeft);
    mix.sendLeft = {};
    AddReverbReturn(mix.sendRight, 1, recipe->reverbMix, mix.dryRight);
    mix.sendRight = {};

    for (std::vector<float>* channel : {&mix.dryLeft, &mix.dryRight}) {
        // Filtered before folding, so the tail passes through the filter as the continuation of
        // the loop's end.
        LowPassBiomeChannel(*channel);
        FoldLoopTail(*channel, kBiomeLoopSamples, kBiomeTailSamples);
    }
    WriteNormalizedLoop(mix.dryLeft, mix.dryRight, kBiomeLoopSamples, buffer);
    return true;
}

}  // namespace audio
