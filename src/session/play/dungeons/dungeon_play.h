// What the dungeon fights of the session read and change, gathered by the frame so that a test
// can hand in records of its own: the blocks, creatures, drops, containers and loot rules of the
// world, the local player and hero, the messages, the network, and the session's dungeon records.
#pragma once

#include <cstdint>
#include <vector>

#include "content/item_stack.h"
#include "session/play/combat/combat_context.h"
#include "session/state/app_context.h"
#include "session/state/dungeons/session_dungeons.h"

struct KeptArena;
struct ParticleSystem;
struct SessionLoot;

struct DungeonPlay {
    CombatWorld fight;  // world (with the dungeon runtime), rules, player, hero, messages, network
    SessionDungeons& dungeons;
    SessionLoot& loot;                // the draws of the crypt and secret chests
    std::vector<KeptArena>& arenas;   // the arena bosses left wounded
    ParticleSystem* particles = nullptr;
    const game::ItemStack* cursorStack = nullptr;  // the stack the mouse carries, when any
    double worldPlaySeconds = 0.0;
    float frameSeconds = 0.0f;
    bool host = false;         // guests are connected to this instance
    bool localActive = false;  // the local player takes part: alive, and not a dedicated server
};

// Where the players stand whose walk counts for the dungeons: the guests (on the host), then the
// local player when he takes part.
std::vector<Vector3> DungeonPlayerPositions(const DungeonPlay& play);
// The guests' positions alone (empty unless this instance hosts).
std::vector<Vector3> GuestPositions(const DungeonPlay& play);
