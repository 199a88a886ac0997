#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "audio/sound_types.h"

// The subset of RIFF/WAVE the game reads: 8- and 16-bit PCM and 32-bit float, one or two
// channels, any non-zero rate, converted to signed 16-bit samples.
namespace audio {

// No sound file larger than this is read; a larger one is refused like any unusable file.
inline constexpr std::uint64_t kWavFileCapBytes = 64ull * 1024ull * 1024ull;
// Shorter than this cannot hold the RIFF header and one chunk header.
inline constexpr std::uint64_t kWavMinimumBytes = 20;

// Decodes the bytes of a whole WAV file into `buffer`; false for anything it does not read.
// On false the samples are empty; rate and channels may hold what the header said.
bool DecodeWav(std::span<const std::uint8_t> bytes, SoundBuffer& buffer);

// Reads one WAV file (UTF-8 path, through the file layer) under kWavFileCapBytes.
bool LoadWavFile(const std::string& path, SoundBuffer& buffer);

// Reads `relativePath` below the data folder (joined with '/'; the exact name first, then a
// case-insensitive match in the same folder). False at once when either is empty.
bool LoadGameWav(const std::string& dataFolder, std::string_view relativePath, SoundBuffer& buffer);

}  // namespace audio
