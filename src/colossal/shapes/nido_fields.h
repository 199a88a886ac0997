// What a nido plan holds beyond the fields every colossal plan has; the nido planner fills it
// and its carver, names and queries read it.
#pragma once

#include <cstdint>

struct NidoFields {
    std::int32_t cliffOffset = 0;  // the cliff's local x: minus the distance from the site to the high ground
};
