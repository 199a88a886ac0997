/*
 * Builds small features cell by cell into the column under generation: ellipsoids, cave columns,
 * crystals and ore chains, plus the block choice for canyon walls. Cells are written through
 * SetColumnBlock, which clips them to the column and the thread's height range. Ellipsoid fringes
 * and ore steps hash world positions, so columns that share a feature and pass the same world
 * start agree on its shape.
 */
#include "worldgen/feature_builders.h"

#include <cmath>

#include "core/random.h"
#include "worldgen/cell_hash.h"

namespace {

// Compared with the squared, radius-scaled distance, so 0.62 means about 0.79 of the way from the
// centre to the surface.
constexpr float kFringeDistance = 0.62f;
constexpr std::uint32_t kFringeSalt = 41;
constexpr std::uint32_t kCanyonBandSalt = 6301;
constexpr std::uint32_t kOreStepSalt = 977;

}  // namespace

bool IsStoneBlock(BlockId id)
{
    switch (id) {
    case blocks::kStone:
    case blocks::kDarkStone:
    case blocks::kMossyStone:
    case blocks::kBasalt:
    case blocks::kVoidStone:
    case blocks::kLimestone:
    case blocks::kSlate:
    case blocks::kCalcite:
        return true;
    default:
        return false;
    }
}

void SoftWrite(ColumnView column, int x, std::int32_t y, int z, BlockId id)
{
    const BlockId old = GetColumnBlock(column, x, y, z);
    if (old == blocks::kAir || IsBlockInGroupA(old)) {
        SetColumnBlock(column, x, y, z, id);
    }
}

void SoftOrWaterWrite(ColumnView column, int x, std::int32_t y, int z, BlockId id)
{
    const BlockId old = GetColumnBlock(column, x, y, z);
    if (old == blocks::kAir || old == blocks::kWater || IsBlockInGroupA(old)) {
        SetColumnBlock(column, x, y, z, id);
    }
}

void FillEllipsoid(ColumnView column, int x, std::int32_t y, int z, float rx, float ry, float rz, BlockId block,
                   std::int32_t x0, std::int32_t z0)
{
    const BlockId resolved = ResolveLeafPlaceholder(block);
    const int reachX = static_cast<int>(rx) + 1;
    const int reachY = static_cast<int>(ry) + 1;
    const int reachZ = static_cast<int>(rz) + 1;
    for (int dz = -reachZ; dz <= reachZ; ++dz) {
        for (int dy = -reachY; dy <= reachY; ++dy) {
            for (int dx = -reachX; dx <= reachX; ++dx) {
                const float fx = static_cast<float>(dx) / rx;
                const float fy = static_cast<float>(dy) / ry;
                const float fz = static_cast<float>(dz) / rz;
                const float d = fx * fx + fy * fy + fz * fz;
                if (d > 1.0f) {
                    continue;
                }
                // World positions wrap past the end of the 32-bit range, like every planned coordinate.
                if (d > kFringeDistance &&
                    (HashCoordinates(WrapAdd(x0, x + dx), y + dy, WrapAdd(z0, z + dz), kFringeSalt) & 3u) == 0) {
                    // Local x 30 with x0 0 and local x -2 with x0 32 are both world x 30, so two
                    // columns sharing the ellipsoid drop the same cells.
                    continue;
                }
                SoftWrite(column, x + dx, y + dy, z + dz, resolved);
            }
        }
    }
}

std::int32_t CanyonStrataBlock(std::int32_t y, float offset)
{
    // With offset 0, floor puts y -2 and -1 in band -1; truncation would join y -1, 0 and 1 into
    // one band three high.
    const std::int32_t band = static_cast<std::int32_t>(std::floor((static_cast<float>(y) + offset) * 0.5f));
    const std::uint32_t c = HashCoordinates(band, 0, 0, kCanyonBandSalt) % 100u;
    // The cuts give shares of 32, 26, 18, 17 and 7 in a hundred; the third includes its bound.
    if (c < 32) return blocks::kTerracottaRed;
    if (c < 58) return blocks::kTerracottaOrange;
    if (c <= 75) return blocks::kTerracottaCream;
    if (c < 93) return blocks::kTerracottaBrown;
    return blocks::kSandstone;
}

bool IsCaveRockBlock(BlockId id)
{
    if (IsStoneBlock(id)) return true;
    switch (id) {
    case blocks::kGravel:
    case blocks::kSnow:
    case blocks::kMycelium:
    case blocks::kBlueIce:
    case blocks::kGlowLichen:
        return true;
    default:
        return IsBlockInGroupB(id);
    }
}

void BuildCaveColumn(ColumnView column, int x, std::int32_t y, int z, int freeHeight, int step, std::uint32_t hash,
                     BlockId first, BlockId other, std::uint32_t lengthModulus)
{
    const int fromHash = static_cast<int>(hash % lengthModulus) + 1;
    // Keeps at least one free cell open: freeHeight 3, hash 7 and modulus 5 give fromHash 3 but
    // length 2. A freeHeight of 1 or less writes nothing. lengthModulus must not be 0.
    const int length = freeHeight - 1 < fromHash ? freeHeight - 1 : fromHash;
    for (int i = 0; i < length; ++i) {
        SetColumnBlock(column, x, y + step * i, z, i == 0 ? first : other);
    }
}

void BuildDripstone(ColumnView column, int x, std::int32_t y, int z, int freeHeight, std::uint32_t hash,
                    BlockId base, std::uint32_t lengthModulus)
{
    const int fromHash = static_cast<int>(hash % lengthModulus) + 1;
    const int length = freeHeight - 1 < fromHash ? freeHeight - 1 : fromHash;
    for (int i = 0; i < length; ++i) {
        // The tip follows the clipped length: length 3 gives base, base, base + 1, and length 1
        // gives the tip alone.
        const BlockId id = i == length - 1 ? static_cast<BlockId>(base + 1) : base;
        SetColumnBlock(column, x, y - i, z, id);
    }
}

void BuildCrystalCluster(ColumnView column, int x, std::int32_t y, int z, int freeHeight, std::uint32_t hash)
{
    const int fromHash = 2 + static_cast<int>(hash & 1u);
    const int length = freeHeight - 1 < fromHash ? freeHeight - 1 : fromHash;
    // Without this return, side crystals could appear where the main column had no room.
    if (length <= 0) {
        return;
    }
    for (int i = 0; i < length; ++i) {
        SetColumnBlock(column, x, y + i, z, blocks::kCrystal);
    }
    for (int k = 0; k < 2; ++k) {
        const DirectionStep side = kAxisDirections[(hash >> (4 + 3 * k)) & 3u];
        const int sx = x + side.dx;
        const int sz = z + side.dz;
        // Both draws may pick the same direction; the second then finds the first one's crystal at
        // y and is skipped.
        if (GetColumnBlock(column, sx, y, sz) != blocks::kAir || !IsCaveRockBlock(GetColumnBlock(column, sx, y - 1, sz))) {
            continue;
        }
        const int height = ((hash >> (8 + 5 * k)) & 1u) != 0 ? 2 : 1;
        for (int i = 0; i < height; ++i) {
            SetColumnBlock(column, sx, y + i, sz, blocks::kCrystal);
        }
    }
}

void PlaceOreBlobs(ColumnView column, std::int32_t x0, std::int32_t z0, std::int32_t wx, std::int32_t wy,
                   std::int32_t wz, BlockId ore, std::uint32_t hash)
{
    const int balls = static_cast<int>((hash >> 9) % 3u) + 2;
    for (int i = 0; i < balls; ++i) {
        const int e = (i == 0 && ((hash >> 12) & 1u) != 0) ? 2 : 1;
        for (int dz = -e; dz <= e; ++dz) {
            for (int dy = -e; dy <= e; ++dy) {
                for (int dx = -e; dx <= e; ++dx) {
                    // The added 1 fills out the ball: radius 1 loses just its eight corners,
                    // leaving 19 cells, and radius 2 keeps 57.
                    if (dx * dx + dy * dy + dz * dz > e * e + 1) {
                        continue;
                    }
                    const int lx = WrapSub(WrapAdd(wx, dx), x0);
                    const int lz = WrapSub(WrapAdd(wz, dz), z0);
                    const std::int32_t y = wy + dy;
                    // Cells outside this column read as air and fail the test, so the chain can
                    // cross a border while only the local part is written.
                    if (IsStoneBlock(GetColumnBlock(column, lx, y, lz))) {
                        SetColumnBlock(column, lx, y, lz, ore);
                    }
                }
            }
        }
        // Each axis moves by -1, 0 or 1: w = 10 gives 0 in x, 0 in z and -1 in y. The ball index
        // in the salt matters when a step is zero on all axes, since the unchanged centre would
        // otherwise draw that same step again.
        const std::uint32_t w = HashCoordinates(wx, wy, wz, kOreStepSalt + static_cast<std::uint32_t>(i));
        wx = WrapAdd(wx, static_cast<std::int32_t>(w % 3u) - 1);
        wz = WrapAdd(wz, static_cast<std::int32_t>((w >> 3) % 3u) - 1);
        wy += static_cast<std::int32_t>((w >> 6) % 3u) - 1;
    }
}
