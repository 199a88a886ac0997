#pragma once

#include <cstdint>

#include "scene/voxel_mesher.h"

// The flow direction the top faces of water and magma carry, so the device can move the
// surface towards openings and away from higher liquid.
enum LiquidFlow : std::uint8_t {
    kFlowStill = 0,
    kFlowPosX = 1,
    kFlowNegX = 2,
    kFlowPosZ = 3,
    kFlowNegZ = 4,
};

// Whether `id` counts as the liquid `liquid` (water: water, kelp and sea grass; magma: magma).
bool IsSameLiquid(BlockId liquid, BlockId id);

// The flow code of the surface cell (x, y, z) of `liquid` (water or magma) in the section:
// each horizontal direction walks up to 8 cells, pulled by the first open cell and pushed
// by the first cell of the same liquid with more of it above, nearer cells weighing more.
std::uint8_t LiquidFlowDirection(const MeshInput& input, int x, int y, int z, BlockId liquid);

// Whether any surface cell of water or magma in the section has an open neighbour or a
// neighbour with more liquid above: when not, every flow code is still and no walk is needed.
bool SectionNeedsLiquidFlow(const MeshInput& input);
