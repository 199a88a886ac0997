// Rocks, spires, reefs and wrecks.

#include "worldgen/rock_builders.h"

#include <array>
#include <cmath>
#include <string_view>

#include "core/random.h"
#include "worldgen/cell_hash.h"
#include "worldgen/feature_builders.h"

namespace {

// Shapes are stacked upward from a ground height, with size, lean and optional parts cut from
// separate remainders and bit ranges of the hash h, so the same h gives the same shape. The spike,
// spire, pillar and shard builders take a local position and leave clipping to the write helpers.
// Boulders, reefs and wrecks take a world site instead: they walk the footprint around it, turn
// cells into local offsets with LocalOf and skip those outside the column. Neighbouring columns
// given the same site and h therefore write matching parts. Per-block variation in these shapes
// hashes world coordinates, which keeps it equal across the seam.
constexpr std::int32_t kSeaTopY = 63;  // reefs and wrecks stay below the sea level of 64
constexpr std::int32_t kBoulderSnowFromY = 139;
// The salts keep separate decisions about one cell apart, such as whether a boulder cell exists
// and whether its top is mossy. Changing a value changes the generated terrain.
constexpr std::uint32_t kBoulderFringeSalt = 613;
constexpr std::uint32_t kBoulderRockSalt = 811;
constexpr std::uint32_t kBoulderMossSalt = 907;
constexpr std::uint32_t kStormGlassSalt = 3517;
constexpr std::uint32_t kReefMoundSalt = 773;
constexpr std::uint32_t kReefPillarSalt = 419;
constexpr std::uint32_t kReefGrassSalt = 233;

// The cells of a disc of radius r around (x, z) at height y.
template <typename Visit>
void ForDisc(float r, Visit visit)
{
    // One more than the truncated radius is enough for the slack below: r = 1.95 accepts cells up
    // to about 2.03 away, and reach is 2.
    const int reach = static_cast<int>(r) + 1;
    for (int dz = -reach; dz <= reach; ++dz) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The 0.3 of slack fills out small discs. With r = 0.9 the limit is 1.11, so the four
            // side neighbours join the centre, and a radius near zero still yields the centre
            // cell.
            if (static_cast<float>(dx * dx + dz * dz) <= r * r + 0.3f) {
                visit(dx, dz);
            }
        }
    }
}

// Halves go away from zero in both directions, so leaning by a positive or a negative amount gives
// mirrored steps.
int RoundHalfAway(float v) { return static_cast<int>(std::round(v)); }

// k must be from 0 to 31, because a shift by the full width of h or more is undefined.
bool Bit(std::uint32_t h, int k) { return ((h >> k) & 1u) != 0; }

// The local offset of a world coordinate, or -1 when it lies outside the column.
int LocalOf(std::int32_t world, std::int32_t origin)
{
    // Callers must test for -1 before they index ground heights with the result, since
    // SampledGround::At does no range check.
    const std::int32_t d = WrapSub(world, origin);
    return d >= 0 && d < 32 ? d : -1;
}

// A last height guard: blocks above the cap are dropped here, even where a caller has not
// shortened its shape first.
void ReefWrite(ColumnView column, int x, std::int32_t y, int z, BlockId id)
{
    if (y <= kSeaTopY) {
        SetColumnBlock(column, x, y, z, id);
    }
}

}  // namespace

void BuildIceSpike(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h)
{
    // c runs from 0 to 10, giving 6 to 16 layers. For c = 10 the base radius is 15 × 0.12 + 1 =
    // 2.8 and the top one 2.8 / 16 = 0.175, a single block. Dividing by c + 6, one more than the
    // last k, keeps the radius above zero.
    const int c = static_cast<int>(h % 11u);
    for (int k = 0; k <= c + 5; ++k) {
        const float r = (1.0f - static_cast<float>(k) / static_cast<float>(c + 6)) *
                        (static_cast<float>(c + 5) * 0.12f + 1.0f);
        ForDisc(r, [&](int dx, int dz) { SoftOrWaterWrite(column, x + dx, y + k, z + dz, blocks::kBlueIce); });
    }
}

void BuildVolcanicVent(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h)
{
    const int last = static_cast<int>(h % 3u) + 2;
    for (int k = 0; k <= last; ++k) {
        // The radius shrinks by 0.6 per layer. At k = 0 it is 2.6, so cells with d up to 7.06 are
        // filled; at k = 1 it is 2.0 and the limit is 4.3.
        const float b = 2.6f - 0.6f * static_cast<float>(k);
        for (int dz = -3; dz <= 3; ++dz) {
            for (int dx = -3; dx <= 3; ++dx) {
                const float d = static_cast<float>(dx * dx + dz * dz);
                if (d > b * b + 0.3f) {
                    continue;
                }
                BlockId id = blocks::kBasalt;
                // The centre is tested first so that the shaft stays open whatever the crust rule
                // says.
                if (dx == 0 && dz == 0) {
                    id = blocks::kAir;
                } else if (k == last || d > (b - 1.0f) * (b - 1.0f)) {
                    id = blocks::kSulfurCrust;
                }
                SetColumnBlock(column, x + dx, y + k, z + dz, id);
            }
        }
    }
    // This has to follow the loops, which have just put air at the bottom of the shaft.
    SetColumnBlock(column, x, y, z, blocks::kMagma);
}

void BuildConeSpire(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, BlockId block, int baseHeight,
                    int heightModulus)
{
    // heightModulus must be positive, since zero would divide by zero, and the sum must not be
    // negative, so that e + 1 below stays a valid divisor.
    const int e = baseHeight + static_cast<int>(h % static_cast<std::uint32_t>(heightModulus));
    // The cast to int comes before the subtraction because an unsigned remainder of 0 or 1 would
    // wrap. The lean is -0.24 to 0.24 blocks per layer; at 0.24, layer 10 is shifted by 2.4,
    // rounded to 2.
    const float leanX = static_cast<float>(static_cast<int>((h >> 8) % 5u) - 2) * 0.12f;
    const float leanZ = static_cast<float>(static_cast<int>((h >> 12) % 5u) - 2) * 0.12f;
    for (int k = 0; k <= e; ++k) {
        const float r = (1.0f - static_cast<float>(k) / static_cast<float>(e + 1)) * (static_cast<float>(e) * 0.1f + 0.8f);
        const int cx = x + RoundHalfAway(static_cast<float>(k) * leanX);
        const int cz = z + RoundHalfAway(static_cast<float>(k) * leanZ);
        ForDisc(r, [&](int dx, int dz) { SoftOrWaterWrite(column, cx + dx, y + k, cz + dz, block); });
    }
}

// Raises a main spire with e from 8 to 14, then up to two small ones with e from 2 to 4, all in
// one colour. Bits 16 and 17 decide whether the small ones appear, and bits 18 to 21 pick their
// sides. Both may pick the same side and overlap.
void BuildCrystalSpireCluster(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h)
{
    constexpr std::array<DirectionStep, 4> kSideOffsets = {{{2, 0}, {-2, 0}, {0, 2}, {0, -2}}};
    const BlockId block = Bit(h, 5) ? blocks::kSpireCrystalViolet : blocks::kSpireCrystalCyan;
    BuildConeSpire(column, x, y, z, h, block, 8, 7);
    for (int k = 0; k < 2; ++k) {
        if (!Bit(h, 16 + k)) {
            continue;
        }
        // Shifting h by a different amount gives each small spire its own height and lean instead
        // of copying the main one.
        const std::uint32_t g = h >> (3 + k);
        const DirectionStep offset = kSideOffsets[(h >> (18 + 2 * k)) & 3u];
        BuildConeSpire(column, x + offset.dx, y, z + offset.dz, g, block, 2, 3);
    }
}

void BuildStonePillar(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, BlockId block, BlockId topBlock,
                      int baseHeight)
{
    const int n = baseHeight + static_cast<int>(h % 6u);
    // Bits 6 and 7 both being zero, one combination in four, makes the pillar two blocks thick. It
    // grows towards positive x and z, so (x, z) remains its low corner.
    const int side = (h & 0xC0u) == 0 ? 2 : 1;
    // Starts at 1 so that the ground block at y is left in place.
    for (int j = 1; j <= n; ++j) {
        for (int dz = 0; dz < side; ++dz) {
            for (int dx = 0; dx < side; ++dx) SoftOrWaterWrite(column, x + dx, y + j, z + dz, block);
        }
    }
    // The top goes on the (x, z) corner alone, so on a thick pillar it covers one of the four
    // blocks.
    if (topBlock != blocks::kAir) {
        SoftOrWaterWrite(column, x, y + n + 1, z, topBlock);
    }
}

void BuildBasaltChimney(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h)
{
    const int n = static_cast<int>(h % 5u) + 3;
    for (int j = 1; j <= n; ++j) {
        SoftOrWaterWrite(column, x, y + j, z, j == n ? blocks::kMagma : blocks::kBasalt);
    }
    // Side blocks use bits 12 to 15 for the first layer and 16 to 19 for the second. The chimney
    // is at least three blocks tall, so they stay below the magma at its top.
    for (int j = 1; j <= 2; ++j) {
        for (int d = 0; d < 4; ++d) {
            if (Bit(h, 4 * j + 8 + d)) {
                SoftOrWaterWrite(column, x + kAxisDirections[d].dx, y + j, z + kAxisDirections[d].dz, blocks::kBasalt);
            }
        }
    }
}

void BuildStormSpire(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h, std::int32_t x0, std::int32_t z0)
{
    const int q = static_cast<int>(h % 14u);
    // The two layers below y root the spire in the ground. Clamping k to 0 in the next line gives
    // them the full base radius rather than a wider one.
    for (int k = -2; k <= q + 9; ++k) {
        const float t = static_cast<float>(std::max(k, 0)) / static_cast<float>(q + 10);
        // The extra factor narrows the spire faster than a plain cone: at t = 0.5 the radius is
        // 0.85 × 0.5 = 0.425 of the base. The base is 2.23 for q = 0 and 3.14 for q = 13.
        const float r = (1.0f - 0.3f * t) * (1.0f - t) * (static_cast<float>(q + 9) * 0.07f + 1.6f);
        ForDisc(r, [&](int dx, int dz) {
            // Hashing the world position rather than the local one gives a block the same glass or
            // rock choice whichever column writes it.
            const std::uint32_t g =
                HashCoordinates(WrapAdd(x0, x + dx), y + k, WrapAdd(z0, z + dz), kStormGlassSalt) % 100u;
            SetColumnBlock(column, x + dx, y + k, z + dz, g < 3 ? blocks::kGlass : blocks::kStormRock);
        });
    }
}

void BuildGlassShard(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h)
{
    // Rows 0 to wideRows are 3 or 5 blocks wide, and the two rows above them are a single block,
    // forming the tip.
    const int wideRows = static_cast<int>(h % 7u) + 1;
    const int rows = wideRows + 2;
    const int w = Bit(h, 6) ? 2 : 1;
    const bool alongX = Bit(h, 4);
    const int lean = Bit(h, 5) ? 1 : -1;
    for (int i = 0; i <= rows; ++i) {
        // The pane moves one block sideways, across its flat face, every three rows. With nine as
        // the last row index, the tip ends three blocks off the base.
        const int shift = lean * (i / 3);
        const int half = i <= wideRows ? w : 0;
        for (int a = -half; a <= half; ++a) {
            if (alongX) {
                SoftOrWaterWrite(column, x + a, y + i, z + shift, blocks::kGlass);
            } else {
                SoftOrWaterWrite(column, x + shift, y + i, z + a, blocks::kGlass);
            }
        }
    }
}

void BuildMonolith(ColumnView column, int x, std::int32_t y, int z, std::uint32_t h)
{
    // The last full layer is n - 1, and layer n holds just two diagonally opposite blocks, which
    // gives a broken top. Bit 4 chooses the diagonal.
    const int n = static_cast<int>(h % 9u) + 12;
    for (int j = 1; j < n; ++j) {
        const BlockId id = j <= 2 ? blocks::kVoidStone : blocks::kMonolith;
        for (int dz = 0; dz < 2; ++dz) {
            for (int dx = 0; dx < 2; ++dx) SetColumnBlock(column, x + dx, y + j, z + dz, id);
        }
    }
    if (Bit(h, 4)) {
        SetColumnBlock(column, x, y + n, z, blocks::kMonolith);
        SetColumnBlock(column, x + 1, y + n, z + 1, blocks::kMonolith);
    } else {
        SetColumnBlock(column, x + 1, y + n, z, blocks::kMonolith);
        SetColumnBlock(column, x, y + n, z + 1, blocks::kMonolith);
    }
}

void BuildBoulder(const SampledGround& sampled, ColumnView column, std::int32_t x0, std::int32_t z0,
                  std::int32_t siteX, std::int32_t siteZ, std::uint32_t h, bool desert)
{
    // The half-widths run from 1.6 to 3.7 and are drawn independently, so the outline is usually
    // an ellipse. The height factor t runs from 1.1 to 2.9.
    const float rz = static_cast<float>((h >> 5) & 3u) * 0.7f + 1.6f;
    const float rx = static_cast<float>((h >> 3) & 3u) * 0.7f + 1.6f;
    const float t = static_cast<float>((h >> 7) & 3u) * 0.6f + 1.1f;
    const bool mossAllowed = !desert && (h & 0x1800u) != 0;
    const int reachZ = static_cast<int>(rz) + 1;
    const int reachX = static_cast<int>(rx) + 1;
    for (int dz = -reachZ; dz <= reachZ; ++dz) {
        for (int dx = -reachX; dx <= reachX; ++dx) {
            const std::int32_t wx = WrapAdd(siteX, dx);
            const std::int32_t wz = WrapAdd(siteZ, dz);
            const int lx = LocalOf(wx, x0);
            const int lz = LocalOf(wz, z0);
            if (lx < 0 || lz < 0) {
                continue;
            }
            const float ax = static_cast<float>(dx) / rx;
            const float az = static_cast<float>(dz) / rz;
            const float a = ax * ax + az * az;
            // Testing a > 1 also keeps the square root below from seeing a negative value. In the
            // outer part, one hash value in four removes a cell to roughen the edge; the fixed y
            // of 0 makes that one decision for the whole stack.
            if (a > 1.0f || (a > 0.55f && (HashCoordinates(wx, 0, wz, kBoulderFringeSalt) & 3u) == 0)) {
                continue;
            }
            const std::int32_t ground = sampled.At(lx, lz);
            // The rise is truncated: with t = 2.9 the centre stands 2 blocks above its ground,
            // while near the rim the rise is 0.
            const std::int32_t top = ground + static_cast<std::int32_t>(std::sqrt(1.0f - a) * t);
            // Starting one block below the ground beds the boulder in, and since ground is read
            // per cell, the boulder follows a slope.
            for (std::int32_t k = ground - 1; k <= top; ++k) {
                const bool dark = (HashCoordinates(wx, k, wz, kBoulderRockSalt) & 7u) == 0;
                BlockId id = desert ? (dark ? blocks::kSand : blocks::kSandstone)
                                    : (dark ? blocks::kDarkStone : blocks::kStone);
                if (k == top) {
                    // Snow is decided by ground height and comes before moss, so it also covers
                    // desert boulders that are high enough.
                    if (ground >= kBoulderSnowFromY) {
                        id = blocks::kSnow;
                    } else if (mossAllowed && (HashCoordinates(wx, top, wz, kBoulderMossSalt) & 3u) != 0) {
                        id = blocks::kMossyStone;
                    }
                }
                SetColumnBlock(column, lx, k, lz, id);
            }
        }
    }
}

void BuildCoralReef(const SampledGround& ground, ColumnView column, std::int32_t x0, std::int32_t z0,
                    std::int32_t siteX, std::int32_t siteZ, std::uint32_t h)
{
    const std::int32_t e = ground.site;
    if (e < 46 || e > 60) {
        return;
    }
    // The ids from kCoralPink to kCoralPink + 3 must all be coral blocks, as the colour is chosen
    // by adding 0 to 3. The accent is the next id, with purple going back to pink.
    const BlockId main = static_cast<BlockId>(blocks::kCoralPink + ((h >> 3) & 3u));
    const BlockId alt = main == blocks::kCoralPurple ? blocks::kCoralPink : static_cast<BlockId>(main + 1);
    const std::uint32_t shape = (h >> 6) % 3u;
    if (shape == 0) {
        const float rx = static_cast<float>((h >> 8) & 3u) * 0.5f + 2.2f;
        const float rz = static_cast<float>((h >> 10) & 3u) * 0.5f + 2.2f;
        const float l = static_cast<float>((h >> 12) & 3u) * 0.6f + 2.0f;
        const int reachZ = static_cast<int>(rz) + 1;
        const int reachX = static_cast<int>(rx) + 1;
        for (int dz = -reachZ; dz <= reachZ; ++dz) {
            for (int dx = -reachX; dx <= reachX; ++dx) {
                const float ox = static_cast<float>(dx) / rx;
                const float oz = static_cast<float>(dz) / rz;
                const float o = ox * ox + oz * oz;
                const std::int32_t wx = WrapAdd(siteX, dx);
                const std::int32_t wz = WrapAdd(siteZ, dz);
                const int lx = LocalOf(wx, x0);
                const int lz = LocalOf(wz, z0);
                if (o > 1.0f || lx < 0 || lz < 0) {
                    continue;
                }
                const std::int32_t u = ground.At(lx, lz);
                std::int32_t w = static_cast<std::int32_t>(std::sqrt(1.0f - o) * l);
                // The mound is lowered instead of being cut off by ReefWrite, so its top block can
                // still become a lantern or bubble coral. For u = 62 and w = 3, w becomes 1.
                // Ground above 63 makes w negative, and the loop below then writes nothing.
                if (u + w >= kSeaTopY + 1) {
                    w = kSeaTopY - u;
                }
                for (std::int32_t k = u; k <= u + w; ++k) {
                    const std::uint32_t g = HashCoordinates(wx, k, wz, kReefMoundSalt);
                    BlockId id = (g & 7u) == 0 ? alt : main;
                    // Lanterns need a rise of at least 2, which keeps them off the low rim. They
                    // use higher bits of g than the colour choice does.
                    if (k == u + w && w > 1 && (g >> 4) % 12u == 0) {
                        id = blocks::kSeaLantern;
                    }
                    if (k == u + w && dx == 0 && dz == 0 && (h >> 14) % 3u == 0) {
                        id = blocks::kBubbleCoral;
                    }
                    ReefWrite(column, lx, k, lz, id);
                }
                // Grass needs a free level under the cap, so a mound that reaches 63 gets none.
                if (u + w < kSeaTopY && HashCoordinates(wx, 9, wz, kReefGrassSalt) % 100u < 45u) {
                    ReefWrite(column, lx, u + w + 1, lz, blocks::kSeaGrass);
                }
            }
        }
    } else if (shape == 1) {
        std::int32_t c = static_cast<std::int32_t>((h >> 8) & 3u) + 3;
        // With e at most 60, the shortened pillar still rises at least 3: e = 60 and c = 6 gives c
        // = 3. Unlike the mound, all its cells start from the site's height, not their own ground.
        if (e + c >= kSeaTopY + 1) {
            c = kSeaTopY - e;
        }
        for (std::int32_t row = e; row <= e + c; ++row) {
            for (int dz = -1; dz <= 1; ++dz) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // Leaving the four corners out of the top row rounds the pillar off to a plus
                    // shape.
                    if (row == e + c && dx != 0 && dz != 0) {
                        continue;
                    }
                    const std::int32_t wx = WrapAdd(siteX, dx);
                    const std::int32_t wz = WrapAdd(siteZ, dz);
                    const int lx = LocalOf(wx, x0);
                    const int lz = LocalOf(wz, z0);
                    if (lx < 0 || lz < 0) {
                        continue;
                    }
                    BlockId id = (HashCoordinates(wx, row, wz, kReefPillarSalt) & 3u) == 0 ? alt : main;
                    if (row == e + c && dx == 0 && dz == 0) {
                        if (Bit(h, 0)) {
                            id = blocks::kSeaLantern;
                        } else if (Bit(h, 15)) {
                            id = blocks::kBubbleCoral;
                        }
                    }
                    ReefWrite(column, lx, row, lz, id);
                }
            }
        }
    } else {
        const std::int32_t n = static_cast<std::int32_t>((h >> 8) % 3u) + 2;
        const int sx = LocalOf(siteX, x0);
        const int sz = LocalOf(siteZ, z0);
        if (sx >= 0 && sz >= 0) {
            for (std::int32_t k = e; k <= e + n; ++k) ReefWrite(column, sx, k, sz, main);
        }
        for (int q = 0; q < 4; ++q) {
            if (!Bit(h, 12 + q)) {
                continue;
            }
            const int m = 2 + (Bit(h, 16 + q) ? 1 : 0);
            std::int32_t lastY = -1;
            int lastS = 0;
            for (int s = 1; s <= m; ++s) {
                // Branches climb one block for every block outward, beginning one above the
                // trunk's top at e + n.
                const std::int32_t by = e + n + s;
                if (by > kSeaTopY) {
                    break;
                }
                const int lx = LocalOf(WrapAdd(siteX, s * kAxisDirections[q].dx), x0);
                const int lz = LocalOf(WrapAdd(siteZ, s * kAxisDirections[q].dz), z0);
                if (lx >= 0 && lz >= 0) {
                    ReefWrite(column, lx, by, lz, alt);
                }
                // The tip is recorded even when its cell lies in another column. Otherwise a
                // column holding just the inner part of a branch would take that part for the tip
                // and plant grass on it.
                lastY = by;
                lastS = s;
            }
            if (lastS > 0 && lastY < kSeaTopY) {
                const int lx = LocalOf(WrapAdd(siteX, lastS * kAxisDirections[q].dx), x0);
                const int lz = LocalOf(WrapAdd(siteZ, lastS * kAxisDirections[q].dz), z0);
                if (lx >= 0 && lz >= 0) {
                    ReefWrite(column, lx, lastY + 1, lz, blocks::kSeaGrass);
                }
            }
        }
    }
}

namespace {

// The boat's cells from its sea bed upward, rows u = -3..3, columns v = -2..2: P planks,
// L sea lantern, C crate, H chest, F fence, W wood, K coral, S sand, G sea grass,
// '-' a height left alone.
constexpr std::array<std::array<std::string_view, 5>, 7> kWreckCells = {{
    {{"", "PPP", "PLP", "PPP", ""}},
    {{"-PP", "PC", "PH", "P", "-PP"}},
    {{"PPF", "PW", "PW", "PW", "PPF"}},
    {{"PKF", "P", "PWWW", "P", "PKF"}},
    {{"PPF", "PW", "PW", "PW", "PPF"}},
    {{"-PP", "PSG", "PSG", "PSG", "-PP"}},
    {{"", "PP", "PPWF", "PP", ""}},
}};
constexpr std::int32_t kWreckLowestSite = 12;
constexpr std::int32_t kWreckHighestSite = 59;
// The longest cell strings have four blocks, so a bed at 60 puts the highest one at 63, exactly
// the cap.
constexpr std::int32_t kWreckHighestBed = 60;

BlockId WreckBlock(char code, BlockId coral)
{
    switch (code) {
    case 'P': return blocks::kPlanks;
    case 'L': return blocks::kSeaLantern;
    case 'C': return blocks::kCrate;
    case 'H': return blocks::kChest;
    case 'F': return blocks::kFence;
    case 'W': return blocks::kWood;
    case 'K': return coral;
    case 'S': return blocks::kSand;
    case 'G': return blocks::kSeaGrass;
    default: return blocks::kAir;
    }
}

}  // namespace

void BuildShipwreck(const SampledGround& ground, ColumnView column, std::int32_t x0, std::int32_t z0,
                    std::int32_t siteX, std::int32_t siteZ, std::uint32_t h)
{
    const std::int32_t site = ground.site;
    if (site < kWreckLowestSite || site > kWreckHighestSite) {
        return;
    }
    const bool uAlongX = Bit(h, 0);
    const BlockId coral = Bit(h, 1) ? blocks::kCoralPink : blocks::kCoralCyan;
    // Maps boat coordinates to local ones, swapping the axes when the boat lies along z. lx and lz
    // are usable just when it returns true, as either may be -1 otherwise.
    const auto cellAt = [&](int u, int v, int& lx, int& lz) {
        lx = LocalOf(WrapAdd(siteX, uAlongX ? u : v), x0);
        lz = LocalOf(WrapAdd(siteZ, uAlongX ? v : u), z0);
        return lx >= 0 && lz >= 0;
    };
    for (int u = -3; u <= 3; ++u) {
        for (int v = -2; v <= 2; ++v) {
            int lx, lz;
            if (!cellAt(u, v, lx, lz)) {
                continue;
            }
            // Each stack stands on its own bed height, so the hull bends with the sea floor. Index
            // 0 of a string replaces the bed block itself.
            const std::int32_t m = ground.At(lx, lz);
            if (m > kWreckHighestBed) {
                continue;
            }
            const std::string_view cells = kWreckCells[u + 3][v + 2];
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const std::int32_t y = m + static_cast<std::int32_t>(i);
                // A skipped height keeps the block already there, whereas an unknown letter would
                // be written as air by WreckBlock.
                if (cells[i] != '-' && y <= kSeaTopY) {
                    SetColumnBlock(column, lx, y, lz, WreckBlock(cells[i], coral));
                }
            }
        }
    }
    // The yard beside the mast, at the mast's own height: the mast stands on the site.
    int lx, lz;
    // The bed limit matches the hull loop's, so the yard is left out where the hull cell beneath
    // it was. The height comes from site because the mast's cell may lie in a neighbouring column;
    // site + 3 is the mast's top block.
    if (cellAt(0, 1, lx, lz) && ground.At(lx, lz) <= kWreckHighestBed) {
        const std::int32_t yard = site + 3;
        if (yard <= kSeaTopY) {
            SetColumnBlock(column, lx, yard, lz, blocks::kFence);
        }
    }
}
