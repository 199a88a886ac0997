// The guarida colossal structure: a snowy, pine-wooded valley winding to a cliff, with three
// clearings, the howling stone, the beast's tracks, the frozen lake that is its arena, and the
// ice cave, barred corridor and lair behind the cliff; its planner, carver, room names and
// section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "colossal/shapes/guarida_runtime.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the guarida in region (regionX, regionZ) at the site; never empty.
std::shared_ptr<const DungeonPlan> PlanGuarida(WorldGenerator& generator, const ColossalDefinition& definition,
                                               std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                               std::int32_t siteZ, std::uint32_t rollState);

// Carves the guarida into one column (the common carver arguments); it follows the surface, so
// without surface heights (the pass below y 0) it carves nothing.
void CarveGuarida(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                  const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                  const std::int32_t* columnHeights);

// The valley floor's structure height at local (u, v), from the valley base b0 and the lake
// and lair floor h0.
float GuaridaFloorHeight(float b0, float h0, float u, float v);
// How much the valley replaces the natural ground at local (u, v): 1 inside, 0 beyond its edges.
float GuaridaFootprintWeight(float u, float v);
// True where the frozen lake's ice at local (u, v) is rune ice: seven spiral arms and a ring.
bool IsGuaridaRuneCell(float u, float v);

// The name of the part of the guarida holding world point (x, y, z); "" without a shape record.
const char* GuaridaRoomName(const DungeonPlan& plan, float x, float y, float z);
// The four sections of the guarida as slot pairs; all zero without a shape record.
void GuaridaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
