// The ferrocarril colossal structure: its planner, its carver, and its room names and section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the ferrocarril in region (regionX, regionZ) at the site; empty when the shape rejects it.
std::shared_ptr<const DungeonPlan> PlanFerrocarril(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::int32_t peakHeight, std::uint32_t rollState);

// Carves the ferrocarril into one column (the common carver arguments).
void CarveFerrocarril(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

// Where the mine cart waits in the great platform hall, and its heading (atan2 of the world
// direction of the local +u axis); false for a plan of another shape or without a track.
bool FerrocarrilCartSpot(const DungeonPlan& plan, Vector3& position, float& heading);

// The static name of the ferrocarril room holding the point; "" without a shape record.
const char* FerrocarrilRoomName(const DungeonPlan& plan, float x, float y, float z);

// The four sections of the ferrocarril as slot pairs; all zero without a shape record.
void FerrocarrilSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
