#pragma once

#include <cstdint>

#include "render/mesh_data.h"
#include "world/block_ids.h"
#include "world/chunk_section.h"

// Turns one 32x32x32 grid of one-byte cells into packed vertices and indices with greedy
// merged faces. World mode reads block ids (culling, ambient occlusion, light, liquid
// flow); model mode treats every non-zero byte as a plain box of that palette colour.
// Safe to run on several threads at once: a run reads only its input and the
// process-wide ambient-occlusion switch.

// A light volume covers the section-local cells -1..32 on every axis, values 0..15.
inline constexpr int kLightVolumeEdge = 34;
inline constexpr int kLightVolumeSize = kLightVolumeEdge * kLightVolumeEdge * kLightVolumeEdge;
constexpr int LightVolumeIndex(int x, int y, int z)
{
    return (y + 1) * kLightVolumeEdge * kLightVolumeEdge + (z + 1) * kLightVolumeEdge + (x + 1);
}

// The water border mask: four 32x32 planes saying where a water cell on the section's x or
// z border may show its side face (the cell across, in the neighbouring column, is open).
inline constexpr int kWaterBorderMaskSize = 4096;
enum WaterBorderPlane : int {
    kBorderNegX = 0,  // cells at x = 0, indexed by (y, z)
    kBorderPosX = 1,  // cells at x = 31, indexed by (y, z)
    kBorderNegZ = 2,  // cells at z = 0, indexed by (y, x)
    kBorderPosZ = 3,  // cells at z = 31, indexed by (y, x)
};
constexpr int WaterBorderIndex(int plane, int y, int t) { return plane * 1024 + y * 32 + t; }

// What one run reads. The caller owns everything pointed to; nothing is kept after the run.
struct MeshInput {
    const ChunkSection* section = nullptr;  // may be null: nothing to mesh
    const ChunkSection* below = nullptr;    // its layer 31 lies under layer 0; null reads as stone
    const ChunkSection* above = nullptr;    // its layer 0 lies over layer 31
    bool aboveSolid = false;                // a missing `above` reads as stone when set, else air
    const std::uint8_t* waterBorderMask = nullptr;  // null or kWaterBorderMaskSize bytes
    bool modelMode = false;
    bool partialRule = false;  // leave out only the partial blocks instead of every model block
    const std::uint8_t* blockLight = nullptr;  // null (reads 0) or kLightVolumeSize bytes
    const std::uint8_t* skyLight = nullptr;    // null (reads 15) or kLightVolumeSize bytes

    // The cell at section-local (x, y, z), with the neighbour grids and fallbacks above;
    // x or z outside 0..31 reads as air.
    BlockId BlockAt(int x, int y, int z) const;
    // Whether a cell of this id hides the faces that touch it.
    bool IsOccluder(BlockId id) const;
};

// The mesh of one grid; empty (visibility left at every face) for a null or empty section.
// Running out of memory throws std::bad_alloc.
MeshData BuildVoxelMesh(const MeshInput& input);

// A unit box of the id's colour (model mode, no light); empty for id 0.
MeshData MeshSingleBlock(BlockId id);

// The process-wide ambient-occlusion switch (on at start); later runs read it.
void SetMeshAmbientOcclusion(bool enabled);
