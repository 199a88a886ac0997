/*
 * Mixes mono notes into stereo buffers and turns a finished mono send into its reverb tail.
 * MixPanned adds to what the buffers already hold, so notes may overlap and come in any order.
 * ApplyReverb keeps no state between calls: each one starts with zeroed delay lines, so a send has
 * to be passed whole, not in blocks.
 */
#include "audio/music_mixing.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "audio/music_signal.h"
#include "core/vector_math.h"

namespace audio {
namespace {

// sqrt(2) rounded down a little, so a centred note is just under unit power per channel.
constexpr float kPanLawGain = 1.41f;

// Delay lengths in samples of the four combs and two allpasses, per channel. The combs hold
// twice their table length, which lengthens the room.
struct ReverbTuning {
    std::array<std::size_t, 4> combs;
    std::array<std::size_t, 2> allpasses;
};
// The second row is 23 samples longer in every entry, and the doubling of the combs makes that 46
// there.
constexpr std::array<ReverbTuning, 2> kReverbTunings = {{
    {{1557, 1617, 1491, 1422}, {556, 441}},
    {{1580, 1640, 1514, 1445}, {579, 464}},
}};
constexpr float kCombDamping = 0.8f;  // share of the new echo in the damping state
constexpr float kCombDampingKeep = 0.2f;
constexpr float kCombFeedback = 0.82f;
constexpr float kCombOutputGain = 0.25f;
constexpr float kAllpassFeedback = 0.5f;

}  // namespace

void MixPanned(std::span<const float> source, float timeSeconds, float gain, float pan, std::span<float> left,
               std::span<float> right)
{
    const float startSample = timeSeconds * kMusicSampleRate;
    const std::uint64_t start = startSample > 0.0f ? static_cast<std::uint64_t>(startSample) : 0;
    // Maps pan -1..+1 to 0..pi/2: at 0 the angle is pi/4, and each side gets 0.7071 * 1.41 = 0.997
    // of `gain`.
    const float theta = (pan + 1.0f) * kPi * 0.25f;
    const float gainLeft = std::cos(theta) * gain * kPanLawGain;
    const float gainRight = SineLookup(theta) * gain * kPanLawGain;
    const std::size_t end = std::min(left.size(), right.size());
    // Must precede the unsigned `end - start`, which would wrap for a late note.
    if (start >= end)
        return;
    const std::size_t count = std::min<std::size_t>(source.size(), end - start);
    float* l = left.data() + start;
    float* r = right.data() + start;
    for (std::size_t i = 0; i < count; ++i) {
        l[i] += gainLeft * source[i];
        r[i] += gainRight * source[i];
    }
}

std::vector<float> ApplyReverb(std::span<const float> input, int channel)
{
    const ReverbTuning& tuning = kReverbTunings[channel == 1 ? 1 : 0];
    // As long as the input, so echoes ringing past its end are cut; silence appended to the input
    // keeps them.
    std::vector<float> output(input.size(), 0.0f);
    for (std::size_t comb : tuning.combs) {
        const std::size_t length = 2 * comb;
        std::vector<float> delay(length, 0.0f);
        std::size_t p = 0;
        float damped = 0.0f;
        for (std::size_t i = 0; i < input.size(); ++i) {
            const float y = delay[p];
            // A one-pole low-pass in the feedback path, so highs die away faster than lows.
            damped = y * kCombDamping + damped * kCombDampingKeep;
            delay[p] = damped * kCombFeedback + input[i];
            if (++p == length)
                p = 0;
            output[i] += y * kCombOutputGain;
        }
    }
    for (std::size_t length : tuning.allpasses) {
        std::vector<float> delay(length, 0.0f);
        std::size_t p = 0;
        for (float& sample : output) {
            const float b = delay[p];
            const float x = sample;
            delay[p] = b * kAllpassFeedback + x;
            if (++p == length)
                p = 0;
            // The input passes at once with its sign inverted; the delayed part follows `length`
            // samples later.
            sample = b - x;
        }
    }
    return output;
}

}  // namespace audio
