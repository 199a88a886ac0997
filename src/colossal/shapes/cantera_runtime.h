// The cantera's run-time member, apart from its planner and carver so that the world-level
// queries read it without the carving frame's headers.
#pragma once

#include "colossal/colossal_query_records.h"
#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"

// The pull of the magnetised passage in the quarry's wall on metal at the point: false for
// another shape or outside the passage; otherwise 8 blocks a second towards the lodestone wall.
bool QuarryMagnetPull(const DungeonPlan& plan, const Vector3& point, PullVector& out);
