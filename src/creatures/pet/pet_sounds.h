// The pet's voice, chosen by the words its species id contains.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/vector_math.h"

namespace creatures {

struct PetSound {
    std::uint16_t id = 0xFFFF;  // 0xFFFF: silent
    float volume = 0.0f;
    float pitch = 1.0f;
    float reference = 2.0f;
    float maximum = 25.0f;
};

PetSound PetBiteSound(std::string_view speciesId);
PetSound PetIdleSound(std::string_view speciesId);

// Plays at the point through the audio engine; a silent sound plays nothing.
void PlayPetSound(const PetSound& sound, const Vector3& at);

}  // namespace creatures
