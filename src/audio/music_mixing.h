#pragma once

#include <span>
#include <vector>

// Placing rendered notes into stereo float buffers, and the reverb of the full tracks' sends.
namespace audio {

// Adds the mono `source` into `left` and `right` from `timeSeconds` on, with a constant-power
// pan (-1 full left, 0 centre, +1 full right). What would fall past the end is dropped.
void MixPanned(std::span<const float> source, float timeSeconds, float gain, float pan, std::span<float> left,
               std::span<float> right);

// The reverberated part only (no dry signal) of `input`: four damped combs in parallel, then
// two allpasses in series; channel 0 and 1 use slightly different delays so a pair of sends
// spreads across the stereo field.
std::vector<float> ApplyReverb(std::span<const float> input, int channel);

}  // namespace audio
