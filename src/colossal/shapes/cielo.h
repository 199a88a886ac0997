// The cielo colossal structure: its planner, its carver, and its section slots and sky wind.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "colossal/shapes/cielo_wind.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// The valley floor's structure height at local (u, v): about 36 with a dip under the eye,
// rising by 34 over the last 50 blocks before the rim.
float CieloValleyFloor(const ColossalDefinition& definition, float u, float v);

// Plans the cielo in region (regionX, regionZ) at the site; empty when the shape rejects it.
std::shared_ptr<const DungeonPlan> PlanCielo(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);

// Carves the cielo into one column (the common carver arguments).
void CarveCielo(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

// The four sections of the cielo as slot pairs; all zero without a shape record.
void CieloSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
