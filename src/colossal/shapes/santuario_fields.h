// What a santuario plan holds beyond the fields every colossal plan has (its `baseY` is the
// surface height at the site); the santuario planner fills it.
#pragma once

#include <cstdint>

struct SantuarioFields {
    std::int32_t entranceY = 64;  // the temple stands at fixed heights round world y 64
};
