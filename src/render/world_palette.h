#pragma once

#include <array>

#include "render/render_device.h"

// The fixed palette of the world, 256 colours r, g, b, a indexed by block id.
using WorldPalette = std::array<float, kPaletteColors * 4>;

void BuildWorldPalette(WorldPalette& palette);
