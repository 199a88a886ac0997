// Where the worlds screen and its new-world form put things, in UI units.
#pragma once

#include <cstdint>

namespace screens {

struct WorldsLayout {
    float centreX = 0.0f;       // W / 2
    float titleY = 0.0f;
    float contentTop = 0.0f;    // L
    float left = 0.0f;          // X, the worlds column's left edge
    float columnWidth = 0.0f;   // M
    float actionsCentre = 0.0f; // X + M + 230
    std::uint32_t visibleWorldRows = 3;
};

WorldsLayout ComputeWorldsLayout(float width, float height, float lineHeight);

}  // namespace screens
