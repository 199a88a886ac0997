// What a taller plan holds beyond the fields every colossal plan has; the taller planner fills it
// and its carver, names and queries read it.
#pragma once

#include <cstdint>

struct TallerFields {
    std::int32_t entranceY = 0;  // world height, as the dungeon plan's
};
