// What a anillo plan holds beyond the fields every colossal plan has; the anillo planner fills it
// and its carver, names and queries read it.
#pragma once

#include <cstdint>

struct AnilloFields {
    std::int32_t entranceY = 0;  // world height, as the dungeon plan's
    float gateCrest = 0.0f;      // structure height of the gate shaft's top, the hills' bump included
};
