// What the end-of-frame screens keep: the veils that item effects set, the options panel
// that the pause menu installs when the session starts (empty without the screens), and the
// world map's ground picture.
#pragma once

#include <functional>

#include "session/state/panels/map_terrain_picture.h"

struct UiBatch;

struct EndOfFrameSeams {
    std::function<void(UiBatch& batch, float width, float height)> runOptionsPanel;
};

struct SessionScreenLayers {
    float greyVeil = 0.0f;  // seconds
    float darkVeil = 0.0f;  // seconds
    EndOfFrameSeams seams;
    MapTerrainPicture worldMapTerrain;
};
