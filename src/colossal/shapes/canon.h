// The canon colossal structure: its planner, its carver, and its room names and section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the canon in region (regionX, regionZ) at the site; empty when the shape rejects it.
std::shared_ptr<const DungeonPlan> PlanCanon(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);

// Carves the canon into one column (the common carver arguments).
void CarveCanon(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

// The static name of the canon room holding the point; "" without a shape record.
const char* CanonRoomName(const DungeonPlan& plan, float x, float y, float z);

// The four sections of the canon as slot pairs; all zero without a shape record.
void CanonSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
