// The status line's structure text: the colossal structure the player's feet stand in, with
// the room's name and the structure's zone level.
#pragma once

#include <string>

#include "core/vector_math.h"

struct World;

// "<name> · <room> · Nv <level>" inside a named colossal structure; empty outside or without a world.
std::string StructureStatusText(World* world, const Vector3& feet);
