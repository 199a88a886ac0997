// Sounds the session plays the same way from several places.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

// The splash of a bucket filled or emptied, at the centre of the block.
void PlayBucketSound(std::int32_t x, std::int32_t y, std::int32_t z);

// A sound of the player's own doing, heard from where the player stands, out to 40 blocks.
void PlaySoundAtPlayer(const Vector3& player, std::uint16_t sound, float volume, float pitch);
