// The pet's voice, chosen by the words its species id contains.
#pragma once

#include <cstdint>
#include <string_view>

namespace creatures {

struct PetSound {
    std::uint16_t id = 0xFFFF;  // 0xFFFF: silent, an id the audio engine ignores
    float volume = 0.0f;
    float pitch = 1.0f;
    float reference = 2.0f;
    float maximum = 25.0f;
};

PetSound PetBiteSound(std::string_view speciesId);
PetSound PetIdleSound(std::string_view speciesId);

}  // namespace creatures
