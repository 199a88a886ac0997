// What a guarida plan holds beyond the fields every colossal plan has (its `baseY` is the
// surface at the anchor, from which the valley's heights follow); the guarida planner fills it.
#pragma once

#include <cstdint>

struct GuaridaFields {
    std::int32_t entranceY = 0;  // world height of the path's floor at the southern menhir
};
