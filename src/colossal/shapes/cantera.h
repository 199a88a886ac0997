// The cantera colossal structure: a magnetised quarry pit dug in eight benches into flat ground,
// with floating lodestones over it, iron rods on its floor, a magnetised passage in its wall and
// a gated treasure chamber beyond the floor; its planner, pit geometry, carver, room names and
// section slots.
#pragma once

#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "colossal/shapes/cantera_runtime.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// Plans the cantera in region (regionX, regionZ) at the site; never empty.
std::shared_ptr<const DungeonPlan> PlanCantera(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState);

// Whether the point r blocks from the axis, at `angle` degrees (from local +x towards +z) and
// block-centre height hc, lies in the open air of a pit whose rim is at height m.
bool InQuarryPit(float m, float r, float angle, float hc);

// One iron rod of the pit: its base (local x, height, local z), its direction per unit of length
// and its length. Rods 0..69 stand on the floor leaning in, 70..109 lie on the lowest benches.
struct QuarryBlock {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    float dz = 0.0f;
    float length = 0.0f;
};
inline constexpr std::int32_t kQuarryBlockCount = 110;
QuarryBlock QuarryBlockAt(float m, std::int32_t k);

// Carves the cantera into one column (the common carver arguments; the heights may be absent).
void CarveCantera(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                  const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                  const std::int32_t* columnHeights);

// The static name of the cantera room holding the point; "" without a shape record.
const char* CanteraRoomName(const DungeonPlan& plan, float x, float y, float z);

// The four sections of the cantera as slot pairs; all zero without a shape record.
void CanteraSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out);
