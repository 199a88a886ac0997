// Where a generated chest stands (dungeon or village), from the world generator's plans;
// the loot tables pick by it. Reads only the world.
#pragma once

#include <optional>

#include "core/vector_math.h"
#include "session/state/loot/session_loot.h"

class World;
struct DungeonPlan;

// Where a generated chest stands, answered from the world generator's dungeon plans within
// 256 blocks and its village buildings within 64; a world without a generator has neither.
DungeonChestSite DungeonChestSiteIn(const World& world, const Vector3i& chest);
std::optional<VillageChestSite> VillageChestSiteIn(const World& world, const Vector3i& chest);
// The zone level of a dungeon plan's place; 1 for a plan without a definition.
std::int32_t PlanZoneLevel(const World& world, const DungeonPlan& plan);
