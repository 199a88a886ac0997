#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The ore veins that decide which ore the terrain generator puts into a stone cell.

inline constexpr std::size_t kOreBiomeFlagCount = 64;
// Only this many veins, in table order, can be picked.
inline constexpr std::size_t kPickableOreVeins = 64;

struct OreVein {
    std::uint8_t block = 0;
    float fromKm = 0.0f;           // included
    float toKm = 1000000000.0f;    // excluded
    std::int32_t yMin = 0;         // included
    std::int32_t yMax = 255;       // included
    std::int32_t weight = 1;
    std::array<std::uint8_t, kOreBiomeFlagCount> biomes{};  // biome ids in which the weight is multiplied
    float biomeFactor = 3.0f;
};

struct OreVeinSet {
    std::vector<OreVein> veins;
    std::int32_t emptyWeight = 0;  // relative chance of no ore
    std::int32_t top = 0;          // no ore above this y
};

// The built-in veins: coal and iron at every distance, 66 parts of no ore, nothing above y 80.
void DefaultOreVeins(OreVeinSet& set);

// The process-wide vein table, built on the first call from any thread and never rebuilt.
const OreVeinSet& GetOreVeins();

// The ore of one cell, or 0 for none. A biome of 64 or more counts as no biome.
std::uint8_t PickOreVein(const OreVeinSet& set, float distanceKm, std::int32_t y, std::uint8_t baseBiome,
                         std::uint32_t random, std::uint8_t zoneBiome);
