// What a jotunn plan holds beyond the fields every colossal plan has (its `baseY` is the site's
// ground height H0); the jotunn planner fills it.
#pragma once

#include <cstdint>

struct JotunnFields {
    std::int32_t entranceY = 0;  // the ground height at the gate's entrance cell
};
