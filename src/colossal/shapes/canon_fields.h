// What a canon plan holds beyond the fields every colossal plan has; the canon planner fills it
// and its carver, names and queries read it.
#pragma once

#include <cstdint>

struct CanonFields {
    std::int32_t entranceY = 0;  // world height, as the dungeon plan's
};
