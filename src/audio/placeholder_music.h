#pragma once

#include <cstdint>

#include "audio/sound_types.h"

// The quick placeholder of every music track: a 16-second stereo loop from a closed formula per
// track (a few sine voices, mostly four chords of 4 s, a short figure and for some tracks noise
// or percussion), ready at start-up so every track has something to play from the first frame.
namespace audio {

inline constexpr std::uint32_t kPlaceholderFrames = 705600;  // 16 s at 44,100 Hz

// Tracks 1-16: the track's loop, 44,100 Hz, 2 channels, 705,600 frames. Track 0: no samples.
// Above 16: 16 s of silence. The same track comes out the same on every call.
SoundBuffer SynthesizePlaceholderTrack(std::uint8_t track);

}  // namespace audio
