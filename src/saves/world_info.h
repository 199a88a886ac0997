#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "saves/region_file.h"
#include "world/edit_lists.h"

// The world record kept in world.json: the seed and generator settings the
// terrain is made again from, the world's name and mode, and the small state
// of the world that is not stored in blocks.

// Generator versions: this program's, a world migrated from the older format,
// and an older world that still awaits migration.
inline constexpr std::int32_t kGeneratorVersionCurrent = 125;
inline constexpr std::int32_t kGeneratorVersionMigrated = 124;
inline constexpr std::int32_t kGeneratorVersionOld = 23;
inline constexpr unsigned kWorldJsonFormatVersion = 1;

struct UniqueSlain {
    std::string id;
    std::int32_t regionX = 0;
    std::int32_t regionZ = 0;
    std::uint32_t day = 0;
};

struct DungeonRooms {
    std::uint64_t key = 0;
    std::vector<std::uint16_t> rooms;
};

struct RestingCamp {
    std::uint64_t key = 0;
    float left = 0.0f;  // seconds, 0 < left <= 3600
};

struct KeptFoe {
    std::string id;
    std::uint8_t kind = 1;    // 1..3
    std::int32_t level = 1;   // 1..500
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float health = 1.0f;      // fraction 0.01..1
    float age = 0.0f;         // seconds 0..1,000,000
};

struct KeptArena {
    std::uint64_t key = 0;
    std::string boss;
    float health = 1.0f;  // fraction 0.01..1
    double since = 0.0;
};

struct VillageRepair {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::uint16_t block = 0;
    double time = 0.0;
};

struct WantedTown {
    std::uint64_t town = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float radius = 48.0f;  // 8..256
    double until = 0.0;
    std::uint64_t fine = 0;
    std::string name;
};

struct WorldInfo {
    std::string name;
    std::uint32_t seed = 0;
    std::string seedText;
    std::int32_t generatorVersion = 0;
    std::int32_t villageCells = 1;
    std::int32_t colossals = 22;
    std::int32_t colossalTidy = 1;
    float timeOfDay = 7.5f;
    double playSeconds = 0.0;
    std::string lastSaved;
    bool creative = false;
    std::uint32_t day = 0;
    std::vector<UniqueSlain> uniquesSlain;
    std::vector<DungeonRooms> dungeonsCleared;
    std::vector<DungeonRooms> dungeonsSpent;
    std::vector<RestingCamp> restingCamps;
    std::vector<KeptFoe> keptFoes;
    std::vector<KeptArena> keptArenas;
    std::string minDifficulty;
    std::string challenge;
    double dvEchoXp = 0.0;
    float dvEchoX = 0.0f;
    float dvEchoY = 0.0f;
    float dvEchoZ = 0.0f;
    std::vector<VillageRepair> villageRepairs;
    bool cheats = false;
    std::vector<std::string> operators;
    std::vector<WantedTown> wantedTowns;
};

// world.json of a world folder: 0 when there is none (no error), 1 when read
// (info replaced), 2 when it cannot be used (error set, info untouched).
int LoadWorldJson(const std::string& worldFolder, WorldInfo& info, std::string& error);

// Writes the changed region files, then world.json (both queued inside a
// deferred-writes scope). False with `error` set when either step failed; a
// failed region step leaves world.json as it was.
bool SaveWorldJson(const std::string& worldFolder, const WorldInfo& info, const EditLists& lists,
                   RegionSaveState& regions, std::string& error);

// The text of world.json for the record, with the given lastSaved and edit count.
std::string WorldJsonText(const WorldInfo& info, const std::string& lastSaved, std::uint64_t editCount);
