// The ciudad colossal structure: a walled city in a volcano's crater, with its street grid,
// buildings, leaning towers, refuges, terraced plaza and the vault beneath it; its planner,
// carver, the reshaped ground both share, and its section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the ciudad in region (regionX, regionZ) at the site; never empty.
std::shared_ptr<const DungeonPlan> PlanCiudad(WorldGenerator& generator, const ColossalDefinition& definition,
                                              std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                              std::int32_t siteZ, std::uint32_t rollState);

// Carves the ciudad into one column (the common carver arguments); nothing without the heights.
void CarveCiudad(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                 const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

// True within 3 blocks of arc of one of the plaza's four diagonal streets (r the distance from
// the anchor; never within 24 of it).
bool OnCiudadDiagonalStreet(float u, float v, float r);
// The structure height of the reshaped ground at local (u, v), where c is the natural
// surface's structure height plus 1: rim, city plain, terraced plaza and the north road.
float CiudadSurfaceHeight(float u, float v, float c);

// The four sections of the ciudad as slot pairs; all zero without a shape record.
void CiudadSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
