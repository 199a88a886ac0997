// The taller colossal structure: its planner, its carver, and its room names and section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the taller in region (regionX, regionZ) at the site; empty when the shape rejects it.
std::shared_ptr<const DungeonPlan> PlanTaller(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);

// The centre of model platform i (0..5) in the local frame; height is a structure height.
struct TallerModelPoint {
    float u = 0.0f;
    float height = 0.0f;
    float v = 0.0f;
};
TallerModelPoint TallerModelPosition(std::int32_t i);

// Carves the taller into one column (the common carver arguments).
void CarveTaller(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

// The static name of the taller room holding the point; "" without a shape record.
const char* TallerRoomName(const DungeonPlan& plan, float x, float y, float z);

// The four sections of the taller as slot pairs; all zero without a shape record.
void TallerSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
