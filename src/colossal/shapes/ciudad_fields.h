// What a ciudad plan holds beyond the fields every colossal plan has: the planner fills it.
#pragma once

#include <cstdint>

struct CiudadFields {
    std::int32_t entranceY = 0;  // world height of the road's surface before the north gate
};
