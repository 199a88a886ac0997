// What a cantera plan holds beyond the fields every colossal plan has (its `baseY` is the surface
// height of the pit's axis); the cantera planner fills it and its carver and names read it.
#pragma once

#include <cstdint>

struct CanteraFields {
    std::int32_t rim = 0;  // m: the structure height of the pit's rim; the floor lies 80 below
};
