// The crater colossal structure: its planner, its carver, and its section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the crater in region (regionX, regionZ) at the site; empty when the shape rejects it.
std::shared_ptr<const DungeonPlan> PlanCrater(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);

// Carves the crater into one column (the common carver arguments).
void CarveCrater(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

// The four sections of the crater as slot pairs; all zero without a shape record.
void CraterSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
