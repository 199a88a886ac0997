/*
 * Sizes a model's cell grid and gives bounds-checked access to single cells.
 */
#include "models/voxel_model.h"

VoxelModel::VoxelModel() { palette.fill(0xFFFFFFFFu); }

bool VoxelModel::Allocate(int x, int y, int z, int maximumSide)
{
    if (x < 1 || y < 1 || z < 1 || x > maximumSide || y > maximumSide || z > maximumSide) {
        return false;
    }
    sizeX = x;
    sizeY = y;
    sizeZ = z;
    // Each side is widened before multiplying, so the product is not computed in int. assign also
    // zeroes cells kept from an earlier size.
    voxels.assign(static_cast<std::size_t>(x) * static_cast<std::size_t>(y) * static_cast<std::size_t>(z), 0);
    return true;
}

void VoxelModel::SetVoxel(int x, int y, int z, std::uint8_t index)
{
    if (Contains(x, y, z)) {
        voxels[Index(x, y, z)] = index;
    }
}

std::uint8_t VoxelModel::VoxelAt(int x, int y, int z) const { return Contains(x, y, z) ? voxels[Index(x, y, z)] : 0; }
