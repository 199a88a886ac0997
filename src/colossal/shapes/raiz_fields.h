// What a raiz plan holds beyond the fields every colossal plan has; the raiz planner fills it
// and its carver, names and queries read it.
#pragma once

#include <cstdint>

struct RaizFields {
    std::int32_t entranceHeight = 0;  // world height of the entrance pad
    float approachSlope = 0.0f;       // rise per block of the approach road
    float spiralPhase = 0.0f;         // angle at which the shaft path reaches the shaft bottom
    float caveTopRadius = 0.0f;       // the cavern's radius just below the shaft mouth, less 3
};
