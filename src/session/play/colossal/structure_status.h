// The status line's structure text: the dungeon or colossal structure the player's feet stand
// in, with the room (its kind in a dungeon, its name in a colossal structure) and the
// structure's zone level.
#pragma once

#include <string>

#include "core/vector_math.h"

struct DungeonPlan;
struct DungeonRuntime;
struct World;

// The room part of a dungeon's line: " · Atrio", " · Arena del jefe", " · Cripta" or
// " · Sala " and the room's number; empty for a room index outside the plan.
std::string DungeonRoomLabel(const DungeonPlan& plan, std::int32_t room);

// "<name> · <room> · Nv <level>" inside a named dungeon the runtime follows (the room from the
// runtime's current room) or a named colossal structure; empty outside or without a world.
std::string StructureStatusText(const World* world, const DungeonRuntime& dungeons, const Vector3& feet);
