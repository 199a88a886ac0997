// The roble colossal structure: a giant hollow oak on levelled ground, its planner and carver,
// the geometry both share with the stage member, and its room names and section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "colossal/shapes/roble_runtime.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Trunk radius at roble height Y (0 lies 27 below the anchor's surface).
float RobleTrunkRadius(float Y);
// Inside the root den scaled by s (1 the den, 1.08 its shell), at local (u, v), roble height Y.
bool InRobleDen(float u, float Y, float v, float s);
// A step of the spiral stair inside the trunk wall at integer height Yi, height Y, axis distance
// d and turn fraction phi.
bool OnRobleTrunkStair(std::int32_t Yi, float Y, float d, float phi);
// The plug shaft's ladder column: the ladder once bit 0 opens the plug, else stair steps and air.
BlockId RobleShaftBlock(const ColossalDefinition& definition, std::uint32_t mask, std::int32_t Yi, float Y, float d,
                        float phi);

// Plans the roble in region (regionX, regionZ) at the site; never empty.
std::shared_ptr<const DungeonPlan> PlanRoble(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);

// Carves the roble into one column (the common carver arguments); nothing without surface heights.
void CarveRoble(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

// The name of the roble's room holding world point (x, y, z); "" without a roble record.
const char* RobleRoomName(const DungeonPlan& plan, float x, float y, float z);
// The four sections of the roble as slot pairs; all zero without a roble record.
void RobleSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
