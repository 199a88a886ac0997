#pragma once

#include <cstdint>

#include "core/vector_math.h"

#include "session/state/loot/session_loot.h"

struct World;
struct GameSession;

// Generated chests start empty and are filled from the chest-loot tables the first time
// anyone opens them, at the level of the place's danger.

inline constexpr std::size_t kChestLootSlots = 27;
inline constexpr const char* kDungeonRoomTable = "dungeon_room";

// Notes a chest as filled: it is never filled again.
void MarkChestFilled(GameSession& session, const Vector3i& position);

// Fills a generated chest on its first opening; the number of stacks added, 0 when it was
// filled before, placed by a player, already holding something or standing where no loot
// belongs (a trap trigger, a crypt).
std::uint32_t FillChestOnFirstOpen(GameSession& session, const Vector3i& position);
// The same for a chest whose place is already known.
std::uint32_t FillChestOnFirstOpenAt(GameSession& session, const Vector3i& position, const ChestPlace& place);

// The dungeon site of the chest and, outside dungeons, its village building.
ChestPlace ChestPlaceIn(const World& world, const Vector3i& chest);
