// A worn title shown over a player's head, where the character drawing placed that head.
#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"

struct TitleTag {
    Vector3 position;
    std::string text;
    std::uint8_t isLocal = 0;
};
