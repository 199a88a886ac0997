#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "render/mesh_data.h"
#include "world/block_ids.h"

// Distant terrain beyond the loaded world: square tiles of 32x32 coarse voxel columns taken
// straight from the terrain generator, at four levels of detail (voxel steps 4, 8, 16 and 32
// blocks, tile sides 128 to 1024 blocks). A tile that reaches into the loaded area leaves
// out the cells whose centres lie inside the hole, a circle around the player.

inline constexpr int kHorizonLevelCount = 4;
inline constexpr int kHorizonTileCells = 32;

// The voxel step of a level, in blocks.
constexpr std::int32_t HorizonStepBlocks(std::int32_t lod) { return 4 << lod; }
// The side of a tile of a level, in blocks.
constexpr std::int32_t HorizonTileSideBlocks(std::int32_t lod) { return kHorizonTileCells * HorizonStepBlocks(lod); }

struct HorizonTileRequest {
    std::int32_t lod = 0;
    std::int32_t tileX = 0;
    std::int32_t tileZ = 0;
    bool hasHole = false;
    float holeX = 0.0f;  // world blocks; 0 without a hole
    float holeZ = 0.0f;
    float holeRadius = 0.0f;

    // Level, tile indices and the hole's column and radius packed into 64 bits, so a tile
    // cut by a hole never shares a key with the same tile cut elsewhere or uncut.
    std::uint64_t Key() const;
};

// One built tile: slabs of 32 voxel levels from baseY up, drawn scaled by the step.
struct HorizonTile {
    std::uint64_t key = 0;
    std::int32_t epoch = 0;
    float originX = 0.0f;
    float baseY = 0.0f;  // world height of voxel level 0 of the first slab
    float originZ = 0.0f;
    float step = 0.0f;
    float topY = 0.0f;             // world height of the top of the highest voxel
    std::vector<MeshData> meshes;  // one per slab, bottom up; empty for a slab with nothing seen
};

// One cell of a tile while it is built.
struct HorizonCell {
    bool present = false;  // false while the cell's centre is inside the hole
    std::int32_t height = 0;  // voxel levels
    BlockId top = 0;
    BlockId filler = 0;
    std::int32_t liquidTop = 0;  // voxel levels; 0 = no liquid
    BlockId liquid = blocks::kWater;
    std::int32_t trunk = -1;     // level of one wood voxel; -1 = none
    std::int32_t leafFrom = 0;   // leaf voxels in leafFrom <= level < leafTo
    std::int32_t leafTo = 0;
    BlockId leaf = blocks::kLeaves;
};

// What a tile reads of one generated block column.
struct HorizonColumnSample {
    std::int32_t height = 0;  // surface y: the top solid block
    std::uint8_t baseBiome = 0;
    std::uint8_t biome = 0;
    float voidness = 0.0f;
    float lava = 0.0f;
    float forest = 0.0f;
    float desert = 0.0f;
    std::int32_t waterSurface = 64;  // river level or sea level, whichever is higher
};

struct HorizonSurface {
    BlockId top = 0;
    BlockId filler = 0;
};

// The terrain generator as the tiles see it; the generator layer, above this one, implements
// it over its own generator. One instance belongs to one building thread.
class HorizonTerrain {
public:
    virtual ~HorizonTerrain() = default;
    // Samples block column (x, z). `cell` is the tile cell x + 32 z the sample is for, or -1
    // for the ring of cells around the tile, so an implementation may keep its full samples.
    virtual HorizonColumnSample Sample(std::int32_t x, std::int32_t z, std::int32_t cell) = 0;
    // The surface blocks of a tile cell sampled before, at height y with the given slope.
    virtual HorizonSurface ChooseSurface(std::int32_t cell, const HorizonColumnSample& sample, std::int32_t x,
                                         std::int32_t z, std::int32_t y, std::int32_t slope) = 0;
};

struct SquareDistances {
    float nearDistance = 0.0f;
    float farDistance = 0.0f;
};

// Distances from (px, pz) to the nearest and farthest points of [ox, ox+side] x [oz, oz+side].
SquareDistances DistanceToSquare(float px, float pz, float ox, float oz, float side);

// The tiles wanted between the hole (centre, radius holeRadius) and the horizon radius around
// the viewer: a quadtree from the coarsest level down, halved while the viewer is nearer
// than three tile sides. Order of the list is not meaningful.
std::vector<HorizonTileRequest> SelectHorizonTiles(float viewerX, float viewerZ, float holeX, float holeZ,
                                                   float holeRadius, float horizonRadius);

// The 32x32 cells of a tile (index x + 32 z) sampled from the terrain; gives the tile's
// largest voxel top (0 when no cell is present) and smallest present height.
struct HorizonCellSpan {
    std::int32_t maxTop = 0;
    std::int32_t minHeight = 1048576;
};
using HorizonCellGrid = std::array<HorizonCell, kHorizonTileCells * kHorizonTileCells>;
HorizonCellSpan DescribeHorizonCells(HorizonTerrain& terrain, const HorizonTileRequest& request,
                                     HorizonCellGrid& cells);

// The voxel of a present cell at voxel level L; 0 for nothing.
BlockId HorizonVoxelAt(const HorizonCell& cell, std::int32_t level);

// Samples, voxelizes and meshes one tile. Reuses scratch of the calling thread.
HorizonTile BuildHorizonTile(HorizonTerrain& terrain, const HorizonTileRequest& request);
