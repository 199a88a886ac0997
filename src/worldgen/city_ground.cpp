/*
 * Shapes the ground of one 32 by 32 column around a planned city and raises the city's
 * fortifications on it. For each block position the distance from the city's centre decides
 * between leaving the land alone, blending it and flattening it. Levelling and clearing come
 * first, then the paving, and last BuildUpward, since the clearing would remove whatever already
 * stood there. Positions are taken relative to the centre, so columns built separately join
 * without seams.
 */
#include "worldgen/city_ground.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "worldgen/city_plans.h"
#include "worldgen/world_generator.h"

namespace {

constexpr int kColumnEdge = 32;
constexpr std::int32_t kPlazaHalf = 12;
constexpr std::int32_t kStreetHalf = 3;
// The street along x ends at the outer face of the wall, which has no gate on that side; the
// street along z runs through the gates to the edge of the square.
constexpr std::int32_t kStreetAlongXEnd = 48;
constexpr std::int32_t kClearSquare = 40;
constexpr std::int32_t kClearBlend = 14;

// Searched from front to back, so the order of the ids does not affect the result.
constexpr std::array<BlockId, 33> kSoftSurfaceIds = {
    0,   6,   7,   8,   12,  13,  14,  15,  16,  20,  34,  36,  37,  38,  39,  87,  88,
    89,  119, 120, 122, 123, 125, 133, 134, 135, 136, 164, 166, 167, 168, 177, 178};

struct CityMaterials {
    BlockId wall, trim, street, plazaEven, plazaOdd, post;
};

// Biomes other than snowy and desert share the last set.
CityMaterials MaterialsOf(BiomeId b)
{
    if (b == biome::kSnowy)
        return {blocks::kStone, blocks::kDarkStone, blocks::kGravel, blocks::kStone, blocks::kCobblestone,
                blocks::kPineWood};
    if (b == biome::kDesert)
        return {blocks::kSandstone, blocks::kTerracottaCream, blocks::kTerracottaCream, blocks::kTerracottaCream,
                blocks::kTerracottaOrange, blocks::kPalmWood};
    return {blocks::kCobblestone, blocks::kStone, blocks::kGravel, blocks::kStone, blocks::kCobblestone,
            blocks::kPlanks};
}

// One block position of the square. Heights passed to Set and Fill count from the flattened
// ground, so 1 is the first block above it. Fill includes both ends and does nothing when `from`
// exceeds `to`.
struct CityCell {
    ColumnView column;
    int x, z;
    std::int32_t level;

    void Set(std::int32_t up, BlockId id) const { SetColumnBlock(column, x, level + up, z, id); }
    void Fill(std::int32_t from, std::int32_t to, BlockId id) const
    {
        for (std::int32_t up = from; up <= to; ++up) Set(up, id);
    }
};

// The walls, towers, gates, ladders and posts that rise from the flat square.
void BuildUpward(const CityCell& c, const CityMaterials& m, std::int64_t dx, std::int64_t dz, std::int64_t adx,
                 std::int64_t adz, bool evenParity)
{
    // The parts overlap, so the first match wins and returns. Towers cover 44 to 52 on both axes
    // and must be tested before the wall ring at 46 to 48, which would otherwise cut through them.
    if (adx >= 44 && adz >= 44) {
        c.Fill(1, 10, m.wall);
        c.Set(11, m.trim);
        if ((adx == 44 || adx == 52 || adz == 44 || adz == 52) && evenParity) c.Set(12, m.trim);
        if (adx == 48 && adz == 48) c.Set(12, blocks::kLantern);
        return;
    }
    // The gatehouses flank the opening at 0 to 2 and also overlap the wall ring, so they too come
    // before it.
    if (adx >= 3 && adx <= 7 && adz >= 45 && adz <= 50) {
        c.Fill(1, 9, m.wall);
        c.Set(10, m.trim);
        if ((adx == 3 || adx == 7 || adz == 45 || adz == 50) && evenParity) c.Set(11, m.trim);
        if (adx == 5 && adz == 50) c.Set(6, blocks::kLantern);
        return;
    }
    if ((adx >= 46 && adx <= 48 && adz <= 48) || (adz >= 46 && adz <= 48 && adx <= 48)) {
        // The gate openings keep a passage five blocks high under the wall walk.
        const bool gate = adx <= 2 && adz >= 46;
        c.Fill(gate ? 6 : 1, 6, m.wall);
        c.Set(7, m.trim);
        if ((adx == 48 || adz == 48) && evenParity) c.Set(8, m.trim);
        // Only the innermost of the three wall rows carries the railing. It breaks at offset 9,
        // where the ladder comes up; the two must move together.
        const bool innerFace = (adx == 46 && adz < 46) || (adz == 46 && adx < 46);
        const bool ladderGap = (adz == 46 && adx == 9) || (adx == 46 && adz == 9);
        if (innerFace && !ladderGap) {
            c.Set(8, blocks::kFence);
            // The remainder is zero for negative multiples as well, so lanterns repeat every 8
            // blocks on both sides of the centre.
            const bool lamp = (adx == 46 && dz % 8 == 0) || (adz == 46 && dx % 8 == 0);
            c.Set(9, lamp ? blocks::kLantern : blocks::kFence);
        }
        return;
    }
    // The ladder stands one block inside the wall and climbs to the height of the walk at 7.
    if ((adx == 9 && adz == 45) || (adz == 9 && adx == 45)) {
        c.Fill(1, 7, blocks::kLadder);
        return;
    }
    if (adx == kPlazaHalf && adz == kPlazaHalf) {
        c.Set(1, m.post);
        c.Set(2, blocks::kLantern);
    }
}

}  // namespace

bool IsSoftSurfaceBlock(BlockId id)
{
    return std::find(kSoftSurfaceIds.begin(), kSoftSurfaceIds.end(), id) != kSoftSurfaceIds.end();
}

// Expects `surface` to hold the heights of the column as it stands before the city is built. The
// work uses no neighbouring column.
void BuildCityGround(const WorldGenerator& generator, const CityPlan& plan, std::int32_t x0, std::int32_t z0,
                     ColumnView column, const std::int32_t* surface)
{
    const CityMaterials materials = MaterialsOf(plan.biome);
    const std::int32_t topLimit = generator.HeightLimit() - 1;
    const bool desert = plan.biome == biome::kDesert;
    for (int z = 0; z < kColumnEdge; ++z) {
        for (int x = 0; x < kColumnEdge; ++x) {
            // Widened before adding, so positions near the end of the 32-bit range do not
            // overflow.
            const std::int64_t dx = static_cast<std::int64_t>(x0) + x - plan.x;
            const std::int64_t dz = static_cast<std::int64_t>(z0) + z - plan.z;
            const std::int64_t adx = std::llabs(dx);
            const std::int64_t adz = std::llabs(dz);
            const std::int64_t g = std::max({adx - kCitySquareHalfBlocks, adz - kCitySquareHalfBlocks, std::int64_t{0}});
            if (g > kCityBlendBlocks) continue;
            const std::int32_t natural = surface[z * kColumnEdge + x];
            // Dividing by 9 rather than 8 leaves the last step to the untouched land beyond the
            // ring. With ground 60, natural 70 and g 4, the level is 60 + 40 / 9 = 64; at g 8 it
            // is 68.
            const std::int32_t level =
                g == 0 ? plan.groundY
                       : plan.groundY + static_cast<std::int32_t>(static_cast<std::int64_t>(natural - plan.groundY) * g / 9);
            // Must be read before the loops below, which overwrite the natural top.
            BlockId top = GetColumnBlock(column, x, natural, z);
            if (IsSoftSurfaceBlock(top)) top = desert ? blocks::kSand : blocks::kGrass;
            const BlockId fill = FillBelow(top);
            for (std::int32_t y = level + 1; y <= natural; ++y) SetColumnBlock(column, x, y, z, blocks::kAir);
            // Starts at the natural top itself, so the old surface block does not stay buried as a
            // layer in the fill.
            for (std::int32_t y = natural; y < level; ++y) SetColumnBlock(column, x, y, z, fill);
            SetColumnBlock(column, x, level, z, top);
            // Clears what stood above the new ground, higher over the square than over the ring,
            // and stops at the topmost buildable block.
            const std::int32_t clearTop = std::min(level + (g == 0 ? kClearSquare : kClearBlend), topLimit);
            for (std::int32_t y = level + 1; y <= clearTop; ++y) {
                if (GetColumnBlock(column, x, y, z) != blocks::kAir) SetColumnBlock(column, x, y, z, blocks::kAir);
            }
            if (g > 0) continue;

            // The low bit also gives the right parity for negative sums, so the checkerboard runs
            // unbroken across the centre.
            const bool evenParity = ((dx + dz) & 1) == 0;
            // Tested before the streets, which cross the plaza.
            if (adx <= kPlazaHalf && adz <= kPlazaHalf) {
                SetColumnBlock(column, x, level, z, evenParity ? materials.plazaEven : materials.plazaOdd);
            } else if ((adx <= kStreetHalf && adz <= kCitySquareHalfBlocks) ||
                       (adz <= kStreetHalf && adx <= kStreetAlongXEnd)) {
                SetColumnBlock(column, x, level, z, materials.street);
            }
            BuildUpward(CityCell{column, x, z, level}, materials, dx, dz, adx, adz, evenParity);
        }
    }
}
