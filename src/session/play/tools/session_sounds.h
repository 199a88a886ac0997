// Sounds the session asks for the same way from several places, onto the frame's sound list
// (none: silent).
#pragma once

#include <cstdint>

#include "core/vector_math.h"

namespace audio {
struct SoundRequests;
}  // namespace audio

// The splash of a bucket filled or emptied, at the centre of the block.
void PlayBucketSound(audio::SoundRequests* sounds, std::int32_t x, std::int32_t y, std::int32_t z);

// A sound of the player's own doing, heard from where the player stands, out to 40 blocks.
void PlaySoundAtPlayer(audio::SoundRequests* sounds, const Vector3& player, std::uint16_t sound, float volume,
                       float pitch);
