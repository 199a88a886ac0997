#pragma once

#include <cstdint>

#include "colossal/generation_inputs.h"
#include "content/world_gen_settings.h"
#include "support/shipped_world_content.h"
#include "worldgen/world_column_source.h"

// A chunk worker's generator of the shipped content for `seed`, with the hook set and the
// default world settings of its own, so the fingerprint tests do not read the global ones.
struct ShippedGenerator {
    WorldGenSettings settings;
    WorldColumnSource source;

    explicit ShippedGenerator(std::int32_t seed)
        : source(ShippedGenerationParams(seed), MakeGeneratorInputs(ShippedWorldContent()))
    {
        source.Generator().settingsOverride = &settings;
    }
    WorldGenerator& Generator() { return source.Generator(); }
};
