// The dunas colossal structure, a hollow sea of dunes: a sand whirlpool over four floors of
// galleries and a cavern with the treasure beside it. Its planner, its carver, the cells of the
// cavern's collapses and its section slots (its room names are the colossal names' own).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "colossal/shapes/dunas_runtime.h"
#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the dunas at the site the siting search found; it never rejects one.
std::shared_ptr<const DungeonPlan> PlanDunas(WorldGenerator& generator, const ColossalDefinition& definition,
                                             std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                             std::int32_t siteZ, std::uint32_t rollState);

// Carves the dunas into one column (the common carver arguments); without surface heights the
// whirlpool and the shaft from the surface are left out.
void CarveDunas(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                const std::int32_t* columnHeights);

// The four sections of the dunas as slot pairs; all zero without a shape record.
void DunasSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
