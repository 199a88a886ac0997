#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "saves/world_info.h"

// What the session keeps of the unique monsters while it runs: the cosmic storm and its
// check, the crimson moon and the state last announced, the spawn roll's generator, the
// uniques roaming the world, the saved foes waiting for a player to come near, and the
// arenas whose boss was left hurt. The defeats and the rules live with the session's rules
// (SessionRuleState::uniques).

// The kinds of a saved foe.
inline constexpr std::uint8_t kKeptUnique = 1;
inline constexpr std::uint8_t kKeptIncursionBoss = 2;
inline constexpr std::uint8_t kKeptEscort = 3;

// A creature the session keeps across its saves: a unique that appeared or came back.
// A negative id names a horde unit.
struct RoamingUnique {
    std::int32_t entity = 0;
    std::string speciesId;
};

struct SessionUniques {
    bool cosmicStorm = false;
    float cosmicCheckSeconds = 0.0f;  // to the next storm check; the first step checks at once
    bool crimsonMoon = false;
    bool crimsonMoonShown = false;  // so a session that starts under the moon announces it
    std::uint32_t spawnRandom = 0;  // the spawn roll's state; 0 is replaced before use

    std::vector<RoamingUnique> roaming;
    // The foes the world was saved with, in their saved order, until each comes back.
    std::vector<KeptFoe> waitingFoes;
    float persistTimer = 0.0f;  // seconds gathered towards the next one-second pass
    // The dungeon arenas whose boss the players left hurt.
    std::vector<KeptArena> arenas;
};
