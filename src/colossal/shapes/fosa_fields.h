// What a fosa plan holds beyond the fields every colossal plan has.
#pragma once

#include <cstdint>

struct FosaFields {
    std::int32_t entranceY = 0;  // world height of the jetty at sea level, the plan's entranceY
};
