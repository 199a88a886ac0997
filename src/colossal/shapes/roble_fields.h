// What a roble plan holds beyond the fields every colossal plan has (its `baseY` is the surface
// height at the anchor, where the trunk floor lies); the roble planner fills it.
#pragma once

#include <cstdint>

struct RobleFields {
    std::int32_t entranceY = 0;  // the door's world height, the anchor's surface
};
