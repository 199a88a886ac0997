// What a dunas plan holds beyond the fields every colossal plan has; the dunas planner fills it
// and its carver, names and queries read it.
#pragma once

#include <cstdint>

struct DunasFields {
    std::int32_t entranceY = 0;  // the surface height at the whirlpool's entrance, as the dungeon plan's
};
