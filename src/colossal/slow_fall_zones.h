// Where a falling player is slowed inside a colossal structure: the roble's trunk and plug
// shaft, the nido's tower, the dunas' five chutes, the forja's drop and the crater's shaft
// and cavern.
#pragma once

#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"

// True when the world point lies in a slow-fall zone of the plan; false for every other shape.
bool SlowFallZoneContains(const DungeonPlan& plan, const Vector3& point);
