// The fosa colossal structure: a drowned abyss in the open sea. A levelled sea floor with an
// island and a drowned lighthouse, a water-filled pit to structure height -360 with a hanging
// village in its west wall, a wrecked ship and its anchor chain, and the eye-shaped cavern at
// the bottom with the bubble hall and the pearl chamber. Planner, carver, names and sections.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the fosa of region (regionX, regionZ) centred on the sea site; never empty.
std::shared_ptr<const DungeonPlan> PlanFosa(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);

// Carves the fosa into one column (the common carver arguments).
void CarveFosa(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
               const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

// The static name of the room holding world point (x, y, z); "" without a shape record.
const char* FosaRoomName(const DungeonPlan& plan, float x, float y, float z);
// The four sections as slot pairs; all zero without a shape record.
void FosaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
