#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The full biome tracks: a 32-second stereo loop of eight chord bars with pad, bass, arpeggio,
// drums and a 64-beat melody, a send reverb, a gentle low-pass, the tail folded onto the start
// so the loop has no seam, and loudness set to one level for every track. Made on the
// background music task; pure apart from the buffer it fills.
namespace audio {

struct SoundBuffer;

inline constexpr std::size_t kBiomeLoopSamples = 1411200;        // 32 s per channel
inline constexpr std::size_t kBiomeTailSamples = 5 * 44100;      // releases and reverb past the loop
inline constexpr std::size_t kBiomeWorkingSamples = 1631700;     // 37 s of working buffer

// Builds `track` into `buffer` (44,100 Hz, 2 channels, 2,822,400 interleaved samples) and
// returns true; returns false at once, leaving the buffer as it is, for a track without a recipe.
bool SynthesizeBiomeTrack(std::uint8_t track, SoundBuffer& buffer, const std::atomic<bool>& stop);

// The stages after the mix, each over one channel's float buffer.

// Two one-pole low-passes in series at 9,000 Hz.
void LowPassBiomeChannel(std::span<float> channel);

// Adds the `tailSamples` after the first `loopSamples` onto the start of the loop.
void FoldLoopTail(std::span<float> channel, std::size_t loopSamples, std::size_t tailSamples);

// Scales the first `loopSamples` of both channels to an RMS of 0.11, passes them through a soft
// clipper that stays below 0.95 of full scale, and stores them interleaved, left first, into
// `buffer` at 44,100 Hz and 2 channels.
void WriteNormalizedLoop(std::span<const float> left, std::span<const float> right, std::size_t loopSamples,
                         SoundBuffer& buffer);

}  // namespace audio
