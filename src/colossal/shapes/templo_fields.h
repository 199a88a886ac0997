// What a templo plan holds beyond the fields every colossal plan has: the planner fills it.
#pragma once

#include <cstdint>

struct TemploFields {
    std::int32_t entranceY = 0;  // world height of the ground at the foot of the ramp
};
