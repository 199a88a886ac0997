/*
 * Chooses which squares of distant terrain to show and builds each one as a coarse voxel model.
 * Selection refines a grid of the largest tiles near the viewer and leaves out the ground inside
 * the hole. Building samples one column per cell, turns the samples into cell descriptions in
 * levels of one step, fills stacked sections from these and meshes them. The working arrays belong
 * to the calling thread, so several threads may build at once if each has its own terrain. No
 * device is touched, and the epoch is left for the caller to set.
 */
#include "scene/horizon_tiles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "core/random.h"
#include "scene/voxel_mesher.h"
#include "world/chunk_section.h"
#include "worldgen/biomes.h"

namespace {

constexpr int kRingEdge = kHorizonTileCells + 2;  // the tile's cells and one ring around them
constexpr int kCellCount = kHorizonTileCells * kHorizonTileCells;
constexpr int kSlabLevels = 32;
constexpr int kCoarsestLevel = kHorizonLevelCount - 1;
constexpr float kSubdivideSides = 3.0f;  // halve a tile while the viewer is nearer than this many sides

// Shifts signed tile indices into 20 unsigned bits: -524288 becomes 0 and -1 becomes 524287.
// Indices beyond that range wrap round.
constexpr std::uint32_t kTileIndexBias = 524288;
constexpr std::uint64_t kTileIndexMask = 0xFFFFF;
constexpr std::uint64_t kHoleColumnMask = 0x3FF;
constexpr std::uint64_t kHoleRadiusMask = 0x1F;
constexpr float kHoleKeyBlocks = 32.0f;


constexpr float kForestForTrees = 0.35f;
constexpr float kForestChanceScale = 1.8f;
constexpr float kForestChanceCap = 0.9f;
constexpr float kForestAsLeaves = 0.55f;
constexpr std::int32_t kHighestTreeY = 151;
constexpr std::uint32_t kTreeHashSalt = 77;

// Kept by each building thread for its whole life; nothing survives from one tile to the next.
struct HorizonScratch {
    std::array<std::int32_t, kRingEdge * kRingEdge> heights{};
    std::array<HorizonColumnSample, kCellCount> samples{};
    HorizonCellGrid cells{};
};

HorizonScratch& ThreadHorizonScratch()
{
    // Only a pointer lies in thread storage; the arrays are allocated on the heap at the thread's
    // first call.
    thread_local std::unique_ptr<HorizonScratch> scratch = std::make_unique<HorizonScratch>();
    return *scratch;
}

BlockId TreeLeaf(const HorizonColumnSample& s)
{
    // The particular biomes are tested before the base biome, so they override the leaf it would
    // give.
    if (s.biome == biome::kBambooSanctuary || s.biome == biome::kPrimordialForest) return blocks::kJungleLeaves;
    if (s.biome == biome::kPineTaiga) return blocks::kPineLeaves;
    switch (s.baseBiome) {
    case biome::kSnowy: return blocks::kPineLeaves;
    case biome::kSavanna: return blocks::kAcaciaLeaves;
    case biome::kJungle: return blocks::kJungleLeaves;
    default: return blocks::kLeaves;
    }
}

bool TreesMayGrow(const HorizonColumnSample& s, std::int32_t h)
{
    return s.forest > kForestForTrees && !(s.desert > 0.5f) && !(s.voidness > 0.5f) && h <= kHighestTreeY &&
           s.biome != biome::kGlassDesert && s.biome != biome::kAshWasteland;
}

}  // namespace

// Packs the level into bits 0 to 1, tile x into 2 to 21 and tile z into 22 to 41. A tile touching
// the hole also gets bit 42 and the hole's columns from bits 43 and 53, so it is built again when
// the hole moves, while other tiles keep their keys. The radius counts in whole 32-block units,
// 232 giving 7, and is mixed by exclusive or into bits 37 to 41, the top of tile z.
std::uint64_t HorizonTileRequest::Key() const
{
    std::uint64_t key = static_cast<std::uint64_t>(lod & 3);
    key |= ((static_cast<std::uint32_t>(tileX) + kTileIndexBias) & kTileIndexMask) << 2;
    key |= ((static_cast<std::uint32_t>(tileZ) + kTileIndexBias) & kTileIndexMask) << 22;
    if (hasHole) {
        key |= std::uint64_t{1} << 42;
        const auto column = [](float v) {
            return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(v / kHoleKeyBlocks))) &
                   kHoleColumnMask;
        };
        key |= column(holeX) << 43;
        key |= column(holeZ) << 53;
        key ^= (static_cast<std::uint64_t>(static_cast<std::int64_t>(holeRadius / kHoleKeyBlocks)) &
                kHoleRadiusMask)
               << 37;
    }
    return key;
}

// Each axis is measured alone: the near part is 0 while the point is within the square's span, the
// far part reaches to the farther edge. From (0, 0) to a square at (30, 40) with side 10, near is
// 50 and far about 64.
SquareDistances DistanceToSquare(float px, float pz, float ox, float oz, float side)
{
    const float dx = std::max({ox - px, 0.0f, px - (ox + side)});
    const float dz = std::max({oz - pz, 0.0f, pz - (oz + side)});
    const float fx = std::max(std::fabs(px - ox), std::fabs(px - ox - side));
    const float fz = std::max(std::fabs(pz - oz), std::fabs(pz - oz - side));
    return {std::sqrt(dx * dx + dz * dz), std::sqrt(fx * fx + fz * fz)};
}

// Walks a quadtree with an explicit stack. Each tile taken is dropped, replaced by its four
// quarters or put out whole, so the tiles returned never overlap.
std::vector<HorizonTileRequest> SelectHorizonTiles(float viewerX, float viewerZ, float holeX, float holeZ,
                                                   float holeRadius, float horizonRadius)
{
    const float coarseSide = static_cast<float>(HorizonTileSideBlocks(kCoarsestLevel));
    const auto first = [&](float v) { return static_cast<std::int32_t>(std::floor((v - horizonRadius) / coarseSide)); };
    const auto last = [&](float v) { return static_cast<std::int32_t>(std::floor((v + horizonRadius) / coarseSide)); };

    std::vector<HorizonTileRequest> stack;
    for (std::int32_t tz = first(viewerZ); tz <= last(viewerZ); ++tz) {
        for (std::int32_t tx = first(viewerX); tx <= last(viewerX); ++tx) {
            stack.push_back({kCoarsestLevel, tx, tz});
        }
    }

    std::vector<HorizonTileRequest> out;
    while (!stack.empty()) {
        HorizonTileRequest tile = stack.back();
        stack.pop_back();
        const float side = static_cast<float>(HorizonTileSideBlocks(tile.lod));
        const float ox = static_cast<float>(tile.tileX) * side;
        const float oz = static_cast<float>(tile.tileZ) * side;
        const float viewerNear = DistanceToSquare(viewerX, viewerZ, ox, oz, side).nearDistance;
        if (viewerNear > horizonRadius) continue;
        const SquareDistances hole = DistanceToSquare(holeX, holeZ, ox, oz, side);
        // Even the farthest corner lies inside the hole, so no part of the tile would show.
        if (hole.farDistance < holeRadius) continue;
        // The finest level is never split. A tile with a side of 256 splits while the viewer is
        // nearer than 768 blocks, and its quarters go through the same tests.
        if (tile.lod > 0 && viewerNear < kSubdivideSides * side) {
            for (std::int32_t j = 0; j < 4; ++j) {
                // The low bit of j moves along x and the high bit along z; tile -1 splits into -2
                // and -1, so negative indices need no special case.
                stack.push_back({tile.lod - 1, 2 * tile.tileX + (j & 1), 2 * tile.tileZ + (j >> 1)});
            }
            continue;
        }
        // Only tiles that reach into the hole record it, which keeps its position out of the other
        // tiles' keys.
        if (hole.nearDistance < holeRadius) {
            tile.hasHole = true;
            tile.holeX = holeX;
            tile.holeZ = holeZ;
            tile.holeRadius = holeRadius;
        }
        out.push_back(tile);
    }
    return out;
}

// Samples every column first and describes cells afterwards, because a cell's slope needs the
// heights of all four neighbours. The grid passed in may be the thread's own scratch grid, since
// only the heights and samples are used from the scratch here.
HorizonCellSpan DescribeHorizonCells(HorizonTerrain& terrain, const HorizonTileRequest& request,
                                     HorizonCellGrid& cells)
{
    HorizonScratch& scratch = ThreadHorizonScratch();
    const std::int32_t o = HorizonStepBlocks(request.lod);
    const std::int32_t half = o / 2;
    const std::int32_t ox = request.tileX * kHorizonTileCells * o;
    const std::int32_t oz = request.tileZ * kHorizonTileCells * o;

    for (int i = 0; i < kRingEdge; ++i) {
        for (int j = 0; j < kRingEdge; ++j) {
            // Row i runs along z and column j along x, both shifted by one for the ring. Ring
            // columns supply only heights for the slopes at the tile's edge and carry cell -1.
            const bool inner = i >= 1 && i <= kHorizonTileCells && j >= 1 && j <= kHorizonTileCells;
            const std::int32_t cell = inner ? (j - 1) + kHorizonTileCells * (i - 1) : -1;
            const HorizonColumnSample s = terrain.Sample(ox + (j - 1) * o + half, oz + (i - 1) * o + half, cell);
            scratch.heights[static_cast<std::size_t>(i * kRingEdge + j)] = s.height;
            if (inner) scratch.samples[static_cast<std::size_t>(cell)] = s;
        }
    }

    HorizonCellSpan span;
    const float holeRadiusSquared = request.holeRadius * request.holeRadius;
    for (int z = 0; z < kHorizonTileCells; ++z) {
        for (int x = 0; x < kHorizonTileCells; ++x) {
            const std::int32_t index = x + kHorizonTileCells * z;
            HorizonCell& c = cells[static_cast<std::size_t>(index)];
            // The grid still holds the previous tile, so the cell is cleared before the hole test
            // can skip it; a skipped cell then stays absent.
            c = HorizonCell{};
            const std::int32_t wx = ox + half + x * o;
            const std::int32_t wz = oz + half + z * o;
            if (request.hasHole) {
                const float dx = static_cast<float>(wx) - request.holeX;
                const float dz = static_cast<float>(wz) - request.holeZ;
                if (dx * dx + dz * dz < holeRadiusSquared) continue;
            }
            const HorizonColumnSample& s = scratch.samples[static_cast<std::size_t>(index)];
            const auto ringHeight = [&](int i, int j) { return scratch.heights[static_cast<std::size_t>(i * kRingEdge + j)]; };
            const std::int32_t h = s.height;
            const int ri = z + 1;
            const int rj = x + 1;
            const std::int32_t w = std::max({std::abs(h - ringHeight(ri, rj - 1)), std::abs(h - ringHeight(ri, rj + 1)),
                                             std::abs(h - ringHeight(ri - 1, rj)), std::abs(h - ringHeight(ri + 1, rj))});
            // Neighbours lie one step apart, so this is the steepest rise in blocks per block,
            // rounded: a difference of 10 at step 4 gives (10 + 2) / 4 = 3.
            const std::int32_t slope = (w + half) / o;
            const HorizonSurface surface = terrain.ChooseSurface(index, s, wx, wz, h, slope);
            c.top = surface.top;
            c.filler = surface.filler;
            c.present = true;
            // The upper face of the top block, h + 1, is rounded to the nearest level: h = 70 at
            // step 4 gives 73 / 4 = 18, which is y 72. The minimum of 1 gives every present cell a
            // top voxel.
            c.height = std::max(1, (h + 1 + half) / o);

            const std::int32_t water = s.waterSurface;
            if (h < water && s.voidness < 0.5f) {
                // Rounded down, unlike the ground: a surface at 63 with step 4 gives level 15, or
                // y 60. A result of 0 counts as no liquid.
                c.liquidTop = water / o;
                c.liquid = s.lava > 0.5f ? blocks::kMagma : blocks::kWater;
            }
            if (c.liquidTop == 0 && TreesMayGrow(s, h)) {
                c.leaf = TreeLeaf(s);
                const float chance = std::min((s.forest - kForestForTrees) * kForestChanceScale, kForestChanceCap);
                // The hash depends only on world coordinates, so a rebuilt tile gets the same
                // trees. A forest value of 0.6 gives a chance of about 0.45, hence a tree where
                // the remainder is below about 450.
                const bool tree = chance * 1000.0f >
                                  static_cast<float>(HashCoordinates(wx, wz, static_cast<std::int32_t>(kTreeHashSalt), 0) % 1000u);
                // Trees shrink with distance. For a height of 18, step 4 puts a trunk at level 18
                // and leaves at 19 and 20, and step 8 puts leaves at 18 alone; leafTo is
                // exclusive. Coarser cells have no tree and turn their top to leaves in dense
                // forest.
                if (o == 4 && tree) {
                    c.trunk = c.height;
                    c.leafFrom = c.height + 1;
                    c.leafTo = c.height + 3;
                } else if (o == 8 && tree) {
                    c.leafFrom = c.height;
                    c.leafTo = c.height + 1;
                } else if (o >= 16 && s.forest > kForestAsLeaves) {
                    c.top = c.leaf;
                }
            }
            span.maxTop = std::max({span.maxTop, c.height, c.liquidTop, c.leafTo});
            span.minHeight = std::min(span.minHeight, c.height);
        }
    }
    return span;
}

// The ground is tested first, so a liquid top rounded to or below the cell's height adds nothing.
BlockId HorizonVoxelAt(const HorizonCell& cell, std::int32_t level)
{
    if (level < cell.height - 1) return cell.filler;
    if (level == cell.height - 1) return cell.top;
    if (level < cell.liquidTop) return cell.liquid;
    if (level == cell.trunk) return blocks::kWood;
    if (level >= cell.leafFrom && level < cell.leafTo) return cell.leaf;
    return blocks::kAir;
}

HorizonTile BuildHorizonTile(HorizonTerrain& terrain, const HorizonTileRequest& request)
{
    HorizonTile tile;
    tile.key = request.Key();
    const std::int32_t o = HorizonStepBlocks(request.lod);
    tile.step = static_cast<float>(o);

    HorizonCellGrid& cells = ThreadHorizonScratch().cells;
    const HorizonCellSpan span = DescribeHorizonCells(terrain, request, cells);
    // Present cells are at least one level high, so a top of 0 means the hole took every cell; the
    // tile goes back with only its key and step.
    if (span.maxTop == 0) return tile;

    // Starting two levels under the lowest cell avoids filling slabs with buried ground: a lowest
    // height of 18 starts at 16.
    const std::int32_t base = std::max(span.minHeight - 2, 0);
    tile.originX = static_cast<float>(request.tileX * kHorizonTileCells * o);
    tile.originZ = static_cast<float>(request.tileZ * kHorizonTileCells * o);
    tile.baseY = static_cast<float>(base * o);
    tile.topY = static_cast<float>(span.maxTop * o);
    // Rounded up so that the last levels get a slab: from 16 to 60 is 44 levels, (44 + 31) / 32 =
    // 2 slabs.
    const std::int32_t slabCount = (span.maxTop - base + kSlabLevels - 1) / kSlabLevels;

    std::vector<std::unique_ptr<ChunkSection>> slabs;
    slabs.reserve(static_cast<std::size_t>(slabCount));
    for (std::int32_t s = 0; s < slabCount; ++s) {
        auto slab = std::make_unique<ChunkSection>();
        const std::int32_t firstLevel = base + kSlabLevels * s;
        for (int z = 0; z < kHorizonTileCells; ++z) {
            for (int x = 0; x < kHorizonTileCells; ++x) {
                const HorizonCell& c = cells[static_cast<std::size_t>(x + kHorizonTileCells * z)];
                if (!c.present) continue;
                for (int y = 0; y < kSlabLevels; ++y) {
                    const BlockId id = HorizonVoxelAt(c, firstLevel + y);
                    if (id != blocks::kAir) slab->Set(x, y, z, id);
                }
            }
        }
        slabs.push_back(std::move(slab));
    }

    tile.meshes.reserve(slabs.size());
    // Meshing waits until all slabs are filled, since each reads the ones below and above it.
    // Empty meshes are kept too, because a mesh's place in the list gives its height later.
    for (std::size_t s = 0; s < slabs.size(); ++s) {
        MeshInput input;
        input.section = slabs[s].get();
        input.below = s > 0 ? slabs[s - 1].get() : nullptr;  // none under the first: reads as solid
        input.above = s + 1 < slabs.size() ? slabs[s + 1].get() : nullptr;
        input.aboveSolid = false;
        tile.meshes.push_back(BuildVoxelMesh(input));
    }
    return tile;
}
