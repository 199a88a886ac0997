#pragma once

#include <string_view>

#include "audio/sound_types.h"

// Brings a loaded file to the layout of the voice that plays it: effect voices are mono,
// music voices stereo at 44,100 Hz. A file played in another layout would run at the wrong
// speed, so it is converted here, at load, or refused.
namespace audio {

// Music is resampled only from rates in this range; others are refused.
inline constexpr std::uint32_t kMusicMinimumRateHz = 8000;
inline constexpr std::uint32_t kMusicMaximumRateHz = 192000;
// The most samples a converted track may hold (the size of a 64 MiB file of 16-bit samples).
inline constexpr std::size_t kMusicMaximumSamples = 32u * 1024u * 1024u;

// Stereo becomes mono (the mean of left and right); the rate stays, the play calls correct it.
// False when nothing is left to play.
bool FitEffectLayout(SoundBuffer& buffer);

// Mono is doubled to stereo and any other rate resampled to 44,100 Hz (linear). False, with
// one log line naming `fileName`, when the rate cannot be converted or nothing is left.
bool FitMusicLayout(SoundBuffer& buffer, std::string_view fileName);

}  // namespace audio
