// Plays creature sounds at a point of the world through the audio engine, for the creature
// steps, blows, projectiles, critters and boss reactions.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

namespace creatures {

// A creature sound (an audio::SoundId) at a world point, still; played through the audio
// engine with the volume of its group.
void PlayCreatureSound(std::uint16_t sound, const Vector3& at, float volume, float pitch, float referenceDistance,
                       float maximumDistance);

}  // namespace creatures
