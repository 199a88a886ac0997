// The sky drawn flat into the UI batch behind the menus and the world: gradient, stars, sun
// and moon. Reads the daylight and the camera; draws only.
#pragma once

#include <vector>

#include "core/vector_math.h"
#include "render/daylight.h"

struct UiBatch;

// One star of a starfield: a fixed direction on the sky.
struct Star {
    Vector3 direction;        // unit length
    float size = 0.0f;        // pixels
    float brightness = 0.0f;  // 0.45 - 1.0
};

// Stars, sun and moon stand this far from the viewer when they are projected.
inline constexpr float kSkyDistance = 400.0f;

// The sky behind the menus and the world, in the batch's units: a gradient
// from the sky colour to the horizon colour, the stars at night, and the sun
// or the moon with a soft glow.
void DrawSkyBackdrop(UiBatch& batch, const DaylightState& sky, const Matrix4& viewProjection,
                     const Vector3& cameraPosition, const std::vector<Star>& stars, float width, float height);
