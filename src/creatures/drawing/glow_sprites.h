// How the frame light list becomes screen glows: each visible light is three soft sprites
// in its colour and a bright core. Pure planning; the session draws the sprites.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "creatures/drawing/creature_lights.h"

struct World;

namespace creatures {

struct GlowView {
    Matrix4 viewProjection;  // row vectors, as the drawing uses it
    Vector3 camera;
    float screenWidth = 0.0f;   // pixels
    float screenHeight = 0.0f;  // pixels
    float fovY = 0.0f;          // vertical field of view, radians
};

// One centred sprite in screen pixels (origin top left).
struct GlowSprite {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    std::uint32_t colour = 0;  // 0x00RRGGBB
    float alpha = 0.0f;        // 0..255
};

// Replaces `out` with four sprites per light that is on the screen, at least 0.3 blocks from
// the camera and not hidden by a block more than 0.25 blocks in front of it.
void PlanGlowSprites(const std::vector<GlowLight>& lights, const GlowView& view, const World& world,
                     std::vector<GlowSprite>& out);

}  // namespace creatures
