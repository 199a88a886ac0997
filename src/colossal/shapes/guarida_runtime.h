// The guarida's run-time member, apart from its planner and carver so that the game reads it
// without the carving frame's headers.
#pragma once

#include <vector>

#include "core/vector_math.h"
#include "worldgen/dungeon_plan.h"

// Appends the world cells of the frozen lake's rune ice whose centres lie between `inner` and
// `outer` blocks (both inclusive) of `point`, at the lake's ice layer; nothing for another
// shape. The wolf's fight turns those that still hold the theme's dark ice into water, with the
// radii 2.5 and 5.
void GuaridaRuneCellsAround(const DungeonPlan& plan, const Vector3& point, float inner, float outer,
                            std::vector<Vector3i>& out);
