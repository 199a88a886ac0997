// The santuario colossal structure: a sunken, crooked temple in a swamp lake it digs round its
// site, its planner and carver, its looping rooms, room names and section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "colossal/shapes/santuario_runtime.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the santuario in region (regionX, regionZ) at the site; never empty.
std::shared_ptr<const DungeonPlan> PlanSantuario(WorldGenerator& generator, const ColossalDefinition& definition,
                                                std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                                std::int32_t siteZ, std::uint32_t rollState);

// Carves the santuario into one column (the common carver arguments); nothing without surface heights.
void CarveSantuario(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                    const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                    const std::int32_t* columnHeights);

// The name of the santuario's room holding world point (x, y, z); "" without a santuario record.
const char* SantuarioRoomName(const DungeonPlan& plan, float x, float y, float z);
// The four sections of the santuario as slot pairs; all zero without a santuario record.
void SantuarioSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
