// The caldera colossal structure: a volcano cone split by a rift with nine floating islands,
// the crack trench to the antechamber and the heart shaft down to the plugged tunnel of the
// spherical hall, the heart chamber behind its gated corridor, and the helical lava tube down
// to the magma chamber; its planner, carver, room names and section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the caldera in region (regionX, regionZ) at the site; never empty.
std::shared_ptr<const DungeonPlan> PlanCaldera(WorldGenerator& generator, const ColossalDefinition& definition,
                                               std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                               std::int32_t siteZ, std::uint32_t rollState);

// Carves the caldera into one column (the common carver arguments); the plug follows the stage
// mask the generator's stage list holds for the plan.
void CarveCaldera(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                  const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                  const std::int32_t* columnHeights);

// The name of the part of the caldera holding world point (x, y, z); "" without a shape record.
const char* CalderaRoomName(const DungeonPlan& plan, float x, float y, float z);
// The four sections of the caldera as slot pairs; all zero without a shape record.
void CalderaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
