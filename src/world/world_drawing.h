#pragma once

#include <cstdint>

#include "world/chunk_section.h"

// One section chosen for drawing this frame.
struct DrawEntry {
    SectionSlot* slot = nullptr;
    std::int32_t cx = 0;
    std::int32_t sy = 0;
    std::int32_t cz = 0;
    float distanceSquared = 0.0f;  // camera to the section's centre
    std::uint8_t drawProps = 0;
    std::uint8_t useDistanceMesh = 0;
    std::uint8_t useQuarterMesh = 0;
};
