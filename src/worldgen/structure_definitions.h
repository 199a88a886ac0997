#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/block_ids.h"

// The content the settlement and dungeon planners read: prefab structure
// definitions and dungeon definitions. Their loaders live above the generator;
// a World hands them in through the generator's overrides, and without one the
// process-wide lists below are used.

// A marked point of a structure model (a door, a bed, a merchant counter...).
struct StructurePoint {
    std::string kind;  // the "tipo" text
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::uint8_t facing = 0;  // 0..3
};

inline constexpr std::uint8_t kStructureVoxelEmpty = 0;
inline constexpr std::uint8_t kStructureVoxelNothing = 255;

struct StructureDefinition {
    std::string id;
    std::string faction;
    std::uint32_t biomeMask = 0;  // one bit per biome id
    std::int32_t sizeX = 0;
    std::int32_t sizeY = 0;
    std::int32_t sizeZ = 0;
    std::int32_t floorY = 1;  // the model row that stands on the ground
    // One byte per cell at x + sizeX * (y + sizeY * z): 0 empty, 250..254 markers, 255 nothing.
    std::vector<std::uint8_t> voxels;
    std::int32_t weight = 8;
    bool villageOnly = false;
    std::int32_t maxUnevenness = 7;  // blocks of allowed ground unevenness
    bool shore = false;
    std::vector<StructurePoint> points;
};

inline constexpr int kDungeonStyleCrypt = 0;
inline constexpr int kDungeonStyleMine = 1;
inline constexpr int kDungeonStyleSunken = 2;

// The nine blocks a dungeon is built of.
struct DungeonTheme {
    BlockId wall = blocks::kCobblestone;
    BlockId wallAlt = blocks::kCobblestone;
    BlockId floor = blocks::kCobblestone;
    BlockId ceiling = blocks::kCobblestone;
    BlockId pillar = blocks::kCobblestone;
    BlockId light = blocks::kLantern;
    BlockId accent = 0;
    BlockId ore = 0;
    BlockId oreAlt = 0;
};

struct DungeonDefinition {
    std::uint64_t biomeMask = 0;  // one bit per biome id
    float minKm = 0.0f;           // distance band [minKm, maxKm) from the start
    float maxKm = 0.0f;
    std::int32_t weight = 10;
    std::uint8_t style = kDungeonStyleCrypt;
    std::uint8_t flood = 0;  // 0 none, 1 arena, 2 all
    DungeonTheme theme;
};

// The process-wide prefab structure catalogue. No structures are loaded at this
// layer, so it is empty: no city, village or lone structure is placed from it.
const std::vector<StructureDefinition>& StructureCatalogue();

// The process-wide dungeon definitions; empty at this layer, so no dungeon is sited.
const std::vector<DungeonDefinition>& DungeonDefinitions();
