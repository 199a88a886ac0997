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

// Kind of dungeon; the generator sites sunken ones only at low sites and in trenches.
enum DungeonStyle : std::uint8_t {
    kDungeonStyleCrypt = 0,
    kDungeonStyleMine = 1,
    kDungeonStyleSunken = 2,
};

// How much of a dungeon holds water.
enum DungeonFlood : std::uint8_t {
    kDungeonFloodNone = 0,
    kDungeonFloodArena = 1,
    kDungeonFloodAll = 2,
};

// The nine blocks a dungeon is built of; a new record holds air everywhere (the
// dungeon file's reader fills in cobblestone walls and lantern lights).
struct DungeonTheme {
    BlockId wall = 0;
    BlockId wallAlt = 0;
    BlockId floor = 0;
    BlockId ceiling = 0;
    BlockId pillar = 0;
    BlockId light = 0;
    BlockId accent = 0;
    BlockId ore = 0;
    BlockId oreAlt = 0;
};

inline constexpr float kDungeonBandEndKm = 1000000000.0f;

// One dungeon kind of the dungeon files. The colossal definitions begin with one,
// so the defaults here are theirs too.
struct DungeonDefinition {
    std::string id;
    std::string name;
    std::string faction;       // horde id; empty: no enemies
    std::string boss;          // creature id of the arena's guard; empty: no boss
    std::uint64_t biomes = 0;  // bit b: may be sited in biome id b
    float kmMin = 0.0f;        // distance band [kmMin, kmMax) from the spawn
    float kmMax = kDungeonBandEndKm;
    std::int32_t level = 1;    // 1..500
    std::int32_t floors = 1;   // 1..5
    std::int32_t rooms = 6;    // 2..14
    std::int32_t weight = 10;  // 0..1000; 0 is never chosen
    DungeonStyle style = kDungeonStyleCrypt;
    DungeonFlood flood = kDungeonFloodNone;
    std::int32_t y = 0;        // 0, or the highest top-floor height 8..60
    DungeonTheme theme;
};

// The process-wide prefab structure catalogue. No structures are loaded at this
// layer, so it is empty: no city, village or lone structure is placed from it.
const std::vector<StructureDefinition>& StructureCatalogue();

// The process-wide dungeon definitions; empty at this layer, so no dungeon is sited.
const std::vector<DungeonDefinition>& DungeonDefinitions();
