// The play-time state of the dungeons round the players: the plans being followed, which rooms
// were entered (barred) and cleared, which steps of every dungeon or colossal structure are done
// for good, the keys handed out, and the traps' state. The session owns one per play session
// and uses it from the main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "dungeons/runtime/dungeon_trap_state.h"
#include "worldgen/dungeon_plan.h"

// The plan of one dungeon and a state per room: the low byte `entered` (its doors were barred),
// the high byte `cleared` (won, or its step is done). A done room is 0x0101.
struct TrackedDungeon {
    std::shared_ptr<const DungeonPlan> plan;  // empty in an entry created but not yet filled
    std::vector<std::uint16_t> roomStates;
};

inline constexpr std::uint16_t kKeyHandedOutNote = 0xFFFE;

// One of the session's saved dungeon notes: a room index, or kKeyHandedOutNote.
struct DungeonKeyNote {
    std::uint64_t siteKey = 0;
    std::uint16_t value = 0;
};

struct DungeonRuntime {
    std::unordered_map<std::uint64_t, TrackedDungeon> tracked;  // per site key
    // Per structure key, the steps done for good, each once, in the order they were added: what
    // the session saves and restores.
    std::unordered_map<std::uint64_t, std::vector<std::uint16_t>> doneSteps;
    std::vector<std::uint64_t> keysGiven;  // dungeons whose boss-room key was handed out
    std::vector<DungeonKeyNote> keyNotes;
    std::vector<std::shared_ptr<const DungeonPlan>> nearbyPlans;  // within 48 blocks of the local player
    std::shared_ptr<const DungeonPlan> currentPlan;              // the nearby plan holding the local player
    std::vector<std::shared_ptr<const DungeonPlan>> othersPlans;  // within 48 blocks of another player
    float othersTimer = 0.0f;
    std::int32_t currentRoom = -1;  // the room of currentPlan holding the local player
    float nearbyTimer = 0.0f;
    DungeonTrapState traps;
};
