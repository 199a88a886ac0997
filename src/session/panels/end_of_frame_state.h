#pragma once

#include <functional>

#include "core/vector_math.h"

struct UiBatch;

// What the end-of-frame screens keep: the veils that item effects set, and the calls into
// the rooms that draw the codex, the map's tiles, markers and arrow, the options panel and
// the sandstorm (each empty, drawing nothing, until its room is built).

// The world map's panel of this frame: its rectangle in UI units, the world x and z at
// its centre, and its zoom (one block spans zoom / 2 units).
struct MapView {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float centreX = 0.0f;
    float centreZ = 0.0f;
    float zoom = 3.0f;
};

struct EndOfFrameSeams {
    std::function<float(const Vector3& point)> sandstormIntensityAt;  // 0 without a sandstorm
    std::function<void(UiBatch& batch, float width, float height, float mouseX, float mouseY)> drawCodex;
    std::function<void(UiBatch& batch, const MapView& view)> drawMinimapTiles;
    std::function<void(UiBatch& batch, const MapView& view)> drawMapMarkers;
    std::function<void(UiBatch& batch, float x, float y, float forwardX, float forwardZ, float size)>
        drawMapPlayerArrow;
    std::function<void(UiBatch& batch, float width, float height)> runOptionsPanel;
};

struct SessionScreenLayers {
    float greyVeil = 0.0f;  // seconds
    float darkVeil = 0.0f;  // seconds
    EndOfFrameSeams seams;
};
