// The world map page's ground as one picture, kept between frames: one texel per sampled map
// cell, rewritten only when the view samples other cells or the map's samples change.
#pragma once

#include <cstdint>

#include "render/render_device.h"

struct WorldMap;

struct MapTerrainPicture {
    UiPicture picture;
    // What the texels were sampled from: the map and its revision, the cell of the top-left
    // texel and the cells between two texels.
    const WorldMap* map = nullptr;
    std::uint64_t mapRevision = 0;
    std::int32_t firstColumn = 0;
    std::int32_t firstRow = 0;
    std::int32_t step = 0;
};
