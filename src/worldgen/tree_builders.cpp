/*
 * Turns one hash and one ground position into block writes that form a plant. A typical builder
 * takes its height from h, sets top = y + height, draws the wood upward from y + 1, then places
 * leaves at fixed offsets from top. Bits and remainders of h settle the choices for a whole plant,
 * while per-cell choices such as ragged edges, hanging strands and berries come from PositionHash,
 * which depends on world position and a salt instead of h. The builders return nothing and keep no
 * state between calls, though BuildMangroveTree also reads threadGeneration and the blocks already
 * in the column.
 */
#include "worldgen/tree_builders.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "worldgen/cell_hash.h"

namespace {

// BuildMangroveTree uses this as the lowest level for its root arches, so a tree on lower ground
// still spreads its roots at this height.
constexpr std::int32_t kSeaLevelY = 64;

// Each salt gives its feature a separate hash at the same world cell, so a bush cell can be tested
// once for thinning and again for a berry without the two results being tied together. Changing a
// value changes where that feature appears.
constexpr std::uint32_t kBirchMarkSalt = 7;
constexpr std::uint32_t kAcaciaFringeSalt = 37;
constexpr std::uint32_t kBushFringeSalt = 53;
constexpr std::uint32_t kBerrySalt = 71;
constexpr std::uint32_t kBambooStalkSalt = 1907;
// BuildBambooClump adds the side index 0..3 to this, so 1913 to 1916 are in use and a new salt
// should stay out of that range.
constexpr std::uint32_t kBambooLeafSalt = 1913;
constexpr std::uint32_t kSwampStrandSalt = 2203;
constexpr std::uint32_t kDarkOakStrandSalt = 2213;
constexpr std::uint32_t kJungleVineSalt = 3307;

// k must lie in 0..31, since a shift by the full width of h is undefined. A builder that receives
// a byte gets zero for bit 8 and above, so those builders take their choices from the low eight
// bits.
inline int Bit(std::uint32_t h, int k) { return static_cast<int>((h >> k) & 1u); }
// +1 when bit k of h is set, else -1.
inline int Sign(std::uint32_t h, int k) { return Bit(h, k) != 0 ? 1 : -1; }

// The column origin is added to the local x and z, so the result belongs to the world cell and not
// to the column being filled. The same cell gives the same value whichever origin it is reached
// from. y is passed on as it is, which lets BuildBambooClump put a stalk index in its place.
inline std::uint32_t PositionHash(std::int32_t x0, int x, std::int32_t y, std::int32_t z0, int z, std::uint32_t salt)
{
    return HashCoordinates(WrapAdd(x0, x), y, WrapAdd(z0, z), salt);
}

// Direct writes of `block` in y + 1 .. y + height at (x, z).
void FillTrunk(ColumnView column, int x, std::int32_t y, int z, int height, BlockId block)
{
    // Counting from 1 leaves the ground cell y alone and puts the last block at y + height, which
    // the builders call top. A height of zero or less writes nothing.
    for (int i = 1; i <= height; ++i) {
        SetColumnBlock(column, x, y + i, z, block);
    }
}

// (x, z) is the low corner of the 2x2 trunk, which also covers x + 1 and z + 1. The true middle is
// half a block further along both axes, which is why some callers add a second crown at (x + 1, z
// + 1).
void FillThickTrunk(ColumnView column, int x, std::int32_t y, int z, int height, BlockId block)
{
    FillTrunk(column, x, y, z, height, block);
    FillTrunk(column, x + 1, y, z, height, block);
    FillTrunk(column, x, y, z + 1, height, block);
    FillTrunk(column, x + 1, y, z + 1, height, block);
}

// The corner of a 2x2 trunk on the side a diagonal branch leaves from.
inline int BranchCorner(int base, int step) { return step > 0 ? base + 1 : base; }

// A strand of `length` soft writes hanging from `top` downward.
void HangStrand(ColumnView column, int x, std::int32_t top, int z, int length, BlockId block)
{
    // The strand includes top itself: length 3 from top 70 covers 70, 69 and 68. The loop does not
    // look at what is in the way, so a cell that is already occupied does not end the strand.
    for (int i = 0; i < length; ++i) {
        SoftWrite(column, x, top - i, z, block);
    }
}

}  // namespace

void BuildGreatOakTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                       std::int32_t z0)
{
    // Gives 14 to 17 blocks. The same two low bits also pick the direction of the first branch
    // below, so trees of equal height have their lowest branch on the same side.
    const int height = static_cast<int>(h & 3u) + 14;
    const std::int32_t top = y + height;
    FillThickTrunk(column, x, y, z, height, blocks::kWood);
    // Four single blocks at ground level, one against each side of the 2x2 trunk, placed in a
    // pinwheel so that they widen the foot without forming a full ring.
    SetColumnBlock(column, x - 1, y + 1, z, blocks::kWood);
    SetColumnBlock(column, x + 2, y + 1, z + 1, blocks::kWood);
    SetColumnBlock(column, x + 1, y + 1, z - 1, blocks::kWood);
    SetColumnBlock(column, x, y + 1, z + 2, blocks::kWood);
    for (int k = 0; k < 3; ++k) {
        // The branches sit at top - 3, top - 1 and top + 1. The last one starts above the end of
        // the trunk and is joined to the tree by the main crown centred at top + 2.
        const std::int32_t level = top - 3 + 2 * k;
        const DirectionStep d = kDiagonalDirections[(h >> (2 * k)) & 3u];
        // Starting from the corner nearest the branch puts the first branch cell just outside the
        // trunk. With x = 5, a step of +1 gives bx = 6 and a first cell at 7, while a step of -1
        // gives bx = 5 and a first cell at 4.
        const int bx = BranchCorner(x, d.dx);
        const int bz = BranchCorner(z, d.dz);
        SetColumnBlock(column, bx + d.dx, level, bz + d.dz, blocks::kWood);
        SetColumnBlock(column, bx + 2 * d.dx, level, bz + 2 * d.dz, blocks::kWood);
        SetColumnBlock(column, bx + 3 * d.dx, level + 1, bz + 3 * d.dz, blocks::kWood);
        FillEllipsoid(column, bx + 3 * d.dx, level + 2, bz + 3 * d.dz, 2.4f, 1.8f, 2.4f, blocks::kLeaves, x0, z0);
    }
    FillEllipsoid(column, x, top + 2, z, 4.2f, 3.0f, 4.2f, blocks::kLeaves, x0, z0);
}

void BuildOakTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0, std::int32_t z0)
{
    const int height = static_cast<int>(h % 3u) + 6;
    const std::int32_t top = y + height;
    FillTrunk(column, x, y, z, height, blocks::kWood);
    FillEllipsoid(column, x, top + 1, z, 3.2f, 2.5f, 3.2f, blocks::kLeaves, x0, z0);
    // Bits 4 and 5 push the smaller upper crown one block along x and z, giving four possible
    // lopsided outlines.
    FillEllipsoid(column, x + Sign(h, 4), top + 2, z + Sign(h, 5), 2.3f, 1.9f, 2.3f, blocks::kLeaves, x0, z0);
}

void BuildBirchTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0, std::int32_t z0)
{
    const int height = static_cast<int>(h % 3u) + 7;
    const std::int32_t top = y + height;
    for (std::int32_t cy = y + 1; cy <= top; ++cy) {
        // About one trunk cell in four becomes a mark. Because cy goes into the hash, the marks
        // differ along the trunk and between neighbouring trees, even when those trees share the
        // same h.
        const bool mark = (PositionHash(x0, x, cy, z0, z, kBirchMarkSalt) & 3u) == 0;
        SetColumnBlock(column, x, cy, z, mark ? blocks::kBirchMark : blocks::kBirchWood);
    }
    FillEllipsoid(column, x, top - 1, z, 2.1f, 3.2f, 2.1f, blocks::kBirchLeaves, x0, z0);
}

void BuildMapleTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0, std::int32_t z0)
{
    const int height = static_cast<int>(h % 3u) + 6;
    const std::int32_t top = y + height;
    // One sign steers the whole outline: the limb and the low leaf cluster go to this side, and
    // the upper cluster goes to the opposite one.
    const int side = Sign(h, 4);
    FillTrunk(column, x, y, z, height, blocks::kMapleWood);
    SetColumnBlock(column, x + side, top - 2, z, blocks::kMapleWood);
    FillEllipsoid(column, x, top + 1, z, 3.3f, 3.0f, 3.3f, blocks::kMapleLeaves, x0, z0);
    FillEllipsoid(column, x + 2 * side, top - 1, z, 2.0f, 1.7f, 2.0f, blocks::kMapleLeaves, x0, z0);
    // About one tree in three has a golden upper cluster. The two lower clusters stay maple.
    const BlockId upper = (h >> 8) % 3u == 0 ? blocks::kGoldenLeaves : blocks::kMapleLeaves;
    FillEllipsoid(column, x - side, top + 3, z + Sign(h, 5), 2.1f, 1.7f, 2.1f, upper, x0, z0);
}

void BuildBranchedOakTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                          std::int32_t z0)
{
    const int height = static_cast<int>(h % 3u) + 7;
    const std::int32_t top = y + height;
    const int side = Sign(h, 6);
    FillTrunk(column, x, y, z, height, blocks::kWood);
    // Two blocks stepping outward and upward carry the side cluster, whose centre lies directly
    // above the second one.
    SetColumnBlock(column, x + side, top - 2, z, blocks::kWood);
    SetColumnBlock(column, x + 2 * side, top - 1, z, blocks::kWood);
    FillEllipsoid(column, x + 2 * side, top, z, 2.0f, 1.6f, 2.0f, blocks::kLeaves, x0, z0);
    FillEllipsoid(column, x, top + 1, z, 3.4f, 2.4f, 3.4f, blocks::kLeaves, x0, z0);
    FillEllipsoid(column, x - side, top + 3, z + Sign(h, 7), 2.2f, 1.6f, 2.2f, blocks::kLeaves, x0, z0);
}

void BuildWideOakTree(ColumnView column, int x, std::int32_t y, int z, std::uint8_t h, std::int32_t x0,
                      std::int32_t z0)
{
    const int height = (h & 1u) != 0 ? 8 : 7;
    const std::int32_t top = y + height;
    FillTrunk(column, x, y, z, height, blocks::kWood);
    // A wide, shallow layer with a smaller one a block higher gives the flat outline. Bit 0 of h
    // changes the height and nothing else about the tree.
    FillEllipsoid(column, x, top + 1, z, 4.6f, 1.8f, 4.6f, blocks::kLeaves, x0, z0);
    FillEllipsoid(column, x, top + 2, z, 2.6f, 1.4f, 2.6f, blocks::kLeaves, x0, z0);
}

void BuildShrubTree(ColumnView column, int x, std::int32_t y, int z, std::uint8_t h, BlockId trunk, BlockId leaves,
                    std::int32_t x0, std::int32_t z0)
{
    const int height = 4 + Bit(h, 0);
    FillTrunk(column, x, y, z, height, trunk);
    FillEllipsoid(column, x, y + height + 1, z, 1.5f, 1.3f, 1.5f, leaves, x0, z0);
}

void BuildSwampTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0, std::int32_t z0)
{
    const int height = static_cast<int>(h % 3u) + 6;
    const std::int32_t top = y + height;
    FillTrunk(column, x, y, z, height, blocks::kWood);
    FillEllipsoid(column, x, top + 1, z, 3.6f, 1.4f, 3.6f, blocks::kLeaves, x0, z0);
    for (int dz = -4; dz <= 4; ++dz) {
        for (int dx = -4; dx <= 4; ++dx) {
            const int d2 = dx * dx + dz * dz;
            // Keeps a ring around the trunk, from a squared distance of 6 to 14. An offset of (3,
            // 1) gives 10 and may carry a strand, while (2, 1) gives 5 and stays clear, so the
            // space next to the trunk is open.
            if (d2 < 6 || d2 > 14) continue;
            const std::uint32_t g = PositionHash(x0, x + dx, top, z0, z + dz, kSwampStrandSalt);
            // Bit 0 decides whether the cell has a strand, for about half of the ring, and higher
            // bits set its length to 3, 4 or 5. Taking them from separate bits keeps length
            // independent of presence.
            if ((g & 1u) != 0) {
                HangStrand(column, x + dx, top + 1, z + dz, static_cast<int>((g >> 3) % 3u) + 3, blocks::kBushLeaves);
            }
        }
    }
}

void BuildPrimordialTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                         std::int32_t z0)
{
    const int height = static_cast<int>(h % 5u) + 9;
    FillTrunk(column, x, y, z, height, blocks::kPrimordialWood);
    FillEllipsoid(column, x, y + height + 1, z, 3.4f, 2.2f, 3.4f, blocks::kPrimordialLeaves, x0, z0);
}

void BuildJungleTree(ColumnView column, int x, std::int32_t y, int z, std::uint8_t h, std::int32_t x0,
                     std::int32_t z0)
{
    const int height = static_cast<int>(h & 3u) + 8;
    const std::int32_t top = y + height;
    FillTrunk(column, x, y, z, height, blocks::kJungleWood);
    // The crown takes the plain leaf placeholder; only the vines are jungle leaves.
    FillEllipsoid(column, x, top + 1, z, 3.0f, 2.0f, 3.0f, blocks::kLeaves, x0, z0);
    // The ring from 4 to 9 squared covers distances of 2 to 3 blocks, under the outer part of the
    // crown, with strands 1 to 3 blocks long.
    HangJungleVines(column, x, top - 1, z, 4, 9, 3, x0, z0);
}

void BuildCelestialTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                        std::int32_t z0)
{
    const int height = static_cast<int>(h & 3u) + 7;
    const std::int32_t top = y + height;
    FillTrunk(column, x, y, z, height, blocks::kCelestialWood);
    FillEllipsoid(column, x, top + 1, z, 3.2f, 2.6f, 3.2f, blocks::kCelestialLeaves, x0, z0);
    for (int k = 0; k < 3; ++k) {
        // Each detached cluster reads h from its own starting bit, 4, 9 or 14. About one in four
        // is left out, so a tree has between none and three of them.
        const std::uint32_t g = h >> (4 + 5 * k);
        if ((g & 3u) == 0) continue;
        // The clusters are centred 6, 8 and 10 blocks above top and up to 2 blocks off the trunk
        // along each axis. The main crown ends below top + 4, so they float clear of it, and no
        // wood is drawn to them.
        FillEllipsoid(column, x + static_cast<int>(g % 5u) - 2, top + 6 + 2 * k, z + static_cast<int>((g >> 3) % 5u) - 2,
                      1.3f, 0.9f, 1.3f, blocks::kCelestialLeaves, x0, z0);
    }
}

void BuildDeadPine(ColumnView column, int x, std::int32_t y, int z, std::uint8_t h)
{
    const int height = static_cast<int>(h & 3u) + 6;
    const std::int32_t top = y + height;
    FillTrunk(column, x, y, z, height, blocks::kPineWood);
    // The two bare branches choose their directions separately and may agree. They then still
    // share no cell, because the first uses top - 1 and top while the second uses top - 3 and top
    // - 2.
    const DirectionStep a = kAxisDirections[(h >> 3) & 3u];
    SetColumnBlock(column, x + a.dx, top - 1, z + a.dz, blocks::kPineWood);
    SetColumnBlock(column, x + 2 * a.dx, top, z + 2 * a.dz, blocks::kPineWood);
    const DirectionStep b = kAxisDirections[(h >> 5) & 3u];
    SetColumnBlock(column, x + b.dx, top - 3, z + b.dz, blocks::kPineWood);
    SetColumnBlock(column, x + 2 * b.dx, top - 2, z + 2 * b.dz, blocks::kPineWood);
}

void BuildStump(ColumnView column, int x, std::int32_t y, int z, std::uint8_t h)
{
    FillTrunk(column, x, y, z, 1 + Bit(h, 0), blocks::kWood);
}

void BuildGiantPrimordialTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                              std::int32_t z0)
{
    const int height = static_cast<int>(h % 9u) + 22;
    const std::int32_t top = y + height;
    FillThickTrunk(column, x, y, z, height, blocks::kPrimordialWood);
    for (int i = 0; i < 8; ++i) {
        const DirectionStep r = kTrunkRing[i];
        // Surrounds the trunk with columns 2 to 4 blocks high. The shift moves one bit per column,
        // so neighbouring heights are drawn from overlapping bits of h.
        FillTrunk(column, x + r.dx, y, z + r.dz, static_cast<int>((h >> (4 + i)) % 3u) + 2, blocks::kPrimordialWood);
    }
    for (int k = 0; k < 3; ++k) {
        // Branches are spaced 5 blocks apart downward from top - 5. Even in the shortest tree, of
        // 22 blocks, the lowest begins at y + 6, above the columns around the foot, which end at y
        // + 4 or lower.
        const std::int32_t level = top - 5 - 5 * k;
        const DirectionStep d = kDiagonalDirections[(h >> (16 + 2 * k)) & 3u];
        const int bx = BranchCorner(x, d.dx);
        const int bz = BranchCorner(z, d.dz);
        SetColumnBlock(column, bx + d.dx, level - 1, bz + d.dz, blocks::kPrimordialWood);
        SetColumnBlock(column, bx + 2 * d.dx, level, bz + 2 * d.dz, blocks::kPrimordialWood);
        SetColumnBlock(column, bx + 3 * d.dx, level, bz + 3 * d.dz, blocks::kPrimordialWood);
        SetColumnBlock(column, bx + 4 * d.dx, level + 1, bz + 4 * d.dz, blocks::kPrimordialWood);
        FillEllipsoid(column, bx + 4 * d.dx, level + 2, bz + 4 * d.dz, 2.8f, 1.5f, 2.8f, blocks::kPrimordialLeaves,
                      x0, z0);
    }
    // The two crowns are centred on opposite corners of the 2x2 trunk, so together they cover it
    // evenly enough although neither sits on its middle.
    FillEllipsoid(column, x, top + 1, z, 6.0f, 2.4f, 6.0f, blocks::kPrimordialLeaves, x0, z0);
    FillEllipsoid(column, x + 1, top + 3, z + 1, 3.6f, 1.8f, 3.6f, blocks::kPrimordialLeaves, x0, z0);
}

void BuildGiantJungleTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                          std::int32_t z0)
{
    const int height = static_cast<int>(h % 6u) + 15;
    const std::int32_t top = y + height;
    FillThickTrunk(column, x, y, z, height, blocks::kJungleWood);
    for (int i = 0; i < 8; ++i) {
        const DirectionStep r = kTrunkRing[i];
        // Adding two separate bits favours the middle height: 2 blocks comes up about half the
        // time, 1 and 3 about a quarter each.
        FillTrunk(column, x + r.dx, y, z + r.dz, Bit(h, 4 + i) + Bit(h, 12 + i) + 1, blocks::kJungleWood);
    }
    for (int k = 0; k < 2; ++k) {
        const std::int32_t level = top - 4 - 4 * k;
        const DirectionStep d = kDiagonalDirections[(h >> (20 + 2 * k)) & 3u];
        const int bx = BranchCorner(x, d.dx);
        const int bz = BranchCorner(z, d.dz);
        SetColumnBlock(column, bx + d.dx, level, bz + d.dz, blocks::kJungleWood);
        SetColumnBlock(column, bx + 2 * d.dx, level, bz + 2 * d.dz, blocks::kJungleWood);
        SetColumnBlock(column, bx + 3 * d.dx, level + 1, bz + 3 * d.dz, blocks::kJungleWood);
        FillEllipsoid(column, bx + 3 * d.dx, level + 2, bz + 3 * d.dz, 2.6f, 1.4f, 2.6f, blocks::kJungleLeaves, x0,
                      z0);
        // Vines hang from the level of the branch, around its tip, so they start below the leaf
        // cluster centred two blocks higher.
        HangJungleVines(column, bx + 3 * d.dx, level, bz + 3 * d.dz, 3, 7, 3, x0, z0);
    }
    FillEllipsoid(column, x, top + 1, z, 4.8f, 2.0f, 4.8f, blocks::kJungleLeaves, x0, z0);
    FillEllipsoid(column, x + 1, top + 3, z + 1, 3.0f, 1.6f, 3.0f, blocks::kJungleLeaves, x0, z0);
    // The wide ring, 9 to 22 squared, keeps these vines 3 blocks or more from (x, z). They may be
    // up to 6 blocks long, against 3 for the branches.
    HangJungleVines(column, x, top - 1, z, 9, 22, 6, x0, z0);
}

void HangJungleVines(ColumnView column, int x, std::int32_t y, int z, int minSquared, int maxSquared,
                     std::uint32_t lengthModulus, std::int32_t x0, std::int32_t z0)
{
    // Offsets stop at 5 each way, so a ring with maxSquared of 36 or more would lose its outermost
    // cells. The largest ring used here is 22.
    for (int dz = -5; dz <= 5; ++dz) {
        for (int dx = -5; dx <= 5; ++dx) {
            const int d2 = dx * dx + dz * dz;
            if (d2 < minSquared || d2 > maxSquared) continue;
            const std::uint32_t g = PositionHash(x0, x + dx, y, z0, z + dz, kJungleVineSalt);
            // About one ring cell in three gets a vine, 1 to lengthModulus blocks long.
            // lengthModulus must not be zero, as it is the divisor of a remainder. h plays no
            // part, so the pattern depends on world position and y alone.
            if (g % 3u == 0) {
                HangStrand(column, x + dx, y, z + dz, static_cast<int>((g >> 4) % lengthModulus) + 1,
                           blocks::kJungleLeaves);
            }
        }
    }
}

void BuildPineTree(ColumnView column, int x, std::int32_t y, int z, std::uint8_t h, bool snowy, int trunkLength)
{
    const std::int32_t top = y + trunkLength;
    FillTrunk(column, x, y, z, trunkLength, blocks::kPineWood);
    // The lowest leaf layer is at y + 3 or y + 4, leaving bare trunk below it. For the stated
    // trunk lengths of 8 to 19 this makes span 4 to 16, and there is one layer for each k from 0
    // to span.
    const std::int32_t first = y + 3 + Bit(h, 3);
    const int span = top - first;
    // Longer trunks get wider crowns, from 0.8 at length 8 up to the limit of 1.25, reached at
    // length 13. The limit keeps the widest radius near 4.2, which fits the loops of 4 blocks each
    // way below.
    const float crown = std::min(1.25f, static_cast<float>(trunkLength) / 10.0f);
    // The radius shrinks toward the top, and odd layers lose 0.9 to give the stepped outline. With
    // trunkLength 10 and bit 3 clear, span is 7 and the first layers measure 3.5, about 2.19 and
    // about 2.67. The test for span 0 avoids dividing by zero.
    const auto radius = [&](int k) {
        const float fraction = span == 0 ? 0.0f : static_cast<float>(span - k) / static_cast<float>(span);
        return fraction * 2.9f * crown + 0.6f - ((k & 1) != 0 ? 0.9f : 0.0f);
    };
    for (int k = 0; k <= span; ++k) {
        const float r = radius(k);
        const float above = k < span ? radius(k + 1) : 0.0f;
        // Squaring also copes with a top layer whose radius is slightly negative, -0.3 when span
        // is odd: the limit becomes 0.39 and just the centre cell remains. The added 0.3 means the
        // centre is part of every layer.
        const float inner = r * r + 0.3f;
        const float covered = above * above + 0.3f;
        for (int dz = -4; dz <= 4; ++dz) {
            for (int dx = -4; dx <= 4; ++dx) {
                const float d2 = static_cast<float>(dx * dx + dz * dz);
                if (d2 > inner) continue;
                // A cell is bare when it lies outside the radius of the layer above. In the length
                // 10 example, layer 0 has inner at 12.55 and covered at about 5.08, so cells at
                // squared distance 8 to 10 become snow and nearer ones stay leaves. An odd layer
                // under a wider even one shows no snow.
                const bool bare = snowy && d2 > covered;
                SoftWrite(column, x + dx, first + k, z + dz, bare ? blocks::kSnow : blocks::kPineLeaves);
            }
        }
    }
    SoftWrite(column, x, top + 1, z, blocks::kPineLeaves);
    SoftWrite(column, x, top + 2, z, snowy ? blocks::kSnow : blocks::kPineLeaves);
}

void BuildBambooClump(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                      std::int32_t z0)
{
    const int stalks = static_cast<int>(h % 3u) + 3;
    for (int i = 0; i < stalks; ++i) {
        // The stalk index takes the place of y in the hash, which gives each stalk its own values.
        // h decides just the number of stalks, 3 to 5. Two stalks can land on the same cell, since
        // each picks from the same 3x3 area.
        const std::uint32_t g = PositionHash(x0, x, i, z0, z, kBambooStalkSalt);
        const int sx = x + static_cast<int>(g % 3u) - 1;
        const int sz = z + static_cast<int>((g >> 2) % 3u) - 1;
        const int length = static_cast<int>((g >> 4) % 9u) + 9;
        for (int k = 1; k <= length; ++k) {
            SoftOrWaterWrite(column, sx, y + k, sz, blocks::kBamboo);
        }
        const std::int32_t top = y + length;
        SoftWrite(column, sx, top + 1, sz, blocks::kBambooLeaves);
        for (int j = 0; j < 4; ++j) {
            const DirectionStep d = kAxisDirections[j];
            for (std::int32_t k = top - 3; k <= top; ++k) {
                // Each side of the top four stalk cells has about one chance in four of a leaf.
                // The write after this loop adds one beside the top cell regardless, so no stalk
                // is left without a tuft.
                if ((PositionHash(x0, sx, k, z0, sz, kBambooLeafSalt + static_cast<std::uint32_t>(j)) & 3u) == 0) {
                    SoftWrite(column, sx + d.dx, k, sz + d.dz, blocks::kBambooLeaves);
                }
            }
            SoftWrite(column, sx + d.dx, top, sz + d.dz, blocks::kBambooLeaves);
        }
    }
}

void BuildMangroveTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                       std::int32_t z0)
{
    // On ground below level 64 the roots and crown are measured from 64, while the trunk still
    // starts at the ground. On higher ground both start from y.
    const std::int32_t base = std::max(y, kSeaLevelY);
    for (const DirectionStep& d : kDiagonalDirections) {
        // Each of the four roots descends one block per step outward, from base + 2 beside the
        // trunk to base three steps away.
        SoftOrWaterWrite(column, x + d.dx, base + 2, z + d.dz, blocks::kMangroveWood);
        SoftOrWaterWrite(column, x + 2 * d.dx, base + 1, z + 2 * d.dz, blocks::kMangroveWood);
        const int rx = x + 3 * d.dx;
        const int rz = z + 3 * d.dz;
        SoftOrWaterWrite(column, rx, base, rz, blocks::kMangroveWood);
        if (threadGeneration.deepRange) continue;
        // The root reaches down through water and plants to the first solid cell.
        for (std::int32_t cy = base - 1; cy >= std::max(y - 1, 1); --cy) {
            const BlockId old = GetColumnBlock(column, rx, cy, rz);
            // Stopping before the write leaves the first solid block as it was. The existing block
            // has to be read first, because SetColumnBlock is a direct write.
            if (old != blocks::kAir && old != blocks::kWater && !IsBlockInGroupA(old)) break;
            SetColumnBlock(column, rx, cy, rz, blocks::kMangroveWood);
        }
    }
    const int extra = static_cast<int>(h % 3u) + 6;
    // The height spans the gap from the ground to base as well, so the trunk ends at base + 2 +
    // extra whatever y is. With y = 60 and extra = 7 it is 13 blocks high and ends at 73.
    FillTrunk(column, x, y, z, base + 2 + extra - y, blocks::kMangroveWood);
    // This is the same remainder as in extra, so the crown follows the trunk: the main one is
    // centred one block above the trunk's last block, the side one a block below it.
    const int lift = static_cast<int>(h % 3u);
    FillEllipsoid(column, x, base + lift + 9, z, 3.4f, 2.0f, 3.4f, blocks::kMangroveLeaves, x0, z0);
    FillEllipsoid(column, x + 2 * Sign(h, 5), base + lift + 7, z, 2.2f, 1.5f, 2.2f, blocks::kMangroveLeaves, x0, z0);
}

void BuildMushroomTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h)
{
    // About one in three has a 2x2 stem. It then also gets a taller range, 12 to 16 blocks instead
    // of 7 to 11, and a cap with a radius of 5.5 or 6.5 instead of 3.6 or 4.6.
    const bool thick = h % 3u == 0;
    const int height = static_cast<int>((h >> 3) % 5u) + (thick ? 12 : 7);
    const int stem = thick ? 2 : 1;
    for (int sz = 0; sz < stem; ++sz) {
        for (int sx = 0; sx < stem; ++sx) {
            for (int k = 1; k <= height; ++k) {
                SoftOrWaterWrite(column, x + sx, y + k, z + sz, blocks::kMushroomStem);
            }
        }
    }
    const std::int32_t top = y + height;
    const float r = static_cast<float>(Bit(h, 12)) + (thick ? 5.5f : 3.6f);
    const BlockId cap = Bit(h, 8) != 0 ? blocks::kMushroomCapBlue : blocks::kMushroomCapPurple;
    // Half a block moves the cap's centre to the middle of a 2x2 stem. The loops then need one
    // more cell on the positive side, which far supplies.
    const float centre = thick ? 0.5f : 0.0f;
    const int reach = static_cast<int>(r) + 1;
    const int far = reach + (thick ? 1 : 0);
    for (int dz = -reach; dz <= far; ++dz) {
        for (int dx = -reach; dx <= far; ++dx) {
            const float fx = static_cast<float>(dx) - centre;
            const float fz = static_cast<float>(dz) - centre;
            const float d = std::sqrt(fx * fx + fz * fz);
            if (d > r) continue;
            SoftWrite(column, x + dx, top + 1, z + dz, cap);
            // One distance shapes the whole cap: a full disc at top + 1, a smaller dome above and
            // a rim turned down at top. For r = 3.6 the dome ends at 1.98 and the rim begins
            // beyond 2.4, so the two never stand over the same cell.
            if (d < 0.55f * r) SoftWrite(column, x + dx, top + 2, z + dz, cap);
            if (d > r - 1.2f) SoftWrite(column, x + dx, top, z + dz, cap);
        }
    }
}

void BuildDarkOakTree(ColumnView column, int x, std::int32_t y, int z, std::uint8_t h, std::int32_t x0,
                      std::int32_t z0)
{
    const bool thick = (h & 3u) == 0;
    // Thin trees are 9 to 12 blocks high and thick ones 13 to 16. Together with thick this uses
    // the low four bits of h, and the strands vary by position instead.
    const int height = (thick ? 4 : 0) + static_cast<int>((h >> 2) & 3u) + 9;
    const std::int32_t top = y + height;
    if (thick) {
        FillThickTrunk(column, x, y, z, height, blocks::kDarkWood);
    } else {
        FillTrunk(column, x, y, z, height, blocks::kDarkWood);
    }
    const float r = thick ? 5.0f : 3.8f;
    FillEllipsoid(column, x, top + 1, z, r, 2.2f, r, blocks::kDarkLeaves, x0, z0);
    FillEllipsoid(column, x, top + 3, z, 0.6f * r, 1.6f, 0.6f * r, blocks::kDarkLeaves, x0, z0);
    const int rim = static_cast<int>(r);
    for (int dz = -rim; dz <= rim; ++dz) {
        for (int dx = -rim; dx <= rim; ++dx) {
            const int d2 = dx * dx + dz * dz;
            // Keeps the outer band of the crown, one block wide: squared distances 4 to 9 for thin
            // trees, where r = 3.8 is cut to 3, and 16 to 25 for thick ones. About a third of
            // these cells get a strand of 3 to 6 blocks.
            if (d2 < (rim - 1) * (rim - 1) || d2 > rim * rim) continue;
            const std::uint32_t g = PositionHash(x0, x + dx, top, z0, z + dz, kDarkOakStrandSalt);
            if (g % 3u == 0) {
                HangStrand(column, x + dx, top, z + dz, static_cast<int>((g >> 3) & 3u) + 3, blocks::kDarkLeaves);
            }
        }
    }
}

void BuildPalmTree(ColumnView column, int x, std::int32_t y, int z, std::uint8_t h)
{
    const int height = static_cast<int>(h & 3u) + 6;
    const int shifted = x + Sign(h, 3);
    // Bit 1 also takes part in the height, so palms of 6 or 7 blocks bend at the fourth block and
    // those of 8 or 9 at the fifth. For h = 10 the trunk is 8 high, with blocks 1 to 4 at x and 5
    // to 8 at x + 1.
    const int shiftFrom = Bit(h, 1) != 0 ? 5 : 4;
    for (int k = 1; k <= height; ++k) {
        SetColumnBlock(column, k >= shiftFrom ? shifted : x, y + k, z, blocks::kPalmWood);
    }
    const std::int32_t top = y + height + 1;
    SoftWrite(column, shifted, top, z, blocks::kPalmLeaves);
    for (int j = 0; j < 8; ++j) {
        const DirectionStep d = kEightDirections[j];
        const int length = j < 4 ? 4 : 3;
        for (int i = 1; i <= length; ++i) {
            // Fronds run level for two cells and then drop one block per cell: cell 3 is at top -
            // 1 and cell 4 at top - 2. They spread from the shifted column, where the trunk ends.
            SoftWrite(column, shifted + i * d.dx, i < 3 ? top : top - i + 2, z + i * d.dz, blocks::kPalmLeaves);
        }
    }
}

void BuildAcaciaTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0,
                     std::int32_t z0)
{
    const int height = 5 + Bit(h, 2);
    const std::int32_t top = y + height;
    FillTrunk(column, x, y, z, height, blocks::kAcaciaWood);
    const DirectionStep d = kAxisDirections[h & 3u];
    const int lean = 2 + Bit(h, 3);
    for (int k = 1; k <= lean; ++k) {
        // The upper trunk climbs diagonally for 2 or 3 blocks, and one upright block after it ends
        // just under the canopy.
        SetColumnBlock(column, x + k * d.dx, top + k, z + k * d.dz, blocks::kAcaciaWood);
    }
    SetColumnBlock(column, x + lean * d.dx, top + lean + 1, z + lean * d.dz, blocks::kAcaciaWood);
    FillAcaciaCanopy(column, x + lean * d.dx, top + lean + 2, z + lean * d.dz, 3.4f + 0.8f * static_cast<float>(Bit(h, 5)),
                     x0, z0);
    if (Bit(h, 6) != 0) {
        // Flipping the lowest bit swaps direction 0 with 1 and 2 with 3, so the second branch can
        // never take the entry the main one leans along. Its canopy is smaller and lower, at top +
        // 2.
        const DirectionStep e = kAxisDirections[(h ^ 1u) & 3u];
        SetColumnBlock(column, x + e.dx, top, z + e.dz, blocks::kAcaciaWood);
        SetColumnBlock(column, x + 2 * e.dx, top + 1, z + 2 * e.dz, blocks::kAcaciaWood);
        FillAcaciaCanopy(column, x + 2 * e.dx, top + 2, z + 2 * e.dz, 2.4f, x0, z0);
    }
}

void FillAcaciaCanopy(ColumnView column, int x, std::int32_t y, int z, float radius, std::int32_t x0, std::int32_t z0)
{
    const int reach = static_cast<int>(radius) + 1;
    const float r2 = radius * radius;
    for (int dz = -reach; dz <= reach; ++dz) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // q is the squared distance as a share of the squared radius, so the limits below
            // scale with the canopy. For radius 3.4 the second layer covers squared distances up
            // to 4, and cells from 8 to 10 form the fringe, where about one in four is left out.
            const float q = static_cast<float>(dx * dx + dz * dz) / r2;
            if (q > 1.0f) continue;
            if (q > 0.6f && (PositionHash(x0, x + dx, y, z0, z + dz, kAcaciaFringeSalt) & 3u) == 0) continue;
            SoftWrite(column, x + dx, y, z + dz, blocks::kAcaciaLeaves);
            if (q < 0.35f) SoftWrite(column, x + dx, y + 1, z + dz, blocks::kAcaciaLeaves);
        }
    }
}

void BuildGiantFern(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h)
{
    const int stem = static_cast<int>(h % 3u) + 1;
    const std::int32_t top = y + stem;
    FillTrunk(column, x, y, z, stem, blocks::kPrimordialWood);
    SoftWrite(column, x, top + 1, z, blocks::kGiantFern);
    const bool large = Bit(h, 3) != 0;
    for (int j = 0; j < 8; ++j) {
        const DirectionStep d = kEightDirections[j];
        const int length = (j < 4 ? 3 : 2) + (large ? 1 : 0);
        for (int i = 1; i <= length; ++i) {
            // Fronds rise beside the stem and fall to the tip. Length 3 gives top + 2, top + 1 and
            // top, while length 4 stays at top + 1 for two cells. The shortest frond is 2 cells,
            // so the first cell is never also the tip.
            const std::int32_t cy = top + (i == 1 ? 1 : 0) + (i < length ? 1 : 0);
            SoftWrite(column, x + i * d.dx, cy, z + i * d.dz, blocks::kGiantFern);
        }
    }
}

void BuildDeadTree(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, BlockId trunk)
{
    const int height = static_cast<int>(h % 5u) + 4;
    FillTrunk(column, x, y, z, height, trunk);
    const int branches = Bit(h, 3) != 0 ? 3 : 2;
    std::int32_t start = y + height;
    // Branches start at the top of the trunk and then 2 blocks lower each time. Their directions
    // read bits 5 to 13 in groups of three and their lengths read bits 14 to 16, so they vary
    // separately.
    for (int i = 0; i < branches; ++i, start -= 2) {
        const DirectionStep d = kEightDirections[(h >> (5 + 3 * i)) & 7u];
        const int length = 2 + Bit(h, 14 + i);
        for (int j = 1; j <= length; ++j) {
            // j / 2 is an integer division, and the last cell is raised by one more. A branch of
            // length 3 therefore lies at start, start + 1 and start + 2.
            SetColumnBlock(column, x + j * d.dx, start + j / 2 + (j == length ? 1 : 0), z + j * d.dz, trunk);
        }
    }
}

void BuildBush(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0, std::int32_t z0,
               BlockId leaves)
{
    const std::int32_t stemTop = y + 1 + Bit(h, 6);
    FillTrunk(column, x, y, z, stemTop - y, blocks::kWood);
    // The radius is 1.5 or 2.1, and 2.1 still fits within kBushSpreadBlocks. A radius of 3 or more
    // would reach past the loops below and be cut square.
    const float r = 1.5f + 0.6f * static_cast<float>(Bit(h, 9));
    const BlockId leaf = ResolveLeafPlaceholder(leaves);
    // This compares the block that was asked for, not the resolved leaf, so a placeholder that
    // happens to resolve to bush leaves brings no berries. About one qualifying bush in five has
    // them.
    const bool berries = leaves == blocks::kBushLeaves && (h >> 17) % 5u == 0;
    for (int dy = -1; dy <= 1; ++dy) {
        const std::int32_t cy = stemTop + 1 + dy;
        for (int dz = -kBushSpreadBlocks; dz <= kBushSpreadBlocks; ++dz) {
            for (int dx = -kBushSpreadBlocks; dx <= kBushSpreadBlocks; ++dx) {
                const float fx = static_cast<float>(dx) / r;
                const float fz = static_cast<float>(dz) / r;
                const float fy = static_cast<float>(dy) / 1.35f;
                const float d = fx * fx + fz * fz + fy * fy;
                if (d > 1.0f) continue;
                // Removes about one outer cell in four. The layers above and below the middle
                // already have d of about 0.55 at their centre, so the thinning applies to all
                // their cells, while the middle layer keeps a solid core.
                if (d > 0.5f && (PositionHash(x0, x + dx, cy, z0, z + dz, kBushFringeSalt) & 3u) == 0) continue;
                BlockId block = leaf;
                if (berries && d > 0.42f && PositionHash(x0, x + dx, cy, z0, z + dz, kBerrySalt) % 7u == 0) {
                    block = blocks::kBerries;
                }
                SoftWrite(column, x + dx, cy, z + dz, block);
            }
        }
    }
}

void BuildCactus(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h)
{
    FillTrunk(column, x, y, z, static_cast<int>(h % 3u) + 2, blocks::kCactus);
    // The remainder that gives the shortest cactus, 2 blocks, also rules out arms. An arm can
    // begin at y + 3, where such a cactus has no block to carry it.
    if (h % 3u == 0) return;
    const auto arm = [&](int bit, int directionShift, int baseBit) {
        if (Bit(h, bit) == 0) return;
        const DirectionStep d = kAxisDirections[(h >> directionShift) & 3u];
        // The third bit raises the arm by one block, so it fills y + 2 and y + 3 or y + 3 and y +
        // 4. It may therefore end above a cactus of 3 blocks.
        const std::int32_t base = y + Bit(h, baseBit);
        SetColumnBlock(column, x + d.dx, base + 2, z + d.dz, blocks::kCactus);
        SetColumnBlock(column, x + d.dx, base + 3, z + d.dz, blocks::kCactus);
    };
    // The two arms read separate bits for presence, direction and height. They can choose the same
    // side, in which case their cells partly or fully coincide.
    arm(4, 6, 10);
    arm(5, 8, 11);
}
