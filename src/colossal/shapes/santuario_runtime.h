// The santuario's looping rooms, apart from its planner and carver so that the world-level
// queries read them without the carving frame's headers.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"

// Where the returning stair or the repeating corridor sends a body at `point` moving by
// `motion` (a step's worth or a velocity: only its direction along the corridor counts):
// true with the new position and the kind (0 the stair, 1 the corridor). Moving backwards
// through the corridor's line never wraps.
bool SantuarioLoop(const DungeonPlan& plan, const Vector3& point, const Vector3& motion, Vector3& newPosition,
                   std::uint8_t& kind);
