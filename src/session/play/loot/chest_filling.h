// Generated chests start empty and are filled from the chest-loot tables the first time
// anyone opens them, at the level of the place's danger. Touches the world's chest
// contents and looted list and the loot's draw state.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

#include <span>

#include "session/state/dungeons/session_dungeons.h"
#include "session/state/loot/session_loot.h"

struct SessionRuleState;
struct SessionWorld;
struct World;
namespace game {
struct ItemRegistry;
}  // namespace game

inline constexpr std::size_t kChestLootSlots = 27;
inline constexpr const char* kDungeonRoomTable = "dungeon_room";

// Notes a chest as filled: it is never filled again.
void MarkChestFilled(SessionWorld& world, const Vector3i& position);

// Fills a generated chest on its first opening; the number of stacks added, 0 when it was
// filled before, placed by a player, already holding something or standing where no loot
// belongs (a trap trigger, a crypt).
// A dungeon room's chest adds the dungeon's own loot until its crypt was looted (the marks).
// The chest's place is looked up in the world unless the caller knows it already.
std::uint32_t FillChestOnFirstOpen(SessionWorld& world, SessionLoot& loot, std::span<const DungeonMark> marks,
                                   const SessionRuleState& rules, const game::ItemRegistry* items,
                                   const Vector3i& position, const ChestPlace* knownPlace = nullptr);

// The dungeon site of the chest and, outside dungeons, its village building.
ChestPlace ChestPlaceIn(const World& world, const Vector3i& chest);
