#pragma once

#include "core/vector_math.h"

// The light's views of the sun shadow map: an orthographic box around the camera, seen
// from the sun, snapped to whole texels of the map so that the shadows do not shimmer as
// the camera moves. `world` takes world positions; `device` the positions relative to the
// drawing origin, as the render device receives them. The pass itself is the frame's
// (`DrawSunShadowPass`, drawing_seams.h): it draws every room that casts a shadow.
struct SunShadowViews {
    Matrix4 world;
    Matrix4 device;
};

inline constexpr float kSunShadowHalfSize = 120.0f;  // blocks
inline constexpr float kSunShadowDepth = 160.0f;     // blocks
inline constexpr float kSunShadowMapSize = 4096.0f;  // texels

// `sunDirection` points towards the sun (normalised, above the horizon).
SunShadowViews SunShadowViewProjections(const Vector3& camera, const Vector3& sunDirection,
                                        const Vector3& drawOrigin);

