// The roble's stage member, apart from its planner and carver so that the stage dispatch reads
// it without the carving frame's headers.
#pragma once

#include <cstdint>

#include "world/block_ids.h"
#include "worldgen/dungeon_plan.h"

// The block the stage mask puts at world (x, y, z) of the trunk-floor plug and the plug shaft's
// ladder column, else `current`; bit 0 set opens the plug and ladders the shaft.
BlockId RobleStageBlock(const DungeonPlan& plan, std::uint32_t mask, std::int32_t x, std::int32_t y, std::int32_t z,
                        BlockId current);
