// The fourteen colossal shapes of «Colossal structures II and their stages in play»: their planners,
// carvers, room and section members and runtime members, each a plain function that plans and
// carves nothing and answers false or "" until then.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "colossal/shapes/later_runtime.h"
#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Planners (the common planner arguments).
std::shared_ptr<const DungeonPlan> PlanJotunn(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);

// Carvers (the common carver arguments).
void CarveJotunn(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
              const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights);

// Room names: the static name of the room holding the point.

// Section slots: the four sections as slot pairs.
void JotunnSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);

// Runtime members: later_runtime.h.
