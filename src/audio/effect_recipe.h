#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "audio/effect_synthesis.h"

// How a recipe is stored: a sample count and a function that evaluates one sample at time t
// from the state of its call. The recipe files fill one table per id range; the frame walks
// the samples.
namespace audio {

// Everything a recipe may keep from one sample to the next, fresh (zero, noise at its seed)
// at the start of every call. Each recipe names which filters and phases it uses.
struct EffectVoice {
    effect::EffectNoise noise;
    std::array<effect::OnePoleLowPass, 4> lowPass{};
    std::array<effect::PhaseAccumulator, 2> phase{};
    float feedback = 0.0f;
};

using EffectSampleFunction = float (*)(EffectVoice& voice, float t);

struct EffectRecipe {
    std::uint32_t sampleCount;
    EffectSampleFunction sample;
};

// Ids 0-31: steps, weapons, combat, interface and weather.
std::span<const EffectRecipe> StepsWeaponsWeatherRecipes();
// Ids 32-51: creatures.
std::span<const EffectRecipe> CreatureRecipes();
// Ids 52-72: sea, vehicles, animals and the alarm bell.
std::span<const EffectRecipe> SeaVehicleAnimalRecipes();

// The recipe of `id`, or nullptr for an id of kSoundIdCount or more.
const EffectRecipe* FindEffectRecipe(std::uint16_t id);

}  // namespace audio
