// The dunas's run-time member, apart from its planner and carver so that the game reads it
// without the carving frame's headers.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"

// Appends the world cells of collapse number `collapseIndex` round the boss at `point`: a pile
// on the cavern floor a few blocks from it. Nothing for another shape, or when the pile would
// fall outside the cavern. A running fight in the structure drops the dune's sand into these
// cells while its boss lives.
void DunasCollapseCells(const DungeonPlan& plan, const Vector3& point, std::int32_t collapseIndex,
                        std::vector<Vector3i>& out);
