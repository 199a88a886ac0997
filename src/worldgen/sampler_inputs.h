// Everything a column sample depends on, so a table of samples or of levels taken from them
// can tell whether it was filled for the generator asking.
#pragma once

#include <cstdint>

#include "worldgen/world_generator.h"

// The sampler reads the noise of the seed, the spawn (through the distance rings), the
// terrain-height flag and the world-generation settings: two generators that agree on all of
// them sample every column alike.
struct SamplerInputs {
    std::int32_t seed = 0;
    std::int32_t spawnX = 0;
    std::int32_t spawnZ = 0;
    bool lowHeight = false;
    std::int32_t shape = 0;
    float edgeKm = 0.0f;
    float islandKm = 0.0f;
    std::int32_t flatHeight = 0;
    float zoneDistance = 0.0f;
    float reliefScale = 0.0f;
    float biomeSize = 0.0f;
    float temperatureShift = 0.0f;
    float humidityShift = 0.0f;

    bool operator==(const SamplerInputs&) const = default;

    // FNV-1a over every field, for the world's shared tables.
    std::uint64_t Fingerprint() const;
};

SamplerInputs SamplerInputsOf(const WorldGenerator& generator);
