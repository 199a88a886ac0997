/*
 * Decorates a finished column with boulders, reefs and wrecks, then with small plants on land and
 * under water. The large features come from a grid of cells whose hashes give chance and site, so
 * each column finds the sites near it without asking its neighbours. The plant passes go through
 * all 32 x 32 cells and read blocks back from the column, so they have to run after the large
 * features. Land plants are chosen by top block and biome, water plants by floor height, water and
 * climate.
 */
#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "worldgen/cell_hash.h"
#include "worldgen/caverns.h"
#include "worldgen/feature_builders.h"
#include "worldgen/noise.h"
#include "worldgen/road_network.h"
#include "worldgen/rock_builders.h"
#include "worldgen/structure_cells.h"
#include "worldgen/surface_passes.h"

namespace {

constexpr int kColumnEdge = 32;
constexpr std::uint32_t kPlantSalt = 99;
// A salt of its own keeps the water plant rolls apart from the land plant rolls at the same
// position.
constexpr std::uint32_t kWaterPlantSalt = 8819;
constexpr std::int32_t kKelpTopY = 62;

// The hash digits a surface plant is chosen by.
struct PlantRoll {
    // `p`, `q`, `r` and `s` are percent rolls from different shifts of `full`. Tests on the same
    // roll share one range, so their limits are cumulative; a test on another roll applies to what
    // is left.
    std::uint32_t full;
    std::uint32_t p;
    std::uint32_t q;
    std::uint32_t r;
    std::uint32_t s;
    // Per-thousand roll for rare plants: `m < 15` is 1.5%. It comes from the same low digits as
    // `p`, which equals m % 100.
    std::uint32_t m;

    bool Bit(int k) const { return ((full >> k) & 1u) != 0; }
    BlockId Pebbles(std::uint32_t below) const { return s < below ? blocks::kPebbles : blocks::kAir; }
    BlockId Mushroom() const { return Bit(9) ? blocks::kMushroomRed : blocks::kMushroomBrown; }
};

BlockId GrassPlant(const WorldGenerator& generator, const PlantRoll& roll, BiomeId biomeId, std::int32_t wx,
                   std::int32_t wz)
{
    const BlockId flower = roll.Bit(8) ? blocks::kFlowerRed : blocks::kFlowerYellow;
    const BlockId mushroom = roll.Mushroom();
    const std::uint32_t p = roll.p;
    const std::uint32_t q = roll.q;
    switch (biomeId) {
    case biome::kPlains: {
        const float n = FractalNoise2D(generator, static_cast<float>(wx) * 0.045f + 300.0f,
                                       static_cast<float>(wz) * 0.045f + 300.0f, 2, 2.0f, 0.5f);
        // Noise above 0.05 marks flower patches with a 16% chance; elsewhere 4% remain as strays.
        if ((n > 0.05f && p < 16) || p < 4) return flower;
        if (n > -0.2f && q < 50) return blocks::kTallGrass;
        break;
    }
    case biome::kForest:
        // Rolls 0 and 1 give a flower and 2 to 4 a mushroom. The other 95% go on to the grass
        // test, so tall grass covers about 55% of forest cells (0.95 x 0.58).
        if (p < 2) return flower;
        if (p < 5) return mushroom;
        if (q < 58) return blocks::kTallGrass;
        break;
    case biome::kSwamp:
        if (p < 5) return mushroom;
        if (q < 65) return blocks::kTallGrass;
        break;
    case biome::kMountains:
    case biome::kSnowy:
        if (p < 3) return flower;
        if (q < 25) return blocks::kTallGrass;
        break;
    case biome::kJungle:
        if (p < 3) return blocks::kFlowerRed;
        if (p < 5) return mushroom;
        if (q < 75) return blocks::kTallGrass;
        break;
    case biome::kFlowerMeadow:
        // Flowers take 30% of the meadow. Of those, 30% get a random kind from the hash and the
        // rest take their kind from slow noise, which groups equal flowers into drifts.
        if (p < 30) {
            static constexpr BlockId kMeadowFlowers[5] = {blocks::kFlowerRed, blocks::kFlowerYellow,
                                                          blocks::kFlowerBlue, blocks::kFlowerWhite,
                                                          blocks::kFlowerPink};
            int index = 0;
            if ((roll.full >> 20) % 100u >= 70) {
                index = static_cast<int>((roll.full >> 14) % 5u);
            } else {
                const float n = SimplexNoise2D(generator, static_cast<float>(wx) * 0.05f + 17.0f,
                                               static_cast<float>(wz) * 0.05f - 23.0f);
                // Maps noise of -1 to 1 onto the five kinds: 0.1 becomes 0.55, then 2.75, and is
                // cut to index 2, the blue flower. The clamp is needed because noise of exactly 1
                // would give index 5, past the end of the table.
                index = std::clamp(static_cast<int>((n * 0.5f + 0.5f) * 5.0f), 0, 4);
            }
            return kMeadowFlowers[index];
        }
        if (q < 45) return blocks::kTallGrass;
        break;
    case biome::kAutumnGrove:
        if (p < 2) return flower;
        if (p < 6) return mushroom;
        if (q < 30) return blocks::kTallGrass;
        break;
    case biome::kPineTaiga:
        if (p < 2) return blocks::kFlowerBlue;
        if (p < 6) return mushroom;
        if (q < 45) return blocks::kTallGrass;
        break;
    case biome::kBambooSanctuary:
        if (p < 2) return blocks::kFlowerWhite;
        if (q < 55) return blocks::kTallGrass;
        break;
    case biome::kDarkwoodMire:
        if (p < 7) return mushroom;
        if (q < 25) return blocks::kTallGrass;
        break;
    case biome::kCloudHighlands:
        if (p < 6) return roll.Bit(8) ? blocks::kFlowerWhite : blocks::kFlowerBlue;
        if (q < 30) return blocks::kTallGrass;
        break;
    default:
        if (p < 3) return flower;
        if (q < 35) return blocks::kTallGrass;
        break;
    }
    // Reached when no plant was rolled: 5% of those cells get pebbles and the others stay air.
    return roll.Pebbles(5);
}

// The plant over a top block, or air.
BlockId SurfacePlant(const WorldGenerator& generator, BlockId top, const ColumnSample& sample, std::int32_t wx,
                     std::int32_t wz)
{
    // The height argument is a fixed 1, so a cell's roll depends on its world position alone and
    // does not change with the terrain height.
    const std::uint32_t f = HashCoordinates(wx, 1, wz, kPlantSalt);
    const PlantRoll roll{f, f % 100u, (f >> 12) % 100u, (f >> 14) % 100u, (f >> 18) % 100u, f % 1000u};
    switch (top) {
    case blocks::kDryGrass:
        if (roll.p < 2) return blocks::kFlowerYellow;
        if (roll.q < 42) return blocks::kDryTallGrass;
        return roll.Pebbles(3);
    case blocks::kSteppeGrass:
        if (roll.p < 1) return blocks::kFlowerYellow;
        if (roll.q < 28) return blocks::kDryTallGrass;
        if (roll.r < 18) return blocks::kTallGrass;
        return roll.Pebbles(5);
    case blocks::kLeafLitter:
    case blocks::kPodzol:
        if (roll.p < 5) return roll.Mushroom();
        if (roll.q < (top == blocks::kPodzol ? 32u : 12u)) return blocks::kTallGrass;
        return roll.Pebbles(3);
    case blocks::kMud:
    case blocks::kMycelium:
        if (roll.p < (top == blocks::kMycelium ? 12u : 5u)) return roll.Mushroom();
        return blocks::kAir;
    case blocks::kMossGrass:
        if (roll.p < 3) return roll.Bit(9) ? blocks::kFlowerRed : blocks::kMushroomRed;
        if (roll.q < 72) return blocks::kTallGrass;
        return blocks::kAir;
    case blocks::kPaleGrass:
        if (roll.p < 4) return roll.Bit(9) ? blocks::kFlowerWhite : blocks::kFlowerBlue;
        if (roll.q < 30) return blocks::kTallGrass;
        return blocks::kAir;
    case blocks::kStarGrass: {
        static constexpr BlockId kStarFlowers[3] = {blocks::kFlowerBlue, blocks::kFlowerWhite, blocks::kFlowerPink};
        if (roll.p < 9) return kStarFlowers[(f >> 9) % 3u];
        if (roll.q < 34) return blocks::kTallGrass;
        return blocks::kAir;
    }
    case blocks::kToxicMud:
    case blocks::kPermafrost:
    case blocks::kBlightSoil:
        // 3% dead bushes on all three soils. On toxic mud the next 3% (30 to 59) are brown
        // mushrooms.
        if (roll.m < 30) return blocks::kDeadBush;
        if (top == blocks::kToxicMud && roll.m < 60) return blocks::kMushroomBrown;
        return roll.Pebbles(3);
    case blocks::kVolcanicAsh:
    case blocks::kVoidStone:
    case blocks::kStormRock:
    case blocks::kGlassSand:
        return roll.Pebbles(3);
    case blocks::kTerracottaRed:
    // These two labels stand for the block ids right after kTerracottaRed, so renumbering the
    // blocks changes which ones match here.
    case blocks::kTerracottaRed + 1:
    case blocks::kTerracottaRed + 2:
    case blocks::kTerracottaBrown:
        if (roll.m < 18) return blocks::kDeadBush;
        return roll.Pebbles(3);
    case blocks::kStone:
    case blocks::kSand:
    case blocks::kSnow:
    case blocks::kGravel:
    case blocks::kMossyStone:
    case blocks::kSandstone:
        // Only sand over the desert base biome grows dead bushes, at 1.5%. The other blocks of
        // this group, and sand elsewhere, can only get pebbles.
        if (top == blocks::kSand && sample.baseBiome == biome::kDesert && roll.m < 15) return blocks::kDeadBush;
        return roll.Pebbles(4);
    case blocks::kDirt:
        // Matches the bare dirt that ChooseSurface leaves in swamps. Dirt over other base biomes
        // stays empty.
        if (sample.baseBiome == biome::kSwamp && roll.p < 6) {
            return roll.Bit(8) ? blocks::kMushroomBrown : blocks::kMushroomRed;
        }
        return blocks::kAir;
    case blocks::kGrass:
        return GrassPlant(generator, roll, sample.biome, wx, wz);
    default:
        return blocks::kAir;
    }
}

void PlaceSurfacePlants(const WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                        const ColumnScratch& scratch)
{
    for (int z = 0; z < kColumnEdge; ++z) {
        for (int x = 0; x < kColumnEdge; ++x) {
            const std::int32_t h = scratch.surfaceHeights[z * kColumnEdge + x];
            const BlockId top = GetColumnBlock(column, x, h, z);
            // Skips cells whose ground is gone and cells with something already above it, such as
            // water or a feature placed earlier. A plant thus never replaces a block.
            if (top == blocks::kAir || GetColumnBlock(column, x, h + 1, z) != blocks::kAir) continue;
            const BlockId plant = SurfacePlant(generator, top, scratch.SampleAt(x, z), WrapAdd(x0, x), WrapAdd(z0, z));
            if (plant != blocks::kAir) {
                SetColumnBlock(column, x, h + 1, z, plant);
            }
        }
    }
}

void PlaceWaterPlants(const WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                      const ColumnScratch& scratch)
{
    const std::int32_t limit = threadGeneration.heightLimit;
    for (int z = 0; z < kColumnEdge; ++z) {
        for (int x = 0; x < kColumnEdge; ++x) {
            const ColumnSample& sample = scratch.SampleAt(x, z);
            const std::int32_t surface = sample.WaterSurface();
            // The floor: the highest solid cell of the run starting at the surface height.
            std::int32_t y = scratch.surfaceHeights[z * kColumnEdge + x];
            // Climbs from the terrain height over whatever was built on it, so plants root on top
            // of a reef or wreck and not inside it. Stops below the height limit.
            while (y + 1 < limit) {
                const BlockId above = GetColumnBlock(column, x, y + 1, z);
                if (above == blocks::kWater || above == blocks::kAir) break;
                ++y;
            }
            // The plant's cell must hold water and lie below the top water cell's upper bound:
            // with a surface of 64, a floor at 62 qualifies and one at 63 does not. Dry land drops
            // out here too.
            if (y >= surface - 1 || GetColumnBlock(column, x, y + 1, z) != blocks::kWater) continue;
            const std::int32_t wx = WrapAdd(x0, x);
            const std::int32_t wz = WrapAdd(z0, z);
            const std::uint32_t w = HashCoordinates(wx, y, wz, kWaterPlantSalt);
            const std::uint32_t roll = w % 100u;
            // Rivers and lakes get sea grass at 12% and nothing else; the `continue` keeps them
            // out of the kelp and ocean rules, even over an ocean base.
            if (sample.baseBiome == biome::kRiver || sample.water > 0.18f) {
                if (roll < 12) SetColumnBlock(column, x, y + 1, z, blocks::kSeaGrass);
                continue;
            }
            if (sample.baseBiome != biome::kOcean && sample.baseBiome != biome::kBeach) continue;
            // Kelp needs cooler water and a noise patch, so it forms groves; within one, 5% of the
            // cells carry a stalk. The limit of 59 leaves room for at least three blocks below the
            // top height.
            if (y <= 59 && sample.temperature < 0.35f && roll < 5 &&
                SimplexNoise2D(generator, static_cast<float>(wx) * 0.038f + 312.0f,
                               static_cast<float>(wz) * 0.038f - 188.0f) > 0.35f) {
                // Two to five blocks, capped so that the tip ends at height 62 or lower. From a
                // floor at 58, a roll of 5 is cut to 4 and fills 59 to 62.
                const std::int32_t length = std::min(static_cast<std::int32_t>((w >> 4) & 3u) + 2, kKelpTopY - y);
                for (std::int32_t k = 1; k <= length; ++k) {
                    SetColumnBlock(column, x, y + k, z, blocks::kKelp);
                }
                continue;
            }
            const BlockId floor = GetColumnBlock(column, x, y, z);
            // Coral counts as a floor, which is why the reefs must already stand. Inside a kelp
            // grove only roll 5 gets this far, so sea grass is rarer there.
            if ((floor == blocks::kSand || floor == blocks::kGravel || IsCoralBlock(floor)) && roll < 6) {
                SetColumnBlock(column, x, y + 1, z, blocks::kSeaGrass);
            }
        }
    }
}

// The site of a cell of `size` blocks, or false when it lies outside low..high round the origin.
bool SiteInReach(std::int32_t cell, std::uint32_t offset, std::int32_t size, std::int32_t origin, std::int32_t low,
                 std::int32_t high, std::int32_t& site)
{
    // Worked out in 64 bits, since cell times size, or origin plus reach, can pass the 32-bit
    // range at the far ends of the world. Both bounds are inclusive: cell 3 of size 13 with offset
    // 4 gives 43, which lies inside -5..36 round origin 32 (27 to 68). `site` is left untouched on
    // false.
    const std::int64_t at = static_cast<std::int64_t>(cell) * size + offset;
    if (at < static_cast<std::int64_t>(origin) + low || at > static_cast<std::int64_t>(origin) + high) return false;
    site = static_cast<std::int32_t>(at);
    return true;
}

// At most one boulder per 13 x 13 cell. Its site may lie up to five blocks outside the column, so
// that a boulder across a border is also found by the column next to it.
void PlaceBoulders(WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                   const ColumnScratch& scratch)
{
    // The cell range must cover the whole reach of -5..36. For z0 = 0 it runs from cell -1 to 3,
    // that is blocks -13 to 51. Floor division keeps this right for negative coordinates, where
    // plain division would round towards zero.
    for (std::int32_t cz = FloorDiv64(static_cast<std::int64_t>(z0) - 13, 13);
         cz <= FloorDiv64(static_cast<std::int64_t>(z0) + 45, 13); ++cz) {
        for (std::int32_t cx = FloorDiv64(static_cast<std::int64_t>(x0) - 13, 13);
             cx <= FloorDiv64(static_cast<std::int64_t>(x0) + 45, 13); ++cx) {
            // 38% of the cells go on. This hash is handed to the builder as well, while a second
            // one sets the offset inside the cell.
            const std::uint32_t a = CellHash(cx, cz, 0x2A681EC9u);
            if (a % 100u >= 38) continue;
            const std::uint32_t b = HashCoordinates(cx, 1, cz, 5521);
            std::int32_t sx = 0;
            std::int32_t sz = 0;
            if (!SiteInReach(cx, b % 13u, 13, x0, -5, 36, sx) || !SiteInReach(cz, (b >> 8) % 13u, 13, z0, -5, 36, sz)) {
                continue;
            }
            const ColumnSample sample = SampleNear(generator, scratch, x0, z0, sx, sz);
            // Keeps boulders to dry ground above height 64, outside swamps; the two tests after it
            // clear cavern shafts, cities and roads.
            if (sample.height <= 64 || sample.water > 0.1f || sample.baseBiome == biome::kSwamp) continue;
            if (IsNearCavernShaft(scratch.cavernGrid.data(), kCavernGridCells, sx, sz, 3.0f)) continue;
            if (IsInCity(generator, sx, sz, 6) || IsNearRoad(generator, sx, sz, 6.0f)) continue;
            // The site's own height is passed along with the height table, because the table
            // covers only this column and the site can lie outside it.
            BuildBoulder({scratch.surfaceHeights.data(), sample.height}, column, x0, z0, sx, sz, a,
                         sample.baseBiome == biome::kDesert);
        }
    }
}

void PlaceCoralReefs(WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                     const ColumnScratch& scratch)
{
    // The scan bounds equal the reach given to SiteInReach, so every cell that can hold a site in
    // reach is visited: cells -1 to 2 for z0 = 0.
    for (std::int32_t cz = FloorDiv64(static_cast<std::int64_t>(z0) - 6, 18);
         cz <= FloorDiv64(static_cast<std::int64_t>(z0) + 38, 18); ++cz) {
        for (std::int32_t cx = FloorDiv64(static_cast<std::int64_t>(x0) - 6, 18);
             cx <= FloorDiv64(static_cast<std::int64_t>(x0) + 38, 18); ++cx) {
            const std::uint32_t a = CellHash(cx, cz, 0xD88C6184u);
            if (a % 100u >= 55) continue;
            const std::uint32_t b = CellHash(cx, cz, 0xB172A843u);
            std::int32_t sx = 0;
            std::int32_t sz = 0;
            if (!SiteInReach(cx, b % 18u, 18, x0, -6, 38, sx) || !SiteInReach(cz, (b >> 8) % 18u, 18, z0, -6, 38, sz)) {
                continue;
            }
            const ColumnSample sample = SampleNear(generator, scratch, x0, z0, sx, sz);
            // Reefs need an ocean floor between 46 and 60, both included, and water that is not
            // too cold.
            if (sample.height < 46 || sample.height > 60 || sample.baseBiome != biome::kOcean ||
                sample.temperature <= -0.15f) {
                continue;
            }
            if (IsInCity(generator, sx, sz, 6)) continue;
            BuildCoralReef({scratch.surfaceHeights.data(), sample.height}, column, x0, z0, sx, sz, a);
        }
    }
}

void PlaceShipwrecks(WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                     const ColumnScratch& scratch)
{
    // The reach spans 49 blocks and a cell 84, so a column looks at one or two cells on each axis.
    // For z0 = 0 these are -1 and 0.
    for (std::int32_t cz = FloorDiv64(static_cast<std::int64_t>(z0) - 8, 84);
         cz <= FloorDiv64(static_cast<std::int64_t>(z0) + 40, 84); ++cz) {
        for (std::int32_t cx = FloorDiv64(static_cast<std::int64_t>(x0) - 8, 84);
             cx <= FloorDiv64(static_cast<std::int64_t>(x0) + 40, 84); ++cx) {
            const std::uint32_t a = CellHash(cx, cz, 0x3DA5C65Cu);
            if (a % 100u >= 38) continue;
            const std::uint32_t b = CellHash(cx, cz, 0xD5CF0E9Fu);
            std::int32_t sx = 0;
            std::int32_t sz = 0;
            if (!SiteInReach(cx, b % 84u, 84, x0, -8, 40, sx) || !SiteInReach(cz, (b >> 8) % 84u, 84, z0, -8, 40, sz)) {
                continue;
            }
            const ColumnSample sample = SampleNear(generator, scratch, x0, z0, sx, sz);
            if (sample.height < 14 || sample.height > 59) continue;
            // Outside the ocean a wreck needs `water` above 0.45, which is stricter than the 0.18
            // that counts as river or lake for water plants.
            if (sample.baseBiome != biome::kOcean && sample.water <= 0.45f) continue;
            if (IsInCity(generator, sx, sz, 10)) continue;
            BuildShipwreck({scratch.surfaceHeights.data(), sample.height}, column, x0, z0, sx, sz, a);
        }
    }
}

}  // namespace

void DressSurface(WorldGenerator& generator, ColumnView column, std::int32_t x0, std::int32_t z0,
                  ColumnScratch& scratch)
{
    // The large features go first: both plant passes look at the blocks they leave behind, to
    // avoid covered ground and to find the raised floor.
    PlaceBoulders(generator, column, x0, z0, scratch);
    PlaceCoralReefs(generator, column, x0, z0, scratch);
    PlaceShipwrecks(generator, column, x0, z0, scratch);
    PlaceSurfacePlants(generator, column, x0, z0, scratch);
    PlaceWaterPlants(generator, column, x0, z0, scratch);
}
