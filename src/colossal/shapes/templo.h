// The templo colossal structure: a desert temple hollowed out of a banded platform, with its
// nave, domed hall, three wings, well and crypt; its planner and carver, the blocks its stage
// mask imposes (wing gates, magma, the well's pool and the stair's plug) and its section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the templo in region (regionX, regionZ) at the site; never empty.
std::shared_ptr<const DungeonPlan> PlanTemplo(WorldGenerator& generator, const ColossalDefinition& definition,
                                              std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                              std::int32_t siteZ, std::uint32_t rollState);

// Carves the templo into one column (the common carver arguments); nothing without the heights.
void CarveTemplo(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                 const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

// True with `out` when the stage mask imposes a block at local (u, v), centre height c, block
// height h (structure heights). Bits 0..2 close the wings, bit 3 drains the well.
bool TemploStageBlock(const ColossalDefinition& definition, std::uint32_t mask, float u, float v, float c,
                      std::int32_t h, BlockId& out);

// The four sections of the templo as slot pairs; all zero without a shape record.
void TemploSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
