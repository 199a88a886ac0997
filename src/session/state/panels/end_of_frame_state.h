#pragma once

#include <functional>

#include "core/vector_math.h"
struct MapView;
struct UiBatch;

// What the end-of-frame screens keep: the veils that item effects set, and the calls into
// the rooms that draw the codex, the map's tiles, markers and arrow, the options panel and
// the sandstorm (each empty, drawing nothing, until its room is built).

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
