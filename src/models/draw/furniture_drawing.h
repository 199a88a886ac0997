// Furniture models are built at 16 voxels per block, centred on x = z = 8, standing on y = 0.
// Draws the model of a furniture item on the cell (x, y, z), turned by (facing & 3) quarter
// turns. A light of 0 or more is used as the block light (sky 1); a negative one samples the
// cell. Leaves the model light at (0, 1); an item without a model touches nothing.
#pragma once

#include <cstdint>
#include <span>

#include "core/vector_math.h"

class IRenderDevice;
struct ModelAssets;

void DrawFurnitureModel(ModelAssets& assets, IRenderDevice* device, std::uint16_t item, std::int32_t x,
                        std::int32_t y, std::int32_t z, std::uint8_t facing, float light);

