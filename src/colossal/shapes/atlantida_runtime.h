// The drowned city's stage members and the geometry its carver and stage rewrite share: the
// water level by pumps lit, the terrace floors, the open core, the dome's seals and the pump
// discs. Apart from the planner and carver so that the stage frame reads them alone.
#pragma once

#include <cstdint>

#include "world/block_ids.h"
#include "worldgen/dungeon_plan.h"

// The water surface (structure height) with `stage` pumps lit: 0, -52, -95, -172; a stage below
// 0 counts as 0 and one above 3 as 3.
float AtlantidaWaterLevel(std::int32_t stage);

// The block the city wants at world (x, y, z) for the stage over `block`; `block` where it does
// not care (another shape, a block that is none of air, water, seal, gold and sun, the wall and
// beyond).
BlockId AtlantidaStageBlock(const DungeonPlan& plan, std::uint32_t stage, std::int32_t x, std::int32_t y,
                            std::int32_t z, BlockId block);

// The floor under the terraces at distance rho from the axis: -40, -80, -120, the moat's -174,
// and the dome hall's -160 in the middle.
float AtlantidaTerraceFloor(float rho);

// The tide chamber, its corridor and the stair shaft: open whatever the stage.
bool IsAtlantidaOpenCore(float u, float v, float rho, std::int32_t iu, std::int32_t iv, std::int32_t h);

// A seal of the sun dome (its lower windows, the oculus, the shaft's cap), closed until every
// pump is lit; c is the block's centre height, h its height.
bool IsAtlantidaSealSpot(float u, float v, float rho, float theta, float c, std::int32_t h);

// The upright disc of pump tower i (0..2) that lights with its pump.
bool IsAtlantidaPumpDisc(std::int32_t i, float u, float v, float c);

// The landing of pump tower i: the water level of stage i plus 9.
float AtlantidaPumpLanding(std::int32_t i);
