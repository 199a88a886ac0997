// Where a creature lives: the five fields of the `spawn` section of its definition
// that the spawn test reads. The creature definitions take this record over when they
// are read; the village and hunting boards and the spawning ask the same test.
#pragma once

#include <cstdint>

struct SpawnRule {
    std::uint64_t biomes = 0;  // bit i: biome id i allowed
    float temperatureMin = -1.0f;
    float temperatureMax = 1.0f;
    float humidityMin = -1.0f;
    float humidityMax = 1.0f;
};

// True when either biome id is allowed (ids of 64 or more never are) and the
// temperature and humidity lie in their ranges, both ends included.
constexpr bool MatchesMaskAndRange(const SpawnRule& rule, std::uint32_t biomeA, std::uint32_t biomeB,
                                   float temperature, float humidity)
{
    const bool biome = (biomeA < 64 && ((rule.biomes >> biomeA) & 1u) != 0) ||
                       (biomeB < 64 && ((rule.biomes >> biomeB) & 1u) != 0);
    return biome && rule.temperatureMin <= temperature && temperature <= rule.temperatureMax &&
           rule.humidityMin <= humidity && humidity <= rule.humidityMax;
}
