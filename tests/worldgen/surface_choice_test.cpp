/*
 * Feeds hand-made column samples to ChooseSurface and checks the top block, the filler block and
 * the flags it returns. Sample fills in the biomes, the weight and a snow line, and a test adds
 * water, lava, desert or voidness where a rule needs it. Rules that ignore position are compared
 * exactly at several places. Choices that vary with the position hash are counted over many
 * columns or accepted from a small set of blocks.
 */
#include "worldgen/world_generator.h"

#include <gtest/gtest.h>

namespace {

// The snow line is fixed at 145, so a test puts ground above or below it through the y it passes
// to ChooseSurface. Fields not set here keep the defaults of ColumnSample.
ColumnSample Sample(BiomeId base, BiomeId zone, float weight)
{
    ColumnSample s;
    s.baseBiome = base;
    s.biome = zone;
    s.biomeWeight = weight;
    s.snowLine = 145;
    return s;
}

TEST(SurfaceChoice, VoidColumnsAreVoidStoneWithSomeGlow)
{
    const WorldGenerator generator(1);
    ColumnSample s = Sample(biome::kPlains, biome::kVoidTearWastes, 1.0f);
    s.voidness = 0.9f;
    int glow = 0;
    constexpr int kColumns = 4000;
    for (int i = 0; i < kColumns; ++i) {
        const SurfaceChoice c = generator.ChooseSurface(s, i * 3, -i, 2, 0);
        EXPECT_TRUE(c.voidColumn);
        EXPECT_EQ(c.fillerBlock, blocks::kVoidStone);
        // This stops the test at the first foreign block, since the glow share counted below
        // assumes just these two outcomes.
        ASSERT_TRUE(c.topBlock == blocks::kVoidGlow || c.topBlock == blocks::kVoidStone);
        glow += c.topBlock == blocks::kVoidGlow ? 1 : 0;
    }
    // Seven hash values in a hundred.
    EXPECT_GT(glow, kColumns * 5 / 100);
    // With 4000 columns about 280 should glow; the bounds accept 201 to 359, leaving room for the
    // hash's scatter without letting the share drift far.
    EXPECT_LT(glow, kColumns * 9 / 100);
}

// Choices that do not depend on the position hash, one per rule.
TEST(SurfaceChoice, RulesByBiomeHeightAndSlope)
{
    const WorldGenerator generator(1);
    struct Case {
        const char* name;
        ColumnSample sample;
        std::int32_t y;
        std::int32_t slope;
        BlockId top;
        BlockId filler;
    };
    // These samples need a field beyond what Sample sets. The river bank has its water at 90 and
    // is tested at y 91, one block above it and far above the beach case at 65.
    ColumnSample lavaBed = Sample(biome::kPlains, biome::kInfernalCore, 0.6f);
    lavaBed.lava = 0.9f;
    ColumnSample riverBank = Sample(biome::kPlains, biome::kPlains, 0.0f);
    riverBank.water = 0.5f;
    riverBank.waterLevel = 90;
    ColumnSample dunes = Sample(biome::kDesert, biome::kDesert, 0.0f);
    dunes.desert = 1.0f;
    // Paired rows hold a rule's slope limit in place: at y 160 slope 3 still gives snow and slope
    // 4 gives stone, while at 146, one above the snow line, going from slope 1 to 2 changes only
    // the filler, from dirt to stone. When a limit changes, both rows of its pair need another
    // look.
    const Case cases[] = {
        {"lava lake bed", lavaBed, 50, 0, blocks::kBasalt, blocks::kBasalt},
        {"mangrove bed", Sample(biome::kSwamp, biome::kMangroveBayou, 0.9f), 60, 0, blocks::kMud, blocks::kMud},
        {"toxic bed", Sample(biome::kSwamp, biome::kToxicBog, 0.9f), 60, 0, blocks::kToxicMud, blocks::kMud},
        {"plain sea bed", Sample(biome::kPlains, biome::kPlains, 0.0f), 63, 0, blocks::kSand, blocks::kSand},
        {"high peak, gentle", Sample(biome::kMountains, biome::kMountains, 0.0f), 160, 3, blocks::kSnow, blocks::kSnow},
        {"high peak, steep", Sample(biome::kMountains, biome::kMountains, 0.0f), 160, 4, blocks::kStone, blocks::kStone},
        {"snow line, gentle", Sample(biome::kSnowy, biome::kSnowy, 0.0f), 146, 1, blocks::kSnow, blocks::kDirt},
        {"snow line, steep", Sample(biome::kSnowy, biome::kSnowy, 0.0f), 146, 2, blocks::kSnow, blocks::kStone},
        {"beach", Sample(biome::kBeach, biome::kBeach, 0.0f), 65, 0, blocks::kSand, blocks::kSand},
        {"river shore", riverBank, 91, 0, blocks::kSand, blocks::kSand},
        {"desert dune", dunes, 70, 1, blocks::kSand, blocks::kSand},
        {"desert slope", dunes, 70, 3, blocks::kSandstone, blocks::kSandstone},
        {"moss of the primordial forest", Sample(biome::kPlains, biome::kPrimordialForest, 0.95f), 70, 0,
         blocks::kMossGrass, blocks::kDirt},
        {"starry glade", Sample(biome::kPlains, biome::kCelestialGlade, 0.95f), 70, 1, blocks::kStarGrass,
         blocks::kDirt},
        {"glass desert", Sample(biome::kDesert, biome::kGlassDesert, 0.95f), 70, 2, blocks::kGlassSand,
         blocks::kGlassSand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several positions: none of these depends on the hash.
        for (std::int32_t x : {0, 17, -400}) {
            const SurfaceChoice choice = generator.ChooseSurface(c.sample, x, 5, c.y, c.slope);
            EXPECT_EQ(choice.topBlock, c.top);
            EXPECT_EQ(choice.fillerBlock, c.filler);
        }
    }
}

TEST(SurfaceChoice, CoreFlagsOfTheSpecialBiomes)
{
    const WorldGenerator generator(1);
    // Full weight: every column is core.
    const SurfaceChoice glacier = generator.ChooseSurface(Sample(biome::kSnowy, biome::kBlueGlacier, 1.0f), 3, 3, 90, 5);
    EXPECT_TRUE(glacier.glacierCrust);
    EXPECT_EQ(glacier.topBlock, blocks::kBlueIce);
    EXPECT_EQ(glacier.fillerBlock, blocks::kBlueIce);
    const SurfaceChoice storm = generator.ChooseSurface(Sample(biome::kMountains, biome::kThunderSpirePeaks, 1.0f), 3, 3, 120, 5);
    EXPECT_TRUE(storm.stormRock);
    EXPECT_EQ(storm.topBlock, blocks::kStormRock);
    const SurfaceChoice canyon = generator.ChooseSurface(Sample(biome::kSavanna, biome::kClayCanyon, 0.6f), 300, -77, 90, 6);
    EXPECT_TRUE(canyon.canyonBands);
    // Checks only that a phase was set at this position, not its value.
    EXPECT_NE(canyon.canyonPhase, 0.0f);
    // Below half weight nothing is core.
    const SurfaceChoice weak = generator.ChooseSurface(Sample(biome::kSnowy, biome::kBlueGlacier, 0.5f), 3, 3, 90, 5);
    EXPECT_FALSE(weak.biomeCore);
    EXPECT_FALSE(weak.glacierCrust);
}

TEST(SurfaceChoice, BedsUnderWaterIgnoreTheLandSurface)
{
    const WorldGenerator generator(1);
    // Glacier core land would be ice; under the sea it is a sea bed.
    const SurfaceChoice bed = generator.ChooseSurface(Sample(biome::kPlains, biome::kBlueGlacier, 1.0f), 3, 3, 50, 0);
    EXPECT_EQ(bed.topBlock, blocks::kSand);
    ColumnSample ocean = Sample(biome::kOcean, biome::kOcean, 0.0f);
    for (int i = 0; i < 50; ++i) {
        const SurfaceChoice c = generator.ChooseSurface(ocean, i, i * 7, 40, 0);
        // Either block may top the ocean floor depending on position, and the test does not
        // require both to turn up. The filler is sand in both cases.
        EXPECT_TRUE(c.topBlock == blocks::kGravel || c.topBlock == blocks::kSand);
        EXPECT_EQ(c.fillerBlock, blocks::kSand);
    }
}

TEST(SurfaceChoice, SameSampleElsewhereCanDiffer)
{
    const WorldGenerator generator(1);
    const ColumnSample plains = Sample(biome::kPlains, biome::kPlains, 0.0f);
    int stony = 0;
    int dark = 0;
    for (int i = 0; i < 200; ++i) {
        // Steep ground: stone or dark stone by the position hash.
        const BlockId top = generator.ChooseSurface(plains, i, 0, 80, 5).topBlock;
        stony += top == blocks::kStone ? 1 : 0;
        dark += top == blocks::kDarkStone ? 1 : 0;
    }
    // The sum shows that no third block appears, and the two checks after it show that both kinds
    // do. One sample serves all 200 calls and only x changes, so the difference can come from
    // nothing but position.
    EXPECT_EQ(stony + dark, 200);
    EXPECT_GT(stony, 0);
    EXPECT_GT(dark, 0);
}

}  // namespace
