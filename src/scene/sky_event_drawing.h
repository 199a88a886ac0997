#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "render/daylight.h"
#include "render/ui_batch.h"
#include "scene/sky_events.h"

// The sky events drawn in screen pixels into the sky's own UI batch, after the backdrop and
// before the world. Every sky object is a direction on a sphere around the viewer, projected
// with the frame's view-projection and drawn as flat quads, lines and radially fading discs.

inline constexpr float kSkyEventRadius = 380.0f;  // world units from the viewer

// Built per call: what a sky direction needs to become a pixel.
struct SkyProjector {
    Matrix4 viewProjection;
    Vector3 viewer;
    float width = 0.0f;   // pixels
    float height = 0.0f;  // pixels
};

// max(1, height / 720).
float SkyUiScale(const SkyProjector& projector);

// Pixels of viewer + 380 · direction; false behind the camera or farther than
// 4 · max(width, height) from the screen centre on either axis.
bool ProjectSkyDirection(const SkyProjector& projector, const Vector3& direction, float& x, float& y);

// Pixel length of one degree of sky at a direction already projected to (x, y);
// height / 70 when the tilted direction does not project.
float PixelsPerDegree(const SkyProjector& projector, const Vector3& direction, float x, float y);

// A disc of `wedges` wedges fading from the colour at the centre to transparent at the rim.
void AddGlowDisc(UiBatch& batch, float cx, float cy, float radius, std::uint32_t color, int wedges);

// The point at angular distance `radius` from the sun, at position `angle` around it (radians).
Vector3 SkyBasisDirection(const Vector3& sun, const Vector3& side1, const Vector3& side2, float angle, float radius);

void DrawMeteors(const SkyEvents& sky, UiBatch& batch, const SkyProjector& projector);
void DrawAurora(const SkyEvents& sky, UiBatch& batch, const DaylightState& daylight, const SkyProjector& projector);
void DrawEclipse(const SkyEvents& sky, UiBatch& batch, const DaylightState& daylight, const SkyProjector& projector);
void DrawHalo(const SkyEvents& sky, UiBatch& batch, const DaylightState& daylight, const SkyProjector& projector);
void DrawComet(const SkyEvents& sky, UiBatch& batch, const DaylightState& daylight, const SkyProjector& projector);
void DrawSunMotes(const SkyEvents& sky, UiBatch& batch, const SkyProjector& projector);

// Once per frame, after the sky backdrop: the event of the current day or night, if any.
// daylight is the frame's light after every tint; width and height are in pixels.
void DrawSkyEvent(const SkyEvents& sky, UiBatch& batch, const DaylightState& daylight, const Matrix4& viewProjection,
                  const Vector3& viewer, float width, float height);
