// The cielo's eye-wind as the player step asks it; apart from the carver so that code which
// sees the World (and its own column records) can ask it.
#pragma once

#include "colossal/colossal_query_records.h"
#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"

// True when the point lies in the eye-wind of this cielo; fills `out` (zeroed first).
bool CieloWindAt(const DungeonPlan& plan, const Vector3& point, SkyWindState& out);
