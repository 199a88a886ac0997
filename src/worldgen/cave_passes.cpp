// The underground passes of one column: caves, caverns, tunnels, ravines, shafts,
// pools, ore veins, cave dressing and cavern contents, in that order.

#include "worldgen/cave_passes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "content/ore_veins.h"
#include "content/world_gen_settings.h"
#include "core/random.h"
#include "worldgen/cave_noise_walk.h"
#include "worldgen/cell_hash.h"
#include "worldgen/feature_builders.h"
#include "worldgen/noise.h"
#include "worldgen/surface_passes.h"
#include "worldgen/world_generator.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Blocks of a column along x and along z. RowAirCells packs one row of block columns into a 32-bit
// word, so its masks depend on this exact value.
constexpr int kEdge = 32;
constexpr float kCaveNoiseScale = 0.052f;
constexpr float kCaveOpenAbove = 0.45f;
// Caps the noise caves and the dressing alike, and also sizes the bit words of RowAirCells and the
// number of noise layers FillCaveNoise fills.
constexpr std::int32_t kHighestCaveY = 92;
constexpr std::int32_t kLowestCaveY = 4;  // the bottom of a cave noise cell
static_assert(kLowestCaveY % 4 == 0, "the noise caves are read cell by cell from their lowest y");
static_assert(kLowestCaveY >= 0 && kHighestCaveY < kClassicHeightLimit, "the cave range lies inside every column");
// Edge of the cells that scatter ore starts, in all three directions, and of the cells that
// scatter giant mushrooms in x and z.
constexpr std::int32_t kOreCellBlocks = 9;
constexpr std::int32_t kLowestOreY = 5;
// The salts keep features that hash the same coordinates from drawing the same numbers. Changing
// one moves or alters the feature that uses it.
constexpr std::uint32_t kOreSalt = 0x5E4845BDu;
constexpr std::uint32_t kDressingSalt = 331;
constexpr std::uint32_t kMushroomSalt = 0x9B8F0269u;
constexpr std::uint32_t kMagmaFallSalt = 0x3456FCB2u;
constexpr std::uint32_t kVoidLensSalt = 0xA5352F3Cu;
constexpr std::uint32_t kLensBlockSalt = 7171;
constexpr std::uint32_t kSeriesStep = 0xD8163841u;
constexpr std::uint32_t kGoldenMix = 0x9E3779B9u;

int HeightAt(const ColumnScratch& scratch, int x, int z) { return scratch.surfaceHeights[z * kEdge + x]; }

// Raw grid value before any blending. The index runs along x first, then z, then up the layers,
// which is the order FillCaveNoise writes its points in.
float GridPoint(const ColumnScratch& scratch, int i, int j, int k)
{
    return scratch.caveNoise[(k * kCaveNoiseEdge + j) * kCaveNoiseEdge + i];
}

// Writable twin of the const RowPoint that LayerAt reads through, chosen by overload when the
// scratch is not const. Both must keep the same index formula, or the reads would miss what is
// stored here.
float& RowPoint(ColumnScratch& scratch, int x, int j, int k)
{
    return scratch.caveNoiseRows[(k * kCaveNoiseEdge + j) * kCaveNoiseRowLength + x];
}
// Grid layer k blended along x to every block column of each grid row, once per column.
void BlendCaveNoiseRows(ColumnScratch& scratch, int k)
{
    for (int j = 0; j < kCaveNoiseEdge; ++j) {
        for (int x = 0; x < kCaveNoiseRowLength; ++x) {
            // Grid points stand four blocks apart: x = 13 lies a quarter of the way from point 3
            // to point 4.
            const int i = x >> 2;
            const float fx = static_cast<float>(x & 3) * 0.25f;
            const float low = GridPoint(scratch, i, j, k);
            RowPoint(scratch, x, j, k) = low + (GridPoint(scratch, i + 1, j, k) - low) * fx;
        }
    }
}

// The local range [low, high] of world coordinates [a, b] inside the column at origin; empty when low > high.
void LocalSpan(std::int64_t a, std::int64_t b, std::int32_t origin, int& low, int& high)
{
    // With origin 64, the range 60 to 70 becomes 0 to 6, while 100 to 110 becomes 36 to 31, which
    // is empty and makes the callers' loops run zero times. The 64-bit inputs let callers add a
    // margin near the edge of the coordinate range without overflow.
    low = static_cast<int>(std::max<std::int64_t>(0, a - origin));
    high = static_cast<int>(std::min<std::int64_t>(kEdge - 1, b - origin));
}

bool IsAir(ColumnView column, int x, std::int32_t y, int z) { return GetColumnBlock(column, x, y, z) == blocks::kAir; }

// The blend of two layers lies between them but for a rounding of a few units in the last
// place; a cell whose layers both stay this far under the opening value opens nowhere.
constexpr float kBlendSlack = 1.0e-5f;

// Opens the cells whose blended noise exceeds the opening value. The scratch must already hold the
// surface heights and the rows FillCaveNoise blends, since nothing is sampled here.
void CarveNoiseCaves(ColumnView column, const ColumnScratch& scratch)
{
    for (int z = 0; z < kEdge; ++z) {
        for (int x = 0; x < kEdge; ++x) {
            // Leaves the top five blocks of ground closed to these caves: a surface at 40 is
            // carved up to 35, and 36 to 40 stay.
            const std::int32_t top = std::min(HeightAt(scratch, x, z) - 5, kHighestCaveY);
            // A top of 3 or less lies under the lowest cave y, so there is no cell to look at.
            if (top <= 3) {
                continue;
            }
            // Every cell between two layers lies below the top layer of the grid (top < 4 *
            // caveNoiseTop), so each is read between its own two layers, cell by cell.
            float high = LayerAt(scratch, x, z, kLowestCaveY / 4);
            for (std::int32_t cellY = kLowestCaveY; cellY <= top; cellY += 4) {
                const int below = cellY / 4;
                // The upper layer of one cell is the lower layer of the next, so each layer is
                // blended once per block column. This has to happen before high is read anew.
                const float low = high;
                high = LayerAt(scratch, x, z, below + 1);
                // Noise inside the cell is a blend of its two layers, so two low layers rule out
                // all four blocks at once. The skip comes after high was updated, because the next
                // cell still takes it over as its low.
                if (std::max(low, high) < kCaveOpenAbove - kBlendSlack) {
                    continue;
                }
                // The last cell may be cut short: with top = 37 the cell from 36 covers just 36
                // and 37.
                for (std::int32_t y = cellY; y <= std::min(top, cellY + 3); ++y) {
                    const float up = static_cast<float>(y - cellY) * 0.25f;
                    // On a layer itself the stored value is used unchanged. The formula is that of
                    // WalkCaveNoise, so both readers see the same noise at the same block.
                    const float noise = up > 0.0f ? low + (high - low) * up : low;
                    if (noise > kCaveOpenAbove) SetColumnBlock(column, x, y, z, blocks::kAir);
                }
            }
        }
    }
}

// Hollows out each cavern of the column as an ellipsoid whose wall is pushed in and out by the
// cave noise. Pillars are left standing, and the bottom follows CavernFloorAt instead of the
// ellipsoid.
void CarveCaverns(const WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                  const ColumnScratch& scratch)
{
    for (int c = 0; c < scratch.cavernCount; ++c) {
        const Cavern& cavern = scratch.caverns[c];
        // The ellipse test below accepts up to the square root of 1.3, about 1.14 radii, so 1.2
        // radii and two blocks enclose all of it.
        const std::int64_t mx = 2 + static_cast<std::int64_t>(1.2f * cavern.radiusX);
        const std::int64_t mz = 2 + static_cast<std::int64_t>(1.2f * cavern.radiusZ);
        int xl, xh, zl, zh;
        LocalSpan(cavern.centreX - mx, cavern.centreX + mx, x0, xl, xh);
        LocalSpan(cavern.centreZ - mz, cavern.centreZ + mz, z0, zl, zh);
        for (int z = zl; z <= zh; ++z) {
            for (int x = xl; x <= xh; ++x) {
                const std::int32_t wx = x0 + x;
                const std::int32_t wz = z0 + z;
                const float dx = static_cast<float>(static_cast<std::int64_t>(wx) - cavern.centreX) / cavern.radiusX;
                const float dz = static_cast<float>(static_cast<std::int64_t>(wz) - cavern.centreZ) / cavern.radiusZ;
                const float g = dz * dz + dx * dx;
                // Squared distance in radii, where 1 is the smooth wall. The limit is above 1
                // because noise can move the wall outwards: a noise of 1 moves it to 1.28.
                if (g > 1.3f || IsInCavernPillar(cavern, wx, wz)) {
                    continue;
                }
                // The lower bound of 3 keeps this pass out of y = 0 to 2 and also meets the rule
                // of WalkCaveNoise that its bottom is not negative.
                const std::int32_t bottom = std::max(3, CavernFloorAt(generator, cavern, wx, wz));
                // The second limit keeps six blocks of ground above the cavern. Under low ground
                // the top can fall beneath the bottom, and the walk then visits nothing.
                const std::int32_t top = std::min(cavern.centreY + static_cast<std::int32_t>(1.3f * cavern.radiusY),
                                                  HeightAt(scratch, x, z) - 6);
                WalkCaveNoise(scratch, x, z, bottom, top, [&](std::int32_t y, float noise) {
                    const float dy = static_cast<float>(y - cavern.centreY) / cavern.radiusY;
                    // The wall shifts with the noise: 0.5 raises the limit to 1.14 and widens the
                    // cavern, -0.5 lowers it to 0.86 and narrows it.
                    if (dy * dy + g < noise * 0.28f + 1.0f) SetColumnBlock(column, x, y, z, blocks::kAir);
                });
            }
        }
    }
}

// World position in doubles, since a float can no longer tell neighbouring blocks apart beyond
// 16,777,216 and tunnel bends have fractions besides.
struct Point3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// One straight piece of a tunnel, a quarter lower than wide.
void CarveTunnelSegment(ColumnView column, std::int32_t x0, std::int32_t z0, const ColumnScratch& scratch,
                        const Point3& a, const Point3& b, double radius, int margin)
{
    const Point3 d{b.x - a.x, b.y - a.y, b.z - a.z};
    // The lower bound avoids a division by zero when both ends coincide; s is then 0 and a rounded
    // hollow around a is carved.
    const double lengthSquared = std::max(d.x * d.x + d.y * d.y + d.z * d.z, 0.001);
    int xl, xh, zl, zh;
    LocalSpan(static_cast<std::int64_t>(std::min(a.x, b.x)) - margin,
              static_cast<std::int64_t>(std::max(a.x, b.x)) + margin, x0, xl, xh);
    LocalSpan(static_cast<std::int64_t>(std::min(a.z, b.z)) - margin,
              static_cast<std::int64_t>(std::max(a.z, b.z)) + margin, z0, zl, zh);
    // As with the caverns, nothing under y = 3 is opened.
    const std::int32_t yl = std::max(3, static_cast<std::int32_t>(std::min(a.y, b.y)) - margin);
    const std::int32_t yh = static_cast<std::int32_t>(std::max(a.y, b.y)) + margin;
    for (int z = zl; z <= zh; ++z) {
        for (int x = xl; x <= xh; ++x) {
            // Six blocks of ground stay above a tunnel, so it does not break through the surface
            // by itself.
            const std::int32_t top = std::min(yh, HeightAt(scratch, x, z) - 6);
            const double px = static_cast<double>(x0 + x) - a.x;
            const double pz = static_cast<double>(z0 + z) - a.z;
            for (std::int32_t y = yl; y <= top; ++y) {
                const double py = static_cast<double>(y) - a.y;
                // The nearest point of the segment as a share of its length. The clamp rounds off
                // both ends, so two segments that share a bend join without a gap.
                const double s = std::clamp((px * d.x + py * d.y + pz * d.z) / lengthSquared, 0.0, 1.0);
                // Height counts 1.25 times: a radius of 3 opens 3 blocks sideways but 2.4 up and
                // down.
                const double ey = 1.25 * (py - s * d.y);
                const double ex = px - s * d.x;
                const double ez = pz - s * d.z;
                if (radius * radius > ey * ey + ex * ex + ez * ez) {
                    SetColumnBlock(column, x, y, z, blocks::kAir);
                }
            }
        }
    }
}

// Links caverns of neighbouring grid cells. Each cell looks just at its neighbours towards higher
// x and higher z, so a pair is considered once. Everything random comes from hashes of the world
// cell and the salt, so all columns a tunnel crosses compute the same path and carve their own
// piece of it.
void CarveTunnels(ColumnView column, std::int32_t x0, std::int32_t z0, const ColumnScratch& scratch)
{
    // The grid starts two cells before the one that holds the column's origin. Row and column are
    // turned back into world cells here because the hashes must not depend on which column asks.
    const std::int32_t firstCellX = FloorDiv(x0, kCavernCellBlocks) - 2;
    const std::int32_t firstCellZ = FloorDiv(z0, kCavernCellBlocks) - 2;
    const std::uint32_t k = scratch.worldSalt;
    for (int row = 0; row < kCavernGridEdge; ++row) {
        for (int col = 0; col < kCavernGridEdge; ++col) {
            const CavernCacheEntry& here = scratch.cavernGrid[row * kCavernGridEdge + col];
            if (!here.present) {
                continue;
            }
            const std::int32_t cellX = firstCellX + col;
            const std::int32_t cellZ = firstCellZ + row;
            for (int side = 0; side < 2; ++side) {
                const int nCol = col + (side == 0 ? 1 : 0);
                const int nRow = row + (side == 1 ? 1 : 0);
                // Cells on the far edge of the grid have no neighbour in it, and their links
                // onwards are skipped.
                if (nCol >= kCavernGridEdge || nRow >= kCavernGridEdge) {
                    continue;
                }
                const CavernCacheEntry& there = scratch.cavernGrid[nRow * kCavernGridEdge + nCol];
                if (!there.present) {
                    continue;
                }
                const std::uint32_t t = HashCoordinates(cellX, 30 + side, cellZ, k);
                // Eighty of a hundred pairs are linked, except where the floors differ by more
                // than 45 blocks.
                if (t % 100u >= 80u || std::abs(here.cavern.floorLevel - there.cavern.floorLevel) > 45) {
                    continue;
                }
                std::array<Point3, 4> p;
                // Both ends sit two blocks above the cavern floor at its centre.
                p[0] = {static_cast<double>(here.cavern.centreX), static_cast<double>(here.cavern.floorLevel + 2),
                        static_cast<double>(here.cavern.centreZ)};
                p[3] = {static_cast<double>(there.cavern.centreX), static_cast<double>(there.cavern.floorLevel + 2),
                        static_cast<double>(there.cavern.centreZ)};
                for (int e = 1; e <= 2; ++e) {
                    // The second coordinate is 41 or 42 for the x side and 43 or 44 for the z
                    // side, so no two bends of a cell share a hash; the link itself used 30 or 31.
                    const std::uint32_t j = HashCoordinates(cellX, 40 + e + 2 * side, cellZ, k);
                    const double f = static_cast<double>(e) / 3.0;
                    Point3 q{p[0].x + (p[3].x - p[0].x) * f, p[0].y + (p[3].y - p[0].y) * f,
                             p[0].z + (p[3].z - p[0].z) * f};
                    // Moves the bend by -5 to 5 blocks in height. The remainder is cast to int
                    // before the subtraction, as an unsigned one would wrap around instead of
                    // going negative.
                    q.y += static_cast<double>(static_cast<int>((j >> 8) % 11u) - 5);
                    // A shift of -14 to 14 blocks, applied across the direction of the link: along
                    // z for a neighbour in x, and along x for a neighbour in z.
                    const double sideways = static_cast<double>(static_cast<int>(j % 29u) - 14);
                    (side == 0 ? q.z : q.x) += sideways;
                    p[e] = q;
                }
                // The radius is about 2.2, 2.6 or 3 blocks. The margin covers it with room for the
                // truncated ends of the segment box: 2.6 gives a margin of 4.
                const double radius = static_cast<double>((t >> 8) % 3u) * 0.4 + 2.2;
                const int margin = static_cast<int>(radius) + 2;
                for (int s = 0; s < 3; ++s) {
                    CarveTunnelSegment(column, x0, z0, scratch, p[s], p[s + 1], radius, margin);
                }
            }
        }
    }
}

// Carves the part of one ravine inside this column: a winding trench, narrow at the floor and wide
// at the top, with two bridges left standing across it.
void CarveRavine(ColumnView column, std::int32_t x0, std::int32_t z0, const ColumnScratch& scratch,
                 const Ravine& ravine)
{
    // The bridges stand at 0.20 to 0.39 and at 0.50 to 0.69 of the length, so they keep apart; the
    // heights below lie 9 to 20 blocks above the floor.
    const double b1 = (static_cast<double>(ravine.hash % 20u) * 0.01 + 0.2) * ravine.length;
    const double b2 = (static_cast<double>((ravine.hash >> 5) % 20u) * 0.01 + 0.5) * ravine.length;
    const std::int32_t y1 = ravine.floorY + static_cast<std::int32_t>((ravine.hash >> 12) % 12u) + 9;
    const std::int32_t y2 = ravine.floorY + static_cast<std::int32_t>((ravine.hash >> 16) % 12u) + 9;
    for (int z = 0; z < kEdge; ++z) {
        for (int x = 0; x < kEdge; ++x) {
            const double rz = static_cast<double>(z0 + z) - ravine.startZ;
            const double rx = static_cast<double>(x0 + x) - ravine.startX;
            // The offset from the start is split into a part along the ravine and, below, a part
            // across it. Both are in blocks only while the direction has length one.
            const double along = ravine.dirZ * rz + ravine.dirX * rx;
            if (along < 0.0 || along > ravine.length) {
                continue;
            }
            const double f = along / ravine.length;
            // The middle line swings up to 5 blocks to either side and passes through about 1.3
            // waves over the whole length.
            const double wiggle = std::sin(f * 8.2 + ravine.wigglePhase) * 5.0;
            const double across = std::abs(rz * ravine.dirX - rx * ravine.dirZ - wiggle);
            // Half the width grows from 1 block at either end to 4 in the middle.
            const double halfWidth = std::sin(f * 3.14159) * 3.0 + 1.0;
            // The trench is widest at its top, where the height term below reaches 1, so anything
            // beyond that width can be dropped for the whole block column.
            if (across > halfWidth + 0.5) {
                continue;
            }
            const std::int32_t top = std::min(HeightAt(scratch, x, z) - 7, 62);
            // Shallow trenches are left out: a floor at 20 needs a top of at least 28. This also
            // keeps span above zero for the division below.
            if (top - ravine.floorY <= 7) {
                continue;
            }
            const double span = static_cast<double>(top - ravine.floorY);
            for (std::int32_t y = ravine.floorY; y <= top; ++y) {
                // A bridge is rock that is not carved, two blocks high and within 1.6 blocks of
                // its position along the ravine. Where an earlier pass has already opened the
                // place, no bridge appears.
                const bool bridge = (std::abs(along - b1) < 1.6 && (y == y1 || y == y1 + 1)) ||
                                    (std::abs(along - b2) < 1.6 && (y == y2 || y == y2 + 1));
                if (bridge) {
                    continue;
                }
                // The width grows from 0.3 of its full value at the floor to all of it at the top:
                // with a half width of 4, blocks within 1.7 open at the floor and within 4.5 at
                // the top.
                if (across < (static_cast<double>(y - ravine.floorY) / span * 0.7 + 0.3) * halfWidth + 0.5) {
                    SetColumnBlock(column, x, y, z, blocks::kAir);
                }
            }
        }
    }
}

// Asks each ravine cell near the column for its ravine and carves those whose box comes close. A
// ravine belongs to the cell it is looked up by, not to the columns it crosses, so cells well
// outside the column have to be tried.
void CarveRavines(ColumnView column, std::int32_t x0, std::int32_t z0, const ColumnScratch& scratch)
{
    // Enough for the widest deviation from the straight line: 5 blocks of swing, 4 of half width
    // and 0.5 of rounding make 9.5.
    constexpr double kReachBlocks = 12.0;
    // The search goes 150 blocks beyond the column on both sides; 182 is that plus the 32 blocks
    // of the column. The sums are made in 64 bits so they cannot overflow at the edge of the
    // world.
    const std::int32_t zl = FloorDiv64(static_cast<std::int64_t>(z0) - 150, kRavineCellBlocks);
    const std::int32_t zh = FloorDiv64(static_cast<std::int64_t>(z0) + 182, kRavineCellBlocks);
    const std::int32_t xl = FloorDiv64(static_cast<std::int64_t>(x0) - 150, kRavineCellBlocks);
    const std::int32_t xh = FloorDiv64(static_cast<std::int64_t>(x0) + 182, kRavineCellBlocks);
    for (std::int64_t cz = zl; cz <= zh; ++cz) {
        for (std::int64_t cx = xl; cx <= xh; ++cx) {
            Ravine ravine;
            if (!RavineAt(static_cast<std::int32_t>(cx), static_cast<std::int32_t>(cz), scratch.worldSalt, ravine)) {
                continue;
            }
            const double endX = ravine.startX + ravine.dirX * ravine.length;
            const double endZ = ravine.startZ + ravine.dirZ * ravine.length;
            // Compares the column with the box around both ends, widened by the reach. Minimum and
            // maximum are needed because a ravine may run towards lower coordinates.
            if (static_cast<double>(x0) > std::max<double>(ravine.startX, endX) + kReachBlocks ||
                static_cast<double>(x0) + kEdge - 1 < std::min<double>(ravine.startX, endX) - kReachBlocks ||
                static_cast<double>(z0) > std::max<double>(ravine.startZ, endZ) + kReachBlocks ||
                static_cast<double>(z0) + kEdge - 1 < std::min<double>(ravine.startZ, endZ) - kReachBlocks) {
                continue;
            }
            CarveRavine(column, x0, z0, scratch, ravine);
        }
    }
}

// Opens the winding shafts that lead from a cavern up to the surface. It goes through the whole
// cavern grid and lets the clipped span decide which shafts touch the column.
void CarveShafts(ColumnView column, std::int32_t x0, std::int32_t z0, const ColumnScratch& scratch)
{
    for (const CavernCacheEntry& entry : scratch.cavernGrid) {
        if (!entry.present || !entry.cavern.hasShaft) {
            continue;
        }
        const Cavern& cavern = entry.cavern;
        // The shaft's axis sways by 1.4 blocks, so three blocks beyond the radius hold all of it.
        const std::int64_t half = static_cast<std::int64_t>(cavern.shaftRadius) + 3;
        int xl, xh, zl, zh;
        LocalSpan(cavern.shaftX - half, cavern.shaftX + half, x0, xl, xh);
        LocalSpan(cavern.shaftZ - half, cavern.shaftZ + half, z0, zl, zh);
        // Starting angle of 0 to 6.27 radians, nearly a full circle, so shafts do not all lean the
        // same way.
        const double phase = static_cast<double>(cavern.hash % 628u) * 0.01;
        const double r2 = static_cast<double>(cavern.shaftRadius) * cavern.shaftRadius;
        for (int z = zl; z <= zh; ++z) {
            for (int x = xl; x <= xh; ++x) {
                const double dx = static_cast<double>(static_cast<std::int64_t>(x0) + x - cavern.shaftX);
                const double dz = static_cast<double>(static_cast<std::int64_t>(z0) + z - cavern.shaftZ);
                // Unlike the other carving passes this one leaves no ground above: the surface
                // block is opened too, which is what makes the shaft an entrance.
                for (std::int32_t y = cavern.centreY; y <= HeightAt(scratch, x, z); ++y) {
                    // The axis circles as it climbs, one turn in about 48 blocks, at 1.4 blocks
                    // from the shaft's position.
                    const double turn = static_cast<double>(y) * 0.13 + phase;
                    const double ex = dx - std::sin(turn) * 1.4;
                    const double ez = dz - std::cos(turn) * 1.4;
                    if (r2 > ex * ex + ez * ez) {
                        SetColumnBlock(column, x, y, z, blocks::kAir);
                    }
                }
            }
        }
    }
}

// Fills the hollows of cavern floors that lie under the floor level. It has to run after all
// carving, because it looks for air to fill and for something underneath to hold it.
void FillCavernPools(const WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                     const ColumnScratch& scratch)
{
    for (int c = 0; c < scratch.cavernCount; ++c) {
        const Cavern& cavern = scratch.caverns[c];
        // Caverns of the other kinds keep their hollows dry.
        if (cavern.kind != zone::kUpper && cavern.kind != zone::kIcy && cavern.kind != zone::kLush &&
            cavern.kind != zone::kMagma) {
            continue;
        }
        const BlockId fluid = cavern.kind == zone::kIcy    ? blocks::kBlueIce
                              : cavern.kind == zone::kMagma ? blocks::kMagma
                                                            : blocks::kWater;
        for (int z = 0; z < kEdge; ++z) {
            for (int x = 0; x < kEdge; ++x) {
                const std::int32_t wx = x0 + x;
                const std::int32_t wz = z0 + z;
                const float dx = static_cast<float>(static_cast<std::int64_t>(wx) - cavern.centreX) / cavern.radiusX;
                const float dz = static_cast<float>(static_cast<std::int64_t>(wz) - cavern.centreZ) / cavern.radiusZ;
                // Stays within about 0.92 radii, away from the uneven wall.
                if (dx * dx + dz * dz > 0.85f) {
                    continue;
                }
                // The surface of the pool lies two blocks under the floor level: with a level of
                // 20 and a floor at 15, the blocks 15 to 18 are filled.
                for (std::int32_t y = std::max(3, CavernFloorAt(generator, cavern, wx, wz)); y < cavern.floorLevel - 1;
                     ++y) {
                    if (!IsAir(column, x, y, z)) {
                        continue;
                    }
                    // Air underneath means that a tunnel or another hollow cuts through the floor
                    // here, so the pool stops instead of hanging over it. Higher blocks rest on
                    // the fluid just laid and pass this test.
                    if (IsAir(column, x, y - 1, z)) {
                        break;
                    }
                    SetColumnBlock(column, x, y, z, fluid);
                }
            }
        }
    }
}

// The biomes at (x, z): from the column's sample grid where it reaches, else from a raw sample,
// whose biomes are those of SampleColumn (the river banks raise only the height).
ColumnSample BiomesNear(const WorldGenerator& generator, const ColumnScratch& scratch, std::int32_t x0,
                        std::int32_t z0, std::int32_t x, std::int32_t z)
{
    // The sample grid reaches one block past every edge, so local -1 to 32 can be read from it.
    // The wrapping subtraction keeps the difference defined at the ends of the coordinate range.
    const std::int32_t lx = WrapSub(x, x0);
    const std::int32_t lz = WrapSub(z, z0);
    if (lx >= -1 && lx <= kEdge && lz >= -1 && lz <= kEdge) return scratch.SampleAt(lx, lz);
    return generator.SampleColumnRaw(x, z, false);
}

// The farthest a cell's blobs set a block from where they start, along x or z: the first
// ball's radius of 2, or the fourth ball three steps out with its radius of 1.
constexpr int kOreBlobReach = 4;

// Whether blobs starting anywhere from local `lowest` to `highest` along x or z can reach the column.
bool OreBlobsReach(int lowest, int highest) { return highest >= -kOreBlobReach && lowest < kEdge + kOreBlobReach; }

// Scatters ore starts over a world-wide grid of cells, one start in each 9-block layer of a cell.
// Columns sharing a cell compute the same hash and pick the same ore, so a vein that crosses a
// border continues on the other side.
void PlaceOreVeins(const WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                   const ColumnScratch& scratch)
{
    const OreVeinSet& table = generator.OreVeins();
    const float zoneDistance = generator.Settings().zoneDistance;
    // The range runs from 8 blocks before the column to 7 beyond its last block, wider than the
    // blobs reach; the tests below drop the cells that are too far.
    const std::int32_t zl = FloorDiv64(static_cast<std::int64_t>(z0) - 8, kOreCellBlocks);
    const std::int32_t zh = FloorDiv64(static_cast<std::int64_t>(z0) + 39, kOreCellBlocks);
    const std::int32_t xl = FloorDiv64(static_cast<std::int64_t>(x0) - 8, kOreCellBlocks);
    const std::int32_t xh = FloorDiv64(static_cast<std::int64_t>(x0) + 39, kOreCellBlocks);
    for (std::int32_t cz = zl; cz <= zh; ++cz) {
        for (std::int32_t cx = xl; cx <= xh; ++cx) {
            // A cell none of whose blobs can reach the column asks for no biome and draws no ore.
            const int cellX = WrapSub(CellOrigin(cx, kOreCellBlocks), x0);
            const int cellZ = WrapSub(CellOrigin(cz, kOreCellBlocks), z0);
            const int cellEdge = kOreCellBlocks - 1;
            // A cell starting at local -13 ends at -5 and is dropped, while one starting at -12
            // ends at -4 and can still touch the column.
            if (!OreBlobsReach(cellX, cellX + cellEdge) || !OreBlobsReach(cellZ, cellZ + cellEdge)) {
                continue;
            }
            // Biome and distance are taken once at the middle of the cell, so all starts stacked
            // in it share them even where a biome border crosses the cell.
            const std::int32_t centreX = WrapAdd(CellOrigin(cx, kOreCellBlocks), 4);
            const std::int32_t centreZ = WrapAdd(CellOrigin(cz, kOreCellBlocks), 4);
            const double ox = static_cast<double>(centreX) - generator.spawnX;
            const double oz = static_cast<double>(centreZ) - generator.spawnZ;
            // Thousands of blocks from the spawn point, stretched by the zone distance: 3000
            // blocks count as 1.5 when it is 2.
            const float distance = static_cast<float>(std::sqrt(ox * ox + oz * oz) / 1000.0 / zoneDistance);
            const ColumnSample sample = BiomesNear(generator, scratch, x0, z0, centreX, centreZ);
            for (std::int32_t s = 0; kOreCellBlocks * s <= table.top; ++s) {
                const std::uint32_t h = MixHash(static_cast<std::uint32_t>(cx) * 0x8DA6B343u ^
                                                static_cast<std::uint32_t>(cz) * 0xCB1AB31Fu ^
                                                static_cast<std::uint32_t>(s) * kSeriesStep ^ kOreSalt);
                const std::int32_t y = kOreCellBlocks * s + static_cast<std::int32_t>((h >> 10) % 9u);
                // Starts outside the range are dropped, not moved into it. In the lowest layer,
                // heights 0 to 4 of the possible 0 to 8 are lost, so ore is sparser there.
                if (y < kLowestOreY || y > table.top) {
                    continue;
                }
                // These offsets must stay the same expressions as in the PlaceOreBlobs call below;
                // otherwise the reach test would judge another place than the one used.
                const int startX = cellX + static_cast<int>(h % 9u);
                const int startZ = cellZ + static_cast<int>((h >> 5) % 9u);
                if (!OreBlobsReach(startX, startX) || !OreBlobsReach(startZ, startZ)) {
                    continue;
                }
                // Air stands for no vein at this place. The upper half of the hash makes the
                // choice, while its low bits already served for the position.
                const BlockId ore = PickOreVein(table, distance, y, sample.baseBiome, h >> 16, sample.biome);
                if (ore != blocks::kAir) {
                    PlaceOreBlobs(column, x0, z0, WrapAdd(CellOrigin(cx, kOreCellBlocks), static_cast<std::int32_t>(h % 9u)),
                                  y, WrapAdd(CellOrigin(cz, kOreCellBlocks), static_cast<std::int32_t>((h >> 5) % 9u)),
                                  ore, h);
                }
            }
        }
    }
}

struct ZoneRocks {
    BlockId first = blocks::kDarkStone;
    BlockId other = blocks::kStone;
};

// Zones without a case of their own, among them the deep and the lush one, get dark stone and
// stone. DressCeiling recognises them by that first rock.
ZoneRocks RocksOfZone(UndergroundZone zone)
{
    switch (zone) {
    case zone::kUpper: return {blocks::kLimestone, blocks::kLimestone};
    case zone::kMiddle: return {blocks::kSlate, blocks::kSlate};
    case zone::kIcy: return {blocks::kBlueIce, blocks::kBlueIce};
    case zone::kMagma: return {blocks::kBasalt, blocks::kBasalt};
    case zone::kVoid: return {blocks::kVoidStone, blocks::kVoidGlow};
    default: return {blocks::kDarkStone, blocks::kStone};
    }
}

// Counts air cells from y on, the start included, upwards with step 1 and downwards with step -1.
// It stops at `most`, so the result says how much room there is only up to that limit.
int AirRun(ColumnView column, int x, std::int32_t y, int z, int step, int most)
{
    int n = 0;
    while (n < most && IsAir(column, x, y + step * n, z)) {
        ++n;
    }
    return n;
}

// Changes the ceiling block itself, at y + 1, and leaves the air cell free. Only plain rock from y
// = 64 upwards turns mossy.
void MossCeiling(ColumnView column, int x, std::int32_t y, int z, BlockId ceiling)
{
    if (y >= 64 && (ceiling == blocks::kStone || ceiling == blocks::kDarkStone || ceiling == blocks::kLimestone)) {
        SetColumnBlock(column, x, y + 1, z, blocks::kMossyStone);
    }
}

// Works in two stages: it may first replace the floor block with one that suits the zone, then
// puts at most one feature on it. The caller guarantees that y is air and the cell under it cave
// rock.
void DressFloor(ColumnView column, int x, std::int32_t y, int z, std::uint32_t g, UndergroundZone zone, bool inCavern)
{
    const int n = AirRun(column, x, y, z, 1, 6);
    // Two rolls from one hash: u decides about the floor block, v about what stands on it.
    const std::uint32_t u = (g >> 8) % 1000u;
    const std::uint32_t v = g % 1000u;
    const BlockId below = GetColumnBlock(column, x, y - 1, z);
    if (!IsBlockInGroupB(below)) {
        if (zone == zone::kLush) {
            // The lush zone has no roll and turns its whole floor to mycelium; the other zones
            // change theirs in 450, 30, 50 or 10 cases of a thousand.
            SetColumnBlock(column, x, y - 1, z, blocks::kMycelium);
        } else if (zone == zone::kIcy && u < 450 && below != blocks::kBlueIce) {
            SetColumnBlock(column, x, y - 1, z, blocks::kSnow);
        } else if (zone == zone::kMagma && u < 30) {
            SetColumnBlock(column, x, y - 1, z, blocks::kMagma);
        } else if (zone == zone::kVoid && u < 50) {
            SetColumnBlock(column, x, y - 1, z, blocks::kVoidGlow);
        } else if (zone == zone::kMiddle && u < 10) {
            SetColumnBlock(column, x, y - 1, z, blocks::kGlowLichen);
        }
    }
    if (zone == zone::kDeep && inCavern && v < 140 && n >= 2) {
        // The strand takes the place of all ordinary floor features, hence the return.
        BuildCrystalStrand(column, x, y, z, n, 1, g >> 10);
        return;
    }
    if (zone == zone::kLush && v < 30 && n >= 3) {
        // Stem and cap take two cells, so asking for three leaves air above the cap.
        SetColumnBlock(column, x, y, z, blocks::kMushroomStem);
        SetColumnBlock(column, x, y + 1, z, blocks::kGlowCap);
        return;
    }
    const ZoneRocks rocks = RocksOfZone(zone);
    const auto mushroom = [&] {
        // Icy, magma and void floors grow no mushrooms and get pebbles at the same rate.
        if (zone == zone::kIcy || zone == zone::kMagma || zone == zone::kVoid) {
            SetColumnBlock(column, x, y, z, blocks::kPebbles);
        } else {
            SetColumnBlock(column, x, y, z, ((g >> 12) & 1u) != 0 ? blocks::kMushroomRed : blocks::kMushroomBrown);
        }
    };
    // Read again, since the zone may just have replaced the block. Gravel further down then
    // replaces stone that is still there and not mycelium or snow.
    const BlockId floor = GetColumnBlock(column, x, y - 1, z);
    // One roll runs through rising limits, and a branch whose other conditions fail hands it on.
    // With v = 30 and enough room, y = 40 gives a crystal cluster, y = 60 the mushroom branch and
    // y = 80 pebbles.
    if (v < 24 && n >= 3) {
        BuildCaveColumn(column, x, y, z, n, 1, g >> 10, rocks.first, rocks.other, 3);
    } else if (v < 38 && y <= 44 && n >= 3) {
        BuildCrystalCluster(column, x, y, z, n, g >> 10);
    } else if (v < 104 && y > 72) {
        SetColumnBlock(column, x, y, z, blocks::kPebbles);
    } else if (v < 104) {
        mushroom();
    } else if (v < 264) {
        SetColumnBlock(column, x, y, z, blocks::kPebbles);
    } else if (v < 414 && (floor == blocks::kStone || floor == blocks::kDarkStone)) {
        SetColumnBlock(column, x, y - 1, z, blocks::kGravel);
    }
}

// Counterpart of DressFloor for the rock above the cell. Hanging features use the air beneath and
// end the method; otherwise the ceiling block may be replaced by a glowing or mossy one.
void DressCeiling(ColumnView column, int x, std::int32_t y, int z, std::uint32_t g, UndergroundZone zone,
                  bool inCavern)
{
    const int n = AirRun(column, x, y, z, -1, 5);
    // Uses the upper bits of the hash, so what hangs from the ceiling is not tied to the low bits
    // that choose the floor feature of the same cell.
    const std::uint32_t c = (g >> 20) % 1000u;
    const BlockId ceiling = GetColumnBlock(column, x, y + 1, z);
    if (zone == zone::kDeep && inCavern && c < 90 && n >= 3) {
        BuildCrystalStrand(column, x, y, z, n, -1, g >> 4);
        return;
    }
    const ZoneRocks rocks = RocksOfZone(zone);
    // Hanging stone appears in 55 of a thousand cells in the upper and icy zones, and in 26
    // elsewhere.
    const std::uint32_t limit = (zone == zone::kUpper || zone == zone::kIcy) ? 55u : 26u;
    const std::uint32_t lengthModulus = inCavern ? 5u : 3u;
    if (c < limit && n >= 3) {
        if (zone == zone::kIcy) {
            BuildDripstone(column, x, y, z, n, g >> 4, blocks::kIcicle, lengthModulus);
        } else if (zone == zone::kUpper) {
            BuildDripstone(column, x, y, z, n, g >> 4, blocks::kStalactiteLime, lengthModulus);
        } else if (rocks.first == blocks::kDarkStone) {
            BuildDripstone(column, x, y, z, n, g >> 4, blocks::kStalactiteStone, lengthModulus);
        } else {
            // Leaves the middle, magma and void zones, whose own rock forms the hanging column.
            BuildCaveColumn(column, x, y, z, n, -1, g >> 4, rocks.first, rocks.other, lengthModulus);
        }
        return;
    }
    // Rolls under the limit above end up here too when fewer than three cells are free. A middle
    // zone roll of 100 misses this branch and reaches the plain moss at the end.
    if (zone == zone::kMiddle && c < 70) {
        if (ceiling == blocks::kSlate) {
            SetColumnBlock(column, x, y + 1, z, blocks::kGlowLichen);
        } else {
            MossCeiling(column, x, y, z, ceiling);
        }
    } else if (zone == zone::kVoid && c < 80) {
        if (ceiling == blocks::kVoidStone) {
            SetColumnBlock(column, x, y + 1, z, blocks::kVoidGlow);
        } else {
            MossCeiling(column, x, y, z, ceiling);
        }
    } else if (c < 150) {
        MossCeiling(column, x, y, z, ceiling);
    }
}

// The cave range's cells of one row of block columns (one z) that are air, a missing section
// being air, as bit y - kLowestCaveY of each block column's words, each only up to its top.
// Taken before the row is dressed: dressing lays blocks and never opens a cell, so an air bit
// may have been built over since, but no air cell is missed.
struct RowAirCells {
    // 89 rows from y = 4 to 92, which need three words of 32 bits.
    static constexpr int kRows = kHighestCaveY - kLowestCaveY + 1;
    static constexpr int kWords = (kRows + 31) / 32;
    std::array<std::array<std::uint32_t, kWords>, kEdge> columns{};

    // Reads the cells row by row, 32 block columns at a time, and turns the result round into
    // words that run up each block column. DressCaves can then visit air cells alone, without
    // testing every cell of the range.
    void Take(ColumnView column, int z, const std::array<std::int32_t, kEdge>& tops)
    {
        // The block columns still at or below their top, and the row at which each one leaves.
        std::array<std::uint32_t, kRows + 1> leaving{};
        std::uint32_t below = 0;
        for (int x = 0; x < kEdge; ++x) {
            // A block column that ends under the cave range never enters the mask, which also
            // keeps the index below from going negative.
            if (tops[x] < kLowestCaveY) continue;
            below |= 1u << x;
            // The bit leaves at the first row above its top. With the highest top of 92 that is
            // index 89, the reason the array has one entry more than there are rows.
            leaving[tops[x] + 1 - kLowestCaveY] |= 1u << x;
        }
        for (int row = 0; row < kRows && below != 0; ++row) {
            // Cleared before the row is read, so cells above a top are not recorded even when they
            // are air.
            below &= ~leaving[row];
            for (std::uint32_t air = AirAlongRow(column, kLowestCaveY + row, z) & below; air != 0; air &= air - 1) {
                // The cell at y = 40 is row 36 and lands in word 1 as bit 4.
                columns[std::countr_zero(air)][row / 32] |= 1u << (row % 32);
            }
        }
    }

    // Bit x for each block column of the row whose cell at y is air.
    static std::uint32_t AirAlongRow(ColumnView column, std::int32_t y, int z)
    {
        // Sections are 32 blocks high, so the upper bits of y choose the section and the low five
        // the row inside it.
        const ChunkSection* section = column[y >> 5];
        if (section == nullptr) return ~0u;
        // The row is read as 32 neighbouring cells, which relies on x being the fastest running
        // part of SectionIndex.
        const BlockId* cells = section->blocks.data() + SectionIndex(0, y & 31, z);
        static_assert(blocks::kAir == 0);
#if defined(__SSE2__)
        // Compares 16 cells at once with zero. This needs air to be 0, as asserted above, and a
        // block id of one byte, so that 16 ids fill a register.
        const __m128i zero = _mm_setzero_si128();
        __m128i low;
        __m128i high;
        // Copying puts no demand on the alignment of the cells.
        std::memcpy(&low, cells, sizeof low);
        std::memcpy(&high, cells + 16, sizeof high);
        const auto lowBits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, zero)));
        const auto highBits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, zero)));
        // Bit 0 is x = 0 and bit 31 is x = 31, the same layout the plain loop below builds.
        return lowBits | highBits << 16;
#else
        std::uint32_t air = 0;
        for (int x = 0; x < kEdge; ++x) air |= static_cast<std::uint32_t>(cells[x] == blocks::kAir) << x;
        return air;
#endif
    }
};

// Whether the cell at y is cave rock; air, the commonest neighbour of a cave cell, is not.
bool IsCaveRockAt(ColumnView column, int x, std::int32_t y, int z)
{
    const BlockId id = GetColumnBlock(column, x, y, z);
    return id != blocks::kAir && IsCaveRockBlock(id);
}

// Dresses the air cell at y of block column (x, z) as a floor, a ceiling or both, where the
// cells below and above it are cave rock.
void DressCaveCell(ColumnView column, int x, std::int32_t y, int z, std::int32_t wx, std::int32_t wz,
                   const ZoneRecord& record)
{
    const bool floor = IsCaveRockAt(column, x, y - 1, z);
    const bool ceiling = IsCaveRockAt(column, x, y + 1, z);
    if (!floor && !ceiling) {
        return;
    }
    // Hashed from world coordinates, so the dressing of a cell does not depend on the column being
    // worked on.
    const std::uint32_t g = HashCoordinates(wx, y, wz, kDressingSalt);
    bool inCavern = false;
    // ZoneAt also reports through inCavern whether the cell lies in a cavern; crystal strands and
    // longer ceiling features depend on it.
    const UndergroundZone zone = record.ZoneAt(y, inCavern);
    if (floor) {
        DressFloor(column, x, y, z, g, zone, inCavern);
    }
    // Asked again because the floor dressing may have filled this cell, or the one above it, in
    // the meantime. The earlier answer serves only for the early return.
    if (IsCaveRockAt(column, x, y + 1, z) && IsAir(column, x, y, z)) {
        DressCeiling(column, x, y, z, g, zone, inCavern);
    }
}

// Dresses floors and ceilings of all openings in the cave range, whichever pass carved them. It
// comes after the ores and pools, so it sees the rock and fluid that remain.
void DressCaves(ColumnView column, std::int32_t x0, std::int32_t z0, const ColumnScratch& scratch)
{
    for (int z = 0; z < kEdge; ++z) {
        std::array<std::int32_t, kEdge> tops{};
        // Stops six blocks under the surface, so the mouths of shafts stay bare.
        for (int x = 0; x < kEdge; ++x) tops[x] = std::min(HeightAt(scratch, x, z) - 6, kHighestCaveY);
        RowAirCells air;
        air.Take(column, z, tops);
        for (int x = 0; x < kEdge; ++x) {
            const ZoneRecord& record = scratch.zoneRecords[z * kEdge + x];
            // Each air cell in rising y, as the cells below it were dressed: the row's air bits,
            // each read again where the dressing may since have laid a block.
            for (int word = 0; word < RowAirCells::kWords; ++word) {
                for (std::uint32_t bits = air.columns[x][word]; bits != 0; bits &= bits - 1) {
                    // Reverses the packing of RowAirCells: word 1, bit 4 is y = 40 again.
                    const std::int32_t y = kLowestCaveY + 32 * word + std::countr_zero(bits);
                    if (IsAir(column, x, y, z)) DressCaveCell(column, x, y, z, x0 + x, z0 + z, record);
                }
            }
        }
    }
}

// Plants mushrooms on the floor of a lush cavern, at most one in each 9-block cell. Roots outside
// the column are tried as well, so that a mushroom overhanging the border can be drawn from both
// sides.
void GrowGiantMushrooms(const WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                        std::uint32_t k, const Cavern& cavern)
{
    const std::int64_t reach = static_cast<std::int64_t>(std::max(cavern.radiusX, cavern.radiusZ)) + 7;
    // Cuts the area of the cavern down to the column with eight blocks around it; a cavern too far
    // away leaves an empty range.
    const std::int64_t zFrom = std::max<std::int64_t>(cavern.centreZ - reach, static_cast<std::int64_t>(z0) - 8);
    const std::int64_t zTo = std::min<std::int64_t>(static_cast<std::int64_t>(z0) + 40, cavern.centreZ + reach);
    const std::int64_t xFrom = std::max<std::int64_t>(cavern.centreX - reach, static_cast<std::int64_t>(x0) - 8);
    const std::int64_t xTo = std::min<std::int64_t>(static_cast<std::int64_t>(x0) + 40, cavern.centreX + reach);
    if (zFrom > zTo || xFrom > xTo) {
        return;
    }
    for (std::int32_t cz = FloorDiv64(zFrom, kOreCellBlocks); cz <= FloorDiv64(zTo, kOreCellBlocks); ++cz) {
        for (std::int32_t cx = FloorDiv64(xFrom, kOreCellBlocks); cx <= FloorDiv64(xTo, kOreCellBlocks); ++cx) {
            const std::uint32_t h = MixHash(static_cast<std::uint32_t>(cx) * 0x8DA6B343u ^
                                            static_cast<std::uint32_t>(cz) * 0xCB1AB31Fu ^ k * kGoldenMix ^
                                            kMushroomSalt);
            if (h % 100u >= 60u) {
                continue;
            }
            // Offsets of 1 to 7 in a cell of 9 keep roots in neighbouring cells at least three
            // blocks apart along the axis between them.
            const std::int32_t px = WrapAdd(CellOrigin(cx, kOreCellBlocks), static_cast<std::int32_t>((h >> 7) % 7u) + 1);
            const std::int32_t pz =
                WrapAdd(CellOrigin(cz, kOreCellBlocks), static_cast<std::int32_t>((h >> 11) % 7u) + 1);
            const float dx = static_cast<float>(static_cast<std::int64_t>(px) - cavern.centreX) / cavern.radiusX;
            const float dz = static_cast<float>(static_cast<std::int64_t>(pz) - cavern.centreZ) / cavern.radiusZ;
            const float q = dz * dz + dx * dx;
            // Half of the squared radius is about 0.71 radii, which keeps the roots away from the
            // low edge of the cavern.
            if (q > 0.5f || IsInCavernPillar(cavern, px, pz)) {
                continue;
            }
            const std::int32_t f = CavernFloorAt(generator, cavern, px, pz);
            // Ground lower than this is where FillCavernPools may have laid fluid, so the root
            // would stand in a pool.
            if (f < cavern.floorLevel - 1) {
                continue;
            }
            // Height of the ellipsoid above the root, less four blocks. At the centre, with radius
            // 20, centre 40 and floor 30, it is 26, and the mushroom is then limited to 15.
            const int room = static_cast<int>(std::sqrt(1.0f - q) * cavern.radiusY) + cavern.centreY - f - 4;
            if (room > 4) {
                // The local position may lie outside 0 to 31 here.
                BuildGiantMushroom(column, WrapSub(px, x0), f - 1, WrapSub(pz, z0), h >> 3, std::min(room, 15));
            }
        }
    }
}

// Drops two threads of magma, one block wide, from the ceiling of a magma cavern. Each is hashed
// from the cavern's centre, so all columns agree where it falls and the one containing that spot
// draws it.
void PourMagmaFalls(ColumnView column, std::int32_t x0, std::int32_t z0, const ColumnScratch& scratch,
                    const Cavern& cavern)
{
    for (std::uint32_t i = 0; i < 2; ++i) {
        const std::uint32_t h =
            MixHash(static_cast<std::uint32_t>(cavern.centreX) * 0x8DA6B343u ^
                    static_cast<std::uint32_t>(cavern.centreZ) * 0xCB1AB31Fu ^ scratch.worldSalt * kGoldenMix ^
                    (kMagmaFallSalt + i * kSeriesStep));
        const double angle = static_cast<double>(h % 628u) * 0.01;
        const double reach = static_cast<double>(((h >> 10) ^ (h >> 25)) % 55u) * 0.01;
        const std::int64_t fx = cavern.centreX + static_cast<std::int64_t>(std::cos(angle) * reach * cavern.radiusX);
        const std::int64_t fz = cavern.centreZ + static_cast<std::int64_t>(std::sin(angle) * reach * cavern.radiusZ);
        const std::int64_t x = fx - x0;
        const std::int64_t z = fz - z0;
        if (x < 0 || x >= kEdge || z < 0 || z >= kEdge) {
            continue;
        }
        const int lx = static_cast<int>(x);
        const int lz = static_cast<int>(z);
        // Starts at the upper limit CarveCaverns used, which can still be inside rock.
        std::int32_t y = std::min(cavern.centreY + static_cast<std::int32_t>(1.3f * cavern.radiusY),
                                  HeightAt(scratch, lx, lz) - 6);
        // Sinks through rock to the first air. If there is none above the floor level, the search
        // ends there.
        while (y > cavern.floorLevel && !IsAir(column, lx, y, lz)) {
            --y;
        }
        // Fills downwards until something solid or fluid stops it, usually the floor or the pool
        // laid earlier, and goes no lower than y = 3.
        while (y > 2 && IsAir(column, lx, y, lz)) {
            SetColumnBlock(column, lx, y, lz, blocks::kMagma);
            --y;
        }
    }
}

// Hangs four lenses of void stone in the cavern, flat on top and rounded underneath. Position and
// size come from the cavern's centre and the salt, so a lens across a border fits together.
void FloatVoidLenses(ColumnView column, std::int32_t x0, std::int32_t z0, std::uint32_t k, const Cavern& cavern)
{
    for (std::uint32_t i = 0; i < 4; ++i) {
        const std::uint32_t h = MixHash((kVoidLensSalt + i * kSeriesStep) ^
                                        static_cast<std::uint32_t>(cavern.centreX) * 0x8DA6B343u ^
                                        static_cast<std::uint32_t>(cavern.centreZ) * 0xCB1AB31Fu ^ k * kGoldenMix);
        const double angle = static_cast<double>(h % 628u) * 0.01;
        const double reach = static_cast<double>((h >> 10) % 50u) * 0.01;
        const double centreX = cavern.centreX + std::cos(angle) * reach * cavern.radiusX;
        const double centreZ = cavern.centreZ + std::sin(angle) * reach * cavern.radiusZ;
        const double radius = static_cast<double>((h >> 23) % 3u) + 3.0;
        // The top lies at least 6 blocks above the floor level, and higher by up to about 0.79 of
        // the vertical radius.
        const double t = static_cast<double>((h >> 16) % 100u) * 0.01 * (0.8 * cavern.radiusY) + cavern.floorLevel + 6;
        const std::int32_t top = static_cast<std::int32_t>(t);
        const double depth = static_cast<double>(((h >> 26) & 1u) + 2u);
        for (int z = 0; z < kEdge; ++z) {
            for (int x = 0; x < kEdge; ++x) {
                const std::int32_t wx = x0 + x;
                const std::int32_t wz = z0 + z;
                const double ex = (static_cast<double>(wx) + 0.5 - centreX) / radius;
                const double ez = (static_cast<double>(wz) + 0.5 - centreZ) / radius;
                const double e = ex * ex + ez * ez;
                if (e > 1.0) {
                    continue;
                }
                // The underside is deepest in the middle, 4.4 or 6.6 blocks under the top, and
                // rises to meet it at the rim where e is 1.
                for (std::int32_t y = static_cast<std::int32_t>(t - (1.0 - e) * depth * 2.2); y <= top; ++y) {
                    // Existing blocks stay, so a lens that touches the wall merges with it.
                    if (!IsAir(column, x, y, z)) {
                        continue;
                    }
                    const std::uint32_t c = HashCoordinates(wx, y, wz, kLensBlockSalt) % 100u;
                    BlockId id = blocks::kVoidStone;
                    // Glow appears in a tenth of the top blocks. Aerolite is kept to the core
                    // under the top layer, where a little over a third of the blocks can turn into
                    // it.
                    if (y == top && c < 10) {
                        id = blocks::kVoidGlow;
                    } else if (e < 0.15 && y < top && c < 35) {
                        id = blocks::kAerolite;
                    }
                    SetColumnBlock(column, x, y, z, id);
                }
            }
        }
    }
}

// Gives the lush, magma and void caverns their large features; other kinds get none. It runs after
// DressCaves, so the lenses and mushrooms built here are not themselves dressed.
void FillCavernContents(const WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                        const ColumnScratch& scratch)
{
    for (int c = 0; c < scratch.cavernCount; ++c) {
        const Cavern& cavern = scratch.caverns[c];
        if (cavern.kind == zone::kLush) {
            GrowGiantMushrooms(generator, column, x0, z0, scratch.worldSalt, cavern);
        } else if (cavern.kind == zone::kMagma) {
            PourMagmaFalls(column, x0, z0, scratch, cavern);
        } else if (cavern.kind == zone::kVoid) {
            FloatVoidLenses(column, x0, z0, scratch.worldSalt, cavern);
        }
    }
}

}  // namespace

namespace {

// Where the cave noise is read at grid point j * 9 + i of a layer.
struct CaveNoisePoint {
    float x, z;
};
// With nine points to a row, point 10 is i = 1, j = 1, four blocks from the origin in both
// directions. World coordinates go into the noise, so neighbouring columns compute equal values on
// their shared border.
CaveNoisePoint CaveNoisePointAt(std::int32_t x0, std::int32_t z0, int point)
{
    const float wx = static_cast<float>(WrapAdd(x0, 4 * (point % kCaveNoiseEdge)));
    const float wz = static_cast<float>(WrapAdd(z0, 4 * (point / kCaveNoiseEdge)));
    return {wx * kCaveNoiseScale, wz * kCaveNoiseScale};
}

}  // namespace

// Samples the noise on a grid four blocks wide and blends it along x. It needs the surface heights
// in the scratch and must run before anything calls LayerAt or WalkCaveNoise.
void FillCaveNoise(const WorldGenerator& generator, std::int32_t x0, std::int32_t z0, ColumnScratch& scratch)
{
    std::int32_t highest = 0;
    for (const std::int32_t h : scratch.surfaceHeights) {
        highest = std::max(highest, h);
    }
    // Fills just the layers the ground needs: a highest surface of 65 gives 60 / 4 + 1 = 16, the
    // layer at y = 64. The result is at least 1, so a reader finds two layers to blend even under
    // very low ground.
    scratch.caveNoiseTop = highest - 5 > kHighestCaveY ? kCaveNoiseLayers - 1 : std::max(0, highest - 5) / 4 + 1;
    constexpr int kLayerPoints = kCaveNoiseEdge * kCaveNoiseEdge;
    constexpr int kLanes = 4;
    for (int k = 0; k <= scratch.caveNoiseTop; ++k) {
        float* layer = scratch.caveNoise.data() + k * kLayerPoints;
        const float y = static_cast<float>(4 * k) * kCaveNoiseScale;
        // The layer's points in the grid's order, four at a time, and the last one alone.
        int point = 0;
        for (; point + kLanes <= kLayerPoints; point += kLanes) {
            NoiseLanes xs, ys, zs;
            for (int lane = 0; lane < kLanes; ++lane) {
                const CaveNoisePoint at = CaveNoisePointAt(x0, z0, point + lane);
                xs[lane] = at.x;
                ys[lane] = y;
                zs[lane] = at.z;
            }
            const NoiseLanes values = SimplexNoise3DFour(generator, xs, ys, zs);
            std::copy(values.begin(), values.end(), layer + point);
        }
        for (; point < kLayerPoints; ++point) {
            const CaveNoisePoint at = CaveNoisePointAt(x0, z0, point);
            layer[point] = SimplexNoise3D(generator, at.x, y, at.z);
        }
        // Has to follow the whole layer, as the blend reads every grid row of it.
        BlendCaveNoiseRows(scratch, k);
    }
}

// Runs the passes in an order they depend on: noise first, then all carving, then fluid and ore,
// then dressing, and last the large cavern features. The scratch must arrive with its heights,
// caverns and zone records filled in.
void CarveCavesAndOres(const WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                       ColumnScratch& scratch)
{
    const bool caves = generator.Settings().caves;
    // Needed even with caves switched off, because the cavern walls read the same noise. That
    // setting stops the noise caves and ravines, not caverns, tunnels or shafts.
    FillCaveNoise(generator, x0, z0, scratch);
    if (caves) {
        CarveNoiseCaves(column, scratch);
    }
    CarveCaverns(generator, column, x0, z0, scratch);
    CarveTunnels(column, x0, z0, scratch);
    if (caves) {
        CarveRavines(column, x0, z0, scratch);
    }
    CarveShafts(column, x0, z0, scratch);
    FillCavernPools(generator, column, x0, z0, scratch);
    PlaceOreVeins(generator, column, x0, z0, scratch);
    DressCaves(column, x0, z0, scratch);
    FillCavernContents(generator, column, x0, z0, scratch);
}
