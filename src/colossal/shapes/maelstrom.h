// The maelstrom colossal structure: a whirlpool opened in the open sea down to structure height
// -200, a plank ramp with three wrecks spiralling down its wall, sea stacks, a pier, the eye at
// the bottom and the sealed hold beneath it. Its planner, carver, room names and section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "colossal/shapes/maelstrom_runtime.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// The funnel's radius at structure height h: 62 at the eye (-200), 152 at sea level.
float MaelstromFunnelRadius(float h);

// Plans the maelstrom of region (regionX, regionZ) centred on the sea site; never empty.
std::shared_ptr<const DungeonPlan> PlanMaelstrom(WorldGenerator& generator, const ColossalDefinition& definition,
                                                 std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                                 std::int32_t siteZ, std::uint32_t rollState);

// Carves the maelstrom into one column (the common carver arguments).
void CarveMaelstrom(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                    const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                    const std::int32_t* columnHeights);

// The maelstrom halves of the sea shapes' room-name and section-slot members.
const char* MaelstromRoomName(const DungeonPlan& plan, float x, float y, float z);
void MaelstromSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
