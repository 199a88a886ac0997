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
inline constexpr std::uint8_t kStructureVoxelDoorMarker = 250;
inline constexpr std::uint8_t kStructureVoxelInterior = 254;
inline constexpr std::uint8_t kStructureVoxelNothing = 255;

// Which way a point or spot looks: 0 +z, 1 +x, 2 -z, 3 -x.
using StructureFacing = std::uint8_t;

// Front and side (along the wall) vectors of each facing, as (x, z).
struct FacingVectors {
    std::int32_t frontX, frontZ, sideX, sideZ;
};
inline constexpr FacingVectors kFacingVectors[4] = {
    {0, 1, 1, 0}, {1, 0, 0, -1}, {0, -1, -1, 0}, {-1, 0, 0, 1}};

// Where the way out from one door marker leaves the interior, in model columns.
struct StructureDoor {
    std::int32_t innerX = 0;
    std::int32_t innerZ = 0;
    std::int32_t outerX = 0;
    std::int32_t outerZ = 0;
};

struct StructureMarker {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
};

// One prefab structure: its cleaned model, doors and decoration spots. The loader of
// the structure files fills a list of these once; planners keep pointers into it.
struct StructureDefinition {
    std::string id;
    std::string name;  // display name; the id when the file names none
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
    std::vector<StructureMarker> markers;  // the door markers, z outermost, then y, then x
    std::vector<StructureDoor> doors;      // one per marker, same order
    std::vector<StructurePoint> points;    // the file's points, then the automatic spots
};

using PrefabStructure = StructureDefinition;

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

// The generator's fallback catalogue when no list is handed in: empty, since the
// structure files are read above this layer (the process-wide prefab list is handed
// to every generator through `structureCatalogue`).
const std::vector<StructureDefinition>& StructureCatalogue();

// The process-wide dungeon definitions; empty at this layer, so no dungeon is sited.
const std::vector<DungeonDefinition>& DungeonDefinitions();
