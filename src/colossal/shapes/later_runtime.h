// The runtime members of the later shapes, apart from their planners and carvers so that the
// world-level queries read them without the carving frame's headers.
#pragma once

#include <cstdint>
#include <vector>

#include "colossal/colossal_query_records.h"
#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"

// Runtime members.
bool MaelstromCurrent(const DungeonPlan& plan, const Vector3& point, CurrentVector& out);
bool SlowFallZoneContains(const DungeonPlan& plan, const Vector3& point);
bool SantuarioLoop(const DungeonPlan& plan, const Vector3& point, const Vector3& view, Vector3& newPosition,
                   std::uint8_t& kind);
