// The overall form of generated worlds, read from "world/generation.json" of the
// data folder: world shape, the distances that size it, relief, biome scale,
// climate shifts and the switches for caves and settlements.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::uint8_t kWorldShapeNormal = 0;
inline constexpr std::uint8_t kWorldShapeIsland = 1;
inline constexpr std::uint8_t kWorldShapeFlat = 2;

struct WorldGenSettings {
    std::uint8_t shape = kWorldShapeNormal;
    float edgeKm = 62.0f;
    float islandKm = 1.5f;
    std::int32_t flatHeight = 70;
    // Distances from the spawn are divided by it, so smaller values bring the far zones closer.
    float zoneDistance = 1.0f;
    float reliefScale = 1.0f;
    float biomeSize = 1.0f;
    float temperatureShift = 0.0f;
    float humidityShift = 0.0f;
    bool caves = true;
    bool villages = true;
    bool cities = true;
    bool roads = true;
    bool structures = true;
    bool dungeons = true;
    // Problem lines of the load, each starting with "world/generation.json".
    std::vector<std::string> problems;

    // Every setting that shapes the world at its default; islandKm and flatHeight only
    // matter for their own shapes and are not compared.
    bool IsDefault() const;
};

// Fills `settings` with the defaults and reads the data folder's "world/generation.json"
// over them. `dataFolder` empty means the folder found by FindDataFolder.
void LoadWorldGenSettings(WorldGenSettings& settings, const std::string& dataFolder = {});

// Reads the file at `path` over the values already in `settings`. A missing file changes
// nothing; a bad value keeps the current one with a problem line. True when no problem was added.
bool ParseWorldGenSettings(WorldGenSettings& settings, const std::string& path, std::vector<std::string>& problems);
