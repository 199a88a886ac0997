// The tiny block-grid models of the ambient critters, the fish of the schools and the ground
// plants: every cell holds a block id, so a figure takes the colours of its blocks, and the
// grid goes straight through the voxel mesher. They are not part of the model library and
// keep no state between calls. All cells lie in 0..8 on every axis; +y is up and the
// critters and fish face +z (head at the largest z), wings and fins spread along x.
#pragma once

#include <array>
#include <cstdint>

#include "render/mesh_data.h"
#include "render/render_device.h"
#include "world/chunk_section.h"

inline constexpr int kCritterKindCount = 48;
inline constexpr int kFishKindCount = 4;
inline constexpr int kPlantKindCount = 18;

// The device meshes of the critter kinds and of the fish shapes; the critter and fish
// systems own them, the functions below fill them.
struct CritterMeshes {
    std::array<GpuMesh, kCritterKindCount> meshes{};
    bool ready = false;
};
struct FishMeshes {
    std::array<GpuMesh, kFishKindCount> meshes{};
    bool ready = false;
};

// Writes the shape into an empty build grid (nothing for a kind outside the table).
void FillCritterGrid(int kind, ChunkSection& grid);
void FillFishGrid(int kind, ChunkSection& grid);
void FillPlantGrid(int kind, ChunkSection& grid);

// The mesh of critter kind 0 to 47; any other kind gives an empty mesh.
MeshData BuildPropModel(std::uint8_t kind);
// The mesh of fish shape 0 to 3; any other kind gives an empty mesh.
MeshData BuildFishPropModel(std::uint8_t kind);
// The mesh of plant kind 0 to 17; any other kind gives an empty mesh.
MeshData BuildSmallPropModel(std::uint8_t kind);

// Creates the 48 critter meshes in order and sets the ready flag; with no device nothing
// happens. Meshes already in the array are not destroyed: the caller releases them first.
void UploadPropModels(CritterMeshes& critters, IRenderDevice* device);
// Destroys the fish meshes that exist, then creates the four again; with no device nothing
// happens, so the array never holds more than four live meshes.
void RebuildFourPropModels(FishMeshes& fish, IRenderDevice* device);

// The plant steps; every cell outside 0..31 is skipped.
void GrassTuft(ChunkSection& grid, int x, int z, int h);
void DryGrassTuft(ChunkSection& grid, int x, int z, int h);
void DeadBushTwig(ChunkSection& grid, int x, int z, int dx, int dz, int n, int y0);
void PlantFlower(ChunkSection& grid, int x, int z, int h, BlockId petal, BlockId centre);
void SeaGrassStrand(ChunkSection& grid, int x, int z, int h, int lean);
void KelpStem(ChunkSection& grid, int x);
