// How an item's model sits in a hand. Points in voxels of the item's model.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "world/model_lookup.h"

struct HeldModel {
    std::uint16_t model = kNoModel;
    Vector3 grip{0.0f, 0.0f, 0.0f};  // the point that sits in the hand
    Vector3 tip{0.0f, 0.0f, 0.0f};   // the working end
    std::uint8_t hasTip = 0;
    float scale = 1.0f;
    std::uint8_t holdStyle = 0;      // weapon style of the item
    std::uint8_t isTool = 0;
};
