// The ore veins that decide which ore the terrain generator puts into a stone cell,
// built in or read from "world/ores.json" of the data folder.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/block_ids.h"

inline constexpr std::size_t kOreBiomeFlagCount = 64;
// Only this many veins, in table order, can be picked; a file with more is loaded whole
// (the others still take their share of the draw, as no ore) with a problem line.
inline constexpr std::size_t kPickableOreVeins = 64;

struct OreVein {
    BlockId block = 0;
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

// Reads an ores file over `set`. A missing file changes nothing; an unreadable or
// unparsable one, or one without a usable vein list, keeps the current veins. Every
// problem line begins with "world/ores.json". True when no problem was added.
bool LoadOreVeins(OreVeinSet& set, const std::string& path, std::vector<std::string>& problems);

// The built-in veins, for a generator handed no table.
const OreVeinSet& BuiltInOreVeins();

// The built-in veins with the data folder's "world/ores.json" over them. Its problems are not
// kept: the session's data load lists them from its own read of the file.
void LoadDataFolderOreVeins(OreVeinSet& set, const std::string& dataFolder);

// The ore of one cell, or 0 for none. A biome of 64 or more counts as no biome.
BlockId PickOreVein(const OreVeinSet& set, float distanceKm, std::int32_t y, std::uint8_t baseBiome,
                    std::uint32_t random, std::uint8_t zoneBiome);
