// The 3 × 4 block openings of dungeon doors and what the rooms write into them: iron bars when
// a room is barred, air or water again when they lift, and the skull gates dissolved.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "dungeons/runtime/dungeon_rooms.h"
#include "world/block_ids.h"
#include "worldgen/dungeon_plan.h"

struct World;

// The block j across and k up of a door's opening (j from -1 to 1, k from 0 to 3).
inline Vector3i OpeningBlock(const DungeonDoor& door, std::int32_t j, std::int32_t k)
{
    if (door.axis == kDoorInXWall) return {door.x, door.y + k, door.z + j};
    return {door.x + j, door.y + k, door.z};
}

// Air, water, kelp and sea grass: what bars may take the place of.
inline bool IsSealableBlock(BlockId id)
{
    return id == blocks::kAir || id == blocks::kWater || id == blocks::kKelp || id == blocks::kSeaGrass;
}

// Writes the block and records it in the list when there is one.
void WriteDungeonBlock(World& world, const Vector3i& at, BlockId id, BlockChangeList* changes);

// Every sealable block of the opening becomes iron bars, except a block a player stands in.
void BarOpening(const DungeonDoor& door, World& world, const std::vector<Vector3>& players, BlockChangeList* changes);

// Every iron bar of the opening becomes water when a block across it holds water, else air.
void UnbarOpening(const DungeonDoor& door, World& world, BlockChangeList* changes);

// The doors of one room of the plan, barred or unbarred.
void BarRoomDoors(const DungeonPlan& plan, std::uint16_t room, World& world, const std::vector<Vector3>& players,
                  BlockChangeList* changes);
void UnbarRoomDoors(const DungeonPlan& plan, std::uint16_t room, World& world, BlockChangeList* changes);
