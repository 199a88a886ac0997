// What the session keeps of the dungeon fights: the room starts and block changes of the frame,
// the running room and arena encounters, the progress marks saved with the world, the units
// carrying a skull key, and the timers of the reseal, the lost-key check and the secret scan.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "creatures/hordes/encounter_start.h"
#include "world/simulation_cells.h"
#include "worldgen/dungeon_plan.h"

// A progress mark: tag 0 or more is a room started and left half done (its next start gives no
// reward); the negative tags below are the dungeon's own marks.
inline constexpr std::int16_t kMarkCryptLooted = -1;
inline constexpr std::int16_t kMarkJailerRoomCleared = -2;
inline constexpr std::int16_t kMarkKeyDropped = -3;
inline constexpr std::int16_t kMarkGateOpened = -4;

struct DungeonMark {
    std::uint64_t planKey = 0;
    std::int16_t tag = 0;
    bool operator==(const DungeonMark&) const = default;
};

// One running room or arena fight.
struct DungeonEncounter {
    std::uint64_t planKey = 0;
    std::uint16_t room = 0;
    std::int32_t group = 0;  // the horde group of all its units
    std::uint8_t arena = 0;
    std::int32_t bossId = 0;  // the boss spawned as a creature; 0 when it came as a unit or there is none
    std::int32_t level = 1;
    std::string placeName;
    std::uint8_t noReward = 0;  // a restarted room: its kills give neither experience nor loot
    std::array<std::int32_t, 6> box{};  // minimum x, y, z, maximum x, y, z (max exclusive)
    float emptyTime = 0.0f;             // seconds nobody has been near the room
    std::uint32_t hordeSize = 0;        // living units right after the spawn
    std::uint32_t lastAlive = 0;
    float stragglerTime = 0.0f;
    std::uint8_t someoneAround = 0;
    std::string bossSpecies;  // arenas only
    std::uint8_t bossSeen = 0;
    std::uint8_t bossFallen = 0;
};

// A horde unit carrying an arena's skull key, with where it was last seen alive.
struct KeyCarrier {
    std::int32_t unit = 0;
    Vector3 centre;
    std::int32_t group = 0;
    std::uint64_t planKey = 0;
};

inline constexpr float kResealSeconds = 0.5f;
inline constexpr float kKeyCheckSeconds = 3.0f;
inline constexpr float kSecretScanSeconds = 1.0f;

// The sand the Hollow Dune Sea's roof drops round its boss, and the lake ice that opens under the
// Aurora lair's wolf, counted per structure while its fight runs.
struct ColossalCollapses {
    float duneTimer = 0.0f;
    std::uint64_t duneKey = 0;
    std::uint32_t duneCount = 0;  // at most 10 for one structure
    float iceTimer = 0.0f;
    std::uint64_t iceKey = 0;
    std::uint32_t iceOpened = 0;  // at most 160 for one structure
};

struct SessionDungeons {
    std::vector<EncounterStart> encounterStarts;  // emptied every frame before the runtime fills it
    std::vector<BlockChange> dungeonChanges;      // written by the dungeon logic this frame
    std::int32_t nextEncounterGroup = 1;          // never 0: after -1 it goes on at 1
    std::vector<DungeonMark> dungeonMarks;        // kept with the world as "dungeonsSpent"
    std::vector<DungeonEncounter> encounters;
    std::vector<KeyCarrier> keyCarriers;
    ColossalCollapses collapses;
    float resealTimer = 0.0f;
    float keyCheckTimer = 0.0f;
    float secretScanTimer = 0.0f;
    std::vector<std::shared_ptr<const DungeonPlan>> secretPlans;  // found by the last secret scan
    bool useItemWasHeld = false;  // the use_item button in the previous frame
    // A print of the done steps and marks the world record last took, so it is rebuilt only
    // when they change.
    std::uint64_t recordedProgress = ~0ull;
};
