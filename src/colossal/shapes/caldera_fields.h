// What a caldera plan holds beyond the fields every colossal plan has; the caldera planner fills
// it and its carver reads it.
#pragma once

#include <cstdint>

struct CalderaFields {
    std::int32_t entranceY = 0;  // world height of the mouth at the foot of the crack trench
    // The ground at the trench's outer end (structure height), sampled once when planning: the
    // trench floor ramps from it down to the antechamber.
    float trenchHeight = 0.0f;
};
