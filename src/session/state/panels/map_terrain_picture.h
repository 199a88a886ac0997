// The world map page's ground as one picture, kept between frames: one texel per sampled map
// cell, scrolled as the view moves and rewritten whole only when the map's samples change or
// the view jumps further than the picture reaches.
#pragma once

#include <cstdint>
#include <vector>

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
    // The texel holding the top-left sampled cell: a moved view scrolls the picture round
    // rather than painting it anew, so the texels wrap past its right and bottom edges.
    std::uint32_t originColumn = 0;
    std::uint32_t originRow = 0;
    std::vector<std::uint32_t> strip;  // newly uncovered cells, before they go to their texels
};
