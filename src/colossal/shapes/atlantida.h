// The atlantida colossal structure: a drowned city on the sea bed inside a coral wall, falling in
// three terraces to a sun dome over the tide chamber; its water stands lower with each pump lit.
// Its planner and carver, and the room names and section slots the sea shapes' members ask it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "colossal/shapes/atlantida_runtime.h"
#include "world/chunk_section.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the city round the sea site (siteX, siteZ) of region (regionX, regionZ); never empty.
std::shared_ptr<const DungeonPlan> PlanAtlantida(WorldGenerator& generator, const ColossalDefinition& definition,
                                                 std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                                 std::int32_t siteZ, std::uint32_t rollState);

// Carves the city into one column (the common carver arguments; the sections are the carving
// frame's ColumnSectionPointers, spelt out so that this header also goes with the World's), at the
// stage the generator's stage list holds for it.
void CarveAtlantida(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                    const std::array<ChunkSection*, kColumnSlotCount>& sections, std::int32_t yMin, std::int32_t yMax,
                    const std::int32_t* columnHeights);

// The static name of the part of the city holding world point (x, y, z); "" without a definition.
const char* AtlantidaRoomName(const DungeonPlan& plan, float x, float y, float z);

// The city's four sections as slot pairs; all zero without a definition.
void AtlantidaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
