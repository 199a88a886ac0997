/*
 * Writes the part of one placed building that falls in a column, fitting the ground to it first.
 * StampStructure clips the widened footprint to the column and treats each block column by its
 * distance from the footprint. Village and lone buildings cut or fill the terrain and blend it
 * outward, city buildings rely on ground already laid, and shore buildings over low ground stand
 * on posts. ModelCellOf turns a footprint offset back into a model cell, whose voxels are then
 * written upward from a base that puts the floor row at the placement's height.
 */
#include "worldgen/structure_stamper.h"

#include <algorithm>

#include "worldgen/city_ground.h"
#include "worldgen/city_plans.h"
#include "worldgen/structure_placement.h"
#include "worldgen/world_generator.h"

namespace {

constexpr int kColumnEdge = 32;
// Natural ground at or below this height gets the shore treatment, if the definition is a shore
// one.
constexpr std::int32_t kShoreWaterTop = 63;
constexpr std::int32_t kHeadroomBlocks = 12;
constexpr std::int32_t kBlendSteps = 5;
constexpr std::uint8_t kLastBlockVoxel = 249;
constexpr std::uint8_t kChestVoxel = 251;
constexpr std::uint8_t kCampfireVoxel = 252;
constexpr std::uint8_t kLanternVoxel = 253;

// The cell must lie inside the model. In a model 4 wide and 3 high, cell (1, 2, 1) is at 1 + 4 *
// (2 + 3 * 1) = 21.
std::uint8_t VoxelOf(const StructureDefinition& d, std::int32_t mx, std::int32_t row, std::int32_t mz)
{
    return d.voxels[static_cast<std::size_t>(mx) +
                    static_cast<std::size_t>(d.sizeX) *
                        (static_cast<std::size_t>(row) + static_cast<std::size_t>(d.sizeY) * static_cast<std::size_t>(mz))];
}

// The model column of a footprint cell, written row by row from `base` up.
void WriteModelColumn(ColumnView column, int x, int z, const StructureDefinition& d, std::int32_t mx,
                      std::int32_t mz, std::int32_t base, bool cityBuilding)
{
    for (std::int32_t row = 0; row < d.sizeY; ++row) {
        const std::uint8_t v = VoxelOf(d, mx, row, mz);
        const std::int32_t y = base + row;
        // Both values leave the block already in the column, unlike the markers below, which clear
        // or replace it.
        if (v == kStructureVoxelEmpty || v == kStructureVoxelNothing) continue;
        if (v <= kLastBlockVoxel) {
            SetColumnBlock(column, x, y, z, v);
        } else if (v == kStructureVoxelDoorMarker) {
            // A village doorway keeps the ground it stands on.
            if (cityBuilding || row > d.floorY) SetColumnBlock(column, x, y, z, blocks::kAir);
        } else if (v == kChestVoxel) {
            SetColumnBlock(column, x, y, z, blocks::kChest);
        } else if (v == kCampfireVoxel) {
            SetColumnBlock(column, x, y, z, blocks::kCampfire);
        } else if (v == kLanternVoxel) {
            SetColumnBlock(column, x, y, z, blocks::kLantern);
        } else {
            // The remaining marker values are not blocks, so their cells become air.
            SetColumnBlock(column, x, y, z, blocks::kAir);
        }
    }
}

// A shore building's footprint cell: its blocks only, the lowest ones on posts to the bottom.
void WriteShoreColumn(ColumnView column, int x, int z, const StructureDefinition& d, std::int32_t mx,
                      std::int32_t mz, std::int32_t base, std::int32_t natural)
{
    // Stays -1 when this model column holds no block, which also means no post.
    std::int32_t lowest = -1;
    for (std::int32_t row = 0; row < d.sizeY; ++row) {
        const std::uint8_t v = VoxelOf(d, mx, row, mz);
        if (v == kStructureVoxelEmpty || v > kLastBlockVoxel) continue;
        if (lowest < 0) lowest = row;
        SetColumnBlock(column, x, base + row, z, v);
    }
    // Posts are needed just where the lowest block sits below the floor row; columns that begin at
    // the floor or higher, such as a roof edge, hang free.
    if (lowest < 0 || lowest >= d.floorY) return;
    const BlockId post = VoxelOf(d, mx, lowest, mz);
    // The post repeats the lowest block. With base 62, lowest row 0 and natural ground at 58, it
    // fills 59 to 61; ground that already reaches the block gets none.
    for (std::int32_t y = natural + 1; y < base + lowest; ++y) SetColumnBlock(column, x, y, z, post);
}

}  // namespace

// Inverse of the placement's turn. With sizeX 5, sizeZ 3 and rotation 1 the footprint is 3 by 5,
// and offset (0, 4) gives model cell (4, 2). Offsets outside the footprint give cells outside the
// model, so callers may read voxels only for offsets inside.
void ModelCellOf(const StructureDefinition& d, std::uint8_t rotation, std::int32_t lx, std::int32_t lz,
                 std::int32_t& mx, std::int32_t& mz)
{
    switch (rotation & 3u) {
    case 1: mx = lz; mz = d.sizeZ - 1 - lx; break;
    case 2: mx = d.sizeX - 1 - lx; mz = d.sizeZ - 1 - lz; break;
    case 3: mx = d.sizeX - 1 - lz; mz = lx; break;
    default: mx = lx; mz = lz; break;
    }
}

bool IsCityBuildingKey(const WorldGenerator& generator, std::uint64_t key)
{
    // The bit is tested on the adjusted key, not on the raw one stored in the placement.
    return (generator.AdjustStructureKey(key) & kCityKeyBit) != 0;
}

void StampStructure(const WorldGenerator& generator, const StructurePlacement& placement, std::int32_t x0,
                    std::int32_t z0, ColumnView column, const std::int32_t* surface)
{
    if (placement.definition == nullptr) return;
    const StructureDefinition& d = *placement.definition;
    // A definition without its model (a planner's stand-in) has nothing to write.
    if (d.voxels.size() != static_cast<std::size_t>(d.sizeX) * static_cast<std::size_t>(d.sizeY) *
                               static_cast<std::size_t>(d.sizeZ))
        return;
    const bool city = IsCityBuildingKey(generator, placement.key);
    const std::int64_t fx0 = placement.x0;
    const std::int64_t fz0 = placement.z0;
    const std::int64_t fx1 = fx0 + placement.width - 1;
    const std::int64_t fz1 = fz0 + placement.depth - 1;
    const std::int64_t fromX = std::max<std::int64_t>(x0, fx0 - kStampMarginBlocks);
    const std::int64_t toX = std::min<std::int64_t>(fx1 + kStampMarginBlocks, std::int64_t{x0} + kColumnEdge - 1);
    const std::int64_t fromZ = std::max<std::int64_t>(z0, fz0 - kStampMarginBlocks);
    const std::int64_t toZ = std::min<std::int64_t>(fz1 + kStampMarginBlocks, std::int64_t{z0} + kColumnEdge - 1);
    // Puts model row floorY at placement.y: with y = 70 and floorY = 1, row 0 goes to 69, into the
    // ground, and row 2 to 71.
    const std::int32_t base = placement.y - d.floorY;

    for (std::int64_t wz = fromZ; wz <= toZ; ++wz) {
        for (std::int64_t wx = fromX; wx <= toX; ++wx) {
            const int x = static_cast<int>(wx - x0);
            const int z = static_cast<int>(wz - z0);
            // Distance outside the footprint along the farther axis, 0 inside it. For a footprint
            // of x 10 to 19, a block at x = 22 level with it in z gives 3.
            const auto o = static_cast<std::int32_t>(
                std::max({std::int64_t{0}, fx0 - wx, wx - fx1, fz0 - wz, wz - fz1}));
            if (city && o > 0) continue;
            const std::int32_t natural = city ? placement.y : surface[z * kColumnEdge + x];
            std::int32_t mx = 0;
            std::int32_t mz = 0;
            ModelCellOf(d, placement.rotation, static_cast<std::int32_t>(wx - fx0), static_cast<std::int32_t>(wz - fz0),
                        mx, mz);
            if (d.shore && natural <= kShoreWaterTop) {
                if (o == 0) WriteShoreColumn(column, x, z, d, mx, mz, base, natural);
                continue;
            }
            // Slopes from the building's height toward natural ground by a fifth per block: with y
            // = 70 and natural 80, distance 2 gives 70 + 10 * 2 / 5 = 74. The division drops
            // fractions, so small differences stay at the building's height near the wall.
            const std::int32_t level = o == 0 ? placement.y : placement.y + (natural - placement.y) * o / kBlendSteps;
            if (!city) {
                // Read before the cut below erases it, so the surface block can be laid again at
                // the new level.
                BlockId top = GetColumnBlock(column, x, natural, z);
                if (IsSoftSurfaceBlock(top)) top = blocks::kGrass;
                const BlockId fill = FillBelow(top);
                // At most one of these two loops runs: the first cuts ground above the level, the
                // second raises it, burying the old top block under fill too.
                for (std::int32_t y = level + 1; y <= natural; ++y) SetColumnBlock(column, x, y, z, blocks::kAir);
                for (std::int32_t y = natural; y < level; ++y) SetColumnBlock(column, x, y, z, fill);
                SetColumnBlock(column, x, level, z, top);
                // Clears whatever the terrain or plants left above the new ground. This must
                // precede the model's blocks, which stand in the same space.
                const std::int32_t clearTop = level + (o == 0 ? d.sizeY + kHeadroomBlocks : kHeadroomBlocks);
                for (std::int32_t y = level + 1; y <= clearTop; ++y) {
                    if (GetColumnBlock(column, x, y, z) != blocks::kAir) SetColumnBlock(column, x, y, z, blocks::kAir);
                }
            }
            if (o == 0) WriteModelColumn(column, x, z, d, mx, mz, base, city);
        }
    }
}
