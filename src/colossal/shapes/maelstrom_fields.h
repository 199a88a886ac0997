// What a maelstrom plan holds beyond the fields every colossal plan has.
#pragma once

#include <cstdint>

struct MaelstromFields {
    std::int32_t entranceY = 0;  // world height of the pier's landing, the plan's entranceY
};
