#pragma once

#include <cstdint>

#include "worldgen/biomes.h"

// Sea level: water fills every lower open cell up to and including this y.
inline constexpr std::int32_t kSeaLevel = 64;
// The water level of a column without a river above sea level.
inline constexpr std::int32_t kNoWaterLevel = -1073741824;

// What the terrain is at one block column: surface, biomes, climate and blend weights.
struct ColumnSample {
    std::int32_t height = 0;          // surface y: the top solid block
    BiomeId baseBiome = biome::kPlains;  // 0..10
    BiomeId biome = biome::kPlains;      // zone biome 11..39, or the base biome
    float biomeWeight = 0.0f;         // weight of the zone biome; 0 when there is none
    float oasis = 0.0f;
    float voidness = 0.0f;            // above 0.5 the column is a hole
    float lava = 0.0f;                // above 0.5 lakes hold lava
    float temperature = 0.0f;         // -1..1
    float humidity = 0.0f;            // -1..1
    float mountain = 0.0f;
    float forest = 0.0f;
    float swamp = 0.0f;
    float water = 0.0f;               // river or lake strength
    std::int32_t waterLevel = kNoWaterLevel;  // river surface above sea level
    bool nearRiver = false;
    float savanna = 0.0f;
    float desert = 0.0f;
    float jungle = 0.0f;
    std::int32_t snowLine = 88;       // y from which the surface counts as snowy
    float trench = 0.0f;

    // The water surface of the column: its river level or sea level, whichever is higher.
    std::int32_t WaterSurface() const { return waterLevel > kSeaLevel ? waterLevel : kSeaLevel; }
};
