// The 8x8x8 model that stands for a block when an item placing it has no model of its own:
// four shades of the block's colour, noise-speckled, with the shapes of fences, bars,
// ladders, glass, crates and trunk rings.
#pragma once

#include "models/voxel_model.h"
#include "world/block_ids.h"

inline constexpr int kBlockIconSide = 8;
void BuildBlockIconModel(BlockId block, VoxelModel& model);
