// The forja's run-time members, apart from its planner and carver so that the world-level
// queries read them without the carving frame's headers.
#pragma once

#include <vector>

#include "colossal/colossal_query_records.h"
#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"

// The belts, hammers and steam vents at the point at the forja clock (seconds): false for another
// shape or outside the forge; then `push` and its vector are the belt's, `damage` a share of the
// player's health and `knockback` a hammer's shove.
bool ForjaHazards(const DungeonPlan& plan, const Vector3& point, float forjaClock, ForgeHazardState& out);
// Appends the hammer strikes (big) and vent bursts of the clock window [previousClock, clock).
void ForjaEvents(const DungeonPlan& plan, float previousClock, float clock, std::vector<ForgeEvent>& out);
