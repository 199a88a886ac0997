// What a columnata plan holds beyond the fields every colossal plan has; the columnata planner fills it
// and its carver, names and queries read it.
#pragma once

#include <cstdint>

struct ColumnataFields {
    std::int32_t entranceHeight = 0;  // world height of the ground at the hollow column's door
};
