#pragma once

#include <cstdint>

#include "core/vector_math.h"

namespace creatures {

// A creature sound at a world point. The creatures play through the audio engine once it
// speaks; until then every sound is silent.
void PlayCreatureSound(std::uint16_t sound, const Vector3& at, float volume, float pitch, float referenceDistance,
                       float maximumDistance);

}  // namespace creatures
