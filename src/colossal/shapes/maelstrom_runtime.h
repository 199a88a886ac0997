// The maelstrom's run-time member, apart from its planner and carver so that the world-level
// queries read it without the carving frame's headers.
#pragma once

#include "colossal/colossal_query_records.h"
#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"

// The whirlpool's pull at a world point: round the funnel's axis, in towards it and down, on
// the band of water 14 blocks deep behind the funnel wall; false (and no current) elsewhere
// or for another shape.
bool MaelstromCurrent(const DungeonPlan& plan, const Vector3& point, CurrentVector& out);
