/*
 * Finds the recipe of an effect id and runs it once per sample, with one voice carrying filter,
 * phase and noise state from each sample to the next.
 */
#include "audio/effect_synthesis.h"

#include "audio/effect_recipe.h"

namespace audio {

const EffectRecipe* FindEffectRecipe(std::uint16_t id)
{
    for (const std::span<const EffectRecipe> range :
         {StepsWeaponsWeatherRecipes(), CreatureRecipes(), SeaVehicleAnimalRecipes()}) {
        if (id < range.size()) return &range[id];
        // Turns the id into an index for the next range: 40 misses the 32 entries of the first and
        // becomes 8.
        id = static_cast<std::uint16_t>(id - range.size());
    }
    return nullptr;
}

std::uint32_t EffectSampleCount(std::uint16_t id)
{
    const EffectRecipe* recipe = FindEffectRecipe(id);
    return recipe != nullptr ? recipe->sampleCount : 0;
}

// Every sample straight from the recipe through the output stage: nothing is normalised,
// faded or filtered afterwards.
SoundBuffer SynthesizeEffect(std::uint16_t id)
{
    SoundBuffer buffer;
    buffer.sampleRate = kSampleRateHz;
    buffer.channels = 1;
    const EffectRecipe* recipe = FindEffectRecipe(id);
    if (recipe == nullptr) return buffer;
    buffer.samples.assign(recipe->sampleCount, 0);
    // Created anew in each call, so no state leaks from one effect into another.
    EffectVoice voice;
    for (std::uint32_t n = 0; n < recipe->sampleCount; ++n)
        buffer.samples[n] = effect::EffectOutputSample(recipe->sample(voice, effect::EffectTime(n)));
    return buffer;
}

}  // namespace audio
