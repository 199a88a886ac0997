// One voxel figure: a box of cells, each an index into the model's own 256-colour palette
// (0 = empty). The model is y-up and +z is its front.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/vector_math.h"

// The largest side the model library, the materials and the team skins accept.
inline constexpr int kModelMaxSide = 32;
// The largest side of a structure prefab, and of any model a .vox file can hold.
inline constexpr int kStructureMaxSide = 256;

// A palette colour is stored as PackRgba gives it: R in the low byte, then G, B, A.

struct VoxelModel {
    std::int32_t sizeX = 0;
    std::int32_t sizeY = 0;  // the up axis
    std::int32_t sizeZ = 0;  // +z is the front
    // Palette index of cell (x, y, z) at x + sizeX * (y + sizeY * z).
    std::vector<std::uint8_t> voxels;
    // Colour of each palette index; a new model has every entry opaque white.
    std::array<std::uint32_t, 256> palette;
    // Emission strength of each palette index, 0 = not emissive.
    std::array<std::uint8_t, 256> materials{};

    VoxelModel();

    // Sizes the model to x * y * z empty cells; false and nothing changed when a side is
    // below 1 or above the maximum side. Palette and materials stay.
    bool Allocate(int x, int y, int z, int maximumSide);
    // Writes one cell; coordinates outside the model are ignored.
    void SetVoxel(int x, int y, int z, std::uint8_t index);
    // The cell's index, 0 outside the model.
    std::uint8_t VoxelAt(int x, int y, int z) const;
    bool Contains(int x, int y, int z) const
    {
        return x >= 0 && y >= 0 && z >= 0 && x < sizeX && y < sizeY && z < sizeZ;
    }
    std::size_t Index(int x, int y, int z) const
    {
        return static_cast<std::size_t>(x) +
               static_cast<std::size_t>(sizeX) * (static_cast<std::size_t>(y) +
                                                  static_cast<std::size_t>(sizeY) * static_cast<std::size_t>(z));
    }
};
