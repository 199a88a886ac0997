// The raiz colossal structure: a hollowed mountain over a peak (crown, halls, shaft, cavern,
// annex), its planner, its carver and the geometry its names share.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the raiz in region (regionX, regionZ) at the site; empty when the shape rejects it.
std::shared_ptr<const DungeonPlan> PlanRaiz(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::int32_t peakHeight, std::uint32_t rollState);

// Carves the raiz into one column (the common carver arguments).
void CarveRaiz(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

// The mountain's world height at local (u, v).
std::int32_t RaizPeakProfile(float u, float v);
// The cavern's horizontal radius at structure height y; 0 outside it.
float RaizCavernRadius(const RaizGeometry& g, float y);
// The top of the central mound over local cell (iu, iv), a structure height.
float RaizMoundTop(std::int32_t iu, std::int32_t iv, float cavernFloor);
