// A desert temple laid out by its own planner, for session tests that hold a World and so
// cannot include the carving frame beside it.
#pragma once

#include <cstdint>
#include <memory>

#include "worldgen/dungeon_plan.h"

// The temple of region (0, 0) of world `seed` at site (x, z); the definition lives as long as the test run.
std::shared_ptr<const DungeonPlan> PlannedTemple(std::int32_t seed, std::int32_t x, std::int32_t z);
