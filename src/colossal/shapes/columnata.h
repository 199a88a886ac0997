// The columnata colossal structure: its planner, its carver, and its section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the columnata in region (regionX, regionZ) at the site; empty when the shape rejects it.
std::shared_ptr<const DungeonPlan> PlanColumnata(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);

// Carves the columnata into one column (the common carver arguments).
void CarveColumnata(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

// The four sections of the columnata as slot pairs; all zero without a shape record.
void ColumnataSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);

// The hexagonal radius: hexagons with flat sides across the u axis and corners on the v axis.
float HexRadius(float a, float b);

// The hall's column grid at a local point: the cell, its centre and the hexagonal distance to it.
struct ColumnataGridCell {
    std::int32_t i = 0;
    std::int32_t j = 0;
    float cu = 0.0f;
    float vc = 0.0f;
    float hd = 0.0f;
};
ColumnataGridCell ColumnataCellAt(float u, float v);

// Salts of the per-cell values: stump height, column height, crown.
inline constexpr std::uint32_t kColumnataStumpSalt = 0x6E8D67E4u;
inline constexpr std::uint32_t kColumnataHeightSalt = 0x28B7BD67u;
inline constexpr std::uint32_t kColumnataCrownSalt = 0x1EF90F61u;
// A fixed value 0..1 of grid cell (i, j) for the salt.
float ColumnataCellValue(std::int32_t i, std::int32_t j, std::uint32_t salt);
// The structure height of the top of the hall column of cell (cu, vc).
float ColumnataColumnTop(const ColumnataGridCell& cell);
