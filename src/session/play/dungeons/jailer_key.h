// The jailer of a dungeon carries the skull key of its arena: one unit of the jailer room's horde
// takes it when the fight starts, drops it where it falls, and a key lost for good (not carried,
// not lying on the ground, held by nobody) brings the jailer back to his room with another.
#pragma once

#include <cstdint>

#include "content/inventory.h"
#include "session/play/dungeons/dungeon_play.h"

inline constexpr const char* kDungeonKeyItem = "dungeon_key";
inline constexpr float kDroppedKeySeconds = 3600.0f;  // a dropped key lies this long, not the usual 300 s

// Whether one of the slots the hero may use (main, and the bags up to their sizes) holds a key.
bool HoldsUsableKey(const game::Inventory& inventory, std::uint16_t keyItem);

// At the jailer room's start: told and done when the gate is open or the player holds the key of
// the arena already; otherwise a living unit of the room's horde is made the jailer (rank 2, 1.3
// times bigger) and carries the key.
void AssignJailerKey(DungeonPlay& play, const DungeonEncounter& encounter);

// Each frame after the fights: a carrier that fell drops the key where it was last seen.
void RunKeyCarriers(DungeonPlay& play);

// Every 3 s inside a tracked plan with a jailer room: an arena not won, no key anywhere, the gate
// still closed and the jailer room done: the jailer room opens again.
void RunLostKeyCheck(DungeonPlay& play);

// A fight given up takes its jailers' keys with it.
void DropKeyCarriersOf(SessionDungeons& dungeons, std::uint64_t planKey);
