// What a colossal structure's stage puts into the world once it is carved: the block a stage
// mask imposes at a world position (the rewriter of loaded sections runs it), and whether a
// point lies in the boss arena of a ring or a city.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "world/block_ids.h"
#include "worldgen/dungeon_plan.h"

// The block the plan's shape imposes at world (x, y, z) for the mask; `current` where it
// imposes nothing. Pure: any block, any order.
BlockId ColossalStageBlock(const DungeonPlan& plan, std::uint32_t mask, std::int32_t x, std::int32_t y, std::int32_t z,
                           BlockId current);

// True when the world point lies in the boss arena of an anillo or ciudad structure.
bool ColossalArenaContains(const DungeonPlan& plan, const Vector3& point);
