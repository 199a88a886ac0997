// The forja colossal structure: an underground forge dug beneath the lowest ground of its site,
// its planner and carver, the belts and hammers that act on whoever is inside, the strikes and
// bursts the game turns into sparks and sounds, and its section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "colossal/shapes/forja_runtime.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the forja in region (regionX, regionZ) at the site; never empty.
std::shared_ptr<const DungeonPlan> PlanForja(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);

// Carves the forja into one column (the common carver arguments).
void CarveForja(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

// The four sections of the forja as slot pairs; all zero without a shape record.
void ForjaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
