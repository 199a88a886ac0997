// What a forja plan holds beyond the fields every colossal plan has (its `baseY` is the boiler
// hall's floor level F); the forja planner fills it and its carver reads it.
#pragma once

#include <cstdint>

struct ForjaFields {
    std::int32_t entranceLocalX = 0;  // E: the local x where the entrance stair meets the ground
    std::int32_t entranceY = 0;       // the first air height above the ground at the stair's top
};
