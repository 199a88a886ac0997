// The jotunn colossal structure: a glacier raised over a snowy site with a towered gate in its
// flank, and under it the frost giants' halls down to the throne and the treasure chamber; its
// planner, carver and section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the jotunn in region (regionX, regionZ) at the site; never empty.
std::shared_ptr<const DungeonPlan> PlanJotunn(WorldGenerator& generator, const ColossalDefinition& definition,
                                             std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                             std::int32_t siteZ, std::uint32_t rollState);

// Carves the jotunn into one column (the common carver arguments); nothing without surface
// heights, since the glacier is built on the old ground.
void CarveJotunn(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                 const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                 const std::int32_t* columnHeights);

// The four sections of the jotunn as slot pairs; all zero without a shape record.
void JotunnSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
