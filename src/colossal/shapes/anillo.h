// The anillo colossal structure: its planner, its carver, and its room names and section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// The site search of the buried ring in region (regionX, regionZ): up to 40 cells of 512 blocks,
// each tested for its distance from the spawn, the ground at its gate, dungeons there, land all
// round the ring and no earlier structure of the region; on success the ring centre.
bool FindAnilloSite(WorldGenerator& generator, const ColossalDefinition& definition, std::int32_t definitionIndex,
                    std::int32_t regionX, std::int32_t regionZ, std::uint32_t rollState, std::int32_t& outX,
                    std::int32_t& outZ);

// Plans the anillo in region (regionX, regionZ) at the site; empty when the shape rejects it.
std::shared_ptr<const DungeonPlan> PlanAnillo(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);

// Carves the anillo into one column (the common carver arguments).
void CarveAnillo(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

// The static name of the anillo room holding the point; "" without a shape record.
const char* AnilloRoomName(const DungeonPlan& plan, float x, float y, float z);

// The four sections of the anillo as slot pairs; all zero without a shape record.
void AnilloSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
